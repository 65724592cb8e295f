#pragma once
// The world layer's lists: the enabled cameras, renderers, world texts, particle systems and
// animators of the running application, each in the order they were enabled. Components join
// when enabled and leave when disabled or destroyed; a new application starts with empty
// lists. Engine-internal (the render components and the world layer use it). Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Animator;
class Camera;
class ParticleSystem;
class Renderer;
class TextMesh3D;

struct RenderRegistry {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<TextMesh3D*> texts;
    std::vector<ParticleSystem*> particles;
    std::vector<Animator*> animators;

    // The running application's lists.
    static RenderRegistry& Current();

    template <class T>
    static void Join(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

private:
    std::uint64_t serial_ = 0;
};

}  // namespace engine
