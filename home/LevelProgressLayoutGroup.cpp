/*
 * Places the active child rows on a grid and, in the curved pass, resizes them by their distance
 * from a centre marker. Process does the whole job in order: count the rows, work out the space
 * they need, resize the content if the fitter asks for it, then set each row's position and size.
 * Each pass starts again from the plain grid, so the shifts ScaleByCentre makes don't add up while
 * scrolling. Padding and constraints are only stored, and take effect at the next Process.
 */
#include "home/LevelProgressLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "home/AdBannerSeam.h"
#include "home/LevelMapItem.h"
#include "platform/input/Screen.h"

namespace {

bool Near(float value, float target) {
    return std::fabs(value - target) <= 0.01f;
}

// Height over width, so a 1080 by 1920 screen gives about 1.78. A width of zero gives 0, which
// matches neither known ratio.
float ScreenAspect() {
    const int width = engine::Screen::width();
    return width > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(width) : 0.0f;
}

// 0, 0.5 or 1 of the free space along x (left, centre, right) and y (upper, middle, lower).
engine::Vector2 AlignmentShare(engine::TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > 8) return {0, 0};
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

void LevelProgressLayoutGroup::Awake() {
    m_ContentSizeFitter = gameObject()->GetComponent<engine::ContentSizeFitter>();
    // The fitter only says which axes to fit: this group is no layout element the fitter could
    // measure, so its own pass would shrink the map to nothing. Process applies its modes.
    if (m_ContentSizeFitter) m_ContentSizeFitter->SetEnabled(false);
}

// Mind the order of the arguments: top, left, bottom, right. Call it before Process.
void LevelProgressLayoutGroup::SetPadding(int top, int left, int bottom, int right) {
    paddingTop = top;
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
}

// Division rounds up so that a part-filled line still gets its space: 10 items in 3 columns need 4
// lines. With no constraint everything goes on one line.
LevelProgressLayoutGroup::Axes LevelProgressLayoutGroup::ItemsPerAxis(int n, int columnConstraint,
                                                                      int rowConstraint) {
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (rowConstraint > 0) return {ceilDiv(n, rowConstraint), rowConstraint};
    if (columnConstraint > 0) return {columnConstraint, ceilDiv(n, columnConstraint)};
    return {n, 1};
}

// The points must be in rising x. Outside their range the end values hold, and an empty curve
// means no scaling. Points (0, 1) and (1, 0.5) give 0.75 at t = 0.5.
float LevelProgressLayoutGroup::EvaluateCurve(const std::vector<engine::Vector2>& curve, float t) {
    if (curve.empty()) return 1.0f;
    if (t <= curve.front().x) return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const engine::Vector2 a = curve[i - 1], b = curve[i];
        // The width test keeps a segment with no width from dividing by zero.
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

// Only a ratio within 0.01 of 2 takes the 18:9 curves. Any other screen, such as 1080 by 2400 at
// 2.22, uses the 16:9 ones.
const std::vector<engine::Vector2>& LevelProgressLayoutGroup::CurveFor(float aspect,
                                                                       bool bannerHidden) const {
    const bool tall = Near(aspect, 2.0f);
    if (bannerHidden) return tall ? m_ItemScaleCurve_18_9 : m_ItemScaleCurve_16_9;
    return tall ? m_ItemScaleCurve_TopAds_18_9 : m_ItemScaleCurve_TopAds_16_9;
}

void LevelProgressLayoutGroup::Process(bool isDefault) {
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    if (!self) return;
    std::vector<engine::RectTransform*> rows;
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(self->GetChild(i));
        if (child && child->gameObject()->activeSelf()) rows.push_back(child);
    }
    // Inactive children were left out above, so rows hidden by the map take no space. The last
    // cell's spacing is taken off below, as it has no neighbour.
    const int n = static_cast<int>(rows.size());
    m_ItemsPerAxis = ItemsPerAxis(n, m_ColumnConstraint, m_RowConstraint);
    const engine::Vector2 required{
        (m_CellSize.x + m_Spacing.x) * static_cast<float>(m_ItemsPerAxis.x) - m_Spacing.x,
        (m_CellSize.y + m_Spacing.y) * static_cast<float>(m_ItemsPerAxis.y) - m_Spacing.y};

    // Taller than 16:9 screens get room below the last row for the bottom bar.
    float preferredHeight = required.y + static_cast<float>(paddingTop + paddingBottom);
    if (!Near(ScreenAspect(), 1.7777778f)) preferredHeight += 100.0f;
    if (m_ContentSizeFitter) {
        using Fit = engine::ContentSizeFitter::FitMode;
        const float width = required.x + static_cast<float>(paddingLeft + paddingRight);
        if (m_ContentSizeFitter->horizontalFit() != Fit::Unconstrained && self->rect().width != width)
            self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        if (m_ContentSizeFitter->verticalFit() != Fit::Unconstrained &&
            self->rect().height != preferredHeight)
            self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, preferredHeight);
    }
    // Read only after the resize, because the free space depends on the new size. If 100 units are
    // left over in height, upper alignment keeps them below the rows and middle alignment puts 50
    // on each side.
    const engine::Rect area = self->rect();
    const engine::Vector2 share = AlignmentShare(static_cast<engine::TextAnchor>(childAlignment));
    const engine::Vector2 offset{
        (area.width - static_cast<float>(paddingLeft + paddingRight) - required.x) * share.x,
        (area.height - static_cast<float>(paddingTop + paddingBottom) - required.y) * share.y};

    const int k = m_ItemsPerAxis.x;
    const int rowsCount = m_ItemsPerAxis.y;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* row = rows[static_cast<std::size_t>(i)];
        // Both anchors sit on the parent's upper left corner, so positions count down from there
        // and the size delta is the row's real size.
        row->SetAnchorMin({0, 1});
        row->SetAnchorMax({0, 1});
        const int column = k == 0 ? i : (k == -1 ? 0 : i % k);
        const int line = k == 0 ? 0 : (k == -1 ? -i : i / k);
        const float x = m_CellSize.x / 2 + offset.x + static_cast<float>(paddingLeft) +
                        static_cast<float>(column) * (m_CellSize.x + m_Spacing.x);
        // Lines are counted from the bottom, so the first child is lowest. Ten cells of 145
        // without padding or spacing put the first at -1377.5 and the last at -72.5, the centres
        // of their cells.
        const float y = -(m_CellSize.y / 2 + offset.y + static_cast<float>(paddingTop) +
                          (m_CellSize.y + m_Spacing.y) * static_cast<float>(rowsCount - 1 - line));
        row->SetAnchoredPosition({x, y});
        if (isDefault)
            row->SetSizeDelta(m_CellSize);
        else
            ScaleByCentre(row);
    }
}

// Needs the row's fresh grid position from Process. Without a marker or panel the row just gets
// the plain cell size.
void LevelProgressLayoutGroup::ScaleByCentre(engine::RectTransform* row) {
    if (!m_Center || !m_LvPanel) {
        row->SetSizeDelta(m_CellSize);
        return;
    }
    // Compared directly with heights in m_LvPanel's space, so the marker's local position must be
    // in that space too.
    const float c = m_Center->localPosition().y;
    auto panelY = [&] { return m_LvPanel->InverseTransformPoint(row->position()).y; };
    float y = panelY();
    const float d = std::fabs(c - y);
    // True just when the row is lower than the marker; a row exactly level with it counts as not
    // below.
    const bool below = y - c < 0.25f * d;
    if (below) {
        const engine::Vector2 at = row->anchoredPosition();
        // The row drops by twice its distance and is measured again. With c = 100 and y = 60, d is
        // 40, the row lands at -20 and the distance becomes 120 / 100 = 1.2.
        row->SetAnchoredPosition({at.x, at.y - 2 * d});
        y = panelY();
    }
    // A centre marker on the panel's own origin gives no scale of distance: rows keep the curve's start.
    const float distance = c != 0.0f ? std::fabs((c - y) / c) : 0.0f;
    const float s = EvaluateCurve(CurveFor(ScreenAspect(), AdBannerSeam::isBannerHidden()), distance);
    // Below the marker the curve is mirrored around 1: a value of 0.8 shrinks a row above to 0.8
    // and grows one below to 1.2. The floor of 0.5 caps that growth at 1.5.
    const float scale = below ? 2.0f - std::max(s, 0.5f) : s;
    row->SetSizeDelta(m_CellSize * scale);
    if (auto* item = row->gameObject()->GetComponent<LevelMapItem>()) item->ResizeHighlight(scale);
}
