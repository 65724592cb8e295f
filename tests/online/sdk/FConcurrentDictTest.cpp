// Single-thread behaviour of the SDK dictionary: the compute family's null rules, the lock-free
// reads, the indexer forms, and that every path gives its key lock back.
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>

#include "online/sdk/FConcurrentDict.h"

namespace {

using Text = std::optional<std::string>;  // a nullable text, as the data pool keeps them
constexpr const char* kKey = "k";

// Reaches the lock table so each case can check that no key stays held.
class ProbeDict : public FConcurrentDict<std::string, Text> {
public:
    using FConcurrentDict::FConcurrentDict;
    std::size_t Held() const { return lockMap.HeldCount(); }
    bool HeldByOtherThread(const std::string& key) {
        bool got = true;
        std::thread([&] {
            LockMap<std::string>::Guard guard;
            got = lockMap.TryLock(key, guard);
            if (got) guard->Dispose();
        }).join();
        return !got;
    }
};

std::string Show(const Text& v) {
    return v ? *v : "null";
}
std::string Show(bool b) {
    return b ? "true" : "false";
}
std::string Show(const std::pair<bool, Text>& r) {
    return "(" + Show(r.first) + "," + Show(r.second) + ")";
}
std::string Stored(ProbeDict& d) {
    auto v = d.TryGetValue(kKey);
    return v ? "=" + Show(*v) : "absent";
}

struct Case {
    const char* name;
    std::optional<Text> initial;  // no value: the key is absent
    std::function<std::string(ProbeDict&, int& calls)> op;
    std::string result;
    std::string stored;
    int calls;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"Compute absent, null result", std::nullopt,
     [](ProbeDict& d, int& n) {
         return Show(d.Compute(kKey, [&](bool present, const Text& v) {
             ++n;
             EXPECT_FALSE(present);
             EXPECT_FALSE(v);
             return Text{};
         }));
     },
     "null", "absent", 1},
    {"Compute present, null result removes", Text("a"),
     [](ProbeDict& d, int& n) {
         return Show(d.Compute(kKey, [&](bool, const Text&) { return ++n, Text{}; }));
     },
     "null", "absent", 1},
    {"Compute absent stores", std::nullopt,
     [](ProbeDict& d, int& n) {
         return Show(d.Compute(kKey, [&](bool, const Text&) { return ++n, Text("x"); }));
     },
     "x", "=x", 1},
    {"Compute present sees the stored value", Text("a"),
     [](ProbeDict& d, int& n) {
         return Show(d.Compute(kKey, [&](bool present, const Text& v) {
             ++n;
             EXPECT_TRUE(present);
             return Text(*v + "!");
         }));
     },
     "a!", "=a!", 1},
    {"ComputeIfAbsent absent, null result stores nothing", std::nullopt,
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfAbsent(kKey, [&] { return ++n, Text{}; })); },
     "(true,null)", "absent", 1},
    {"ComputeIfAbsent absent stores", std::nullopt,
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfAbsent(kKey, [&] { return ++n, Text("x"); })); },
     "(true,x)", "=x", 1},
    {"ComputeIfAbsent present calls nothing", Text("a"),
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfAbsent(kKey, [&] { return ++n, Text("x"); })); },
     "(false,a)", "=a", 0},
    {"ComputeIfAbsent procedure, absent: runs, stores nothing", std::nullopt,
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfAbsent(kKey, [&] { ++n; })); }, "true", "absent", 1},
    {"ComputeIfAbsent procedure, present", Text("a"),
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfAbsent(kKey, [&] { ++n; })); }, "false", "=a", 0},
    {"ComputeIfPresent absent calls nothing", std::nullopt,
     [](ProbeDict& d, int& n) {
         return Show(d.ComputeIfPresent(kKey, [&](const Text&) { return ++n, Text("x"); }));
     },
     "(false,null)", "absent", 0},
    {"ComputeIfPresent present, null result removes", Text("a"),
     [](ProbeDict& d, int& n) {
         return Show(d.ComputeIfPresent(kKey, [&](const Text&) { return ++n, Text{}; }));
     },
     "(true,null)", "absent", 1},
    {"ComputeIfPresent present stores", Text("a"),
     [](ProbeDict& d, int& n) {
         return Show(d.ComputeIfPresent(kKey, [&](const Text& v) { return ++n, Text(*v + "b"); }));
     },
     "(true,ab)", "=ab", 1},
    {"ComputeIfPresent procedure, present: stores nothing", Text("a"),
     [](ProbeDict& d, int& n) {
         return Show(d.ComputeIfPresent(kKey, [&](const Text& v) {
             ++n;
             EXPECT_EQ(*v, "a");
         }));
     },
     "true", "=a", 1},
    {"ComputeIfPresent procedure, absent", std::nullopt,
     [](ProbeDict& d, int& n) { return Show(d.ComputeIfPresent(kKey, [&](const Text&) { ++n; })); }, "false",
     "absent", 0},
    {"Add over an existing key replaces", Text("a"),
     [](ProbeDict& d, int&) { return d.Add(kKey, Text("b")), std::string(); }, "", "=b", 0},
    {"Replace absent stores nothing", std::nullopt,
     [](ProbeDict& d, int&) { return Show(d.Replace(kKey, "b")); }, "false", "absent", 0},
    {"Replace present", Text("a"), [](ProbeDict& d, int&) { return Show(d.Replace(kKey, "b")); }, "true",
     "=b", 0},
    {"GetOrSet present ignores orSet", Text("a"),
     [](ProbeDict& d, int&) { return Show(d.GetOrSet(kKey, "x")); }, "a", "=a", 0},
    {"GetOrSet absent stores", std::nullopt, [](ProbeDict& d, int&) { return Show(d.GetOrSet(kKey, "x")); },
     "x", "=x", 0},
    {"GetOrDefault absent never stores", std::nullopt,
     [](ProbeDict& d, int&) { return Show(d.GetOrDefault(kKey, "d")); }, "d", "absent", 0},
    {"Remove present", Text("a"), [](ProbeDict& d, int&) { return Show(d.Remove(kKey)); }, "true", "absent",
     0},
    {"Remove absent", std::nullopt, [](ProbeDict& d, int&) { return Show(d.Remove(kKey)); }, "false",
     "absent", 0},
    {"Contains equal value", Text("a"),
     [](ProbeDict& d, int&) {
         return Show(d.Contains({kKey, Text("a")}));
     },
     "true", "=a", 0},
    {"Contains other value", Text("a"),
     [](ProbeDict& d, int&) {
         return Show(d.Contains({kKey, Text("b")}));
     },
     "false", "=a", 0},
    {"Contains: two nulls are equal", Text{},
     [](ProbeDict& d, int&) {
         return Show(d.Contains({kKey, Text{}}));
     },
     "true", "=null", 0},
    {"Contains absent", std::nullopt,
     [](ProbeDict& d, int&) {
         return Show(d.Contains({kKey, Text{}}));
     },
     "false", "absent", 0},
};

class DictCase : public testing::TestWithParam<Case> {};

TEST_P(DictCase, ResultStoredValueAndCalls) {
    const Case& c = GetParam();
    ProbeDict d;
    if (c.initial) d.Set(kKey, *c.initial);
    int calls = 0;
    EXPECT_EQ(c.op(d, calls), c.result);
    EXPECT_EQ(Stored(d), c.stored);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(d.Held(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Edges, DictCase, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

TEST(FConcurrentDict, NullRulesFollowTheValueType) {
    FConcurrentDict<int, std::shared_ptr<int>> pointers;
    pointers.Set(1, std::make_shared<int>(5));
    EXPECT_EQ(pointers.Compute(1, [](bool, const std::shared_ptr<int>&) { return std::shared_ptr<int>(); }),
              nullptr);
    EXPECT_FALSE(pointers.ContainsKey(1));

    FConcurrentDict<int, int> counts;  // a plain value is never null: zero is stored
    EXPECT_EQ(counts.Compute(1, [](bool, int) { return 0; }), 0);
    EXPECT_EQ(counts.Get(1), 0);
}

TEST(FConcurrentDict, PlainReadOfAbsentKeyFailsButOthersDoNot) {
    ProbeDict d;
    EXPECT_THROW(d.Get(kKey), std::out_of_range);
    EXPECT_EQ(d.GetOrDefault(kKey, "d"), Text("d"));
    EXPECT_FALSE(d.TryGetValue(kKey));
}

TEST(FConcurrentDict, UntypedIndexerConvertsOrFails) {
    FConcurrentDict<std::string, int> d;
    d.SetUntyped(std::string("a"), 3);
    EXPECT_EQ(std::any_cast<int>(d.GetUntyped(std::string("a"))), 3);
    EXPECT_THROW(d.SetUntyped(std::string("a"), std::string("three")), std::bad_any_cast);
    EXPECT_THROW(d.SetUntyped(7, 3), std::bad_any_cast);
    EXPECT_THROW(d.GetUntyped(7), std::bad_any_cast);
    EXPECT_EQ(d.Get("a"), 3);
    // A failed conversion under the key's lock gives the lock back.
    EXPECT_EQ(d.Compute("a", [](bool, int v) { return v + 1; }), 4);
}

TEST(FConcurrentDict, NestedStoreOnSameThreadKeepsKeyUntilOuterEnds) {
    ProbeDict d;
    auto result = d.Compute(kKey, [&](bool, const Text&) {
        d.Set(kKey, "inner");  // the owner takes its own key again without waiting
        EXPECT_EQ(d.Get(kKey), Text("inner"));
        EXPECT_EQ(d.Held(), 1u);
        EXPECT_TRUE(d.HeldByOtherThread(kKey));
        return Text("outer");
    });
    EXPECT_EQ(result, Text("outer"));
    EXPECT_EQ(d.Get(kKey), Text("outer"));
    EXPECT_EQ(d.Held(), 0u);
    EXPECT_FALSE(d.HeldByOtherThread(kKey));
}

TEST(FConcurrentDict, ThrowingCallbackReleasesKeyAndKeepsWhatItStored) {
    ProbeDict d;
    EXPECT_THROW(d.Compute(kKey,
                           [&](bool, const Text&) -> Text {
                               d.Set(kKey, "partial");
                               throw std::runtime_error("boom");
                           }),
                 std::runtime_error);
    EXPECT_THROW(d.ComputeIfAbsent("other", []() -> Text { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_EQ(d.Held(), 0u);
    EXPECT_EQ(d.Get(kKey), Text("partial"));
    std::thread([&] { d.Compute(kKey, [](bool, const Text& v) { return Text(*v + "+"); }); }).join();
    EXPECT_EQ(d.Get(kKey), Text("partial+"));
}

TEST(FConcurrentDict, ConstructorsFillAndRejectBadArguments) {
    std::vector<std::pair<std::string, int>> items{{"a", 1}, {"b", 2}};
    FConcurrentDict<std::string, int> fromRange(items);
    FConcurrentDict<std::string, int> fromList{{"a", 1}, {"b", 2}};
    FConcurrentDict<std::string, int> sized(4, 100);
    EXPECT_EQ(fromRange.Count(), 2u);
    EXPECT_EQ(fromList.Get("b"), 2);
    EXPECT_TRUE(sized.IsEmpty());
    std::vector<std::pair<std::string, int>> twice{{"a", 1}, {"a", 2}};
    EXPECT_THROW((FConcurrentDict<std::string, int>(twice)), std::invalid_argument);
    EXPECT_THROW((FConcurrentDict<std::string, int>(0, 10)), std::invalid_argument);
    EXPECT_THROW((FConcurrentDict<std::string, int>(2, -1)), std::invalid_argument);
}

// The platform dictionary's unlocked writes are out of reach: every write goes through a key lock.
template <class D>
concept CanTryAdd = requires(D& d) {
    d.TryAdd(1, 2);
};
template <class D>
concept CanGetOrAdd = requires(D& d) {
    d.GetOrAdd(1, 2);
};
template <class D>
concept CanRemoveIfEqual = requires(D& d) {
    d.TryRemove(1, 2);
};
using IntDict = FConcurrentDict<int, int>;
static_assert(CanTryAdd<engine::ConcurrentDictionary<int, int>>, "the probe itself works");
static_assert(!CanTryAdd<IntDict> && !CanGetOrAdd<IntDict> && !CanRemoveIfEqual<IntDict>);
static_assert(!std::is_convertible_v<IntDict&, engine::ConcurrentDictionary<int, int>&>);

TEST(FConcurrentDict, TryRemoveTakesTheValueOutUnderTheKeyLock) {
    ProbeDict d{{kKey, "a"}};
    auto taken = d.ComputeIfPresent(kKey, [&](const Text&) {
        EXPECT_TRUE(d.HeldByOtherThread(kKey));
        return d.TryRemove(kKey).value_or(Text("none"));  // the owner goes one level deeper
    });
    EXPECT_EQ(taken, std::make_pair(true, Text("a")));
    EXPECT_EQ(Stored(d), "=a") << "the outer operation stored its result again";
    EXPECT_EQ(d.TryRemove(kKey), std::optional<Text>(Text("a")));
    EXPECT_EQ(d.TryRemove(kKey), std::nullopt);
    EXPECT_EQ(d.Held(), 0u);
}

TEST(FConcurrentDict, ClearEmptiesAndFreesEveryKey) {
    ProbeDict d{{"a", "1"}, {"b", "2"}};
    d.Clear();
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d.Held(), 0u);
    EXPECT_EQ(d.GetOrSet("a", "3"), Text("3"));
}

}  // namespace
