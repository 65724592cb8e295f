/*
 * Runs two table-driven checks, one on telling software rasterisers from hardware drivers by their
 * renderer string, the other on reading the text that can force a window path.
 */
#include <gtest/gtest.h>

#include "platform/render/WindowPath.h"

namespace engine {
namespace {

// Neither "LLVM" nor "Mesa" can decide the answer alone: both occur in a software row and in a
// hardware row.
TEST(WindowPath, SoftwareRasterisersAreToldFromGraphicsDrivers) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},  // no context: nothing says it is software
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
}

TEST(WindowPath, TheSettingForcesAPathOrLeavesTheChoiceToTheDriver) {
    const struct {
        const char* text;
        std::optional<WindowPath> forced;
        // Tells a rejected word from no preference: "auto" and "vulkan" both force nothing, but
        // only "vulkan" is invalid.
        bool valid;
    } cases[] = {
        {nullptr, std::nullopt, true},
        {"", std::nullopt, true},
        {"auto", std::nullopt, true},
        {"opengl", WindowPath::OpenGl, true},
        {"OpenGL", WindowPath::OpenGl, true},
        {"gl", WindowPath::OpenGl, true},
        {"software", WindowPath::Software, true},
        {"vulkan", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const WindowPathSetting setting = ReadWindowPathSetting(c.text);
        EXPECT_EQ(setting.forced, c.forced) << (c.text ? c.text : "(unset)");
        EXPECT_EQ(setting.valid, c.valid) << (c.text ? c.text : "(unset)");
    }
    // Both names also stand in the table above, so a printed name reads back as the same path.
    EXPECT_STREQ(Name(WindowPath::Software), "software");
    EXPECT_STREQ(Name(WindowPath::OpenGl), "opengl");
}

}  // namespace
}  // namespace engine
