#pragma once
// The bag dialogs: BagDialogs ("Dialogs/BagDialogs") shows a bag's name, picture and possible
// rewards with the price buttons a caller gives it (the store uses it); BagDetailDialogs
// ("Dialogs/BagDetailDialogs") is a slot's bag with its unlock, open-now, watch and open buttons.
// BagDetailLayout is the reward list of a bag inside other dialogs. Built once and reused.
#include <string>
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserBagDatas.h"
#include "features/bags/BagSlots.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/CostButton.h"

// A row's texts with its privilege boost and value range.
std::string BagRewardNameText(const BagRewardConfig& row);
std::string BagRewardValueText(const BagRewardConfig& row);
// What a bag may give, for display: the random rows (only the generic card row, holding the
// guaranteed amounts too), and the guaranteed rows (empty when there are none).
std::vector<BagRewardConfig> GetBagRewardTotal(const BagConfig& config);
std::vector<BagRewardConfig> GetBagRewardQuarantee(const BagConfig& config);

class BagRewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtValue;
    FIELDS(BagRewardItem, engine::Behaviour, imgIcon, txtName, txtValue)

    void ParseData(const BagRewardConfig& reward);
};

class BagDetailLayout : public engine::Behaviour {
public:
    engine::AssetRef<engine::Template> rowTemplate;
    engine::Ref<engine::Transform> panelItem;
    engine::Ref<engine::Image> _imgChest;
    engine::Ref<engine::Text> _tmpChestName;
    FIELDS(BagDetailLayout, engine::Behaviour, rowTemplate, panelItem, _imgChest, _tmpChestName)

    std::vector<engine::Ref<BagRewardItem>> items;

    BagDetailLayout* SetChestInfo(const BagConfig* bagConfig);
    BagDetailLayout* ParseListReward(const std::vector<BagRewardConfig>& rewards);
};

class BagDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BagDialogs";

    engine::Ref<engine::Text> tmpBagName;
    engine::Ref<engine::Image> imgicon;
    engine::AssetRef<engine::Template> rowTemplate;
    engine::Ref<engine::Transform> panelCommon;
    engine::Ref<engine::GameObject> panelRare;
    engine::Ref<engine::GameObject> panelBot;
    engine::Ref<engine::Transform> panelQuaranteeItems;
    std::vector<engine::Ref<CostButton>> buttons;
    engine::Ref<engine::Button> btnClose;

    FIELDS(BagDialogs, BaseDialog, tmpBagName, imgicon, rowTemplate, panelCommon, panelRare, panelBot,
           panelQuaranteeItems, buttons, btnClose)

    std::vector<engine::Ref<BagRewardItem>> items;
    std::vector<engine::Ref<BagRewardItem>> quaranteeItems;
    const BagConfig* bagConfig = nullptr;

    virtual void ParseData(int32_t bagId);
    virtual void ParseData(const BagConfig* config);
    virtual void ParseAction(const std::vector<CostConfig>& costs);
    virtual void ClickInfo() {}
    CostButton* GetCostButtonByType(CostType type) const;
    void OnCompleteHide() override;

protected:
    void Awake() override;

private:
    void FillRows(std::vector<engine::Ref<BagRewardItem>>& rows, engine::Transform* parent,
                  const std::vector<BagRewardConfig>& list);
};

class BagDetailDialogs : public BagDialogs {
public:
    static constexpr const char* kDetailPath = "Dialogs/BagDetailDialogs";

    engine::Ref<CostButton> btUnlock;
    engine::Ref<CostButton> btUnlockNow;
    engine::Ref<CostButton> btWatch;
    engine::Ref<CostButton> btOpen;
    engine::Ref<BagWaitingUI> bagWaiting;

    FIELDS(BagDetailDialogs, BagDialogs, btUnlock, btUnlockNow, btWatch, btOpen, bagWaiting)

    UserBagData* bagData = nullptr;
    int SlotIndex() const { return bagData ? bagData->slotIndex : -1; }

    using BagDialogs::ParseData;
    void ParseData(UserBagData* bag);
    void ClickUnlock();
    void ClickOpenNow();
    void ClickWatchSkip();
    void ClickOpen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeBag(UserBagData* bag);
};
