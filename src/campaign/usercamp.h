// User campaigns between and around their battles: the carry-over of the core force into a
// node's battle, the auxiliary units, crews and wrecks, the text pages and the editor's scenario
// list. RunUserCampaign and CampaignEditorScreen, which the main menu calls, are declared with
// the other campaign entries in campaign/campaign.h.
#pragma once
#include <cstdint>

// 1 while the runner's second carry-over of a node runs: the auxiliary pass is skipped then.
extern uint8_t gSkipAuxCarry;

// Loads node n's battle file "campaigns/C%.3ds%.3d.dat" and rebuilds the unit, leader, formation
// and map-position tables: side 0 is the core force from before the load (or, with
// takeCoreFromFile, the file's own non-auxiliary side-0 units), then the node's auxiliaries
// (nodes above 0 of a user campaign, unless gSkipAuxCarry), then the file's side 1, each given
// dense new slots with their links translated. The campaign's own header fields, gMoney and
// gMineBuy survive the load. False, with everything as it was before the call, when the work
// areas cannot be had, the file cannot be read, or the passes would need more than 1000 units
// or 400 formations (a message says so).
bool CarryOverUserCampaignForce(int slot, int node, uint8_t takeCoreFromFile);

// The auxiliaries of side 0 before a user campaign battle: plain ones and fixed ones aboard a
// carrier off the map, fixed ones on their stored hex, hidden unless visible is 1. Auxiliaries
// that arrive as reinforcements are left alone.
void PlaceAuxiliaryUnits(uint8_t visible);
// Takes the side's crews and destroyed or burning units off the map and clears their battle
// state; crews in a state up to routed become ready.
void RemoveCrewsAndWrecks(int side);

// Page kinds of ShowUserCampaignText: 0..4 the results from a decisive loss to a decisive
// victory, 5 the node's intro.
enum : int { UCAMP_PAGE_INTRO = 5 };
// "campaigns/U%.3d%s%.3d.txt" of the slot, the kind's letter (a b c d e, i for the intro) and the node.
void UserCampaignTextPath(char* out, int size, int slot, int node, int kind);
// Shows the page's text (a result page without its own file shows the general one of its result;
// an intro without a file shows nothing). 1 = go on, 0 = Exit (only when exit is allowed).
int ShowUserCampaignText(int slot, int node, int kind, const char* label, int exitAllowed);

// The editor's scenario list: "SCENARIO LIST", slots first..first+24 as buttons 500..524,
// PREVIOUS (600) and NEXT (601).
void DrawScenarioListPage(int first);
