// The layout tour: a list of steps that drives the real program from one screen to the next by
// scripted clicks and keys, checking the layout of each screen reached (support/layoutcheck.h) and
// keeping a picture of it. Each step's action is found on the frame as it stands, so that the same
// tour runs at every screen size.
#pragma once
#include <string>
#include <vector>

namespace layout_tour {

struct TourStep {
    std::string screen; // the screen the action leads to, as faults name it
    // "button LABEL" clicks the newest button of that label (the n-th newest with "button#n LABEL"),
    // "id N" the newest button of that id (for buttons whose labels are values);
    // "click X Y" and "rclick X Y" a point of the 640 x 480 layout (moved by the centring offsets);
    // "key NAME", "text STRING" and "wait MS" as in an input script; several actions are joined by
    // " | ". Each action is followed by a pause for the screen to draw.
    std::string action;
    bool shot = true; // keep a picture of the screen reached (at 640 x 480)
};

// Runs the steps from inside run (which enters the program's screens, e.g. RunMainMenu): at each
// presented frame whose script is spent, the screen reached is checked and the next step's action
// scripted. A step that cannot be done fails the test and ends run by an exception caught here.
// shotPrefix names the pictures ("" keeps none).
void RunTour(const std::vector<TourStep>& steps, void (*run)(), const std::string& shotPrefix);

} // namespace layout_tour
