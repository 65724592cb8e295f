#pragma once
// The only reader and writer of the save file. At start it loads the player's data or makes a
// fresh profile, opens it, announces that the data is ready and then keeps an autosave countdown
// running for the rest of the run. A scene manager (one per application), owning the root of
// the saved data; parts ask it for a write through BaseUserData::Save.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/GameDatas.h"
#include "data/UniversalFileIO.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class SaveManager : public MonoSingleton<SaveManager> {
    ENGINE_TYPE_NAME("Vardi.DataManagement.SaveManager")

public:
    enum class SaveState { None = 0, Saving = 2 };

    static constexpr float INTERVAL_SAVE_GAME = 60;
    static constexpr const char* kDefaultSavePath = "save/player.dat";

    // Component settings. The path is relative to the data folder and may hold sub-folders; a
    // blank one disables loading and writing.
    std::string pathSaveGameDatas = kDefaultSavePath;
    bool isLoadFailFallbackNull = true;

    SaveState saveState = SaveState::None;
    float timeToSave = 1;

    static engine::Event<> onDataLoaded;
    static bool isLoadDataDone;

    // The root, or none before the load step.
    ::GameDatas* GameDatas() const { return _gameDatas.get(); }

    // The countdown goes just below zero, so the running loop writes at the end of this frame;
    // any number of requests in one frame give one write.
    void RequestSaveSoon();
    bool SaveDataInstantly();
    bool StartLoadDatas();
    void InitReference();
    void StartSavingGame();
    void StopSavingGame();

    // Removes, then adds, so a listener is held once however often it registers. The event is
    // raised once per run: a listener tests isLoadDataDone first.
    static void RegisterCallbackOnDataLoaded(const engine::EventKey& key, std::function<void()> callback);
    static void UnRegisterCallbackOnDataLoaded(const engine::EventKey& key);
    static void InvokeCallbackDataLoaded();

    // Null when the file does not exist; a file that cannot be read or decoded throws.
    template <engine::save::Saved T>
    static std::unique_ptr<T> LoadData(const std::string& pathInPersistant);
    template <class T>
    static void SaveData(const T& data, const std::string& pathInPersistant);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Routine StartRoutine();
    engine::Routine SavingGame();
    void OpenLoadedData();
    void KeepUnreadableFileAside();

    std::unique_ptr<::GameDatas> _gameDatas;
    engine::WaitForEndOfFrame _waitEndFrame;
    engine::Coroutine _repeaterSavingGame;
};

template <engine::save::Saved T>
std::unique_ptr<T> SaveManager::LoadData(const std::string& pathInPersistant) {
    const auto bytes = UniversalFileIO::LoadFile(pathInPersistant);
    if (!bytes) return nullptr;
    std::unique_ptr<T> data;
    engine::msgpack::DecodeError error;
    if (!engine::save::Decode<T>(*bytes, data, &error)) {
        throw std::runtime_error("cannot decode " + pathInPersistant + ": " + error.message + " (byte " +
                                 std::to_string(error.offset) + ")");
    }
    return data;
}

template <class T>
void SaveManager::SaveData(const T& data, const std::string& pathInPersistant) {
    std::string error;
    const auto bytes = engine::save::Encode(data, &error);
    if (!bytes) throw std::runtime_error("cannot encode " + pathInPersistant + ": " + error);
    UniversalFileIO::SaveFile(pathInPersistant, *bytes);
}
