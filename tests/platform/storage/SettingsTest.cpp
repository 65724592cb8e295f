#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir.Path() / Settings::kFileName; }
    testkit::TempDir dir;
};

TEST_F(SettingsTest, ValuesSurviveCloseAndReopen) {
    {
        Settings settings(File());
        EXPECT_TRUE(settings.SetInt("KEY_SESSION", 7));
        EXPECT_TRUE(settings.SetFloat("Region_Ranking_Refresh", 1.5e17f));
        EXPECT_TRUE(settings.SetString("keyDataAntiCheat", std::string("{\"a\":1}\0tail", 12)));
        EXPECT_TRUE(settings.SetInt("gone", 1));
        EXPECT_TRUE(settings.DeleteKey("gone"));
        EXPECT_FALSE(settings.InMemory());
    }
    Settings reopened(File());
    EXPECT_EQ(reopened.GetInt("KEY_SESSION", 1), 7);
    EXPECT_EQ(reopened.GetFloat("Region_Ranking_Refresh"), 1.5e17f);
    EXPECT_EQ(reopened.GetString("keyDataAntiCheat"), std::string("{\"a\":1}\0tail", 12));
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("gone", 100), 100);
}

TEST_F(SettingsTest, EachKeyKeepsItsType) {
    Settings settings(File());
    settings.SetInt("n", 5);
    EXPECT_EQ(settings.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("n", "none"), "none");
    EXPECT_TRUE(settings.HasKey("n"));

    settings.SetString("n", "five");  // a set of another type replaces value and type
    EXPECT_EQ(settings.GetInt("n", -1), -1);
    EXPECT_EQ(settings.GetString("n"), "five");

    settings.SetFloat("f", 0.25f);
    EXPECT_EQ(settings.GetInt("f", 9), 9);
    EXPECT_EQ(settings.GetFloat("f"), 0.25f);

    settings.SetInt("min", INT32_MIN);
    EXPECT_EQ(settings.GetInt("min"), INT32_MIN);
    settings.SetString("", "");
    EXPECT_TRUE(settings.HasKey(""));
    EXPECT_EQ(settings.GetString("", "x"), "");
}

TEST_F(SettingsTest, KeysAndValuesAreDataNotSql) {
    Settings settings(File());
    const std::string key = "a'); DROP TABLE settings; --";
    EXPECT_TRUE(settings.SetString(key, "'; DELETE FROM settings; --"));
    EXPECT_TRUE(settings.SetInt("other", 3));
    EXPECT_EQ(settings.GetString(key), "'; DELETE FROM settings; --");
    EXPECT_EQ(settings.GetInt("other"), 3);
    EXPECT_TRUE(settings.DeleteAll());
    EXPECT_FALSE(settings.HasKey(key));
    EXPECT_FALSE(settings.HasKey("other"));
    EXPECT_TRUE(settings.Save());
}

TEST_F(SettingsTest, GarbageDatabaseIsMovedAsideAndAFreshOneStarted) {
    const std::string garbage = "this is not an SQLite database, just bytes that a crash left behind";
    dir.WriteFile(Settings::kFileName, garbage);
    LogCapture capture;
    {
        Settings settings(File());
        EXPECT_FALSE(settings.InMemory());
        EXPECT_EQ(settings.GetInt("KEY_SESSION", 1), 1);
        EXPECT_TRUE(settings.SetInt("KEY_SESSION", 2));
    }
    ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(capture.ContainsSubstring("moved to " + File().string() + ".corrupt"));
    EXPECT_EQ(dir.ReadFile(std::string(Settings::kFileName) + ".corrupt"), garbage);
    EXPECT_EQ(Settings(File()).GetInt("KEY_SESSION"), 2);
}

TEST_F(SettingsTest, DamagedPagesAreMovedAsideToo) {
    {
        Settings settings(File());
        for (int i = 0; i < 200; ++i) settings.SetString("key" + std::to_string(i), std::string(100, 'v'));
        settings.Save();
    }
    std::filesystem::remove(File().string() + "-wal");
    std::filesystem::remove(File().string() + "-shm");
    // Keep the header, scribble over the pages behind it.
    std::string bytes = dir.ReadFile(Settings::kFileName);
    ASSERT_GT(bytes.size(), 8192u);
    for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
    dir.WriteFile(Settings::kFileName, bytes);

    LogCapture capture;
    Settings settings(File());
    EXPECT_FALSE(settings.InMemory());
    EXPECT_TRUE(capture.ContainsSubstring(".corrupt and started fresh"));
    EXPECT_TRUE(settings.SetInt("after", 1));
    EXPECT_EQ(settings.GetInt("after"), 1);
}

TEST_F(SettingsTest, UnusableLocationKeepsSettingsInMemory) {
    dir.WriteFile("blocker", "a file where the folder should be");
    LogCapture capture;
    Settings settings(dir.Path() / "blocker" / Settings::kFileName);
    EXPECT_TRUE(settings.InMemory());
    EXPECT_TRUE(capture.ContainsSubstring("settings are kept in memory only"));
    EXPECT_TRUE(settings.SetInt("x", 4));
    EXPECT_EQ(settings.GetInt("x"), 4);
    EXPECT_EQ(dir.ReadFile("blocker"), "a file where the folder should be");
}

TEST_F(SettingsTest, SharedFollowsTheDataFolder) {
    DataFolder::SetPath(dir.Path());
    Settings::Shared().SetInt("k", 11);
    EXPECT_EQ(Settings::Shared().File(), File());
    EXPECT_TRUE(std::filesystem::exists(File()));
    testkit::TempDir other;
    DataFolder::SetPath(other.Path());
    EXPECT_FALSE(Settings::Shared().HasKey("k"));
    DataFolder::SetPath(dir.Path());
    EXPECT_EQ(Settings::Shared().GetInt("k"), 11);
}

}  // namespace
}  // namespace engine
