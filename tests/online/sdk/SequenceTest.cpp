// SDK sequences: nested routines depth first, failures stopping or not stopping the sequence,
// cancel and continue, platform waits on the host, chains and side-by-side runs.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/sdk/ChainSequence.h"
#include "online/sdk/MultiSequence.h"
#include "online/sdk/SeqWrap.h"
#include "online/sdk/WaitForFrame.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace {

// Records the order in which the routines below run. It outlives a single test, so
// SequenceTest::SetUp clears it and each expectation starts from an empty list.
std::vector<std::string> trace;

// With `fail` set, the throw comes after the yield. The failure therefore surfaces on a later step
// than the first, and a missing "inner end" shows that the routine was cut short.
FEnumerator Inner(bool fail) {
    trace.push_back("inner");
    co_yield std::string("inner value");
    if (fail) throw std::runtime_error("inner failed");
    trace.push_back("inner end");
}

FEnumerator Outer(bool innerFails) {
    trace.push_back("outer");
    co_yield 1;
    co_yield Inner(innerFails);
    co_yield 2;
    trace.push_back("outer end");
}

// Steps a sequence to its end (or `limit` steps) and keeps the current values after each step.
std::vector<std::any> RunToEnd(Sequence<>& sequence, int limit = 100) {
    std::vector<std::any> currents;
    // The limit is tested before MoveNext, so a sequence that never ends is given up after `limit`
    // steps. The step that returns false adds no value.
    for (int i = 0; i < limit && sequence.MoveNext(); ++i) currents.push_back(sequence.Current());
    return currents;
}

// Rethrowing is how an exception_ptr is inspected, so the argument must not be null. Both type and
// text have to match; another exception type gives false instead of escaping into the test.
bool IsCancel(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SequenceCancelException& e) {
        return std::string(e.what()) == "Sequence stopped on request";
    } catch (...) {
        return false;
    }
}

class SequenceTest : public testing::Test {
protected:
    void SetUp() override { trace.clear(); }
};

TEST_F(SequenceTest, RunsNestedRoutinesDepthFirstAndShowsOnlyTheOutermostValues) {
    auto sequence = std::make_shared<SequenceWrap>(Outer(false));
    EXPECT_FALSE(sequence->Done());  // not started, not over
    RunToEnd(*sequence);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "inner end", "outer end"}));
    EXPECT_TRUE(sequence->Done());
    EXPECT_FALSE(sequence->Failed());
    // The last value yielded by the outer routine stays readable after the end.
    EXPECT_EQ(std::any_cast<int>(sequence->Current()), 2);
}

TEST_F(SequenceTest, ANestedFailureStopsAPlainSequenceUntilTryContinue) {
    auto sequence = std::make_shared<SequenceWrap>(Outer(true));
    RunToEnd(*sequence);
    EXPECT_TRUE(sequence->Failed());
    EXPECT_TRUE(sequence->Done());
    // The sequence reports a cancel, not the "inner failed" error that caused it.
    EXPECT_TRUE(IsCancel(sequence->Exception()));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));

    EXPECT_TRUE(sequence->TryContinue());
    RunToEnd(*sequence);
    EXPECT_FALSE(sequence->Failed());
    // Continuing resumes the outer routine after the nested one. Inner is not run again, so "inner
    // end" never appears.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "outer end"}));
}

TEST_F(SequenceTest, AFailureHandlerThatStoresNothingLetsTheOuterRoutineGoOn) {
    std::vector<std::string> handled;
    // The lambda keeps only the text and returns normally. That counts as handled, so "outer end"
    // is reached here without a TryContinue.
    auto sequence = std::make_shared<SequenceWrap>(Outer(true), [&](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            handled.push_back(e.what());
        }
    });
    RunToEnd(*sequence);
    EXPECT_EQ(handled, std::vector<std::string>{"inner failed"});
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "outer end"}));
    EXPECT_TRUE(sequence->Done());
    EXPECT_FALSE(sequence->Failed());
}

TEST_F(SequenceTest, ACancelStopsWhereItIsAndTryContinueResumesThere) {
    auto sequence = std::make_shared<WaitForFrame>(5);
    sequence->MoveNext();
    sequence->Cancel();
    EXPECT_TRUE(IsCancel(sequence->Exception()));
    // The refused step uses up no frame: one step before the cancel and five after it make the six
    // that a wait of 5 takes.
    EXPECT_FALSE(sequence->MoveNext());
    ASSERT_TRUE(sequence->TryContinue());
    EXPECT_EQ(RunToEnd(*sequence).size(), 5u);  // four frames left, and the step that ends it
}

TEST_F(SequenceTest, AChainStopsAtAFailedMemberAndNeverFailsItself) {
    auto first = std::make_shared<WaitForFrame>(1);
    auto failing = std::make_shared<SequenceWrap>(Inner(true));
    auto never = std::make_shared<SequenceWrap>(Outer(false));
    auto chain =
        std::make_shared<ChainSequence>(std::vector<std::shared_ptr<Sequence<>>>{first, failing, never});
    RunToEnd(*chain);
    EXPECT_TRUE(first->Done());
    EXPECT_TRUE(failing->Failed());
    // Outer would have traced "outer" at its first step, so this list also shows that the third
    // member was never started.
    EXPECT_EQ(trace, std::vector<std::string>{"inner"});
    EXPECT_TRUE(chain->Done());
    // The chain ends without a failure of its own, so whoever needs the outcome has to ask the
    // members.
    EXPECT_FALSE(chain->Failed());
}

TEST_F(SequenceTest, ACancelledChainStopsItsRunningMember) {
    auto running = std::make_shared<WaitForFrame>(10);
    auto chain = std::make_shared<ChainSequence>(std::vector<std::shared_ptr<Sequence<>>>{running});
    chain->MoveNext();
    chain->MoveNext();
    chain->Cancel();
    // Checked before the chain is stepped again: the cancel reaches the running member at once,
    // not on the next step.
    EXPECT_TRUE(running->Failed());
    RunToEnd(*chain);
    EXPECT_TRUE(chain->Done());
    EXPECT_FALSE(chain->Failed());
}

TEST_F(SequenceTest, AMultiSequenceRunsItsMembersSideBySide) {
    auto shortOne = std::make_shared<WaitForFrame>(2);
    auto longOne = std::make_shared<WaitForFrame>(4);
    auto multi = std::make_shared<MultiSequence>(std::vector<std::shared_ptr<Sequence<>>>{shortOne, longOne});
    auto steps = RunToEnd(*multi).size();
    EXPECT_TRUE(shortOne->Done() && longOne->Done());
    EXPECT_FALSE(longOne->Failed());
    EXPECT_EQ(steps, 6u);  // five member steps for the longer one, then the step that finds none left

    auto empty = std::make_shared<MultiSequence>(std::vector<std::shared_ptr<Sequence<>>>{});
    // With no members, what remains is the single step that finds none left.
    EXPECT_EQ(RunToEnd(*empty).size(), 1u);
}

TEST_F(SequenceTest, WaitingForOneMemberCancelsTheOthers) {
    auto shortOne = std::make_shared<WaitForFrame>(1);
    auto longOne = std::make_shared<WaitForFrame>(50);
    auto multi = std::make_shared<MultiSequence>(std::vector<std::shared_ptr<Sequence<>>>{shortOne, longOne});
    auto waitOne = std::make_shared<SequenceWrap>(multi->WaitOne());
    RunToEnd(*waitOne);
    EXPECT_TRUE(shortOne->Done());
    EXPECT_FALSE(shortOne->Failed());
    // The wait of 50 is ended by a cancel, so it holds an exception, while the member that
    // finished holds no failure.
    EXPECT_TRUE(IsCancel(longOne->Exception()));
}

FEnumerator Numbers() {
    co_yield std::string("5");
    co_yield nullptr;
    co_yield 7.0;
}

class NumberSequence : public Sequence<int> {
public:
    // Hands the base class the routine whose untyped values CurrentValue then converts to int.
    std::shared_ptr<FRoutine> EnumeratorT() override { return Numbers().Share(); }
};

TEST_F(SequenceTest, ATypedSequenceReadsItsValuesAsItsType) {
    NumberSequence sequence;
    std::vector<std::optional<int>> values;
    while (sequence.MoveNext()) values.push_back(sequence.CurrentValue());
    // The text "5" becomes 5, the null becomes an empty optional and 7.0 becomes 7. The second 7
    // comes from the step that ends the routine: it still returns true and the last value is kept.
    EXPECT_EQ(values, (std::vector<std::optional<int>>{5, std::nullopt, 7, 7}));
}

// The coroutine holds a reference to `passed`, so the caller's variable must live until the wait
// has ended.
FEnumerator WaitASecond(bool& passed) {
    co_yield engine::WaitForSeconds(1.0);
    passed = true;
}

class HostedSequenceTest : public sdktest::SdkTest {};

TEST_F(HostedSequenceTest, APlatformWaitRunsOnTheHost) {
    bool passed = false;
    auto sequence = std::make_shared<SequenceWrap>(WaitASecond(passed));
    FGameObj::Instance()->StartCoroutine(sequence);
    // 0.9 s and then 1.1 s in total fall clearly on either side of the one-second wait, so the
    // result does not hang on which exact frame ends it.
    headless->Seconds(0.9);
    EXPECT_FALSE(passed);
    headless->Seconds(0.2);
    EXPECT_TRUE(passed);
    EXPECT_FALSE(sequence->Failed());
}

}  // namespace
