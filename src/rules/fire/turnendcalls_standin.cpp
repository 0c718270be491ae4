// Stand-in for the fire rules' turn-end smoke pass until it is built: smoke neither drifts nor
// thins. Weak, so the real pass replaces it without a link clash.
__attribute__((weak)) void DriftAndDecaySmoke() {}
