#pragma once
// The four bag slots: the row BagManagerUI with one BagItem per slot (a locked bag with its
// unlock time, a countdown with its open-now price, or a bag ready to open), and the flying bag
// that drops a won bag into a slot. Shown on the home page and in the room result.
#include <functional>
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserBagDatas.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BagUnlockUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTime;
    FIELDS(BagUnlockUI, engine::Behaviour, txtTime)

    virtual void ParseData(const CostConfig&) {}
};

// A running countdown: lowered by the frame time, its end callback called once at zero.
class BagWaitingUI : public BagUnlockUI {
public:
    engine::Ref<engine::Text> txtCost;
    FIELDS(BagWaitingUI, BagUnlockUI, txtCost)

    float timeRemain = 0;
    std::function<void()> callbackWhenTimeEnd;

    using BagUnlockUI::ParseData;
    void ParseData(const CostConfig* cost, float timeWaiting, std::function<void()> callbackWhenTimeEnd);
    void Update() override;

private:
    void ShowTime();
};

class BagItem : public engine::Behaviour {
public:
    int index = 0;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> panelOpen;
    engine::Ref<BagWaitingUI> bagWaitingUI;
    engine::Ref<BagUnlockUI> bagUnlockUI;
    engine::Ref<engine::Button> btnBag;  // the slot itself, bound to ClickBag

    FIELDS(BagItem, engine::Behaviour, index, imgIcon, panelOpen, bagWaitingUI, bagUnlockUI, btnBag)

    UserBagData* bagData = nullptr;
    const BagConfig* _bagConfig = nullptr;

    void ParseData(UserBagData* bag);
    void BagEmpty();
    void ClickBag();
    void OnTimeEnd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class BagManagerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgBagAnim;
    std::vector<engine::Ref<BagItem>> bags;

    FIELDS(BagManagerUI, engine::Behaviour, imgBagAnim, bags)

    void ParseData();
    bool DoHaveBag() const;
    bool TryGetSlotByIndex(int index, BagItem*& item) const;
    bool TryGetFreeSlot(BagItem*& item) const;
    // Flies the bag from `transStart` into the first free slot, or off the fourth when all are
    // taken; `onConplete` hears the slot it went to.
    void AnimationAddBag(engine::Transform* transStart, const BagConfig* config,
                         std::function<void(BagItem*)> onConplete);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeBagCallback(UserBagData* bag);
};
