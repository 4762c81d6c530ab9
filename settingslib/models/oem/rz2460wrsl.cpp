// CQvDvmdRZ2460WRSL: registration, members, ignore-ID table, its rules and the sheet flag they use.
#include <algorithm>
#include <initializer_list>

#include "settingslib/models/oem/rz2460wrsl_print.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace oem::rz2460 {
namespace {

using value_tests::Decide;
using value_tests::OneOf;

// Nothing else in this file refers to the object. Its work is done when it is constructed, so it
// has to stay although no function uses it.
const RegisterNames<CQvDvmdRZ2460WRSL> kRegistrations{catalogue::RZ2460WRSLDriverNames(), kKindOem, 301, 4104,
                                                      catalogue::kOemMinVersion};

// The rules declared below carry this text as their owner; the orientation rule, which is built
// from a shared one, receives it through OwnedBy.
constexpr const char* kOwner = "CQvDvmdRZ2460WRSL";

// Asks the model for the printed size. When OwnerAs yields no model the result is -1, which stands
// in none of the size lists below and is not 256 either, so the conditions on the printed size
// come out false.
LONG Printed(CMemberLists& owner, CAttrSet& set) {
  auto* model = OwnerAs<CQvDvmdRZ>(owner);
  return model ? model->BasePaperSizeOf(set) : -1;
}
// The lookup runs once per call. Functions that test the size more than once call Printed
// themselves and keep the result.
bool PrintedIn(CMemberLists& owner, CAttrSet& set, std::initializer_list<LONG> sizes) {
  return OneOf(Printed(owner, set), sizes);
}
// A5 (11), the two postcards (43, 272) and the envelope (273), numbered as in kOutPaperRows.
// FinishingRowSet uses the same four numbers but tests the paper size in item 8 as well.
bool SmallSize(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {11, 43, 272, 273}); }
bool LargeSize(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {8, 11, 12}); }
// Postcards and envelopes, and the user size whose longer side is below 1270; the printed size looked up once.
bool OneSided(CMemberLists& o, CAttrSet& s) {
  // The two side lengths are read only for size 256. Taking the larger of them makes the order of
  // the sides irrelevant: 1000 by 1250 counts as one-sided, 1270 by 900 does not, because the
  // limit itself is excluded.
  const LONG printed = Printed(o, s);
  if (OneOf(printed, {43, 272, 273})) return true;
  if (printed != 256) return false;
  const LONG shortSide = GetAttrInt(&s, 840), longSide = GetAttrInt(&s, 841);
  return std::max(shortSide, longSide) < 1270;
}
// Tests the length and not the text; a negative length counts as no name, just like an empty one.
bool NoUserName(CMemberLists&, CAttrSet& s) { return GetAttrTextLength(&s, 432) <= 0; }
// Output selection (137) at "OutputTray" (5) or "HighCapacityStacker" (2). DEVAC_Finisher resets
// the same two values when there is no finisher.
bool ToStackerOrOutputTray(CMemberLists&, CAttrSet& s) { return OneOf(GetAttrInt(&s, 137), {5, 2}); }
// Output selection (137) at "OutputTray" (5) or "CenterTray" (1).
bool ToOutputOrCenterTray(CMemberLists&, CAttrSet& s) { return OneOf(GetAttrInt(&s, 137), {5, 1}); }
// Only 400 and 1200 meet the condition; any other resolution in item 20 leaves the barcode mode to
// the rule's general row.
bool LowOrHighResolution(CMemberLists&, CAttrSet& s) { return OneOf(GetAttrInt(&s, 20), {400, 1200}); }
bool PunchOn(CMemberLists&, CAttrSet& s) { return GetAttrInt(&s, 612) == 1; }
// Mode 1 is the single staple and 2 the double one, so any staple counts; 0 is off.
bool StapleOn(CMemberLists&, CAttrSet& s) { return OneOf(GetAttrInt(&s, 611), {1, 2}); }
// The paper-type rows of a finisher: the finishing item and the source read once each; with the finishing on,
// the rows from "Auto" (0) or by the paper type (1); off, none.
template <bool (*On)(CMemberLists&, CAttrSet&)>
int FinisherTypeRowSet(CMemberLists& o, CAttrSet& s) {
  // On is a template parameter so that each instance keeps the plain row-set signature and can be
  // handed to a rule. With the finishing on, source 7 returns 0 and source 1 returns 1; with it
  // off the result is -1 for both. The result is an index into kPunchTypes or kStapleTypes.
  const bool on = On(o, s);
  const bool fromAuto = GetAttrInt(&s, 13) == 7;
  return on ? (fromAuto ? 0 : 1) : -1;
}

// The sheet flag N of the owner.
bool Sheet(CMemberLists& o, CAttrSet& s) {
  // Goes through LO_CSR_NUPtoORIENTATION and reduces its answer to a bool. With orientation 1, one
  // page per sheet gives true and two pages give false; with another orientation the two results
  // change places.
  return FactAnswer<&CQvDvmdRZ2460WRSL::LO_CSR_NUPtoORIENTATION, 0>(o, s) != 0;
}
// The finishing rules' row set: the printed size looked up once, the paper size (8) read, then the sheet flag
// asked on every check: small sizes 0; A3 and B4 on the sheet 1, else 2; B5 on the sheet 2, else 1; other
// sizes none.
int FinishingRowSet(CMemberLists& o, CAttrSet& s) {
  // The result indexes both kStapleBySize and kPunchBySize, so those two arrays have to keep the
  // same order. For A3 with one page per sheet, orientation 1 makes the flag true and selects
  // entry 1; another orientation selects entry 2. B5 gets the opposite entry in both cases.
  const LONG printed = Printed(o, s), paper = GetAttrInt(&s, 8);
  const bool sheet = Sheet(o, s);
  // A size matches when either the printed size or the paper size is in the list, so an A3
  // original printed on A4 is still treated as A3.
  const auto either = [&](std::initializer_list<LONG> sizes) { return OneOf(printed, sizes) || OneOf(paper, sizes); };
  // The order of the tests decides mixed sizes. Paper A3 (8) printed on A5 (11) matches this list
  // and the next one, and gets the row set of the small sizes because they are asked first.
  if (either({11, 43, 272, 273})) return 0;
  if (either({8, 12})) return sheet ? 1 : 2;
  if (either({13})) return sheet ? 2 : 1;
  return -1;
}
// The duplex finishing rules' row set: the duplex mode (16) read, then the sheet flag asked on every check:
// short edge on the sheet 0, long edge off it 0, the other two 1; other modes none.
int DuplexRowSet(CMemberLists& o, CAttrSet& s) {
  // The result indexes kStapleByDuplex. Mode 3 with the flag true and mode 2 with it false both
  // lead to kDuplexBlockL; the two remaining pairs lead to kDuplexBlockU. Simplex (1) returns -1.
  const LONG duplex = GetAttrInt(&s, 16);
  const bool sheet = Sheet(o, s);
  if (duplex == 3) return sheet ? 0 : 1;
  if (duplex == 2) return sheet ? 1 : 0;
  return -1;
}
// The MSI paper types: postcards, then the envelope; the printed size looked up once.
int MsiRowSet(CMemberLists& o, CAttrSet& s) {
  // The result indexes kMsiQuality: the postcards select kOnlySuperThick and the envelope selects
  // kNoOhp. Any other size returns -1.
  const LONG printed = Printed(o, s);
  return OneOf(printed, {43, 272}) ? 0 : printed == 273 ? 1 : -1;
}
// The sources: the large sizes with trays 3 and 4 set to the A4 hopper, the large sizes, postcards and envelopes;
// the printed size looked up once, then the two tray settings read.
int SourceRowSet(CMemberLists& o, CAttrSet& s) {
  // The result indexes kSourceBySize, whose entries are ordered by these numbers and not by the
  // order in which the row tables are declared.
  const LONG printed = Printed(o, s);
  const LONG tray3 = GetAttrInt(&s, 534), tray4 = GetAttrInt(&s, 535);
  // Both trays must hold their value. With only one of them set, sizes 8, 11 and 12 fall to entry
  // 1, which names tray 6 but not trays 3 and 4.
  const bool a4Hopper = tray3 == 0xD0006 && tray4 == 0xD0003;
  if (OneOf(printed, {8, 11, 12})) return a4Hopper ? 0 : 1;
  return OneOf(printed, {43, 272, 273}) ? 2 : -1;
}

// ---- device rules

int JobOwnerNameSet(CMemberLists&, CAttrSet& s, int* result) {
  // Gives an answer only when item 559 has a text. Otherwise it returns 0 and leaves the result
  // untouched.
  return GetAttrTextLength(&s, 559) != 0 ? Decide(result, A) : 0;
}
inline constexpr RuleInput kJobOwnerIn[] = {{556}, {557}};
// A row holds one value for each input of its rule, in input order, and then the answer. The same
// row therefore reads as 556 = 1 and 557 = 1 in the owner-name rule, and as 618 = 1 and 546 = 1 in
// the next one.
inline constexpr Arg kBothOn[] = {1, 1, P};
constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, kBothOn, A, JobOwnerNameSet};
inline constexpr RuleInput kInnerTrayFinisherIn[] = {{618}, {546}};
constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kInnerTrayFinisherIn, {}, kBothOn};
inline constexpr RuleInput kDiskFinisherIn[] = {{550}, {546}};
// The columns follow kDiskFinisherIn: hard disk (550) at 0 and finisher (546) at 1 give P.
inline constexpr Arg kFinisherWithoutDisk[] = {0, 1, P};
constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kDiskFinisherIn, {}, kFinisherWithoutDisk};
inline constexpr RuleInput kFeederHoppersIn[] = {{536}, {534}, {535}};
// Three inputs have to agree: the feeder (536) at 1 and both tray settings at these values. They
// are the same two values that kNoA3A4Hopper tests for trays 3 and 4.
inline constexpr Arg kFeederWithoutHopper[] = {1, 0x50006, 0x50003, P};
constexpr RuleSpec DEVCSR_BIGTARYtoHOP3{"DEVCSR_BIGTARYtoHOP3", kOwner, kFeederHoppersIn, {}, kFeederWithoutHopper};
// Shares inputs and row with DEVCSR_BIGTARYtoHOP3 and differs from it only in its name, so a
// change to the row reaches both rules.
constexpr RuleSpec DEVCSR_BIGTARYtoHOP4{"DEVCSR_BIGTARYtoHOP4", kOwner, kFeederHoppersIn, {}, kFeederWithoutHopper};

// ---- two inputs

inline constexpr RuleInput kUserNameIn[] = {{431}, {432}};
// The column of the user name (432) is X because a text is not compared with a number here;
// whether there is a name is settled by NoUserName on the group.
inline constexpr Arg kStoredOrSampleRefused[] = {
    1, X, P,
    2, X, P,
};
inline constexpr Arg kStoredOrSampleNamed[] = {
    1, X, A,
    2, X, A,
};
// The group with the condition has to come first. The second one has no condition and covers the
// same print types 1 and 2, so ahead of the other it would answer A even without a name.
inline constexpr RuleGroup kByUserName[] = {{0, 0, kStoredOrSampleRefused, NoUserName}, {0, 0, kStoredOrSampleNamed}};
constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, A, nullptr,
                                           kByUserName};
inline constexpr RuleInput kSampleCopiesIn[] = {{431}, {12}};
// Print type 2 with item 12 at 1 gives P; two or more copies match no row.
inline constexpr Arg kSampleOneCopy[] = {2, 1, P};
constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", kOwner, kSampleCopiesIn, {}, kSampleOneCopy};
inline constexpr RuleInput kOutputSizeIn[] = {{8}, {131}};
// These paper sizes need a printed size of their own. The 0 in the second column is
// "SameAsPaperSize", so 66 with 0 gives P while 66 with A4 (9) matches no row.
inline constexpr Arg kNeedsOutputSize[] = {
    66,  0, P,
    259, 0, P,
    258, 0, P,
    265, 0, P,
    266, 0, P,
    262, 0, P,
    263, 0, P,
    267, 0, P,
    260, 0, P,
    261, 0, P,
    268, 0, P,
    269, 0, P,
    264, 0, P,
    270, 0, P,
    271, 0, P,
};
constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputSizeIn, {},
                                                  kNeedsOutputSize};
// Takes over the shared rule as it is and gives it this model as owner.
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);

// ---- printed size

inline constexpr Arg kAnyAllowed[] = {X, A};
// The one-input lists are named after the item they read: 420 is the paper type, 136 the paper
// type for automatic selection, 137 the output selection, 13 the source and 16 the duplex mode.
inline constexpr RuleInput kIn420[] = {{420}};
inline constexpr RuleInput kIn136[] = {{136}};
inline constexpr RuleInput kIn137[] = {{137}};
inline constexpr RuleInput kIn13[] = {{13}};
inline constexpr RuleInput kIn16[] = {{16}};
// The row for "SuperThick" (8) stands ahead of the X row, which holds the opposite answer.
inline constexpr Arg kOnlySuperThick[] = {8, A, X, P};
inline constexpr Arg kNoOhp[] = {20, P, X, A};
// The order belongs to MsiRowSet: entry 0 is for postcards, entry 1 for the envelope. Swapping
// them would put the limit to "SuperThick" on the envelope.
inline constexpr RuleGroup kMsiQuality[] = {{0, 0, kOnlySuperThick}, {0, 0, kNoOhp}};
constexpr RuleSpec CSR_PAPERSIZEtoMSIPAPERQUALITY{"CSR_PAPERSIZEtoMSIPAPERQUALITY", kOwner, kIn420, {}, kAnyAllowed,
                                                  P, nullptr, kMsiQuality, nullptr, FlagCall::BeforeRows,
                                                  MsiRowSet};
// "Thin" (12) is a word of AC_PaperTypeForAPS and not of AC_PaperType, so the row is used with
// item 136 only.
inline constexpr Arg kNoThin[] = {12, P, X, A};
inline constexpr RuleGroup kApsQuality[] = {{0, 0, kNoThin, LargeSize}};
constexpr RuleSpec CSR_PAPERSIZEtoAPSPAPERQUALITY{"CSR_PAPERSIZEtoAPSPAPERQUALITY", kOwner, kIn136, {}, kAnyAllowed,
                                                  P, nullptr, kApsQuality};
// The stacker (2) gives P when SmallSize holds for the printed size; the other outputs, 0, 1 and
// 5, fall to the X row.
inline constexpr Arg kNoStacker[] = {2, P, X, A};
inline constexpr RuleGroup kSmallOutput[] = {{0, 0, kNoStacker, SmallSize}};
constexpr RuleSpec CSR_PAPERSIZEtoOUTPUTSELECTION{"CSR_PAPERSIZEtoOUTPUTSELECTION", kOwner, kIn137, {}, kAnyAllowed,
                                                  P, nullptr, kSmallOutput};
// Only duplex mode 1, simplex, gives A, so both the long-edge and the short-edge mode are turned
// down for the sizes of OneSided.
inline constexpr Arg kOnlySimplex[] = {1, A, X, P};
inline constexpr RuleGroup kOneSidedDuplex[] = {{0, 0, kOnlySimplex, OneSided}};
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kIn16, {}, kAnyAllowed, P, nullptr,
                                            kOneSidedDuplex};
inline constexpr Arg kNoTray6[] = {11, P};
// Trays are listed by driver number: 11 is "Tray6", 2 is "Tray3" and 256 is "Tray4".
inline constexpr Arg kNoTray6Or3Or4[] = {
    11,  P,
    2,   P,
    256, P,
};
// Lists the values of kSourceRows except 4, the manual feed "MSI". There is no row for 4 and no X
// row, so a source added to kSourceRows needs a row here too if postcards and envelopes are to be
// kept off it.
inline constexpr Arg kOnlyManualFeed[] = {
    7,   P,
    1,   P,
    3,   P,
    2,   P,
    256, P,
    11,  P,
    281, P,
    282, P,
};
// Indexed by SourceRowSet: 0 for the sizes 8, 11 and 12 with the A4 hopper in trays 3 and 4, 1 for
// the same sizes without it, 2 for postcards and the envelope.
inline constexpr RuleGroup kSourceBySize[] = {
    {0, 0, kNoTray6Or3Or4}, {0, 0, kNoTray6}, {0, 0, kOnlyManualFeed}};
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", kOwner, kIn13, {}, {}, A,
                                                   nullptr, kSourceBySize, nullptr, FlagCall::BeforeRows,
                                                   SourceRowSet};

// ---- paper type

inline constexpr RuleInput kDuplexQualityIn[] = {{16}, {420}, {136}};
// Simplex answers A whatever the two paper types are, so a type that cannot be printed on both
// sides does not matter there.
inline constexpr Arg kSimplexAllowed[] = {1, X, X, A};
// Only the third column, item 136, is filled. Besides the thick types, labels and transparencies,
// "NormalReverce" (1) also gives P.
inline constexpr Arg kDuplexByApsType[] = {
    X, X, 12, A,
    X, X, 0,  A,
    X, X, 2,  A,
    X, X, 4,  A,
    X, X, 1,  P,
    X, X, 6,  P,
    X, X, 8,  P,
    X, X, 10, P,
    X, X, 20, P,
};
// The same answers on the second column, item 420. The row for 12 is absent because AC_PaperType
// has no word for it.
inline constexpr Arg kDuplexByType[] = {
    X, 0,  X, A,
    X, 2,  X, A,
    X, 4,  X, A,
    X, 1,  X, P,
    X, 6,  X, P,
    X, 8,  X, P,
    X, 10, X, P,
    X, 20, X, P,
};
// Simplex first; then the source decides which paper type is asked.
inline constexpr RuleGroup kDuplexBySource[] = {{13, 7, kDuplexByApsType}, {0, 0, kDuplexByType}};
// GroupCall::AfterOwnRows is what puts the simplex row ahead of the groups. In duplex mode 2 with
// source 7 the type in 136 counts, so 12 gives A; with source 1 the type in 420 counts, so 6 gives
// P whatever 136 holds.
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kDuplexQualityIn, {}, kSimplexAllowed,
                                            P, nullptr, kDuplexBySource, nullptr, FlagCall::BeforeRows, nullptr,
                                            GroupCall::AfterOwnRows};
// Shared by the output, punch and staple rules; their tables rely on 420 being the first column
// and 136 the second.
inline constexpr RuleInput kTypesIn[] = {{420}, {136}};
// "Label" (10) and "OHP" (20) count in either column, and the source is not asked: a label left in
// 136 gives P even when the paper comes from a named tray. The X, X row has to stay last since it
// holds the opposite answer.
inline constexpr Arg kTypesToOutput[] = {
    X,  10, P,
    X,  20, P,
    10, X,  P,
    20, X,  P,
    X,  X,  A,
};
inline constexpr Arg kTypesAllowed[] = {X, X, A};
inline constexpr RuleGroup kTypesByOutput[] = {{0, 0, kTypesToOutput, ToStackerOrOutputTray}};
constexpr RuleSpec CSR_PAERTYPEtoOUTPUTSELECTION{"CSR_PAERTYPEtoOUTPUTSELECTION", kOwner, kTypesIn, {}, kTypesAllowed,
                                                 P, nullptr, kTypesByOutput};
// The paper type for automatic selection decides from "Auto"; the paper type otherwise, or when that
// matched no row.
inline constexpr Arg kPunchByApsType[] = {
    X, 12, A,
    X, 0,  A,
    X, 2,  A,
    X, 4,  A,
    X, 1,  A,
    X, 6,  A,
    X, 8,  P,
    X, 10, P,
    X, 20, P,
};
// The punch turns down "SuperThick" (8), "Label" (10) and "OHP" (20); the staple tables differ
// from this by accepting 8.
inline constexpr Arg kPunchByType[] = {
    0,  X, A,
    2,  X, A,
    4,  X, A,
    1,  X, A,
    6,  X, A,
    8,  X, P,
    10, X, P,
    20, X, P,
};
// The joined table keeps its parts in order, so the rows on 136 are met before those on 420. With
// 136 at 12 the answer is A at once; a value of 136 without a row leaves the decision to 420,
// where 8 gives P.
inline constexpr auto kPunchApsRows = words::Rows(kPunchByApsType, kPunchByType);
// FinisherTypeRowSet returns the index: 0 for source "Auto", 1 for any other source.
inline constexpr RuleGroup kPunchTypes[] = {{0, 0, kPunchApsRows}, {0, 0, kPunchByType}};
constexpr RuleSpec CSR_PUNCHtoPaperType{"CSR_PUNCHtoPaperType", kOwner, kTypesIn, {}, kTypesAllowed, P, nullptr,
                                        kPunchTypes, nullptr, FlagCall::BeforeRows, FinisherTypeRowSet<PunchOn>};
inline constexpr Arg kStapleByApsType[] = {
    X, 12, A,
    X, 0,  A,
    X, 2,  A,
    X, 4,  A,
    X, 1,  A,
    X, 6,  A,
    X, 8,  A,
    X, 10, P,
    X, 20, P,
};
// Has no row for 12, since that value can only come from the type for automatic selection.
inline constexpr Arg kStapleByType[] = {
    0,  X, A,
    2,  X, A,
    4,  X, A,
    1,  X, A,
    6,  X, A,
    8,  X, A,
    10, X, P,
    20, X, P,
};
inline constexpr auto kStapleApsRows = words::Rows(kStapleByApsType, kStapleByType);
inline constexpr RuleGroup kStapleTypes[] = {{0, 0, kStapleApsRows}, {0, 0, kStapleByType}};
// Differs from the punch rule in its tables and in the condition given to FinisherTypeRowSet,
// which here accepts staple modes 1 and 2.
constexpr RuleSpec CSR_STAPLEtoPaperType{"CSR_STAPLEtoPaperType", kOwner, kTypesIn, {}, kTypesAllowed, P, nullptr,
                                         kStapleTypes, nullptr, FlagCall::BeforeRows, FinisherTypeRowSet<StapleOn>};

// ---- one input and a condition

inline constexpr Arg kOnlyOff[] = {0, A, X, P};
inline constexpr Arg kOnRefused[] = {1, P, X, A};
inline constexpr Arg kOnlyOne[] = {1, A};
inline constexpr RuleInput kIn611[] = {{611}};
inline constexpr RuleInput kIn612[] = {{612}};
inline constexpr RuleInput kIn320[] = {{320}};
inline constexpr RuleInput kIn94[] = {{94}};
inline constexpr RuleInput kIn138[] = {{138}};
// Only staple mode 0 gives A when the output is 5 or 1. Two output values have to be tested, hence
// a function and not an item and value in the group.
inline constexpr RuleGroup kStapleOutputs[] = {{0, 0, kOnlyOff, ToOutputOrCenterTray}};
constexpr RuleSpec CSR_STAPLEtoOUTPUTSELECTION{"CSR_STAPLEtoOUTPUTSELECTION", kOwner, kIn611, {}, kAnyAllowed, P,
                                               nullptr, kStapleOutputs};
// A single output value is enough here: "CenterTray" (1) in 137. "OutputTray" sets no limit to the
// punch, although it does to the staple.
inline constexpr RuleGroup kPunchOutputs[] = {{137, 1, kOnlyOff}};
constexpr RuleSpec CSR_PUNCHtoOUTPUTSELECTION{"CSR_PUNCHtoOUTPUTSELECTION", kOwner, kIn612, {}, kAnyAllowed, P,
                                              nullptr, kPunchOutputs};
inline constexpr RuleGroup kBarcodeResolutions[] = {{0, 0, kOnRefused, LowOrHighResolution}};
constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kIn320, {}, kAnyAllowed, P,
                                               nullptr, kBarcodeResolutions};
// Applies while the offset setting (272) is "Units" (4). Item 94 is written by both AC_Collate and
// AC_DepartmentSort, so the rule concerns either setting.
inline constexpr RuleGroup kUnitsNoCollate[] = {{272, 4, kOnRefused}};
constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kIn94, {}, kAnyAllowed, P, nullptr,
                                            kUnitsNoCollate};
// Applies while the offset setting (272) is "Pages" (3); its one row accepts one page per sheet.
inline constexpr RuleGroup kPagesOnePerSheet[] = {{272, 3, kOnlyOne}};
constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kIn138, {}, kAnyAllowed, P, nullptr,
                                        kPagesOnePerSheet};

// ---- finishing positions by size and duplex mode, on the sheet flag

inline constexpr RuleInput kStapleSizeIn[] = {{611}, {613}, {614}, {612}};
// In this table and the next two the last column, the punch, is 0 in every row, so with the punch
// on none of them matches. Here the mode and the position code must both be 0 to get A; anything
// else without punch gives P.
inline constexpr Arg kStapleSmall[] = {
    0, 0, X, 0, A,
    X, X, X, 0, P,
};
// Turns down the double staple at the left (position 6, edge 1) and at the right (7, 4). Single
// staples reach the last row and get A.
inline constexpr Arg kStapleBlockL[] = {
    2, 6, 1, 0, P,
    2, 7, 4, 0, P,
    X, X, X, 0, A,
};
// The counterpart for the upper (7, 2) and bottom (6, 3) double staples.
inline constexpr Arg kStapleBlockU[] = {
    2, 7, 2, 0, P,
    2, 6, 3, 0, P,
    X, X, X, 0, A,
};
// Chosen by FinishingRowSet.
inline constexpr RuleGroup kStapleBySize[] = {{0, 0, kStapleSmall}, {0, 0, kStapleBlockL}, {0, 0, kStapleBlockU}};
// For A3 with orientation 1 and one page per sheet, FinishingRowSet returns 1 and kStapleBlockL is
// used: "LeftDouble" gives P and "UpperDouble" gives A. For B5 under the same settings
// kStapleBlockU applies and the two answers are exchanged.
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLE{"CSR_PAPERSIZEtoSTAPLE", kOwner, kStapleSizeIn, {}, {}, A, nullptr,
                                         kStapleBySize, nullptr, FlagCall::BeforeRows, FinishingRowSet};
// The edge comes first and the punch second, the reverse of kPunchDuplexIn, so rows cannot be
// moved between the two sets of tables unchanged.
inline constexpr RuleInput kPunchSizeIn[] = {{614}, {612}};
inline constexpr Arg kPunchSmall[] = {
    X, 0, A,
    X, 1, P,
};
// Edges 1 and 4, left and right, give P before the X row accepts the rest. There is no row for the
// punch off.
inline constexpr Arg kPunchBlockL[] = {
    1, 1, P,
    4, 1, P,
    X, 1, A,
};
inline constexpr Arg kPunchBlockU[] = {
    2, 1, P,
    3, 1, P,
    X, 1, A,
};
// Keeps the order of kStapleBySize, because FinishingRowSet picks the entry for both.
inline constexpr RuleGroup kPunchBySize[] = {{0, 0, kPunchSmall}, {0, 0, kPunchBlockL}, {0, 0, kPunchBlockU}};
constexpr RuleSpec CSR_PAPERSIZEtoPUNCH{"CSR_PAPERSIZEtoPUNCH", kOwner, kPunchSizeIn, {}, {}, A, nullptr, kPunchBySize,
                                        nullptr, FlagCall::BeforeRows, FinishingRowSet};
// The punch is not an input here, so these limits hold for the double staple with the punch on or
// off.
inline constexpr RuleInput kStapleDuplexIn[] = {{611}, {613}, {614}};
inline constexpr Arg kDuplexBlockL[] = {
    2, 6, 1, P,
    2, 7, 4, P,
};
inline constexpr Arg kDuplexBlockU[] = {
    2, 7, 2, P,
    2, 6, 3, P,
};
// Chosen by DuplexRowSet.
inline constexpr RuleGroup kStapleByDuplex[] = {{0, 0, kDuplexBlockL}, {0, 0, kDuplexBlockU}};
// With short-edge duplex (3) and the flag true, DuplexRowSet returns 0 and "LeftDouble" (2, 6, 1)
// gives P. With long-edge duplex (2) and the same flag it returns 1, and "UpperDouble" (2, 7, 2)
// gives P instead.
constexpr RuleSpec CSR_DUPLEXtoSTAPLE{"CSR_DUPLEXtoSTAPLE", kOwner, kStapleDuplexIn, {}, {}, A, nullptr,
                                      kStapleByDuplex, nullptr, FlagCall::BeforeRows, DuplexRowSet};
inline constexpr RuleInput kPunchDuplexIn[] = {{612}, {614}};
// The edges are the same as in kDuplexBlockL, 1 and 4; the position code is left out because the
// punch is judged by its edge alone.
inline constexpr Arg kPunchShortEdgeSheet[] = {
    1, 1, P,
    1, 4, P,
};
inline constexpr Arg kPunchShortEdge[] = {
    1, 2, P,
    1, 3, P,
};
// Short-edge duplex only: on the sheet 0, off it 1; the long edge sets no limit.
int DuplexPunchRowSet(CMemberLists& o, CAttrSet& s) {
  // Unlike DuplexRowSet, mode 2 returns -1 here, so the two functions cannot stand in for each
  // other.
  const LONG duplex = GetAttrInt(&s, 16);
  const bool sheet = Sheet(o, s);
  return duplex == 3 ? (sheet ? 0 : 1) : -1;
}
inline constexpr RuleGroup kPunchByDuplex[] = {{0, 0, kPunchShortEdgeSheet}, {0, 0, kPunchShortEdge}};
constexpr RuleSpec CSR_DUPLEXtoPUNCH{"CSR_DUPLEXtoPUNCH", kOwner, kPunchDuplexIn, {}, {}, A, nullptr, kPunchByDuplex,
                                     nullptr, FlagCall::BeforeRows, DuplexPunchRowSet};

using rz1630::AC_RZPrintFacePosLeft;
using rz1630::AC_RZPrintFacePosUpper;
using rz1640::AC_EnvelopeRotate;
using rz1640::AC_FaceCover;
using rz1640::AC_ReverceCover;
using rz1640::AC_RZHeaderFooter;
using rz1640::AC_RZHFPosition;
using rz1640::AC_RZHFString;
using rz1640::AC_RZHFType;
using rz1680::AC_AdjustEachObject;
using rz1680::AC_AdjustObjectContrast;
using rz1680::AC_AdjustObjectLightness;
using rz1680::AC_ConfidentialDocumentName;
using rz1680::AC_ConfidentialDocumentNameType;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    rz1680::kSetDefaultNt,
    kPaperSizeFullNt,
    AC_OutPaperSize,
    AC_RZDrawFormDataFirst,
    AC_RZOCRPitch,
    AC_RZBrushPattern,
    AC_RZLayout,
    AC_RZHFType,
    AC_RZHFPosition,
    AC_RZHeaderFooter,
    AC_NupFrame,
    AC_ReverceCover,
    AC_FaceCover,
    AC_TT_Substitute,
    AC_TonerSave,
    AC_PageSave,
    AC_TextSmoothing,
    AC_PrintMode,
    AC_PrintType,
    AC_PaperTypeForAPS,
    AC_PaperType,
    AC_OutputSelection,
    AC_OffsetCatch,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_DepartmentSort,
    AC_Collate,
    rz1640::AC_Copies,
    rz2380::AC_Duplex,
    AC_NupOrientation,
    AC_FitToOutPaper,
    rz2380::AC_Orientation,
    AC_EnvelopeRotate,
    AC_Zoom,
    AC_Scale,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_PaperSource,
    MemberSpec(rz1680::kPageUnitNt).In(MemberList::Converters),
    AC_FaceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_ReverceCoverTray,
    AC_AdjustEachObject,
    MakeBracketNumber<AC_AdjustObjectLightness>,
    MakeBracketNumber<AC_AdjustObjectContrast>,
    rz2410::AC_Res,
    AC_Staple,
    AC_Punch,
    AC_RZHFString,
    MakeLeadByteFreeText<rz1630::AC_RZPanelString>,
    AC_QRCodeMode,
    AC_BarcodeMode,
    AC_RZDuplexStartPage,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReversePosUpper,
    AC_RZPrintReversePosLeft,
    AC_ImageEnhancement,
    // Device rules.
    DEVCSR_JobOwnerName,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_BIGTARYtoHOP3,
    DEVCSR_BIGTARYtoHOP4,
    // Device options.
    MakeDeviceFix<AC_HDD>,
    MakeDeviceFix<AC_CONFIDENTIALUSERNAME>,
    MakeDeviceFallback<DEVAC_Finisher>,
    MakeDeviceFix<DEVAC_EXIT2TRAY>,
    MakeDeviceFix<DEVAC_GroupA>,
    MakeDeviceFix<DEVAC_GroupB>,
    MakeDeviceFallback<DEVAC_HCF>,
    MakeDeviceFallback<DEVAC_HoppA3A4>,
    // Constraint rules.
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoMSIPAPERQUALITY,
    CSR_PAPERSIZEtoAPSPAPERQUALITY,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_PAPERSIZEtoOUTPUTSELECTION,
    CSR_PAERTYPEtoOUTPUTSELECTION,
    CSR_STAPLEtoOUTPUTSELECTION,
    CSR_PUNCHtoOUTPUTSELECTION,
    CSR_PUNCHtoPaperType,
    CSR_STAPLEtoPaperType,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_PAPERSIZEtoSTAPLE,
    CSR_PAPERSIZEtoPUNCH,
    CSR_DUPLEXtoSTAPLE,
    CSR_DUPLEXtoPUNCH,
};
// The terms are the four groups in kMembers: print settings, device rules, device options and
// constraint rules. Adding or removing a member means changing the term of its group, otherwise
// the build stops here.
static_assert(std::size(kMembers) == 60 + 5 + 8 + 22);

// The closing -1 is copied into the table along with the three IDs.
constexpr LONG kIgnored[] = {19, 134, 186, -1};

}  // namespace
}  // namespace oem::rz2460

// The class-qualified calls bypass virtual dispatch, so it is plain which CreateIgnoreIDTable runs
// at each step. The members are added between the two.
CQvDvmdRZ2460WRSL::CQvDvmdRZ2460WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::rz2460::kMembers);
  // Comes last because it replaces the contents of ignoreTable_; the IDs that remain after
  // construction are those of kIgnored.
  CQvDvmdRZ2460WRSL::CreateIgnoreIDTable();
}

CQvDvmdRZ2460WRSL::~CQvDvmdRZ2460WRSL() = default;

// Can be called again without piling up entries, since assign discards the previous contents
// first. Sleep(0) merely offers the rest of the time slice to other threads.
void CQvDvmdRZ2460WRSL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_.assign(std::begin(oem::rz2460::kIgnored), std::end(oem::rz2460::kIgnored));
}

// Supplies the sheet flag for the finishing rules through Sheet. The return value is 1 in every
// case; the flag itself goes out through result, and a null result is accepted and simply receives
// nothing. The last two arguments are not used.
int CQvDvmdRZ2460WRSL::LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_NUPtoORIENTATION", nullptr, 0);
  // Moving the object into a local ties its release to the end of this function, as a by-value
  // parameter may live until the caller's full expression ends. Being declared after scope, it is
  // also destroyed before scope is.
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 138), orientation = GetAttrInt(set, 7);
  // Separates the layouts of 1, 4 and 16 pages from the other counts, for which the orientation
  // has the opposite effect on the flag.
  const bool fullPages = pages == 1 || pages == 4 || pages == 16;
  // Examples: 4 pages with orientation 1 store 1, 2 pages with orientation 1 store 0, and 2 pages
  // with orientation 2 store 1.
  if (result) *result = orientation == 1 ? fullPages : !fullPages;
  return 1;
}
