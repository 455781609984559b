#!/usr/bin/env bash
# Builds every libFuzzer target (every target named *_fuzz) with clang under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and runs each for VELORAN_FUZZ_SECONDS (60) from
# its seeds in tools/fuzz/corpus/<target>. Fails on any crash, leak, input that takes over a
# second or memory use over 512 MiB; the input that did it is kept in <build>/fuzz-findings/.
# New inputs go to a scratch copy of the corpus: add a finding's input to the corpus with its fix.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
veloran_install_missing
source tools/ccache.sh

build_dir=${VELORAN_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${VELORAN_FUZZ_SECONDS:-60}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELORAN_SANITIZE=ON -DVELORAN_FUZZ=ON \
  $(veloran_compiler_launcher) >/dev/null
mapfile -t targets < <(ninja -C "$build_dir" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_fuzz\): CXX_EXECUTABLE_LINKER.*/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No *_fuzz targets found in $build_dir" >&2
  exit 1
fi
cmake --build "$build_dir" --target "${targets[@]}"

# AddressSanitizer keeps up to 256 MiB of freed memory out of use to catch use after free, which a
# minute of fuzzing fills: the memory limit would then measure that, not the target (a run hit
# 521 MiB with 24 MiB in use). A 64 MiB quarantine still outlives every input many times over.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=64"

findings="$PWD/$build_dir/fuzz-findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
for target in "${targets[@]}"; do
  corpus="$scratch/$target"
  mkdir -p "$corpus"
  if [ -d "tools/fuzz/corpus/$target" ]; then
    cp -r "tools/fuzz/corpus/$target/." "$corpus/"
  else
    echo "warning: $target has no seeds in tools/fuzz/corpus/$target" >&2
  fi
  # The lessons that come with the program are the loader's best seeds; they are not copied.
  [ "$target" = lesson_fuzz ] && cp lessons/*.veloran "$corpus/"
  dictionary=()
  [ -f "tools/fuzz/$target.dict" ] && dictionary=(-dict="tools/fuzz/$target.dict")
  echo "== $target: ${seconds} s from $(ls "$corpus" | wc -l) seeds"
  if ! "$build_dir/$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=512 -print_final_stats=1 "${dictionary[@]}" \
       -artifact_prefix="$findings/$target-" "$corpus" 2>"$scratch/$target.log"; then
    # From the sanitizer's or libFuzzer's first report on.
    awk '/ERROR|runtime error|deadly signal|-timeout|out-of-memory/ { found = 1 } found' "$scratch/$target.log" | head -n 80
    failed+=("$target")
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$scratch/$target.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $findings)" >&2
  exit 1
fi
