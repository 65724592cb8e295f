#pragma once
// A full-screen overlay of a platform stand-in: its own top-most canvas holding one UI template
// from resources/, so the ad panel and the purchase sheet cover the whole game, dialogs included.
#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;

class ServiceOverlay {
public:
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 32000;

    // The template's copy under a new overlay canvas (named as the template's file), or none
    // when the template is missing (logged).
    static GameObject* Open(const std::string& templatePath);
    // Destroys the overlay canvas that holds `content`.
    static void Close(GameObject* content);
    // Sets the text of the Text component at `path` under `root`; nothing when there is none.
    static void SetText(GameObject* root, const std::string& path, const std::string& text);
    // Adds a click listener to the Button at `path` under `root`; false when there is none.
    static bool OnClick(GameObject* root, const std::string& path, std::function<void()> listener);
};

}  // namespace engine
