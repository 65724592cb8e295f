#pragma once
// The data-sync layer's debug panel: a window of text rows a developer adds to while chasing a
// sync problem. The game's start-up places it in the first scene on a canvas of its own above
// everything else, kept across scene loads; it starts hidden, its toggle button too. Nothing in
// the game shows it or writes to it: a developer does, with F11 in developer builds or through
// Instance() (the developer scripts' "debugger-onoff" and "debugger-debug" commands, for one).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Debugger : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "GUI/Debug/DataSyncDebugger";
    // Above the dialogs, under the platform's service panels.
    static constexpr int kSortingOrder = 31000;

    engine::Ref<engine::GameObject> _text;         // the row copied for each line; kept inactive
    engine::Ref<engine::Transform> _panel;         // where the rows go
    engine::Ref<engine::GameObject> _buttonOnOff;  // shows or hides the window
    FIELDS(Debugger, engine::Behaviour, _text, _panel, _buttonOnOff)

    // The scene's panel, looked up on first use and kept; none when the scene has none.
    static Debugger* Instance();
    // Builds the panel into the scene unless it is there already; none when its template is
    // missing (logged).
    static Debugger* CreateInScene();

    void ClickOnOff();
    // One row with the text under the panel.
    void Debug(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<Debugger> instance;
};

// Developer builds: F11 shows or hides the data-sync panel wherever the player is. It sits on the
// panel's canvas, which stays active while the panel itself is hidden.
class DebuggerKey : public engine::Behaviour {
public:
    FIELDS(DebuggerKey, engine::Behaviour)

protected:
    void Update() override;
};
