// The player's widgets: avatar and frame images that follow the profile, the name text, the player
// card filled from a generated opponent, and the wheel detail's reward block.
#include <gtest/gtest.h>

#include "data/PlayerModel.h"
#include "data/UserInfoDatas.h"
#include "platform/core/Assets.h"
#include "platform/ui/Sprite.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "tests/data/SaveRun.h"
#include "tests/support/HeadlessApp.h"
#include "widgets/ProfileWidgets.h"
#include "widgets/RewardLayoutUI.h"
#include "widgets/UserProfileHandlerSeam.h"
#include "widgets/WidgetsStartup.h"

namespace {

// Checks that the profile widgets take their content from the right source at the right time.
// Avatar, frame and name widgets read the profile through queries in UserProfileHandlerSeam when
// they are enabled or started, then follow static change events while enabled. The player card and
// the reward block are filled by direct ParseData or ParseDescription calls. The seam and the
// events are shared by the whole process, so the order of installing queries, enabling widgets and
// invoking events decides each result.
template <class T>
T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    return engine::Assets::Get<engine::Sprite>(path);
}

// An avatar or frame widget on an inactive object with its image, the template's sprite set.
template <class Widget>
Widget* MakeIconWidget(const char* templateSprite) {
    engine::GameObject* object = engine::GameObject::Create("Icon");
    // Inactive before the widget is added, so its refresh on enabling cannot run until imgIcon is
    // set. The caller activates the object when it wants that refresh.
    object->SetActive(false);
    auto* widget = object->AddComponent<Widget>();
    widget->imgIcon = object->AddComponent<engine::Image>();
    widget->imgIcon->SetSprite(std::string(templateSprite));
    return widget;
}

class ProfileWidgetsTest : public ::testing::Test {
protected:
    testkit::HeadlessApp app;
};

// Takes one widget type through its life: enabled without a player sprite, enabled with one,
// changed by event, given a null sprite, and disabled. The event must be the one Widget listens
// to, and avatar picks the matching query.
template <class Widget>
void FollowsTheProfile(engine::Event<UserProfileHandlerSeam::SpritePtr>& changed, bool avatar) {
    SCOPED_TRACE(avatar ? "avatar" : "frame");
    Widget* widget = MakeIconWidget<Widget>("Sprites/Widgets/dot");
    // No sprite of the player's yet: the template's image stays.
    widget->gameObject()->SetActive(true);
    EXPECT_EQ(widget->imgIcon->spritePath(), "Sprites/Widgets/dot");
    widget->gameObject()->SetActive(false);

    // The query below captures this pointer by value, so the sprite stays loaded as long as the
    // query is installed.
    auto current = SpriteAt("Sprites/Widgets/knob");
    ASSERT_TRUE(current);
    // Only one of the two sprite queries is filled, so a widget that asked for the wrong one would
    // not get the knob.
    UserProfileHandlerSeam::Queries queries;
    (avatar ? queries.sprAvatar : queries.sprFrameAvatar) = [current] { return current; };
    UserProfileHandlerSeam::Install(queries);
    widget->gameObject()->SetActive(true);  // refreshes at once
    EXPECT_EQ(widget->imgIcon->spritePath(), "Sprites/Widgets/knob");
    // The query still returns the knob, so the cell can only have come from the event's argument.
    changed.Invoke(SpriteAt("Sprites/Widgets/cell"));
    EXPECT_EQ(widget->imgIcon->spritePath(), "Sprites/Widgets/cell");
    changed.Invoke(nullptr);  // a missing sprite changes nothing
    EXPECT_EQ(widget->imgIcon->spritePath(), "Sprites/Widgets/cell");
    widget->gameObject()->SetActive(false);
    changed.Invoke(SpriteAt("Sprites/Widgets/tab"));
    EXPECT_EQ(widget->imgIcon->spritePath(), "Sprites/Widgets/cell");
    // Empties the shared seam again. The frame run that follows the avatar run begins by expecting
    // no player sprite, which a query left behind could upset.
    UserProfileHandlerSeam::Install({});
}

TEST_F(ProfileWidgetsTest, AvatarAndFrameFollowTheProfileWhileEnabledAndKeepTheirImageWithoutASprite) {
    FollowsTheProfile<AvatarUI>(UserProfileHandlerSeam::_onAvatarChangeCb, true);
    FollowsTheProfile<FrameUI>(UserProfileHandlerSeam::_onAvatarFrameChangeCb, false);
}

TEST_F(ProfileWidgetsTest, APlayerCardShowsAnOpponentsFaceAndTheShortFormOnlyItsName) {
    auto* card = Make<PlayerUI>("Card");
    card->avatarUI = Make<engine::Image>("Avatar", card->gameObject());
    card->frameUI = Make<engine::Image>("Frame", card->gameObject());
    card->txtNickname = Make<engine::Text>("Name", card->gameObject());
    std::unique_ptr<PlayerModel> bot = PlayerModel::CreateRandomBotData();
    // Checked in this order because the sprites are reached through bot, and their paths are read
    // below.
    ASSERT_TRUE(bot && bot->AvatarSpr() && bot->AvatarFrameSpr());
    card->ParseData(*bot);
    EXPECT_EQ(card->userId, bot->userId.value_or(""));
    EXPECT_EQ(card->txtNickname->text(), bot->nickname.value_or(""));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(card->txtNickname->text().rfind("Tarvek_", 0), 0u);
    EXPECT_EQ(card->avatarUI->spritePath(), bot->AvatarSpr()->path);
    EXPECT_EQ(card->frameUI->spritePath(), bot->AvatarFrameSpr()->path);

    // The short form replaces the id and the name but not the face: the dot path is passed, yet
    // the avatar below is still the opponent's.
    card->ParseData("42", "Sprites/Widgets/dot", "user_42");
    EXPECT_EQ(card->userId, "42");
    EXPECT_EQ(card->txtNickname->text(), "user_42");
    EXPECT_EQ(card->avatarUI->spritePath(), bot->AvatarSpr()->path);
}

// Stands in for the wheel feature's description record, which has these fields.
struct Description {
    // Filled by position further down, so the order of title, colour, top and bottom texts
    // matters.
    struct Config {
        std::string title;
        engine::Color titleColor;
        std::vector<std::string> topDescription, botDescription;
    };
    // ParseDescription takes this test-only type, so it works on the field names; renaming one
    // here breaks the call.
    RewardList rewardConfigs;
    Config wheelTypeDescriptionConfig;
};

TEST_F(ProfileWidgetsTest, AWheelDescriptionShowsItsRewardsTitleAndOnlyTheTextsItHas) {
    WidgetsStartup::RegisterComponents();
    auto* block = Make<RewardDescribeLayoutUI>("Block");
    block->itemTemplate = "Prefabs/RewardItemUI";
    block->tmpTitle = Make<engine::Text>("Title", block->gameObject());
    block->tmpTopDescribe = Make<engine::Text>("Top", block->gameObject());
    block->tmpBotDescribe = Make<engine::Text>("Bottom", block->gameObject());
    block->topDescriptionContainer = engine::GameObject::Create("TopBox", block->gameObject());
    block->botDescriptionContainer = engine::GameObject::Create("BottomBox", block->gameObject());

    Description d;
    d.rewardConfigs = {RewardConfig(RewardType::Booster, 0, 100, 0),
                       RewardConfig(RewardType::Booster, 1, 5, 0)};
    // The top list has two entries and the bottom list none, which covers both the joined text and
    // the hidden box.
    d.wheelTypeDescriptionConfig = {"LUCKY", {1, 0.5f, 0, 1}, {"A", "B"}, {}};
    block->ParseDescription(d);
    EXPECT_EQ(block->ActiveItems().size(), 2u);
    EXPECT_EQ(block->tmpTitle->color(), (engine::Color{1, 0.5f, 0, 1}));
    // Each entry is the end of a language key: "A" is looked up as WHEEL_DETAIL_A. The texts are
    // joined by one line break, with none after the last.
    EXPECT_EQ(block->tmpTopDescribe->text(),
              LanguageManager::GetString("WHEEL_DETAIL_A", LanguageCategory::Feature) + "\n" +
                  LanguageManager::GetString("WHEEL_DETAIL_B", LanguageCategory::Feature));
    EXPECT_TRUE(block->topDescriptionContainer->activeSelf());
    EXPECT_FALSE(block->botDescriptionContainer->activeSelf());  // an empty list keeps it hidden

    // A plain reward list carries no description, so the top box shown a moment ago has to be
    // hidden again and the two cells drop to one.
    block->ParseData(RewardList{RewardConfig(RewardType::Booster, 0, 1, 0)}, false);
    EXPECT_EQ(block->ActiveItems().size(), 1u);
    EXPECT_FALSE(block->topDescriptionContainer->activeSelf());
}

// The base fixture is constructed before run and destroyed after it, so the whole data run lies
// within the base's lifetime. Running until the first write gives the test a UserInfoDatas
// instance to read.
class UserNameTest : public savetest::SaveFolderTest {
protected:
    UserNameTest() { run.UntilFirstWrite(); }
    savetest::SaveRun run;
};

TEST_F(UserNameTest, TheNameShowsAtStartOnlyOnceTheProfileHasLoadedAndThenFollowsRenames) {
    UserInfoDatas* info = UserInfoDatas::Instance();
    ASSERT_NE(info, nullptr);
    auto* early = Make<UserNameUI>("Early");
    early->tmpName = Make<engine::Text>("Text", early->gameObject());
    // The widget starts in this frame. The test has not installed a load-done query yet, so the
    // text stays empty.
    run.kit.Frames(1);
    EXPECT_EQ(early->tmpName->text(), "");

    // Only widgets started from here on see the loaded profile; the early one gets its first text
    // from the rename event.
    UserProfileHandlerSeam::Install({.isLoadDone = [] { return true; }});
    auto* late = Make<UserNameUI>("Late");
    late->tmpName = Make<engine::Text>("Text", late->gameObject());
    run.kit.Frames(1);
    EXPECT_EQ(late->tmpName->text(), info->GetUserName());

    // Invokes the event without renaming the stored user, so the widgets must show the argument
    // and not read the name back.
    UserInfoDatas::_onNameChangeCb.Invoke("Marit");
    EXPECT_EQ(early->tmpName->text(), "Marit");
    late->gameObject()->SetActive(false);
    UserInfoDatas::_onNameChangeCb.Invoke("Odo");
    EXPECT_EQ(early->tmpName->text(), "Odo");
    EXPECT_EQ(late->tmpName->text(), "Marit");
}

}  // namespace
