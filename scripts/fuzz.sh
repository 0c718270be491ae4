#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and UBSan throughout, libFuzzer coverage in
# the game's libraries) and runs each for FUZZ_SECONDS (default 20) on a seed corpus made from the
# generated game data. A crash, a sanitizer report or a hang fails the run; the input that caused
# it is kept in build-fuzz/findings/. Usage: scripts/fuzz.sh [target ...] (default: all targets).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh --fuzz
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

# The generated game data: that of the test build when it is there, else made by a build of its own.
data=${ZK_FUZZ_GAME_DATA:-$root/build-test/game/game data}
if [ ! -d "$data" ]; then
  cmake -S . -B build-data -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-data -j"$jobs" --target gamedata >/dev/null
  data=$root/build-data/game/game data
fi
export ZK_FUZZ_GAME_DATA=$data

cmake -S . -B build-fuzz -DZK_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz >/dev/null

# Seed files of the generated data, per target; targets that need whole game files, side records,
# pick-list sets or sound lists make their own seeds from the same data (ZK_FUZZ_SEED_DIR).
seed() {
  local target=$1 corpus=$2
  case $target in
    font) cp "$data"/fonts/*.dat "$corpus"/ ;;
    cursor) cp "$data"/pictures/interface/*.cur "$data"/pictures/interface/*.ico "$corpus"/ ;;
    comment) for f in $(ls "$data"/text | head -n 4); do head -c 200 "$data/text/$f" > "$corpus/$f"; done ;;
    ilbm) find "$data/pictures" -iname '*.lbm' -size -64k | head -n 8 | xargs -r -I{} cp {} "$corpus"/ ;;
    shape) find "$data/graphics" -iname '*.shp' -size -20k | head -n 8 | xargs -r -I{} cp {} "$corpus"/ ;;
    profile) cp "$data"/*.ini "$corpus"/ ;;
    oob_unit) cp "$data"/oobs/obat001.obf "$data"/oobs/obat012.obf "$corpus"/ ;;
    *) ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build-fuzz/fuzz_*; do targets+=("${exe#build-fuzz/fuzz_}"); done
fi
findings=$root/build-fuzz/findings
mkdir -p "$findings"
failed=0
for target in "${targets[@]}"; do
  corpus=$root/build-fuzz/corpus/$target
  rm -rf "$corpus"
  mkdir -p "$corpus"
  seed "$target" "$corpus" || true # a listing cut short by head is no failure
  log=$root/build-fuzz/fuzz-$target.log
  if ZK_FUZZ_SEED_DIR=$corpus SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZKKVL_HEADLESS=1 \
     timeout $((seconds + 120)) "build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
       -rss_limit_mb=4096 -artifact_prefix="$findings/$target-" "$corpus" > "$log" 2>&1; then
    echo "fuzz $target: $(grep -E '^Done' "$log" | tail -n 1), corpus $(ls "$corpus" | wc -l) inputs"
  else
    echo "fuzz $target FAILED (log $log):"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -n 20 || tail -n 20 "$log"
    failed=1
  fi
done
exit $failed
