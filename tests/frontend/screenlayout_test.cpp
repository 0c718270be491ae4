// The layout tour of the front end: the real program driven from the main menu through its screens
// at every screen size, each screen's texts, buttons and pictures checked where they land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenlayoutfixture.h"

namespace {

using layout_tour::TourStep;
using screen_test::ScreenLayout;

// Without a run function, the tour starts at the main menu and has to leave by itself, so this
// list and the later ones all finish with the main menu's EXIT.
const std::vector<TourStep> kMainMenu = {
    {"main menu", "wait 300"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, MainMenu) {
    Tour(kMainMenu, "mainmenu");
}

// Each step starts on the screen the one before it left: NEXT acts on the scenarios page, and Esc
// in the help leads to the main menu, where EXIT ends the run.
const std::vector<TourStep> kFilePages = {
    {"main menu", "wait 300"},
    {"saved games page", "button SAVED GAMES"},
    {"scenarios page", "button SCENARIOS"},
    {"scenarios, next page", "button NEXT"},
    {"help", "button HELP"},
    {"main menu after help", "key Esc | wait 300"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, FilePagesAndHelp) {
    Tour(kFilePages, "filepages");
}

const std::vector<TourStep> kPreferences = {
    {"main menu", "wait 300"},
    {"preferences", "button PREFERENCES"},
    {"main menu after preferences", "button EXIT | wait 300"},
    {"campaign mode", "button CAMPAIGNS"},
    {"main menu after campaign mode", "button CANCEL"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, PreferencesAndCampaignMode) {
    Tour(kPreferences, "preferences");
}

// The first EXIT closes the encyclopaedia and the second leaves the main menu, so dropping either
// breaks the path.
const std::vector<TourStep> kEncyclopaedia = {
    {"main menu", "wait 300"},
    {"encyclopaedia", "button ENCYCLOPAEDIA"},
    {"encyclopaedia next page", "button NEXT"},
    {"main menu again", "button EXIT"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, Encyclopaedia) {
    Tour(kEncyclopaedia, "encyclopaedia");
}

// In the row at y 283 the x picks the posture, 250 for player 2's assault up to 387 for player
// 1's. The point 181 402 instead advances one setting per click, from north to south to beach to
// random, so a removed or added click there shifts the names of the later steps.
const std::vector<TourStep> kBattle = {
    {"main menu", "wait 300"},
    {"new battle", "button BATTLE"},
    {"new battle, player 2 assaults", "click 250 283"},
    {"new battle, wide river north to south", "click 181 402"},
    {"new battle, beach", "click 181 402"},
    {"new battle, wide river at random", "click 181 402"},
    {"new battle, player 2 advances", "click 284 283"},
    {"new battle, player 1 advances", "click 353 283"},
    {"new battle, player 1 assaults", "click 387 283"},
    {"new battle, random map", "button Random"},
    {"main menu again", "button EXIT"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, NewBattle) {
    Tour(kBattle, "newbattle");
}

// The second EXIT is meant for the main menu, so the wait of 3000 comes before it.
const std::vector<TourStep> kEditor = {
    {"main menu", "wait 300"},
    {"editor", "button EDITOR"},
    {"main menu again", "button EXIT | wait 3000"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, Editor) {
    Tour(kEditor, "editor");
}

} // namespace
