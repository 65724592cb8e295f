/*
 * Lets a script open the reward pop-up, start a flight of reward icons, open the settings dialog,
 * and check the sound switches and the current language. Each handler checks its words before it
 * touches the game and reports a problem as a failed ScriptResult with a message. Reward words go
 * through one parser, so both reward commands accept the same form. The handlers can be reached by
 * name only after RegisterWidgetCommands has run.
 */
#include "app/scripting/WidgetCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/RewardConfig.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "settings/SettingsDialogs.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/RewardDialogs.h"

namespace {

using Args = std::vector<std::string>;

std::optional<RewardConfig> ParseReward(const std::string& word) {
    // Splits at the first two colons: in "KIND:3:50" the id is "3" and the value "50". A further
    // colon stays in the value part, which ParseWhole then refuses.
    const auto first = word.find(':');
    const auto second = first == std::string::npos ? first : word.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::optional<RewardType> kind = engine::EnumFromName<RewardType>(word.substr(0, first));
    float id = 0, value = 0;
    if (!kind || !ParseWhole(word.substr(first + 1, second - first - 1), id) ||
        !ParseWhole(word.substr(second + 1), value))
        return std::nullopt;
    // Both numbers were read as float and the casts cut toward zero, so a value of "2.5" becomes
    // 2.
    return RewardConfig(*kind, static_cast<int32_t>(id), static_cast<int64_t>(value), 0);
}

// A point of the fly layer's canvas from reference pixels (top-left origin).
engine::GameObject* Marker(const char* name, float x, float y) {
    auto* manager = PoolBoosterRewardManager::Instance();
    engine::GameObject* parent = manager ? manager->gameObject() : nullptr;
    // A marker is looked up by name under the manager and reused, so repeated flights move the
    // same object instead of adding new ones.
    engine::GameObject* marker = parent ? parent->Find(name) : nullptr;
    if (!marker) marker = engine::GameObject::Create(name, parent);
    auto* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Reference y runs down while the canvas runs up, hence the flip from 1920. At a scale of 0.5,
    // the point (160, 110) becomes (80, 905).
    marker->transform()->SetPosition({x * scale, (1920.0f - y) * scale, 0});
    return marker;
}

ScriptResult ShowRewards(const Args& a, ScriptContext& ctx) {
    if (a.empty()) return ScriptResult::Fail("usage: show-rewards KIND:ID:VALUE...");
    RewardList rewards;
    // The whole list is parsed before the dialog is asked for, so one bad word means no pop-up at
    // all.
    for (const auto& word : a) {
        auto reward = ParseReward(word);
        if (!reward) return ScriptResult::Fail("a reward is KIND:ID:VALUE, not '" + word + "'");
        rewards.push_back(*reward);
    }
    if (!RewardDialogs::ShowDialog(rewards)) return ScriptResult::Fail("the reward pop-up did not open");
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult FlyRewards(const Args& a, ScriptContext&) {
    if (a.size() != 2 && a.size() != 6)
        return ScriptResult::Fail("usage: fly-rewards KIND:ID:VALUE COUNT [FROM_X FROM_Y TO_X TO_Y]");
    auto reward = ParseReward(a[0]);
    float count = 0;
    // Order is FROM_X, FROM_Y, TO_X, TO_Y, matching words 2 to 5. With two words only the target
    // pair is used.
    float points[4] = {0, 0, 160, 110};
    bool ok = reward && ParseWhole(a[1], count);
    // The loop stops at the first bad word, and ok also covers the reward, so it is not
    // dereferenced below unless it was parsed.
    for (std::size_t i = 2; ok && i < a.size(); ++i) ok = ParseWhole(a[i], points[i - 2]);
    if (!ok) return ScriptResult::Fail("fly-rewards: bad reward, count or point");
    auto* manager = PoolBoosterRewardManager::Instance();
    if (!manager) return ScriptResult::Fail("no fly effect layer");
    engine::GameObject* to = Marker("FlyTo", points[2], points[3]);
    if (a.size() == 6)
        manager->ShowReward(Marker("FlyFrom", points[0], points[1])->transform(), to->transform(), &*reward,
                            static_cast<int>(count));
    else
        manager->ShowReward(to->transform(), &*reward, static_cast<int>(count));
    return ScriptResult::Ok();
}

}  // namespace

ScriptResult OpenSettings(const Args& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: open-settings");
    if (!SettingsDialog::ShowSettings()) return ScriptResult::Fail("the settings dialog did not open");
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ExpectSound(const Args& a, ScriptContext&) {
    if (a.size() != 2 || (a[0] != "music" && a[0] != "sound") || (a[1] != "on" && a[1] != "off"))
        return ScriptResult::Fail("usage: expect-sound music|sound on|off");
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return ScriptResult::Fail("no sound manager");
    const bool is = a[0] == "music" ? sound->isMusic : sound->isSound;
    if (is != (a[1] == "on")) return ScriptResult::Fail(a[0] + " is " + (is ? "on" : "off"));
    return ScriptResult::Ok();
}

ScriptResult ExpectLanguage(const Args& a, ScriptContext& ctx) {
    if (a.empty() || a.size() > 2) return ScriptResult::Fail("usage: expect-language NAME [SECONDS]");
    float seconds = 0;
    if (a.size() == 2 && !ParseWhole(a[1], seconds)) return ScriptResult::Fail("bad seconds");
    auto* manager = LanguageManager::Instance();
    // Seconds become frames at 60 per second. The check comes before the step, so 0 checks once
    // without advancing the game, and 0.5 allows 30 steps and 31 checks.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0;; ++i) {
        const std::string now(manager ? engine::EnumName(manager->Language) : std::string_view());
        if (now == a[0]) return ScriptResult::Ok();
        if (i >= frames) return ScriptResult::Fail("the language is " + now);
        ctx.app.StepFrames(1);
    }
}

void RegisterWidgetCommands() {
    ScriptRunner::Register("open-settings", OpenSettings);
    ScriptRunner::Register("expect-sound", ExpectSound);
    ScriptRunner::Register("expect-language", ExpectLanguage);
    ScriptRunner::Register("show-rewards", ShowRewards);
    ScriptRunner::Register("fly-rewards", FlyRewards);
}
