#pragma once
// A headless application with the player's data loaded from a fresh profile in its own data
// folder: for tests of the level's features that pay, grant or record.
#include <gtest/gtest.h>

#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "platform/storage/DataFolder.h"
#include "tests/gameplay/GameplayTestKit.h"
#include "tests/support/HeadlessApp.h"

namespace gameplaytest {

class LevelDataTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::DataFolder::SetPath(kit.dataDir().Path());
        MessagePackStartup::Initialize();
        bool loaded = false;
        SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded), [&] { loaded = true; });
        GameStartup::CreateManagers();
        kit.FramesUntil([&] { return loaded; }, 60);
        SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded));
        ASSERT_TRUE(loaded);
    }

    testkit::HeadlessApp kit;
};

}  // namespace gameplaytest
