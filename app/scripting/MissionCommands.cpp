/*
 * Checks the daily missions and drives the home tutorial from a script. RegisterMissionCommands
 * binds four command names to functions that share one shape: check the arguments, look up the
 * singleton that owns the data, then act on it or compare its state, and answer Ok or Fail with a
 * readable reason. Nothing is remembered here between commands. None of them steps the game
 * either, so an expectation judges the state at the moment it runs and any waiting has to come
 * earlier in the script.
 */
#include "app/scripting/MissionCommands.h"

#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/UserMissionDatas.h"
#include "home/TutorialManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"

namespace {

using Args = std::vector<std::string>;

ScriptResult ExpectMission(const Args& a, ScriptContext&) {
    int64_t progress = 0;
    if ((a.size() != 2 && a.size() != 3) || !ParseWhole(a[1], progress) ||
        (a.size() == 3 && a[2] != "claimed" && a[2] != "open"))
        return ScriptResult::Fail("usage: expect-mission KIND PROGRESS [claimed|open]");
    auto kind = engine::EnumFromName<MissionType>(a[0]);
    if (!kind) return ScriptResult::Fail("no mission kind " + a[0]);
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    if (!daily || !daily->missions) return ScriptResult::Fail("the daily missions are not loaded");
    // The first entry of the wanted kind decides the result, whichever way it goes; a second
    // mission of the same kind is never looked at. Null entries are skipped.
    for (const auto& mission : *daily->missions) {
        if (!mission || mission->type != *kind) continue;
        if (mission->currentValue != progress)
            return ScriptResult::Fail(a[0] + " is at " + std::to_string(mission->currentValue) + ", not " +
                                      a[1]);
        // The usage check has left only "claimed" or "open" here, so the right side is true for
        // "claimed" and false for "open". Without the third argument the claim state is not
        // judged.
        if (a.size() == 3 && mission->isClaim != (a[2] == "claimed"))
            return ScriptResult::Fail(a[0] + (mission->isClaim ? " is claimed" : " is not claimed"));
        return ScriptResult::Ok();
    }
    return ScriptResult::Fail("today's missions hold no " + a[0]);
}

ScriptResult TutorialHighlight(const Args& a, ScriptContext&) {
    int64_t step = 0;
    if (a.size() != 2 || !ParseWhole(a[1], step))
        return ScriptResult::Fail("usage: tutorial-highlight PATH STEP");
    engine::GameObject* widget = ScriptRunner::FindByPath(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at " + a[0]);
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return ScriptResult::Fail("no home tutorial");
    // A highlight already on the widget is reused, so running the command again moves it to
    // another step instead of adding a second component.
    auto* highLight = widget->GetComponent<TutorialHighLight>();
    if (!highLight) highLight = widget->AddComponent<TutorialHighLight>();
    // The step has to be written before RegisterHighlight below, which takes its key from this
    // field.
    highLight->step = static_cast<int>(step);
    // It registered itself under the step it had when it was added.
    manager->RegisterHighlight(highLight->step, highLight);
    return ScriptResult::Ok();
}

ScriptResult TutorialBegin(const Args& a, ScriptContext&) {
    int64_t step = 0;
    if (a.size() != 1 || !ParseWhole(a[0], step)) return ScriptResult::Fail("usage: tutorial-begin STEP");
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return ScriptResult::Fail("no home tutorial");
    manager->BeginTutorial(static_cast<int>(step));
    return ScriptResult::Ok();
}

ScriptResult ExpectTutorial(const Args& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: expect-tutorial STEP|none");
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return ScriptResult::Fail("no home tutorial");
    if (a[0] == "none") {
        // Both conditions must hold for "none": no next step is due (-1) and nothing is shown. A
        // tutorial that is hidden but still has a step to come fails here.
        if (manager->NextStepTutorial() != -1 || manager->IsShow())
            return ScriptResult::Fail("the tutorial is at step " +
                                      std::to_string(manager->TutorialCurrentStep()));
        return ScriptResult::Ok();
    }
    int64_t step = 0;
    if (!ParseWhole(a[0], step)) return ScriptResult::Fail("usage: expect-tutorial STEP|none");
    // A step counts only while the tutorial is showing; the current step number alone is not
    // enough.
    if (!manager->IsShow() || manager->TutorialCurrentStep() != step)
        return ScriptResult::Fail(
            "the tutorial shows " +
            (manager->IsShow() ? std::to_string(manager->TutorialCurrentStep()) : "nothing"));
    return ScriptResult::Ok();
}

}  // namespace

void RegisterMissionCommands() {
    ScriptRunner::Register("expect-mission", ExpectMission);
    ScriptRunner::Register("tutorial-highlight", TutorialHighlight);
    ScriptRunner::Register("tutorial-begin", TutorialBegin);
    ScriptRunner::Register("expect-tutorial", ExpectTutorial);
}
