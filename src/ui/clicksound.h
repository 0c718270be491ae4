// The interface click of buttons and map picks.
#pragma once

void PlayClickSound();
