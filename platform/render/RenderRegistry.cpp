/*
 * Keeps one static set of lists and replaces it with empty ones when the running application's
 * serial differs from the stored one.
 */
#include "platform/render/RenderRegistry.h"

#include "platform/core/Application.h"

namespace engine {

RenderRegistry& RenderRegistry::Current() {
    static RenderRegistry registry;
    auto* app = Application::Current();
    const std::uint64_t serial = app ? app->serial() : 0;
    if (registry.serial_ != serial) {
        registry = RenderRegistry();
        registry.serial_ = serial;
    }
    return registry;
}

}  // namespace engine
