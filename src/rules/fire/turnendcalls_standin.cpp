// Stand-in for the turn-end dispatch of gliders and transport aircraft until it is built: none is
// sent to its zone. Weak, so the real pass replaces it without a link clash.
__attribute__((weak)) void RunAirborneLandings(int) {}
