#!/usr/bin/env bash
# Measures how long the program stays silent on the accessibility bus after a change of the title
# filter, on lists of 300 and 20 000 films: seven typed characters, and one character that hides
# every row. Each run starts the program afresh (bench/pristupnost.py says how).
# KINOTRAX=path/to/kinotrax measures another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --bench
if [ -z "${KINOTRAX:-}" ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINOTRAX_BENCH=ON >/dev/null
  cmake --build build-bench --target kinotrax >/dev/null
  KINOTRAX=build-bench/src/app/kinotrax
fi

prac=$(mktemp -d)
trap 'rm -rf "$prac"' EXIT
python=/usr/bin/python3

echo "filmů    psaní      odpověď [s]   řádků   čtení [s]   první buňka"
for filmu in 300 20000; do
  $python bench/generuj_seznam.py "$prac/seznam$filmu.xls" "$filmu" >/dev/null
  for text in budoucn q; do
    IFS=$'\t' read -r odpoved radku bunka cteni < <($python bench/pristupnost.py "$KINOTRAX" "$prac/seznam$filmu.xls" "$text")
    printf '%-8s %-10s %11s %7s %11s   %s\n' "$filmu" "\"$text\"" "$odpoved" "$radku" "$cteni" "$bunka"
  done
done
