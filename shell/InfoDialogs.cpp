/*
 * Opens the dialog through GameManager and fills in its texts, returning null when there is no
 * manager or no dialog was opened.
 */
#include "shell/InfoDialogs.h"

#include "shell/GameManager.h"

InfoDialogs* InfoDialogs::ShowDialog(const std::string& title, const std::string& detail) {
    GameManager* manager = GameManager::Instance();
    InfoDialogs* dialog = manager ? manager->OnShowDialog<InfoDialogs>(kPath) : nullptr;
    if (dialog) dialog->ParseData(title, detail);
    return dialog;
}

void InfoDialogs::ParseData(const std::string& title, const std::string& detail) {
    // Either text may be left unassigned, and is then skipped.
    if (tmpTitle) tmpTitle->SetText(title);
    if (tmpContent) tmpContent->SetText(detail);
}
