// Five-state bevelled buttons with icons.
#include "buttons.h"
#include "palettedata.h"

namespace {

// Icons on a greyed button are embossed: the icon's shape in dark grey with a light edge.
void DrawGreyedIcon(ArtImage* image, int x, int y, int w, int h, IconPainter icon, int param) {
    // The scratch image matches the target's size, so the icon keeps its coordinates, and it
    // starts transparent so that only the icon's own pixels form the silhouette.
    ArtImage scratch = MakeArtImage(image->width, image->height, -1);
    icon(&scratch, x, y, w, h, param);
    // The light copy, one pixel down and right, must go first; the dark copy then covers all but
    // its edge.
    BlitArtOpaqueAs(image, scratch, 1, 1, PAL_GREY1 + 7);
    BlitArtOpaqueAs(image, scratch, 0, 0, PAL_GREY1 + 2);
}

} // namespace

ArtImage MakeButtonState(int width, int height, int style, int state, IconPainter icon, int param) {
    ArtImage image = MakeArtImage(width, height, 0);
    // State 3 is both pressed and lit, so the two flags are tested independently.
    bool pressed = state == 2 || state == 3;
    bool lit = state == 1 || state == 3;
    bool greyed = state == 4;
    int depth = style == BUTTON_LARGE ? 2 : 1;
    if (style == BUTTON_ROW) {
        int face = greyed ? 3 : (pressed ? 4 : (lit ? 5 : 2));
        // Pressing swaps the light and dark edges, which makes the row look sunken.
        DrawArtBevel(&image, 0, 0, width, height, face, pressed ? 1 : 5, pressed ? 1 : 5, pressed ? 6 : 1,
                     pressed ? 6 : 1, 1);
    } else if (greyed) {
        DrawArtBevel(&image, 0, 0, width, height, 5, 6, 6, 3, 3, 1);
    } else if (pressed) {
        DrawArtBevel(&image, 0, 0, width, height, 4, 1, 2, 7, 6, depth);
    } else {
        DrawArtBevel(&image, 0, 0, width, height, 6, 8, 9, 3, 4, depth);
        if (style != BUTTON_ROW && height >= 12) { // a soft sheen on the upper half
            // The sheen takes a third of the inner height: a plain button 22 high gets 20 / 3 = 6
            // rows.
            FillArtRect(&image, depth, depth, width - 2 * depth, (height - 2 * depth) / 3, 7);
        }
    }
    // The frame is drawn after the bevel and replaces its outermost ring, so a large button keeps
    // its inner ring visible.
    if (lit) DrawArtRect(&image, 0, 0, width, height, PAL_HIGHLIGHT);
    if (!lit && !greyed && style != BUTTON_ROW) DrawArtRect(&image, 0, 0, width, height, 1);
    if (icon) {
        int inset = depth + 1;
        // A pressed icon moves one pixel down and right at unchanged size. In a 128 by 30 large
        // button the 122 by 24 box moves from 3,3 to 4,4.
        int shift = pressed ? 1 : 0;
        int ix = inset + shift, iy = inset + shift, iw = width - 2 * inset, ih = height - 2 * inset;
        if (greyed)
            DrawGreyedIcon(&image, ix, iy, iw, ih, icon, param);
        else
            icon(&image, ix, iy, iw, ih, param);
    }
    return image;
}

void PutFrame(std::vector<ArtImage>* frames, int index, const ArtImage& image) {
    // Frames added by growing have width 0, which FillMissingFrames takes as the sign of an unset
    // frame.
    if ((int)frames->size() <= index) frames->resize(index + 1);
    (*frames)[index] = image;
}

void PutButtonFrames(std::vector<ArtImage>* frames, int first, int width, int height, int style,
                     IconPainter icon, int param) {
    for (int state = 0; state < 5; state++)
        PutFrame(frames, first + state, MakeButtonState(width, height, style, state, icon, param));
}

void FillMissingFrames(std::vector<ArtImage>* frames, int count, int width, int height) {
    if ((int)frames->size() < count) frames->resize(count);
    // The state follows the absolute index, not the start of a group: frame 7 gets state 2. Frames
    // already drawn are kept, so this belongs after the other frames are placed.
    for (int i = 0; i < count; i++)
        if ((*frames)[i].width == 0)
            (*frames)[i] = MakeButtonState(width, height, BUTTON_PLAIN, i % 5, nullptr, 0);
}
