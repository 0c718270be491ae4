// Stand-ins for the fire rules' turn-end passes until they are built: smoke neither drifts nor
// thins, and no glider or transport aircraft is sent to its zone. Weak, so the real passes
// replace them without a link clash.
__attribute__((weak)) void DriftAndDecaySmoke() {}
__attribute__((weak)) void RunAirborneLandings(int) {}
