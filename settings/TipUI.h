#pragma once
// A random localised tip that changes every two seconds or when tapped. The tips' count comes
// from "Configs/TipConfigs"; tip i is the text "TIP_{i}" of the Tips category.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class TipConfigs {
public:
    static constexpr const char* kPath = "Configs/TipConfigs";

    std::vector<std::string> tips;

    static std::shared_ptr<TipConfigs> Instance();
    static void ResetInstance();
    std::string GetRandomTip() const;

private:
    static std::shared_ptr<TipConfigs> _instance;
};

class TipUI : public engine::Behaviour {
public:
    static constexpr double kInterval = 2.0;

    engine::Ref<engine::Text> txtTip;
    engine::Coroutine asyncLoadTip;  // none when no change is pending

    FIELDS(TipUI, engine::Behaviour, txtTip)

    void RandomTip();
    void ClickNext() { RandomTip(); }

protected:
    void Awake() override;
    void OnEnable() override { RandomTip(); }
    void OnDisable() override;

private:
    engine::Routine NextTip();
};
