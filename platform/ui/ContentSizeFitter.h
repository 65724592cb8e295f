#pragma once
// Sizes its own rectangle to what its layout elements ask for (a group's total, a text's
// preferred size), per axis: unconstrained, the minimum or the preferred size. Disabling and
// enabling it forces a re-fit. Owned by its object.
#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UiFields.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};

    UI_FIELDS(ContentSizeFitter)
};

}  // namespace engine
