// The sprite animation engine: slots, the time queue and the drawing list, and the tick loop
// that plays every running sprite over the map pane.
#include "view/sprites.h"

#include <cstdio>
#include <cstring>

#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"

// Plays sprites from three linked tables: a slot holds a sprite's state, gAnimQueue orders the
// running slots by ticks and gAnimLayer by drawing order. StartAnimation enters a slot in both
// lists and ReleaseAnimSlot takes it out of both, so gAnimCount, the lists and the inUse flags
// change together. A caller starts its sprites first and then calls RunAnimationLoop, which saves
// the map pane, ticks until no slot is in use and frees what remains. Each tick restores the saved
// picture, moves the due slots on, draws in layer order and queues the due slots again.
AnimSlotRec gAnimSlot[ANIM_SLOTS];
int gAnimCount = 0;
uint32_t gAnimTicks = 0;

namespace {

struct QueueEntry {
    uint32_t key; // remaining ticks (time queue) or layer key (drawing list)
    int slot;
};
QueueEntry gAnimQueue[ANIM_SLOTS];
QueueEntry gAnimLayer[ANIM_SLOTS];
int gQueueLength = 0, gLayerLength = 0;
// Value of gAnimTicks up to which the queue keys have been reduced. The difference between the two
// is the time a tick still has to take off.
uint32_t gAppliedTicks = 0;
// Running sprites per icon shape file. The file's cache slot is unlocked when the count falls back
// to 0.
int16_t gCacheRefs[ICON_SHAPES];
alignas(16) uint8_t gAnimWork[4096]; // work area of the scaled drawing (the library needs none here)

GfxWindow gBackupWindow = 0;
// Doubles as the mark of a running loop: not null from BeginAnimationLoop to EndAnimationLoop.
PaneRec* gBackupPane = nullptr;
uint32_t gNextTickMs = 0;
uint32_t gTickPeriodMs = 20;

// Before the first entry whose key is not below the new one (binary search), so a new entry
// goes before the entries with the same key.
void InsertEntry(QueueEntry* list, int& length, uint32_t key, int slot) {
    if (length >= ANIM_SLOTS) return;
    int lo = 0, hi = length;
    // With keys 2, 5, 5, 9 and a new 5 the search ends at lo = 1, before both fives. In the
    // drawing list the newer sprite of an equal layer therefore lies under the older one.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (list[mid].key < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::memmove(&list[lo + 1], &list[lo], sizeof(QueueEntry) * static_cast<size_t>(length - lo));
    list[lo] = QueueEntry{key, slot};
    ++length;
}

// A slot has at most one entry in a list, so the first match ends the search. A slot that is
// absent changes nothing, which ReleaseAnimSlot relies on when the entry has already been taken
// out.
void RemoveEntry(QueueEntry* list, int& length, int slot) {
    for (int i = 0; i < length; ++i) {
        if (list[i].slot != slot) continue;
        std::memmove(&list[i], &list[i + 1], sizeof(QueueEntry) * static_cast<size_t>(length - i - 1));
        --length;
        return;
    }
}

// Also false for ANIM_NOT_STARTED and ANIM_ENDED, as both are negative.
bool IsValidIndex(const AnimSlotRec& s, int index) {
    return index >= 0 && index < s.frameCount;
}

void ReleaseCacheFile(int file) {
    if (file < 0 || file >= ICON_SHAPES || gCacheRefs[file] <= 0) return;
    if (--gCacheRefs[file] == 0) UnlockVxrSlot(gIconVxrBase, file);
}

void AdvanceDueAnimations(int due) {
    for (int i = 0; i < due && i < gQueueLength; ++i) {
        AnimSlotRec& s = gAnimSlot[gAnimQueue[i].slot];
        if (s.current == ANIM_ENDED) continue;
        if (s.current == ANIM_NOT_STARTED)
            s.current = 0;
        else
            s.current =
                IsValidIndex(s, s.current) ? s.frames[s.current].next : static_cast<int16_t>(ANIM_ENDED);
        if (!IsValidIndex(s, s.current)) s.current = ANIM_ENDED;
        // Tells DrawAnimations to take position, scale and angle from the new frame.
        s.shown = -1;
    }
}

void DrawAnimations() {
    // The set-up runs over the slots in table order, the drawing below over gAnimLayer, so that
    // higher layer keys are painted later and lie on top.
    for (AnimSlotRec& s : gAnimSlot) {
        if (!s.inUse || !IsValidIndex(s, s.current) || s.shown != -1) continue;
        const AnimFrameRec& f = s.frames[s.current];
        s.shown = f.frame;
        // An empty frame leaves the old position and scales in place; the drawing pass skips it by
        // its shown value.
        if (f.frame < ANIM_END_FRAME) {
            s.x = static_cast<int16_t>(s.startX + f.dx);
            s.y = static_cast<int16_t>(s.startY + f.dy);
            s.xScale = f.xScale;
            s.yScale = f.yScale;
            s.angle = f.angle;
        }
    }
    for (int i = 0; i < gLayerLength; ++i) {
        const AnimSlotRec& s = gAnimSlot[gAnimLayer[i].slot];
        if (!s.inUse || !IsValidIndex(s, s.current) || s.shown < 0 || s.shown >= ANIM_END_FRAME) continue;
        if (s.shown >= ShapeFrameCount(s.shape)) continue;
        DrawShapeTransformed(s.pane, s.shape, s.shown, s.x, s.y, gAnimWork, s.angle, s.xScale, s.yScale, 0);
    }
}

void RescheduleDueAnimations(int due) {
    // The slot numbers are copied out first, because removing and inserting entries shifts the
    // queue under the loop.
    int slots[ANIM_SLOTS];
    int n = 0;
    for (int i = 0; i < due && i < gQueueLength; ++i)
        slots[n++] = gAnimQueue[i].slot;
    for (int i = 0; i < n; ++i) {
        AnimSlotRec& s = gAnimSlot[slots[i]];
        RemoveEntry(gAnimQueue, gQueueLength, slots[i]);
        if (s.current == ANIM_ENDED) {
            ReleaseAnimSlot(slots[i]);
            continue;
        }
        const int delay = IsValidIndex(s, s.current) ? s.frames[s.current].delay : 0;
        InsertEntry(gAnimQueue, gQueueLength, static_cast<uint32_t>(delay < 0 ? 0 : delay), slots[i]);
    }
}

} // namespace

AnimFrameRec* MakeFrameList(int first, int delay, int n, int32_t xScale, int32_t yScale) {
    // The upper limit keeps next and the slot's frameCount within int16_t. With first 3 and n 3
    // the list shows frames 3, 4, 5 with next 1, 2, -1; dx, dy and angle stay 0 from the cleared
    // memory.
    if (n <= 0 || n > 0x7FFF) return nullptr;
    auto* list =
        reinterpret_cast<AnimFrameRec*>(CallocFromArena(static_cast<size_t>(n), sizeof(AnimFrameRec)));
    if (list == nullptr) return nullptr;
    for (int i = 0; i < n; ++i) {
        list[i].frame = static_cast<int16_t>(first + i);
        list[i].delay = static_cast<int16_t>(delay);
        list[i].next = static_cast<int16_t>(i + 1 < n ? i + 1 : -1);
        list[i].xScale = xScale;
        list[i].yScale = yScale;
    }
    return list;
}

void FreeFrameList(AnimFrameRec* list) {
    if (list != nullptr) FreeToArena(reinterpret_cast<uint8_t*>(list));
}

int FindFreeAnimSlot() {
    for (int k = 0; k < ANIM_SLOTS; ++k)
        if (!gAnimSlot[k].inUse) return k;
    return -1;
}

static int FrameListLength(const AnimFrameRec* frames) {
    // Lists come from MakeFrameList: the entries run up to the first next of -1.
    int n = 0;
    while (n < 0x7FFF && frames[n].next != -1)
        ++n;
    return n + 1;
}

int StartAnimation(const PaneRec* pane, int x, int y, int animNumber, AnimFrameRec* frames, int startDelay,
                   int layerKey, const char* fileName, const uint8_t* shape) {
    if (!gDisplayOn || frames == nullptr) return -1;
    const int k = FindFreeAnimSlot();
    if (k < 0) return -1;
    // The slot is built in a local copy and stored only once the shape is there, so a failed load
    // leaves the table and both lists as they were.
    AnimSlotRec s{};
    s.animNumber = static_cast<int16_t>(animNumber);
    s.startX = static_cast<int16_t>(x);
    s.startY = static_cast<int16_t>(y);
    s.frames = frames;
    s.frameCount = static_cast<int16_t>(FrameListLength(frames));
    s.pane = pane;
    s.current = ANIM_NOT_STARTED;
    s.shown = -1;
    // Must be set by hand: the zero of a cleared record is a valid file index, and the release
    // would then give back a reference to file 0.
    s.cacheFile = -1;
    if (shape != nullptr) {
        // A shape passed in is not owned by the slot; the caller keeps it alive until the sprite
        // is released.
        s.shape = shape;
    } else {
        char path[64];
        if (fileName == nullptr) {
            // Number 7 gives anim0007.shp.
            snprintf(path, sizeof path, "game data/Graphics/anim%4.4d.shp", animNumber);
            fileName = path;
        }
        long size = 0;
        uint8_t* data = ReadFileToBuffer(fileName, nullptr, 0, &size);
        if (data != nullptr && CheckShapeFile(data, static_cast<size_t>(size)) != 0) data = FreeToArena(data);
        if (data == nullptr) return -1;
        s.shape = data;
        s.ownsShape = 1;
    }
    s.inUse = 1;
    gAnimSlot[k] = s;
    ++gAnimCount;
    // A negative delay counts as 0; cast as it is, it would become a huge key at the end of the
    // queue.
    InsertEntry(gAnimQueue, gQueueLength, static_cast<uint32_t>(startDelay < 0 ? 0 : startDelay), k);
    InsertEntry(gAnimLayer, gLayerLength, static_cast<uint32_t>(layerKey), k);
    return k;
}

// To be called once per started sprite, since the release gives back one reference.
void HoldCacheFileForSlot(int slot, int file) {
    if (slot < 0 || slot >= ANIM_SLOTS || !gAnimSlot[slot].inUse || file < 0 || file >= ICON_SHAPES) return;
    gAnimSlot[slot].cacheFile = static_cast<int16_t>(file);
    ++gCacheRefs[file];
}

void UnlockCacheFileIfUnused(int file) {
    if (file >= 0 && file < ICON_SHAPES && gCacheRefs[file] == 0) UnlockVxrSlot(gIconVxrBase, file);
}

// Hands the frame lists over to the slots, which free them on release. The caller must not free
// them afterwards, and two marked slots must not share a list, as each would free it.
void GiveFrameListsToSlots(int slot) {
    for (int k = 0; k < ANIM_SLOTS; ++k)
        if ((slot == -1 || slot == k) && gAnimSlot[k].inUse) gAnimSlot[k].ownsFrames = 1;
}

void ReleaseAnimSlot(int slot) {
    // The inUse test makes a second release of the same slot do nothing, so gAnimCount is not
    // lowered twice.
    if (slot < 0 || slot >= ANIM_SLOTS || !gAnimSlot[slot].inUse) return;
    AnimSlotRec& s = gAnimSlot[slot];
    if (s.ownsShape) FreeToArena(const_cast<uint8_t*>(s.shape));
    if (s.ownsFrames) FreeFrameList(s.frames);
    ReleaseCacheFile(s.cacheFile);
    s = AnimSlotRec{};
    --gAnimCount;
    RemoveEntry(gAnimQueue, gQueueLength, slot);
    RemoveEntry(gAnimLayer, gLayerLength, slot);
}

void ClearAllAnimations() {
    for (int k = 0; k < ANIM_SLOTS; ++k)
        ReleaseAnimSlot(k);
}

bool IsAnimationActive() {
    return gAnimCount > 0;
}

void ResetAnimationClock() {
    gAnimTicks = 0;
    gAppliedTicks = 0;
}

bool BeginAnimationLoop() {
    PaneRec* map = PaneAt(PANE_MAP);
    if (map == nullptr || gBackupPane != nullptr) return false;
    gBackupWindow = CreateGfxWindow(gScreenWidth, gScreenHeight);
    if (gBackupWindow == 0) return false;
    AssignWindowBuffer(gBackupWindow);
    gBackupPane = CreatePane(gBackupWindow, 0, 0, gScreenWidth, gScreenHeight);
    if (gBackupPane == nullptr) {
        DestroyGfxWindow(gBackupWindow);
        gBackupWindow = 0;
        return false;
    }
    // The map pane must hold no sprites at this point, because each tick starts from this copy.
    CopyPane(map, 0, 0, gBackupPane, 0, 0);
    ResetAnimationClock();
    gTickPeriodMs = static_cast<uint32_t>(gGraphDelay < 1 ? 1 : gGraphDelay);
    // The first tick is due at once.
    gNextTickMs = ClockMs();
    return true;
}

void RunAnimationTick() {
    if (gBackupPane == nullptr) return;
    ++gAnimTicks;
    const uint32_t elapsed = gAnimTicks - gAppliedTicks;
    // due is a count from the head of the queue. The keys are in ascending order, so the entries
    // with key <= elapsed stand together at the front, and taking the same amount off the others
    // keeps the order.
    int due = gQueueLength > 0 ? 1 : 0;
    for (int i = 1; i < gQueueLength; ++i) {
        if (gAnimQueue[i].key <= elapsed)
            due = i + 1;
        else
            gAnimQueue[i].key -= elapsed;
    }
    CopyPane(gBackupPane, 0, 0, PaneAt(PANE_MAP), 0, 0);
    // The next three calls share due as queue positions, so no sprite may be started or released
    // between them. Drawing comes before the rescheduling, which releases the ended slots.
    AdvanceDueAnimations(due);
    DrawAnimations();
    RescheduleDueAnimations(due);
    gAppliedTicks += elapsed;
    PresentFrame();
}

void EndAnimationLoop() {
    // The pane goes before the window it lies in. Slots still running are not touched here; a
    // caller that drives the ticks clears them itself.
    DestroyPane(gBackupPane);
    gBackupPane = nullptr;
    DestroyGfxWindow(gBackupWindow);
    gBackupWindow = 0;
}

void RunAnimationLoop() {
    if (!BeginAnimationLoop()) {
        ClearAllAnimations();
        return;
    }
    for (uint32_t ticks = 0; IsAnimationActive() && ticks < ANIM_MAX_TICKS;) {
        // The signed difference stays right when the 32-bit millisecond clock wraps.
        if (static_cast<int32_t>(gNextTickMs - ClockMs()) > 0) {
            PumpMessages(); // window messages are served; no input is handled meanwhile
            // Serving messages takes time, so the wait is measured afresh.
            const int32_t wait = static_cast<int32_t>(gNextTickMs - ClockMs());
            if (wait > 0) SleepMs(static_cast<uint32_t>(wait));
            continue;
        }
        RunAnimationTick();
        ++ticks;
        gNextTickMs += gTickPeriodMs;
        const uint32_t after = ClockMs();
        // A late tick moves the schedule instead of causing a burst to catch up. With a period of
        // 20 and a tick due at 100, ending at 110 keeps the next at 120; ending at 135 sets it to
        // 155.
        if (static_cast<int32_t>(gNextTickMs - after) <= 0) gNextTickMs = after + gTickPeriodMs;
    }
    ClearAllAnimations();
    EndAnimationLoop();
}
