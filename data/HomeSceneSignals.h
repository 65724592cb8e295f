#pragma once
// The home screen's init event, declared below the screen so the saved parts can listen: it is
// the screen's `HomeScene::onSceneInitCallback`, raised by the home screen (home/) each time it
// has been set up. The level track runs its queued feature unlocks on it. Main thread only.
#include "platform/core/Event.h"

class HomeSceneSignals {
public:
    static engine::Event<> onSceneInitCallback;
};
