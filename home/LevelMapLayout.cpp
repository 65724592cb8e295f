/*
 * Picks the catalogue levels around the player's level, fills rows for them and plays the opening
 * that reveals them. A home init signal or a new row count leads to Load10CurrentLevels, which
 * hides the rows, lays them out at plain size and starts OpenAnim. isDoneLayout lets that routine
 * go on; isDoneOpenAnim, set once the car marker has arrived, lets scroll events run the curved
 * pass and the snap component react. A banner change takes its own path, Relayout, which centres
 * the current row again and restarts snapping.
 */
#include "home/LevelMapLayout.h"

#include <algorithm>
#include <cmath>

#include "data/HomeSceneSignals.h"
#include "data/UserLevelDatas.h"
#include "home/AdBannerSeam.h"
#include "platform/core/Template.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {

// The test is for exact zero, so a scroll that still creeps counts as moving. A missing scroll
// counts as at rest, otherwise OpenAnim would wait on it for ever.
bool IsVelocityZero(const engine::ScrollRect* scroll) {
    if (!scroll) return true;
    const engine::Vector2 v = scroll->velocity();
    return v.x == 0.0f && v.y == 0.0f;
}

}  // namespace

// Both bounds are inclusive. With r = 20, n = 10 and m = 100, a is 27 and the window runs from 17
// to 26: three levels below the current one and six above.
LevelMapLayout::Window LevelMapLayout::ComputeWindow(int currentLevelUI, int amount, int maxLevel) {
    const int r = std::max(currentLevelUI, 0);
    const int b = kLevelsBelow;
    const int n = amount;
    const int m = maxLevel;
    const int a = n + r - b;
    Window window;
    window.upper = r - b < 0 ? n : std::min(a - 1, m);
    window.lower = m < a ? m - n : std::max(r - b, 0);
    // With m = 100, level 97 still gets no top padding, while 98, 99 and 100 get 145, 290 and 435,
    // one default cell height more for each level.
    if (r >= 2) {
        // Near the catalogue's end the window stops moving: the top padding keeps the current
        // level where the open animation expects it.
        window.top = r + 2 < m ? 0 : (r - m) * 145 + 435;
        window.left = 7;
    } else {
        window.left = 7;
        window.bottom = 180;
    }
    return window;
}

int LevelMapLayout::CurrrentLevel() const {
    return UserLevelDatas::ShownLevel();
}

// Each signal is removed before it is added, so enabling the object again can't register the same
// handler twice. Both flags start false, which keeps scroll events from laying out rows until a
// build and its opening have finished.
void LevelMapLayout::OnEnable() {
    engine::Ref<LevelMapLayout> self(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->OnLoadHomeScene();
    });
    AdBannerSeam::onChangeStateHiddenBanner.Remove(this);
    AdBannerSeam::onChangeStateHiddenBanner.Add(this, [self](bool hidden) {
        if (self) self->OnHiddenBannerStateChange(hidden);
    });
    if (levelScroll)
        levelScroll->onValueChanged.AddListener(engine::EventKey(this), [self](engine::Vector2) {
            if (self) self->OnPlayerScrollMap();
        });
    isDoneLayout = false;
    isDoneOpenAnim = false;
    openAnim_ = {};  // a disabled object's routines have stopped
    if (imgCar && carInitPos) imgCar->SetLocalPosition(carInitPos->localPosition());
}

void LevelMapLayout::OnDisable() {
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    AdBannerSeam::onChangeStateHiddenBanner.Remove(this);
    if (levelScroll) levelScroll->onValueChanged.RemoveListener(engine::EventKey(this));
}

// Rebuilds the window from a sorted copy, so the catalogue's own order stays untouched and the
// rows come out lowest level first.
void LevelMapLayout::Load10CurrentLevels() {
    auto catalogue = GameLevelConfigs::Instance();
    std::vector<GameLevelConfig> sorted = catalogue ? catalogue->levels : std::vector<GameLevelConfig>();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GameLevelConfig& a, const GameLevelConfig& b) { return a.level < b.level; });
    const int maxLevel = sorted.empty() ? 0 : sorted.back().level;
    const Window window = ComputeWindow(CurrrentLevel(), _amountLevelShow, maxLevel);
    if (levelProgressLayout) levelProgressLayout->SetPadding(window.top, window.left, window.bottom, window.right);

    for (auto& [level, row] : levels)
        if (row) row->gameObject()->SetActive(false);
    // Counts the rows filled so far and is also the slot to reuse. It moves on only after a row
    // has been filled, so a failed build leaves no gap.
    std::size_t position = 0;
    for (const GameLevelConfig& entry : sorted) {
        if (entry.level < window.lower || entry.level > window.upper) continue;
        LevelMapItem* row = nullptr;
        // A reused row keeps the number it was first stored under, so that number goes stale. Ask
        // the row's Level() for the level it shows now.
        if (position < levels.size()) row = levels[position].second.Get();
        if (!row && itemTemplate && panelLevel) {
            row = engine::Instantiate(itemTemplate.Get(), panelLevel->gameObject());
            if (!row) continue;
            if (position < levels.size())
                levels[position] = {entry.level, engine::Ref<LevelMapItem>(row)};
            else
                levels.emplace_back(entry.level, engine::Ref<LevelMapItem>(row));
        }
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->ParseData(&entry);
        ++position;
    }
    for (LevelMapItem* row : ShownRows()) row->ShowUI(false);
    if (levelProgressLayout) levelProgressLayout->Process(true);
    // OpenAnim's first wait ends on this flag, so it is set only after the rows have been filled
    // and placed.
    isDoneLayout = true;
    // The rows stay invisible until an opening shows them. The home queue's opening comes only
    // after the walk-throughs queued before it, and not at all before the third level or after
    // the developer's switch, so the map opens itself now; the queued one then finds it open.
    if (openAnim_) StopCoroutine(openAnim_);
    openAnim_ = {};
    isDoneOpenAnim = false;
    openAnim_ = StartCoroutine(OpenAnim());
}

std::vector<LevelMapItem*> LevelMapLayout::ShownRows() const {
    std::vector<LevelMapItem*> rows;
    for (const auto& [level, row] : levels)
        if (row && row->gameObject()->activeSelf()) rows.push_back(row.Get());
    return rows;
}

// Rebuilds at once, which also plays the opening again.
void LevelMapLayout::SetAmountLevelShow(int amount) {
    _amountLevelShow = amount;
    Load10CurrentLevels();
}

// Null when the current level has no row in the window; callers then skip the centring.
LevelMapItem* LevelMapLayout::GetCurrentLvMapItem() const {
    const int current = CurrrentLevel();
    for (LevelMapItem* row : ShownRows())
        if (row->Level() == current) return row;
    return nullptr;
}

// The level plays no part in the result: the map scrolls the current row to the middle, so the
// car's goal is one fixed marker. Without a marker the goal is (0, 0).
engine::Vector2 LevelMapLayout::GetCarPosAtCurrentLevel() const {
    if (!carDesPos) return {};
    const engine::Vector3 p = carDesPos->localPosition();
    return {p.x, p.y};
}

void LevelMapLayout::OnPlayerScrollMap() {
    if (isDoneLayout && isDoneOpenAnim && levelProgressLayout) levelProgressLayout->Process(false);
}

void LevelMapLayout::MoveToCenter(LevelMapItem* item) {
    if (!item) return;
    if (_scrollRect) {
        _scrollRect->OnMoveToCenter(dynamic_cast<engine::RectTransform*>(item->transform()));
        return;
    }
    if (!levelScroll) return;
    engine::RectTransform* content = levelScroll->content();
    engine::RectTransform* view = levelScroll->viewRect();
    if (!content || !view) return;
    // The row's and the view's centres in the view's space; the content moves by the difference.
    const engine::Rect viewRect = view->rect();
    const engine::Vector3 viewCentre(viewRect.center().x, viewRect.center().y, 0);
    // A row 200 units below the view's centre gives a difference of +200, so the content moves up
    // by 200. Only y changes.
    const engine::Vector3 rowCentre = view->InverseTransformPoint(item->transform()->position());
    const engine::Vector2 at = content->anchoredPosition();
    levelScroll->StopMovement();
    content->SetAnchoredPosition({at.x, at.y + (viewCentre.y - rowCentre.y)});
}

void LevelMapLayout::DoLevelProgressOpenAnim() {
    // Opening or open since the last build: the rows are shown, or about to be.
    if (openAnim_ || isDoneOpenAnim) return;
    openAnim_ = StartCoroutine(OpenAnim());
}

// The order matters: the scroll must rest before it is centred, and the rows must be centred
// before the curved pass, which sizes them by their distance from the centre marker.
engine::Routine LevelMapLayout::OpenAnim() {
    engine::Ref<LevelMapLayout> self(this);
    co_await engine::WaitUntil([self] { return !self || self->isDoneLayout; });
    co_await engine::WaitUntil([self] { return !self || IsVelocityZero(self->levelScroll.Get()); });
    // Both waits also end when the map is gone, so self is tested before any member is used.
    if (!self) co_return;
    if (LevelMapItem* current = GetCurrentLvMapItem()) MoveToCenter(current);
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForEndOfFrame();
    for (LevelMapItem* row : ShownRows()) row->ShowUI(true);
    if (levelProgressLayout) levelProgressLayout->Process(false);
    // The flag is set before the event fires, so listeners already see IsDoneOpenAnim() as true.
    // The snap component uses this moment to record the content's resting position.
    auto done = [self] {
        if (!self) return;
        self->openAnim_ = {};
        self->isDoneOpenAnim = true;
        self->onDoneOpenAnim.Invoke();
    };
    if (!imgCar) {
        done();
        co_return;
    }
    // The marker's local position becomes the car's local target, so the two must share a parent
    // space.
    const engine::Vector2 to = GetCarPosAtCurrentLevel();
    engine::DOLocalMove(imgCar.Get(), engine::Vector3(to.x, to.y, 0), 1.0f).OnComplete(done);
}

// The new state isn't passed on: the curved pass reads AdBannerSeam::isBannerHidden() itself when
// it picks a curve.
void LevelMapLayout::OnHiddenBannerStateChange(bool) {
    StartCoroutine(Relayout());
}

// Snapping is switched off for the whole move, so no glide can start from the centring scroll.
// Only vertical speed is tested, and a missing scroll ends the wait at once.
engine::Routine LevelMapLayout::Relayout() {
    engine::Ref<LevelMapLayout> self(this);
    if (levelProgressLayout) levelProgressLayout->SetEnabled(false);
    if (snapItemLayout) snapItemLayout->SetEnabled(false);
    co_await engine::WaitUntil(
        [self] { return !self || !self->levelScroll || std::fabs(self->levelScroll->velocity().y) < 0.001f; });
    if (!self) co_return;
    if (levelProgressLayout) levelProgressLayout->SetEnabled(true);
    if (LevelMapItem* current = GetCurrentLvMapItem()) MoveToCenter(current);
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForEndOfFrame();
    if (!self || !snapItemLayout) co_return;
    snapItemLayout->SetEnabled(true);
    // The resting position is recorded first because OnStopScrolling may glide to it. Clearing the
    // current item lets the same row be chosen again.
    snapItemLayout->OnDoneOpenAnim();
    snapItemLayout->SetCurrentSnapItem(nullptr);
    snapItemLayout->OnStopScrolling();
}
