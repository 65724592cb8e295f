#include "shell/DeveloperBuild.h"

// Weak, so that a program linking a stronger answer (the developer build of the executable)
// overrides the build type's.
[[gnu::weak]] bool IsDeveloperBuild() {
#if !defined(NDEBUG) || defined(KELVORA_DEVELOPER_BUILD)
    return true;
#else
    return false;
#endif
}
