/*
 * Opens the wheel, VIP and room dialogs, places home widgets on the dialog canvas, and fills and
 * checks bag slots for a script. The handlers do not wait for the saved data: what is missing at
 * that moment makes the command fail. Those that open, show or claim something step one frame
 * before they return, so the next command meets a game that has already run with the change.
 * expect-bag only reads, and steps nothing.
 */
#include "app/scripting/FeatureCommands.h"

#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/HomeSceneSignals.h"
#include "data/UserBagDatas.h"
#include "features/rooms/RoomScreens.h"
#include "features/vip/VIPDialogs.h"
#include "features/vip/VipStartup.h"
#include "features/wheel/WheelDialog.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"

namespace {

using Args = std::vector<std::string>;

ScriptResult OpenWheel(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: open-wheel");
    if (!WheelDialog::Button_ShowDialog()) return ScriptResult::Fail("the wheel dialog did not open");
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

// A home widget under the dialogs, as the home page shows it.
ScriptResult ShowWidget(const char* path, const char* name, ScriptContext& ctx) {
    // The GameManager's own object serves as the canvas, so a widget needs a running shell. A
    // missing canvas and a missing template share one message, which names the template's path.
    GameManager* manager = GameManager::Instance();
    engine::GameObject* canvas = manager ? manager->gameObject() : nullptr;
    auto prototype = engine::Assets::Get<engine::Template>(path);
    if (!canvas || !prototype) return ScriptResult::Fail(std::string("no dialog canvas or no ") + path);
    engine::GameObject* widget = prototype->Instantiate(canvas);
    if (!widget) return ScriptResult::Fail(std::string(path) + " could not be built");
    widget->SetName(name);
    // Siblings are drawn in order, so the first place puts the widget beneath the dialogs on the
    // same canvas.
    widget->transform()->SetAsFirstSibling();
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

// Works in two stages: the widget is built first and gets a frame, then the init event is raised.
// In the other order the event would go out before there was a button to hear it.
ScriptResult ShowPointChest(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-point-chest");
    ScriptResult shown = ShowWidget("Prefabs/PointChestIcon", "PointChestIcon", ctx);
    if (!shown.error.empty()) return shown;
    // The home screen's init event fills the button; a script has no home screen to raise it.
    HomeSceneSignals::onSceneInitCallback.Invoke();
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ShowBagSlots(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-bag-slots");
    GameManager* manager = GameManager::Instance();
    engine::GameObject* canvas = manager ? manager->gameObject() : nullptr;
    auto prototype = engine::Assets::Get<engine::Template>("Prefabs/BagSlots");
    if (!canvas || !prototype) return ScriptResult::Fail("no dialog canvas or no Prefabs/BagSlots");
    engine::GameObject* row = prototype->Instantiate(canvas);
    if (!row) return ScriptResult::Fail("the bag slot row could not be built");
    row->SetName("BagSlots");
    // Under the dialogs: a slot's detail dialog opens over the row.
    row->transform()->SetAsFirstSibling();
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ClaimBag(const Args& a, ScriptContext& ctx) {
    // A slot of -1 stands for "not given". A negative number typed by the script is treated the
    // same way and takes the call without a slot.
    int bagId = 0, slot = -1;
    if (a.empty() || a.size() > 2 || !ParseWhole(a[0], bagId) || (a.size() == 2 && !ParseWhole(a[1], slot)))
        return ScriptResult::Fail("usage: claim-bag BAG_ID [SLOT]");
    UserBagDatas* bags = UserBagDatas::Instance();
    if (!bags) return ScriptResult::Fail("the player's data is not loaded");
    // The call with a slot takes the slot first, the reverse of the command's words: "claim-bag 3
    // 1" becomes ClaimBag(1, 3), bag 3 into slot 1. What came of the claim is not reported here;
    // expect-bag checks it.
    if (slot < 0)
        bags->ClaimBag(bagId);
    else
        bags->ClaimBag(slot, bagId);
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ExpectBag(const Args& a, ScriptContext&) {
    int slot = 0;
    if (a.size() != 2 || !ParseWhole(a[0], slot))
        return ScriptResult::Fail("usage: expect-bag SLOT STATE|none");
    UserBagDatas* bags = UserBagDatas::Instance();
    UserBagData* bag = bags ? bags->GetBagBySlotIndex(slot) : nullptr;
    // The state is compared as text by its enumerator name, with "none" for a slot without a bag.
    // A misspelt STATE is therefore no usage error; it simply fails to match, and the message
    // shows the real state.
    const std::string actual = bag ? std::string(engine::EnumName(bag->state)) : "none";
    if (actual != a[1]) return ScriptResult::Fail("slot " + a[0] + " is " + actual + ", not " + a[1]);
    return ScriptResult::Ok();
}

ScriptResult OpenVip(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: open-vip");
    if (!VIPLevelsDialogs::ShowDialow()) return ScriptResult::Fail("the VIP levels dialog did not open");
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ShowVipLevelUp(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-vip-level-up");
    VipStartup::ShowLevelUp(nullptr);
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult OpenRooms(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: open-rooms");
    if (!RoomDialogs::ShowDialog()) return ScriptResult::Fail("the room dialog did not open");
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

}  // namespace

// Ties the command words to their handlers; call it before a script uses them.
void RegisterFeatureCommands() {
    ScriptRunner::Register("open-rooms", OpenRooms);
    ScriptRunner::Register("open-vip", OpenVip);
    ScriptRunner::Register("show-vip-level-up", ShowVipLevelUp);
    ScriptRunner::Register("open-wheel", OpenWheel);
    ScriptRunner::Register("show-bag-slots", ShowBagSlots);
    ScriptRunner::Register("show-point-chest", ShowPointChest);
    ScriptRunner::Register("claim-bag", ClaimBag);
    ScriptRunner::Register("expect-bag", ExpectBag);
}
