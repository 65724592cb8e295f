#pragma once
// The save manager sits above this library, so start-up hands the dialog manager the two calls
// it needs of it: joining the data-loaded event and writing the save at once. Empty until then
// (tests set their own).
#include <functional>

#include "platform/core/Event.h"

struct SaveHooks {
    std::function<void(const engine::EventKey&, std::function<void()>)> registerCallbackOnDataLoaded;
    std::function<bool()> saveDataInstantly;

    static void Set(SaveHooks hooks);
    static const SaveHooks& Get();
};
