// Whole-map terrain tools.
#pragma once

// Takes every bridge off the map: water keeps only its water flag, thick ice loses every flag.
void RemoveAllBridges();
