// The layout check: the recording hooks, the live picture of the frame and its checks.
#include "support/layoutcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/gfx.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace layout_check {

namespace {

struct Recorder {
    bool on = false;
    int order = 0, run = 0;
    bool changed = false;
    std::vector<DrawItem> log;
    std::vector<DrawItem> live; // texts, buttons and pictures on the frame
    // Texts covered in part since the last frame, with the fault each makes if the frame shows it.
    std::vector<std::pair<Box, std::string>> hidden;
    std::vector<std::string> faults;
    std::set<std::string> known;
    const ButtonRec* button = nullptr; // the button being drawn
    Box buttonBox;
    int buttonId = 0;
    int buttonDepth = 0;
    std::map<const uint8_t*, std::vector<std::pair<int, int>>> inkRows; // font -> per character
    Box textBackground; // the cells of the text just drawn on a background: its rows of background
    Box lastFill;       // the fill just drawn: single pixels inside it clear what it cleared
    LayoutFrameHook frameHook = nullptr;
    TextDrawHook previousText = nullptr;
    GfxCoverHook previousCover = nullptr;
    ButtonLayoutHook previousButton = nullptr;
};

Recorder gRec;

bool Intersects(const Box& a, const Box& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Texts sharing an inked row with less than one clear pixel between their glyph cells. Rows are
// apart when their inked rows are: the font's own line height keeps lines of it apart.
bool Touches(const Box& a, const Box& b) {
    return a.x1 <= b.x2 + 1 && b.x1 <= a.x2 + 1 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool Contains(const Box& outer, const Box& inner) {
    return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}

uint16_t ReadU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

// The first and last rows that the glyph of the character inks (first > last for none).
std::pair<int, int> InkRows(const uint8_t* font, unsigned char c) {
    std::vector<std::pair<int, int>>& rows = gRec.inkRows[font];
    if (rows.empty()) {
        rows.assign(256, {1, 0});
        const int height = FontHeight(font), firstChar = ReadU16(font + 4), count = ReadU16(font + 6);
        for (int g = 0; g < count && firstChar + g < 256; ++g) {
            const uint8_t* entry = font + 16 + 6 * g;
            const int width = ReadU16(entry);
            const uint8_t* pixels = font + ReadU32(entry + 2);
            int first = height, last = -1;
            for (int row = 0; row < height; ++row)
                for (int col = 0; col < width; ++col)
                    if (pixels[row * width + col] != 0) {
                        if (row < first) first = row;
                        last = row;
                    }
            rows[size_t(firstChar + g)] = {first, last};
        }
    }
    return rows[c];
}

// The rows the text's glyphs ink: the height the text takes on the screen.
std::pair<int, int> InkRows(const uint8_t* font, const std::string& text) {
    int first = FontHeight(font), last = -1;
    for (unsigned char c : text) {
        const std::pair<int, int> r = InkRows(font, c);
        if (r.first > r.second) continue;
        if (r.first < first) first = r.first;
        if (r.second > last) last = r.second;
    }
    if (last < 0) first = 0, last = FontHeight(font) - 1;
    return {first, last};
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// The frame of a plain shape unpacked (empty when it cannot be): value | 0x100 where opaque. Read
// when the shape is drawn: the same buffer may hold another shape file later.
std::shared_ptr<const std::vector<uint16_t>> UnpackFrame(const uint8_t* shape, int frame) {
    const uint32_t size = ShapeFrameSize(shape, frame);
    const int width = int(size >> 16), height = int(size & 0xFFFF);
    auto pixels = std::make_shared<std::vector<uint16_t>>(size_t(width) * size_t(height));
    if (pixels->empty() || UnpackShapeFrame(shape, frame, pixels->data(), int(pixels->size())) < 0)
        pixels->clear();
    return pixels;
}

const std::vector<uint16_t>& FramePixels(const DrawItem& shape) {
    static const std::vector<uint16_t> none;
    return shape.pixels != nullptr ? *shape.pixels : none;
}

// How many opaque pixels of a plain shape lie inside the box.
int CoverOfShape(const DrawItem& shape, const Box& b) {
    int opaque = 0;
    const int width = shape.width;
    const std::vector<uint16_t>& pixels = FramePixels(shape);
    if (pixels.empty()) return 0;
    const int x1 = std::max(b.x1, shape.box.x1), x2 = std::min(b.x2, shape.box.x2);
    const int y1 = std::max(b.y1, shape.box.y1), y2 = std::min(b.y2, shape.box.y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (pixels[size_t(y - shape.top) * size_t(width) + size_t(x - shape.left)] != 0) ++opaque;
    return opaque;
}

// A shape of the whole 640 x 480 layout, or one of a frame laid side by side as tiles, is a screen's
// backdrop: its texture is the ground that the screen's texts are laid out on.
bool IsBackdrop(const DrawItem& item) {
    return item.kind == ITEM_SHAPE &&
           (item.tile || (item.box.x2 - item.box.x1 + 1 >= 640 && item.box.y2 - item.box.y1 + 1 >= 480));
}

// Marks the shape and the one drawn just before it as tiles when they are the same frame, the one
// laid just below or beside the other.
void MarkTiles(DrawItem& item) {
    if (gRec.log.empty()) return;
    DrawItem& before = gRec.log.back();
    if (before.kind != ITEM_SHAPE || before.shape != item.shape || before.frame != item.frame) return;
    const Box &a = before.box, &b = item.box;
    const bool below = b.x1 == a.x1 && b.y1 == a.y2 + 1, beside = b.y1 == a.y1 && b.x1 == a.x2 + 1;
    if (!below && !beside) return;
    item.tile = true;
    if (!before.tile)
        for (DrawItem& l : gRec.live)
            if (l.order == before.order) l.tile = true;
    before.tile = true;
}

bool IsCoveredSince(const DrawItem& item, int x, int y) {
    for (const Box& c : item.coveredSince)
        if (x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2) return true;
    return false;
}

// Whether the part of a shape or line still on the frame shows detail inside the box: for a shape,
// opaque pixels of more than one colour (a text may lie on a plain panel, not on a picture's
// detail); for a line, any pixel.
bool ShowsDetailIn(const DrawItem& item, const Box& b) {
    const int x1 = std::max(b.x1, item.box.x1), x2 = std::min(b.x2, item.box.x2);
    const int y1 = std::max(b.y1, item.box.y1), y2 = std::min(b.y2, item.box.y2);
    if (item.kind == ITEM_LINE) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (!IsCoveredSince(item, x, y)) return true;
        return false;
    }
    const int width = item.width;
    const std::vector<uint16_t>& pixels = FramePixels(item);
    if (pixels.empty()) return false;
    int colour = -1;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint16_t v = pixels[size_t(y - item.top) * size_t(width) + size_t(x - item.left)];
            if (v == 0 || IsCoveredSince(item, x, y)) continue;
            if (colour >= 0 && colour != (v & 0xFF)) return true;
            colour = v & 0xFF;
        }
    return false;
}

int Area(const Box& b) {
    return b.x2 < b.x1 || b.y2 < b.y1 ? 0 : (b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1);
}

void AddFault(const std::string& fault) {
    if (gRec.known.insert(fault).second) gRec.faults.push_back(fault);
}

std::string Describe(const DrawItem& item) {
    switch (item.kind) {
    case ITEM_TEXT:
        return "text " + Quote(item.text) + " " + DescribeBox(item.box);
    case ITEM_BUTTON:
        return "button " + std::to_string(item.buttonId) +
               (item.text.empty() ? std::string() : " " + Quote(item.text)) + " " + DescribeBox(item.box);
    case ITEM_PICTURE:
        return "picture " + DescribeBox(item.box);
    case ITEM_FILL:
        return "fill " + DescribeBox(item.box);
    case ITEM_COPY:
        return "copy " + DescribeBox(item.box);
    case ITEM_LINE:
        return "line " + DescribeBox(item.box);
    default:
        return "shape " + DescribeBox(item.box);
    }
}

void Log(DrawItem item) {
    item.order = ++gRec.order;
    gRec.log.push_back(item);
}

// A draw that paints its box: what it covers wholly is gone; a text it covers in part is hidden in
// part. A plain shape covers a text by its opaque pixels; a sparse draw (whose pixels are not known)
// hides no text in part.
void Cover(const DrawItem& cover) {
    gRec.changed = true;
    // What the frame will not show in part, a draw before the frame may still erase whole.
    for (size_t i = 0; i < gRec.hidden.size();)
        if (Contains(cover.box, gRec.hidden[i].first) && !cover.sparse &&
            (cover.shape == nullptr ||
             CoverOfShape(cover, gRec.hidden[i].first) == Area(gRec.hidden[i].first)))
            gRec.hidden.erase(gRec.hidden.begin() + long(i));
        else
            ++i;
    for (size_t i = 0; i < gRec.live.size();) {
        const DrawItem& old = gRec.live[i];
        if (!Intersects(old.kind == ITEM_TEXT ? old.cells : old.box, cover.box)) {
            ++i;
            continue;
        }
        bool whole = Contains(cover.box, old.box), part = !whole && Intersects(old.box, cover.box);
        if (old.kind == ITEM_TEXT && cover.shape != nullptr && Intersects(old.box, cover.box)) {
            const int opaque = CoverOfShape(cover, old.box);
            whole = opaque == Area(old.box);
            part = !whole && opaque > 0;
            if (!whole && !part) {
                ++i;
                continue;
            }
        }
        if (old.kind == ITEM_TEXT && part) {
            if (cover.sparse) {
                ++i;
                continue;
            }
            gRec.hidden.push_back(
                {old.box, Describe(old) + " is partly covered by a later " + Describe(cover)});
        } else if (!whole) {
            // What is painted over a shape or line in part no longer shows it.
            if ((old.kind == ITEM_SHAPE || old.kind == ITEM_LINE) && !cover.sparse)
                gRec.live[i].coveredSince.push_back(cover.box);
            ++i;
            continue;
        }
        gRec.live.erase(gRec.live.begin() + long(i));
    }
}

void AddText(const PaneRec* pane, int x, int y, const char* line, size_t length) {
    const std::string text(line, length);
    DrawItem t;
    t.kind = ITEM_TEXT;
    t.font = gFont;
    t.run = gRec.run;
    t.erases = gTextBackground >= 0;
    t.pane = {pane->x1, pane->y1, pane->x2, pane->y2};
    const int width = TextWidth(text.c_str());
    t.cells = {pane->x1 + x, pane->y1 + y, pane->x1 + x + width - 1,
               pane->y1 + y + FontCharHeight(gFont) - 1};
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string::npos) {
        // Blanks on a background clear their cells; without one they draw nothing.
        if (t.erases && width > 0) {
            DrawItem fill;
            fill.kind = ITEM_FILL;
            fill.box = t.cells;
            Log(fill);
            Cover(fill);
            gRec.textBackground = t.cells;
        }
        return;
    }
    t.text = text.substr(first, last - first + 1);
    const std::pair<int, int> rows = InkRows(gFont, t.text);
    t.box = {t.cells.x1 + TextWidth(text.substr(0, first).c_str()), t.cells.y1 + rows.first,
             t.cells.x1 + TextWidth(text.substr(0, last + 1).c_str()) - 1, t.cells.y1 + rows.second};
    if (gRec.button != nullptr) {
        t.label = true;
        t.buttonId = gRec.buttonId;
        t.button = gRec.buttonBox;
    }
    // A text drawn over the detail of a shape or a line lies on it; which of those under it is named.
    // A label inside its button lies on the button's own painting.
    if (!t.label || !Contains(t.button, t.box))
        for (const DrawItem& o : gRec.live)
            if ((o.kind == ITEM_SHAPE || o.kind == ITEM_LINE) && !IsBackdrop(o) && Intersects(t.box, o.box) &&
                ShowsDetailIn(o, t.box)) {
                t.liesOn = Describe(o);
                break;
            }
    Log(t);
    if (t.erases) {
        DrawItem fill;
        fill.kind = ITEM_FILL;
        fill.box = t.cells;
        Cover(fill);
    }
    gRec.textBackground = t.erases ? t.cells : Box{};
    gRec.lastFill = Box{};
    gRec.changed = true;
    for (size_t i = 0; i < gRec.live.size();) {
        const DrawItem& old = gRec.live[i];
        if (old.kind != ITEM_TEXT || !Intersects(old.box, t.box)) {
            ++i;
            continue;
        }
        // The same text in the same place (a highlight, a redraw, or the line drawn again longer)
        // replaces itself.
        const bool same = t.text.compare(0, old.text.size(), old.text) == 0 && old.box.x1 == t.box.x1 &&
                          old.cells.y1 == t.cells.y1 && old.font == t.font;
        if (!same) AddFault(Describe(old) + " is drawn over by a later " + Describe(t));
        gRec.live.erase(gRec.live.begin() + long(i));
    }
    gRec.live.push_back(gRec.log.back());
}

void OnText(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text) {
    if (gRec.previousText != nullptr) gRec.previousText(pane, x, y, colourTable, text);
    if (pane == nullptr || text == nullptr || gFont == nullptr || pane->window != gDrawWindow ||
        colourTable == nullptr)
        return;
    ++gRec.run;
    const int height = FontCharHeight(gFont);
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == '\n' || *p == 0) {
            // Characters below 32 draw nothing and take no room.
            std::string line;
            for (const char* q = start; q < p; ++q)
                if ((signed char)*q >= 32) line += *q;
            if (!line.empty()) AddText(pane, x, y, line.c_str(), line.size());
            if (*p == 0) break;
            y += height;
            x = gLeftMargin;
            start = p + 1;
        }
    }
}

void OnButton(const PaneRec* pane, const ButtonRec* b, int finished) {
    if (gRec.previousButton != nullptr) gRec.previousButton(pane, b, finished);
    if (pane == nullptr || b == nullptr || pane->window != gDrawWindow) return;
    gRec.textBackground = gRec.lastFill = Box{};
    if (finished) {
        if (--gRec.buttonDepth == 0) gRec.button = nullptr;
        return;
    }
    ++gRec.buttonDepth;
    // A hot spot with neither shape nor label draws nothing.
    if (b->shape == nullptr && b->label[0] == 0) return;
    DrawItem item;
    item.kind = ITEM_BUTTON;
    item.buttonId = b->id;
    item.text = b->label;
    while (!item.text.empty() && item.text.back() == '\n')
        item.text.pop_back();
    item.box = {pane->x1 + b->x1, pane->y1 + b->y1, pane->x1 + b->x2 - 1, pane->y1 + b->y2 - 1};
    item.paints = b->shape != nullptr || b->bevel;
    Log(item);
    gRec.changed = true;
    for (size_t i = 0; i < gRec.live.size();) {
        const DrawItem& old = gRec.live[i];
        const bool sameButton =
            old.kind == ITEM_BUTTON && old.buttonId == b->id && Contains(item.box, old.box);
        const bool ownLabel =
            old.kind == ITEM_TEXT && old.label && old.buttonId == b->id && Contains(item.box, old.button);
        // A label that ran out of its button stays in part where the button does not paint.
        if (ownLabel && item.paints && !Contains(item.box, old.box))
            AddFault(Describe(old) + " is partly covered by its button drawn again " + DescribeBox(item.box));
        // A bevelled button paints its whole box.
        const bool erased = b->bevel && b->shape == nullptr && Contains(item.box, old.box);
        if (sameButton || ownLabel || erased)
            gRec.live.erase(gRec.live.begin() + long(i));
        else
            ++i;
    }
    gRec.live.push_back(gRec.log.back());
    gRec.button = b;
    gRec.buttonId = b->id;
    gRec.buttonBox = item.box;
}

void CheckFrame();

void OnCover(const GfxCover& c) {
    if (gRec.previousCover != nullptr) gRec.previousCover(c);
    if (c.kind == GFX_COVER_COPY && c.window == gScreenWindow && c.window != 0) {
        if (gRec.changed) CheckFrame();
        if (gRec.frameHook != nullptr) gRec.frameHook(gRec.live);
        return;
    }
    if (c.window != gDrawWindow || c.window == 0) return;
    DrawItem item;
    item.kind = c.kind == GFX_COVER_FILL      ? ITEM_FILL
                : c.kind == GFX_COVER_COPY    ? ITEM_COPY
                : c.kind == GFX_COVER_PICTURE ? ITEM_PICTURE
                : c.kind == GFX_COVER_LINE    ? ITEM_LINE
                                              : ITEM_SHAPE;
    item.box = {c.x1, c.y1, c.x2, c.y2};
    item.sparse = c.sparse;
    item.shape = c.shape;
    item.frame = c.frame;
    item.left = c.left;
    item.top = c.top;
    item.width = int(ShapeFrameSize(c.shape, c.frame) >> 16);
    // A button's own shape and bevel are part of the button (the bevel's right edge is drawn on the
    // column just past the button).
    const Box bevel = {gRec.buttonBox.x1, gRec.buttonBox.y1, gRec.buttonBox.x2 + 1, gRec.buttonBox.y2};
    if ((item.kind == ITEM_SHAPE || item.kind == ITEM_LINE) && gRec.button != nullptr &&
        Contains(bevel, item.box))
        return;
    // The rows of a text's background were counted when the text was drawn.
    if (item.kind == ITEM_LINE && Contains(gRec.textBackground, item.box)) return;
    // Single pixels cleared inside the fill just drawn (a region cleared pixel by pixel).
    const bool pixel = item.kind == ITEM_LINE && item.box.x1 == item.box.x2 && item.box.y1 == item.box.y2;
    if (pixel && Contains(gRec.lastFill, item.box)) return;
    if (item.shape != nullptr) {
        MarkTiles(item);
        item.pixels = UnpackFrame(item.shape, item.frame);
    }
    gRec.textBackground = Box{};
    gRec.lastFill = item.kind == ITEM_FILL ? item.box : Box{};
    Log(item);
    Cover(item);
    if (item.kind == ITEM_PICTURE || (item.kind == ITEM_SHAPE && item.shape != nullptr) ||
        (item.kind == ITEM_LINE && !item.sparse))
        gRec.live.push_back(gRec.log.back());
}

void CheckFrame() {
    gRec.changed = false;
    for (const auto& h : gRec.hidden)
        AddFault(h.second);
    gRec.hidden.clear();
    const Box frame = {0, 0, gScreenWidth - 1, gScreenHeight - 1};
    const std::vector<DrawItem>& live = gRec.live;
    for (size_t i = 0; i < live.size(); ++i) {
        const DrawItem& t = live[i];
        if (t.kind != ITEM_TEXT) continue;
        if (!Contains(t.pane, t.box)) AddFault(Describe(t) + " runs outside its pane " + DescribeBox(t.pane));
        if (!Contains(frame, t.box)) AddFault(Describe(t) + " runs outside the frame " + DescribeBox(frame));
        if (!t.liesOn.empty()) AddFault(Describe(t) + " lies on " + t.liesOn);
        if (t.label && !Contains(t.button, t.box))
            AddFault("label " + Describe(t) + " does not fit its button " + DescribeBox(t.button));
        for (size_t j = 0; j < live.size(); ++j) {
            const DrawItem& o = live[j];
            if (j == i) continue;
            if (o.kind == ITEM_TEXT) {
                if (j > i && o.run != t.run && Touches(t.box, o.box))
                    AddFault(Describe(t) + " touches " + Describe(o) + " (less than one clear pixel)");
            } else if (o.kind == ITEM_SHAPE || o.kind == ITEM_LINE) {
                // Found when the text was drawn: the frame under the text is known then.
                continue;
            } else if (Intersects(t.box, o.box) && (o.kind != ITEM_BUTTON || o.paints)) {
                const bool own = o.kind == ITEM_BUTTON && t.label && t.buttonId == o.buttonId &&
                                 Contains(o.box, t.button) && Contains(t.button, o.box);
                if (!own) AddFault(Describe(t) + " lies on " + Describe(o));
            }
        }
    }
}

} // namespace

std::string DescribeBox(const Box& b) {
    std::ostringstream s;
    s << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
    return s.str();
}

std::vector<std::string> FindTextsCrossingRegions(const std::vector<DrawItem>& frame,
                                                  const std::vector<Box>& regions) {
    std::vector<std::string> faults;
    for (const DrawItem& t : frame) {
        if (t.kind != ITEM_TEXT) continue;
        for (const Box& r : regions)
            if (Intersects(t.box, r) && !Contains(r, t.box)) {
                faults.push_back(Describe(t) + " crosses the border of the region " + DescribeBox(r));
                break;
            }
    }
    return faults;
}

void StartLayoutRecording() {
    if (!gRec.on) {
        gRec.previousText = gLayoutTextHook;
        gRec.previousCover = gGfxCoverHook;
        gRec.previousButton = gButtonLayoutHook;
    }
    const LayoutFrameHook hook = gRec.frameHook;
    const TextDrawHook text = gRec.previousText;
    const GfxCoverHook cover = gRec.previousCover;
    const ButtonLayoutHook button = gRec.previousButton;
    gRec = Recorder{};
    gRec.on = true;
    gRec.frameHook = hook;
    gRec.previousText = text;
    gRec.previousCover = cover;
    gRec.previousButton = button;
    gLayoutTextHook = OnText;
    gGfxCoverHook = OnCover;
    gButtonLayoutHook = OnButton;
}

void StopLayoutRecording() {
    if (!gRec.on) return;
    gLayoutTextHook = gRec.previousText;
    gGfxCoverHook = gRec.previousCover;
    gButtonLayoutHook = gRec.previousButton;
    gRec = Recorder{};
}

bool IsLayoutRecording() {
    return gRec.on;
}

const std::vector<DrawItem>& LayoutLog() {
    return gRec.log;
}

std::vector<DrawItem> LayoutSnapshot() {
    return gRec.live;
}

void SetLayoutFrameHook(LayoutFrameHook hook) {
    gRec.frameHook = hook;
}

void CheckLayoutNow() {
    CheckFrame();
}

std::vector<std::string> LayoutFaults() {
    return gRec.faults;
}

void ExpectLayoutHolds(const std::string& screen) {
    CheckFrame();
    for (const std::string& fault : gRec.faults)
        ADD_FAILURE() << screen << " at " << gScreenWidth << " x " << gScreenHeight << ": " << fault;
    gRec.faults.clear();
    gRec.known.clear();
    gRec.log.clear();
}

} // namespace layout_check
