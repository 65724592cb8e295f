#pragma once
// What the home walk-throughs and season pop-ups need of the home screen, which another part of
// the game builds: the home tutorial, the pager, the home buttons a hand points at, the store's
// free item, the bag dialog, the room list and the in-game highlight. The actions themselves go
// through the home action queue (shell/HomeActionQueueSeam.h). The application installs these
// hooks at start-up; until it does, every query answers "nothing there" and the actions go on or
// end at once, so nothing waits for ever and nothing is shown. Main thread only.
#include <functional>
#include <optional>

#include "platform/math/Vector.h"

class BaseDialog;

// A home button's place for the hand: its world position and its rectangle's size.
struct HomeButtonPlace {
    engine::Vector3 position;
    float width = 0;
    float height = 0;
};

enum class HomeButtonKind { Shop, Wheel, BattlePass, Event };

class HomeWalkThroughSeam {
public:
    struct Hooks {
        std::function<void(int)> beginTutorial;
        // The home screen holds something the step points at; a step with nothing to point at
        // would cover the whole screen with no way through it.
        std::function<bool(int)> hasTutorialTarget;
        std::function<bool()> isTutorialShow;     // a home tutorial step is on screen
        std::function<bool()> isTutorialRunning;  // a tutorial sequence has not run out
        std::function<bool()> isAnyDialog;
        std::function<bool()> isInputFree;
        std::function<void()> moveToHome;
        std::function<std::optional<HomeButtonPlace>(HomeButtonKind)> buttonPlace;
        // Asks the tab to play its unlock animation; false when it plays none (the callback
        // then never comes).
        std::function<bool(HomeButtonKind, std::function<void()>)> playUnlock;
        // The store page's free item: scrolled to, highlighted when `highlight`, and `onClick`
        // attached for its first tap; false when there is no free item.
        std::function<bool(bool highlight, std::function<void()> onClick)> freeStoreItem;
        std::function<BaseDialog*()> openBagDialog;            // the bag-opening dialog on screen, or none
        std::function<void()> checkCanUnlockRoom;              // turns the input blocker off in every outcome
        std::function<void(const engine::Vector3&)> showHand;  // on the tutorial layer, left-side hand
        std::function<void()> hideHand;
    };

    static void Install(Hooks hooks);
    static const Hooks& Get();
};
