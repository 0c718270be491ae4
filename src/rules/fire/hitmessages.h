// Lines that the hit effects show on the bottom message panel: a line of a hit, the casualty count
// of a hit unit, and the bookkeeping of men lost.
#pragma once

// Shows the formatted line in colour 14 at (x, y) of the message panel when show is set; clear
// empties the panel first. The screen is refreshed; pauses and the colour back to 10 are the
// caller's.
void ShowHitLine(bool show, bool clear, int x, int y, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// The casualty line of a hit unit (" 1 CASUALTY" or " n men are CASUALTIES" with the unit's damage)
// on the cleared panel, while the unit is visible.
void AnnounceCasualties(int unit, int casualties);
// The unit loses n men (at most those it has): men down, damage and men lost up.
void RecordCasualties(int unit, int n);
