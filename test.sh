#!/usr/bin/env bash
# Builds everything and runs every test.
#   ./test.sh              build into build/ and run ctest
#   ./test.sh --sanitize   the same with AddressSanitizer and UBSan, in build/sanitize/
#   extra arguments after -- go to ctest (e.g. ./test.sh -- -R Routines)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

dir=build
flags=(-DSTILLWATER_WERROR=ON)
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) dir=build/sanitize; flags+=(-DSTILLWATER_SANITIZE=ON -DSTILLWATER_BENCH=OFF); shift ;;
    --) shift; break ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

# A build that ./run.sh (or an earlier run) set up keeps its flags: changing them would compile
# everything again. A new one treats warnings as errors.
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja >/dev/null
else
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
fi
cmake --build "$dir"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
