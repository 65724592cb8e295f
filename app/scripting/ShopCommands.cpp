/*
 * Lets a script drive the shop: set the reported network state, open the sale and offer dialogs,
 * give the player packages and check which steps are claimed. RegisterShopCommands enters the
 * handlers in the ScriptRunner table, and RunText calls them with the words after the command
 * name. The handlers check their arguments first, then act through the game's own singletons and
 * dialogs, turning a null or a false return into a failed line. State passes between commands
 * through the saved UserPackageDatas: add-package writes to it and expect-package reads it back.
 */
#include "app/scripting/ShopCommands.h"

#include <algorithm>
#include <optional>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/PackageConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserPackageDatas.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "shell/GameManager.h"
#include "shop/FlashOffers.h"
#include "shop/OfferPackages.h"
#include "shop/PackageHandler.h"
#include "shop/RotaryOffers.h"
#include "shop/SalePackages.h"
#include "shop/ShopDialogs.h"

namespace {

ScriptResult Network(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1 || (a[0] != "online" && a[0] != "offline"))
        return ScriptResult::Fail("usage: network online|offline");
    // The override outlives this command: nothing among these handlers lifts it, so it holds until
    // another "network" line changes it.
    engine::Reachability::SetOverride(a[0] == "online"
                                          ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                          : engine::NetworkReachability::NotReachable);
    return ScriptResult::Ok();
}

ScriptResult OpenShop(const std::vector<std::string>& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: open-shop");
    if (!ShopDialog::ShowDialog()) return ScriptResult::Fail("the shop dialog did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowSale(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1 || (a[0] != "noads" && a[0] != "package"))
        return ScriptResult::Fail("usage: show-sale noads|package");
    // The dialog takes a single flag, true for the no-ads offer and false for a store package. The
    // check above leaves "package" as the only other word that gets here.
    if (!SalePackageInGameDialog::ShowDialog(a[0] == "noads"))
        return ScriptResult::Fail("the sale dialog did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowPackages(const std::vector<std::string>& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-packages");
    // Held for the whole function, because the list below points into the catalogue's own entries
    // instead of copying them.
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    std::vector<const StorePackageConfig*> packages;
    if (catalogue)
        for (const StorePackageConfig& entry : catalogue->packages) packages.push_back(&entry);
    // Without a catalogue the list is empty and the dialog is still asked to open, so its answer
    // decides the result.
    if (!PackageDialogs::ShowDialog(packages)) return ScriptResult::Fail("the package dialog did not open");
    return ScriptResult::Ok();
}

// Gives no value when the name matches no PackageType, and callers turn that into a failed line.
std::optional<PackageType> TypeOf(const std::string& name) {
    return engine::EnumFromName<PackageType>(name);
}

ScriptResult ShowOffer(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() > 1) return ScriptResult::Fail("usage: show-offer [TYPE]");
    // With no argument the type is Offer, so the failure below, which quotes a[0], is reached only
    // when a word was given.
    auto type = a.empty() ? std::optional<PackageType>(PackageType::Offer) : TypeOf(a[0]);
    if (!type) return ScriptResult::Fail("no package type '" + a[0] + "'");
    GameManager* manager = GameManager::Instance();
    OfferPackageDialog* dialog =
        manager ? manager->GetDialogImadiate<OfferPackageDialog>(OfferPackageDialog::kPath) : nullptr;
    // ShowDialog is not told the type, so it is set on the dialog object beforehand. Setting it
    // after the call would be too late for whatever the dialog reads while opening.
    if (dialog) dialog->type = *type;
    if (!OfferPackageDialog::ShowDialog(nullptr)) return ScriptResult::Fail("the offer dialog did not open");
    return ScriptResult::Ok();
}

ScriptResult AddPackage(const std::vector<std::string>& a, ScriptContext&) {
    // The count is tested before a[0] and a[1] are read. A wrong count, an unknown type and an ID
    // that is not a number all leave an empty optional and give the same usage message.
    const auto type = a.size() == 2 ? TypeOf(a[0]) : std::nullopt;
    const auto id = a.size() == 2 ? WholeNumber<int>(a[1]) : std::nullopt;
    if (!type || !id) return ScriptResult::Fail("usage: add-package TYPE ID");
    auto catalogue = PackageConfigs::Instance();
    const PackageConfig* config = catalogue ? catalogue->GetPackageByTypeAndID(*type, *id) : nullptr;
    UserPackageDatas* datas = UserPackageDatas::Instance();
    // Timed packages have their own catalogue lookup and saved list, so they are tried first. An
    // InfiniteRotary ID that is not found there falls through to the ordinary package path below.
    if (*type == PackageType::InfiniteRotary && datas && catalogue)
        if (const InfiniteRotaryPackageConfig* timed = catalogue->GetInfinitePackageByID(*id)) {
            // Nothing in the game makes a timed package; the shortcut puts one in the saved list.
            if (!datas->infinitePackageDatas) datas->infinitePackageDatas.emplace();
            // The package is created with the current clock time. No search for an existing entry
            // is made, so running the command twice adds two.
            datas->infinitePackageDatas->push_back(
                std::make_unique<UserInfiniteRotaryPackageData>(*timed, engine::Clock::Now()));
            // This path writes to the list directly instead of going through AddPackageByConfig,
            // so it has to save the change itself.
            datas->Save();
            return ScriptResult::Ok();
        }
    if (!config || !datas) return ScriptResult::Fail("no catalogue package " + a[0] + " " + a[1]);
    if (!datas->AddPackageByConfig(*config)) return ScriptResult::Fail("the package was not added");
    return ScriptResult::Ok();
}

ScriptResult ExpectPackage(const std::vector<std::string>& a, ScriptContext&) {
    const auto type = a.size() == 3 ? TypeOf(a[0]) : std::nullopt;
    const auto id = a.size() == 3 ? WholeNumber<int>(a[1]) : std::nullopt;
    if (!type || !id) return ScriptResult::Fail("usage: expect-package TYPE ID STEPS");
    UserPackageDatas* datas = UserPackageDatas::Instance();
    // The loop does not stop at a match, so when several saved packages share the type and ID, the
    // last one is checked.
    UserPackageData* package = nullptr;
    if (datas)
        for (UserPackageData* p : datas->GetAllPackages())
            if (p->packageType == *type && p->packageId == *id) package = p;
    if (!package) return ScriptResult::Fail("no saved package " + a[0] + " " + a[1]);
    std::string steps;
    // Joins the steps with commas and no spaces, in the order ClaimedSteps gives them: steps 0, 1
    // and 3 become "0,1,3". The comparison is on text, so "1,0" does not match "0,1", and the
    // expected list must be written without spaces to stay one argument.
    for (int32_t step : package->ClaimedSteps()) steps += (steps.empty() ? "" : ",") + std::to_string(step);
    // A dash stands for no claimed steps, so the script has a visible word to write for that case.
    if (steps.empty()) steps = "-";
    if (steps != a[2]) return ScriptResult::Fail("claimed steps " + steps + ", expected " + a[2]);
    return ScriptResult::Ok();
}

// Returns the existing button when there is one, so repeated flash-offer lines share it. Otherwise
// it builds one from the prefab under a root canvas of its own. Null means the prefab could not be
// had or gave no button, and the caller must check for it.
FlashOfferIcon* EnsureFlashIcon() {
    if (FlashOfferIcon* icon = FlashOfferIcon::Instance()) return icon;
    auto prototype = engine::Assets::Get<engine::Template>("Prefabs/Shop/FlashOfferIcon");
    if (!prototype) return nullptr;
    int order = 0;
    // One above the highest root canvas, so the button is drawn over them: orders 0 and 5 give 6.
    // With no canvases, or only negative orders, it stays 0.
    for (engine::Canvas* c : engine::UISystem::RootCanvases()) order = std::max(order, c->sortingOrder() + 1);
    engine::GameObject* root = engine::CreateUIObject("FlashOfferIcon");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    root->AddComponent<engine::CanvasScaler>();
    return prototype->Instantiate<FlashOfferIcon>(root);
}

// The steps build on each other: have a button, run its home-scene setup, make the requested offer
// the current one, then open the dialog for it. Opening before the refresh would not show the
// offer with this ID.
ScriptResult FlashOffer(const std::vector<std::string>& a, ScriptContext&) {
    const auto id = a.size() == 1 ? WholeNumber<int>(a[0]) : std::nullopt;
    if (!id) return ScriptResult::Fail("usage: flash-offer ID");
    FlashOfferIcon* icon = EnsureFlashIcon();
    PackageHandler* handler = PackageHandler::Instance();
    if (!icon || !handler) return ScriptResult::Fail("no flash-offer button");
    icon->OnHomeSceneInit();
    if (!handler->RefreshFlashOfferById(*id)) return ScriptResult::Fail("no flash offer " + a[0]);
    if (!icon->ShowAndParseDialog()) return ScriptResult::Fail("the flash offer dialog did not open");
    return ScriptResult::Ok();
}

// Takes no ID, unlike flash-offer: which timed offer appears is left to the dialog.
ScriptResult ShowTimedOffer(const std::vector<std::string>& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-timed-offer");
    if (!InfiniteRotaryOfferDialog::ShowRotaryDialog())
        return ScriptResult::Fail("the timed offer did not open");
    return ScriptResult::Ok();
}

// Opens SalePackageDialog, a different dialog from the SalePackageInGameDialog that show-sale
// uses.
ScriptResult ShowSaleTabs(const std::vector<std::string>& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-sale-tabs");
    if (!SalePackageDialog::ShowDialog()) return ScriptResult::Fail("the sale-package dialog did not open");
    return ScriptResult::Ok();
}

}  // namespace

// The order of these calls does not matter, since the table is keyed by name. Register's result is
// not looked at, so a name already taken shows up only in the log.
void RegisterShopCommands() {
    ScriptRunner::Register("show-sale-tabs", ShowSaleTabs);
    ScriptRunner::Register("show-timed-offer", ShowTimedOffer);
    ScriptRunner::Register("show-offer", ShowOffer);
    ScriptRunner::Register("add-package", AddPackage);
    ScriptRunner::Register("expect-package", ExpectPackage);
    ScriptRunner::Register("flash-offer", FlashOffer);
    ScriptRunner::Register("network", Network);
    ScriptRunner::Register("open-shop", OpenShop);
    ScriptRunner::Register("show-sale", ShowSale);
    ScriptRunner::Register("show-packages", ShowPackages);
}
