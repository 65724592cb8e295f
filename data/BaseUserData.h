#pragma once
// Base of the saved player data: the root, every part and most records saved inside the parts.
// The root drives the three operations: a fresh-profile setup, an opening once per run after the
// data is loaded or created, and a request to write the data at the end of the current frame.
// Owned by whatever holds the object (the root owns its parts, parts own their records).
#include <functional>

class BaseUserData {
public:
    BaseUserData() = default;
    BaseUserData(const BaseUserData&) = default;
    BaseUserData(BaseUserData&&) = default;
    BaseUserData& operator=(const BaseUserData&) = default;
    BaseUserData& operator=(BaseUserData&&) = default;
    virtual ~BaseUserData() = default;

    virtual void Init() {}
    virtual void OpenGame() {}
    // Asks for a write of the whole data; many requests in one frame give one write.
    virtual void Save();

    // Save requests go to the save manager. A test without one can catch them with a hook
    // (an empty hook gives them back to the save manager).
    static void SetSaveHook(std::function<void()> hook);
};
