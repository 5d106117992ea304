#!/bin/sh
# Builds the libFuzzer targets of the page parsers and of the workbook reader with clang (ASan +
# libFuzzer) and runs each for a bounded time, seeded with the captured pages in ../shared/fixtures
# when they are there and with the hostile workbooks of tests/fixtures/sesity and a saved list.
# Not part of ./test.sh. Usage: fuzz/spustit.sh [SECONDS_PER_TARGET [TARGET...]]   (default 60, all;
# targets: film hledani tvurce imdb sesit)
set -eu

SEKUND=${1:-60}
[ $# -gt 0 ] && shift
CILE=${*:-film hledani tvurce imdb sesit}
FUZZ=$(cd "$(dirname "$0")" && pwd)
KOREN=$(dirname "$FUZZ")
SDILENE=${KINOTRAX_SHARED_FIXTURES:-$KOREN/../shared/fixtures}
SESTAVENI=${KINOTRAX_FUZZ_BUILD:-$KOREN/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y clang; else sudo apt-get install -y clang; fi
fi

mkdir -p "$SESTAVENI"
QT_FLAGS=$(pkg-config --cflags Qt6Core)
QT_LIBS=$(pkg-config --libs Qt6Core)
# The parsers are plain Qt Core code; only what they need is compiled, instrumented.
STRANKY="src/fetch/texty.cpp src/zaklad/sluzby.cpp src/fetch/procistit_nazev.cpp src/fetch/csfd_film.cpp
    src/fetch/csfd_hledani.cpp src/fetch/tvurce.cpp src/fetch/imdb.cpp src/platforma/cesty.cpp"
SESIT="src/list/xls.cpp src/list/xls_cteni.cpp src/list/xls_zapis.cpp"

for cil in $CILE; do
    echo "== sestavení fuzz_$cil"
    if [ "$cil" = sesit ]; then zdroje=$SESIT; knihovny=$(pkg-config --cflags --libs libgsf-1 freexl); else zdroje=$STRANKY; knihovny=; fi
    cesty=""
    for z in $zdroje; do cesty="$cesty $KOREN/$z"; done
    # shellcheck disable=SC2086  # the flag and source lists are meant to split
    clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$KOREN/src" $QT_FLAGS \
        -DKINOTRAX_CSFD_URL='"https://www.csfd.cz"' -DKINOTRAX_CSFD_IMG_URL='"https://image.pmgstatic.com"' \
        -DKINOTRAX_CSFD_LOGIN_URL='"https://www.csfd.cz"' -DKINOTRAX_IMDB_URL='"https://www.imdb.com"' \
        -DKINOTRAX_WEB_URL='"https://www.kinotrax.com"' -DKINOTRAX_UPDATE_URLS='"https://www.kinotrax.com"' \
        "$FUZZ/fuzz_$cil.cpp" $cesty $QT_LIBS $knihovny -o "$SESTAVENI/fuzz_$cil"
done

# The workbooks' seeds: the hostile ones the tests use, and a list as the program saves it.
SEMENA_SESITU="$SESTAVENI/semena_sesit"
case " $CILE " in *" sesit "*)
    mkdir -p "$SEMENA_SESITU"
    /usr/bin/python3 "$KOREN/tests/fixtures/sesity/generuj.py" "$SEMENA_SESITU"
    /usr/bin/python3 "$KOREN/bench/generuj_seznam.py" "$SEMENA_SESITU/seznam.xls" 40 >/dev/null ;;
esac

for cil in $CILE; do
    korpus="$SESTAVENI/korpus_$cil"
    mkdir -p "$korpus"
    semena=""
    if [ -d "$SDILENE" ]; then
        # New inputs go into the first folder; the captured pages are only read.
        case $cil in
            imdb) semena="$SDILENE/imdb" ;;
            sesit) ;;
            *) semena="$SDILENE/csfd" ;;
        esac
    fi
    [ "$cil" = sesit ] && semena="$SEMENA_SESITU"
    echo "== fuzz_$cil: $SEKUND s"
    # shellcheck disable=SC2086
    "$SESTAVENI/fuzz_$cil" -max_total_time="$SEKUND" -timeout=10 -max_len=300000 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$SESTAVENI/nalez_$cil-" "$korpus" $semena
done
echo "== hotovo: žádný pád ani zaseknutí"
