#pragma once
// A headless game with the dialog canvas of the real resources and a few test dialogs in a
// resources folder of its own. Headless frames are 1/60 s, so a 0.2 s animation is 12 frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/storage/DataFolder.h"
#include "shell/BaseDialog.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/LoaderUtility.h"
#include "shell/SaveHooks.h"
#include "shell/TempDialogManager.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace dialogtest {

class DialogA : public BaseDialog {
public:
    FIELDS(DialogA, BaseDialog)
};
class DialogB : public BaseDialog {
public:
    FIELDS(DialogB, BaseDialog)
};
class DialogC : public BaseDialog {
public:
    FIELDS(DialogC, BaseDialog)
};

constexpr int kAnimationFrames = 12;

inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(KELVORA_SOURCE_DIR) / relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A dialog template: a root with the dialog (and a canvas group unless told) and a panel.
inline std::string DialogTemplate(const std::string& name, const std::string& type, bool withFade = true) {
    std::string components = withFade ? R"({"type": "engine.CanvasGroup"}, )" : "";
    std::string fields = withFade ? R"("canvasGroup": ".", "panel": "Panel")" : R"("panel": "Panel")";
    components += R"({"type": ")" + type + R"(", "fields": {)" + fields + "}}";
    return R"({"name": ")" + name + R"(", "rectTransform": {}, "components": [)" + components +
           R"(], "children": [{"name": "Panel", "rectTransform": {"sizeDelta": "400,300"}}]})";
}

class DialogWorld {
public:
    // The test dialogs beside copies of the game's canvas and InfoDialogs, or (shipped) the
    // game's own resources folder as it is.
    explicit DialogWorld(bool shipped = false) {
        engine::DataFolder::SetPath(headless.dataDir().Path());
        if (shipped) {
            engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
            return;
        }
        resources.WriteFile("Prefabs/DialogCanvas.json", ReadSource("resources/Prefabs/DialogCanvas.json"));
        resources.WriteFile("Dialogs/InfoDialogs.json", ReadSource("resources/Dialogs/InfoDialogs.json"));
        resources.WriteFile("Dialogs/DialogA.json", DialogTemplate("DialogA", "dialogtest.DialogA"));
        resources.WriteFile("Dialogs/DialogB.json", DialogTemplate("DialogB", "dialogtest.DialogB"));
        resources.WriteFile("Dialogs/DialogC.json", DialogTemplate("DialogC", "dialogtest.DialogC"));
        resources.WriteFile("Dialogs/Plain.json", DialogTemplate("Plain", "dialogtest.DialogA", false));
        engine::Assets::SetRoot(resources.Path());
    }

    // The canvas with the managers, as the game builds it.
    void Build() {
        engine::GameObject::Create("LoaderUtility")->AddComponent<LoaderUtility>();
        auto canvasTemplate = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
        ASSERT_TRUE(canvasTemplate);
        canvas = canvasTemplate->Instantiate();
        ASSERT_TRUE(canvas);
        canvas->SetName("DialogCanvas");
        manager = canvas->GetComponent<GameManager>();
        builder = canvas->GetComponentInChildren<TempDialogManager>();
        blocker = canvas->GetComponent<BlockerEveryThing>();
        ASSERT_TRUE(manager && builder && blocker);
    }

    template <class T>
    T* Open(const std::string& name, std::any data = {}, std::function<void()> callback = nullptr,
            bool skip = false) {
        return manager->OnShowDialog<T>("Dialogs/" + name, std::move(data), std::move(callback), skip);
    }

    void Frames(int n) { headless.Frames(n); }

    testkit::HeadlessApp headless;
    testkit::TempDir resources;
    engine::GameObject* canvas = nullptr;
    GameManager* manager = nullptr;
    TempDialogManager* builder = nullptr;
    BlockerEveryThing* blocker = nullptr;
};

inline float PanelScale(const BaseDialog* dialog) {
    return dialog->panel->localScale().x;
}
inline bool IsActive(const BaseDialog* dialog) {
    return dialog->gameObject()->activeSelf();
}

}  // namespace dialogtest
