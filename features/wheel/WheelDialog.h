#pragma once
// The wheel dialog "Dialogs/WheelDialog": one spinnable wheel panel that spins the lucky wheel for
// a ticket and, once the tickets are gone, the super wheel after a rewarded ad. Built once by the
// dialog manager and reused; WheelDialog::Button_ShowDialog opens it from the home icon and the
// wheel mission.
#include <optional>
#include <string>
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserWheelDatas.h"
#include "platform/core/AssetRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/ProgressWidgets.h"

// The coloured slices under the slice widgets: one sector per slice, alternating the palette.
class WheelSlicesGraphic : public engine::MeshGraphic {
public:
    int slices = 8;
    std::vector<engine::Color> palette;

    FIELDS(WheelSlicesGraphic, engine::MeshGraphic, slices, palette)

    void SetSlices(int count);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

// One slice widget: the reward's icon and amount.
class WheelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Text> _tmpValue;
    std::optional<WheelSectionConfig> _wheelRewardConfig;

    FIELDS(WheelItem, engine::Behaviour, _iconImage, _tmpValue)

    void ParseData(const WheelSectionConfig& wheelRewardConfig, float fullDegree);
    void Button_ClickItem();
};

class SubWheelPanel : public engine::Behaviour {
public:
    EventWheelType eventWheelType = EventWheelType::LUCKY_SPIN;
    engine::Ref<engine::RectTransform> wheelItemContent;
    std::vector<engine::Ref<WheelItem>> wheelItems;
    engine::Ref<engine::Transform> wheelPanel;
    engine::Ref<ProgressUI> progressUI;
    engine::AssetRef<engine::Template> wheelItemPf;
    engine::Ref<engine::GameObject> gForceTakeTicket;
    engine::Ref<engine::Button> btnFreeSpin;
    engine::Ref<engine::Button> btnAdsSpin;
    engine::Ref<engine::Button> btnClaimTicket;
    engine::Ref<engine::Text> tmpDesReceiveTicket;
    engine::Ref<engine::Text> tmpWheelTicketLeft;
    engine::Ref<engine::Text> tmpCostSpinAds;
    engine::Ref<engine::Text> tmpClaimFreeBonus;
    engine::Ref<WheelSlicesGraphic> slicesGraphic;  // the coloured sectors, may be none
    float timeSpining = 10.0f;
    EventWheelType wheelTypeFree = EventWheelType::LUCKY_SPIN;

    FIELDS(SubWheelPanel, engine::Behaviour, eventWheelType, wheelItemContent, wheelPanel, progressUI,
           wheelItemPf, gForceTakeTicket, btnFreeSpin, btnAdsSpin, btnClaimTicket, tmpDesReceiveTicket,
           tmpWheelTicketLeft, tmpCostSpinAds, tmpClaimFreeBonus, slicesGraphic, timeSpining, wheelTypeFree)

    bool isSpining = false;
    float onePieceAngle = 0;
    float halfPieceAngle = 0;
    std::optional<WheelSectionConfig> rewardConfig;  // the slice drawn for the running spin
    UserWheelData* wheelData = nullptr;
    std::optional<CostConfig> costSpinFree;
    CostConfig costAds{CostType::ADS, 1, 0};
    EventWheelType wheelTypeAds = EventWheelType::SUPER_SPIN;
    EventWheelType curWheelType = EventWheelType::LUCKY_SPIN;
    bool bound = false;

    void ParseData();
    void Button_SpinWheel();
    void Button_WatchAds();
    void Button_ClaimBonusTicket();
    void OnEndTimerWheelSection();
    void OnCloseDialog();

    bool IsCanSpinFree() const;
    bool IsCanSpinAds() const;
    // The z angle the wheel settles at for a slice (the jitter removed).
    static float SettleAngle(int indexInWheel, float onePieceAngle) {
        return (indexInWheel + 1) * onePieceAngle;
    }

protected:
    void Awake() override;

private:
    void OnCheckButton();
    void OnCheckProgress();
    void OnSpinWheel();
    void DoAnimationSpin(const WheelSectionConfig& slice);
    void RewardEffect();
    void OnWheelDataChange();
    void OnChangeTicket(const BoosterCommodity& entry);
    void FillItems(const std::vector<WheelSectionConfig>& slices);
    std::string AdsSpinText() const;
};

class WheelDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/WheelDialog";

    std::vector<engine::Ref<SubWheelPanel>> subWheels;
    engine::Ref<engine::Button> btnDetail;
    engine::Ref<engine::Button> btnClose;

    FIELDS(WheelDialog, BaseDialog, subWheels, btnDetail, btnClose)

    bool IsSpinning() const;
    // Opens the dialog (the button click first) and binds its panels; none when it is open already.
    static WheelDialog* Button_ShowDialog();
    void ParseData();
    void ClickCloseDialog() override;
    void Button_WheelDetail();

protected:
    void Awake() override;
};
