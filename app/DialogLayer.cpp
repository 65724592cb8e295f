/*
 * Builds the dialog canvas from its template and registers the script command that opens dialogs.
 * Create makes sure of the asset loader first, because the template is read through it, then keeps
 * the canvas across scene loads and starts the preload as a coroutine.
 */
#include "app/DialogLayer.h"

#include "app/scripting/ScriptRunner.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "shell/BlockerEveryThing.h"
#include "shell/ConfirmGiveUpDialogs.h"  // its template names it; the include files its fields
#include "shell/GameManager.h"
#include "shell/InfoDialogs.h"
#include "shell/LoaderUtility.h"
#include "shell/TempDialogManager.h"

bool DialogLayer::Create() {
    // Dialog templates are read through the asset loader, a manager of the first scene too.
    if (!engine::SceneManager::FindFirstObjectOfType<LoaderUtility>()) {
        // Made only when no loader is found, so one that a scene already carries is used as it is.
        auto* holder = engine::GameObject::Create("LoaderUtility");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<LoaderUtility>();
    }
    auto canvasTemplate = engine::Assets::Get<engine::Template>(kTemplatePath);
    engine::GameObject* canvas = canvasTemplate ? canvasTemplate->Instantiate() : nullptr;
    if (!canvas) {
        engine::Log::Error(std::string("cannot build the dialog canvas from ") + kTemplatePath);
        return false;
    }
    // Gives the copy the same name as the template's root, whatever name Instantiate chose.
    canvas->SetName(canvasTemplate->root()->name());
    engine::DontDestroyOnLoad(canvas);
    // The preload is optional: a canvas without this component still counts as built.
    if (auto* builder = canvas->GetComponentInChildren<TempDialogManager>())
        builder->StartCoroutine(builder->PreloadDialog());
    return true;
}

void DialogLayer::RegisterScriptCommands() {
    ScriptRunner::Register("open-dialog", [](const std::vector<std::string>& args, ScriptContext&) {
        if (args.size() != 1 && args.size() != 3)
            return ScriptResult::Fail("usage: open-dialog NAME [TITLE TEXT]");
        const std::string path = "Dialogs/" + args[0];
        GameManager* manager = GameManager::Instance();
        BaseDialog* dialog = nullptr;
        if (args.size() == 3 && args[0] == "InfoDialogs")
            dialog = InfoDialogs::ShowDialog(args[1], args[2]);
        else if (args.size() == 1 && manager)
            dialog = manager->OnShowDialog<BaseDialog>(path);
        else if (args.size() == 3)
            return ScriptResult::Fail("only InfoDialogs takes a title and a text");
        // Also reached with a single name and no GameManager: no branch above applies then, and
        // dialog is still null.
        if (!dialog) return ScriptResult::Fail("could not open " + path);
        return ScriptResult::Ok();
    });
}
