#!/usr/bin/env bash
# Sets up, builds and runs the game (a release build: the players' game, without F12's developer
# panel) and builds the developer tools beside it. Arguments go to kelvora (see README); with
# none, the game's own start-up in a window when there is a display, else ten seconds of it
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target kelvora kelvora-events kelvora-save
if [ $# -eq 0 ]; then
  if [ -z "${DISPLAY:-}" ]; then set -- --headless --frames 600; fi
fi
exec build/default/app/kelvora "$@"
