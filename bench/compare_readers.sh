#!/usr/bin/env bash
# Measures, side by side in one run, opening and saving a list of 20 000 films against python's
# xlrd and xlwt, saving against opening, the longest pause of the GUI thread during an autosave,
# and the peak memory of `kinotrax-cli vypis` against xlrd reading the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINOTRAX_BENCH=ON >/dev/null
cmake --build build-bench --target bench_seznam kinotrax-cli >/dev/null

prac=$(mktemp -d)
trap 'rm -rf "$prac"' EXIT
filmu=${FILMU:-20000}
seznam="$prac/seznam.xls"
python=/usr/bin/python3

xlwt_s=$($python bench/generuj_seznam.py "$seznam" "$filmu")
read -r xlrd_s xlrd_kib bunek < <($python bench/cti_xlrd.py "$seznam")
KINOTRAX_BENCH_SEZNAM="$seznam" ./build-bench/bench/bench_seznam --benchmark_format=json >"$prac/vysledky.json" 2>/dev/null
read -r otevreni_s ulozeni_s pauza_ms < <($python - "$prac/vysledky.json" <<'PY'
import json, sys
b = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f'{b["Otevreni"]["real_time"] / 1000.0:.4f} {b["Ulozeni"]["real_time"] / 1000.0:.4f} {b["Automaticke_ulozeni"]["pauza_ms"]:.0f}')
PY
)
cli_kib=$(XDG_DATA_HOME="$prac/data" $python bench/spicka_pameti.py ./build-bench/src/cli/kinotrax-cli vypis "$seznam")

$python - "$filmu" "$bunek" "$otevreni_s" "$xlrd_s" "$ulozeni_s" "$xlwt_s" "$cli_kib" "$xlrd_kib" "$pauza_ms" <<'PY'
import sys
filmu, bunek = sys.argv[1], sys.argv[2]
otevreni, xlrd, ulozeni, xlwt = map(float, sys.argv[3:7])
cli, xlrd_kib, pauza = map(int, sys.argv[7:10])
print(f"Seznam: {filmu} filmů, {bunek} buněk")
print(f"Otevření:  Kinotrax {otevreni*1000:8.1f} ms   xlrd {xlrd*1000:8.1f} ms   poměr {otevreni/xlrd:.3f} (cíl ≤ 0.2)")
print(f"Uložení:   Kinotrax {ulozeni*1000:8.1f} ms   xlwt {xlwt*1000:8.1f} ms   poměr {ulozeni/xlwt:.3f} (cíl ≤ 0.2)")
print(f"Uložení/otevření: {ulozeni/otevreni:.2f}× (cíl ≤ 2)")
print(f"Automatické uložení: nejdelší pauza okna {pauza} ms (cíl ≤ 100)")
print(f"Paměť:     kinotrax-cli vypis {cli/1024:6.1f} MiB   xlrd {xlrd_kib/1024:6.1f} MiB   poměr {cli/xlrd_kib:.3f} (cíl ≤ 0.5)")
PY
