// Presenting: the 8-bit frame is kept with its palette as the last frame and, with a display, goes
// through the palette to 32-bit pixels and is shown scaled into the window with its aspect kept and
// crisp nearest-neighbour pixels. A frame is converted and shown only when it changed, and shown at
// most once per display refresh; headless it is converted only when read (SaveFramePng, tests).
// Also the window's size on the desktop and the mouse's way back from window to frame pixels.
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/image.h"
#include "platform/present.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

static SDL_Window* gSdlWindow;
static SDL_Renderer* gRenderer;
static SDL_Texture* gTexture;
static int gTextureWidth, gTextureHeight;
static int gAppliedWidth, gAppliedHeight, gAppliedWindowed = 1;

static std::vector<uint8_t> gFramePixels; // the last presented frame as drawn
static uint8_t gFramePalette[768];        // the palette it was presented with
static int gFrameWidth, gFrameHeight;
static std::vector<uint8_t> gFrameRgb; // the frame as R, G, B, made when asked for
static int gFrameRgbValid;
static int gTextureCurrent; // the texture holds the last frame, converted
static int gShowPending;    // the window does not show the last frame (or its size) yet
static int gShownOnce;
static uint32_t gLastShowMs;
static uint32_t gRefreshMs = 16;
static uint32_t gFrameChanges;
static PresentCountsRec gCounts;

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

int LargestWholeScale(int frameWidth, int frameHeight, int areaWidth, int areaHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return 1;
    int scale = std::min(areaWidth / frameWidth, areaHeight / frameHeight);
    return scale < 1 ? 1 : scale;
}

PresentCountsRec PresentCounts() {
    return gCounts;
}

uint32_t FrameChangeCount() {
    return gFrameChanges;
}

// The room a window may take on its display: the usable bounds (the desktop less its panels) less
// the window's own frame where the window manager tells it.
static void MeasureWindowArea(int* width, int* height) {
    int display = gSdlWindow ? SDL_GetWindowDisplayIndex(gSdlWindow) : 0;
    if (display < 0) display = 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0) usable.w = mode.w, usable.h = mode.h;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!gSdlWindow || SDL_GetWindowBordersSize(gSdlWindow, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    *width = usable.w - left - right;
    *height = usable.h - top - bottom;
}

// A window opens at the largest whole multiple of the frame that fits, so that every frame pixel
// becomes the same square of window pixels.
static void ComputeFittedWindowSize(int frameWidth, int frameHeight, int* width, int* height) {
    int areaWidth = 0, areaHeight = 0;
    MeasureWindowArea(&areaWidth, &areaHeight);
    int scale = LargestWholeScale(frameWidth, frameHeight, areaWidth, areaHeight);
    *width = frameWidth * scale;
    *height = frameHeight * scale;
}

static void FitWindowToFrame(int frameWidth, int frameHeight) {
    int width = 0, height = 0;
    ComputeFittedWindowSize(frameWidth, frameHeight, &width, &height);
    SDL_SetWindowSize(gSdlWindow, width, height);
    SDL_SetWindowPosition(gSdlWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

static void ReadRefreshPeriod() {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(gSdlWindow);
    int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    gRefreshMs = rate > 0 && rate <= 1000 ? (uint32_t)(1000 / rate) : 16;
}

int CreateDisplayWindow(const char* title, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    int windowWidth = width, windowHeight = height;
    ComputeFittedWindowSize(width, height, &windowWidth, &windowHeight);
    gSdlWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                  windowHeight, SDL_WINDOW_RESIZABLE);
    if (!gSdlWindow) {
        fprintf(stderr, "cannot create the window: %s\n", SDL_GetError());
        return -1;
    }
    FitWindowToFrame(width, height); // again, now that the window's own frame may be known
    // No vertical sync: the game presents several times per loop pass, and waiting for the
    // display's refresh there would slow it down. Frames are held back to one a refresh instead.
    gRenderer = SDL_CreateRenderer(gSdlWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gSdlWindow, -1, 0);
    if (!gRenderer) {
        fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(gSdlWindow);
        gSdlWindow = nullptr;
        return -1;
    }
    ReadRefreshPeriod();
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
    gTextureCurrent = 0;
    gShowPending = 0;
    gShownOnce = 0;
}

SDL_Window* DisplayWindowHandle() {
    return gSdlWindow;
}

void DisplayWindowSize(int* width, int* height) {
    *width = *height = 0;
    if (gSdlWindow) SDL_GetWindowSize(gSdlWindow, width, height);
}

// Follows the display mode the game set: full screen (scaled to the desktop) or a window fitted to
// the frame, changed only when the mode changes so the player's own resizing is kept.
static void ApplyDisplayMode(int frameWidth, int frameHeight) {
    int width = DisplayWidth() > 0 ? DisplayWidth() : frameWidth;
    int height = DisplayHeight() > 0 ? DisplayHeight() : frameHeight;
    int windowed = DisplayWindowed() ? 1 : 0;
    if (width == gAppliedWidth && height == gAppliedHeight && windowed == gAppliedWindowed) return;
    if (windowed) {
        SDL_SetWindowFullscreen(gSdlWindow, 0);
        FitWindowToFrame(width, height);
    } else {
        SDL_SetWindowFullscreen(gSdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    gAppliedWidth = width;
    gAppliedHeight = height;
    gAppliedWindowed = windowed;
    gShowPending = 1;
}

// The last frame through its palette into the streaming texture.
static int UploadFrame() {
    if (!gTexture || gTextureWidth != gFrameWidth || gTextureHeight != gFrameHeight) {
        if (gTexture) SDL_DestroyTexture(gTexture);
        gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     gFrameWidth, gFrameHeight);
        gTextureWidth = gTexture ? gFrameWidth : 0;
        gTextureHeight = gTexture ? gFrameHeight : 0;
        if (!gTexture) return 0;
    }
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(gTexture, nullptr, &texels, &pitch) != 0) return 0;
    uint32_t lookup[256];
    BuildPaletteLookup(gFramePalette, lookup);
    if (pitch == gFrameWidth * 4) {
        ConvertFrameToRgb32(gFramePixels.data(), gFramePixels.size(), lookup, (uint32_t*)texels);
    } else {
        for (int y = 0; y < gFrameHeight; ++y)
            ConvertFrameToRgb32(gFramePixels.data() + (size_t)y * gFrameWidth, (size_t)gFrameWidth, lookup,
                                (uint32_t*)((uint8_t*)texels + (size_t)y * pitch));
    }
    SDL_UnlockTexture(gTexture);
    ++gCounts.conversions;
    gTextureCurrent = 1;
    return 1;
}

static void ShowFrameOnDisplay() {
    if (!gRenderer || gFramePixels.empty()) return;
    if (!gTextureCurrent && !UploadFrame()) return;
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(gRenderer, &outWidth, &outHeight);
    LetterboxRect box = ComputeLetterbox(outWidth, outHeight, gFrameWidth, gFrameHeight);
    SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderCopy(gRenderer, gTexture, nullptr, &target);
    SDL_RenderPresent(gRenderer);
    ++gCounts.shown;
    gShowPending = 0;
    gShownOnce = 1;
    gLastShowMs = LayerClockMs();
}

uint32_t MsUntilPendingFrame() {
    if (!gShowPending || !gRenderer || gFramePixels.empty()) return UINT32_MAX;
    if (!gShownOnce) return 0;
    uint32_t since = LayerClockMs() - gLastShowMs;
    return since >= gRefreshMs ? 0 : gRefreshMs - since;
}

void ShowPendingFrame() {
    if (MsUntilPendingFrame() == 0) ShowFrameOnDisplay();
}

void ShowPendingFrameNow() {
    if (MsUntilPendingFrame() != UINT32_MAX) ShowFrameOnDisplay();
}

void RepresentLastFrame() {
    gShowPending = 1;
    ShowPendingFrame();
}

void PresentPixels(const uint8_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || width > 16384 || height > 16384) return;
    size_t count = (size_t)width * (size_t)height;
    const uint8_t* palette = CurrentPalette();
    if (gSdlWindow) ApplyDisplayMode(width, height);
    int same = width == gFrameWidth && height == gFrameHeight && gFramePixels.size() == count &&
               memcmp(gFramePixels.data(), pixels, count) == 0 &&
               memcmp(gFramePalette, palette, sizeof gFramePalette) == 0;
    if (!same) {
        gFramePixels.assign(pixels, pixels + count);
        memcpy(gFramePalette, palette, sizeof gFramePalette);
        gFrameWidth = width;
        gFrameHeight = height;
        gFrameRgbValid = 0;
        gTextureCurrent = 0;
        gShowPending = 1;
        ++gFrameChanges;
    }
    ShowPendingFrame();
}

void PresentWindow(GfxWindow window) {
    const uint8_t* pixels = GfxWindowPixels(window);
    if (!pixels) return;
    PresentPixels(pixels, GfxWindowWidth(window), GfxWindowHeight(window));
}

const uint8_t* LastFrameRgb(int* width, int* height) {
    if (width) *width = gFrameWidth;
    if (height) *height = gFrameHeight;
    if (gFramePixels.empty()) return nullptr;
    if (!gFrameRgbValid) {
        gFrameRgb.resize(gFramePixels.size() * 3);
        for (size_t i = 0; i < gFramePixels.size(); ++i)
            memcpy(&gFrameRgb[i * 3], gFramePalette + gFramePixels[i] * 3, 3);
        ++gCounts.conversions;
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
