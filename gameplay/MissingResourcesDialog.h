#pragma once
// MissingResourcesDialog: lists the rewards the player lacks and sells them all for one price
// ("Dialogs/MissingResourcesDialog"). Rows are built from the row template under the row
// container and reused from show to show. The dialog does not close itself after a purchase.
// It sits with the screens because it needs the price and reward models of the player data.
#include <functional>
#include <string>
#include <vector>

#include "data/CostConfig.h"
#include "data/RewardConfig.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class ResourceItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> tmpAmount;

    FIELDS(ResourceItem, engine::Behaviour, itemIcon, tmpAmount)
};

class MissingResourcesDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/MissingResourcesDialog";

    engine::Ref<engine::Text> tmpCost;
    engine::Ref<ResourceItem> resourceItemPf;
    engine::Ref<engine::Transform> itemContent;
    engine::Ref<engine::Button> btnBuy;
    std::vector<engine::Ref<ResourceItem>> resourceItems;
    CostConfig costConfig;
    std::string where;
    RewardList missingResources;
    std::function<void()> onBuySucessCallback;

    FIELDS(MissingResourcesDialog, BaseDialog, tmpCost, resourceItemPf, itemContent, btnBuy)

    // None when the dialog is open or still closing.
    static MissingResourcesDialog* ShowDialog(const CostConfig& costConfig,
                                              const RewardList& missingResources, const std::string& where,
                                              std::function<void()> onBuySuccessCallback);
    void ParseData(const CostConfig& costConfig, const RewardList& missingResources, const std::string& where,
                   std::function<void()> onBuySuccessCallback);
    void Button_BuyResource();

protected:
    void Awake() override;
};
