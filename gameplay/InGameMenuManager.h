#pragma once
// The game screen's heads-up display: the top menu of the mode being played (passengers left, the
// difficulty badge that greets a harder level, the pass owner's extra slots), the level caption,
// and the lives widget. The menu templates are "Games/TopGameMenu" + the mode's name; the manager
// builds one per mode on first use and keeps it.
#include <functional>
#include <map>
#include <string>

#include "gameplay/LevelDifficulty.h"
#include "gameplay/LevelType.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"
#include "widgets/BoosterWidgets.h"
#include "platform/core/FreshGame.h"

class BusObject;
class TopGameMenuNormal;

class InGameMenuManager : public MonoSingleton<InGameMenuManager> {
    ENGINE_TYPE_NAME("InGameMenuManager")

public:
    static constexpr const char* kTemplatePrefix = "Games/TopGameMenu";

    LevelType levelType = LevelType::NONE;
    std::map<LevelType, engine::Ref<TopGameMenuNormal>> menus;
    bool checkInit = false;

    FIELDS(InGameMenuManager, MonoSingleton<InGameMenuManager>)

    void InitGame();
    void OnStartGame();
    // The menu shown now; none when the mode has none.
    TopGameMenuNormal* CurrentMenu() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TopGameMenuNormal : public engine::Behaviour {
public:
    static constexpr float kCounterSeconds = 0.2f;

    engine::Ref<engine::Text> tmpTicket;
    engine::Ref<engine::Image> iconDifficultyLevel;
    engine::Ref<engine::Transform> desIconDiffculty;
    // Keeps itself in step with the wallet; a button on its object opens the shop during play.
    engine::Ref<CurrencyBoosterUI> currencyBoosterUI;
    int ticketLeft = 0;
    int finalTicketLeft = 0;
    engine::Tween ticketTween;

    FIELDS(TopGameMenuNormal, engine::Behaviour, tmpTicket, iconDifficultyLevel, desIconDiffculty,
           currencyBoosterUI)

    virtual void RegisterCallback();
    virtual void UnregisterCallback();
    virtual void InitGame();
    virtual void AnimationShowIconLevelDifficulty(LevelDifficulty diff);
    virtual void OnBusFullSeatDo(BusObject* bus);
    virtual engine::Tween AnimatedText(int targetValue, float duration);
    virtual void CheckPriveledgeStartGame();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TopGameMenuDaily : public TopGameMenuNormal {
public:
    FIELDS(TopGameMenuDaily, TopGameMenuNormal)
    void InitGame() override;
};

// The lives widget: the lives count at the maximum, else the countdown to the next life (or what
// is left of unlimited lives), refreshed by the saved lives' changes; a tap opens the refill.
class LiveTopBarUI : public engine::Behaviour {
public:
    static constexpr const char* kRefillPath = "Dialogs/ReFillLiveDialog";

    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtValueWaitingTime;
    engine::Ref<engine::GameObject> panelLimited;
    engine::Ref<engine::Button> btnLive;
    bool isLimitedTime = false;
    bool isMaxLive = false;
    double currentTime = 0;

    FIELDS(LiveTopBarUI, engine::Behaviour, txtValue, txtValueWaitingTime, panelLimited, btnLive)

    // The refill dialog's ParseData lives in a layer above the puzzle; the app installs it.
    static inline engine::Fresh<std::function<void(BaseDialog*, std::function<void()>)>> parseRefill;

    int64_t CurrentLive() const;
    bool IsLimitedTime() const;
    bool IsMaxLive() const;
    bool IsTimer() const { return isLimitedTime || !isMaxLive; }

    static std::string StrLimitTime(double timeRemain);
    void ParseData();
    void OnUpdateLive(int64_t currentLive, float totalTimeLimit);
    void ClickLive();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The level caption: "Level 07".
class TextLevel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tmp;
    FIELDS(TextLevel, engine::Behaviour, _tmp)

    void SetLevel(int level);
    virtual void OnGameInit();
    void OnChangeLang() { OnGameInit(); }

protected:
    void OnEnable() override;
};

// The developers' test scene: starts one level directly.
class GameSceneTest : public engine::Behaviour {
public:
    int level = 1;
    ::LevelType LevelType = ::LevelType::NORMAL;
    FIELDS(GameSceneTest, engine::Behaviour, level, LevelType)

protected:
    void Start() override;
};

class TextLevelTest : public TextLevel {
public:
    FIELDS(TextLevelTest, TextLevel)
    void OnGameInit() override;
};
