/*
 * Packs bytes with Brotli into Base64 and unpacks them again, and checks that the bytes survive at
 * every level from 0 to 11. Levels outside that range and undecodable input must come back as a
 * failed result that the caller tests, not as an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/BinaryUtility.h"

namespace {

TEST(BinaryUtility, RoundTripsAtEveryLevelIncludingEmptyInput) {
    const std::string level = R"({"LevelID":1,"Buses":[{"BusID":0,"Pos":"1.5,0,-2"}]})";
    for (const std::string& text : {level, std::string()}) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        for (int lvl = 0; lvl <= 11; ++lvl) {
            auto packed = BinaryUtility::CompressBinaryBrotliToBase64(bytes, lvl);
            ASSERT_TRUE(packed) << packed.error();
            auto back = BinaryUtility::DecompressBase64ToBinaryBrotli(*packed);
            ASSERT_TRUE(back) << back.error();
            EXPECT_EQ(*back, bytes) << "level " << lvl;
        }
    }
}

TEST(BinaryUtility, LevelsMapToQualitiesAndBadInputComesBackAsAnError) {
    // A level is not the Brotli quality itself: 0 gives the highest quality, 11, and 2 gives the
    // lowest, 0, while 1 and 7 pass through unchanged.
    EXPECT_EQ(*BinaryUtility::QualityForLevel(0), 11);
    EXPECT_EQ(*BinaryUtility::QualityForLevel(1), 1);
    EXPECT_EQ(*BinaryUtility::QualityForLevel(2), 0);
    EXPECT_EQ(*BinaryUtility::QualityForLevel(7), 7);
    std::vector<uint8_t> some{1, 2, 3};
    EXPECT_FALSE(BinaryUtility::CompressBinaryBrotli(some, 12));
    EXPECT_FALSE(BinaryUtility::CompressBinaryBrotli(some, -1));
    EXPECT_FALSE(BinaryUtility::DecompressBase64ToBinaryBrotli("not base64!"));
    EXPECT_FALSE(BinaryUtility::DecompressBase64ToBinaryBrotli("AAAA"));  // valid Base64, not Brotli
    EXPECT_FALSE(BinaryUtility::DecompressBinaryBrotli(some));
}

}  // namespace
