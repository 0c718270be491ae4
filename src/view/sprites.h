// The sprite animation engine: up to 50 sprites over the map pane, each stepping through a
// frame list with per-frame delays, played by a modal loop on a fixed tick clock that restores
// the pane's background, advances the due sprites, draws them all and presents the screen.
#pragma once
#include <cstdint>

#include "view/animation.h"
#include "platform/gfx.h"

enum : int {
    ANIM_SLOTS = 50,
    ANIM_END_FRAME = 9999,
    ANIM_NOT_STARTED = -9999,
    ANIM_ENDED = -1,
    ANIM_MAX_TICKS = 100000, // a loop never runs longer than this
};

#pragma pack(push, 1)
struct AnimFrameRec {
    int16_t frame; // ANIM_END_FRAME or more: nothing drawn
    int16_t delay; // ticks until the next frame
    int16_t dx, dy;
    int16_t next; // -1 the list ends
    int32_t xScale, yScale;
    int32_t angle; // tenths of a degree
};
#pragma pack(pop)
static_assert(sizeof(AnimFrameRec) == 22);

struct AnimSlotRec {
    int16_t animNumber;
    int16_t startX, startY;
    AnimFrameRec* frames;
    int16_t frameCount; // entries in the list, for the index checks
    int16_t current;    // ANIM_NOT_STARTED, ANIM_ENDED or an index
    int16_t shown;      // -1 to be set up; ANIM_END_FRAME or more nothing drawn
    int16_t x, y;
    int32_t xScale, yScale, angle;
    const PaneRec* pane;
    const uint8_t* shape;
    uint8_t ownsShape;
    uint8_t ownsFrames;
    uint8_t inUse;
    int16_t cacheFile; // icon shape file locked in the cache for this sprite, -1 none
};

extern AnimSlotRec gAnimSlot[ANIM_SLOTS];
extern int gAnimCount;
extern uint32_t gAnimTicks;

// n entries from the arena: frame first + i, the delay, the scales, next i + 1 (last -1).
AnimFrameRec* MakeFrameList(int first, int delay, int n, int32_t xScale, int32_t yScale);
void FreeFrameList(AnimFrameRec* list);
// Slot or -1 (display off, no free slot, no list, no shape). On -1 the caller keeps the list.
int StartAnimation(const PaneRec* pane, int x, int y, int animNumber, AnimFrameRec* frames, int startDelay,
                   int layerKey, const char* fileName, const uint8_t* shape);
// The shape of a started sprite came from the icon cache: the file is unlocked when the last
// sprite that uses it is released.
void HoldCacheFileForSlot(int slot, int file);
void UnlockCacheFileIfUnused(int file);
void GiveFrameListsToSlots(int slot); // -1 every slot in use
void ReleaseAnimSlot(int slot);
void ClearAllAnimations();
void ResetAnimationClock();
int FindFreeAnimSlot();

// The loop's steps, for callers that drive the ticks themselves.
bool BeginAnimationLoop();
void RunAnimationTick();
void EndAnimationLoop();
