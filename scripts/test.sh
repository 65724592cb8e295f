#!/usr/bin/env bash
# Sets up, builds and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
# Extra arguments go to ctest (e.g. -R SaveFormat, -L soak).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan -j "$(nproc)"
# ctest pads every result line to its longest test name (some 300 columns); the filter puts the
# result and time first and the name last, without the padding, and drops the start lines, so the
# listing reads on an 80-column terminal. The summary lines pass unchanged.
ctest --preset debug-asan -j "$(nproc)" "$@" |
  sed -u -E '/^ +Start +[0-9]+: /d
    s/^( *[0-9]+\/[0-9]+) Test +#[0-9]+: (.*) \.{2,} *(\*\*\*)?(.*[^ ]) +([0-9.]+ sec)$/\1 \3\4  \5  \2/
    s/^( *[0-9]+\/[0-9]+ .*)  # GetParam\(\) = .*$/\1/'
