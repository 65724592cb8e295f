#pragma once
// Force update: once per launch, after the SDK's initialisation (and with it the A/B
// configuration), the installed version is compared with the configuration's minimum and target
// versions. Older than the minimum: a popup that cannot be dismissed; older than the target only:
// the same popup with a cancel button. Versions are dot-separated whole numbers; one that does
// not parse never forces anything.
//
// CorePopupForceUpdate is added to the SDK's host object; the popup ("OrvexPopupForceUpdate")
// survives scene loads once shown, its texts per device language from the asset
// "OrvexPopupForceUpdateLanguage".
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

struct LocalizeInfo {
    std::string Language;
    std::string Title;
    std::string Update;
    std::string Cancel;
};

struct OrvexPopupForceUpdateLanguage {
    static constexpr const char* PATH = "OrvexPopupForceUpdateLanguage";
    std::vector<LocalizeInfo> localizeInfos;
};

class OrvexPopupForceUpdate : public engine::Behaviour {
public:
    static constexpr const char* PATH = "OrvexPopupForceUpdate";

    engine::Ref<engine::GameObject> groupOkCancel;
    engine::Ref<engine::GameObject> groupOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textUpdate;
    engine::Ref<engine::Text> textUpdate1;
    engine::Ref<engine::Text> textCancel;

    FIELDS(OrvexPopupForceUpdate, engine::Behaviour, groupOkCancel, groupOk, textTitle, textUpdate,
           textUpdate1, textCancel)

    void ShowOkOnly();
    void ShowOkCancel();
    void UpdateUI();
    void ButtonUpdate();
    void ButtonCancel();

protected:
    void Awake() override;
};

class CorePopupForceUpdate : public engine::Behaviour {
public:
    FIELDS(CorePopupForceUpdate, engine::Behaviour)

    // After the first scene: joins the SDK's end of initialisation.
    static void Init();
    static void OnInitComplete();
    static int CompareVersion(const std::string& v1, const std::string& v2);

    // The build's version, compared with the configuration's; a setting for tests.
    static std::string InstalledVersion();
    static void SetInstalledVersion(std::string version);

    enum class Decision { None, Optional, Forced };
    static Decision Decide(const std::string& minVersion, const std::string& targetVersion,
                           const std::string& installed);

    // The popup of the last check, or none.
    static OrvexPopupForceUpdate* Shown();

protected:
    void Awake() override;

private:
    engine::Routine Check();
};
