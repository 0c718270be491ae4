// A small window with a pane inside it, prefilled with a sentinel so stray writes show.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "platform/gfx.h"

inline constexpr uint8_t kSentinel = 0xEE;

struct GfxCanvas {
    GfxWindow window = 0;
    PaneRec* pane = nullptr;
    int width, height;

    // Window of width x height, pane with right and bottom exclusive (CreatePane's convention).
    GfxCanvas(int w, int h, int px1, int py1, int px2, int py2) : width(w), height(h) {
        window = CreateGfxWindow(w, h);
        pane = CreatePane(window, px1, py1, px2, py2);
        Clear(kSentinel);
    }
    ~GfxCanvas() {
        DestroyPane(pane);
        DestroyGfxWindow(window);
    }
    void Clear(uint8_t v) {
        uint8_t* p = GfxWindowPixels(window);
        for (int i = 0; i < width * height; ++i)
            p[i] = v;
    }
    uint8_t At(int x, int y) const { return GfxWindowPixels(window)[y * width + x]; }
    bool InPane(int x, int y) const {
        return x >= pane->x1 && x <= pane->x2 && y >= pane->y1 && y <= pane->y2;
    }
    // Pixels outside the pane that changed from the sentinel.
    int StrayWrites() const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!InPane(x, y) && At(x, y) != kSentinel) ++n;
        return n;
    }
    // The pane's pixels as rows of characters: '.' sentinel, otherwise the low hex digit.
    std::string PaneText() const {
        std::string s;
        for (int y = pane->y1; y <= pane->y2; ++y) {
            for (int x = pane->x1; x <= pane->x2; ++x) {
                uint8_t v = At(x, y);
                s += v == kSentinel ? '.' : "0123456789abcdef"[v & 15];
            }
            s += '\n';
        }
        return s;
    }
};
