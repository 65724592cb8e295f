/*
 * Checks how enum members are linked to classes and how texts and numbers become enum values. A
 * small demo enum is tied to two action classes by the macros, with one member left unlinked, and
 * a record builds its action on demand through EnumUtility. The parsing and listing checks use
 * LanguageDefine instead.
 */
#include <gtest/gtest.h>

#include "shell/EnumUtility.h"
#include "shell/LanguageDefine.h"

namespace demo {

enum class Kind : int32_t { Plain = 0, Fancy = 1, Bare = 2 };
ENUM_NAMES(Kind, Plain, Fancy, Bare)

struct KindAction {
    // Record owns its action through a pointer to this base, so deleting a derived action needs
    // the virtual destructor.
    virtual ~KindAction() = default;
    virtual const char* Name() const = 0;
};
struct PlainAction : KindAction {
    const char* Name() const override { return "plain"; }
};
struct FancyAction : KindAction {
    const char* Name() const override { return "fancy"; }
};

// Bare has no entry in the table, which makes it the case for a member without a class.
DECLARE_ENUM_TYPES(Kind, KindAction)
DEFINE_ENUM_TYPES(Kind, KindAction, ENUM_TYPE(Kind, KindAction, Plain, PlainAction),
                  ENUM_TYPE(Kind, KindAction, Fancy, FancyAction))

struct Record {
    Kind kind = Kind::Plain;
    std::unique_ptr<KindAction> action;
    int binds = 0;
    KindAction* Action() {
        // The object is kept in action, so later calls return it without running the bind callback
        // again.
        return EnumUtility::LazyBehaviour(action, kind, [&](KindAction&) { ++binds; });
    }
};

}  // namespace demo

namespace {

using demo::Kind;
using demo::KindAction;

TEST(EnumUtility, MembersNameTheirClassesAndUnlinkedOnesGiveNone) {
    ASSERT_NE(EnumUtility::GetStringType(Kind::Fancy), nullptr);
    EXPECT_STREQ(EnumUtility::GetStringType(Kind::Fancy)->className, "FancyAction");
    EXPECT_EQ(EnumUtility::GetStringType(Kind::Bare), nullptr);
    // Kind has a fixed underlying type, so 42 is a valid value to hold even though no member has
    // it.
    EXPECT_EQ(EnumUtility::GetStringType(static_cast<Kind>(42)), nullptr);
}

TEST(EnumUtility, EachRecordGetsItsOwnObjectOnce) {
    demo::Record a, b;
    a.kind = b.kind = Kind::Fancy;
    KindAction* first = a.Action();
    EXPECT_EQ(a.Action(), first);
    EXPECT_NE(b.Action(), first);
    EXPECT_STREQ(first->Name(), "fancy");
    EXPECT_EQ(a.binds, 1);
    demo::Record bare;
    bare.kind = Kind::Bare;
    EXPECT_EQ(bare.Action(), nullptr);
}

TEST(EnumUtility, ParsesNamesAndNumbersWithADefault) {
    using L = LanguageDefine;
    EXPECT_EQ(EnumUtility::GetEnumType("Vietnamese", L::English), L::Vietnamese);
    // Names are matched with their case, so this falls back to the default.
    EXPECT_EQ(EnumUtility::GetEnumType("vietnamese", L::English), L::English);
    EXPECT_EQ(EnumUtility::GetEnumType("", L::English), L::English);
    EXPECT_EQ(EnumUtility::GetEnumType("9", L::English), L::Japanese);
    EXPECT_EQ(static_cast<int>(EnumUtility::GetEnumType("77", L::English)), 77);  // a number no member has
    // An int argument is taken as the value itself, without parsing.
    EXPECT_EQ(EnumUtility::GetEnumType(3, L::English), L::Persian);
    auto all = EnumUtility::GetList<L>();
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all.front(), L::English);
    EXPECT_EQ(all.back(), L::German);
}

}  // namespace
