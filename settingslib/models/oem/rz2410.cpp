// CQvDvmdRZ2410: registration, members, ignore-ID table, its rules and their owner operations.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "settingslib/models/oem/rz2410_print.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace oem::rz2410 {
namespace {

using value_tests::Decide;

// Nothing below refers to this object. Its construction at program start does the work, so it has
// to stay although it looks unused.
const RegisterNames<CQvDvmdRZ2410> kRegistrations{catalogue::RZ2410DriverNames(), kKindOem, 301, 4082,
                                                  catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ2410";

// Gives -1 when the owner is not a CQvDvmdRZ2410. That value is in none of the size lists below,
// so the size tests then fail and SizeRowSet picks the set that allows.
LONG Printed(CMemberLists& owner, CAttrSet& set) {
  auto* model = OwnerAs<CQvDvmdRZ2410>(owner);
  return model ? model->PrintedSizeOf(set) : -1;
}
bool PrintedIn(CMemberLists& owner, CAttrSet& set, std::initializer_list<LONG> sizes) {
  return value_tests::OneOf(Printed(owner, set), sizes);
}
// The user size on the 9x family, of a printed size already looked up.
bool Is9xUser(CMemberLists& owner, LONG printed) { return Is9xFamilyOwner(owner) && printed == 256; }
// 43 is the Windows code for the Japanese postcard; 272 and 273 are the envelopes.
bool PostcardOrEnvelope(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {43, 272, 273}); }
// Each test looks the printed size up once.
bool StandardOr9xUser(CMemberLists& o, CAttrSet& s) {
  // Kept in a local because each lookup reads five attributes again.
  const LONG printed = Printed(o, s);
  // In Windows paper codes these are A3, A4, A5, B4, B5 and Letter. The 9x user size is 256 and is
  // tested separately, as it counts on that family only.
  return value_tests::OneOf(printed, {8, 9, 11, 12, 13, 1}) || Is9xUser(o, printed);
}
// Postcards and envelopes; on the 9x family also a user size whose output paper's longer side is below
// 127 mm.
bool OneSided(CMemberLists& o, CAttrSet& s) {
  const LONG printed = Printed(o, s);
  if (value_tests::OneOf(printed, {43, 272, 273})) return true;
  if (!Is9xUser(o, printed)) return false;
  // The names do not matter to the result, since the larger of the two is taken whichever item
  // holds it.
  const LONG shortSide = GetAttrInt(&s, 840), longSide = GetAttrInt(&s, 841);
  // The items count tenths of a millimetre. Sides of 900 and 1200 give 1200 < 1270, so the sheet
  // is one-sided; a longer side of exactly 1270 is not.
  return std::max(shortSide, longSide) < 1270;
}

// ---- staple and punch positions by orientation (columns: portrait, landscape)

inline constexpr Arg kOrientationCols[] = {1, 2};
// Used for sizes 8 and 12. Staple value 5 is prohibited in portrait and allowed in landscape. The
// X row has to come last: it allows the values not named above it, such as 0, and would hide the
// rows below it if it stood earlier.
inline constexpr Arg kStapleLong[] = {
    5, P, A,
    6, P, A,
    3, A, P,
    7, A, P,
    2, P, A,
    X, A, A,
};
// Used for size 13, and by the paper source rule as well, so an edit changes both. Values 5, 6 and
// 3 swap their columns against kStapleLong; 7 and 2 do not.
inline constexpr Arg kStapleShort[] = {
    5, A, P,
    6, A, P,
    3, P, A,
    7, A, P,
    2, P, A,
    X, A, A,
};
// Shared by staple and punch, as 0 means off for both. Everything else is prohibited in either
// orientation.
inline constexpr Arg kNoneOnly[] = {
    0, A, A,
    X, P, P,
};
// The closing row prohibits, unlike the one in the staple tables: a punch value without a row of
// its own is refused.
inline constexpr Arg kPunchLong[] = {
    0, A, A,
    2, P, A,
    3, P, A,
    1, A, P,
    X, P, P,
};
// The mirror of kPunchLong: 2 and 3 are allowed in landscape here, 1 in portrait.
inline constexpr Arg kPunchShort[] = {
    0, A, A,
    2, A, P,
    3, A, P,
    1, P, A,
    X, P, P,
};

// Without the finisher (644 = 0) the finishing rules allow; an absent 644 does not.
bool NoFinisher(CAttrSet& set) { return GetAttrInt(&set, 644) == 0; }
// An exit that returns 0 has decided nothing, and the rule goes on to its rows. Without the
// finisher it settles the answer as allowed before any size is looked up.
int FinisherExit(CMemberLists&, CAttrSet& set, int* result) { return NoFinisher(set) ? Decide(result, A) : 0; }

// The row set of the printed size, looked up once: long, short, small, else the set that allows.
int SizeRowSet(CMemberLists& o, CAttrSet& s) {
  // The number returned is an index into kStapleBySize and kPunchBySize, so the order of both
  // lists has to match it. Size 8 gives 0, 13 gives 1 and 11 gives 2; 9 gives 3, and so does the
  // -1 of a foreign owner.
  const LONG printed = Printed(o, s);
  if (value_tests::OneOf(printed, {8, 12})) return 0;
  if (printed == 13) return 1;
  // The conditional binds more loosely than ||, so both tests together choose between 2 and 3.
  return value_tests::OneOf(printed, {11, 43, 272, 273}) || Is9xUser(o, printed) ? 2 : 3;
}
// Needed as a set of its own because the rules using it answer P by default; without it size 9
// would be prohibited.
inline constexpr Arg kAllowAll[] = {X, A, A};
// Sources other than hoppers 3 to 5 allow.
int SourceExit(CMemberLists&, CAttrSet& s, int* result) {
  if (NoFinisher(s)) return Decide(result, A);
  // Sources 2, 257 and 260 go on to the rows; for the others the answer is already given.
  return value_tests::OneOf(GetAttrInt(&s, 13), {2, 257, 260}) ? 0 : Decide(result, A);
}
// The duplex mode as a 16-bit value; modes other than 3 and 2 allow.
SHORT DuplexMode(CAttrSet& s) { return static_cast<SHORT>(GetAttrInt(&s, 16)); }
// Leaves only the modes 3 and 2 to the row groups, so one of the two duplex tests below applies
// whenever the rows are reached.
int DuplexExit(CMemberLists&, CAttrSet& s, int* result) {
  if (NoFinisher(s)) return Decide(result, A);
  const SHORT d = DuplexMode(s);
  return d == 3 || d == 2 ? 0 : Decide(result, A);
}
// Mode 3 turns the sheet on its short edge and mode 2 on its long edge, as in the Windows duplex
// codes.
bool ShortEdgeDuplex(CMemberLists&, CAttrSet& s) { return DuplexMode(s) == 3; }
bool LongEdgeDuplex(CMemberLists&, CAttrSet& s) { return DuplexMode(s) == 2; }

// Chosen by SizeRowSet after the finisher exit.
inline constexpr RuleGroup kStapleBySize[] = {
    {0, 0, kStapleLong}, {0, 0, kStapleShort}, {0, 0, kNoneOnly}, {0, 0, kAllowAll}};
// Parallel to kStapleBySize: index 2 is the same kNoneOnly set, and index 3 allows all.
inline constexpr RuleGroup kPunchBySize[] = {
    {0, 0, kPunchLong}, {0, 0, kPunchShort}, {0, 0, kNoneOnly}, {0, 0, kAllowAll}};
// The first input is matched against the first cell of a row, and the last one picks the column.
// On size 8 with staple 5 and orientation 1, SizeRowSet gives 0, the row "5, P, A" matches and the
// answer is P; orientation 2 gives A.
inline constexpr RuleInput kStapleOrientationIn[] = {{414}, {7}};
inline constexpr RuleInput kPunchOrientationIn[] = {{415}, {7}};
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLE{"CSR_PAPERSIZEtoSTAPLE", kOwner, kStapleOrientationIn, kOrientationCols, {},
                                         P, FinisherExit, kStapleBySize, nullptr, FlagCall::BeforeRows, SizeRowSet};
constexpr RuleSpec CSR_PAPERSIZEtoPUNCH{"CSR_PAPERSIZEtoPUNCH", kOwner, kPunchOrientationIn, kOrientationCols, {}, P,
                                        FinisherExit, kPunchBySize, nullptr, FlagCall::BeforeRows, SizeRowSet};
// Takes one fixed row set whatever the printed size. From source 257, staple 3 is prohibited in
// portrait and allowed in landscape.
constexpr RuleSpec CSR_PAPERSOURCEtoSTAPLE{"CSR_PAPERSOURCEtoSTAPLE", kOwner, kStapleOrientationIn, kOrientationCols,
                                           kStapleShort, P, SourceExit};
constexpr RuleSpec CSR_PAPERSOURCEtoPUNCH{"CSR_PAPERSOURCEtoPUNCH", kOwner, kPunchOrientationIn, kOrientationCols,
                                          kPunchShort, P, SourceExit};

// ---- staple and punch positions by duplex mode (columns: portrait, landscape)

inline constexpr Arg kStapleShortEdge[] = {
    5, P, A,
    6, P, P,
    3, A, P,
    7, A, P,
    2, A, A,
    4, A, P,
    X, A, A,
};
// Against the short-edge table, 5, 3 and 4 swap their columns. Value 6 is prohibited in both, 2 is
// allowed in both, and 7, allowed there in portrait, is prohibited here throughout.
inline constexpr Arg kStapleLongEdge[] = {
    5, A, P,
    6, P, P,
    3, P, A,
    7, P, P,
    2, A, A,
    4, P, A,
    X, A, A,
};
// Value 3 is prohibited for both duplex edges; only 2 and 1 depend on the orientation.
inline constexpr Arg kPunchShortEdge[] = {
    0, A, A,
    2, P, A,
    3, P, P,
    1, A, P,
    X, P, P,
};
// Swaps the columns of 2 and 1 against the short-edge table.
inline constexpr Arg kPunchLongEdge[] = {
    0, A, A,
    2, A, P,
    3, P, P,
    1, P, A,
    X, P, P,
};
inline constexpr RuleGroup kStapleByDuplex[] = {{0, 0, kStapleShortEdge, ShortEdgeDuplex},
                                                {0, 0, kStapleLongEdge, LongEdgeDuplex}};
inline constexpr RuleGroup kPunchByDuplex[] = {{0, 0, kPunchShortEdge, ShortEdgeDuplex},
                                               {0, 0, kPunchLongEdge, LongEdgeDuplex}};
// The rule has no rows of its own: DuplexExit lets only modes 3 and 2 through, and each of them
// has its group. A further mode would need both a change to the exit and a new group.
constexpr RuleSpec CSR_DUPLEXtoSTAPLE{"CSR_DUPLEXtoSTAPLE", kOwner, kStapleOrientationIn, kOrientationCols, {}, P,
                                      DuplexExit, kStapleByDuplex};
constexpr RuleSpec CSR_DUPLEXtoPUNCH{"CSR_DUPLEXtoPUNCH", kOwner, kPunchOrientationIn, kOrientationCols, {}, P,
                                     DuplexExit, kPunchByDuplex};

// ---- paper type

inline constexpr RuleInput kDuplexQualityIn[] = {{16}, {120}};
// Row order matters, because the first row overlaps the later ones. Mode 1 with type 6 meets "1,
// X, A" and is allowed; mode 2 with type 6 passes on to "X, 6, P" and is prohibited.
inline constexpr Arg kDuplexQualityRows[] = {
    1, X, A,
    X, 0, A,
    X, 1, A,
    X, 6, P,
    X, 7, P,
    X, 2, P,
    X, 3, P,
};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kDuplexQualityIn, {},
                                            kDuplexQualityRows, P};
// Offset stacking takes thick paper only with the stacker output (411; absent counts as on).
inline constexpr RuleInput kJogglingQualityIn[] = {{401}, {120}};
// Common to both outputs: stacking off goes with any type, and type 0 goes with stacking.
inline constexpr Arg kJogglingQualityHead[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr Arg kJogglingQualityStacker[] = {
    1, 1, A,
    1, 6, A,
    1, 7, A,
    1, 2, A,
    1, 3, P,
};
// Differs from the stacker rows in types 1, 6 and 7, which are prohibited here. Type 2 is allowed
// and type 3 prohibited in both.
inline constexpr Arg kJogglingQualityOther[] = {
    1, 1, P,
    1, 6, P,
    1, 7, P,
    1, 2, A,
    1, 3, P,
};
inline constexpr auto kJogglingQualityStackerRows = words::Rows(kJogglingQualityHead, kJogglingQualityStacker);
inline constexpr auto kJogglingQualityOtherRows = words::Rows(kJogglingQualityHead, kJogglingQualityOther);
// Replaces the rule's own rows only when item 411 is 0, which is why an absent one ends up with
// the stacker rows. With 401 = 1 and type 6, the answer is A for 411 = 1 and P for 411 = 0.
inline constexpr RuleGroup kJogglingQualityByStacker[] = {{411, 0, kJogglingQualityOtherRows}};
constexpr RuleSpec CSR_JOGGLINGtoPAPERQUALITY{"CSR_JOGGLINGtoPAPERQUALITY", kOwner, kJogglingQualityIn, {},
                                              kJogglingQualityStackerRows, P, nullptr, kJogglingQualityByStacker};
inline constexpr RuleInput kStapleTypeIn[] = {{414}, {120}};
// Staple 0 comes first so that types 2 and 3 are refused only when something is really stapled.
inline constexpr Arg kStapleTypeRows[] = {
    0, X, A,
    X, 0, A,
    X, 1, A,
    X, 6, A,
    X, 7, A,
    X, 2, P,
    X, 3, P,
};
constexpr RuleSpec CSR_PAPERTYPEtoSTAPLE{"CSR_PAPERTYPEtoSTAPLE", kOwner, kStapleTypeIn, {}, kStapleTypeRows, P,
                                         FinisherExit};
inline constexpr RuleInput kPunchTypeIn[] = {{415}, {120}};
// Stricter than the staple rows in one type: 7 may be stapled but not punched.
inline constexpr Arg kPunchTypeRows[] = {
    0, X, A,
    X, 0, A,
    X, 1, A,
    X, 6, A,
    X, 7, P,
    X, 2, P,
    X, 3, P,
};
constexpr RuleSpec CSR_PAPERTYPEtoPUNCH{"CSR_PAPERTYPEtoPUNCH", kOwner, kPunchTypeIn, {}, kPunchTypeRows, P,
                                        FinisherExit};

// ---- printed size

inline constexpr Arg kAnyAllowed[] = {X, A};
// Has no row for 0, which therefore falls to the default of the rule, A in both banner rules.
inline constexpr Arg kOnProhibited[] = {1, P};
// On postcards and envelopes type 7 is the only one left; the X row refuses the rest.
inline constexpr Arg kOnlySeven[] = {7, A, X, P};
inline constexpr Arg kOnlyOne[] = {1, A, X, P};
// Covers 0 alone. A 1 finds no row and gets the default P, unless a size group has replaced these
// rows.
inline constexpr Arg kOnlyOff[] = {0, A};
inline constexpr RuleGroup kBannerOnPostcards[] = {{0, 0, kOnProhibited, PostcardOrEnvelope}};
inline constexpr RuleGroup kThick3OnPostcards[] = {{0, 0, kOnlySeven, PostcardOrEnvelope}};
inline constexpr RuleGroup kSimplexWhenOneSided[] = {{0, 0, kOnlyOne, OneSided}};
// Works the other way round from the groups above: the rows are strict by default and the group
// loosens them. Stacking on size 9 is allowed, on postcard size 43 it is not.
inline constexpr RuleGroup kJogglingOnStandard[] = {{0, 0, kAnyAllowed, StandardOr9xUser}};
inline constexpr RuleInput kIn402[] = {{402}};
inline constexpr RuleInput kIn403[] = {{403}};
inline constexpr RuleInput kIn120[] = {{120}};
inline constexpr RuleInput kIn16[] = {{16}};
inline constexpr RuleInput kIn401[] = {{401}};
// Without rows the default A holds, and the group steps in only for postcards and envelopes, where
// 402 = 1 becomes P.
constexpr RuleSpec CSR_BANNER_FRONTtoPAPERSIZE{"CSR_BANNER_FRONTtoPAPERSIZE", kOwner, kIn402, {}, {}, A, nullptr,
                                               kBannerOnPostcards};
constexpr RuleSpec CSR_BANNER_BOTHtoPAPERSIZE{"CSR_BANNER_BOTHtoPAPERSIZE", kOwner, kIn403, {}, {}, A, nullptr,
                                              kBannerOnPostcards};
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY{"CSR_PAPERSIZEtoPAPERQUALITY", kOwner, kIn120, {}, kAnyAllowed, P,
                                               nullptr, kThick3OnPostcards};
// The mode has to be 1 where OneSided holds; on other sheets any mode passes. The test goes by the
// printed size, not by the selected paper alone.
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kIn16, {}, kAnyAllowed, P, nullptr,
                                            kSimplexWhenOneSided};
constexpr RuleSpec CSR_JOGGLINGtoPAPERSIZE{"CSR_JOGGLINGtoPAPERSIZE", kOwner, kIn401, {}, kOnlyOff, P, nullptr,
                                           kJogglingOnStandard};

// ---- trays and outputs with their options (columns: option 1, 0)

inline constexpr Arg kOptionCols[] = {1, 0};
// Item 13 is matched against the rows, and option 613 picks the column.
inline constexpr RuleInput kGroupAIn[] = {{13}, {613}};
// Only source 281 depends on the option: with 613 = 0 it is prohibited, while the other sources
// pass through the X row.
inline constexpr Arg kGroupARows[] = {
    281, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPAtoDEFAULTSOURCE{"CSR_DAT_GROUPAtoDEFAULTSOURCE", kOwner, kGroupAIn, kOptionCols,
                                                 kGroupARows, P};
inline constexpr RuleInput kGroupBIn[] = {{13}, {614}};
inline constexpr Arg kGroupBRows[] = {
    282, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPBtoDEFAULTSOURCE{"CSR_DAT_GROUPBtoDEFAULTSOURCE", kOwner, kGroupBIn, kOptionCols,
                                                 kGroupBRows, P};
inline constexpr RuleInput kLargeTrayIn[] = {{13}, {633}};
// A single row: source 260 is prohibited while option 633 is 0. Other sources match nothing here
// and take the default of the spec, as the rule names none.
inline constexpr Arg kHopper5Rows[] = {260, A, P};
constexpr RuleSpec CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5{"CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5", kOwner, kLargeTrayIn,
                                                         kOptionCols, kHopper5Rows};
// Without the finisher only the delivery tray (columns: output 1, 0).
inline constexpr RuleInput kDeliveryIn[] = {{644}, {409}};
inline constexpr RuleInput kTopIn[] = {{644}, {410}};
inline constexpr RuleInput kStackerIn[] = {{644}, {411}};
// Here the first cell is the finisher and the column is the output. With no finisher, 409 = 0 is
// prohibited, so the delivery tray cannot be switched off.
inline constexpr Arg kDeliveryRows[] = {
    1, A, A,
    0, A, P,
};
// The opposite for outputs 410 and 411: without the finisher 1 is prohibited. Together with the
// delivery rows this leaves only 409 = 1, 410 = 0 and 411 = 0.
inline constexpr Arg kFinisherOutputRows[] = {
    1, A, A,
    0, P, A,
};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_TRAY{"CSR_DEV_FIN1toOUTBIN_TRAY", kOwner, kDeliveryIn, kOptionCols,
                                             kDeliveryRows, P};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_TOP{"CSR_DEV_FIN1toOUTBIN_TOP", kOwner, kTopIn, kOptionCols,
                                            kFinisherOutputRows, P};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_STACKER{"CSR_DEV_FIN1toOUTBIN_STACKER", kOwner, kStackerIn, kOptionCols,
                                                kFinisherOutputRows, P};

// ---- finishing on the finisher's outputs (columns: output 1, 0)

inline constexpr Arg kFinishingOffOnly[] = {
    1, 0, A, A,
    1, X, P, A,
};
// Three inputs: finisher, finishing value and output. With the finisher on, staple 5 is prohibited
// while 409 is 1 and allowed while it is 0.
inline constexpr RuleInput kDeliveryStapleIn[] = {{644}, {414}, {409}};
inline constexpr RuleInput kDeliveryPunchIn[] = {{644}, {415}, {409}};
inline constexpr RuleInput kTopStapleIn[] = {{644}, {414}, {410}};
constexpr RuleSpec CSR_DELIVERYTRAYtoSTAPLE{"CSR_DELIVERYTRAYtoSTAPLE", kOwner, kDeliveryStapleIn, kOptionCols,
                                            kFinishingOffOnly};
constexpr RuleSpec CSR_DELIVERYTRAYtoPUNCH{"CSR_DELIVERYTRAYtoPUNCH", kOwner, kDeliveryPunchIn, kOptionCols,
                                           kFinishingOffOnly};
// The top output has a staple rule but no punch counterpart, so punching to 410 is not limited in
// this group.
constexpr RuleSpec CSR_TOPTRAYtoSTAPLE{"CSR_TOPTRAYtoSTAPLE", kOwner, kTopStapleIn, kOptionCols, kFinishingOffOnly};
inline constexpr RuleInput kStapleJogglingIn[] = {{644}, {414}, {401}};
// With the finisher on, any staple value but 0 excludes stacking. The row "1, 0" has to stand
// before "1, X", or unstapled jobs would be refused too.
inline constexpr Arg kStapleJogglingRows[] = {
    0, X, A, A,
    1, 0, A, A,
    1, X, P, A,
};
constexpr RuleSpec CSR_STAPLEtoJOGGLING{"CSR_STAPLEtoJOGGLING", kOwner, kStapleJogglingIn, kOptionCols,
                                        kStapleJogglingRows, P};
inline constexpr RuleInput kStaplePunchIn[] = {{644}, {414}, {415}};
// The columns are punch values in the order 0, 2, 3, 1, not ascending. Each row below has to keep
// that order.
inline constexpr Arg kPunchCols[] = {0, 2, 3, 1};
// For staple 5 the cells A, A, P, P allow punch 0 and 2 and prohibit 3 and 1. Punch 0 is allowed
// in each row, as is staple 0 in each column.
inline constexpr Arg kStaplePunchRows[] = {
    0, X, A, A, A, A,
    1, 0, A, A, A, A,
    1, 1, A, A, P, A,
    1, 4, A, P, A, A,
    1, 5, A, A, P, P,
    1, 6, A, P, A, P,
    1, 7, A, P, A, P,
    1, 2, A, P, P, A,
    1, 3, A, P, P, A,
};
constexpr RuleSpec CSR_STAPLEtoPUNCH{"CSR_STAPLEtoPUNCH", kOwner, kStaplePunchIn, kPunchCols, kStaplePunchRows, P};

// ---- the A3 (837) and A4 (838) hoppers and what needs them

inline constexpr RuleInput kHopperA3A4In[] = {{837}, {838}};
// The A3 and A4 hoppers exclude each other; other combinations have no row.
inline constexpr Arg kBothRows[] = {1, 1, P};
constexpr RuleSpec CSR_DEV_2TMtoDEV_TTM{"CSR_DEV_2TMtoDEV_TTM", kOwner, kHopperA3A4In, {}, kBothRows};
// The third input needs at least one of the two hoppers. With 837 = 0 and 838 = 1 the row does not
// match, so the A4 hopper is enough here.
inline constexpr Arg kNeitherRows[] = {0, 0, 1, P};
inline constexpr RuleInput kLargeNeedsHopperIn[] = {{837}, {838}, {633}};
constexpr RuleSpec CSR_HOP_LARGEtoDEV_2TM{"CSR_HOP_LARGEtoDEV_2TM", kOwner, kLargeNeedsHopperIn, {}, kNeitherRows};
inline constexpr RuleInput kFinisherNeedsHopperIn[] = {{837}, {838}, {644}};
constexpr RuleSpec CSR_FINISHERtoDEV_2TM{"CSR_FINISHERtoDEV_2TM", kOwner, kFinisherNeedsHopperIn, {}, kNeitherRows};
// Stricter than kNeitherRows: only the A3 hopper counts, and the A4 hopper does not help. With 837
// = 0, item 627 or 630 at 1 is prohibited.
inline constexpr Arg kNeedsA3Rows[] = {0, 1, P};
inline constexpr RuleInput kHopper3In[] = {{837}, {627}};
inline constexpr RuleInput kHopper4In[] = {{837}, {630}};
constexpr RuleSpec CSR_DEV_HOPPER3toDEV_2TM{"CSR_DEV_HOPPER3toDEV_2TM", kOwner, kHopper3In, {}, kNeedsA3Rows};
constexpr RuleSpec CSR_DEV_HOPPER4toDEV_2TM{"CSR_DEV_HOPPER4toDEV_2TM", kOwner, kHopper4In, {}, kNeedsA3Rows};

// ---- plain tables and the owner's tests

inline constexpr RuleInput kNupPaperIn[] = {{121}, {8}};
constexpr RuleSpec CSR_NUPtoPAPERSIZE{"CSR_NUPtoPAPERSIZE", kOwner, kNupPaperIn, {}, kNupPaperRowsA};
// Takes a shared rule and puts this class in as its owner; the rows are kept elsewhere, so editing
// them there reaches the other users too.
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
int PrintPortHook(CMemberLists& owner, CAttrSet& set, int* result) {
  // The rule has no inputs or rows, so the hook settles it alone, turning a non-zero answer of the
  // owner's method into A and zero into P. It has no scratch rule to hand over and passes null.
  return Decide(result, CallFact<&CQvDvmdRZ2410::LO_CSR_PPTIEUP_USERDIRtoUSERFILE>(owner, set, nullptr) ? A : P);
}
constexpr RuleSpec CSR_PPTIEUP_USERDIRtoUSERFILE{"CSR_PPTIEUP_USERDIRtoUSERFILE", kOwner, {}, {}, {}, P,
                                                 PrintPortHook};

using rz2380::AC_AdjustObjectContrast;
using rz2380::AC_AdjustObjectLightness;
using rz2380::AC_BindingMarginPlace;
using rz2380::AC_DepartmentSort;
using rz2380::AC_Duplex;
using rz2380::AC_FormMake;
using rz2380::AC_FormName;
using rz2380::AC_FormPath;
using rz2380::AC_Nup;
using rz2380::AC_NupFrame;
using rz2380::AC_NupOrientation;
using rz2380::AC_OffsetCatch;
using rz2380::AC_Orientation;
using rz2380::AC_OutPaperSize;
using rz2380::AC_PaperSize;
using rz2380::AC_PrintMode;
using rz2380::AC_RZBlackMixer;
using rz2380::AC_RZBlueGamma;
using rz2380::AC_RZBrushPattern;
using rz2380::AC_RZCharSet;
using rz2380::AC_RZChromaValue;
using rz2380::AC_RZColorReverse;
using rz2380::AC_RZDarkColor;
using rz2380::AC_RZDithering;
using rz2380::AC_RZDrawFormDataFirst;
using rz2380::AC_RZDuplexStartPage;
using rz2380::AC_RZGreenGamma;
using rz2380::AC_RZLayout;
using rz2380::AC_RZLowResPrint;
using rz2380::AC_RZOCRPitch;
using rz2380::AC_RZPanelDisplay;
using rz2380::AC_RZPanelString;
using rz2380::AC_RZPrintFacePosLeft;
using rz2380::AC_RZPrintFacePosUpper;
using rz2380::AC_RZPrintReversePosLeft;
using rz2380::AC_RZPrintReversePosUpper;
using rz2380::AC_RZRedGamma;
using rz2380::AC_RZWhiteMixer;
using rz2380::AC_Scale;
using rz2380::AC_TextSmoothing;
using rz2380::AC_TT_Substitute;
using rz2380::AC_Zoom;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<AC_SPL_SetDefault>,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_Scale,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    AC_OutBin,
    AC_PaperSource,
    AC_Copies,
    AC_DepartmentSort,
    AC_OffsetCatch,
    AC_PaperType,
    AC_BindingMarginPlace,
    AC_Staple,
    AC_Punch,
    MakeChoice<AC_PrintMode>,
    AC_AdjustObjectLightness,
    AC_AdjustObjectContrast,
    AC_TextSmoothing,
    AC_Res,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    AC_Zoom,
    AC_NupFrame,
    AC_RZDuplexStartPage,
    AC_RZLayout,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZChromaValue,
    AC_RZDithering,
    AC_RZLowResPrint,
    AC_RZBrushPattern,
    AC_RZOCRPitch,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReversePosUpper,
    AC_RZPrintReversePosLeft,
    AC_RZPanelDisplay,
    MakeLeadByteFreeText<AC_RZPanelString>,
    AC_RZCharSet,
    AC_RZDrawFormDataFirst,
    AC_RZHeaderFooter,
    AC_RZHFPosition,
    AC_RZHFType,
    AC_RZHFString,
    AC_BarMode,
    MakeBracketWord<AC_R180ROTATE>,
    AC_RZPrintPortCooperat,
    AC_RZPrintPortEndMsg,
    AC_RZPrintPortPath,
    AC_RZPrintPortFile,
    AC_RZPrintPortPathString,
    AC_RZPrintPortFileString,
    // Constraint rules.
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_NUPtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_JOGGLINGtoPAPERSIZE,
    CSR_BANNER_FRONTtoPAPERSIZE,
    CSR_BANNER_BOTHtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLE,
    CSR_PAPERSIZEtoPUNCH,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_JOGGLINGtoPAPERQUALITY,
    CSR_PAPERTYPEtoSTAPLE,
    CSR_PAPERTYPEtoPUNCH,
    CSR_PAPERSOURCEtoSTAPLE,
    CSR_PAPERSOURCEtoPUNCH,
    CSR_DELIVERYTRAYtoSTAPLE,
    CSR_DELIVERYTRAYtoPUNCH,
    CSR_TOPTRAYtoSTAPLE,
    CSR_STAPLEtoPUNCH,
    CSR_DUPLEXtoSTAPLE,
    CSR_DUPLEXtoPUNCH,
    CSR_STAPLEtoJOGGLING,
    CSR_DAT_GROUPAtoDEFAULTSOURCE,
    CSR_DAT_GROUPBtoDEFAULTSOURCE,
    CSR_FORMFILE,
    CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5,
    CSR_DEV_FIN1toOUTBIN_TRAY,
    CSR_DEV_FIN1toOUTBIN_TOP,
    CSR_DEV_FIN1toOUTBIN_STACKER,
    CSR_PPTIEUP_USERDIRtoUSERFILE,
    CSR_DEV_2TMtoDEV_TTM,
    CSR_HOP_LARGEtoDEV_2TM,
    CSR_FINISHERtoDEV_2TM,
    CSR_DEV_HOPPER3toDEV_2TM,
    CSR_DEV_HOPPER4toDEV_2TM,
};
// Stops the build when an entry is added or dropped without changing the count. The first number
// is the print settings, the second the constraint rules.
static_assert(std::size(kMembers) == 62 + 35);

// The overlay switch, path and name items, then the length limits of path and name and the file
// extension.
constexpr FormFileSpec kFormFile2410{95, 99, 100, 127, 13, ".fn2"};
// The -1 is copied into the table with the rest as its end mark, so new IDs go before it.
constexpr LONG kIgnored[] = {19, 118, 313, -1};

}  // namespace
}  // namespace oem::rz2410

CQvDvmdRZ2410::CQvDvmdRZ2410(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The order matters: the base table is in place while the members are added, and this class's
  // own replaces it afterwards. The class names in both calls make each one fixed instead of a
  // virtual call.
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::rz2410::kMembers);
  CQvDvmdRZ2410::CreateIgnoreIDTable();
}

CQvDvmdRZ2410::~CQvDvmdRZ2410() = default;

void CQvDvmdRZ2410::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Replaces the base entries instead of adding to them.
  ignoreTable_.assign(std::begin(oem::rz2410::kIgnored), std::end(oem::rz2410::kIgnored));
}

int CQvDvmdRZ2410::LO_UNFIXED_FORM_CASSETTE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_UNFIXED_FORM_CASSETTE", nullptr, 0);
  // The method owns the scratch rule it is passed; moving it into a local frees it on return, and
  // a null one needs no special case.
  const auto freedOnReturn = std::move(scratch);
  const LONG h1 = GetAttrInt(set, 622), h2 = GetAttrInt(set, 624), h3 = GetAttrInt(set, 627), h4 = GetAttrInt(set, 630);
  // One non-zero hopper item out of the four is enough for 1.
  return h1 != 0 || h2 != 0 || h3 != 0 || h4 != 0 ? 1 : 0;
}

int CQvDvmdRZ2410::LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_FORMFILE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The shared check reads the items named in kFormFile2410 from the set, so this class supplies
  // only the numbers, limits and extension.
  const int answer = FormOverlayFileAllowed(set, oem::rz2410::kFormFile2410);
  return answer;
}

int CQvDvmdRZ2410::LO_CSR_PPTIEUP_USERDIRtoUSERFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  CTraceScope scope(u"", u"LO_CSR_PPTIEUP_USERDIRtoUSERFILE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Reached through PrintPortHook, which reads any non-zero answer as allowed.
  return oem::PrintPortPathFits(set);
}

LONG CQvDvmdRZ2410::PrintedSizeOf(const CAttrSet& set) {
  // Read in the order they are passed.
  const LONG code = GetAttrInt(&set, 8), output = GetAttrInt(&set, 115), layout = GetAttrInt(&set, 173),
             allotment = GetAttrInt(&set, 618);
  // C++ leaves the order in which arguments are evaluated open, so the four numbers are read into
  // locals first. Item 619 is handed over as the attribute itself, not as a number.
  return GetBasePaperSize(code, output, layout, allotment, FindAttr(&set, 619));
}
