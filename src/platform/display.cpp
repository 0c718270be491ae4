// Presenting: the 8-bit frame goes through the palette to 32-bit pixels, is kept as the last frame
// (for SaveFramePng and tests) and, with a display, is shown scaled into the window with its aspect
// kept and crisp nearest-neighbour pixels. Also the mouse's way back from window to frame pixels.
#include <SDL.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/image.h"
#include "platform/present.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

static SDL_Window* gSdlWindow;
static SDL_Renderer* gRenderer;
static SDL_Texture* gTexture;
static int gTextureWidth, gTextureHeight;
static int gAppliedWidth, gAppliedHeight, gAppliedWindowed = 1;

static std::vector<uint32_t> gFrame;   // the last presented frame, 0xFFRRGGBB
static std::vector<uint8_t> gFrameRgb; // the same as R, G, B, made when asked for
static int gFrameWidth, gFrameHeight;
static int gFrameRgbValid;

void BuildPaletteLookup(const uint8_t* palette, uint32_t lookup[256]) {
    for (int i = 0; i < 256; ++i)
        lookup[i] = 0xFF000000u | (uint32_t)palette[i * 3] << 16 | (uint32_t)palette[i * 3 + 1] << 8 |
                    (uint32_t)palette[i * 3 + 2];
}

void ConvertFrameToRgb32(const uint8_t* pixels, size_t count, const uint32_t lookup[256], uint32_t* out) {
    size_t i = 0;
    // Eight pixels per load: one 64-bit read feeds eight table lookups (lowest byte first).
    static_assert(std::endian::native == std::endian::little);
    for (; i + 8 <= count; i += 8) {
        uint64_t eight;
        memcpy(&eight, pixels + i, 8);
        out[i] = lookup[eight & 0xFF];
        out[i + 1] = lookup[(eight >> 8) & 0xFF];
        out[i + 2] = lookup[(eight >> 16) & 0xFF];
        out[i + 3] = lookup[(eight >> 24) & 0xFF];
        out[i + 4] = lookup[(eight >> 32) & 0xFF];
        out[i + 5] = lookup[(eight >> 40) & 0xFF];
        out[i + 6] = lookup[(eight >> 48) & 0xFF];
        out[i + 7] = lookup[eight >> 56];
    }
    for (; i < count; ++i)
        out[i] = lookup[pixels[i]];
}

LetterboxRect ComputeLetterbox(int outWidth, int outHeight, int frameWidth, int frameHeight) {
    if (outWidth <= 0 || outHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {0, 0, 0, 0};
    int64_t width, height;
    if ((int64_t)outWidth * frameHeight <= (int64_t)outHeight * frameWidth) {
        width = outWidth;
        height = (int64_t)frameHeight * outWidth / frameWidth;
    } else {
        height = outHeight;
        width = (int64_t)frameWidth * outHeight / frameHeight;
    }
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return {(int)((outWidth - width) / 2), (int)((outHeight - height) / 2), (int)width, (int)height};
}

static int ClampInt(int64_t value, int low, int high) {
    return value < low ? low : value > high ? high : (int)value;
}

void UnscalePoint(int outX, int outY, int outWidth, int outHeight, int frameWidth, int frameHeight,
                  int* frameX, int* frameY) {
    LetterboxRect box = ComputeLetterbox(outWidth, outHeight, frameWidth, frameHeight);
    if (box.width <= 0 || box.height <= 0) {
        *frameX = 0;
        *frameY = 0;
        return;
    }
    // Floor division, so points left of or above the picture clamp to 0 and not to a rounded -0.
    int64_t dx = (int64_t)(outX - box.x) * frameWidth, dy = (int64_t)(outY - box.y) * frameHeight;
    int64_t fx = dx >= 0 ? dx / box.width : -1, fy = dy >= 0 ? dy / box.height : -1;
    *frameX = ClampInt(fx, 0, frameWidth - 1);
    *frameY = ClampInt(fy, 0, frameHeight - 1);
}

int CreateDisplayWindow(const char* title, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    gSdlWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (!gSdlWindow) {
        fprintf(stderr, "cannot create the window: %s\n", SDL_GetError());
        return -1;
    }
    // No vertical sync: the game paces itself with its own sleeps and presents several times per
    // loop pass, which waiting for the display's refresh would slow down.
    gRenderer = SDL_CreateRenderer(gSdlWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gSdlWindow, -1, 0);
    if (!gRenderer) {
        fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(gSdlWindow);
        gSdlWindow = nullptr;
        return -1;
    }
    gAppliedWidth = width;
    gAppliedHeight = height;
    gAppliedWindowed = 1;
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderPresent(gRenderer);
    return 0;
}

void DestroyDisplayWindow() {
    if (gTexture) SDL_DestroyTexture(gTexture);
    if (gRenderer) SDL_DestroyRenderer(gRenderer);
    if (gSdlWindow) SDL_DestroyWindow(gSdlWindow);
    gTexture = nullptr;
    gRenderer = nullptr;
    gSdlWindow = nullptr;
    gTextureWidth = gTextureHeight = 0;
}

SDL_Window* DisplayWindowHandle() {
    return gSdlWindow;
}

// Follows the display mode the game set: full screen (scaled to the desktop) or a window of the
// frame's size, changed only when the mode changes so the player's own resizing is kept.
static void ApplyDisplayMode(int frameWidth, int frameHeight) {
    int width = DisplayWidth() > 0 ? DisplayWidth() : frameWidth;
    int height = DisplayHeight() > 0 ? DisplayHeight() : frameHeight;
    int windowed = DisplayWindowed() ? 1 : 0;
    if (width == gAppliedWidth && height == gAppliedHeight && windowed == gAppliedWindowed) return;
    if (windowed) {
        SDL_SetWindowFullscreen(gSdlWindow, 0);
        SDL_SetWindowSize(gSdlWindow, width, height);
        SDL_SetWindowPosition(gSdlWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(gSdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    gAppliedWidth = width;
    gAppliedHeight = height;
    gAppliedWindowed = windowed;
}

static void ShowFrameOnDisplay() {
    if (!gRenderer || gFrame.empty()) return;
    if (!gTexture || gTextureWidth != gFrameWidth || gTextureHeight != gFrameHeight) {
        if (gTexture) SDL_DestroyTexture(gTexture);
        gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     gFrameWidth, gFrameHeight);
        if (!gTexture) return;
        gTextureWidth = gFrameWidth;
        gTextureHeight = gFrameHeight;
    }
    SDL_UpdateTexture(gTexture, nullptr, gFrame.data(), gFrameWidth * 4);
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(gRenderer, &outWidth, &outHeight);
    LetterboxRect box = ComputeLetterbox(outWidth, outHeight, gFrameWidth, gFrameHeight);
    SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderCopy(gRenderer, gTexture, nullptr, &target);
    SDL_RenderPresent(gRenderer);
}

void RepresentLastFrame() {
    ShowFrameOnDisplay();
}

void PresentPixels(const uint8_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || width > 16384 || height > 16384) return;
    uint32_t lookup[256];
    BuildPaletteLookup(CurrentPalette(), lookup);
    size_t count = (size_t)width * (size_t)height;
    gFrame.resize(count);
    ConvertFrameToRgb32(pixels, count, lookup, gFrame.data());
    gFrameWidth = width;
    gFrameHeight = height;
    gFrameRgbValid = 0;
    if (gSdlWindow) {
        ApplyDisplayMode(width, height);
        ShowFrameOnDisplay();
    }
}

void PresentWindow(GfxWindow window) {
    const uint8_t* pixels = GfxWindowPixels(window);
    if (!pixels) return;
    PresentPixels(pixels, GfxWindowWidth(window), GfxWindowHeight(window));
}

const uint8_t* LastFrameRgb(int* width, int* height) {
    if (width) *width = gFrameWidth;
    if (height) *height = gFrameHeight;
    if (gFrame.empty()) return nullptr;
    if (!gFrameRgbValid) {
        gFrameRgb.resize(gFrame.size() * 3);
        for (size_t i = 0; i < gFrame.size(); ++i) {
            gFrameRgb[i * 3] = (uint8_t)(gFrame[i] >> 16);
            gFrameRgb[i * 3 + 1] = (uint8_t)(gFrame[i] >> 8);
            gFrameRgb[i * 3 + 2] = (uint8_t)gFrame[i];
        }
        gFrameRgbValid = 1;
    }
    return gFrameRgb.data();
}

int SaveFramePng(const char* path) {
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    if (!rgb || !path) return -1;
    return WritePngRgb(path, rgb, width, height);
}

void MapWindowPointToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    int frameWidth = gFrameWidth > 0 ? gFrameWidth : gAppliedWidth;
    int frameHeight = gFrameHeight > 0 ? gFrameHeight : gAppliedHeight;
    if (!gSdlWindow || frameWidth <= 0 || frameHeight <= 0) {
        *frameX = windowX;
        *frameY = windowY;
        return;
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(gSdlWindow, &windowWidth, &windowHeight);
    UnscalePoint(windowX, windowY, windowWidth, windowHeight, frameWidth, frameHeight, frameX, frameY);
}
