// The cells of the loaded order-of-battle file (gOobFile) that the purchase rules read. Every
// index is checked where it comes in: an entry or template outside 0..999 reads as empty, a
// weapon number 0 or 250..255 is no weapon, a nation code above 99 is no nation (-1), and a
// member word outside 1..999 and 1001..1999 is an empty member (0).
#pragma once
#include <cstdint>
#include "data/oob.h"
#include "data/random.h"

inline bool IsOobEntryIndex(int e) {
    return e >= 0 && e < OOB_ENTRIES;
}
inline bool IsOobTemplateIndex(int t) {
    return t >= 0 && t < OOB_TEMPLATES;
}
inline int OobCellByte(int32_t column, int i, bool ok) {
    return ok ? gOobFile[column + i] : 0;
}

inline int EntryClass(int e) {
    return OobCellByte(OOB_UNIT_CLASS, e, IsOobEntryIndex(e));
}
inline int EntryNation(int e) {
    const int n = OobCellByte(OOB_UNIT_NATION, e, IsOobEntryIndex(e));
    return IsOobEntryIndex(e) && n <= 99 ? n : -1;
}
inline int EntryFirstYear(int e) {
    return OobCellByte(OOB_UNIT_START_YEAR, e, IsOobEntryIndex(e));
}
inline int EntryLastYear(int e) {
    return OobCellByte(OOB_UNIT_END_YEAR, e, IsOobEntryIndex(e));
}
inline int EntryFirstMonth(int e) {
    return OobCellByte(OOB_UNIT_START_MONTH, e, IsOobEntryIndex(e));
}
inline int EntryLastMonth(int e) {
    return OobCellByte(OOB_UNIT_END_MONTH, e, IsOobEntryIndex(e));
}
inline int EntryCost(int e) {
    return IsOobEntryIndex(e) ? OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, e)) : 0;
}
// The radio byte: its tens are the radio chance, its last digit the selection code.
inline int EntryRadioByte(int e) {
    return OobCellByte(OOB_UNIT_RADIO, e, IsOobEntryIndex(e));
}
inline int EntrySelectionCode(int e) {
    return EntryRadioByte(e) % 10;
}
// The weapon class of the entry's first slot, -1 when the slot is empty.
inline int EntryFirstWeaponClass(int e) {
    if (!IsOobEntryIndex(e)) return -1;
    const int w = gOobFile[OobUnitWeaponAt(e, 0)];
    return IsOobWeaponNumber(w) ? gOobFile[OOB_WPN_CLASS + w] : -1;
}

inline int TemplateFirstYear(int t) {
    return OobCellByte(OOB_TPL_START_YEAR, t, IsOobTemplateIndex(t));
}
inline int TemplateLastYear(int t) {
    return OobCellByte(OOB_TPL_END_YEAR, t, IsOobTemplateIndex(t));
}
inline int TemplateFirstMonth(int t) {
    return OobCellByte(OOB_TPL_START_MONTH, t, IsOobTemplateIndex(t));
}
inline int TemplateLastMonth(int t) {
    return OobCellByte(OOB_TPL_END_MONTH, t, IsOobTemplateIndex(t));
}
inline int TemplateSizeCode(int t) {
    return OobCellByte(OOB_TPL_SIZE, t, IsOobTemplateIndex(t));
}
inline int TemplateExpMod(int t) {
    return static_cast<int8_t>(OobCellByte(OOB_TPL_EXP_MOD, t, IsOobTemplateIndex(t)));
}
inline int TemplateMoraleMod(int t) {
    return static_cast<int8_t>(OobCellByte(OOB_TPL_MORALE_MOD, t, IsOobTemplateIndex(t)));
}
// Member word m (0..9) of the template, 0 when it is empty or damaged.
inline int TemplateMember(int t, int m) {
    if (!IsOobTemplateIndex(t) || m < 0 || m >= OOB_TEMPLATE_MEMBERS) return 0;
    const int v = OobWord(gOobFile, OobTemplateMemberAt(t, m));
    return IsOobMemberEntry(v) || IsOobMemberTemplate(v) ? v : 0;
}
// The template's name cell (15 characters, not terminated), null for a template outside 0..999.
inline const char* TemplateNameCell(int t) {
    return IsOobTemplateIndex(t) ? reinterpret_cast<const char*>(gOobFile + OobTemplateNameAt(t)) : nullptr;
}
// 1 when the battle date lies in the template's window.
inline int IsTemplateInDateWindow(int t) {
    return IsDateInWindow(TemplateFirstMonth(t), TemplateFirstYear(t), TemplateLastMonth(t),
                          TemplateLastYear(t));
}
