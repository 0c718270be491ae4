// Deploying a whole formation around the cursor hex: a defensive line for the infantry of a
// defending side, else a fixed ten-place template by map edge with random shifts and retries
// until each unit stands on a hex it can occupy.
#pragma once

// Every deployable unit of the formation, placed within columns 2..gMaxX-3 and rows 2..gMaxY-3.
void DeployFormationAtCursor(int formation);
// The same, with every position also kept within the columns firstColumn..lastColumn (the
// deployment zone of the side on the deploy screen).
void DeployFormationInZone(int formation, int firstColumn, int lastColumn);
// 1 when it laid the formation out as a defensive line (at least one unit placed), 0 when the
// caller is to use the template.
int DeployDefensiveLayout(int formation);
