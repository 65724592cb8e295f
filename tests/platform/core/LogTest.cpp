#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace engine {

TEST(Log, CaptureSeesExactTextsAndLevels) {
    LogCapture capture;
    Log::Info("Load data done");
    Log::Error("[SaveManager] write failed");
    EXPECT_TRUE(capture.Contains("Load data done"));
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"[SaveManager] write failed"});
    EXPECT_FALSE(capture.Contains("Load data"));
    EXPECT_TRUE(capture.ContainsSubstring("write"));
}

}  // namespace engine
