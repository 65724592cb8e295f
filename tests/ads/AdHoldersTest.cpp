// The small ad holders a developer uses outside the game's flow: the network's test-device id of
// this device and the placeholder rectangle of a standard banner.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdMobUtility.h"
#include "ads/AdsBannerSample.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/services/SecureSettingsService.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks two ad helpers against fixed expected values. The id hashing is tried on its own over a
// table of inputs, then through the getter that reads the id from whichever settings service is
// installed. The banner component is added to a bare UI object at several screen densities, and
// its rectangle is read back at once.
TEST(AdMobUtility, TheTestDeviceIdIsTheUpperCaseMd5OfTheIdWithEveryNonAsciiCharacterAsAQuestionMark) {
    struct Case {
        std::string androidId;
        std::string expected;
    };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"9774d56d682e549c", "CF95DC53F383F9A836FD749F3EF439CD"},
        {"?", "D1457B72C3FB323A2671125AEF3EAB5D"},
        // Two bytes of UTF-8, one character: one "?".
        {"a\xC3\xA9"
         "b",
         "0166D849F21A9D699D896EA2A79A375F"},
        // Beyond the basic plane: two characters as the network counts them.
        {"\xF0\x9F\x98\x80", "EA03FCB8C47822BCE772CF6C07D0EBBB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdMobUtility::TestDeviceIdOf(c.androidId), c.expected) << c.androidId;
}

TEST(AdMobUtility, TheDeviceIdComesFromTheSecureSettingsAndIsNoneWithoutAnAndroidId) {
    // The test keeps its own pointer to the installed service, so the id set further down is seen
    // by the second call. The getter must therefore read the service again and not remember its
    // first answer of none.
    auto settings = std::make_shared<engine::ScriptedSecureSettingsService>();
    engine::SecureSettingsService::Install(settings);
    EXPECT_EQ(AdMobUtility::GetTestDeviceId(), std::nullopt);
    settings->androidId = "abc";
    EXPECT_EQ(AdMobUtility::GetTestDeviceId(),
              std::optional<std::string>("900150983CD24FB0D6963F7D28E17F72"));
}

TEST(AdsBannerSample, TheRectangleTakesTheSizeOfA350By50DensityIndependentBannerAtTheScreensDpi) {
    testkit::HeadlessApp app;
    struct Case {
        float dpi;
        engine::Vector2 size;
    };
    // The size is the banner's size times dpi / 160: at 480 the factor is 3, giving 350 * 3 = 1050
    // by 50 * 3 = 150, and a dpi of 0 collapses the rectangle to nothing.
    for (const Case c : {Case{160, {350, 50}}, Case{480, {1050, 150}}, Case{0, {0, 0}}}) {
        // The density has to be set before the component is added, because no frame is stepped
        // before the size is read.
        engine::Screen::SetDpi(c.dpi);
        engine::GameObject* sample = engine::CreateUIObject("Sample");
        sample->AddComponent<AdsBannerSample>();
        const auto* rect = static_cast<engine::RectTransform*>(sample->transform());
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.size.x) << c.dpi;
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.size.y) << c.dpi;
        engine::DestroyImmediate(sample);
    }
    // The density is static and outlives the test; resetting it here keeps the end state at 0 even
    // if the rows are reordered.
    engine::Screen::SetDpi(0);
}

}  // namespace
