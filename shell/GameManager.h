#pragma once
// The dialog manager: one dialog instance per asset path, the list of open dialogs (oldest first,
// the one drawn on top last), and the calls by which every subsystem opens, finds and closes a
// dialog. A manager of the first scene (MonoSingleton). It also asks for the application's frame
// rate (the application's one setting) and the platform's sleep and background settings, and
// writes the save once the player's data has loaded.
//
// A dialog leaves the open list when its hide starts, but stays active, and cannot be opened
// again, until its hide animation has ended.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"
#include "shell/SaveHooks.h"
#include "shell/TempDialogManager.h"

class GameManager : public MonoSingleton<GameManager> {
public:
    // What Init asks of the platform besides the frame rate: the screen kept awake, and play
    // going on while the game is not in front (the desktop loop never stops for focus).
    struct FrameSettings {
        bool neverSleep = false;
        bool runInBackground = false;
    };
    static const FrameSettings& RequestedFrameSettings();

    std::vector<engine::Ref<BaseDialog>> baseDialogs;
    std::map<std::string, engine::Ref<BaseDialog>> tempDialog;  // entries are never removed

    FIELDS(GameManager, engine::Behaviour)

    engine::Event<BaseDialog*> OnADialogSummoned;
    engine::Event<BaseDialog*> OnADialogClosed;
    static engine::Event<std::string> OnDialogShow;     // analytics placement of a dialog shown
    static engine::Event<std::string> OnButtonClicked;  // analytics placement of a feature button

    void Init() override;

    template <class T>
    T* OnShowDialog(const std::string& path, std::any data = {}, std::function<void()> callback = nullptr,
                    bool isSkipAnimationShow = false);
    // On screen at once: no OnShow, so no data, callback, animation or show events.
    template <class T>
    T* InstantDialog(const std::string& path, std::any data = {}, std::function<void()> callback = nullptr);
    // The path's instance, built when missing, and inactive either way (an open dialog is hidden
    // at once, without its hide steps, and stays in the open list).
    template <class T>
    T* GetDialogImadiate(const std::string& path);
    template <class T>
    void CloseDialog();
    template <class T>
    bool IsDialog() const;
    template <class T>
    bool TryGetActiveDialog(T*& dialog) const;
    template <class T>
    T* GetDialogUnSafe(const std::string& path) const;

    void OnHideDialog(BaseDialog* dialog);
    void CloseAllDialog();
    BaseDialog* GetActiveDialog() const;
    const std::vector<engine::Ref<BaseDialog>>& GetActiveDialogs() const { return baseDialogs; }
    std::optional<std::string> GetCurrentDialogName() const;

    static constexpr const char* kLoadError = "CAN NOT LOAD DATA BY PATH: ";

protected:
    void OnEnable() override;

private:
    // Steps 1 to 3 of an open: the instance, active and on top; none when it is already active
    // (open, or still hiding) or cannot be built. `isNew` tells whether the cache had it.
    template <class T>
    T* TakeForShow(const std::string& path, bool& isNew);
    template <class T>
    T* FindOpen(bool activeOnly) const;
    void PutOnTop(BaseDialog* dialog);
    void AddOpen(BaseDialog* dialog);
    void Remember(const std::string& path, BaseDialog* dialog);
    // OnADialogSummoned once the show that began after `completedBefore` shows has completed.
    void SummonWhenShown(BaseDialog* dialog, int completedBefore);
    BaseDialog* Cached(const std::string& path) const;
};

template <class T>
T* GameManager::TakeForShow(const std::string& path, bool& isNew) {
    isNew = false;
    if (BaseDialog* cached = Cached(path)) {
        if (cached->gameObject()->activeSelf()) return nullptr;
        T* dialog = dynamic_cast<T*>(cached);
        if (!dialog) {
            engine::Log::Error("The dialog at " + path + " is not a " + engine::TypeNameOf<T>());
            return nullptr;
        }
        PutOnTop(dialog);
        return dialog;
    }
    TempDialogManager* builder = TempDialogManager::Instance();
    T* dialog = builder ? builder->GetDialog<T>(path) : nullptr;
    if (!dialog) {
        engine::Log::Error(kLoadError + path);
        return nullptr;
    }
    isNew = true;
    PutOnTop(dialog);
    return dialog;
}

template <class T>
T* GameManager::OnShowDialog(const std::string& path, std::any data, std::function<void()> callback,
                             bool isSkipAnimationShow) {
    bool isNew = false;
    T* dialog = TakeForShow<T>(path, isNew);
    if (!dialog) return nullptr;
    const int completedBefore = dialog->completedShows();
    dialog->OnShow(std::move(data), std::move(callback), isSkipAnimationShow);
    AddOpen(dialog);
    if (isNew) Remember(path, dialog);
    SummonWhenShown(dialog, completedBefore);
    return dialog;
}

template <class T>
T* GameManager::InstantDialog(const std::string& path, std::any, std::function<void()>) {
    bool isNew = false;
    T* dialog = TakeForShow<T>(path, isNew);
    if (!dialog) return nullptr;
    AddOpen(dialog);
    if (isNew) Remember(path, dialog);
    OnADialogSummoned.Invoke(dialog);
    return dialog;
}

template <class T>
T* GameManager::GetDialogImadiate(const std::string& path) {
    BaseDialog* found = Cached(path);
    if (!found) {
        TempDialogManager* builder = TempDialogManager::Instance();
        found = builder ? builder->GetDialog<T>(path) : nullptr;
        if (!found) {
            engine::Log::Error(kLoadError + path);
            return nullptr;
        }
        Remember(path, found);
    }
    found->gameObject()->SetActive(false);
    return dynamic_cast<T*>(found);
}

template <class T>
T* GameManager::FindOpen(bool activeOnly) const {
    for (const auto& ref : baseDialogs) {
        T* dialog = dynamic_cast<T*>(ref.Get());
        if (!dialog) continue;
        if (activeOnly && !dialog->gameObject()->activeInHierarchy()) continue;
        return dialog;
    }
    return nullptr;
}

template <class T>
void GameManager::CloseDialog() {
    if (T* dialog = FindOpen<T>(false)) OnHideDialog(dialog);
}

template <class T>
bool GameManager::IsDialog() const {
    return FindOpen<T>(false) != nullptr;
}

template <class T>
bool GameManager::TryGetActiveDialog(T*& dialog) const {
    dialog = FindOpen<T>(true);
    return dialog != nullptr;
}

template <class T>
T* GameManager::GetDialogUnSafe(const std::string&) const {
    return FindOpen<T>(false);
}
