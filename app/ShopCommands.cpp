/*
 * Script commands that set the reported network state and open the shop, sale and package dialogs.
 * Each handler checks its words first, then makes one call into the game and turns a dialog's
 * false return into a failed result with a message. RegisterShopCommands binds the handlers to
 * their names, so it has to run before a script uses them.
 */
#include "app/ShopCommands.h"

#include "app/ScriptRunner.h"
#include "data/StoreConfigs.h"
#include "platform/net/Reachability.h"
#include "shop/ShopDialogs.h"

namespace {

ScriptResult Network(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1 || (a[0] != "online" && a[0] != "offline"))
        return ScriptResult::Fail("usage: network online|offline");
    engine::Reachability::SetOverride(a[0] == "online" ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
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
    // The flag is true for noads and false for package; the check above has already ruled out
    // other words.
    if (!SalePackageInGameDialog::ShowDialog(a[0] == "noads")) return ScriptResult::Fail("the sale dialog did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowPackages(const std::vector<std::string>& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-packages");
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    std::vector<const StorePackageConfig*> packages;
    // Without a catalogue the list stays empty and the dialog is still asked to open. The pointers
    // refer to the catalogue's own entries, which the local shared pointer holds during the call.
    if (catalogue)
        for (const StorePackageConfig& entry : catalogue->packages) packages.push_back(&entry);
    if (!PackageDialogs::ShowDialog(packages)) return ScriptResult::Fail("the package dialog did not open");
    return ScriptResult::Ok();
}

}  // namespace

void RegisterShopCommands() {
    ScriptRunner::Register("network", Network);
    ScriptRunner::Register("open-shop", OpenShop);
    ScriptRunner::Register("show-sale", ShowSale);
    ScriptRunner::Register("show-packages", ShowPackages);
}
