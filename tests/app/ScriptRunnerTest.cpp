// The script runner's command table: a name keeps the command it was first registered with.
#include <gtest/gtest.h>

#include <string>

#include "app/scripting/ScriptRunner.h"
#include "tests/support/HeadlessApp.h"

namespace {

TEST(ScriptRunner, SecondRegistrationOfANameIsRefusedAndTheFirstStays) {
    testkit::HeadlessApp kit;
    std::string ran;
    EXPECT_TRUE(ScriptRunner::Register("probe-twice", [&](const auto&, ScriptContext&) {
        ran += "first;";
        return ScriptResult::Ok();
    }));
    EXPECT_FALSE(ScriptRunner::Register("probe-twice", [&](const auto&, ScriptContext&) {
        ran += "second;";
        return ScriptResult::Fail("the second command ran");
    }));
    EXPECT_TRUE(kit.log().Contains(
        "Script command 'probe-twice' is registered already; the second registration is refused"));
    // A built-in name is refused too, once the built-ins are in.
    ScriptContext ctx{kit.app(), nullptr};
    EXPECT_EQ(ScriptRunner::RunText("s.txt", "probe-twice\nframes 1\n", ctx), 0);
    EXPECT_EQ(ran, "first;");
    EXPECT_FALSE(
        ScriptRunner::Register("frames", [](const auto&, ScriptContext&) { return ScriptResult::Ok(); }));
}

}  // namespace
