/*
 * Shows a random localised tip and keeps replacing it through a coroutine that renews itself:
 * RandomTip sets the text and starts NextTip, which waits and then calls RandomTip again. Enabling
 * the component starts the cycle, a click restarts it with a full wait, and disabling ends it. The
 * tip list is loaded on first use and shared by all instances until a fresh game drops it.
 */
#include "settings/TipUI.h"

#include <nlohmann/json.hpp>

#include "platform/core/FreshGame.h"
#include "platform/core/Random.h"
#include "platform/core/TextFormat.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<TipConfigs> TipConfigs::_instance;

void from_json(const nlohmann::json& json, TipConfigs& configs) {
    configs.tips = json.value("tips", std::vector<std::string>{});
}

std::shared_ptr<TipConfigs> TipConfigs::Instance() {
    // A load that gives null is not remembered, so the next call tries again.
    if (!_instance) _instance = LoaderUtility::GetAsset<TipConfigs>(kPath);
    return _instance;
}

void TipConfigs::ResetInstance() {
    _instance.reset();
}

std::string TipConfigs::GetRandomTip() const {
    if (tips.empty()) return {};
    const int i = engine::Random::Range(0, static_cast<int>(tips.size()));
    return LanguageManager::GetString(engine::FormatText("TIP_{0}", {i}), LanguageCategory::Tips);
}

void TipUI::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<TipUI> self(this);
    button->onClick.AddListener(this, [self] {
        if (self) self->ClickNext();
    });
}

void TipUI::RandomTip() {
    auto configs = TipConfigs::Instance();
    if (txtTip) txtTip->SetText(configs ? configs->GetRandomTip() : std::string());
    // Without this stop, a click would leave the earlier wait running and two chains would change
    // the text.
    if (asyncLoadTip) StopCoroutine(asyncLoadTip);
    asyncLoadTip = StartCoroutine(NextTip());
}

void TipUI::OnDisable() {
    if (asyncLoadTip) StopCoroutine(asyncLoadTip);
    asyncLoadTip = {};
}

engine::Routine TipUI::NextTip() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(kInterval);
    RandomTip();
}

namespace {
// A fresh game loads the tips again.
const engine::FreshGame::Entry freshGame{&TipConfigs::ResetInstance};
}  // namespace
