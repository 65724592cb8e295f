#pragma once
// Level sets the game server pushes, and its notices. After the first successful login the client
// says which level set it holds; the server may answer with level files ("server_levels/Level N.txt",
// "ab_levels/<set>/Level N.txt") that the level lookup reads before its built-in catalogue. Each
// pushed level is decoded and parsed before it is written, so a damaged one never hides a good
// built-in level, and a set folder named by the server must be a plain name inside "ab_levels".
#include <functional>
#include <string>

#include "online/server/GameMessages.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/Singleton.h"

struct BuildConstant {
    static constexpr int BUNDLE_VER_INT = 2;
    static inline int versionOfLevel = 0;
    static constexpr int MAX_LEVEL = 100;
};

namespace Constant {
inline constexpr const char* FOLDER_AB_TESTING_LEVEL = "ab_levels";
inline constexpr const char* FOLDER_SERVER_LEVEL = "server_levels";
}  // namespace Constant

namespace ServerLevels {
void OnUpdateLevels(const ScUpdateLevels& message);
void OnUpdateAbLevels(const SCUpdateABLevels& message);
void OnNotice(const SCPopupData& message);
// A pushed level text is usable: Base64 of Brotli of a JSON object.
bool IsUsableLevelText(const std::string& levelData);
// A set name from the server names one folder inside "ab_levels" and nothing else.
bool IsPlainSetName(const std::string& name);
}  // namespace ServerLevels

class CheckVersionLevel : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("CheckVersionLevel")
public:
    void CheckVersion();
    static void ClearLevelData();
    static int GetMaxLevelsFromServer();
    static int CountItemInFolder(const std::string& path);
    void CheckAbLevel();

protected:
    void Start() override;
};

// The persistent notice panel (template "Prefabs/NotifyFromServer", kept across scene loads, above
// the dialogs). What it shows is kept here too, so the notice logic works with or without the
// panel's widgets; a panel made in code (tests) has none.
class NotifyFromServer : public SingletonDontDestroy<NotifyFromServer> {
public:
    ENGINE_TYPE_NAME("NotifyFromServer")
public:
    using Action = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefabs/NotifyFromServer";

    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Button> btnLeft;
    engine::Ref<engine::Button> btnRight;
    engine::Ref<engine::Text> txtLeft;
    engine::Ref<engine::Text> txtRight;
    FIELDS(NotifyFromServer, SingletonDontDestroy<NotifyFromServer>, popup, txtTitle, txtContent, btnLeft,
           btnRight, txtLeft, txtRight)

    void Notify(const SCPopupData& notice);
    void OnShowPopup(const std::string& title, const std::string& content, Action leftAction,
                     const std::string& leftLabel, Action rightAction, const std::string& rightLabel);
    void DisablePopup();

    bool Shown() const { return shown_; }
    const std::string& Title() const { return title_; }
    const std::string& Content() const { return content_; }
    bool LeftShown() const { return static_cast<bool>(left_); }
    bool RightShown() const { return static_cast<bool>(right_); }
    const std::string& LeftLabel() const { return leftLabel_; }
    const std::string& RightLabel() const { return rightLabel_; }
    void PressLeft();
    void PressRight();

protected:
    void Awake() override;

private:
    // The widgets brought in line with what is kept.
    void Draw();

    bool shown_ = false;
    std::string title_, content_, leftLabel_, rightLabel_;
    Action left_, right_;
};
