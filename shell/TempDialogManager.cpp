/*
 * Turns dialog templates into inactive instances and registers them by path. Dialogs are built one
 * at a time on request, or from the whole preload folder over several frames. Whether a dialog is
 * on screen is not recorded anywhere: it is read from the active children of the panel at each
 * question.
 */
#include "shell/TempDialogManager.h"

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<const BaseDialog> TempDialogManager::LoadTemplate(const std::string& path) {
    return LoaderUtility::GetAsset<BaseDialog>(path);
}

BaseDialog* TempDialogManager::CreateDialog(const std::string& path) {
    if (dialogRegisters.count(path)) return nullptr;
    std::shared_ptr<const BaseDialog> dialogTemplate = LoadTemplate(path);
    // Nothing is registered on a failed load, so a later request for the path tries again.
    if (!dialogTemplate) return nullptr;
    return CreateDialog(path, dialogTemplate.get());
}

// Does not look for an existing entry, as the overload above does: a second call with the same
// path points the entry at the new instance.
BaseDialog* TempDialogManager::CreateDialog(const std::string& path, const BaseDialog* dialogTemplate) {
    if (!dialogTemplate) return nullptr;
    BaseDialog* dialog = engine::Instantiate(dialogTemplate, gameObject());
    if (!dialog) return nullptr;
    dialog->gameObject()->SetName(dialogTemplate->gameObject()->name());
    // Keeps a new dialog out of GetOnlineDialogs until something activates it.
    dialog->gameObject()->SetActive(false);
    dialogRegisters[path] = dialog;
    return dialog;
}

engine::Routine TempDialogManager::PreloadDialog() {
    // Owns the templates across the frame waits, because CreateDialog gets only raw pointers. All
    // loading happens before the first wait; only the copying is spread out, so three templates
    // take three waits.
    std::vector<std::shared_ptr<const BaseDialog>> templates;
    for (const std::string& path : engine::Assets::List<engine::Template>(kPreloadFolder))
        if (auto dialogTemplate = LoadTemplate(path)) templates.push_back(std::move(dialogTemplate));
    for (const auto& dialogTemplate : templates) {
        const std::string name = dialogTemplate->gameObject()->name();
        CreateDialog(std::string(kPreloadFolder) + "/" + name, dialogTemplate.get());
        co_await engine::WaitForNextFrame();
    }
}

// Looks only at direct children of the panel and at each child's own active flag. Children without
// a BaseDialog are passed over, and no panel gives an empty list.
std::vector<BaseDialog*> TempDialogManager::GetOnlineDialogs() const {
    std::vector<BaseDialog*> online;
    engine::Transform* container = panel.Get();
    if (!container) return online;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        engine::GameObject* child = container->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* dialog = child->GetComponent<BaseDialog>()) online.push_back(dialog);
    }
    return online;
}

bool TempDialogManager::AnyDialogOnline() {
    TempDialogManager* manager = Instance();
    return manager && manager->AmountOnlineDialog() > 0;
}
