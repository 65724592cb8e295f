// The game's file store over a real data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/UniversalFileIO.h"
#include "tests/data/SaveRun.h"

namespace {

class UniversalFileIOTest : public savetest::SaveFolderTest {};

TEST_F(UniversalFileIOTest, ReadsWritesAndClearsUnderTheDataFolder) {
    // A missing file is an empty result, not an exception, and the read must not create the
    // "levels" folder on the way.
    EXPECT_FALSE(UniversalFileIO::LoadFile("levels/none.txt"));
    EXPECT_FALSE(UniversalFileIO::LoadTextFile("levels/none.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "reading creates nothing";
    EXPECT_EQ(UniversalFileIO::persistentPath, dir.Str() + "/");

    const std::vector<uint8_t> bytes = {0xdc, 0x00, 0x18};
    UniversalFileIO::SaveFile("a/b/save.dat", bytes);  // two missing folders
    EXPECT_EQ(*UniversalFileIO::LoadFile("a/b/save.dat"), bytes);
    UniversalFileIO::SaveTextFile("server_levels/Level 1.txt", "G4sA");
    // The text starts with the three bytes of a UTF-8 byte order mark, which LoadTextFile strips
    // before returning "with mark".
    dir.WriteFile("server_levels/Level 2.txt", "\xef\xbb\xbfwith mark");
    EXPECT_EQ(*UniversalFileIO::LoadTextFile("server_levels/Level 1.txt"), "G4sA");
    EXPECT_EQ(*UniversalFileIO::LoadTextFile("server_levels/Level 2.txt"), "with mark");

    UniversalFileIO::PrepareDirectory("server_levels/empty");
    // This empties the folder and keeps it; ForceClearDirectory below removes the folder too.
    UniversalFileIO::ForceClearInsideDirectory("server_levels");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "server_levels"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "server_levels"));
    UniversalFileIO::ForceClearDirectory("server_levels", true);
    EXPECT_FALSE(std::filesystem::exists(dir / "server_levels"));
    UniversalFileIO::ForceClearPersistant();
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(UniversalFileIOTest, FailuresReachTheCaller) {
    // This has to stay the first call in the test, because it checks the state before CheckInit
    // has run.
    EXPECT_THROW(UniversalFileIO::ForceClearDirectory("x", false), std::runtime_error)
        << "before CheckInit nothing is touched relative to the working folder";
    // A path that climbs out of the data folder is refused, and so is an absolute one. The last
    // check confirms that nothing was written beside the folder.
    EXPECT_THROW(UniversalFileIO::SaveTextFile("../outside.txt", "x"), std::runtime_error);
    EXPECT_THROW(UniversalFileIO::LoadFile("/etc/hostname"), std::runtime_error);
    dir.WriteFile("file", "x");
    // "file" is a regular file here, so it cannot serve as the parent folder of inner.txt.
    EXPECT_THROW(UniversalFileIO::SaveTextFile("file/inner.txt", "x"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "outside.txt"));
}

}  // namespace
