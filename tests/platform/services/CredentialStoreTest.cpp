// The desktop credential store: a secret is one owner-only file, written through the storage's
// own temporary files, so the start-up sweep knows an interrupted write and never takes the live
// token.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/services/CredentialStore.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FileCredentialStore, ASecretIsOneOwnerOnlyFileThatTheSweepLeavesAlone) {
    testkit::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::FileCredentialStore store;
    ASSERT_TRUE(store.Put("login_token", "first"));
    ASSERT_TRUE(store.Put("login_token", "second"));
    dir.WriteFile("credentials/.login_token.42.tmp", "an earlier build's interrupted write");
    EXPECT_EQ(engine::FileStorage().RemoveInterruptedWrites(), 1);
    EXPECT_EQ(store.Get("login_token"), "second");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "credentials"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"login_token"});
    struct stat info {};
    ASSERT_EQ(::stat((dir / "credentials/login_token").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
