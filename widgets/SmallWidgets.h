#pragma once
// Small shared widgets: page dots under a scroll-snap view, a tab's notification dot, a count-up
// number and the lock-break animation. Components on template objects.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// Dots are made once the view has laid out its pages, and only grow; nothing switches a dot off.
class ScrollSnapIndex : public engine::Behaviour {
public:
    engine::AssetRef<engine::Template> dotTemplate;  // its root holds a Toggle
    engine::Ref<engine::ScrollSnap> scrollSnap;
    std::vector<engine::Ref<engine::Toggle>> indexes;

    FIELDS(ScrollSnapIndex, engine::Behaviour, dotTemplate, scrollSnap)

    void OnPageChange(int index);

protected:
    void Start() override;

private:
    engine::Routine Build();
    bool MakeDot();
};

class TabNoti : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> noti;

    FIELDS(TabNoti, engine::Behaviour, noti)

    virtual void CheckNoti() {}
    void ShowNoti(bool isOn) {
        if (noti) noti->SetActive(isOn);
    }
};

// Every count-up shares the id "textAnim": starting one stops any other, which keeps the last
// number it showed.
class TextAnimationUI : public engine::Behaviour {
public:
    static constexpr const char* kTweenId = "textAnim";

    engine::Ref<engine::Text> tmpValue;
    int64_t curValue = 0;
    std::string tweenId = kTweenId;

    FIELDS(TextAnimationUI, engine::Behaviour, tmpValue, tweenId)

    TextAnimationUI* SetTextNormal(const std::string& text);
    TextAnimationUI* SetCurValue(int64_t value) {
        curValue = value;
        return this;
    }
    // `format` is a composite format of the number ("{0}", "{0:N0}").
    engine::Sequence DoTextAnimation(int64_t startVal, int64_t endVal, float duration,
                                     const std::string& format, std::function<void()> onCompleteCb = nullptr,
                                     std::function<void()> onUpdateCb = nullptr);
    // Counts on from the number shown.
    engine::Sequence DoTextAnimation(int64_t endVal, float duration, const std::string& format,
                                     std::function<void()> onCompleteCb = nullptr,
                                     std::function<void()> onUpdateCb = nullptr);
};

class UnlockAnimation : public engine::Behaviour {
public:
    static constexpr const char* kSound = "ev_shop_pop_up_unlock";
    static constexpr int kSortingOrder = 100;

    engine::Ref<engine::Image> imgLock;

    FIELDS(UnlockAnimation, engine::Behaviour, imgLock)

    engine::Transform* panelLock() const { return imgLock ? imgLock->transform() : nullptr; }
    engine::Sequence DoAnimation(float timeScale);
};
