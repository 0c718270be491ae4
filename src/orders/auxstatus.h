// Auxiliary units of a user campaign scenario: the marking cycled on the deploy screen of the
// scenario set-up, and the notices the deployment and load screens show for auxiliaries.
#pragma once

// The unit's auxiliary mark cycles none -> auxiliary -> fixed (its hex stored) -> none, and the
// units it carries follow; side 1 and side 0's force commander are refused with a notice.
void CycleAuxiliaryStatus(int unit);
// Notice n (1 loading, 2 new HQ, 3 position, 4 facing, 5 force commander, 6 side 1, any other
// the general one) in the message panel for 1000 ms.
void ShowAuxiliaryMessage(int n);
