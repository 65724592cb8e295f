#pragma once
// One run of the game's data layer for the save tests: its own headless application with the
// save manager the game creates, over a data folder the test owns and keeps between runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/GameStartup.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "platform/codec/SaveKeys.h"
#include "platform/storage/DataFolder.h"
#include "shell/LoaderUtility.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace savetest {

inline constexpr const char* kSavePath = "save/player.dat";

struct SaveRun {
    explicit SaveRun(const std::string& path = kSavePath) : manager(GameStartup::CreateManagers()) {
        manager->pathSaveGameDatas = path;
        // The first scene's asset loader, which the parts read their designer data through.
        engine::GameObject::Create("Loader")->AddComponent<LoaderUtility>();
    }

    // Steps to the end of the first autosave frame, which writes the opening's save request.
    void UntilFirstWrite() {
        ASSERT_TRUE(
            kit.FramesUntil([&] { return manager->saveState == SaveManager::SaveState::Saving; }, 10));
        kit.Frames(1);
    }

    testkit::HeadlessApp kit;
    SaveManager* manager;
};

// Points the data folder at a folder of the test's own and puts the process-wide state back.
class SaveFolderTest : public ::testing::Test {
protected:
    SaveFolderTest() { engine::DataFolder::SetPath(dir.Path()); }

    std::filesystem::path SaveFile() const { return dir / kSavePath; }
    bool SaveExists() const { return std::filesystem::exists(SaveFile()); }
    void RemoveSave() const { std::filesystem::remove(SaveFile()); }

    // The file as the next start would read it; null (and a failure) when it does not decode.
    std::unique_ptr<GameDatas> ReadSave() const {
        const std::string text = dir.ReadFile(kSavePath);
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        std::unique_ptr<GameDatas> root;
        engine::msgpack::DecodeError error;
        EXPECT_TRUE(engine::save::Decode<GameDatas>(bytes, root, &error)) << error.message;
        EXPECT_NE(root, nullptr);
        return root;
    }

    testkit::TempDir dir;
};

}  // namespace savetest
