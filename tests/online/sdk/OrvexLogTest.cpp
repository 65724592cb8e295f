// The SDK loggers' exact texts and which failures they leave out.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/sdk/AggregateException.h"
#include "online/sdk/AnalyticLogger.h"
#include "online/sdk/CoreLogger.h"
#include "online/sdk/FSdkException.h"

// Outside the anonymous namespace so that their type names read plainly in the texts.

class NoColourLogger : public OrvexLog<NoColourLogger> {
public:
    std::optional<std::string> GetColor() const override { return std::nullopt; }
};

class BatchFailure : public AggregateException {
public:
    BatchFailure() : AggregateException({}) {}
};
class WrappedCallFailure : public TargetInvocationException {
public:
    WrappedCallFailure() : TargetInvocationException(nullptr, "inner call failed") {}
};

namespace {

using engine::LogLevel;

std::exception_ptr Aggregate() {
    return std::make_exception_ptr(AggregateException({std::make_exception_ptr(FSdkException("inner"))}));
}

struct Case {
    const char* name;
    std::function<void()> write;
    LogLevel level;
    std::vector<std::string> texts;  // empty: nothing is written
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"CoreInfo", [] { CoreLogger::Info("abc"); }, LogLevel::Info, {"<color=#ecbd77> abc </color>"}},
    {"AnalyticWarning",
     [] { AnalyticLogger::Warning(std::string("abc")); },
     LogLevel::Warning,
     {"<color=#35adcf> abc </color>"}},
    {"CoreErrorOfSdkException",
     [] { CoreLogger::Error(FSdkException("boom")); },
     LogLevel::Error,
     {"<color=#ecbd77> FSdkException: boom </color>"}},
    {"SequenceCancelDefaultMessage",
     [] { CoreLogger::Warning(SequenceCancelException()); },
     LogLevel::Warning,
     {"<color=#ecbd77> SequenceCancelException: Sequence stopped on request </color>"}},
    {"NullIsWritten", [] { CoreLogger::Warning(nullptr); }, LogLevel::Warning, {"<color=#ecbd77>  </color>"}},
    {"NullExceptionPtrIsWritten",
     [] { CoreLogger::Error(std::exception_ptr()); },
     LogLevel::Error,
     {"<color=#ecbd77>  </color>"}},
    {"AggregateWarningDropped", [] { CoreLogger::Warning(AggregateException({})); }, LogLevel::Warning, {}},
    {"AggregateErrorDropped", [] { CoreLogger::Error(Aggregate()); }, LogLevel::Error, {}},
    {"AggregateSubclassDropped", [] { AnalyticLogger::Error(BatchFailure()); }, LogLevel::Error, {}},
    {"ExactInvocationWrapperDropped",
     [] { CoreLogger::Error(TargetInvocationException(std::make_exception_ptr(FSdkException("x")))); },
     LogLevel::Error,
     {}},
    {"InvocationWrapperSubclassWritten",
     [] { CoreLogger::Error(WrappedCallFailure()); },
     LogLevel::Error,
     {"<color=#ecbd77> WrappedCallFailure: inner call failed </color>"}},
    {"AggregateInfoStillWritten",
     [] { CoreLogger::Info(AggregateException({}, "many")); },
     LogLevel::Info,
     {"<color=#ecbd77> AggregateException: many </color>"}},
    {"NoColourInfoUnchanged", [] { NoColourLogger::Info("abc"); }, LogLevel::Info, {"abc"}},
    {"NoColourWarningUnchanged", [] { NoColourLogger::Warning("abc"); }, LogLevel::Warning, {"abc"}},
    {"NoColourErrorEmptyTag",
     [] { NoColourLogger::Error("abc"); },
     LogLevel::Error,
     {"<color=> abc </color>"}},
};

class OrvexLogCase : public testing::TestWithParam<Case> {};

TEST_P(OrvexLogCase, WritesExactlyThis) {
    engine::LogCapture capture;
    GetParam().write();
    EXPECT_EQ(capture.Texts(GetParam().level), GetParam().texts);
    EXPECT_EQ(capture.Entries().size(), GetParam().texts.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, OrvexLogCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrvexLog, ColourComesFromTheOneInstance) {
    EXPECT_EQ(&CoreLogger::Instance(), &CoreLogger::Instance());
    EXPECT_EQ(CoreLogger::Instance().GetColor(), "#ecbd77");
    EXPECT_EQ(AnalyticLogger::Instance().GetColor(), "#35adcf");
}

}  // namespace
