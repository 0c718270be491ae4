// Panel lines and casualty bookkeeping shared by the armour, casualty and destruction rules.
#include "rules/fire/hitmessages.h"

#include <cstdarg>
#include <cstdio>

#include "data/gamestate.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/text.h"

// Formats a hit line into a fixed buffer, paints it on the message panel, and keeps the loss
// counters that the casualty line reads. AnnounceCasualties prints the unit's damage as it stands,
// so RecordCasualties has to run first if the figure is to include the new losses.
void ShowHitLine(bool show, bool clear, int x, int y, const char* format, ...) {
    if (!show) return;
    char line[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (clear) ClearMessagePanel();
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(x, y, "%s", line);
    RefreshScreen();
}

void AnnounceCasualties(int unit, int casualties) {
    if (!IsUnitSlot(unit) || gLoc[unit].hidden != 0) return;
    const int damage = gUnit[unit].damage;
    gTextBackground = -1;
    if (casualties == 1)
        ShowHitLine(true, true, 300, 24, " %d CASUALTY  (%d)    ", casualties, damage);
    else
        ShowHitLine(true, true, 300, 24, " %d men are CASUALTIES  (%d)   ", casualties, damage);
}

void RecordCasualties(int unit, int n) {
    if (!IsUnitSlot(unit) || n <= 0) return;
    UnitRec& u = gUnit[unit];
    // Keeps the subtraction below from wrapping the byte: a loss of 5 from 3 men becomes 3, and
    // damage and menLost also rise by 3.
    if (n > u.men) n = u.men;
    u.men = static_cast<uint8_t>(u.men - n);
    u.damage = SaturatingAddU16(u.damage, n);
    u.menLost = SaturatingAddU8(u.menLost, n);
}
