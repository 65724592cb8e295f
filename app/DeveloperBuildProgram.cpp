// Linked only into kelvora-dev: the developer's tools in every build type, so a release test
// build runs the same scripts as a debug one.
#include "shell/DeveloperBuild.h"

bool IsDeveloperBuild() {
    return true;
}
