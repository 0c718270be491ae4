// The sample scenarios and maps: twelve battles from the late 1940s to the 2020s over the
// regions of the battle locations and the four kinds of battle, and six maps of different
// location presets. Places and units in the briefings are invented.
#include "samples.h"

// clang-format off
const SampleScenarioDef kSampleScenarios[] = {
    {0, "Crossroads at Tel Hadar", {4, 1}, 2, 0, 7, 1948,
     {58, "Tel Hadar crossroads", SAMPLE_DESERT, SAMPLE_NO_WATER, 0, 50, 36, 4801},
     1400, 14, 40, 2,
     "CROSSROADS AT TEL HADAR*July 1948**Two columns race for the same crossroads. Whoever holds the "
     "hill of Tel Hadar and the village below it commands the only road through the valley.**"
     "ISRAEL (Player 1): your scratch brigade of infantry and a few armoured cars has come up in the "
     "night. Take the crossroads and the village and hold them.**EGYPT (Player 2): your battalion group "
     "with its guns and carriers must seize the same ground and open the road north.**Neither side has "
     "had time to dig in. Speed and the first good positions will decide the day."},
    {1, "Ridge 412 in the Snow", {12, 19}, 0, 0, 12, 1950,
     {13, "Ridge 412", SAMPLE_WINTER, SAMPLE_NO_WATER, 0, 56, 40, 5012},
     1100, 16, 30, 4,
     "RIDGE 412 IN THE SNOW*December 1950**A bitter wind sweeps the frozen paddies below Ridge 412. The "
     "American perimeter must hold until the columns behind it have passed.**U.S. ARMY (Player 1): "
     "defend the ridge, the hamlets and the road junction. Your infantry is thin but your guns and "
     "tanks are strong. Keep the objectives and you win.**NORTH KOREA (Player 2): your regiments must "
     "break the perimeter before the road is clear. You have the numbers; use the night, the hills and "
     "the snow to close in, and take the objectives."},
    {2, "Landing at Ras el Tin", {7, 1}, 4, 0, 11, 1956,
     {146, "Ras el Tin", SAMPLE_DESERT, SAMPLE_BEACH, 0, 50, 36, 5611},
     2600, 14, 45, 1,
     "LANDING AT RAS EL TIN*November 1956**At first light the landing craft run in towards the beach "
     "of Ras el Tin. Behind the dunes lie the harbour road and the town.**GREAT BRITAIN (Player 1): "
     "land your commandos and their tanks, win the beach and push inland to take the town and the "
     "road. Every turn spent on the sand costs men.**EGYPT (Player 2): your garrison holds the "
     "dunes and the houses. Stop the landing at the water's edge or make the enemy pay for every "
     "street."},
    {3, "The Escarpment Road", {4, 3}, 4, 0, 6, 1967,
     {72, "Tel Saki escarpment", SAMPLE_DESERT, SAMPLE_NO_WATER, 0, 56, 40, 6706},
     3000, 15, 50, 3,
     "THE ESCARPMENT ROAD*June 1967**The road climbs the escarpment through a line of bunkers and "
     "gun pits that have been years in the making.**ISRAEL (Player 1): break through the fortified "
     "line and take the villages at the top of the road before the ceasefire. Bring up your tanks "
     "under cover of your artillery and clear the strongpoints one by one.**SYRIA (Player 2): your "
     "dug-in battalions and anti-tank guns hold the high ground. Hold the objectives to the end and "
     "the road stays closed."},
    {4, "Sweep along the Canal", {12, 23}, 3, 0, 3, 1968,
     {168, "Cai Lon canal", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 50, 36, 6803},
     2400, 15, 25, 0,
     "SWEEP ALONG THE CANAL*March 1968**Paddies, dikes and palm groves line the canal. The hamlets "
     "along it have become a base for the enemy.**U.S. ARMY (Player 1): advance through the "
     "paddies with your infantry, armoured carriers and helicopters, clear the hamlets and take the "
     "objectives.**NORTH VIETNAM (Player 2): delay the sweep. Your battalion knows every dike and "
     "tree line; strike, fall back and keep hold of as many hamlets as you can when the day ends."},
    {5, "Crossing the Canal", {1, 4}, 4, 0, 10, 1973,
     {140, "Kilometre 42", SAMPLE_DESERT, SAMPLE_RIVER, 2, 56, 40, 7310},
     3000, 16, 50, 2,
     "CROSSING THE CANAL*October 1973**The canal has been a front line for six years. Today it is "
     "crossed.**EGYPT (Player 1): your engineers and infantry must get across the water, bring up "
     "the tanks and anti-tank teams, and take the strongpoints and the road on the far bank.**"
     "ISRAEL (Player 2): your thin line of strongpoints and a few tank platoons hold the far bank. "
     "Keep the enemy off the road and hold what you can until the reserves arrive."},
    {6, "The Long Ridge", {7, 45}, 3, 0, 6, 1982,
     {241, "Long Ridge", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 50, 36, 8206},
     2600, 16, 35, 5,
     "THE LONG RIDGE*June 1982**Cold rain drives across the bare hills. A long rocky ridge bars the "
     "way to the settlement beyond it.**GREAT BRITAIN (Player 1): advance on foot across the open "
     "ground, take the ridge and the settlement. Your men are few but well trained; use the rocks "
     "and your guns.**ARGENTINA (Player 2): your conscript companies hold the ridge with machine "
     "guns and mortars. Delay the advance and keep the objectives in your hands."},
    {7, "Holding the Heath", {12, 11}, 1, 1, 8, 1985,
     {38, "Oldenhof heath", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 8508},
     1800, 16, 45, 2,
     "HOLDING THE HEATH*August 1985**The war has begun. A tank division rolls west over the heath "
     "and the pine woods towards the river crossings.**U.S. ARMY (Player 1): your task force must "
     "delay the advance. Trade ground for time, strike from the woods with your tanks and missiles "
     "and keep the villages in your hands at the end.**RUSSIA (Player 2): advance with speed and "
     "mass. Take the villages and the roads across the heath before the defenders can slip away."},
    {8, "The Valley Convoy", {11, 22}, 3, 0, 5, 1988,
     {59, "Sarband valley", SAMPLE_DESERT, SAMPLE_NO_WATER, 0, 50, 36, 8805},
     2600, 14, 55, 3,
     "THE VALLEY CONVOY*May 1988**The road through the Sarband valley must be opened for the last "
     "convoys. Fighters watch it from the ruined villages and the slopes above.**RUSSIA (Player 1): "
     "advance up the valley with your motor rifles, tanks and helicopters, and clear the villages "
     "that command the road.**MUJAHIDEEN (Player 2): delay the column. Ambush it from the heights, "
     "strike its flanks and keep the villages until nightfall."},
    {9, "Breach at the Berm", {12, 17}, 4, 0, 2, 1991,
     {71, "Wadi Sirhan berm", SAMPLE_DESERT, SAMPLE_NO_WATER, 0, 60, 40, 9102},
     4000, 14, 60, 4,
     "BREACH AT THE BERM*February 1991**A sand wall, minefields and dug-in armour guard the desert "
     "border. The ground war starts at dawn.**U.S. ARMY (Player 1): breach the defences with your "
     "armour and mechanised infantry, destroy the dug-in tanks and take the objectives beyond them.**"
     "IRAQ (Player 2): your brigade holds prepared positions. Hold the objectives, hit the enemy as "
     "he comes through the mines and make the breach cost him dear."},
    {10, "Bridge over the Shatt", {13, 17}, 4, 0, 3, 2003,
     {250, "Abu Nahr bridges", SAMPLE_DESERT, SAMPLE_RIVER, 3, 56, 40, 10303},
     4200, 16, 50, 1,
     "BRIDGE OVER THE SHATT*March 2003**The bridges at Abu Nahr carry the highway north over the "
     "river. The defenders have been told to hold them at all costs.**U.S. MARINES (Player 1): force "
     "a crossing, seize the far bank and the town at the bridges, and keep the highway open.**IRAQ "
     "(Player 2): your infantry and armour hold the houses and the palm groves on the far bank. Keep "
     "the enemy on his side of the river and the objectives in your hands."},
    {11, "Meeting at Borek", {42, 43}, 2, 0, 9, 2024,
     {21, "Borek", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 12409},
     4000, 15, 55, 2,
     "MEETING AT BOREK*September 2024**Two mechanised battle groups, each sent to secure the market "
     "town of Borek and its river bridges, meet on the open farmland in front of it.**GREEN (Player "
     "1) and RED (Player 2): take and hold the objectives around the town. Drones and long-range "
     "guns watch every field; keep moving, use the woods and the villages, and strike before the "
     "enemy has found you."},
};
// clang-format on
const int kSampleScenarioCount = static_cast<int>(sizeof kSampleScenarios / sizeof kSampleScenarios[0]);

// clang-format off
const SampleMapFile kSampleMaps[] = {
    {0, "Norway: fjord hills and pine woods", 7, 1985,
     {7, "Fjord hills", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 901}},
    {1, "Low Countries: polders and canals", 5, 1970,
     {14, "Polder country", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 902}},
    {2, "North Africa: open desert", 4, 1956,
     {3, "Open desert", SAMPLE_DESERT, SAMPLE_NO_WATER, 0, 60, 40, 903}},
    {3, "Far East Asia: paddies and jungle", 8, 1966,
     {6, "Paddy country", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 904}},
    {4, "Russia: winter river crossing", 1, 1990,
     {36, "Frozen river", SAMPLE_WINTER, SAMPLE_RIVER, 2, 60, 40, 905}},
    {5, "The Balkans: hills and a beach", 6, 1999,
     {18, "Balkan coast", SAMPLE_SUMMER, SAMPLE_BEACH, 0, 60, 40, 906}},
    {6, "Plains City: a town on the plain", 9, 2015,
     {131, "Plains city", SAMPLE_SUMMER, SAMPLE_NO_WATER, 0, 60, 40, 907}},
};
// clang-format on
const int kSampleMapCount = static_cast<int>(sizeof kSampleMaps / sizeof kSampleMaps[0]);
