#pragma once
// NoInternetDialogs: "no connection" with a close button only ("Dialogs/NoInternetDialogs"),
// opened by GameInternetHandler when the device goes offline and closed when it returns.
#include "shell/BaseDialog.h"

class NoInternetDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/NoInternetDialogs";

    FIELDS(NoInternetDialogs, BaseDialog)

    // None when it is already open (or still closing).
    static NoInternetDialogs* ShowDialog();
};
