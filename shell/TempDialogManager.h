#pragma once
// Builds the dialog instances from their templates, keeps one per path, and answers which
// dialogs are on screen. A manager of the first scene (MonoSingleton) whose own object is the
// container of every dialog instance; an active child of `panel` is a dialog on screen, whether
// it is open or still playing its hide.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"

class TempDialogManager : public MonoSingleton<TempDialogManager> {
public:
    static constexpr const char* kPreloadFolder = "GUI/Dialogs/Preloads";

    std::map<std::string, engine::Ref<BaseDialog>> dialogRegisters;  // entries are never removed
    engine::Ref<engine::Transform> panel;

    FIELDS(TempDialogManager, engine::Behaviour, panel)

    // The registered instance of the path, else a new one.
    template <class T>
    T* GetDialog(const std::string& path) {
        auto it = dialogRegisters.find(path);
        if (it != dialogRegisters.end()) return dynamic_cast<T*>(it->second.Get());
        return dynamic_cast<T*>(CreateDialog(path));
    }
    // None when the path is registered already or has no template.
    BaseDialog* CreateDialog(const std::string& path);
    // An inactive copy of the template under this object, named like it, registered under path.
    BaseDialog* CreateDialog(const std::string& path, const BaseDialog* dialogTemplate);

    // Builds one instance per frame of every template in the preload folder, each registered
    // under the folder + "/" + its name (not under "Dialogs/", so ShowDialog paths never find them).
    engine::Routine PreloadDialog();

    std::vector<BaseDialog*> GetOnlineDialogs() const;
    int AmountOnlineDialog() const { return static_cast<int>(GetOnlineDialogs().size()); }
    // Some dialog is on screen (the home queue and widgets wait on it).
    static bool AnyDialogOnline();

private:
    // The one place dialog templates are read.
    static std::shared_ptr<const BaseDialog> LoadTemplate(const std::string& path);
};
