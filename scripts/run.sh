#!/usr/bin/env bash
# Sets up, builds and runs the game. Arguments go to kelvora (see README); with none, a short
# headless run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target kelvora
if [ $# -eq 0 ]; then set -- --headless --frames 600; fi
exec build/default/app/kelvora "$@"
