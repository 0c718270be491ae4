// Texts the screens page through: help topics, closing quotations, the outcome texts of a
// battle and the extra-battle pages. Shown by the text page drawer, where '*' breaks a line
// and runs of blanks collapse, so "**" leaves an empty line between paragraphs.
#include "makedata.h"
#include <cstdio>
#include <string>

namespace {

// The position in this array is the number in the file name, so the order of the entries is fixed:
// entry 3, the deployment topic, becomes help003.txt. Adjacent literals are joined by the compiler
// with nothing between them, so a fragment that runs on into the next one ends in a blank; without
// it two words would fuse. The commas alone separate topics. If one were dropped, two topics would
// merge, the later ones would move down a number and the last pointer would be null. Keys and
// buttons named here are plain words, so a change to the controls has to be carried over by hand.
const char* const kHelpTexts[6] = {
    // 0 ZKKVL HELP
    "WELCOME TO WINZKKVL**"
    "WinZKKVL is a turn-based game of modern land warfare on a hex map. Each side buys a force from the "
    "order of battle of its nation for the month and year of the battle, deploys it and fights for the "
    "objective hexes. Either side may be played by a person or by the computer.**"
    "THE MAIN MENU*"
    "New Battle sets up a single battle: choose the nations, the date, the mission of each side, the map "
    "and who controls each side. Scenarios, saved games, PBEM games and tournament files are loaded from "
    "the file list on the left; the box on the right shows the description of the highlighted file. "
    "Campaigns carry a core force from battle to battle. The map editor, the encyclopaedia of unit types "
    "and the preferences are reached from the same menu.**"
    "SCREENS AND BUTTONS*"
    "Every screen is worked with the mouse. Hold the pointer over a button to read what it does in the "
    "help line at the top of the screen. Most buttons also have a key, shown in the help line. Esc "
    "leaves most screens. The arrow keys and the screen edges scroll the map.**"
    "THE HELP TOPICS*"
    "GAME HELP explains the orders phase and the turn. DEPLOY HELP explains how forces are placed. "
    "EDITOR HELP covers the scenario editor, PBEM HELP games by e-mail and MAPGEN HELP the random map "
    "generator. Use MORE and PREVIOUS to page through a topic.",
    // 1 PBEM HELP
    "PLAYING BY E-MAIL**"
    "In a PBEM game each player gives the orders of his side on his own computer. At the end of the "
    "orders phase the game is saved to its numbered slot in the PBEM Games folder; send that file and "
    "its description file to your opponent, who loads the game from the PBEM list and plays his turn.**"
    "PASSWORDS*"
    "Each side protects its turns with a password set when the game begins. The game asks for it "
    "before a side's orders phase. Keep it to yourself: without it nobody can play your side.**"
    "SECURITY*"
    "A PBEM game keeps counters that notice a turn loaded twice or a file changed by hand. A warning "
    "is shown to both players when a check fails. Email games are saved automatically; Undo is not "
    "available, and the Save button only reminds you that the game has been saved.**"
    "ENDING A TURN*"
    "Press Quit (key Q) to end your move: the game is saved and the turn passes to your opponent. "
    "The END button leaves the game to be finished later without ending the turn.",
    // 2 GAME HELP
    "THE ORDERS PHASE**"
    "Left-click a unit of your side to make it the current unit; its move radius shows how far it can "
    "go this turn. Left-click an empty hex to move the current unit there, or an enemy to fire at it. "
    "Right-click a hex to turn the unit and its turret towards it, or an enemy to aim at it and see the "
    "chance to hit. Right-click the current unit's own hex for its information screen.**"
    "COMMAND BAR KEYS*"
    "N next unit, P last unit, G next formation headquarters, L load or unload, Y firing range, "
    "B bombardment and air missions, R rally (reduce suppression), F fire, T set target, Z area fire, "
    "X direct smoke, + zoom in, - zoom out, U clear dark and smoke hexes, J unit menu, H headquarters "
    "menu, E encyclopaedia, S save game, Q end the orders phase, / end the game, V replay the last "
    "turn, ? this help.**"
    "TEXT BUTTONS*"
    "Preferences changes the game options. Unit View (}) shows every hex the unit can see. "
    "Rally Hex (^) sets the rally point of the formation. Scenario Info (~) shows the battle summary.**"
    "FIRE AND SPOTTING*"
    "A unit can only fire at what its side has spotted. Hit chances depend on range, the firer's "
    "experience, suppression, movement and the target's cover. Armour is struck at its facing: flanks "
    "and rear are thinner than the front. Suppressed units fire poorly and may retreat or rout.**"
    "ARTILLERY AND AIR*"
    "Bombardments are planned with B and fall at the end of the turn or later. A forward observer or a "
    "headquarters must see the target hex. Air strikes arrive when the weather and the enemy's air "
    "defence allow.**"
    "THE TURN END*"
    "When both sides have moved, bombardments land, units rally or break, crews bail out and the "
    "objective hexes are counted. The battle ends after its last turn or when a force breaks.",
    // 3 DEPLOYMENT HELP
    "DEPLOYMENT**"
    "Before the first turn each side places its units in its deployment area. Select a formation with "
    "the next-formation button, then click the hexes where its units should stand. Units may be loaded "
    "onto their vehicles before the battle begins.**"
    "BUTTONS*"
    "Deploy Formation places the whole formation around the clicked hex. Load puts a unit aboard a "
    "vehicle. Pre-plan Bombardment sets artillery missions that fall on the first turn. Firing Range "
    "limits how far a unit opens fire. Next and Previous step through the units.**"
    "HINTS*"
    "Keep headquarters within command range of their units. Hide anti-tank weapons in trees and "
    "buildings with a long view over open ground. Place observers where they can see the enemy's "
    "approaches. Reserves held back can answer a breakthrough.",
    // 4 EDITOR HELP
    "THE SCENARIO EDITOR**"
    "The editor sets up a battle that can be saved as a scenario: nations, date, missions, the map, "
    "the forces of both sides, their leaders and the objective hexes.**"
    "UNITS*"
    "Buy the forces of each side as in a normal battle. Change Unit Type swaps a unit for another type "
    "of its nation, Modify Unit edits its experience, morale and ammunition, and the leader editor "
    "changes the names and ratings of the leaders.**"
    "OBJECTIVES*"
    "Edit Objectives places the objective hexes. Each carries a value and an owner; raise or lower the "
    "value with the arrow buttons. Timed objectives count only from a given turn.**"
    "SAVING*"
    "Save the scenario to a numbered slot with a short description. It then appears in the scenario "
    "list of the main menu.",
    // 5 MAP GENERATOR HELP
    "THE RANDOM MAP GENERATOR**"
    "The generator builds a map from a handful of settings: the amount of towns, hills, trees, streams "
    "and fields, the height of the hills and the size of their bases. Presets for many regions of the "
    "world are chosen from the battle location.**"
    "USING IT*"
    "Set the values with the arrow buttons, then press the map generator button to build a map. Zoom "
    "in and out to look it over and build again until it suits you. Save the map to use it for a "
    "battle or load it into the map editor to finish it by hand.**"
    "MAP EDITOR TOOLS*"
    "Each tool paints one kind of ground or feature onto the clicked hex: clear ground, rough, hills of "
    "three heights, water, streams, trees, crops, buildings, roads, railways, hedgerows and trenches. "
    "Climate variants give winter, desert and jungle ground.",
};

// Closing quotations: our own short texts on war and soldiering.
const char* const kQuotes[100] = {
    "The map is not the ground. The ground always wins the argument.*  - a field engineer",
    "Dig the hole first. Make your speech afterwards.*  - infantry saying",
    "No plan survives the first ridge. Good sergeants survive the second.*  - staff college notebook",
    "An army marches on fuel, bread and letters from home.*  - a quartermaster",
    "The quiet hex is the one that shoots back.*  - a tank commander",
    "Courage is fear that has finished its breakfast.*  - an old corporal",
    "Every battle is won twice: once in the planning, once in the mud.*  - a brigade major",
    "Never let the enemy choose where you stand.*  - a gunner's maxim",
    "Reserves are the only part of a plan you can still change.*  - a divisional commander",
    "Smoke hides you from the enemy and from your own mistakes, but only for a while.*  - an infantry "
    "officer",
    "The radio is silent exactly when you need it most.*  - a signaller",
    "A tank is a very fast way to become a very large target.*  - a recruit's observation",
    "The best ambush is the one the enemy never hears about.*  - a scout",
    "Hills are cheap. Men are not. Spend the hills.*  - a battalion commander",
    "Peace is the long afternoon that soldiers dream of in the rain.*  - a letter home",
    "What the general calls a sector, the private calls a ditch.*  - infantry saying",
    "Artillery does not take ground. It only rents it out.*  - a forward observer",
    "If it moves, it is seen. If it is seen, it is hit.*  - a tank gunner",
    "A good leader is the first to get wet and the last to eat.*  - a sergeant major",
    "Maps are drawn by people who have never carried a radio up a hill.*  - a signaller",
    "Victory has a hundred fathers and a thousand tired sons.*  - a veteran",
    "The enemy has a plan too. Remember that at dawn.*  - staff college notebook",
    "Keep your powder dry and your boots drier.*  - a company quartermaster",
    "Fortune favours the prepared, and the well dug in.*  - a field engineer",
    "You cannot surprise an enemy you have already warned.*  - a reconnaissance officer",
    "The bridge is always one hex further than the briefing said.*  - a pioneer",
    "Fight the enemy, not the terrain. Let the terrain fight the enemy.*  - a tactics instructor",
    "There is no such thing as too much ammunition, only too little time to fire it.*  - a machine gunner",
    "The longest hour of any war is the one before the attack.*  - a platoon commander",
    "A soldier's best friend is a deep hole and a full canteen.*  - infantry saying",
    "Speed is armour you do not have to carry.*  - a cavalry scout",
    "The wise commander counts his losses before he counts his gains.*  - a military historian",
    "Tanks hold ground at night only if infantry holds it with them.*  - an armoured brigade order",
    "Nobody ever drowned in sweat spent on training.*  - a drill instructor",
    "Orders are written in ink and carried out in blood.*  - a veteran",
    "Look at the ground. It will tell you where the enemy must go.*  - a tactics instructor",
    "The last man to leave the battle is the one who writes its history.*  - a war correspondent",
    "Let the guns speak first and the infantry speak last.*  - an artillery maxim",
    "No hill is worth a company unless it is the only hill.*  - a battalion commander",
    "An objective is only a line on a map until someone sits on it.*  - infantry saying",
    "When in doubt, dig. When certain, dig deeper.*  - a field engineer",
    "A tired soldier is an unlucky soldier.*  - a regimental doctor",
    "He who controls the crossroads controls the day.*  - a staff officer",
    "Retreat is not defeat. Forgetting why you retreated is.*  - a general's diary",
    "The cheapest shell is the one you never needed to fire.*  - a gunner",
    "Camouflage is the art of being boring.*  - a sniper",
    "Every tank crew is a family that argues in a very small kitchen.*  - a tank driver",
    "The night belongs to the side that trained in it.*  - a commando",
    "Rain falls on both sides. Only one side complains about it.*  - a sergeant",
    "There are old pilots, bold pilots, and very few old infantrymen who were bold.*  - a veteran's joke",
    "Headquarters knows everything, an hour too late.*  - a company commander",
    "Ammunition goes forward, the wounded come back, and the truck drivers win the war.*  - a logistics "
    "officer",
    "Never volunteer, unless the alternative is worse.*  - a private's wisdom",
    "The mine you did not clear is the one you will remember.*  - a pioneer",
    "One rifle in the right place outweighs a battalion in the wrong one.*  - a tactics instructor",
    "Soldiers fight for the men beside them, not for the flag above them.*  - a veteran",
    "The enemy's worst day is the day he underestimates you.*  - a staff officer",
    "Patience is a weapon with unlimited range.*  - a sniper",
    "In battle the simple things become difficult, and the difficult things become impossible.*  - a staff "
    "college lecture",
    "A brave man dies once. A careless one keeps dying all afternoon.*  - a sergeant major",
    "Forests eat armies. Cities digest them.*  - a military historian",
    "Fire and movement: one shoots while the other runs. Then you swap.*  - basic training",
    "The shortest way across open ground is usually around it.*  - a scout",
    "Trust the map, check the ground, and ask the farmer.*  - a reconnaissance officer",
    "Silence on the radio is either very good news or very bad news.*  - a signaller",
    "War is the most expensive way of learning geography.*  - a schoolteacher turned soldier",
    "The gun that is not cleaned is the gun that jams.*  - an armourer",
    "Keep one eye on the enemy and the other on your flank.*  - a cavalry maxim",
    "An honest report is worth more than a brave one.*  - an intelligence officer",
    "Good morale is a hot meal, dry socks and a leader who knows your name.*  - a regimental sergeant major",
    "Do not attack the strong point. Make it irrelevant.*  - a tactics instructor",
    "The battle is not over when the firing stops. It is over when the last soldier comes home.*  - a "
    "chaplain",
    "Every village looks empty until the first shot.*  - an infantry officer",
    "A well-sited machine gun can stop a morning's worth of plans.*  - a machine gunner",
    "The man who carries the radio carries the company.*  - a company commander",
    "Mud is neutral, but it always seems to take the other side.*  - a tank driver",
    "Strike where he is not, and be gone before he arrives.*  - a raider's rule",
    "Soldiers are made in training and revealed in battle.*  - a drill instructor",
    "There is always one more hill.*  - an infantryman",
    "Hope is not a plan, but a plan without hope is not much use either.*  - a general's diary",
    "The helicopter brings you in. Your legs take you out.*  - an airmobile trooper",
    "Rank is what you wear. Leadership is what you do.*  - a sergeant",
    "The enemy also gets tired, cold and hungry. Make him more so.*  - a commando",
    "A wise commander keeps his promises and his reserves.*  - a military historian",
    "Bravery without ammunition is only shouting.*  - a quartermaster",
    "See first, understand first, act first.*  - a reconnaissance officer",
    "In the attack, keep moving. In defence, keep still.*  - a tactics instructor",
    "Every hour you make the enemy wait is an hour you did not have to fight.*  - a rearguard officer",
    "There is no glory in a trench, only the men who share it.*  - a veteran",
    "Winter does not take sides. It simply wins.*  - a ski trooper",
    "What you leave behind on the battlefield, the enemy will find.*  - an intelligence officer",
    "A commander who cannot be found cannot command.*  - a staff officer",
    "The ground you hold is only as good as the ground you can see.*  - a forward observer",
    "The loudest soldier is rarely the bravest.*  - a sergeant",
    "Even the best armour has a back.*  - an anti-tank gunner",
    "Plan for the worst, train for the hardest, and hope for a quiet night.*  - a platoon commander",
    "The sun rises on the side that did its work before dark.*  - an infantry saying",
    "Battles are decided by people who were told it would be easy.*  - a veteran",
    "Go home, rest, and remember them.*  - a chaplain",
    "The war game is over. The real work of peace goes on.*  - the game's authors",
};

// Each row carries its own file name in column 0 and its text in column 1, so the order from
// decisive defeat to decisive victory is for the reader and does not affect what is written. Rows
// can be moved freely as long as a name stays with its text. The comma after the name matters:
// without it the name and the text would join into one string and column 1 would be null. The loop
// in GenerateTexts runs over the whole array, so it follows a change in the number of rows by
// itself.
const char* const kOutcomes[5][2] = {
    {"scendd.txt",
     "DECISIVE DEFEAT**"
     "The enemy has swept the field. Our positions are lost, our units scattered and the objectives "
     "are in enemy hands. What is left of the force falls back to regroup under the cover of "
     "darkness.**Commanders will study this day for a long time."},
    {"scenmd.txt",
     "MARGINAL DEFEAT**"
     "The enemy has the better of the day. Our units fought hard and took their toll, but the "
     "objectives that mattered were not held. The force withdraws in good order to fight again."},
    {"scendrw.txt",
     "DRAW**"
     "Neither side could break the other. As the light fades both forces dig in where they stand, "
     "count their losses and wait for orders. The ground between them belongs to no one."},
    {"scenmv.txt",
     "MARGINAL VICTORY**"
     "The enemy has been pushed back and the key objectives are ours, though at a price. Our units "
     "hold their gains while the wounded are brought back and the ammunition comes forward."},
    {"scendv.txt",
     "DECISIVE VICTORY**"
     "The enemy force is broken. Its units are destroyed, captured or in flight and every objective "
     "is in our hands. The way forward lies open.**Well done, commander."},
};

// This array runs parallel to kExtraBattleFiles in GenerateTexts: the same index picks the text
// here and the file name there. Index 5, THE CROSSING, therefore goes to sbattle06.txt. Up to
// index 8 the number in the file name is the index plus one, but index 9 holds the page for 99. A
// page added before the last one needs a name at the same place in the other array, and both sizes
// and the loop bound have to grow with it; otherwise the texts land in the wrong files.
const char* const kExtraBattlePages[10] = {
    // 01: the enemy attacks before the refit
    "ENEMY COUNTER-ATTACK**"
    "Scouts report strong enemy forces moving against our positions. There is no time to refit: the "
    "force must fight with what it has. Hold the line and delay the enemy until reinforcements can "
    "come forward.",
    // 02: the offer to attack at once
    "AN OPPORTUNITY**"
    "The enemy is off balance after the last battle. If we attack now, before he can regroup, we may "
    "win ground cheaply. But our own units have had no time to refit and replace their losses.**"
    "Attack now, or take the time to refit?",
    "NEW ORDERS**Headquarters has sent new orders. The force is to move at once to a new sector "
    "and engage the enemy there without waiting for replacements.",
    "A RAID**The enemy has left a supply point lightly guarded. A quick strike can destroy it before "
    "he reacts. Speed is everything.",
    "NIGHT ACTION**The enemy is moving under cover of darkness. Our force must meet him before first "
    "light, with no time to refit.",
    "THE CROSSING**A crossing point must be seized before the enemy can destroy it. Every hour counts.",
    "RELIEF**A friendly unit is cut off and under attack. The force is ordered forward to break "
    "through to it.",
    "REARGUARD**The main body is withdrawing. Our force must hold the enemy back long enough for the "
    "others to get clear.",
    "PURSUIT**The enemy is retreating in disorder. Press him hard before he can form a new line.",
    // 99: the commander was lost
    "THE COMMANDER IS LOST**"
    "The force commander has fallen in battle. Without him the force cannot go on: the campaign ends "
    "here.**His soldiers will remember him.",
};

} // namespace

// Writes the four groups of texts one after another: 6 help topics, 100 quotations, 5 outcomes and
// 10 extra-battle pages, 121 files in all. The groups do not depend on each other, so their order
// is free. A failed write does not stop the run; the remaining files are still attempted and the
// failure shows in the return value, which is 0 when every write returned 0 and -1 otherwise. A
// caller learns that something failed but not which file. outDir is handed unchanged to each call,
// and the names in rel are built to be relative to it.
int GenerateTexts(const char* outDir) {
    // Collects the results of all the writes by bitwise OR. Once a call has returned something
    // other than zero, no later success can bring this back to zero. Different codes would blend,
    // as 1 and 2 give 3, so only the distinction between zero and nonzero carries meaning here.
    int result = 0;
    char rel[64];
    // Topics are numbered from 0, unlike the quotations below, which start at 1. The bound is a
    // literal that has to match the size of kHelpTexts: a larger one would read past the end of
    // the array, a smaller one would silently leave out the last topics.
    for (int topic = 0; topic < 6; topic++) {
        // The precision .3 pads the number with zeros to at least three digits, so topic 2 gives
        // text/help002.txt. Whatever opens these files has to build the name with the same
        // padding. The buffer rel is reused for every file in this function, so the name has to be
        // formed before each write.
        std::snprintf(rel, sizeof rel, "text/help%.3d.txt", topic);
        // The std::string is needed for the joining: two plain character pointers cannot be added
        // with +. It also means that the entry must not be null, since a string cannot be built
        // from a null pointer. The text goes in as data and not as a format, so a percent sign in
        // a topic would need no doubling at this point. The '*' marks are passed on as they stand,
        // because breaking lines is left to the drawer; the single newline added here just ends
        // the file's text.
        result |= WriteDataText(outDir, rel, std::string(kHelpTexts[topic]) + "\n");
    }
    // The size of kQuotes is written out as 100, so the compiler rejects a longer list but accepts
    // a shorter one and fills the rest with null pointers, which the string construction below
    // cannot take. Replacing a quotation is therefore simple, while removing one means lowering
    // the array size and this bound together.
    for (int i = 0; i < 100; i++) {
        // File numbers run from 1 to 100 while the index runs from 0 to 99, hence the + 1. There
        // is no padding here, in contrast to the help topics: index 0 gives endquote1.txt, index 9
        // gives endquote10.txt and index 99 gives endquote100.txt. Code that picks a quotation by
        // number has to use the range 1..100 and the same unpadded form.
        std::snprintf(rel, sizeof rel, "text/endquote%d.txt", i + 1);
        // A quotation and the line naming its speaker are one string, parted by a '*', so both go
        // into the same file and cannot get out of step.
        result |= WriteDataText(outDir, rel, std::string(kQuotes[i]) + "\n");
    }
    // The outcome and extra-battle pages live in the scenarios folder beside "game data".
    for (auto& outcome : kOutcomes) {
        // The leading "../" climbs out of the folder the help and quotation files are placed under
        // and into its neighbour, so this path fits only when outDir is the data folder itself.
        // The middle row, for example, gives ../scenarios/scendrw.txt. The name comes from the row
        // and not from a counter, so no index has to be kept in step with the result of a battle.
        std::snprintf(rel, sizeof rel, "../scenarios/%s", outcome[0]);
        // Taking the text from the same row as the name just formed is what keeps the two matched.
        // A failure here is added to those of the earlier groups.
        result |= WriteDataText(outDir, rel, std::string(outcome[1]) + "\n");
    }
    // The special-battle pages, kinds 1..9 and 99.
    static const char* const kExtraBattleFiles[10] = {
        "sbattle01.txt", "sbattle02.txt", "sbattle03.txt", "sbattle04.txt", "sbattle05.txt",
        "sbattle06.txt", "sbattle07.txt", "sbattle08.txt", "sbattle09.txt", "sbattle99.txt"};
    // k is a position in the two parallel arrays and not the kind of battle. The kinds jump from 9
    // to 99, so the name cannot be computed from k: k + 1 would be right up to k = 8 but give 10
    // for the last page. That is why the names are listed in a table.
    for (int k = 0; k < 10; k++) {
        // These are the longest names formed in this function: "../scenarios/sbattle01.txt" has 26
        // characters, 27 with the closing zero, well within the 64 of rel. A name too long for the
        // buffer would be cut off by snprintf without an error, and the file would then be written
        // under the shortened name.
        std::snprintf(rel, sizeof rel, "../scenarios/%s", kExtraBattleFiles[k]);
        // The same k selects text and name, so k = 9 writes the page on the loss of the commander
        // to sbattle99.txt.
        result |= WriteDataText(outDir, rel, std::string(kExtraBattlePages[k]) + "\n");
    }
    // Reduces whatever the OR has gathered to two values, so callers never see a blend of codes.
    // GenerateUnitGraphics reports failure as 1 and not as -1, so code that handles both should
    // test for nonzero and not for a particular value or sign.
    return result ? -1 : 0;
}
