/*
 * Turns two configured version numbers into an optional or unavoidable update popup. Init
 * subscribes to the SDK's completion event, whose handler adds the behaviour; its Awake starts
 * Check, which decides, waits a frame and builds the popup from a template. The comparison works
 * on its arguments alone, while the version override and the popup last shown are file-level state
 * behind the static methods. The popup switches between two button groups, fills in its texts and
 * handles the clicks.
 */
#include "shell/CorePopupForceUpdate.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "online/config/ConfigRecords.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/OrvexMain.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "shell/GameDefine.h"
#include "shell/LoaderUtility.h"

// A key missing from the JSON keeps the member's default, an empty string or list, instead of
// throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizeInfo, Language, Title, Update, Cancel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrvexPopupForceUpdateLanguage, localizeInfos)

namespace {

std::string installedOverride;
engine::Ref<OrvexPopupForceUpdate> shownPopup;

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part,
// which ParseInt refuses.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// The whole part must be a number that fits: "3b" stops from_chars before the end, and a value
// beyond int32_t sets ec.
bool ParseInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// Gives 1 when v1 is newer, -1 when it is older or a part is unreadable, and 0 when the shared
// parts match. Parts compare as numbers, so "1.10" against "1.9" gives 1; extra parts are not
// looked at, so "1.2" against "1.2.5" gives 0.
int CorePopupForceUpdate::CompareVersion(const std::string& v1, const std::string& v2) {
    const auto a = Split(v1);
    const auto b = Split(v2);
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        int32_t x = 0;
        int32_t y = 0;
        // Reached only while all earlier parts are equal: "2.x" against "1.0" has already returned
        // 1 at the first part.
        if (!ParseInt(a[i], x) || !ParseInt(b[i], y)) return -1;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

// The minimum is tested first, so it wins when both versions are newer. With minimum 1.2.0, target
// 1.5.0 and installed 1.3.0, m is -1 and t is 1, which gives Optional.
CorePopupForceUpdate::Decision CorePopupForceUpdate::Decide(const std::string& minVersion,
                                                            const std::string& targetVersion,
                                                            const std::string& installed) {
    const int m = CompareVersion(minVersion, installed);
    const int t = CompareVersion(targetVersion, installed);
    if (m > 0) return Decision::Forced;
    if (t > 0) return Decision::Optional;
    return Decision::None;
}

std::string CorePopupForceUpdate::InstalledVersion() {
    return installedOverride.empty() ? FDeviceInfoRepo::AppVersion : installedOverride;
}

// An empty version removes the override, and InstalledVersion answers with the device's value
// again.
void CorePopupForceUpdate::SetInstalledVersion(std::string version) {
    installedOverride = std::move(version);
}

OrvexPopupForceUpdate* CorePopupForceUpdate::Shown() {
    return shownPopup.Get();
}

void CorePopupForceUpdate::Init() {
    // Only the address matters: being static, it yields the same event key on every call.
    static const char tag = 0;
    OrvexMain::OnInitComplete.Add(engine::EventKey::Tag(&tag), [] { OnInitComplete(); });
}

void CorePopupForceUpdate::OnInitComplete() {
    FGameObj::AddIfNotExist<CorePopupForceUpdate>();
}

void CorePopupForceUpdate::Awake() {
    StartCoroutine(Check());
}

engine::Routine CorePopupForceUpdate::Check() {
    const auto config = OrvexConfig::Instance<ForceUpdateConfig>();
    const Decision decision = Decide(config.f_core_popupUpdate_minVersion_android,
                                     config.f_core_popupUpdate_targetVersion_android, InstalledVersion());
    if (decision == Decision::None) co_return;
    co_await engine::WaitForNextFrame();  // the template's load
    auto popupTemplate = LoaderUtility::GetAsset<OrvexPopupForceUpdate>(OrvexPopupForceUpdate::PATH);
    OrvexPopupForceUpdate* popup = popupTemplate ? engine::Instantiate(popupTemplate.get()) : nullptr;
    if (!popup) {
        engine::Log::Error(std::string("cannot build the update popup from ") + OrvexPopupForceUpdate::PATH);
        co_return;
    }
    // Takes the template's own name in place of the one the new instance was given.
    popup->gameObject()->SetName(popupTemplate->gameObject()->name());
    engine::DontDestroyOnLoad(popup->gameObject());
    shownPopup = popup;
    if (decision == Decision::Forced)
        popup->ShowOkOnly();
    else
        popup->ShowOkCancel();
    popup->UpdateUI();
}

void OrvexPopupForceUpdate::Awake() {
    engine::Ref<OrvexPopupForceUpdate> self(this);
    // A missing group, child or button skips just that binding. Each group holds its own
    // "BtnUpdate", so ButtonUpdate is bound once per group.
    auto bind = [&](engine::GameObject* group, const char* child, void (OrvexPopupForceUpdate::*handler)()) {
        engine::GameObject* found = group ? group->Find(child) : nullptr;
        auto* button = found ? found->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        button->onClick.AddListener(this, [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(groupOk.Get(), "BtnUpdate", &OrvexPopupForceUpdate::ButtonUpdate);
    bind(groupOkCancel.Get(), "BtnUpdate", &OrvexPopupForceUpdate::ButtonUpdate);
    bind(groupOkCancel.Get(), "BtnCancel", &OrvexPopupForceUpdate::ButtonCancel);
}

void OrvexPopupForceUpdate::ShowOkOnly() {
    if (groupOk) groupOk->SetActive(true);
    if (groupOkCancel) groupOkCancel->SetActive(false);
}

void OrvexPopupForceUpdate::ShowOkCancel() {
    if (groupOk) groupOk->SetActive(false);
    if (groupOkCancel) groupOkCancel->SetActive(true);
}

// Uses the first record whose Language equals the device's exactly. Without a table or a match,
// the texts stay as the template has them.
void OrvexPopupForceUpdate::UpdateUI() {
    const std::string language = FDeviceInfoRepo::Language;
    auto table = LoaderUtility::GetAsset<OrvexPopupForceUpdateLanguage>(OrvexPopupForceUpdateLanguage::PATH);
    if (!table) return;
    for (const LocalizeInfo& info : table->localizeInfos) {
        if (info.Language != language) continue;
        if (textTitle) textTitle->SetText(info.Title);
        if (textUpdate) textUpdate->SetText(info.Update);
        if (textUpdate1) textUpdate1->SetText(info.Update);
        if (textCancel) textCancel->SetText(info.Cancel);
        return;
    }
}

// The popup stays up after the link opens, so a forced update still blocks a player who returns
// without updating.
void OrvexPopupForceUpdate::ButtonUpdate() {
    const auto config = OrvexConfig::Instance<ForceUpdateConfig>();
    const std::string& link = config.f_core_popupUpdate_url_store_android;
    engine::DeviceServices::Current().OpenUrl(link.empty() ? GameDefine::rateUrl() : link);
}

// Hides the object without destroying it, and shownPopup is not reset here.
void OrvexPopupForceUpdate::ButtonCancel() {
    gameObject()->SetActive(false);
}
