// Fixture for the screen toolkit tests: a temporary game folder with small fonts, shapes and
// pictures made by the platform writers, the arena, a 640 x 480 headless screen, and an input
// script delivered through the message pump into the input globals.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace toolkit_test {

inline constexpr int kFontHeight = 8;
inline constexpr int kGlyphWidth = 6;       // every printable glyph except the ones below
inline constexpr int kWideGlyphWidth = 8;   // 'W'
inline constexpr int kNarrowGlyphWidth = 2; // 'i'
inline constexpr int kSpaceWidth = 4;
inline constexpr uint32_t kFontShadowValue = 200; // the value at offset 12

// A font of characters 32..127; every glyph is solid ink (pixel value 9) except ' '.
std::vector<uint8_t> MakeFontFile(uint32_t shadowValue = kFontShadowValue);
// A shape of frameCount frames of w x h, frame f filled with colour firstColour + f.
std::vector<uint8_t> MakeShapeFile(int frameCount, int w, int h, int firstColour);
// A picture of w x h filled with the colour.
std::vector<uint8_t> MakePictureFile(int w, int h, int colour);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs an input script: its commands reach the input globals one per pump.
    void Script(const char* text);
    void PumpUntilScriptDone(int maxPumps = 2000);
    uint8_t Pixel(int x, int y) const; // of the drawing window
    // Lays the screen out at the size (full screen, so no work-area limit) with new windows;
    // UseScreenSize(640, 480) puts the fixture's screen back.
    void UseScreenSize(int width, int height);
    std::string folder_;
    std::string previous_;
};

} // namespace toolkit_test
