/*
 * Shows a copy of the newest entries of the handler's record in a scrolling list of reused rows.
 * Opening the dialog, clearing the record and entering a new limit all go through ParseData, which
 * copies the entries into logs, and then ReloadData, which fills the rows and scrolls down. Rows
 * fit their own height to their text on every Update.
 */
#include "analytics/Test_LogHistoryDialog.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shell/GameManager.h"

namespace {

// Takes the text only if all of it is a number that fits an int: "50" gives 50 and "-5" gives -5,
// while "", "50a" and " 50" give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// ---- a row

std::string Test_LogHistoryItem::RowText(const LogHistoryEntry& entry) {
    return "----------------------------------------------------<br>" + entry.time.ToString("h:mm:ss tt") +
           "<br>" + entry.eventName + "<br>Params:<br><color=#FFEEA0>" + entry.parameters + "</color>";
}

void Test_LogHistoryItem::ParseData(const LogHistoryEntry& entry) {
    if (_tmp) _tmp->SetText(RowText(entry));
    FitHeight();
}

void Test_LogHistoryItem::Update() {
    FitHeight();
}

void Test_LogHistoryItem::FitHeight() {
    engine::RectTransform* rect = CacheRect();
    if (!rect || !_tmp) return;
    const float height = _tmp->preferredHeight();
    // This runs on every Update, so the size is written only when the height has changed.
    if (rect->sizeDelta().y != height)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

engine::RectTransform* Test_LogHistoryItem::CacheRect() {
    if (!_cacheRect) _cacheRect = gameObject()->GetComponent<engine::RectTransform>();
    return _cacheRect.Get();
}

// ---- the dialog

Test_LogHistoryDialog* Test_LogHistoryDialog::OnShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<Test_LogHistoryDialog>(kPath) : nullptr;
}

void Test_LogHistoryDialog::Awake() {
    BaseDialog::Awake();
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
    if (btnClear) {
        // The listener holds a Ref and tests it, so a click that arrives after the dialog is gone
        // does nothing.
        engine::Ref<Test_LogHistoryDialog> self(this);
        btnClear->onClick.RemoveListener(this);
        btnClear->onClick.AddListener(this, [self] {
            if (self) self->OnClickClear();
        });
    }
}

int Test_LogHistoryDialog::TopLog() const {
    const std::optional<int> typed = _inputTopLog ? ParseInt(_inputTopLog->text()) : std::nullopt;
    return typed.value_or(kDefaultTopLog);
}

void Test_LogHistoryDialog::OnShow(std::any showData, std::function<void()> callback,
                                   bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    ParseData();
    if (_inputTopLog) {
        engine::Ref<Test_LogHistoryDialog> self(this);
        _inputTopLog->onEndEdit.RemoveListener(this);
        _inputTopLog->onEndEdit.AddListener(this, [self](const std::string& text) {
            if (self) self->OnChangeTopLog(text);
        });
    }
}

void Test_LogHistoryDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // OnShow has already scrolled once; this repeats it when the show has completed.
    ScrollToBottom();
}

void Test_LogHistoryDialog::ParseData() {
    logs.clear();
    Test_LogHistoryHandler* handler = Test_LogHistoryHandler::Instance();
    if (handler && handler->logs) {
        const auto& all = *handler->logs;
        // With 250 entries and a limit of 100, entries 150 to 249 are copied. A negative limit
        // counts as 0 and shows nothing, and a limit above the record's size shows all of it.
        const std::size_t shown = std::min(all.size(), static_cast<std::size_t>(std::max(0, TopLog())));
        logs.assign(all.end() - static_cast<std::ptrdiff_t>(shown), all.end());
    }
    ReloadData();
}

void Test_LogHistoryDialog::ReloadData() {
    // Every row is hidden first, so when the list shrinks from 100 entries to 20 the other 80 rows
    // stay hidden, ready for reuse.
    for (auto& row : items)
        if (row) row->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (i >= items.size()) {
            engine::GameObject* copy =
                itemTemplate && panelItem
                    ? engine::Instantiate(itemTemplate->gameObject(), panelItem->gameObject())
                    : nullptr;
            auto* row = copy ? copy->GetComponent<Test_LogHistoryItem>() : nullptr;
            // Stopping here keeps items[i] in range: going on without a new row would index past
            // the end of items.
            if (!row) break;
            items.emplace_back(row);
        }
        if (!items[i]) continue;
        items[i]->gameObject()->SetActive(true);
        items[i]->ParseData(logs[i]);
    }
    ScrollToBottom();
}

void Test_LogHistoryDialog::ScrollToBottom() {
    // The layout is rebuilt before the scroll so that the position applies to the new row heights;
    // 0 is the bottom.
    if (panelItem) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelItem.Get());
    if (_scroll) _scroll->SetVerticalNormalizedPosition(0);
}

void Test_LogHistoryDialog::OnClickClear() {
    if (Test_LogHistoryHandler* handler = Test_LogHistoryHandler::Instance()) handler->ClearLog();
    ParseData();
}

void Test_LogHistoryDialog::OnChangeTopLog(const std::string& text) {
    // Text that is not a number leaves the list as it is, though TopLog falls back to the default
    // the next time ParseData runs.
    if (ParseInt(text)) ParseData();
}
