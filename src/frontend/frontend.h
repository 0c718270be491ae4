// Gathers the services of the front end (battle set-up, purchase, PBEM security, deployment,
// scenario editor, encyclopaedia, preferences screen) that the main menu, the battle driver and
// the rules call.
#pragma once
#include <cstdint>
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "frontend/battlesetup.h"
#include "frontend/deployscreen.h"
#include "frontend/encyclopaedia.h"
#include "frontend/extraturns.h"
#include "data/figurestyles.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "mapgen/objectives.h"
#include "frontend/playercontrol.h"
#include "frontend/preferencesscreen.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "rules/movement/reinforcementsetup.h"
#include "frontend/scenarioeditor.h"
#include "frontend/securitymenu.h"
#include "frontend/startplacement.h"
#include "frontend/tournamentpassword.h"
#include "data/unitcreation.h"
#include "frontend/unitlistpanel.h"
#include "orders/unittypecard.h"
