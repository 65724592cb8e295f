#pragma once

// Whether this program carries the developer's tools (F12's panel, F11's log, the board's debug
// keys). A debug build always does; the players' release kelvora never does; the developer build
// of the executable that the tests run links its own answer (yes) over this one, so the scripts
// that open the panel run in every build type.
bool IsDeveloperBuild();
