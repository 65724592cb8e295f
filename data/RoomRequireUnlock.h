#pragma once
// What a room asks before it unlocks: a kind (`unlockType`), a goal and an id, with one
// requirement object per kind made through the RoomRequireUnlockType registry on first use and
// kept for the record's life. Designer data of the room catalogue; never saved. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/EnumNames.h"
#include "shell/EnumUtility.h"

class RoomRequireUnlockInfo;

enum class RoomRequireUnlockType : int32_t {
    LEVEL = 0,
    TROPHY = 1,
    BOOSTER = 2,
};
ENUM_NAMES(RoomRequireUnlockType, LEVEL, TROPHY, BOOSTER)
DECLARE_ENUM_TYPES(RoomRequireUnlockType, RoomRequireUnlockInfo)

class RoomRequireUnlock {
public:
    int32_t id = 0;
    double goalUnlock = 0;
    RoomRequireUnlockType unlockType = RoomRequireUnlockType::LEVEL;

    RoomRequireUnlock();
    RoomRequireUnlock(RoomRequireUnlockType type, double goal, int32_t id = 0);
    // Copies and moves take the three fields only: the requirement object points back at its own
    // record, so each record makes its own.
    RoomRequireUnlock(const RoomRequireUnlock& other);
    RoomRequireUnlock& operator=(const RoomRequireUnlock& other);
    ~RoomRequireUnlock();

    // The requirement object of the kind, made on first use; none for a kind without a class.
    RoomRequireUnlockInfo* RequireInfo() const;
    // Met only when a requirement object exists and says so.
    bool IsCanUnlock() const;

private:
    // A cache of the behaviour, not part of the record's value (hence mutable).
    mutable std::unique_ptr<RoomRequireUnlockInfo> requireInfo;
};

// Base of the requirement kinds; each answers what the base does unless its kind says otherwise.
// `require` is the record it belongs to (not owned; the record owns this object).
class RoomRequireUnlockInfo {
public:
    const RoomRequireUnlock* require = nullptr;

    virtual ~RoomRequireUnlockInfo() = default;

    virtual bool IsCanUnlock() { return false; }
    virtual bool IsProgress() { return false; }
    virtual std::string GetProgress() { return {}; }
    virtual float GetFill() { return 0; }
    virtual std::string GetName() { return {}; }
    virtual std::string GetDescription() { return {}; }

    void Init(const RoomRequireUnlock& owner) { require = &owner; }

protected:
    double Goal() const { return require ? require->goalUnlock : 0; }
    // "ROOMRULE_REQUIRE_<kind>" of the Feature texts, formatted with the goal.
    std::string DescribeGoal(RoomRequireUnlockType kind) const;
};

// Met once the player level reaches the goal.
class RoomRequireUnlockByLevel : public RoomRequireUnlockInfo {
public:
    double level() const { return Goal(); }
    bool IsCanUnlock() override;
    std::string GetDescription() override;
};

// A trophy goal: never met, as the base answers.
class RoomRequireUnlockByTrophy : public RoomRequireUnlockInfo {
public:
    double trophy() const { return Goal(); }
    std::string GetDescription() override;
};

// A booster goal: never met, as the base answers.
class RoomRequireUnlockByBooster : public RoomRequireUnlockInfo {
public:
    double booster() const { return Goal(); }
    std::string GetDescription() override;
};

// Designer data: {"id": int, "goalUnlock": number, "unlockType": member name or number}; missing
// fields keep their defaults, a bad type fails the read (the asset loader logs the file).
void from_json(const nlohmann::json& json, RoomRequireUnlock& require);
