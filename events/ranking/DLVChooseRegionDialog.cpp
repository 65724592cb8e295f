/*
 * Clones a row template into selectable rows and tracks which one is chosen. A click goes from the
 * row's button through its stored callback to the dialog, which records the number and redraws the
 * marks.
 */
#include "events/ranking/DLVChooseRegionDialog.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

void DLVRegionItem::Awake() {
    // The listener holds a Ref and tests it, so a click that arrives after the row is gone does
    // nothing.
    engine::Ref<DLVRegionItem> self(this);
    if (btnSelect)
        btnSelect->onClick.AddListener(this, [self] {
            if (self) self->ClickSelect();
        });
}

void DLVRegionItem::ParseData(int number, std::function<void(int)> selectCallback) {
    index = number;
    onSelect = std::move(selectCallback);
    if (txtIndex) txtIndex->SetText(std::to_string(number));
    if (txtName) txtName->SetText(LanguageManager::GetStringFormat("DLV_REGION_ITEM", LanguageCategory::Feature, number));
    SetSelect(false);
}

void DLVRegionItem::SetSelect(bool isSelect) {
    if (selectMark) selectMark->SetActive(isSelect);
}

void DLVRegionItem::ClickSelect() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (onSelect) onSelect(index);
}

void DLVChooseRegionDialog::Awake() {
    BaseDialog::Awake();
    engine::Ref<DLVChooseRegionDialog> self(this);
    if (btnConfirm) {
        btnConfirm->onClick.AddListener(this, [self] {
            if (self) self->ClickConfirm();
        });
        btnConfirm->SetInteractable(false);
    }
    if (!rowTemplate || !rowContainer) return;
    // The template itself is not a choice: it is hidden, and each copy is switched on again below.
    rowTemplate->gameObject()->SetActive(false);
    for (int i = 0; i < kRowCount; ++i) {
        DLVRegionItem* row = engine::Instantiate(rowTemplate.Get(), rowContainer->gameObject());
        if (!row) return;
        row->gameObject()->SetName("Row" + std::to_string(i));
        row->gameObject()->SetActive(true);
        row->ParseData(i, [self](int number) {
            if (self) self->OnSelect(number);
        });
        items.emplace_back(row);
    }
}

void DLVChooseRegionDialog::OnSelect(int number) {
    selected = number;
    // The whole list is set, not just the clicked row, which clears the former mark: going from 2
    // to 5 turns row 2 off and row 5 on.
    for (auto& row : items)
        if (row) row->SetSelect(row->index == number);
    if (btnConfirm) btnConfirm->SetInteractable(true);
}
