// The constraint rules of the OEM brand's first classes: the shared tables in `oem`, each class's
// instances (under its own trace name) in its namespace.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/oem/rz_base.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace oem {

using namespace rule_values;
using common::OwnedBy;

// ---- pre-checks and group tests (rz_rules.cpp)

// The base paper size of the set is a postcard, a double postcard or a "You4" envelope (43, 272, 273).
bool PostcardLikeBase(CMemberLists& owner, CAttrSet& set);
// The same, or user paper (256) on the Windows 9x family.
bool RestrictedFeedBase(CMemberLists& owner, CAttrSet& set);
// The row set of the base paper size, looked up once: 0 the postcard (43) alone, 1 double postcards, "You4" and
// (9x) user paper, -1 any other size.
int PostcardRowSet(CMemberLists& owner, CAttrSet& set);
// Base paper sizes that may not be printed on both sides (A5, B5 and the postcard-like sizes).
bool OneSidedBaseB(CMemberLists& owner, CAttrSet& set);
// Flag 0 of the rows whose result the printed size decides: clear for restricted, postcard-like or one-sided
// sizes, set for any other.
void RestrictedFeedFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void PostcardLikeFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void OneSidedFlagB(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// Decides 1 for a printed size other than A5 and B5 (11, 13).
int AllowOtherThanSmallPaper(CMemberLists& owner, CAttrSet& set, int* result);
// With the print port on (457): the user directory (459, 461) and the user file (460, 462) fit in 255 bytes
// with one separator (an absent text has length 0; without a file name 20 bytes are kept for it).
int PrintPortPathFits(const CAttrSet* set);
// Decides 1 on the Windows 9x family.
int AllowOn9x(CMemberLists& owner, CAttrSet& set, int* result);
// The form-overlay file check of the owner.
int FormFileHook(CMemberLists& owner, CAttrSet& set, int* result);
// Hopper 2, 3 or 4 counts as missing (the 9x family also counts the hoppers above it); otherwise decides 1.
int Hopper2Missing(CMemberLists& owner, CAttrSet& set, int* result);
int Hopper3Missing(CMemberLists& owner, CAttrSet& set, int* result);
int Hopper4Missing(CMemberLists& owner, CAttrSet& set, int* result);
// The hopper's own state is 1; otherwise decides 1.
int Hopper3OwnMissing(CMemberLists& owner, CAttrSet& set, int* result);
int Hopper4OwnMissing(CMemberLists& owner, CAttrSet& set, int* result);
// A missing upper hopper above an installed (or unknown) lower one: decides 0, else 1.
int Hopper2Above3(CMemberLists& owner, CAttrSet& set, int* result);
int Hopper3Above4(CMemberLists& owner, CAttrSet& set, int* result);
// The same with both states read on every check.
int Hopper2Above3BothRead(CMemberLists& owner, CAttrSet& set, int* result);
int Hopper3Above4BothRead(CMemberLists& owner, CAttrSet& set, int* result);
// A 500-sheet hopper (state 3) feeding A5 or B5: decides 0; the default source only, over hoppers 2 to 4
// (A) or 2 and 3 (A23, C); or any tray of the feed modes (B). A and A23 read the states on every check, C only
// for small paper.
int SmallPaperFromHopper500A(CMemberLists& owner, CAttrSet& set, int* result);
int SmallPaperFromHopper500C(CMemberLists& owner, CAttrSet& set, int* result);
int SmallPaperFromHopper500A23(CMemberLists& owner, CAttrSet& set, int* result);
// Flags of the postcard test: flag 0 the base paper size is the postcard, flag 1 it is not.
void PostcardFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// The units of CQvDvmdRZ2070N's hoppers (532 to 534: 4 the 2000-sheet unit, 5 and 6 the A3 and A4 500-sheet
// units): a base size other than A4 and 8.5X11, or "OHP", from a 2000-sheet unit; a size the A3 or A4 unit
// does not take (postcards, and on the 9x family a user size out of its bounds; A3 and B4); postcards from
// "Auto" or a hopper without the A4 unit. Each decides 0, else nothing.
// Decides 1 for a base size of A4 or 8.5X11 (9, 1), which the 2000-sheet unit feeds.
int AllowA4OrLetter(CMemberLists& owner, CAttrSet& set, int* result);
// Flag 0: the base size fits the A3 500-sheet unit (not postcard-like; on the 9x family a user size within its
// bounds), or the A4 unit (neither A3 nor B4).
void A3UnitFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void A4UnitFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// Decides 1 unless the base size is postcard-like and not every hopper (532 to 534) has the A4 unit (6).
int AllowUnlessPostcardShortOfA4Units(CMemberLists& owner, CAttrSet& set, int* result);
// The hopper's unit is not the A4 500-sheet unit.
bool Hopper1WithoutA4Unit(CMemberLists& owner, CAttrSet& set);
bool Hopper2WithoutA4Unit(CMemberLists& owner, CAttrSet& set);
bool Hopper3WithoutA4Unit(CMemberLists& owner, CAttrSet& set);
// Hopper 3 fitted (534 not 1) while hopper 2 is missing or the 2000-sheet unit (533 is 1 or 4): decides 0.
int Hopper3BelowMissingOr2000(CMemberLists& owner, CAttrSet& set, int* result);
// The output-bin flags: flag 0 the base size fits the high-capacity stacker (A4, B5, A5, 8.5X11, A3, B4),
// flag 1 the stacker (A4, B5, A5, 8.5X11); both set on the 9x family.
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);

// ---- tray rows over 216, 221, 13, 226, 227, 222, 223, 224, 217 (and 218 when there are ten inputs)

inline constexpr RuleInput kNineTrayIn[] = {{216}, {221}, {13}, {226}, {227}, {222}, {223}, {224}, {217}};
inline constexpr RuleInput kTenTrayIn[] = {{216}, {221}, {13}, {226}, {227}, {222}, {223}, {224}, {217}, {218}};
// The seven rows in which tray `x` feeds something: the default source in the ordinary mode, the OHP sheets,
// the covers and pages of the per-page mode.
constexpr std::array<Arg, 70> TrayRows(LONG x, int result) {
  return {0, 0, x, X, X, X, X, X, X, result,  //
          1, 0, X, X, X, X, X, X, x, result,  //
          0, 1, X, x, X, X, X, X, X, result,  //
          0, 1, X, X, x, X, X, X, X, result,  //
          0, 1, X, X, X, x, X, X, X, result,  //
          0, 1, X, X, X, X, x, X, X, result,  //
          0, 1, X, X, X, X, X, x, X, result};
}

// ---- shared tables (owner set by each class)

inline constexpr RuleInput kNupZoomIn[] = {{138}, {93}};
inline constexpr Arg kNupZoomCols[] = {1, 0};
inline constexpr Arg kNupZoomRows[] = {
    1,  A, A,
    2,  P, A,
    4,  P, A,
    6,  P, A,
    8,  P, A,
    9,  P, A,
    16, P, A,
};
inline constexpr RuleSpec kNupToZoom{"CSR_NUPtoZOOM", "", kNupZoomIn, kNupZoomCols, kNupZoomRows, P};

inline constexpr RuleInput kNupPaperIn[] = {{138}, {8}};
inline constexpr Arg kNupPaperRowsA[] = {
    1, X,   A,
    X, 259, P,
    X, 258, P,
    X, 265, P,
    X, 266, P,
    X, 262, P,
    X, 263, P,
    X, 267, P,
    X, 260, P,
    X, 261, P,
    X, 268, P,
    X, 269, P,
    X, 264, P,
    X, 270, P,
    X, 271, P,
};
inline constexpr Arg kNupPaperRowsB[] = {
    1, X,   A,
    X, 259, P,
    X, 260, P,
    X, 261, P,
    X, 262, P,
    X, 263, P,
    X, 264, P,
    X, 268, P,
    X, 270, P,
};
inline constexpr RuleSpec kNupToPaperA{"CSR_NUPtoPAPERSIZE", "", kNupPaperIn, {}, kNupPaperRowsA};
inline constexpr RuleSpec kNupToPaperB{"CSR_NUPtoPAPERSIZE", "", kNupPaperIn, {}, kNupPaperRowsB};

inline constexpr RuleInput kOrientationPaperIn[] = {{7}, {8}};
inline constexpr Arg kOrientationPaperRowsB[] = {
    2, X,   A,
    1, 270, P,
};
inline constexpr Arg kOrientationPaperLpB4[] = {
    1, 271, P,
};
inline constexpr auto kOrientationPaperRowsA = words::Rows(kOrientationPaperRowsB, kOrientationPaperLpB4);
inline constexpr RuleSpec kOrientationToPaperA{"CSR_ORIENTATIONtoPAPERSIZE", "", kOrientationPaperIn, {},
                                               kOrientationPaperRowsA};
inline constexpr RuleSpec kOrientationToPaperB{"CSR_ORIENTATIONtoPAPERSIZE", "", kOrientationPaperIn, {},
                                               kOrientationPaperRowsB};

// Postcards and "You4" need thick paper (1 in the three-type list, 2 in the five-type list).
inline constexpr RuleInput kPaperQualityIn[] = {{136}};
inline constexpr Arg kAnyAllowed[] = {X, A};
inline constexpr Arg kThickOnlyA[] = {1, A, X, P};
inline constexpr Arg kThickOnlyB[] = {2, A, X, P};
inline constexpr RuleGroup kPaperQualityGroupsA[] = {{0, 0, kThickOnlyA, PostcardLikeBase}};
inline constexpr RuleGroup kPaperQualityGroupsB[] = {{0, 0, kThickOnlyB, PostcardLikeBase}};
inline constexpr RuleSpec kPaperSizeToQualityA{"CSR_PAPERSIZEtoPAPERQUALITY", "", kPaperQualityIn, {}, kAnyAllowed,
                                               P, nullptr, kPaperQualityGroupsA};
inline constexpr RuleSpec kPaperSizeToQualityB{"CSR_PAPERSIZEtoPAPERQUALITY", "", kPaperQualityIn, {}, kAnyAllowed,
                                               P, nullptr, kPaperQualityGroupsB};

// Two-sided printing on the NT family: not on the base sizes of the instance.
inline constexpr RuleInput kDuplexIn[] = {{16}};
inline constexpr Arg kOneSidedOnly[] = {1, A, X, Flag(0)};
inline constexpr RuleSpec kDuplexToOutPaperA{"CSR_DUPLEXtoOUTPAPERSIZE", "", kDuplexIn, {}, kOneSidedOnly, A, AllowOn9x,
                                             {}, PostcardLikeFlag};
inline constexpr RuleSpec kDuplexToOutPaperB{"CSR_DUPLEXtoOUTPAPERSIZE", "", kDuplexIn, {}, kOneSidedOnly, A, AllowOn9x,
                                             {}, OneSidedFlagB};

inline constexpr RuleInput kDuplexQualityIn[] = {{16}, {136}};
inline constexpr Arg kDuplexQualityRowsA[] = {
    1, X, A,
    X, 0, A,
    X, 1, P,
    X, 2, P,
};
inline constexpr Arg kDuplexQualityRowsB[] = {
    1, X, A,
    X, 2, P,
    X, 3, P,
    X, 4, P,
};
inline constexpr RuleSpec kDuplexToQualityA{"CSR_DUPLEXtoPAPERQUALITY", "", kDuplexQualityIn, {}, kDuplexQualityRowsA, P};
inline constexpr RuleSpec kDuplexToQualityB{"CSR_DUPLEXtoPAPERQUALITY", "", kDuplexQualityIn, {}, kDuplexQualityRowsB};

inline constexpr RuleSpec kFormFile{"CSR_FORMFILE", "", {}, {}, {}, P, FormFileHook};

// Restricted paper (43, 272, 273; 9x user paper) may use no hopper.
inline constexpr RuleInput kSourceIn[] = {{13}};
inline constexpr Arg kNoHopperA[] = {
    1,   Flag(0),
    3,   Flag(0),
    2,   Flag(0),
    257, Flag(0),
};
inline constexpr RuleSpec kSourceToOutPaperA{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "", kSourceIn, {}, kNoHopperA, A, nullptr,
                                             {}, RestrictedFeedFlag};
inline constexpr auto kNoHopperB = words::Rows(words::Rows(TrayRows(1, Flag(0)), TrayRows(3, Flag(0))),
                                               words::Rows(TrayRows(2, Flag(0)), TrayRows(256, Flag(0))));
inline constexpr RuleSpec kSourceToOutPaperB{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "", kNineTrayIn, {}, kNoHopperB, A,
                                             nullptr, {}, RestrictedFeedFlag};
inline constexpr Arg kPostcardTraysC[] = {
    0, 0, 3, X, X, X, X, X, X, X, P,
    1, 0, X, X, X, X, X, X, 3, X, P,
    1, 0, X, X, X, X, X, X, X, 3, P,
    0, 1, X, X, X, X, X, 3, X, X, P,
};
inline constexpr Arg kMsiOnlyC[] = {
    0, 0, 7, X, X, X, X, X, X, X, P,
    0, 0, 1, X, X, X, X, X, X, X, P,
    0, 0, 3, X, X, X, X, X, X, X, P,
    1, 0, X, X, X, X, X, X, X, X, P,
    0, 1, X, X, X, X, X, X, X, X, P,
};
inline constexpr RuleGroup kSourceOutGroupsC[] = {{0, 0, kPostcardTraysC}, {0, 0, kMsiOnlyC}};
inline constexpr RuleSpec kSourceToOutPaperC{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "", kTenTrayIn, {}, {}, A, nullptr,
                                             kSourceOutGroupsC, nullptr, FlagCall::BeforeRows, PostcardRowSet};
inline constexpr Arg kMpOnlyD[] = {
    14, A,
    X,  Flag(0),
};
inline constexpr RuleSpec kSourceToOutPaperD{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "", kSourceIn, {}, kMpOnlyD, A, AllowOn9x,
                                             {}, PostcardLikeFlag};

inline constexpr RuleSpec kHopper500A{"CSR_PAPERSIZEtoHOPPER_500", "", kSourceIn, {}, {}, A, SmallPaperFromHopper500A};
inline constexpr RuleSpec kHopper500C{"CSR_PAPERSIZEtoHOPPER_500", "", kSourceIn, {}, {}, A, SmallPaperFromHopper500C};
inline constexpr RuleSpec kHopper500A23{"CSR_PAPERSIZEtoHOPPER_500", "", kSourceIn, {}, {}, A,
                                        SmallPaperFromHopper500A23};

// A missing hopper as the default source (one input), or as any tray of the feed modes (nine inputs).
inline constexpr Arg kSourceIsHopper2[] = {3, P};
inline constexpr Arg kSourceIsHopper3[] = {2, P};
inline constexpr Arg kSourceIsHopper4[] = {257, P};
inline constexpr RuleSpec kFeeder2ToSource{"CSR_FEEDER2toDEFAULTSOURCE", "", kSourceIn, {}, kSourceIsHopper2, A,
                                           Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToSource{"CSR_FEEDER3toDEFAULTSOURCE", "", kSourceIn, {}, kSourceIsHopper3, A,
                                           Hopper3Missing};
inline constexpr RuleSpec kFeeder4ToSource{"CSR_FEEDER4toDEFAULTSOURCE", "", kSourceIn, {}, kSourceIsHopper4, A,
                                           Hopper4Missing};
inline constexpr auto kTrayIsHopper2 = TrayRows(3, P);
inline constexpr auto kTrayIsHopper3 = TrayRows(2, P);
inline constexpr auto kTrayIsHopper4 = TrayRows(256, P);
// Each hopper in turn whose state is 3 (a 500-sheet hopper): its tray rows.
inline constexpr RuleGroup kHopper500Trays[] = {
    {533, 3, kTrayIsHopper2},
    {534, 3, kTrayIsHopper3},
    {535, 3, kTrayIsHopper4},
};
inline constexpr RuleSpec kHopper500B{"CSR_PAPERSIZEtoHOPPER_500", "", kNineTrayIn, {}, {}, A, AllowOtherThanSmallPaper,
                                      kHopper500Trays, nullptr, FlagCall::BeforeRows, nullptr,
                                      GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec kFeeder2ToTrays{"CSR_FEEDER2toDEFAULTSOURCE", "", kNineTrayIn, {}, kTrayIsHopper2, A,
                                          Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToTrays{"CSR_FEEDER3toDEFAULTSOURCE", "", kNineTrayIn, {}, kTrayIsHopper3, A,
                                          Hopper3OwnMissing};
inline constexpr RuleSpec kFeeder4ToTrays{"CSR_FEEDER4toDEFAULTSOURCE", "", kNineTrayIn, {}, kTrayIsHopper4, A,
                                          Hopper4OwnMissing};
inline constexpr RuleSpec kFeeder2ToFeeder3{"CSR_FEEDER2toFEEDER3", "", {}, {}, {}, A, Hopper2Above3};
inline constexpr RuleSpec kFeeder3ToFeeder4{"CSR_FEEDER3toFEEDER4", "", {}, {}, {}, A, Hopper3Above4};
inline constexpr RuleSpec kFeeder2ToFeeder3BothRead{"CSR_FEEDER2toFEEDER3", "", {}, {}, {}, A, Hopper2Above3BothRead};
inline constexpr RuleSpec kFeeder3ToFeeder4BothRead{"CSR_FEEDER3toFEEDER4", "", {}, {}, {}, A, Hopper3Above4BothRead};
// RZ1640N checks the hoppers' stacking order with the print settings; the classes built on it check it with
// the device options.
inline constexpr MemberSpec kHopperOrderOnDeviceOptions[] = {
    MemberSpec::MovedRule("CSR_FEEDER2toFEEDER3", MemberList::DeviceRules),
    MemberSpec::MovedRule("CSR_FEEDER3toFEEDER4", MemberList::DeviceRules),
};

// Hopper 2 not installed (533 = 1): "Hopper2" (3) may feed nothing.
inline constexpr RuleInput kHopSourceIn[] = {{216}, {221}, {533}, {13}};
inline constexpr Arg kHopSourceRows[] = {0, 0, 1, 3, P};
inline constexpr RuleSpec kHopToSource{"CSR_HOPtoPAPERSOURCE", "", kHopSourceIn, {}, kHopSourceRows};
inline constexpr RuleInput kHopOhpIn[] = {{216}, {221}, {533}, {217}, {218}};
inline constexpr Arg kHopOhpRows[] = {
    1, 0, 1, 3, X, P,
    1, 0, 1, X, 3, P,
};
inline constexpr RuleSpec kHopToOhpTray{"CSR_HOPtoOHPTray", "", kHopOhpIn, {}, kHopOhpRows};
inline constexpr RuleInput kHopPerPageIn[] = {{216}, {221}, {533}, {222}, {223}, {224}, {228}, {226}, {229}, {227}};
inline constexpr Arg kHopPerPageRows[] = {
    0, 1, 1, 3, X, X, X, X, X, X, P,
    0, 1, 1, X, 3, X, X, X, X, X, P,
    0, 1, 1, X, X, 3, X, X, X, X, P,
    0, 1, 1, X, X, X, 1, 3, X, X, P,
    0, 1, 1, X, X, X, X, X, 1, 3, P,
};
inline constexpr RuleSpec kHopToPerPageTray{"CSR_HOPtoPerPageTray", "", kHopPerPageIn, {}, kHopPerPageRows};

// Media by default source in the ordinary mode (columns on 13: "Auto", "Hopper1", "Hopper2", "MSI").
inline constexpr RuleInput kQualitySourceIn[] = {{136}, {216}, {221}, {13}};
inline constexpr Arg kQualitySourceCols[] = {7, 1, 3, 4};
inline constexpr Arg kQualitySourceRows[] = {
    2, 0, 0, Flag(0), Flag(0), P, A,
    3, 0, 0, P,       P,       P, A,
    4, 0, 0, A,       A,       P, A,
};
inline constexpr RuleSpec kQualityToSource{"CSR_PAPERQUALITYtoDEFAULTSOURCE", "", kQualitySourceIn,
                                           kQualitySourceCols, kQualitySourceRows, A, nullptr, {}, PostcardFlags};

// Media by tray in a feed mode: allow lists (default 0), or columns on the tray ("Hopper1", "Hopper2", "MSI").
inline constexpr RuleInput kOtherPageIn[] = {{221}, {136}, {224}};
inline constexpr RuleInput kOhpIn[] = {{216}, {136}, {217}};
inline constexpr RuleInput kSlipSheetIn[] = {{216}, {136}, {218}};
inline constexpr Arg kFeedAllowed1640[] = {
    0, X, X,  A,
    1, 0, X,  A,
    1, X, 4,  A,
    1, X, 14, A,
};
inline constexpr Arg kFeedAllowed1340[] = {
    0, X, X,  A,
    1, 0, X,  A,
    1, X, 14, A,
};
inline constexpr RuleSpec kOtherPageAllowed1640{"CSR_PAPERQUALITYtoFEED_OTHERPAGE", "", kOtherPageIn, {},
                                                kFeedAllowed1640, P};
inline constexpr RuleSpec kOhpAllowed1640{"CSR_PAPERQUALITYtoFEED_OHP", "", kOhpIn, {}, kFeedAllowed1640, P};
inline constexpr RuleSpec kOtherPageAllowed1340{"CSR_PAPERQUALITYtoFEED_OTHERPAGE", "", kOtherPageIn, {},
                                                kFeedAllowed1340, P};
inline constexpr RuleSpec kOhpAllowed1340{"CSR_PAPERQUALITYtoFEED_OHP", "", kOhpIn, {}, kFeedAllowed1340, P};
inline constexpr Arg kFeedTrayCols[] = {1, 3, 4};
inline constexpr Arg kFeedTrayRows[] = {
    1, 2, Flag(0), P, A,
    1, 3, P,       P, A,
    1, 4, A,       P, A,
};
inline constexpr Arg kSlipSheetTrayRows[] = {
    1, 2, A, Flag(1), A,
};
inline constexpr RuleSpec kOtherPageByTray{"CSR_PAPERQUALITYtoFEED_OTHERPAGE", "", kOtherPageIn, kFeedTrayCols,
                                           kFeedTrayRows, A, nullptr, {}, PostcardFlags};
inline constexpr RuleSpec kOhpByTray{"CSR_PAPERQUALITYtoFEED_OHP", "", kOhpIn, kFeedTrayCols, kFeedTrayRows, A,
                                     nullptr, {}, PostcardFlags};
inline constexpr RuleSpec kSlipSheetByTray{"CSR_PAPERQUALITYtoFEED_SLIPSHEET", "", kSlipSheetIn, kFeedTrayCols,
                                           kSlipSheetTrayRows, A, nullptr, {}, PostcardFlags};

// The hopper rules of the feed-mode places of CQvDvmdRZ1340N.
inline constexpr RuleInput kTopCoverIn[] = {{221}, {228}, {226}};
inline constexpr RuleInput kEndCoverIn[] = {{221}, {229}, {227}};
inline constexpr RuleInput kFirstPageIn[] = {{221}, {222}};
inline constexpr RuleInput kSecondPageIn[] = {{221}, {223}};
inline constexpr RuleInput kOtherPagesIn[] = {{221}, {224}};
inline constexpr RuleInput kSlipSheetTrayIn[] = {{216}, {218}};
inline constexpr RuleInput kOhpTrayIn[] = {{216}, {217}};
inline constexpr Arg kCoverIsHopper2[] = {1, 1, 3, P};
inline constexpr Arg kCoverIsHopper3[] = {1, 1, 2, P};
inline constexpr Arg kPlaceIsHopper2[] = {1, 3, P};
inline constexpr Arg kPlaceIsHopper3[] = {1, 2, P};

// Two-sided printing from "MP" or "MSI" needs paper-size error detection (columns on 98: on, off); the
// second order tries "MSI" first, the third knows "MSI" only.
inline constexpr RuleInput kDuplexSourceIn[] = {{16}, {13}, {98}};
inline constexpr Arg kDuplexSourceCols[] = {1, 0};
inline constexpr Arg kDuplexSourceRows[] = {
    1, X,  A, A,
    X, 14, A, P,
    X, 4,  A, P,
};
inline constexpr Arg kDuplexSourceMsiFirstRows[] = {
    1, X,  A, A,
    X, 4,  A, P,
    X, 14, A, P,
};
inline constexpr Arg kDuplexSourceMsiRows[] = {
    1, X, A, A,
    X, 4, A, P,
};
inline constexpr RuleSpec kDuplexToSource{"CSR_DUPLEXtoDEFAULTSOURCE", "", kDuplexSourceIn, kDuplexSourceCols,
                                          kDuplexSourceRows};
inline constexpr RuleSpec kDuplexToSourceMsiFirst{"CSR_DUPLEXtoDEFAULTSOURCE", "", kDuplexSourceIn, kDuplexSourceCols,
                                                  kDuplexSourceMsiFirstRows};
inline constexpr RuleSpec kDuplexToSourceMsi{"CSR_DUPLEXtoDEFAULTSOURCE", "", kDuplexSourceIn, kDuplexSourceCols,
                                             kDuplexSourceMsiRows};

// Two-sided printing refused on "OHP" (3) of the four-type list only.
inline constexpr Arg kDuplexQualityRowsC[] = {
    1, X, A,
    X, 3, P,
};
inline constexpr RuleSpec kDuplexToQualityC{"CSR_DUPLEXtoPAPERQUALITY", "", kDuplexQualityIn, {}, kDuplexQualityRowsC};

// Restricted paper may come from no hopper (hoppers 1 to 3 only).
inline constexpr Arg kNoHopperE[] = {
    1, Flag(0),
    3, Flag(0),
    2, Flag(0),
};
inline constexpr RuleSpec kSourceToOutPaperE{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "", kSourceIn, {}, kNoHopperE, A, nullptr,
                                             {}, RestrictedFeedFlag};

// A missing hopper at a place of the feed modes (hoppers 2 and 3).
inline constexpr RuleSpec kFeeder2ToTopCover{"CSR_FEEDER2toTOPCOVERPAGE", "", kTopCoverIn, {}, kCoverIsHopper2, A,
                                             Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToTopCover{"CSR_FEEDER3toTOPCOVERPAGE", "", kTopCoverIn, {}, kCoverIsHopper3, A,
                                             Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToEndCover{"CSR_FEEDER2toENDCOVERPAGE", "", kEndCoverIn, {}, kCoverIsHopper2, A,
                                             Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToEndCover{"CSR_FEEDER3toENDCOVERPAGE", "", kEndCoverIn, {}, kCoverIsHopper3, A,
                                             Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToFirstPage{"CSR_FEEDER2to1STPAGE", "", kFirstPageIn, {}, kPlaceIsHopper2, A,
                                              Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToFirstPage{"CSR_FEEDER3to1STPAGE", "", kFirstPageIn, {}, kPlaceIsHopper3, A,
                                              Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToSecondPage{"CSR_FEEDER2to2NDPAGE", "", kSecondPageIn, {}, kPlaceIsHopper2, A,
                                               Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToSecondPage{"CSR_FEEDER3to2NDPAGE", "", kSecondPageIn, {}, kPlaceIsHopper3, A,
                                               Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToOtherPage{"CSR_FEEDER2toOTHERPAGE", "", kOtherPagesIn, {}, kPlaceIsHopper2, A,
                                              Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToOtherPage{"CSR_FEEDER3toOTHERPAGE", "", kOtherPagesIn, {}, kPlaceIsHopper3, A,
                                              Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToSlipSheet{"CSR_FEEDER2toSLIPSHEET", "", kSlipSheetTrayIn, {}, kPlaceIsHopper2, A,
                                              Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToSlipSheet{"CSR_FEEDER3toSLIPSHEET", "", kSlipSheetTrayIn, {}, kPlaceIsHopper3, A,
                                              Hopper3Missing};
inline constexpr RuleSpec kFeeder2ToOhp{"CSR_FEEDER2toOHP", "", kOhpTrayIn, {}, kPlaceIsHopper2, A, Hopper2Missing};
inline constexpr RuleSpec kFeeder3ToOhp{"CSR_FEEDER3toOHP", "", kOhpTrayIn, {}, kPlaceIsHopper3, A, Hopper3Missing};

// A source, OHP tray or per-page tray whose hopper (2 to 4) or manual sheet inserter is not fitted (533 to
// 535 = 1, 552 = 0), with the feed mode of the rule.
inline constexpr RuleInput kHopSourceInB[] = {{216}, {221}, {533}, {534}, {535}, {552}, {13}};
inline constexpr Arg kHopSourceRowsB[] = {
    0, 0, 1, X, X, X, 3,   P,
    0, 0, X, 1, X, X, 2,   P,
    0, 0, X, X, 1, X, 256, P,
    0, 0, X, X, X, 0, 4,   P,
};
inline constexpr RuleSpec kHopToSourceB{"CSR_HOPtoPAPERSOURCE", "", kHopSourceInB, {}, kHopSourceRowsB};
inline constexpr RuleInput kHopOhpInB[] = {{216}, {221}, {533}, {534}, {535}, {552}, {217}, {218}};
inline constexpr Arg kHopOhpRowsB[] = {
    1, 0, 1, X, X, X, 3,   X,   P,
    1, 0, X, 1, X, X, 2,   X,   P,
    1, 0, X, X, 1, X, 256, X,   P,
    1, 0, X, X, X, 0, 4,   X,   P,
    1, 0, 1, X, X, X, X,   3,   P,
    1, 0, X, 1, X, X, X,   2,   P,
    1, 0, X, X, 1, X, X,   256, P,
    1, 0, X, X, X, 0, X,   4,   P,
};
inline constexpr RuleSpec kHopToOhpTrayB{"CSR_HOPtoOHPTray", "", kHopOhpInB, {}, kHopOhpRowsB};
inline constexpr RuleInput kHopPerPageInB[] = {{216}, {221}, {533}, {534}, {535}, {552}, {222},
                                               {223}, {224}, {228}, {226}, {229}, {227}};
// The four rows of one place: the place at 6 + `at` holds the tray of a missing option; a cover place also
// needs its cover (the item before it) on.
constexpr std::array<Arg, 4 * 14> PerPagePlaceRows(size_t at, bool cover) {
  std::array<Arg, 4 * 14> rows{};
  constexpr struct {
    size_t option;
    LONG missing, tray;
  } kOptions[] = {{2, 1, 3}, {3, 1, 2}, {4, 1, 256}, {5, 0, 4}};
  for (size_t r = 0; r < 4; ++r) {
    Arg* row = rows.data() + 14 * r;
    for (size_t i = 0; i < 13; ++i) row[i] = X;
    row[0] = 0;
    row[1] = 1;
    row[kOptions[r].option] = kOptions[r].missing;
    row[6 + at] = kOptions[r].tray;
    if (cover) row[6 + at - 1] = 1;
    row[13] = P;
  }
  return rows;
}
inline constexpr auto kHopPerPageRowsB =
    words::Rows(words::Rows(words::Rows(PerPagePlaceRows(0, false), PerPagePlaceRows(1, false)),
                            words::Rows(PerPagePlaceRows(2, false), PerPagePlaceRows(4, true))),
                PerPagePlaceRows(6, true));
inline constexpr RuleSpec kHopToPerPageTrayB{"CSR_HOPtoPerPageTray", "", kHopPerPageInB, {}, kHopPerPageRowsB};

// ---- the hopper units of CQvDvmdRZ2070N

// Each hopper in turn whose unit is the rule's (533, 534: 4 the 2000-sheet unit; 532 to 534: 5 and 6 the A3 and
// A4 500-sheet units): the row of its tray.
inline constexpr Arg kTray1Row[] = {1, Flag(0)};
inline constexpr Arg kTray2Row[] = {3, Flag(0)};
inline constexpr Arg kTray3Row[] = {2, Flag(0)};
inline constexpr RuleGroup kHopper2000Trays[] = {{533, 4, kSourceIsHopper2}, {534, 4, kSourceIsHopper3}};
inline constexpr RuleInput kHop2000QualityIn[] = {{13}, {136}};
inline constexpr Arg kOhpFromHopper2[] = {3, 2, P};
inline constexpr Arg kOhpFromHopper3[] = {2, 2, P};
inline constexpr RuleGroup kHopper2000OhpTrays[] = {{533, 4, kOhpFromHopper2}, {534, 4, kOhpFromHopper3}};
inline constexpr RuleGroup kA3UnitTrays[] = {{532, 5, kTray1Row}, {533, 5, kTray2Row}, {534, 5, kTray3Row}};
inline constexpr RuleGroup kA4UnitTrays[] = {{532, 6, kTray1Row}, {533, 6, kTray2Row}, {534, 6, kTray3Row}};
inline constexpr RuleSpec kSizeToHopper2000{"CSR_PAPERSIZEtoHOPPER_2000", "", kSourceIn, {}, {}, A, AllowA4OrLetter,
                                            kHopper2000Trays, nullptr, FlagCall::BeforeRows, nullptr,
                                            GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec kQualityToHopper2000{"CSR_PAPERQUALITYtoHOPPER_2000", "", kHop2000QualityIn, {}, {}, A,
                                               nullptr, kHopper2000OhpTrays, nullptr, FlagCall::BeforeRows, nullptr,
                                               GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec kSizeToA3Unit{"CSR_PAPERSIZEtoA3_500", "", kSourceIn, {}, {}, A, nullptr, kA3UnitTrays,
                                        A3UnitFlag, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec kSizeToA4Unit{"CSR_PAPERSIZEtoA4_500", "", kSourceIn, {}, {}, A, nullptr, kA4UnitTrays,
                                        A4UnitFlag, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
// "Auto" with the high-capacity stacker, or any source but "Auto" with an output bin but the stacker, needs a
// base size the bin takes.
inline constexpr RuleInput kSourceOutBinIn[] = {{13}, {137}};
inline constexpr Arg kSourceOutBinRows[] = {
    7, 2, Flag(0),
    7, X, A,
    X, 1, A,
    X, X, Flag(1),
};
inline constexpr RuleSpec kSourceToOutBin{"CSR_DEFAULTSOURCEtoOUTBIN", "", kSourceOutBinIn, {}, kSourceOutBinRows, P,
                                          nullptr, {}, OutBinFlags};
// Postcards: "Auto" refused, then each hopper in turn without the A4 unit refused as the source.
inline constexpr Arg kAutoRefused[] = {7, P};
inline constexpr Arg kTray1Refused[] = {1, P};
inline constexpr RuleGroup kTraysWithoutA4Unit[] = {{0, 0, kTray1Refused, Hopper1WithoutA4Unit},
                                                    {0, 0, kSourceIsHopper2, Hopper2WithoutA4Unit},
                                                    {0, 0, kSourceIsHopper3, Hopper3WithoutA4Unit}};
inline constexpr RuleSpec kA4UnitToSource{"CSR_A4_500toDEFAULTSOURCE", "", kSourceIn, {}, kAutoRefused, A,
                                          AllowUnlessPostcardShortOfA4Units, kTraysWithoutA4Unit, nullptr,
                                          FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec kFeeder2ToFeeder3Units{"CSR_FEEDER2toFEEDER3", "", {}, {}, {}, A, Hopper3BelowMissingOr2000};

}  // namespace oem
