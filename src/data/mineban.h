// The mine ban: whether a nation may lay mines at the battle's date.
#pragma once

// True when the battle is dated after 2000 and the nation has signed the ban on anti-personnel
// mines; such a side buys and lays no minefields.
bool IsMineBanSignatory(int nation);
