#pragma once
// The time left in the rush-hour period, as the home icon and both rush-hour dialogs show it.
// Loaded from the handler when its screen is filled; between loads it only counts down.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class RushHourTimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTimer;
    double timer = 0;
    bool isShowTitleTimer = true;

    FIELDS(RushHourTimer, engine::Behaviour, txtTimer, isShowTitleTimer)

    void LoadRemainTime();
    void ParseRemainTime();
    std::string TxtRemainTime() const;
    // Days and hours from a whole day on, else "hh:mm:ss".
    static std::string FormatRemain(double seconds);

protected:
    void Update() override { ParseRemainTime(); }
};
