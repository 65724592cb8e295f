#pragma once
// The developer's region picker: fifteen numbered rows, one of which can be selected; the confirm
// button is enabled once a row is chosen and does nothing more. No game flow opens it; a
// developer reaches it by its dialog path ("Dialogs/DLVChooseRegionDialog"). Built once and
// cached like every dialog; the rows live as long as it does.
#include <functional>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class DLVRegionItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtIndex;
    engine::Ref<engine::Text> txtName;  // "Region N", so the rows read apart
    engine::Ref<engine::GameObject> selectMark;
    engine::Ref<engine::Button> btnSelect;

    FIELDS(DLVRegionItem, engine::Behaviour, txtIndex, txtName, selectMark, btnSelect)

    int index = -1;
    std::function<void(int)> onSelect;

    void ParseData(int number, std::function<void(int)> selectCallback);
    void SetSelect(bool isSelect);
    void ClickSelect();

protected:
    void Awake() override;
};

class DLVChooseRegionDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/DLVChooseRegionDialog";
    static constexpr int kRowCount = 15;

    engine::Ref<engine::Transform> rowContainer;
    engine::Ref<DLVRegionItem> rowTemplate;
    engine::Ref<engine::Button> btnConfirm;

    FIELDS(DLVChooseRegionDialog, BaseDialog, rowContainer, rowTemplate, btnConfirm)

    std::vector<engine::Ref<DLVRegionItem>> items;
    int selected = -1;

    void OnSelect(int number);
    void ClickConfirm() {}

protected:
    void Awake() override;
};
