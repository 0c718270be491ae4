// The user campaign record on disk: "campaigns/ucamp%3.3d.dat", USER_CAMP_BYTES little-endian
// bytes with every field of UserCampRec at a fixed offset, written and read field by field. A
// campaign file passes between players, so everything read from one is brought into range here,
// and the rules that read the record (branches, point limits, the verdict) check their indices.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/records.h"

// Byte offsets of the fields in the stored record.
enum : int {
    UCAMP_AT_NAME = 1,
    UCAMP_AT_NODE_COUNT = 33,
    UCAMP_AT_NATION = 35,
    UCAMP_AT_LEVELS = 36,
    UCAMP_AT_YEAR = 46,
    UCAMP_AT_MONTH = 2044,
    UCAMP_AT_ENEMY = 4042,
    UCAMP_AT_MISSIONS = 6040,
    UCAMP_AT_LENGTH = 10036,
    UCAMP_AT_VISIBILITY = 12034,
    UCAMP_AT_RESERVED1 = 14032, // 49,950 zero bytes
    UCAMP_AT_SCENARIO_NAME = 63982,
    UCAMP_AT_LINKED = 95950,
    UCAMP_AT_WIDE_RIVER = 96949,
    UCAMP_AT_BEACH = 97948,
    UCAMP_AT_BRANCH = 98947,
    UCAMP_AT_SUPPORT = 108937,
    UCAMP_AT_BUILD = 112933,
    UCAMP_AT_DEPLOY_LINE = 116929,
    UCAMP_AT_FLIGHTS = 120925,
    UCAMP_AT_CORE_TYPE = 122923,
    UCAMP_AT_RESERVED2 = 122925, // 17,980 zero bytes to the end
};

// Limits of the stored values (the editor keeps to them, the load brings any file into them).
enum : int {
    UCAMP_MAX_SLOT = 1000,
    UCAMP_MAX_LEVEL = 9000,
    UCAMP_MAX_DIVISOR = 9999,
    UCAMP_MAX_POINTS = 65000,
    UCAMP_MAX_FLIGHTS = 50,
    UCAMP_MAX_NATION = 93,
    UCAMP_FIXED_CORE = 1,
};

// A campaign slot clamped to 0..1000.
int ClampUserCampSlot(int slot);
// "campaigns/ucamp%3.3d.dat" of the (clamped) slot.
void UserCampaignPath(char* out, size_t size, int slot);

// The record as its USER_CAMP_BYTES stored bytes (reserved stretches zero).
void EncodeUserCampaign(const UserCampRec& rec, uint8_t* out);
// The record from the first size bytes of a stored image (at most USER_CAMP_BYTES are taken; a
// shorter image leaves the rest zero). No repairs: see RepairUserCampaign.
void DecodeUserCampaign(const uint8_t* in, size_t size, UserCampRec& rec);
// Brings every field into its range: names terminated, nation 0..93, months 1..12, years
// 46..125, missions 0..3, branches outside 0..998 end the campaign (1000), flights -1..50,
// points -65,000..65,000, victory levels at most 9000, the divisor at most 9999, flags 0 or 1,
// deployment lines on the map storage; nodeCount is counted from the link flags.
void RepairUserCampaign(UserCampRec& rec);

// The one reader of the record, for the main menu's list, the editor and the runner. A missing
// file reads as an all-zero record (an unused slot); a file larger than USER_CAMP_BYTES or one
// that cannot be read is refused, with the pop-up "Error loading %s [enter]!" when message is 1,
// and leaves gUserCamp unchanged. 1 = gUserCamp holds the slot's record, 0 = refused.
int ReadUserCampaign(int slot, int message);

// The number of nodes with a linked scenario.
int CountLinkedNodes(const UserCampRec& rec);
// The node that follows the result (-2 decisive loss .. +2 decisive victory) of node n: a node
// 0..998, or USER_CAMP_END when the campaign ends there (any stored value outside 0..998); a node
// outside 0..998 or a result outside -2..2 gives n unchanged.
int UserCampaignNextNode(const UserCampRec& rec, int node, int result);
// The points rule of a node's support or build points against the game's own figure: 0 the
// figure, positive at most that value, negative exactly its absolute value (all bounded to 65,000).
int32_t ApplyUserCampaignPoints(int32_t rule, int32_t figure);
// The points rule of node n (0 for a node outside 0..998).
int32_t UserCampaignBuildPoints(const UserCampRec& rec, int node);
int32_t UserCampaignSupportPoints(const UserCampRec& rec, int node);
// The final verdict of a score against the victory levels, compared as unsigned 16-bit numbers:
// 0 "Decisively beaten" .. 4 "Decisive victory"; UserCampaignVerdictText names it.
int JudgeUserCampaign(const UserCampRec& rec, int score);
const char* UserCampaignVerdictText(int verdict);
