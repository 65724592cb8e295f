/*
 * Moves the home screen's pager, shows the home screen, and waits for what it displays to reach a
 * wanted value. The three expect commands share WaitForValue and differ only in their reader:
 * CentredLevel, PlayerLevel or ShownHomePage. Each reader gives -1 while its part of the game is
 * not there yet, so a wait can begin before the screen is up. home-page and show-home do not step
 * the game, so follow them with an expect command.
 */
#include "app/scripting/HomeScreenCommands.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/UserLevelDatas.h"
#include "home/HomePageManager.h"
#include "home/LevelMapLayout.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "shell/TempSceneManager.h"

namespace {

using Args = std::vector<std::string>;

// Steps game time until `read()` gives `wanted`, at most the seconds of the optional second word.
ScriptResult WaitForValue(const char* usage, const Args& a, ScriptContext& ctx,
                          const std::function<int()>& read, const char* what) {
    int wanted = 0;
    // Waits up to 5 seconds of game time unless told otherwise. With 0 the value is read without a
    // step, and a negative time is a usage error.
    double seconds = 5;
    if (a.empty() || a.size() > 2 || !ParseWhole(a[0], wanted)) return ScriptResult::Fail(usage);
    if (a.size() == 2 && (!ParseWhole(a[1], seconds) || seconds < 0)) return ScriptResult::Fail(usage);
    const double until = engine::Time::time() + seconds;
    while (read() != wanted && engine::Time::time() < until && ctx.app.isPlaying()) ctx.app.Step();
    // Read again after the loop, which may have ended by the value, the deadline or the
    // application stopping; only the value decides the result. A negative reading is reported as
    // "none".
    const int now = read();
    if (now == wanted) return ScriptResult::Ok();
    return ScriptResult::Fail(std::string("expected ") + what + " " + a[0] + ", it is " +
                              (now < 0 ? std::string("none") : std::to_string(now)));
}

// The level of the shown row nearest the middle of the map's view; -1 before the map has opened.
int CentredLevel() {
    auto* map = engine::SceneManager::FindFirstObjectOfType<LevelMapLayout>();
    if (!map || !map->IsDoneOpenAnim() || !map->levelScroll) return -1;
    engine::RectTransform* view = map->levelScroll->viewRect();
    if (!view) return -1;
    const float middle = view->rect().center().y;
    int best = -1;
    float bestDistance = 0;
    for (LevelMapItem* row : map->ShownRows()) {
        // The row's position is brought into the view's own space, the one in which middle is
        // given; world positions would not compare with it.
        const float y = view->InverseTransformPoint(row->transform()->position()).y;
        const float distance = std::fabs(y - middle);
        // The first row is taken as it comes, later ones only when strictly nearer, so a tie keeps
        // the earlier row. With the middle at 0 and levels 11, 12 and 13 at 140, 20 and -100, the
        // distances 140, 20 and 100 give level 12.
        if (best < 0 || distance < bestDistance) {
            best = row->Level();
            bestDistance = distance;
        }
    }
    return best;
}

int PlayerLevel() {
    const UserLevelDatas* level = UserLevelDatas::Instance();
    return level ? level->CurrentLevelUI() : -1;
}

int ShownHomePage() {
    auto* pages = engine::SceneManager::FindFirstObjectOfType<HomePageManager>();
    return pages && pages->scrollSnap ? pages->scrollSnap->CurrentPage() : -1;
}

}  // namespace

// Moves the pager as a tab does.
ScriptResult HomePageCommand(const Args& a, ScriptContext&) {
    int page = 0;
    if (a.size() != 1 || !ParseWhole(a[0], page)) return ScriptResult::Fail("usage: home-page N");
    auto* pages = engine::SceneManager::FindFirstObjectOfType<HomePageManager>();
    if (!pages || !pages->scrollSnap) return ScriptResult::Fail("the home screen is not shown");
    // Only asks the pager to move; expect-home-page can wait until it reports the new page.
    pages->scrollSnap->GoToScreen(page);
    return ScriptResult::Ok();
}

// Shows the home screen again, as coming back from a level does: its init event and pop-ups run.
ScriptResult ShowHome(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: show-home");
    TempSceneManager* screens = TempSceneManager::Instance();
    if (!screens) return ScriptResult::Fail("no screen manager");
    // A run without start-up has not pre-built the home screen yet.
    if (!screens->GetScene("PuzzleHomeScene")) screens->CreateScene("PuzzleHomeScene");
    screens->ShowScene("PuzzleHomeScene");
    return ScriptResult::Ok();
}

// The small lambdas give WaitForValue its usage text, reader and wording, since a registered
// handler receives just the words and the context.
void RegisterHomeScreenCommands() {
    ScriptRunner::Register("home-page", HomePageCommand);
    ScriptRunner::Register("show-home", ShowHome);
    ScriptRunner::Register("expect-map-centre", [](const Args& a, ScriptContext& ctx) {
        return WaitForValue("usage: expect-map-centre LEVEL [SECONDS]", a, ctx, CentredLevel,
                            "the level map centred on level");
    });
    ScriptRunner::Register("expect-player-level", [](const Args& a, ScriptContext& ctx) {
        return WaitForValue("usage: expect-player-level N [SECONDS]", a, ctx, PlayerLevel,
                            "the player level");
    });
    ScriptRunner::Register("expect-home-page", [](const Args& a, ScriptContext& ctx) {
        return WaitForValue("usage: expect-home-page N [SECONDS]", a, ctx, ShownHomePage, "the home page");
    });
}
