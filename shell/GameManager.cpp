#include "shell/GameManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
// Only the dialog canvas and the dialog templates name these types; their headers, included where
// every user of dialogs links, register them.
#include "shell/BlockerEveryThing.h"
#include "shell/CloseDialogButton.h"
#include "shell/InfoDialogs.h"

engine::Event<std::string> GameManager::OnDialogShow;
engine::Event<std::string> GameManager::OnButtonClicked;

namespace {

GameManager::FrameSettings& Requested() {
    static GameManager::FrameSettings settings;
    return settings;
}

// One handler for every manager and every enable: the data-loaded event holds it once.
const int kDataLoadedTag = 0;

}  // namespace

const GameManager::FrameSettings& GameManager::RequestedFrameSettings() {
    return Requested();
}

void GameManager::Init() {
    baseDialogs.clear();
    tempDialog.clear();
    Requested() = FrameSettings{.neverSleep = true, .runInBackground = true};
    engine::Application::SetTargetFrameRate(60);
}

void GameManager::OnEnable() {
    const SaveHooks& hooks = SaveHooks::Get();
    if (!hooks.registerCallbackOnDataLoaded) return;
    hooks.registerCallbackOnDataLoaded(engine::EventKey::Tag(&kDataLoadedTag), [] {
        engine::Log::Info("Load Data DOne");
        if (const auto& save = SaveHooks::Get().saveDataInstantly) save();
    });
}

void GameManager::OnHideDialog(BaseDialog* dialog) {
    if (!dialog) return;
    dialog->OnHide();
    std::erase_if(baseDialogs,
                  [dialog](const engine::Ref<BaseDialog>& open) { return open.Get() == dialog; });
    OnADialogClosed.Invoke(dialog);
}

void GameManager::CloseAllDialog() {
    // Each close takes its dialog out of the list being walked, so walk a copy.
    const std::vector<engine::Ref<BaseDialog>> open = baseDialogs;
    for (const auto& ref : open)
        if (BaseDialog* dialog = ref.Get()) dialog->OnCloseDialog();
}

BaseDialog* GameManager::GetActiveDialog() const {
    for (const auto& ref : baseDialogs) {
        BaseDialog* dialog = ref.Get();
        if (dialog && dialog->gameObject()->activeInHierarchy()) return dialog;
    }
    return nullptr;
}

std::optional<std::string> GameManager::GetCurrentDialogName() const {
    if (baseDialogs.empty()) return std::nullopt;
    BaseDialog* last = baseDialogs.back().Get();
    if (!last) return std::nullopt;
    return last->gameObject()->name();
}

void GameManager::PutOnTop(BaseDialog* dialog) {
    engine::GameObject* object = dialog->gameObject();
    object->SetActive(true);
    object->transform()->SetLocalScale(engine::Vector3::one);
    object->transform()->SetLocalPosition(engine::Vector3::zero);
    object->transform()->SetAsLastSibling();
}

void GameManager::AddOpen(BaseDialog* dialog) {
    const bool listed =
        std::any_of(baseDialogs.begin(), baseDialogs.end(),
                    [dialog](const engine::Ref<BaseDialog>& open) { return open.Get() == dialog; });
    if (!listed) baseDialogs.emplace_back(dialog);
}

void GameManager::Remember(const std::string& path, BaseDialog* dialog) {
    tempDialog[path] = dialog;
}

BaseDialog* GameManager::Cached(const std::string& path) const {
    auto it = tempDialog.find(path);
    return it == tempDialog.end() ? nullptr : it->second.Get();
}

void GameManager::SummonWhenShown(BaseDialog* dialog, int completedBefore) {
    // A show without its animation has completed inside OnShow already.
    if (dialog->completedShows() > completedBefore) {
        OnADialogSummoned.Invoke(dialog);
        return;
    }
    // A key of its own per show, so that a show still pending elsewhere does not swallow this one.
    auto token = std::make_shared<int>(0);
    engine::Ref<GameManager> self(this);
    const engine::EventKey key = engine::EventKey::Tag(token.get());
    dialog->OnShowed.Add(key, [self, dialog, key, token](BaseDialog*) {
        dialog->OnShowed.Remove(key);
        if (self) self->OnADialogSummoned.Invoke(dialog);
    });
}
