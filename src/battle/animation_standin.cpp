// Stand-in for the sprite animation engine until it is built: no sprite is ever in flight. Weak,
// so the engine's own definitions replace it without a link clash.
#include "battle/animation.h"

__attribute__((weak)) bool IsAnimationActive() {
    return false;
}
__attribute__((weak)) void RunAnimationLoop() {}
