#pragma once
// The dialog managers' canvas (GameManager, TempDialogManager with its container, the input
// blocker), the asset loader they read through, and the script commands that drive dialogs. Stands in for the
// first scene's copy of these managers until the loading scene carries them.
class DialogLayer {
public:
    static constexpr const char* kTemplatePath = "Prefabs/DialogCanvas";

    // Builds the canvas (kept across scene loads) and starts the dialog preload. False when the
    // template cannot be read.
    static bool Create();
    // open-dialog NAME [TITLE TEXT]: opens "Dialogs/" + NAME; InfoDialogs takes its two texts.
    static void RegisterScriptCommands();
};
