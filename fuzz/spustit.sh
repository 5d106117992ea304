#!/bin/sh
# Builds the libFuzzer targets of the page parsers with clang (ASan + libFuzzer) and runs each for a
# bounded time, seeded with the captured pages in ../shared/fixtures when they are there.
# Not part of ./test.sh. Usage: fuzz/spustit.sh [SECONDS_PER_TARGET]   (default 60)
set -eu

SEKUND=${1:-60}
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
set -- src/fetch/texty.cpp src/zaklad/sluzby.cpp src/fetch/procistit_nazev.cpp src/fetch/csfd_film.cpp \
    src/fetch/csfd_hledani.cpp src/fetch/tvurce.cpp src/fetch/imdb.cpp src/platforma/cesty.cpp
ZDROJE=""
for z in "$@"; do ZDROJE="$ZDROJE $KOREN/$z"; done

for cil in film hledani tvurce imdb; do
    echo "== sestavení fuzz_$cil"
    # shellcheck disable=SC2086  # the flag and source lists are meant to split
    clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$KOREN/src" $QT_FLAGS \
        -DKINOTRAX_CSFD_URL='"https://www.csfd.cz"' -DKINOTRAX_CSFD_IMG_URL='"https://image.pmgstatic.com"' \
        -DKINOTRAX_CSFD_LOGIN_URL='"https://www.csfd.cz"' -DKINOTRAX_IMDB_URL='"https://www.imdb.com"' \
        -DKINOTRAX_WEB_URL='"https://www.kinotrax.com"' -DKINOTRAX_UPDATE_URLS='"https://www.kinotrax.com"' \
        "$FUZZ/fuzz_$cil.cpp" $ZDROJE $QT_LIBS -o "$SESTAVENI/fuzz_$cil"
done

for cil in film hledani tvurce imdb; do
    korpus="$SESTAVENI/korpus_$cil"
    mkdir -p "$korpus"
    semena=""
    if [ -d "$SDILENE" ]; then
        # New inputs go into the first folder; the captured pages are only read.
        case $cil in
            imdb) semena="$SDILENE/imdb" ;;
            *) semena="$SDILENE/csfd" ;;
        esac
    fi
    echo "== fuzz_$cil: $SEKUND s"
    # shellcheck disable=SC2086
    "$SESTAVENI/fuzz_$cil" -max_total_time="$SEKUND" -timeout=10 -max_len=300000 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$SESTAVENI/nalez_$cil-" "$korpus" $semena
done
echo "== hotovo: žádný pád ani zaseknutí"
