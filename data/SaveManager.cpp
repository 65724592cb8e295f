#include "data/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

engine::Event<> SaveManager::onDataLoaded;
bool SaveManager::isLoadDataDone = false;

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void LogCaught(const std::exception_ptr& caught) {
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    } catch (...) {
        engine::Log::Exception("unknown exception");
    }
}

}  // namespace

void SaveManager::Start() {
    StartCoroutine(StartRoutine());
}

// One step per frame, each at the end of a frame, so that listeners of each stage see a whole
// frame of the one before.
engine::Routine SaveManager::StartRoutine() {
    isLoadDataDone = false;
    InitReference();
    co_await _waitEndFrame;

    if (!StartLoadDatas()) {
        if (!isLoadFailFallbackNull) co_return;
        _gameDatas = nullptr;
    }
    if (!_gameDatas) {
        try {
            _gameDatas = ::GameDatas::Create();
        } catch (...) {
            LogCaught(std::current_exception());
            _gameDatas = std::make_unique<::GameDatas>();
        }
    }
    co_await _waitEndFrame;

    OpenLoadedData();
    co_await _waitEndFrame;

    isLoadDataDone = true;
    InvokeCallbackDataLoaded();
    co_await _waitEndFrame;

    StartSavingGame();
}

// The opening replaces a failing part itself; this guard only keeps anything else from
// stopping the start, since the whole game waits for the data-loaded step.
void SaveManager::OpenLoadedData() {
    try {
        _gameDatas->OpenGame();
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void SaveManager::InitReference() {
    UniversalFileIO::CheckInit();
    _waitEndFrame = engine::WaitForEndOfFrame();
    _gameDatas = nullptr;
    timeToSave = INTERVAL_SAVE_GAME;
}

bool SaveManager::StartLoadDatas() {
    if (IsBlank(pathSaveGameDatas)) {
        engine::Log::Error("! SaveManager_StartLoadDatas : need to set -pathSaveGameDatas");
        return false;
    }
    try {
        _gameDatas = LoadData<::GameDatas>(pathSaveGameDatas);
        return true;
    } catch (...) {
        LogCaught(std::current_exception());
        if (isLoadFailFallbackNull) KeepUnreadableFileAside();
        return false;
    }
}

// The fresh profile is about to be written over the file's name; a file this build cannot read
// may still hold the player's progress (a decoding fault, a newer build), so it is moved aside
// first, replacing an older one.
void SaveManager::KeepUnreadableFileAside() {
    const std::string aside = pathSaveGameDatas + ".bad";
    try {
        UniversalFileIO::MoveFile(pathSaveGameDatas, aside);
        engine::Log::Warning("SaveManager: the unreadable save file is kept as " + aside);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void SaveManager::StartSavingGame() {
    if (!_gameDatas) return;
    if (IsBlank(pathSaveGameDatas)) {
        engine::Log::Error("! SaveManager_StartSavingGame : need to set -pathSaveGameDatas");
        return;
    }
    StopSavingGame();
    saveState = SaveState::Saving;
    _repeaterSavingGame = StartCoroutine(SavingGame());
}

void SaveManager::StopSavingGame() {
    if (_repeaterSavingGame) StopCoroutine(_repeaterSavingGame);
    _repeaterSavingGame = {};
}

engine::Routine SaveManager::SavingGame() {
    while (true) {
        co_await _waitEndFrame;
        timeToSave -= static_cast<float>(engine::Time::deltaTime());
        if (timeToSave <= 0) {
            SaveDataInstantly();
            timeToSave = INTERVAL_SAVE_GAME;
        }
    }
}

void SaveManager::RequestSaveSoon() {
    timeToSave = -0.001f;
}

bool SaveManager::SaveDataInstantly() {
    if (IsBlank(pathSaveGameDatas)) {
        engine::Log::Error("! SaveManager_SaveDataInstantly : need to set -pathSaveGameDatas");
        return false;
    }
    if (!_gameDatas) {
        engine::Log::Error("! SaveManager_SaveDataInstantly : _gameDatas NULL!");
        return false;
    }
    try {
        SaveData(*_gameDatas, pathSaveGameDatas);
        return true;
    } catch (...) {
        LogCaught(std::current_exception());
        return false;
    }
}

void SaveManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && saveState == SaveState::Saving) SaveDataInstantly();
}

void SaveManager::OnDestroy() {
    MonoSingleton<SaveManager>::OnDestroy();
    // Only the manager that started holds data; a duplicate removing itself changes nothing.
    if (_gameDatas) isLoadDataDone = false;
}

void SaveManager::RegisterCallbackOnDataLoaded(const engine::EventKey& key, std::function<void()> callback) {
    onDataLoaded.Remove(key);
    onDataLoaded.Add(key, std::move(callback));
}

void SaveManager::UnRegisterCallbackOnDataLoaded(const engine::EventKey& key) {
    onDataLoaded.Remove(key);
}

void SaveManager::InvokeCallbackDataLoaded() {
    if (onDataLoaded.Count() > 0) onDataLoaded.Invoke();
}
