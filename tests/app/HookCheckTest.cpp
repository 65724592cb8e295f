// Every hook, seam and handler slot through which a library reaches code above it (or a platform
// service) is filled by the game's own start-up. The executable's start-up runs headless in this
// process, up to the first level being played, and then each slot is asked whether it holds
// something. The headers are read as well: a header that declares a slot this table does not know
// fails the check, so a new hook cannot arrive without a start-up that installs it, or without the
// reason it needs none written down here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdWarehouseSeam.h"
#include "data/CostPlatform.h"
#include "data/EventTypeAction.h"
#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/GameplaySignals.h"
#include "data/LevelConfigs.h"
#include "data/LogGameAnalyticsSeam.h"
#include "data/MissionActions.h"
#include "data/RoomConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserVIPDatas.h"
#include "events/common/HomePageSeam.h"
#include "events/leaderboard/LeaderBoardLayout.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "features/progression/BattlePassWidgets.h"
#include "features/progression/HomeWalkThroughSeam.h"
#include "features/progression/LeaderBoardLayoutSeam.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/SavingsScreens.h"
#include "gameplay/BoosterUnlockSeam.h"
#include "gameplay/GameScene.h"
#include "gameplay/HomeScene.h"
#include "gameplay/InGameMenuManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LoadingScenes.h"
#include "gameplay/LoginGatedQueueSeam.h"
#include "gameplay/LoseGameDialog.h"
#include "gameplay/TutorialManagerSeam.h"
#include "home/HomeFeatureSeams.h"
#include "home/MissionDialogs.h"
#include "online/config/CRemoteConfigManager.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "platform/core/FreshGame.h"
#include "platform/services/AdsService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/services/StoreService.h"
#include "settings/LevelMapLayoutSeam.h"
#include "settings/SettingsDialogs.h"
#include "shell/HomeActionQueueSeam.h"
#include "shell/SaveHooks.h"
#include "shop/ShopSeams.h"
#include "tests/app/InProcessGame.h"
#include "widgets/HomeStorePagerSeam.h"
#include "widgets/UserProfileHandlerSeam.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- what the headers declare

// A slot holder as a header declares it: "path: Class::name", with the members of its hooks
// struct when it takes or hands out one (each member is a slot of its own).
using Declared = std::map<std::string, std::vector<std::string>>;

// Blanks comments out before the scan, so that a slot or a brace mentioned in a comment is not
// taken for a declaration. Positions found later are positions in this stripped text, not in the
// file on disk.
std::string StripComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            // The inner loop stops on the newline and the outer ++i then steps over it, so it is
            // put back here. Without it the next line would be joined to the code before the
            // comment.
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            // Leaves i on the closing slash, which the outer ++i then passes. A block comment that
            // never closes puts i at the end of the text, and the rest is dropped.
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsWordChar(char c) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads the next word and leaves i just behind it, so calls can be chained: from behind "static"
// in "static void Install(", the first call gives "void" and the second "Install". When something
// other than a word follows the white space, the result is empty and i rests on that character.
std::string WordAt(const std::string& s, std::size_t& i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const std::size_t begin = i;
    while (i < s.size() && IsWordChar(s[i])) ++i;
    return s.substr(begin, i - begin);
}

// The index of the bracket closing the one at `open`; npos when it never closes.
std::size_t Closing(const std::string& s, std::size_t open, char opening, char closing) {
    // Counts nesting from the opening bracket itself, so `open` must be the index of one. In
    // "{a{b}c}" with open 0 the depth goes 1, 2, 1, 0 and the result is index 6.
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == opening) ++depth;
        if (s[i] == closing && --depth == 0) return i;
    }
    return std::string::npos;
}

// Every place `token` starts as a whole word.
std::vector<std::size_t> Find(const std::string& s, const std::string& token) {
    // The character before a match must not belong to a word, and neither must the one after it
    // when the token itself ends in a word character. So "static" is not found in "static_cast",
    // while "std::function<" may be followed directly by "void".
    std::vector<std::size_t> at;
    for (std::size_t i = s.find(token); i != std::string::npos; i = s.find(token, i + 1))
        if ((i == 0 || !IsWordChar(s[i - 1])) &&
            (i + token.size() >= s.size() || !IsWordChar(token.back()) || !IsWordChar(s[i + token.size()])))
            at.push_back(i);
    return at;
}

// The body of a class as positions in the stripped text: `begin` is its opening brace and `end`
// its closing one, or npos when the braces don't balance.
struct ClassRange {
    std::string name;
    std::size_t begin, end;
};

// Finds the classes and structs that have a body. The ranges come class by class first and then
// struct by struct, not in text order, and a nested type gets a range of its own besides the outer
// one.
std::vector<ClassRange> Classes(const std::string& s) {
    std::vector<ClassRange> ranges;
    for (const char* keyword : {"class", "struct"}) {
        for (std::size_t at : Find(s, keyword)) {
            // "enum class" names no type that could hold slots. The test on `at` keeps the
            // subtraction from wrapping round near the start of the text.
            if (at >= 5 && s.compare(at - 5, 5, "enum ") == 0) continue;
            std::size_t i = at + std::string(keyword).size();
            const std::string name = WordAt(s, i);
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            // Drops the keyword where it opens no body: a template parameter, as in "template
            // <class F>" or "<class A, class B>", and a forward declaration such as "class Foo;".
            if (name.empty() || i >= s.size() || s[i] == '>' || s[i] == ',' || s[i] == ';') continue;
            // Whichever comes first decides: a brace opens the body, even behind a list of base
            // classes, while a semicolon means the keyword only appeared inside some other
            // declaration.
            const std::size_t open = s.find_first_of("{;", i);
            if (open == std::string::npos || s[open] == ';') continue;
            ranges.push_back({name, open, Closing(s, open, '{', '}')});
        }
    }
    return ranges;
}

std::string ClassAround(const std::vector<ClassRange>& classes, std::size_t at) {
    // Of the ranges around the position, the one that begins last is the innermost. With an outer
    // class over 10 to 200 and a nested one over 50 to 90, position 60 lies in both and the nested
    // one wins, since 50 is greater than 10. Outside all classes the name is empty.
    const ClassRange* inner = nullptr;
    for (const ClassRange& c : classes)
        if (c.begin < at && at < c.end && (!inner || c.begin > inner->begin)) inner = &c;
    return inner ? inner->name : "";
}

// The std::function members of a struct's body, by name.
std::vector<std::string> FunctionMembers(const std::string& body) {
    std::vector<std::string> members;
    std::size_t start = 0;
    // Only a semicolon at depth 0 ends a member. Those inside a method's body or a nested struct
    // are passed over, so the members of a nested hooks struct are not credited to the class
    // around it.
    int depth = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '(' || body[i] == '{' || body[i] == '<') ++depth;
        if (body[i] == ')' || body[i] == '}' || body[i] == '>') --depth;
        if (body[i] != ';' || depth != 0) continue;
        std::string statement = body.substr(start, i - start);
        start = i + 1;
        // Only a statement that starts with the function type counts; 14 is the length of
        // "std::function<". A static slot starts with "static" instead and is left to ScanHeader,
        // which gives it a key of its own.
        const std::size_t first = statement.find_first_not_of(" \t\n");
        if (first == std::string::npos || statement.compare(first, 14, "std::function<") != 0) continue;
        // The default value is cut off first, so that the last word left is the member's name.
        // With no '=' the position is npos and substr keeps the whole statement.
        const std::size_t assign = statement.find('=');
        std::string declarator = statement.substr(0, assign);
        std::size_t end = declarator.find_last_not_of(" \t\n");
        // Walks back from the last character to the start of the word: "std::function<void(int)>
        // onDone" gives "onDone". `end` is the index of the last letter, hence the + 1 in the
        // length below.
        std::size_t begin = end;
        while (begin > 0 && IsWordChar(declarator[begin - 1])) --begin;
        members.push_back(declarator.substr(begin, end + 1 - begin));
    }
    return members;
}

// Adds one header's slot holders to `declared`. It first learns which aliases and structs of the
// header stand for functions, then looks for the three forms a slot takes: a static function
// member, a static Install or Set method, and a static Get that hands out a hooks struct. `rel`
// becomes the first part of each key, so moving a header changes its keys.
void ScanHeader(const fs::path& file, const std::string& rel, Declared& declared) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string s = StripComments(buffer.str());
    // The three forms below all depend on one of these two types being spelled out in the header
    // itself, so the rest of the work is skipped when neither occurs.
    if (s.find("std::function<") == std::string::npos && s.find("std::shared_ptr<") == std::string::npos)
        return;
    const std::vector<ClassRange> classes = Classes(s);
    // Names such as Handler in "using Handler = std::function<void()>", needed because an
    // installer may take its function under that name alone. They are collected per header, so an
    // alias is recognised only in the header that declares it.
    std::set<std::string> aliases;
    for (std::size_t at : Find(s, "using")) {
        std::size_t i = at + 5;
        const std::string name = WordAt(s, i);
        const std::size_t eq = s.find_first_not_of(" \t\n", i);
        if (eq != std::string::npos && s[eq] == '=' &&
            s.compare(s.find_first_not_of(" \t\n", eq + 1), 14, "std::function<") == 0)
            aliases.insert(name);
    }
    // Structs with function members, by bare name. Classes without such members stay out, so that
    // merely naming one in a parameter list doesn't make a method a slot.
    std::map<std::string, std::vector<std::string>> hookStructs;
    for (const ClassRange& c : classes) {
        // An unclosed body has no usable length for the substr below.
        if (c.end == std::string::npos) continue;
        std::vector<std::string> members = FunctionMembers(s.substr(c.begin + 1, c.end - c.begin - 1));
        if (!members.empty()) hookStructs[c.name] = members;
    }
    auto key = [&](std::size_t at, const std::string& name) {
        // Builds the string that Expected() must spell in exactly the same way, for example
        // "shell/SaveHooks.h: SaveHooks::Set".
        return rel + ": " + ClassAround(classes, at) + "::" + name;
    };
    // A static std::function member set from outside (held as it is, or fresh in a fresh game).
    std::vector<std::size_t> members = Find(s, "static inline std::function<");
    // Both spellings go into one list, because the name is taken from the end of the declarator
    // and so doesn't depend on how deeply the type is wrapped.
    for (std::size_t at : Find(s, "static inline engine::Fresh<std::function<")) members.push_back(at);
    for (std::size_t at : members) {
        // Stopping at the first semicolon works even when the default value is a lambda with
        // semicolons in its body, since everything from '=' on is cut away next.
        const std::size_t semicolon = s.find(';', at);
        std::string declarator = s.substr(at, semicolon - at);
        declarator = declarator.substr(0, declarator.find('='));
        std::size_t end = declarator.find_last_not_of(" \t\n");
        std::size_t begin = end;
        while (begin > 0 && IsWordChar(declarator[begin - 1])) --begin;
        // Indexing the map is what records the slot. Its member list stays empty, because the
        // static member is itself the single slot.
        declared[key(at, declarator.substr(begin, end + 1 - begin))];
    }
    // A static installer or setter that takes a function, a hooks struct or a service.
    for (std::size_t at : Find(s, "static")) {
        std::size_t i = at + 6;
        const std::string type = WordAt(s, i);
        // The word right behind "static" must be the return type. "static inline" members stop
        // here, having been taken up above, and so do getters that return something else.
        if (type != "void" && type != "bool") continue;
        const std::string name = WordAt(s, i);
        if (name.rfind("Install", 0) != 0 && name.rfind("Set", 0) != 0) continue;
        const std::size_t open = s.find_first_not_of(" \t\n", i);
        if (open == std::string::npos || s[open] != '(') continue;
        // The text from the opening parenthesis up to, but not including, the closing one; nested
        // parentheses, as in std::function<void(int)>, are balanced by Closing.
        const std::string params = s.substr(open, Closing(s, open, '(', ')') - open);
        std::vector<std::string> members;
        // A shared_ptr marks a slot only for an Install method, the way the platform services are
        // put in place. A Set method with a shared_ptr parameter is treated as an ordinary setter.
        bool takesHook =
            params.find("std::function<") != std::string::npos ||
            (name.rfind("Install", 0) == 0 && params.find("std::shared_ptr<") != std::string::npos);
        // Looks at each word of the parameter list, since the alias or struct name may stand
        // behind const or a namespace. For a hooks struct its members are kept too, so that the
        // check can ask for each of them by name.
        for (std::size_t w = 0; w < params.size();) {
            while (w < params.size() && !IsWordChar(params[w])) ++w;
            const std::string word = WordAt(params, w);
            if (aliases.count(word)) takesHook = true;
            if (auto found = hookStructs.find(word); found != hookStructs.end()) {
                takesHook = true;
                members = found->second;
            }
        }
        if (!takesHook) continue;
        // Overloads share one key. The list is filled only while it is empty, so an overload that
        // takes a single function doesn't wipe the members found through one that takes the
        // struct.
        std::vector<std::string>& slot = declared[key(at, name)];
        if (slot.empty()) slot = members;
    }
    // A hooks struct handed out to be written into.
    for (std::size_t at : Find(s, "static")) {
        // Here the return type itself must be a hooks struct, followed by '&' and the name Get.
        // With "static const Hooks& Get()" the word read is "const", so a read-only view doesn't
        // count as a slot.
        std::size_t i = at + 6;
        const std::string type = WordAt(s, i);
        auto found = hookStructs.find(type);
        if (found == hookStructs.end()) continue;
        const std::size_t amp = s.find_first_not_of(" \t\n", i);
        if (amp == std::string::npos || s[amp] != '&') continue;
        std::size_t j = amp + 1;
        if (WordAt(s, j) == "Get") declared[key(at, "Get")] = found->second;
    }
}

// Runs ScanHeader over the listed source folders and their subfolders. Of the platform only its
// services are read, and a new source folder has to be added to the list before its slots are
// noticed. A listed folder that no longer exists makes the directory iterator throw, which fails
// the test.
Declared ScanSources() {
    const fs::path root(KELVORA_SOURCE_DIR);
    Declared declared;
    for (const char* folder : {"ads", "analytics", "app", "data", "events", "features", "gameplay", "home",
                               "online", "settings", "shell", "shop", "widgets", "platform/services"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            // generic_string writes forward slashes on every platform, as the keys in Expected()
            // do.
            ScanHeader(entry.path(), fs::relative(entry.path(), root).generic_string(), declared);
        }
    }
    return declared;
}

// ---------------------------------------------------------------- what the start-up must fill

struct Slot {
    std::string name;
    // May be empty only when needsNone gives the reason, because the start-up check calls it
    // without looking otherwise.
    std::function<bool()> installed;
    const char* needsNone = nullptr;  // why production leaves this one empty
};

// What is expected under one key: either slots to ask about, or a reason and no slots. The reason
// also stops the comparison with the members found in the header.
struct Holder {
    std::vector<Slot> slots;
    const char* needsNone = nullptr;  // the whole holder is not a hook production fills
};

// Turns an accessor for one function member into a question about whether it is set. The accessor
// runs when the question is asked, not when the table is built, so the table can be made without a
// running game and gives the state of that moment.
template <class F>
Slot Filled(std::string name, F&& member) {
    return {std::move(name), [member] { return static_cast<bool>(member()); }};
}

// For a holder with a single slot, where the question is usually a static query method passed by
// address. The slot's name only serves the failure message.
Holder One(std::function<bool()> installed) {
    return {{{"installed", std::move(installed)}}};
}

Holder Unfilled(const char* reason) {
    return {{}, reason};
}

// Each holder with its slots, or the reason it needs none. The keys are the scanner's.
std::map<std::string, Holder> Expected() {
    constexpr const char* kStandIn = "falls back to its local stand-in when nothing is installed";
    std::map<std::string, Holder> expected;
    auto& e = expected;
    // Each slot captures this lambda by value although the name is a reference, so the slots stay
    // valid after Expected() has returned. It fetches the installed handlers anew at each call.
    // The same pattern is used for the other hooks structs below.
    const auto& ads = [] { return AdWarehouseSeam::Installed(); };
    e["ads/AdWarehouseSeam.h: AdWarehouseSeam::Install"] = {{
        Filled("sendAdLog", [ads] { return ads().sendAdLog; }),
        Filled("logBanner", [ads] { return ads().logBanner; }),
        Filled("analyticsModuleReady", [ads] { return ads().analyticsModuleReady; }),
    }};
    for (const char* name : {"_onInitializeAdmob", "_onSetIronSourceConsent", "_onShowPopupATT"})
        e[std::string("ads/OrvexUMP.h: OrvexUMP::") + name] =
            Unfilled("the answer of the consent request in progress, given by each ShowConsentForm call");
    e["data/BaseUserData.h: BaseUserData::SetSaveHook"] =
        Unfilled("a test's catch of the save requests; empty, they go to the save manager");
    const auto& cost = [] { return CostPlatform::InstalledFacades(); };
    // Built once and shared, because the same facades can be installed all together or in two
    // parts, and each of the three installers has its own key.
    const Slot video = Filled("showVideoReward", [cost] { return cost().showVideoReward; });
    const Slot interstitial = Filled("showInterstitial", [cost] { return cost().showInterstitial; });
    const Slot initialized = Filled("isInitialized", [cost] { return cost().isInitialized; });
    const Slot buy = Filled("buyProduct", [cost] { return cost().buyProduct; });
    const Slot money = Filled("formatMoneyLocal", [cost] { return cost().formatMoneyLocal; });
    e["data/CostPlatform.h: CostPlatform::Install"] = {{
        video,
        interstitial,
        initialized,
        buy,
        money,
        {"playSound", nullptr, "empty plays the price kinds' sounds on the sound manager; tests listen here"},
    }};
    e["data/CostPlatform.h: CostPlatform::InstallAds"] = {{video, interstitial}};
    e["data/CostPlatform.h: CostPlatform::InstallPurchases"] = {{initialized, buy, money}};
    // One method fills a slot per event kind, and the scan sees just the method. The kinds are
    // therefore listed by hand, and a new kind needs a line here, because the comparison with the
    // headers cannot ask for it.
    e["data/EventTypeAction.h: EventTypeAction::InstallKind"] = {{
        {"STAR", [] { return EventTypeAction::IsKindInstalled(GameEventType::STAR); }},
        {"BRACKET", [] { return EventTypeAction::IsKindInstalled(GameEventType::BRACKET); }},
        {"WIN_STREAK", [] { return EventTypeAction::IsKindInstalled(GameEventType::WIN_STREAK); }},
        {"RUSH_HOUR", [] { return EventTypeAction::IsKindInstalled(GameEventType::RUSH_HOUR); }},
    }};
    e["data/FeatureConfigs.h: WheelHandler::SetCanSpinCallback"] =
        Unfilled("a listener of the wheel screens; no screen listening is a valid state");
    e["data/FeatureConfigs.h: BagHandler::SetPresenter"] = One(&BagHandler::HasPresenter);
    e["data/FeatureSeams.h: MissionRouter::Install"] = One(&MissionRouter::IsInstalled);
    e["data/FeatureSeams.h: RewardDisplay::Install"] = One(&RewardDisplay::IsInstalled);
    e["data/GameplaySignals.h: GameplaySignals::InstallPassengerQuery"] =
        One(&GameplaySignals::IsPassengerQueryInstalled);
    // As with the event kinds, the argument chooses the slot, so each unlock type needs its own
    // line.
    e["data/LevelConfigs.h: LevelUnlockAction::Install"] = {{
        {"ROOM", [] { return LevelUnlockAction::IsInstalled(LevelUnlockType::ROOM); }},
        {"EVENT", [] { return LevelUnlockAction::IsInstalled(LevelUnlockType::EVENT); }},
        {"FEATURE", [] { return LevelUnlockAction::IsInstalled(LevelUnlockType::FEATURE); }},
        {"GAME_BOOSTER", [] { return LevelUnlockAction::IsInstalled(LevelUnlockType::GAME_BOOSTER); }},
    }};
    e["data/LevelConfigs.h: LevelUnlockAction::InstallShopUnlocked"] =
        One(&LevelUnlockAction::IsShopUnlockedInstalled);
    const auto& analytics = [] { return LogGameAnalyticsSeam::InstalledHandlers(); };
    e["data/LogGameAnalyticsSeam.h: LogGameAnalyticsSeam::Install"] = {{
        Filled("logEvent", [analytics] { return analytics().logEvent; }),
        Filled("setUserProperties", [analytics] { return analytics().setUserProperties; }),
        Filled("sendResourceLog", [analytics] { return analytics().sendResourceLog; }),
        Filled("bindUpperHandlers", [analytics] { return analytics().bindUpperHandlers; }),
    }};
    e["data/MissionActions.h: MissionGoTo::Install"] = One(&MissionGoTo::IsInstalled);
    e["data/PrivilegeBoostHandler.h: PrivilegeBoostHandler::SetChangeCallback"] =
        Unfilled("a listener of one boost kind's changes; nothing listening is a valid state");
    e["data/RoomConfigs.h: StoreBagLookup::Install"] = One(&StoreBagLookup::IsInstalled);
    e["data/UserBattlePassDatas.h: UserBattlePassDatas::SetNewSeasonPresenter"] =
        One(&UserBattlePassDatas::HasNewSeasonPresenter);
    e["data/UserVIPDatas.h: UserVIPDatas::SetLevelUpPresenter"] = One(&UserVIPDatas::HasLevelUpPresenter);
    e["events/common/HomePageSeam.h: HomePageSeam::Install"] = One(&HomePageSeam::IsInstalled);
    e["events/leaderboard/LeaderBoardLayout.h: LeaderBoardLayout::InstallDataSource"] =
        One(&LeaderBoardLayout::IsDataSourceInstalled);
    e["events/winstreak/EventWinStreakAction.h: EventWinStreakAction::InstallShowDialog"] =
        One(&EventWinStreakAction::IsShowDialogInstalled);
    e["features/progression/BattlePassWidgets.h: MissionRowSeam::Install"] =
        One(&MissionRowSeam::IsInstalled);
    const auto& walk = [] { return HomeWalkThroughSeam::Get(); };
    // The names must match the struct's members letter for letter. A member added in the header
    // without a line here is reported by the first test, and a member left unset by the start-up
    // is reported by the second.
    e["features/progression/HomeWalkThroughSeam.h: HomeWalkThroughSeam::Install"] = {{
        Filled("beginTutorial", [walk] { return walk().beginTutorial; }),
        Filled("hasTutorialTarget", [walk] { return walk().hasTutorialTarget; }),
        Filled("isTutorialShow", [walk] { return walk().isTutorialShow; }),
        Filled("isTutorialRunning", [walk] { return walk().isTutorialRunning; }),
        Filled("isAnyDialog", [walk] { return walk().isAnyDialog; }),
        Filled("isInputFree", [walk] { return walk().isInputFree; }),
        Filled("moveToHome", [walk] { return walk().moveToHome; }),
        Filled("buttonPlace", [walk] { return walk().buttonPlace; }),
        Filled("playUnlock", [walk] { return walk().playUnlock; }),
        Filled("freeStoreItem", [walk] { return walk().freeStoreItem; }),
        Filled("openBagDialog", [walk] { return walk().openBagDialog; }),
        Filled("checkCanUnlockRoom", [walk] { return walk().checkCanUnlockRoom; }),
        Filled("showHand", [walk] { return walk().showHand; }),
        Filled("hideHand", [walk] { return walk().hideHand; }),
    }};
    e["features/progression/LeaderBoardLayoutSeam.h: LeaderBoardLayoutSeam::Install"] =
        One(&LeaderBoardLayoutSeam::IsInstalled);
    e["features/progression/ProfileScreens.h: UserProfileDialog::SetVipDialogOpener"] =
        One(&UserProfileDialog::HasVipDialogOpener);
    e["features/progression/SavingsScreens.h: IdleIncomeHandler::SetQueuePresenter"] =
        One(&IdleIncomeHandler::HasQueuePresenter);
    e["gameplay/BoosterUnlockSeam.h: BoosterUnlockSeam::Install"] = One(&BoosterUnlockSeam::IsInstalled);
    e["gameplay/GameScene.h: GameScene::SetHooks"] = {{
        Filled("showSalePackageInGame", [] { return GameScene::GetHooks().showSalePackageInGame; }),
        Filled("showAdsBonus", [] { return GameScene::GetHooks().showAdsBonus; }),
        Filled("onBeginGameMatch", [] { return GameScene::GetHooks().onBeginGameMatch; }),
    }};
    e["gameplay/HomeScene.h: HomeScene::SetOnLoadSceneDone"] = One(&HomeScene::HasOnLoadSceneDone);
    // A plain static member has no query method to call, so the function itself is converted. The
    // cast is needed because std::function converts to bool only explicitly.
    e["gameplay/InGameMenuManager.h: LiveTopBarUI::parseRefill"] =
        One([] { return static_cast<bool>(LiveTopBarUI::parseRefill); });
    e["gameplay/IngameBoosterHandler.h: IngameBoosterHandler::onCompleteCarBoosterAnimDone"] =
        Unfilled("the end of the car booster's animation in progress, set by the board at each use");
    e["gameplay/JoinGameManager.h: JoinGameManager::SetEventEndHandler"] =
        One(&JoinGameManager::HasEventEndHandler);
    e["gameplay/JoinGameManager.h: JoinGameManager::SetRoomEndHandler"] =
        One(&JoinGameManager::HasRoomEndHandler);
    e["gameplay/LoadingScenes.h: LoadingScenes::SetRankingCheck"] = One(&LoadingScenes::HasRankingCheck);
    e["gameplay/LoginGatedQueueSeam.h: LoginGatedQueueSeam::Install"] =
        One(&LoginGatedQueueSeam::IsInstalled);
    e["gameplay/LoseGameDialog.h: LoseGameDialog::openShop"] =
        One([] { return static_cast<bool>(LoseGameDialog::openShop); });
    e["gameplay/TutorialManagerSeam.h: TutorialManagerSeam::Install"] =
        One(&TutorialManagerSeam::IsInstalled);
    const auto& home = [] { return HomeFeatureSeams::Get(); };
    // Keyed by Get rather than Install: the features write their functions straight into the
    // struct that Get hands out, and the slots read them back through the same call.
    e["home/HomeFeatureSeams.h: HomeFeatureSeams::Get"] = {{
        Filled("dailyRewardCanClaim", [home] { return home().dailyRewardCanClaim; }),
        Filled("dailyRewardShowDialog", [home] { return home().dailyRewardShowDialog; }),
        Filled("salePackageShowDialog", [home] { return home().salePackageShowDialog; }),
        Filled("offerPackageShowDialog", [home] { return home().offerPackageShowDialog; }),
        Filled("adsBonusShowDialog", [home] { return home().adsBonusShowDialog; }),
        Filled("idleIncomeShowDialog", [home] { return home().idleIncomeShowDialog; }),
        Filled("flashOfferShowAndParseDialog", [home] { return home().flashOfferShowAndParseDialog; }),
        Filled("piggyBankAnimateCollectGems", [home] { return home().piggyBankAnimateCollectGems; }),
        Filled("rushHourExists", [home] { return home().rushHourExists; }),
        Filled("rushHourToggleEventIcon", [home] { return home().rushHourToggleEventIcon; }),
        Filled("rushHourOnLoadHomeSceneDone", [home] { return home().rushHourOnLoadHomeSceneDone; }),
        Filled("eventPageParseData", [home] { return home().eventPageParseData; }),
        Filled("storeDelayRebuildLayout", [home] { return home().storeDelayRebuildLayout; }),
        Filled("storeMoveToCoin", [home] { return home().storeMoveToCoin; }),
        Filled("storeMoveToSkipit", [home] { return home().storeMoveToSkipit; }),
        Filled("storeMoveToFreeItem", [home] { return home().storeMoveToFreeItem; }),
        Filled("roomJoinRoom", [home] { return home().roomJoinRoom; }),
        Filled("roomCheckCanUnlockRoom", [home] { return home().roomCheckCanUnlockRoom; }),
        Filled("bagDoHaveBag", [home] { return home().bagDoHaveBag; }),
        Filled("battlePassShowDialog", [home] { return home().battlePassShowDialog; }),
        Filled("regionRankingParseData", [home] { return home().regionRankingParseData; }),
        Filled("makeUnlockAction", [home] { return home().makeUnlockAction; }),
    }};
    e["home/HomePageManager.h: HomePageManager::drawUniform"] =
        Unfilled("a test's draw for the pop-up chooser; empty, the chooser draws from the shared generator");
    e["home/MissionDialogs.h: MissionRoutes::Get"] = {{
        Filled("wheelShowDialog", [] { return MissionRoutes::Get().wheelShowDialog; }),
        Filled("battlePassPurchaseShowDialog",
               [] { return MissionRoutes::Get().battlePassPurchaseShowDialog; }),
    }};
    e["online/config/CRemoteConfigManager.h: CRemoteConfigManager::currentLevelUI"] =
        One([] { return static_cast<bool>(CRemoteConfigManager::currentLevelUI); });
    e["online/sdk/FPlayerInfoRepo.h: FPlayerInfoRepo::abTestingValueSource"] =
        One([] { return static_cast<bool>(FPlayerInfoRepo::abTestingValueSource); });
    e["online/sdk/FPlayerInfoRepo.h: FPlayerInfoRepo::abTestingVariableSource"] =
        One([] { return static_cast<bool>(FPlayerInfoRepo::abTestingVariableSource); });
    // The five services from here to StoreService must have an implementation in place once the
    // game has started, unlike the ten in the loop after them, which may stay empty.
    e["platform/services/AdsService.h: AdsService::Install"] =
        One([] { return engine::AdsService::Current(); });
    e["platform/services/ConsentForm.h: ConsentForm::Install"] =
        One([] { return engine::ConsentForm::Current(); });
    e["platform/services/MediationSdk.h: MediationSdk::Install"] =
        One([] { return engine::MediationSdk::Current(); });
    e["platform/services/MobileAdsSdk.h: MobileAdsSdk::Install"] =
        One([] { return engine::MobileAdsSdk::Current(); });
    e["platform/services/StoreService.h: StoreService::Install"] =
        One([] { return engine::StoreService::Current(); });
    // Each string carries the header and the class together, because one header can declare two
    // services: "AttributionService.h: InstallReferrerService" becomes
    // "platform/services/AttributionService.h: InstallReferrerService::Install".
    for (const char* service :
         {"AdvertisingIdService.h: AdvertisingIdService", "AnalyticsService.h: AnalyticsService",
          "AttributionService.h: AttributionService", "AttributionService.h: InstallReferrerService",
          "CredentialStore.h: CredentialStore", "DeviceServices.h: DeviceServices",
          "GameServicesService.h: GameServicesService", "PushService.h: PushService",
          "RemoteConfigService.h: RemoteConfigService", "SecureSettingsService.h: SecureSettingsService"})
        e[std::string("platform/services/") + service + "::Install"] = Unfilled(kStandIn);
    e["settings/LevelMapLayoutSeam.h: LevelMapLayoutSeam::Install"] = One(&LevelMapLayoutSeam::IsInstalled);
    e["settings/SettingsDialogs.h: SettingsDialog::restorePurchases"] =
        One([] { return static_cast<bool>(SettingsDialog::restorePurchases); });
    e["shell/HomeActionQueueSeam.h: HomeActionQueueSeam::Install"] = One(&HomeActionQueueSeam::IsInstalled);
    // A second method of the same seam is a slot of its own, asked through its own query; filling
    // one says nothing about the other.
    e["shell/HomeActionQueueSeam.h: HomeActionQueueSeam::InstallNamed"] =
        One(&HomeActionQueueSeam::IsNamedInstalled);
    e["shell/SaveHooks.h: SaveHooks::Set"] = {{
        Filled("registerCallbackOnDataLoaded", [] { return SaveHooks::Get().registerCallbackOnDataLoaded; }),
        Filled("saveDataInstantly", [] { return SaveHooks::Get().saveDataInstantly; }),
    }};
    e["shop/ShopSeams.h: BagDialogSeam::Install"] = One(&BagDialogSeam::IsInstalled);
    e["widgets/HomeStorePagerSeam.h: HomeStorePagerSeam::Install"] = One(&HomeStorePagerSeam::IsInstalled);
    const auto& profile = [] { return UserProfileHandlerSeam::InstalledQueries(); };
    e["widgets/UserProfileHandlerSeam.h: UserProfileHandlerSeam::Install"] = {{
        Filled("sprAvatar", [profile] { return profile().sprAvatar; }),
        Filled("sprFrameAvatar", [profile] { return profile().sprFrameAvatar; }),
        Filled("isLoadDone", [profile] { return profile().isLoadDone; }),
        Filled("showOpponentDialog", [profile] { return profile().showOpponentDialog; }),
    }};
    return expected;
}

// ---------------------------------------------------------------- the check

TEST(HookCheck, EveryDeclaredSlotIsKnownToTheCheck) {
    // Compares the headers with the table in both directions and starts no game: nothing here
    // calls a slot's `installed`, only keys and member names are matched.
    const Declared declared = ScanSources();
    const std::map<std::string, Holder> expected = Expected();
    std::vector<std::string> problems;
    for (const auto& [key, members] : declared) {
        auto found = expected.find(key);
        if (found == expected.end()) {
            problems.push_back(key + " is a slot the check does not know: add what installs it");
            continue;
        }
        // A holder with a reason lists no slots, so each member found in its header would
        // otherwise be reported as unchecked.
        if (found->second.needsNone) continue;
        for (const std::string& member : members) {
            bool listed = false;
            for (const Slot& slot : found->second.slots) listed = listed || slot.name == member;
            if (!listed) problems.push_back(key + ": its member " + member + " is not checked");
        }
    }
    // The way back: a slot that was renamed, moved or removed leaves a stale key here. A rename
    // thus shows up twice, once as an unknown slot and once as a missing one.
    for (const auto& [key, holder] : expected)
        if (!declared.count(key)) problems.push_back(key + " is checked but no header declares it any more");
    // The findings are gathered into one message, so that a single run shows all of them.
    std::string list;
    for (const std::string& p : problems) list += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << list;
    // A lower limit that doesn't depend on the table, so the test can't pass when the scan and the
    // table have both shrunk to little or nothing.
    EXPECT_GT(declared.size(), 50u) << "the scan found the headers";
}

// The inner block ends the game before the reset, so the second half asks about what outlives the
// game object. The order matters: the slots are asked while the level plays, then the game is
// destroyed, then the fresh-game reset runs, and only then are they asked again.
TEST(HookCheck, TheGamesOwnStartUpInstallsEverySlotAndAFreshGameEmptiesIt) {
    {
        apptest::InProcessGame game;
        game.Start();
        // Some slots may be filled only as scenes load, so the questions wait until the level is
        // playing. If it never gets there the test stops here, and the list of missing slots is
        // not built from a half-finished start-up.
        ASSERT_TRUE(game.UntilTheLevelPlays());

        std::string missing;
        // The reasons are honoured at both levels: a whole holder may need nothing, or one slot
        // within a filled holder, like playSound, whose `installed` is empty and must not be
        // called.
        for (const auto& [key, holder] : Expected()) {
            if (holder.needsNone) continue;
            for (const Slot& slot : holder.slots)
                if (!slot.needsNone && !slot.installed()) missing += "\n  " + key + ": " + slot.name;
        }
        EXPECT_TRUE(missing.empty()) << "not installed by the start-up:" << missing;
    }

    // What the start-up installed, the game's end takes back: the next game starts from none.
    engine::FreshGame::Reset();
    std::string kept;
    // The test is turned round: now a slot that still answers true is the failure. No reason is
    // consulted, so each slot that has a question is asked, and only those without one are passed
    // over.
    for (const auto& [key, holder] : Expected())
        for (const Slot& slot : holder.slots)
            if (slot.installed) kept += slot.installed() ? "\n  " + key + ": " + slot.name : "";
    EXPECT_TRUE(kept.empty()) << "still installed in a fresh game:" << kept;
}

}  // namespace
