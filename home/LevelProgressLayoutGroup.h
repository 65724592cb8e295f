#pragma once
// The level map's layout: rows in a grid of fixed cells (the lowest level at the bottom), placed
// only by Process. The default pass gives every row the cell size; the curved pass scales each
// row by its distance from the centre marker, with a curve chosen by the screen's aspect and by
// whether the banner ad is shown, so the map bulges around the middle as the player scrolls.
// Owned by the map's content object; LevelMapLayout drives it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

class LevelProgressLayoutGroup : public engine::Behaviour {
public:
    struct Axes {
        int x = 0;
        int y = 0;
        bool operator==(const Axes&) const = default;
    };

    int m_ColumnConstraint = 1;  // 0 = none
    int m_RowConstraint = 0;     // 0 = none; wins over the column constraint
    engine::Vector2 m_CellSize{600, 145};
    engine::Vector2 m_Spacing{0, 0};
    // Scale curves as (normalised distance, scale) points, read piecewise linear.
    std::vector<engine::Vector2> m_ItemScaleCurve_16_9;
    std::vector<engine::Vector2> m_ItemScaleCurve_18_9;
    std::vector<engine::Vector2> m_ItemScaleCurve_TopAds_16_9;
    std::vector<engine::Vector2> m_ItemScaleCurve_TopAds_18_9;
    engine::Ref<engine::RectTransform> m_LvPanel;
    engine::Ref<engine::Transform> m_Center;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    int childAlignment = 0;  // a TextAnchor by number: 0 upper left ... 4 middle centre ... 8 lower right

    FIELDS(LevelProgressLayoutGroup, engine::Behaviour, m_ColumnConstraint, m_RowConstraint, m_CellSize,
           m_Spacing, m_ItemScaleCurve_16_9, m_ItemScaleCurve_18_9, m_ItemScaleCurve_TopAds_16_9,
           m_ItemScaleCurve_TopAds_18_9, m_LvPanel, m_Center, paddingLeft, paddingRight, paddingTop,
           paddingBottom, childAlignment)

    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    Axes m_ItemsPerAxis;

    void SetPadding(int top, int left, int bottom, int right);
    void Process(bool isDefault);

    // Items per axis for n rows under the constraints.
    static Axes ItemsPerAxis(int n, int columnConstraint, int rowConstraint);
    static float EvaluateCurve(const std::vector<engine::Vector2>& curve, float t);
    // The curve for a screen of that height / width and banner state.
    const std::vector<engine::Vector2>& CurveFor(float aspect, bool bannerHidden) const;

protected:
    void Awake() override;

private:
    void ScaleByCentre(engine::RectTransform* row);
};
