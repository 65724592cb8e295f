/*
 * Exercises the client's game-server layer from both ends: some tests talk to a peer process,
 * others build a message and pass it straight to its handler. With a peer, StartPeer comes before
 * StartOnline because it sets the address and port, and frames must be stepped for traffic to
 * move. Outgoing gated messages pass through SendMessageWorker, which holds them until there is
 * both a login and an active session. Incoming ones end up in level files, settings, the sync
 * record or the notice panel, and that is where the tests look for results. Settings, files and
 * the online singletons are process-wide, so a test that needs a particular stored state writes it
 * before the code that reads it runs.
 */
#include <regex>

#include "online/server/GameServerStartup.h"
#include "online/server/ServerLevels.h"
#include "platform/core/GameObject.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/FileStorage.h"
#include "shell/BinaryUtility.h"
#include "tests/online/server/GameServerKit.h"

namespace servertest {
namespace {

// Builds level text in the packed form a server set carries: Brotli, then base64. The tests
// compare files with this same output, which means levels are stored still packed rather than as
// decoded JSON.
std::string Packed(const std::string& text) {
    return *BinaryUtility::CompressBinaryBrotliToBase64(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 5);
}

// Folds the two layers of ReadText's result into one: a read that failed and a read that found no
// text both come back as nullopt.
std::optional<std::string> FileText(const std::string& path) {
    auto read = engine::FileStorage().ReadText(path);
    return read && read->has_value() ? std::optional<std::string>(**read) : std::nullopt;
}

TEST_F(GameServerTest, GatedMessagesWaitForTheLoginAndLeaveOnePerTickOldestFirst) {
    // The peer is told not to answer the login, so the test decides with its own push when the
    // login arrives.
    StartPeer({"--login", "none"});
    StartOnline();
    // No session yet: a gated message is dropped, not queued.
    CsCompleteLevel(1, 3).Send();
    EXPECT_TRUE(SendMessageWorker::Instance()->IsEmpty());

    ASSERT_TRUE(UntilEvent("cs_login"));
    ASSERT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
    CsCompleteLevel(1, 3).Send();
    CsCompleteLevel(2, 1).Send();
    EXPECT_EQ(SendMessageWorker::Instance()->Count(), 2u);
    // Thirty frames are many ticks, so an empty result means the login is being waited for, not
    // that no tick has come round yet.
    Frames(30);
    EXPECT_TRUE(EventsNamed("cs_complete_level").empty());

    Push("sc_login", {{"login_status", 0}, {"update_status", 0}});
    ASSERT_TRUE(Until([] { return UserDataManager::LoginSuccess(); }));
    // One per fixed-step tick: frames of 1/60 s hold at most one 0.02 s tick each.
    std::vector<std::size_t> counts;
    // The cap of ten keeps a stuck queue from looping forever. A tick comes every 1.2 frames (0.02
    // s against 1/60 s), so two messages need only a few.
    while (!SendMessageWorker::Instance()->IsEmpty() && counts.size() < 10) {
        headless->app().Step();
        counts.push_back(SendMessageWorker::Instance()->Count());
    }
    // Sorted when read backwards means the count never rises from frame to frame. Equal neighbours
    // are allowed, since a frame may hold no tick.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    // The counts are unsigned, so a rise would wrap to a huge difference and fail here as well.
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i - 1] - counts[i], 1u);
    ASSERT_TRUE(UntilEvent("cs_complete_level", 2));
    auto sent = EventsNamed("cs_complete_level");
    EXPECT_EQ(sent[0]["level"], 1);
    EXPECT_EQ(sent[0]["attempts"], 3);
    EXPECT_EQ(sent[1]["level"], 2);
    EXPECT_TRUE(headless->log().Contains("SendNnow___________"));

    // Logged in with an empty queue: at once.
    CsCompleteLevel(5, 2).Send();
    // No frame has run since Send, so the message did not wait in the queue. The third event below
    // tells sent apart from dropped.
    EXPECT_TRUE(SendMessageWorker::Instance()->IsEmpty());
    ASSERT_TRUE(UntilEvent("cs_complete_level", 3));
}

TEST_F(GameServerTest, AQueuedMessageWaitsThroughALostConnectionInsteadOfBeingLost) {
    StartPeer({"--login", "none"});
    StartOnline();
    ASSERT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
    CsCompleteLevel(4, 2).Send();
    // This flips the session flag alone; the peer stays up, so setting the flag again is enough
    // for the message to leave.
    NetMonobehavior::ActiveSession(false);  // the connection dropped before the login came
    // The peer never answers in this test, so a default login response is handed to the handler
    // directly.
    UserDataManager::Instance()->ScLoginResponse(ScLogin{});
    ASSERT_TRUE(UserDataManager::LoginSuccess());
    Frames(20);
    // The login alone does not release the queue: the message must still be there after twenty
    // frames without an active session.
    EXPECT_EQ(SendMessageWorker::Instance()->Count(), 1u);
    NetMonobehavior::ActiveSession(true);
    ASSERT_TRUE(UntilEvent("cs_complete_level"));
    // Extra frames after the arrival give a second copy time to show up, so the count of one means
    // the message was sent once.
    Frames(20);
    EXPECT_EQ(EventsNamed("cs_complete_level").size(), 1u);
}

TEST_F(GameServerTest, AfterLoginTheLevelChecksLeaveOnceAndAPushedLevelIsWhatTheLookupReads) {
    LoggedIn();
    // Nothing is called on the component: adding it and stepping frames is enough for both checks
    // to be sent.
    auto* check = engine::GameObject::Create("check")->AddComponent<CheckVersionLevel>();
    (void)check;
    ASSERT_TRUE(UntilEvent("cs_check_levels"));
    json sent = EventsNamed("cs_check_levels")[0];
    EXPECT_EQ(sent["last_version"], 0);
    EXPECT_EQ(sent["original_version"], 0);
    EXPECT_EQ(sent["max_level_of_client"], 100);
    EXPECT_EQ(sent["max_level_get_from_server"], 0);
    EXPECT_EQ(sent["app_version"], UserDataManager::RunningAppVersion());
    EXPECT_EQ(engine::Settings::Shared().GetString("LAST_VERSION"), UserDataManager::RunningAppVersion());
    // The A/B check also waits for the SDK core's start-up, which the sync record asked for.
    ASSERT_TRUE(UntilEvent("cs_check_ab_levels"));
    EXPECT_EQ(EventsNamed("cs_check_ab_levels")[0]["ab_levels_value"], "None");
    EXPECT_EQ(EventsNamed("cs_check_ab_levels")[0]["md5_text_levels"], "");
    // Further frames would let a repeated check through, so the counts of one below cover more
    // than the moment of first arrival.
    Frames(30);
    EXPECT_EQ(EventsNamed("cs_check_levels").size(), 1u);
    EXPECT_EQ(EventsNamed("cs_check_ab_levels").size(), 1u);

    std::string level7 = Packed(R"({"level":7,"from":"server"})");
    Push("sc_update_levels",
         {{"last_version", 3}, {"levels_data", json::array({{{"level", 7}, {"levelData", level7}}})}});
    // The stored version is the sign that the set was handled. The file is read straight
    // afterwards without more frames, so it must be on disk by the time the version shows.
    ASSERT_TRUE(Until([] { return engine::Settings::Shared().GetInt("VERSION_OF_LEVEL") == 3; }));
    EXPECT_EQ(FileText("server_levels/Level 7.txt"), level7);
    EXPECT_EQ(UserDataManager::Instance()->LastVersionOfLevel(), 3);
}

// Walks one stored version through four kinds of set: version 2 is taken, 2 again overwrites, 1 is
// ignored, and 4 with unusable items writes its good level but leaves the version at 2.
TEST_F(GameServerTest, ServerLevelSetsAreCheckedBeforeTheyAreWritten) {
    UserDataManager::Instance();
    auto set = [](int version, std::vector<std::pair<int, std::string>> items) {
        ScUpdateLevels message;
        message.last_version = version;
        // The emplace makes the list present even when it has no items, which differs from the
        // message further down that carries no list.
        auto& list = message.levels_data.emplace();
        for (auto& [level, text] : items) list.push_back({level, text});
        ServerLevels::OnUpdateLevels(message);
    };
    auto& settings = engine::Settings::Shared();
    set(2, {{1, Packed("{\"a\":1}")}, {2, Packed("{\"b\":2}")}});
    EXPECT_EQ(settings.GetInt("VERSION_OF_LEVEL"), 2);
    EXPECT_EQ(FileText("server_levels/Level 1.txt"), Packed("{\"a\":1}"));
    EXPECT_TRUE(headless->log().Contains("Data saved successfully."));

    set(2, {{1, Packed("{\"a\":9}")}});  // an equal version rewrites
    EXPECT_EQ(FileText("server_levels/Level 1.txt"), Packed("{\"a\":9}"));
    EXPECT_EQ(FileText("server_levels/Level 2.txt"), Packed("{\"b\":2}"));  // levels not in the set stay

    set(1, {{1, Packed("{\"old\":1}")}});  // a lower one does nothing
    EXPECT_EQ(FileText("server_levels/Level 1.txt"), Packed("{\"a\":9}"));

    // Text that does not decode, or decodes to no level, is not written, and the set is not held.
    set(4, {{3, "not base64 at all"}, {4, Packed("not json")}, {5, Packed("{\"c\":3}")}});
    EXPECT_FALSE(FileText("server_levels/Level 3.txt"));
    EXPECT_FALSE(FileText("server_levels/Level 4.txt"));
    EXPECT_EQ(FileText("server_levels/Level 5.txt"), Packed("{\"c\":3}"));
    // Holding back the version matters: a corrected set numbered 4 still counts as newer than 2
    // and would be taken.
    EXPECT_EQ(settings.GetInt("VERSION_OF_LEVEL"), 2);

    ScUpdateLevels empty;
    empty.last_version = 9;
    ServerLevels::OnUpdateLevels(empty);  // without levels_data: nothing
    EXPECT_EQ(settings.GetInt("VERSION_OF_LEVEL"), 2);
    // Levels 1, 2 and 5 are on disk by now, so 3 is the number of stored levels and not the
    // highest level number.
    EXPECT_EQ(CheckVersionLevel::GetMaxLevelsFromServer(), 3);
}

TEST_F(GameServerTest, AbLevelSetsStayInsideTheirFolder) {
    engine::FileStorage files;
    // A file outside ab_levels that must survive the whole test; the names "../save" and
    // "save/player" are chosen to meet.
    ASSERT_TRUE(files.WriteText("save/player", "keep me"));
    SCUpdateABLevels message;
    message.md5_text_levels = "abc";
    message.ab_levels_value = "setB";
    message.levels_data = std::vector<LevelItem>{{3, Packed("{\"ab\":3}")}};
    ServerLevels::OnUpdateAbLevels(message);
    EXPECT_EQ(FileText("ab_levels/setB/Level 3.txt"), Packed("{\"ab\":3}"));
    EXPECT_EQ(engine::Settings::Shared().GetString("MD5_TEXT_LEVELS"), "abc");

    // Set names that are not one plain folder name: steps to a parent, an absolute path, a nested
    // path and the folder itself.
    for (const char* bad : {"..", "../save", "../../x", "/tmp", "a/b", ".", ""}) {
        SCUpdateABLevels hostile;
        hostile.ab_levels_value = bad;
        // Deletion is asked for along with a level to write, so a name that got through would show
        // either as a lost file or as a new one.
        hostile.delete_all_old_txts = true;
        hostile.levels_data = std::vector<LevelItem>{{1, Packed("{\"x\":1}")}};
        ServerLevels::OnUpdateAbLevels(hostile);
    }
    EXPECT_EQ(FileText("save/player"), "keep me");
    EXPECT_FALSE(FileText("save/Level 1.txt"));
    // A name such as "." would resolve to ab_levels itself, and deleting that would take setB with
    // it.
    EXPECT_EQ(FileText("ab_levels/setB/Level 3.txt"), Packed("{\"ab\":3}"));

    SCUpdateABLevels wipe;
    wipe.ab_levels_value = "setB";
    wipe.delete_all_old_txts = true;
    // The list is present but empty: there is nothing to write, yet the deletion still happens and
    // removes the set's whole folder.
    wipe.levels_data = std::vector<LevelItem>{};
    ServerLevels::OnUpdateAbLevels(wipe);
    EXPECT_FALSE(files.Exists("ab_levels/setB"));
    // The folder is already gone, so a repeated wipe just logs that and carries on.
    ServerLevels::OnUpdateAbLevels(wipe);
    EXPECT_TRUE(headless->log().Contains("Folder does not exist."));
}

TEST_F(GameServerTest, ANewerAppVersionEmptiesTheServerLevelsAndResetsTheSetVersion) {
    auto& settings = engine::Settings::Shared();
    engine::FileStorage files;
    ASSERT_TRUE(files.WriteText("server_levels/Level 1.txt", "x"));
    // An old stored version makes the running one count as newer. CheckVersion is called directly,
    // so no frames or peer are needed.
    settings.SetString("LAST_VERSION", "0.0.1");
    settings.SetInt("VERSION_OF_LEVEL", 7);
    auto* check = engine::GameObject::Create("check")->AddComponent<CheckVersionLevel>();
    check->CheckVersion();
    EXPECT_FALSE(files.Exists("server_levels/Level 1.txt"));
    // The folder is emptied but kept, unlike a wiped A/B set, whose folder goes too.
    EXPECT_TRUE(files.Exists("server_levels"));
    EXPECT_EQ(settings.GetInt("VERSION_OF_LEVEL"), 0);
    EXPECT_EQ(settings.GetString("LAST_VERSION"), UserDataManager::RunningAppVersion());

    // The same version again keeps the set.
    ASSERT_TRUE(files.WriteText("server_levels/Level 2.txt", "y"));
    // The first check stored the running version, so this second call sees no change and must
    // leave both the file and the number 5 alone.
    settings.SetInt("VERSION_OF_LEVEL", 5);
    check->CheckVersion();
    EXPECT_TRUE(files.Exists("server_levels/Level 2.txt"));
    EXPECT_EQ(settings.GetInt("VERSION_OF_LEVEL"), 5);
}

TEST_F(GameServerTest, NoticesShowTheirButtonsAndRunTheirActionsAfterTheButtons) {
    // The test keeps its own pointer to the installed services so that it can read the recorded
    // links; none are opened for real.
    auto services = std::make_shared<engine::ScriptedDeviceServices>();
    engine::DeviceServices::Install(services);
    auto* panel = NotifyFromServer::Instance();
    auto notice = [](std::string type, std::string action = "", std::string data = "") {
        SCPopupData n;
        n.type = std::move(type);
        n.title = "Title";
        n.content = "Body";
        if (!action.empty()) n.action = PopupAction{action, data};
        return n;
    };

    panel->Notify(notice(""));
    EXPECT_FALSE(panel->Shown());

    panel->Notify(notice("ok_cancel"));
    EXPECT_TRUE(panel->Shown());
    EXPECT_EQ(panel->LeftLabel(), "OK");
    EXPECT_EQ(panel->RightLabel(), "Cancel");
    EXPECT_TRUE(panel->RightShown());
    panel->PressRight();
    EXPECT_FALSE(panel->Shown());

    // Types and actions are matched without regard to case: this lower-case pair works, and so do
    // the upper-case ones below.
    panel->Notify(notice("ok_only_can_close", "open_url", "https://example.org/news"));
    EXPECT_TRUE(panel->LeftShown());
    EXPECT_FALSE(panel->RightShown());
    panel->PressLeft();
    EXPECT_FALSE(panel->Shown());
    ASSERT_EQ(services->openedUrls.size(), 1u);
    EXPECT_EQ(services->openedUrls[0], "https://example.org/news");

    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://x"}) {
        panel->Notify(notice("OK_ONLY_CAN_CLOSE", "OPEN_URL", link));
        panel->PressLeft();
    }
    // Still the one link from before: a press with another scheme opens nothing and logs one
    // refusal, three in all.
    EXPECT_EQ(services->openedUrls.size(), 1u);
    EXPECT_EQ(headless->log().Count("A notice link is refused: only http and https links open"), 3);

    panel->Notify(notice("OK_ONLY_CANNOT_CLOSE", "QUIT_APP"));
    EXPECT_TRUE(panel->Shown());
    EXPECT_FALSE(headless->app().isQuitting());
    panel->PressLeft();
    // For this type the press runs the action but leaves the panel up. Showing the notice did not
    // quit by itself; the press did.
    EXPECT_TRUE(panel->Shown());  // the panel stays
    EXPECT_TRUE(headless->app().isQuitting());

    panel->Notify(notice("SOMETHING_ELSE"));
    EXPECT_EQ(panel->Title(), "Title");
}

TEST_F(GameServerTest, TheNoticePanelsWidgetsShowWhatTheNoticeAsksAndItsButtonsAnswer) {
    // Must run before the panel is used here, as it provides the widgets this test reads. The
    // assertion below stops the test before a missing one is dereferenced.
    GameServerStartup::CreateManagers();
    auto* panel = NotifyFromServer::Instance();
    ASSERT_TRUE(panel->popup && panel->btnLeft && panel->btnRight);
    EXPECT_FALSE(panel->popup->activeSelf());

    SCPopupData notice;
    notice.type = "ok_cancel";
    notice.title = "Maintenance";
    notice.content = "Tonight";
    panel->Notify(notice);
    EXPECT_TRUE(panel->popup->activeSelf());
    EXPECT_EQ(panel->txtTitle->text(), "Maintenance");
    EXPECT_EQ(panel->txtContent->text(), "Tonight");
    EXPECT_EQ(panel->txtLeft->text(), "OK");
    EXPECT_EQ(panel->txtRight->text(), "Cancel");
    EXPECT_TRUE(panel->btnRight->gameObject()->activeSelf());
    // Invoking the click event takes the same path as a tap, so this also covers the link from the
    // widget to the panel.
    panel->btnRight->onClick.Invoke();
    EXPECT_FALSE(panel->popup->activeSelf());

    // A later notice of one button hides the other, and OK closes it.
    notice.type = "OK_ONLY_CAN_CLOSE";
    notice.title = "News";
    panel->Notify(notice);
    EXPECT_EQ(panel->txtTitle->text(), "News");
    // The previous notice left this button visible, so Notify has to set it both ways and not only
    // switch it on.
    EXPECT_FALSE(panel->btnRight->gameObject()->activeSelf());
    panel->btnLeft->onClick.Invoke();
    EXPECT_FALSE(panel->popup->activeSelf());
}

// Follows the record's sequence number: 1 when created, 2 after the login response, 40 when the
// server's game data sets it, and 41 after the first bind.
TEST_F(GameServerTest, TheSyncRecordStartsAtSequenceOneAndTheServerOverwritesOnlyWhatItMay) {
    auto* data = UserDataManager::Instance();
    json stored = json::parse(engine::Settings::Shared().GetString(UserDataManager::keyDataAntiCheat));
    EXPECT_EQ(stored["sequence"], 1);
    EXPECT_TRUE(std::regex_match(stored["userInfo"]["displayName"].get<std::string>(),
                                 std::regex("^Player_[0-9a-zA-Z]{7}$")));
    EXPECT_EQ(stored["userInfo"]["token"], "");

    ScLogin ok;
    ok.update_status = 1;
    data->ScLoginResponse(ok);
    EXPECT_EQ(data->clientData().sequence, 2);
    EXPECT_TRUE(UserDataManager::LoginSuccess());

    std::string name = data->clientData().userInfo->displayName;
    ScUpdateGameData game;
    game.sequence = 40;
    game.gameData.emplace().booster_coin = 900;
    data->UpdateGameDataFromServer(game);
    // The number is taken from the message, not counted up from 2. Game data is replaced while the
    // user's details keep the name saved above.
    EXPECT_EQ(data->clientData().sequence, 40);
    EXPECT_EQ(data->clientData().gameData->booster_coin, 900);
    EXPECT_EQ(data->clientData().userInfo->displayName, name);

    ScBindRsp other;
    other.bind_status = "again";
    other.bind_id = "x";
    data->BindReponse(other);
    // A status other than the first-time one changes nothing, so the number is still 40 when the
    // next bind raises it to 41.
    EXPECT_EQ(data->clientData().userInfo->bind_id, "");
    ScBindRsp first;
    first.bind_status = "First_Time";
    first.bind_type = "facebook";
    first.bind_id = "fb-1";
    // The bind data is JSON held as text inside the message, so it is parsed a second time; the id
    // and the avatar address checked below come from it.
    first.bind_data = R"({"fb_id":"fb-1","google_id":"","apple_id":"","avatar_url":"http://a"})";
    data->BindReponse(first);
    EXPECT_EQ(data->clientData().userInfo->fb_id, "fb-1");
    EXPECT_EQ(data->clientData().userInfo->avatar_url, "http://a");
    EXPECT_EQ(data->clientData().sequence, 41);
    EXPECT_TRUE(data->DataBinded());
}

TEST_F(GameServerTest, ADeviceIdOfThreeCharactersIsReplacedAndAPlainTextTokenMovesToProtectedStorage) {
    struct Case {
        std::string deviceId;
        bool kept;
    };
    // The length limit lies between "abc" (3, replaced) and "abcd" (4, kept). "UNKNOWN" is long
    // enough but is replaced for its value.
    for (const Case& c : {Case{"abc", false}, Case{"abcd", true}, Case{"UNKNOWN", false}, Case{"", false}}) {
        ResetOnlineState();
        headless = std::make_unique<testkit::HeadlessApp>();
        engine::DataFolder::SetPath(headless->dataDir().Path());
        json record = {{"sequence", 5},
                       {"userInfo", {{"device_id", c.deviceId}, {"token", "old-plain"}, {"code", 7}}}};
        // The record has to be stored before Instance() is called, because that call loads it.
        engine::Settings::Shared().SetString(UserDataManager::keyDataAntiCheat, record.dump());
        auto* data = UserDataManager::Instance();
        EXPECT_EQ(data->clientData().userInfo->device_id == c.deviceId, c.kept) << c.deviceId;
        // Expected for the kept id too, where the id itself gives no reason to save.
        EXPECT_TRUE(data->HasChange());
        EXPECT_EQ(data->clientData().userInfo->token, "old-plain");
        // Saving is what moves the token: memory still holds it before this, and afterwards the
        // settings have it empty and the credential store has the text. The sequence stays at 5,
        // so this save does not count as a change.
        data->SaveDataToLocal(false);
        json stored = json::parse(engine::Settings::Shared().GetString(UserDataManager::keyDataAntiCheat));
        EXPECT_EQ(stored["userInfo"]["token"], "");
        EXPECT_EQ(stored["sequence"], 5);
        EXPECT_EQ(engine::CredentialStore::Current().Get(UserDataManager::TokenSecretName), "old-plain");
    }
    // A record that cannot be read is replaced by a new one.
    ResetOnlineState();
    headless = std::make_unique<testkit::HeadlessApp>();
    engine::DataFolder::SetPath(headless->dataDir().Path());
    engine::Settings::Shared().SetString(UserDataManager::keyDataAntiCheat, "{not json");
    auto* data = UserDataManager::Instance();
    // rfind with position 0 is a prefix test: a generated name shows that a new record took the
    // place of the unreadable one.
    EXPECT_EQ(data->clientData().userInfo->displayName.rfind("Player_", 0), 0u);
}

}  // namespace
}  // namespace servertest
