// Taking cover: a unit drops its fire order, spends movement points and may vanish from the
// enemy's sight.
#pragma once

// The unit takes cover; with success it is hidden and every enemy loses sight and aim of it.
void ApplyTakeCover(int unit, int success);
