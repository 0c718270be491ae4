// The event recorder: everything a side's turn shows is written into that side's channel.
#pragma once

// Records one event of the given type with its items in order; always 0.
int RecordEvent(int type, ...);
