/*
 * Handles level sets and notices from the game server and tells the server which sets the client
 * holds. CheckVersionLevel waits for the login, brings the stored level version in line with the
 * running build and sends the two check requests. Pushed sets arrive in OnUpdateLevels and
 * OnUpdateAbLevels, which test each level text before writing it to its folder. The version and
 * checksum kept in the settings link the two halves: the update handlers write them and the next
 * check reports them. Notices go to NotifyFromServer, which keeps the panel's content itself and
 * redraws its widgets from that.
 */
#include "online/server/ServerLevels.h"

#include <cctype>

#include "online/config/ConfigRecords.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/OrvexMain.h"
#include "online/server/UserDataManager.h"
#include "platform/codec/Version.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/Settings.h"
#include "shell/BinaryUtility.h"

namespace {

// These strings name values already stored on players' devices, so changing one makes the client
// forget what it held. A missing LAST_VERSION is what CheckVersion takes for a first run.
constexpr const char* kLastVersion = "LAST_VERSION";
constexpr const char* kVersionOfLevel = "VERSION_OF_LEVEL";
constexpr const char* kMd5TextLevels = "MD5_TEXT_LEVELS";

std::string Upper(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string LevelFileName(int level) {
    return "Level " + std::to_string(level) + ".txt";
}

// Writes each usable item into the folder; false when any item was skipped or failed.
bool WriteItems(const std::string& folder, const std::vector<LevelItem>& items) {
    engine::FileStorage files;
    bool all = true;
    // One bad item does not stop the others: it is logged, its existing file is left alone, and
    // only the result tells the caller that the set is incomplete.
    for (const LevelItem& item : items) {
        if (!ServerLevels::IsUsableLevelText(item.levelData)) {
            engine::Log::Error("Error saving data: level " + std::to_string(item.level) + " does not decode");
            all = false;
            continue;
        }
        engine::Status made = files.CreateFolder(folder);
        // When the folder cannot be made, its status stands in for the write's, so both failures
        // are reported by the same branch below.
        engine::Status written =
            made ? files.WriteText(folder + "/" + LevelFileName(item.level), item.levelData) : made;
        if (written) {
            engine::Log::Info("Data saved successfully.");
        } else {
            engine::Log::Error("Error saving data: " + written.error());
            all = false;
        }
    }
    return all;
}

}  // namespace

bool ServerLevels::IsUsableLevelText(const std::string& levelData) {
    auto text = BinaryUtility::DecompressBase64ToText(levelData);
    if (!text) return false;
    // With exceptions turned off, malformed text gives a discarded value instead of throwing.
    // Valid JSON that is not an object, such as [1,2], is refused as well.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

// Only letters, digits, "_" and "-" pass, so no separator or dot can reach the path: "set_2-b" is
// accepted, while "a/b" and "../x" are refused.
bool ServerLevels::IsPlainSetName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

void ServerLevels::OnUpdateLevels(const ScUpdateLevels& message) {
    if (!message.levels_data) return;
    auto& settings = engine::Settings::Shared();
    // Only an older set is dropped. With version 5 held, a push of 4 is ignored, while another
    // push of 5 is written again.
    if (message.last_version < settings.GetInt(kVersionOfLevel, 0)) return;
    bool all = WriteItems(Constant::FOLDER_SERVER_LEVEL, *message.levels_data);
    // A set with a failed item is not recorded as held, so the next check asks for it again.
    if (!all) return;
    // The version goes into the settings, which the next CheckVersion reads and reports, and into
    // the user record.
    settings.SetInt(kVersionOfLevel, message.last_version);
    UserDataManager::Instance()->SetLastVersionOfLevel(message.last_version);
}

void ServerLevels::OnUpdateAbLevels(const SCUpdateABLevels& message) {
    engine::Settings::Shared().SetString(kMd5TextLevels, message.md5_text_levels);
    // This test has to come before the name is joined into a path, since that path may be deleted
    // as a whole just below.
    if (!IsPlainSetName(message.ab_levels_value)) {
        engine::Log::Error("The A/B level set name \"" + message.ab_levels_value + "\" is refused");
        return;
    }
    std::string folder = std::string(Constant::FOLDER_AB_TESTING_LEVEL) + "/" + message.ab_levels_value;
    engine::FileStorage files;
    // Old files go before the new ones are written; the other way round, the delete would take the
    // new set with it. A failed delete is logged and the write still goes ahead.
    if (message.delete_all_old_txts) {
        if (!files.Exists(folder)) {
            engine::Log::Warning("Folder does not exist.");
        } else if (engine::Status deleted = files.DeleteFolder(folder); deleted) {
            engine::Log::Info("Deleted folder: " + (files.Root() / folder).string());
        } else {
            engine::Log::Error("Error deleting files: " + deleted.error());
        }
    }
    if (message.levels_data && !message.levels_data->empty()) WriteItems(folder, *message.levels_data);
}

void ServerLevels::OnNotice(const SCPopupData& message) {
    NotifyFromServer::Instance()->Notify(message);
}

// --- Version check ------------------------------------------------------------------------------

void CheckVersionLevel::Start() {
    // The component is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while the lambda and its captures are gone once this statement ends.
    StartCoroutine([](CheckVersionLevel* self) -> engine::Routine {
        co_await engine::WaitUntil([] { return UserDataManager::LoginSuccess(); });
        self->CheckVersion();
    }(this));
    // The A/B check waits for OrvexMain as well, and in a routine of its own, so a slow start
    // there does not hold back the plain version check.
    StartCoroutine([](CheckVersionLevel* self) -> engine::Routine {
        co_await engine::WaitUntil(
            [] { return UserDataManager::LoginSuccess() && OrvexMain::InitComplete(); });
        self->CheckAbLevel();
    }(this));
}

// Settles the stored level version first and then reports it. A first run or a newer app resets it
// to the build's own version; otherwise it is only raised when it lies below that.
void CheckVersionLevel::CheckVersion() {
    auto& settings = engine::Settings::Shared();
    std::string running = UserDataManager::RunningAppVersion();
    auto reset = [&] {
        settings.SetString(kLastVersion, running);
        settings.SetInt(kVersionOfLevel, BuildConstant::versionOfLevel);
        UserDataManager* data = UserDataManager::Instance();
        data->SetOriginalVersionOfLevel(BuildConstant::versionOfLevel);
        data->SetLastVersionOfLevel(BuildConstant::versionOfLevel);
        data->SaveDataToLocalLocalAndServer(true);
    };
    if (settings.HasKey(kLastVersion)) {
        // The comparison gives no value when a version text cannot be read; that case, like an
        // equal or older app, falls through to the check below and keeps the downloaded levels.
        auto newer = engine::Version::CompareText(running, settings.GetString(kLastVersion));
        if (newer && *newer > 0) {
            reset();
            // Levels pushed to the earlier app version are removed, so the lookup returns to the
            // catalogue built into the new one.
            ClearLevelData();
        } else if (settings.GetInt(kVersionOfLevel, 0) < BuildConstant::versionOfLevel) {
            settings.SetInt(kVersionOfLevel, BuildConstant::versionOfLevel);
        }
    } else {
        reset();
    }
    CsCheckLevel check;
    // Read again after the branches above, so the request carries the settled version: held 3 with
    // a build at 5 reports 5.
    check.last_version = settings.GetInt(kVersionOfLevel, 0);
    check.original_version = BuildConstant::versionOfLevel;
    check.app_version = running;
    check.max_level_of_client = BuildConstant::MAX_LEVEL;
    // This is the number of files in the folder, not the highest level: "Level 3.txt" and "Level
    // 40.txt" give 2.
    check.max_level_get_from_server = GetMaxLevelsFromServer();
    check.Send();
}

void CheckVersionLevel::ClearLevelData() {
    engine::FileStorage files;
    std::string folder = Constant::FOLDER_SERVER_LEVEL;
    if (!files.Exists(folder)) {
        engine::Log::Warning("Folder does not exist.");
        return;
    }
    auto names = files.List(folder);
    if (!names) {
        engine::Log::Error("Error deleting files: " + names.error());
        return;
    }
    // Files are deleted one by one and the folder itself stays; a file that cannot be deleted is
    // logged and the loop goes on.
    for (const std::string& name : *names) {
        std::string path = folder + "/" + name;
        if (engine::Status deleted = files.Delete(path); deleted) {
            engine::Log::Info("File deleted: " + (files.Root() / path).string());
        } else {
            engine::Log::Error("Error deleting files: " + deleted.error());
        }
    }
    engine::Log::Info("All files deleted in folder: " + (files.Root() / folder).string());
}

int CheckVersionLevel::GetMaxLevelsFromServer() {
    return CountItemInFolder(Constant::FOLDER_SERVER_LEVEL);
}

// A missing folder and a failed listing both count as 0, so the caller cannot tell them from an
// empty folder.
int CheckVersionLevel::CountItemInFolder(const std::string& path) {
    engine::FileStorage files;
    if (!files.Exists(path)) {
        engine::Log::Warning("Folder does not exist.");
        return 0;
    }
    auto names = files.List(path);
    if (!names) {
        engine::Log::Error("Error getting item count: " + names.error());
        return 0;
    }
    return static_cast<int>(names->size());
}

void CheckVersionLevel::CheckAbLevel() {
    CSCheckABLevel check;
    check.md5_text_levels = engine::Settings::Shared().GetString(kMd5TextLevels, "");
    check.ab_levels_value = OrvexConfig::Instance<FLevelConfig>().AB_LEVELS_VALUE;
    check.app_version = UserDataManager::RunningAppVersion();
    check.Send();
}

// --- Notices ------------------------------------------------------------------------------------

void NotifyFromServer::Notify(const SCPopupData& notice) {
    // A notice without a type is dropped whole, even when it carries an action.
    if (notice.type.empty()) return;
    std::string type = Upper(notice.type);
    Action extra;
    if (notice.action) {
        std::string actionType = Upper(notice.action->actionType);
        if (actionType == "OPEN_URL") {
            // The link is copied because the closure runs when the button is pressed, by which
            // time the notice may be gone.
            std::string link = notice.action->data;
            extra = [link] {
                if (!engine::DeviceServices::IsWebLink(link)) {
                    engine::Log::Warning("A notice link is refused: only http and https links open");
                    return;
                }
                engine::DeviceServices::Current().OpenUrl(link);
            };
        } else if (actionType == "QUIT_APP") {
            extra = [] {
                if (auto* app = engine::Application::Current()) app->Quit();
            };
        }
    }
    // Joins a button's own step with the notice's action, in that order, so the panel closes
    // before a link opens or the app quits. Either part may be empty.
    auto then = [extra](Action own) -> Action {
        return [own, extra] {
            if (own) own();
            if (extra) extra();
        };
    };
    Action close = [] { NotifyFromServer::Instance()->DisablePopup(); };
    if (type == "OK_CANCEL") {
        // Only the left button carries the notice's action; Cancel just closes the panel.
        OnShowPopup(notice.title, notice.content, then(close), "OK", close, "Cancel");
    } else if (type == "OK_ONLY_CAN_CLOSE") {
        OnShowPopup(notice.title, notice.content, then(close), "OK", nullptr, "");
    } else if (type == "OK_ONLY_CANNOT_CLOSE") {
        engine::Log::Error(msgjson::Write(notice).dump());
        // The button's own step does nothing here, so the panel stays up after a press and the
        // action can be run again.
        OnShowPopup(notice.title, notice.content, then([] {}), "OK", nullptr, "");
    } else if (extra) {
        // No panel for an unknown type; the action still waits on the left button until the next
        // notice replaces it.
        left_ = extra;
    }
}

void NotifyFromServer::Awake() {
    SingletonDontDestroy<NotifyFromServer>::Awake();
    // The listeners hold a checked reference instead of the bare pointer, so a click after the
    // panel is destroyed does nothing.
    engine::Ref<NotifyFromServer> self(this);
    if (btnLeft)
        btnLeft->onClick.AddListener(this, [self] {
            if (self) self->PressLeft();
        });
    if (btnRight)
        btnRight->onClick.AddListener(this, [self] {
            if (self) self->PressRight();
        });
    Draw();
}

void NotifyFromServer::Draw() {
    if (txtTitle) txtTitle->SetText(title_);
    if (txtContent) txtContent->SetText(content_);
    if (txtLeft) txtLeft->SetText(leftLabel_);
    if (txtRight) txtRight->SetText(rightLabel_);
    // A button is visible exactly when it has an action, which is how passing nullptr to
    // OnShowPopup hides the right one.
    if (btnLeft) btnLeft->gameObject()->SetActive(static_cast<bool>(left_));
    if (btnRight) btnRight->gameObject()->SetActive(static_cast<bool>(right_));
    if (popup) popup->SetActive(shown_);
}

void NotifyFromServer::OnShowPopup(const std::string& title, const std::string& content, Action leftAction,
                                   const std::string& leftLabel, Action rightAction,
                                   const std::string& rightLabel) {
    title_ = title;
    content_ = content;
    left_ = std::move(leftAction);
    right_ = std::move(rightAction);
    leftLabel_ = leftLabel;
    rightLabel_ = rightLabel;
    shown_ = true;
    Draw();
}

// Text and actions are kept; clearing the flag is enough, because both press methods test it.
void NotifyFromServer::DisablePopup() {
    shown_ = false;
    Draw();
}

void NotifyFromServer::PressLeft() {
    if (shown_ && left_) {
        // Runs a copy because the action may show another notice, which assigns left_ and would
        // destroy the function while it is still running.
        Action run = left_;
        run();
    }
}

void NotifyFromServer::PressRight() {
    if (shown_ && right_) {
        Action run = right_;
        run();
    }
}
