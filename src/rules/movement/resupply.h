// Ammunition carriers handing out rounds at the end of their side's turn.
#pragma once

void ResupplyAmmunition(int side);
