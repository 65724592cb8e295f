#pragma once
// QEVNotiManager: the return reminders. When the player's data has loaded it prepares one
// reminder with a random text and hands it to PushNotiManager; it also reads the payload of a
// notification that opened the game. A MonoSingleton; main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Fields.h"
#include "shell/MonoSingleton.h"

struct NotiData {
    enum class NotiType : int32_t { None = 0, Research = 1 };
    NotiType type = NotiType::None;
    int32_t targetId = 0;
    int32_t indexText = 0;
    std::string details;

    std::string ToJson() const;
    // None when the text is not a JSON object of these fields.
    static std::optional<NotiData> FromJson(const std::string& text);
};

class QEVNotiManager : public MonoSingleton<QEVNotiManager> {
public:
    static const std::array<const char*, 10> CONTENT_RESEARCH_NOTI;

    FIELDS(QEVNotiManager, engine::Behaviour)

    void Init() override;
    void OnGameOpenedByNoti(const std::string& intentData);
    void DelayedSetupShowNoti();
    void RegisterNotiForResearch();
    // The reminder at that index as the player reads it.
    static std::string ReminderText(int index);

    // The text last handed to the analytics hook for an opened notification (it sends nothing).
    std::string lastOpenedText;

private:
    void LogOpenedNoti(const std::string& text);
};
