// The closing screen: one of 100 quotations with a "Closing Down" line that grows by a dot
// every half second.
#pragma once

void RunExitSequence();
void ShowEndQuote(int n, int k);
