#pragma once
// The developer's viewer of logged events ("Dialogs/Test_LogHistoryDialog"): the newest entries
// of Test_LogHistoryHandler's record, oldest of them at the top and the list scrolled to the
// newest, as many as the limit field says (100 when it holds no number), and a button that
// clears the record. Rows are built from the hidden row in the template and reused.
#include <string>
#include <vector>

#include "analytics/Test_LogHistoryHandler.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class Test_LogHistoryItem : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test_LogHistoryItem")

public:
    engine::Ref<engine::Text> _tmp;
    FIELDS(Test_LogHistoryItem, engine::Behaviour, _tmp)

    // The text a row shows for an entry.
    static std::string RowText(const LogHistoryEntry& entry);
    void ParseData(const LogHistoryEntry& entry);

protected:
    void Update() override;

private:
    // The row follows its text's height; the text wraps, so its height changes with the width.
    void FitHeight();
    engine::RectTransform* CacheRect();
    engine::Ref<engine::RectTransform> _cacheRect;
};

class Test_LogHistoryDialog : public BaseDialog {
    ENGINE_TYPE_NAME("Test_LogHistoryDialog")

public:
    static constexpr const char* kPath = "Dialogs/Test_LogHistoryDialog";
    static constexpr int kDefaultTopLog = 100;

    engine::Ref<Test_LogHistoryItem> itemTemplate;
    engine::Ref<engine::RectTransform> panelItem;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::InputField> _inputTopLog;
    engine::Ref<engine::Button> btnClear;
    FIELDS(Test_LogHistoryDialog, BaseDialog, itemTemplate, panelItem, _scroll, _inputTopLog, btnClear)

    std::vector<engine::Ref<Test_LogHistoryItem>> items;
    std::vector<LogHistoryEntry> logs;

    static Test_LogHistoryDialog* OnShowDialog();

    // The number in the limit field, else kDefaultTopLog.
    int TopLog() const;
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteShow() override;
    void ParseData();
    void ReloadData();
    void OnClickClear();
    void OnChangeTopLog(const std::string& text);

protected:
    void Awake() override;

private:
    void ScrollToBottom();
};
