#pragma once
// A dialog with a title and a text: the level and VIP explanations and the piggy-bank details.
// Built from "Dialogs/InfoDialogs" like every dialog.
#include <string>

#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class InfoDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/InfoDialogs";

    engine::Ref<engine::Text> tmpTitle;
    engine::Ref<engine::Text> tmpContent;

    FIELDS(InfoDialogs, BaseDialog, tmpTitle, tmpContent)

    // None, with nothing filled, when the dialog is open or still closing.
    static InfoDialogs* ShowDialog(const std::string& title, const std::string& detail);
    virtual void ParseData(const std::string& title, const std::string& detail);
};
