#pragma once
// The home screen's own buttons: the bottom-bar tabs that move the home pager (with their lock,
// selected state and unlock animation), the battle-pass button (progress, next reward, season
// timer, claim badge), the menu button and the look of the Play button, which shows the
// difficulty of the level Play starts. Components on the home screen template.
#include <functional>
#include <string>

#include "data/LevelDifficulty.h"
#include "platform/core/AssetRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/SmallWidgets.h"

class StorePage;

class HomeButtonIcon : public BaseButton {
public:
    engine::Ref<engine::ScrollSnap> scrollSnap;
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::GameObject> panelSelect;
    int tabIndex = 0;
    engine::Ref<UnlockAnimation> unlockAnim;

    FIELDS(HomeButtonIcon, BaseButton, scrollSnap, panelLock, panelSelect, tabIndex, unlockAnim)

    void ClickButton() override;
    virtual bool IsUnlock() const { return true; }
    virtual void LoadDataDone();
    virtual void OnPageChanged(int index);
    // True shows the lock.
    virtual void SetUnlock(bool isOn);
    // True when the unlock animation started; the callback then comes when it ends.
    virtual bool CheckShowUnlock(std::function<void()> callback);
    virtual void AnimationUnlock(std::function<void()> callbackDone);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

class ShopButtonIcon : public HomeButtonIcon {
public:
    static constexpr const char* kPlacement = "Popup_Shop";

    engine::Ref<StorePage> storePage;

    FIELDS(ShopButtonIcon, HomeButtonIcon, storePage)

    static ShopButtonIcon* GetShopButton();
    StorePage* GetStorePage() const { return storePage.Get(); }
    static bool GetUnlock();

    void ClickButton() override;
    bool CheckShowUnlock(std::function<void()> callback) override;
    void EditorShowAnimUnlock();
};

// The live events never unlock from this tab: it tells the player they are coming.
class EventButtonIcon : public HomeButtonIcon {
public:
    FIELDS(EventButtonIcon, HomeButtonIcon)

    static EventButtonIcon* GetEventButton();
    bool IsUnlock() const override { return false; }
    void ClickButton() override;
    bool CheckShowUnlock(std::function<void()>) override { return false; }
};

class RoomButtonIcon : public HomeButtonIcon {
public:
    FIELDS(RoomButtonIcon, HomeButtonIcon)
};

class BattlePassButtonIcon : public BaseButton {
public:
    static constexpr const char* kPlacement = "Popup_BattlePass";
    static constexpr const char* kComplete = "COMPLETE!";

    engine::Ref<ProgressUI> progressUI;  // optional
    engine::Ref<engine::Text> tmpTimer;
    engine::Ref<engine::Image> imgNextReward;
    std::string baseIconSpr;  // sprite path shown once the pass has no next step
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> imgBgClaim;

    FIELDS(BattlePassButtonIcon, BaseButton, progressUI, tmpTimer, imgNextReward, baseIconSpr, canvasGroup,
           imgBgClaim)

    double timeRemain = 0;

    static BattlePassButtonIcon* GetBattlePassButtonIcon();
    void ClickButton() override;
    void ShowNoti(bool isOn) override;
    void OnHomeInit();
    void OnProgressChange();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class ButtonMenuIcon : public BaseButton {
public:
    FIELDS(ButtonMenuIcon, BaseButton)
};

class ButtonPlayNormalGame : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _imgBtn;
    engine::Ref<engine::Image> _gIconHard;

    FIELDS(ButtonPlayNormalGame, engine::Behaviour, _imgBtn, _gIconHard)

    void Refresh(int levelUI);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
