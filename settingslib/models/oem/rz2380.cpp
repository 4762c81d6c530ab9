// CQvDvmdRZ2380: registration, members, ignore-ID table and its rules on the printed size.
#include <algorithm>
#include <initializer_list>

#include "settingslib/models/oem/rz2380_print.h"
#include "settingslib/models/oem/rz2380_printed.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem::rz2380 {
namespace {

// Describes a printer model whose rules depend largely on the size that is really printed, which
// Printed and PrintedIn work out from the attribute set. Small helpers turn that size and the
// fitted options into a yes or no, a set of flags or the index of a row set, and the rule tables
// look up their outcome with these. The constructor puts the 88 settings and rules into the object
// in table order and then builds an ignore-ID table of the model's own. The LO_ methods answer
// single questions on an attribute set, and one of them feeds the envelope-feeder rule.
const RegisterNames<CQvDvmdRZ2380> kRegistrations{catalogue::RZ2380DriverNames(), kKindOem, 301, 4056,
                                                  catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ2380";

// The base test for the hopper rules and the jogging rule. SourceRowSet and EnvelopeFeederFlags
// hold their own copies of these six codes, so a code added here has to be added there as well.
bool Standard(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {1, 8, 9, 11, 12, 13}); }
// True for postcards and for 273 too, not only for unknown sizes.
bool NotStandard(CMemberLists& o, CAttrSet& s) { return !Standard(o, s); }
bool PostcardOrEnvelope(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {43, 272, 273}); }
// Leaves out 273, which has a source rule of its own through You4.
bool Postcard(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {43, 272}); }
bool You4(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {273}); }
// Its list is Standard's without 11, so size 11 may be jogged but may not go to the finisher.
bool NotFinisherSize(CMemberLists& o, CAttrSet& s) { return !PrintedIn(o, s, {1, 8, 9, 12, 13}); }

// Decides 1 while the finisher output (404) is off.
int NoFinisherOutput(CMemberLists&, CAttrSet& set, int* result) {
  // Returning 0 leaves *result untouched and passes the decision on to the rule's tables.
  if (GetAttrInt(&set, 404) != 0) return 0;
  *result = A;
  // Returning 1 makes the result final, so the staple and punch rules allow everything without
  // looking up the size.
  return 1;
}

// Flag 0 the printed size is not a standard size, flag 1 it is.
void StandardFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  // One lookup serves both flags, so exactly one of them is set. Flag(n) in a row gives A when
  // flag n is set and P when it is not.
  const bool s = Standard(owner, set);
  flags[0] = !s;
  flags[1] = s;
}
// The source rows of the printed size, looked up once: 0 standard sizes and postcards, 1 "You4", 2 any other.
int SourceRowSet(CMemberLists& owner, CAttrSet& set) {
  // Kept in a local so that both tests below see the same size.
  const LONG printed = Printed(owner, set);
  // The result is the index into kSourcesBySize, so the two orders must agree: size 9 or 43 gives
  // 0, 273 gives 1, and a size such as 5 gives 2.
  if (value_tests::OneOf(printed, {1, 8, 9, 11, 12, 13, 43, 272})) return 0;
  return printed == 273 ? 1 : 2;
}
// The hopper options and the envelope feeder, read after the size: flags 0 to 3 hoppers 1 to 3 and the feeder
// at 0, flags 4 to 7 the same not 0.
void HopperOptionFlags(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  // A braced list is evaluated from left to right, so the options are read in the order 622, 624,
  // 627, 637. That order also fixes the flag numbers.
  const LONG options[] = {GetAttrInt(&set, 622), GetAttrInt(&set, 624), GetAttrInt(&set, 627), GetAttrInt(&set, 637)};
  for (int k = 0; k < 4; ++k) {
    // With 624 at 1, flag 1 is cleared and flag 5 is set; the rows pick whichever of the two they
    // need.
    flags[k] = options[k] == 0;
    flags[4 + k] = options[k] != 0;
  }
}
// Flag 0: the envelope feeder may stay (a size it feeds, or the owner's test of the hopper options, asked in
// every case after the size).
void EnvelopeFeederFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool fed = PrintedIn(owner, set, {1, 8, 9, 11, 12, 13, 43, 272, 273});
  const int unfixed = CallFact<&CQvDvmdRZ2380::LO_UNFIXED_FORM_CASSETTE>(owner, set, nullptr);
  // For size 9 the flag is 1 whatever the hoppers are set to. For size 5 it is 1 only if one of
  // 622, 624 and 627 is not 0.
  flags[0] = fed ? 1 : unfixed;
}

// ---- one value of the first input needs an installed option (columns: option 1, 0)

inline constexpr Arg kOptionCols[] = {1, 0};

// Also the input list of CSR_HOP_LARGEtoDEFAULTSOURCE, which reads 633 as a row value and not as a
// column, so a change here affects both rules.
inline constexpr RuleInput kLargeTrayIn[] = {{13}, {633}};
// Source 257 with 633 at 0 lands in the second column and is refused. A source that is not listed
// meets no row.
inline constexpr Arg kLargeTrayRows[] = {
    2,   A, P,
    257, A, P,
    260, A, P,
};
// No default is given, which means allowed, so sources other than the three listed pass.
constexpr RuleSpec CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5{"CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5", kOwner, kLargeTrayIn,
                                                         kOptionCols, kLargeTrayRows};
inline constexpr RuleInput kGroupAIn[] = {{13}, {613}};
// The X row lets the other sources through with the option on or off. Without it they would fall
// to the rule's default P.
inline constexpr Arg kGroupARows[] = {
    281, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPAtoDEFAULTSOURCE{"CSR_DAT_GROUPAtoDEFAULTSOURCE", kOwner, kGroupAIn, kOptionCols,
                                                 kGroupARows, P};
// The same shape as the group A rule, for source 282 and option 614.
inline constexpr RuleInput kGroupBIn[] = {{13}, {614}};
inline constexpr Arg kGroupBRows[] = {
    282, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPBtoDEFAULTSOURCE{"CSR_DAT_GROUPBtoDEFAULTSOURCE", kOwner, kGroupBIn, kOptionCols,
                                                 kGroupBRows, P};
inline constexpr RuleInput kFinisherUseIn[] = {{404}, {644}};
// Output 404 may be on only with 644 on, while off is allowed either way; other values of 404 fall
// to the default P.
inline constexpr Arg kOnNeedsOption[] = {
    1, A, P,
    0, A, A,
};
constexpr RuleSpec CSR_DEV_FINISHERtoFINISHERUSE{"CSR_DEV_FINISHERtoFINISHERUSE", kOwner, kFinisherUseIn,
                                                 kOptionCols, kOnNeedsOption, P};
// The second input on needs the first.
inline constexpr Arg kNeedsFirst[] = {
    1, A, A,
    0, P, A,
};
// The order matters for kNeedsFirst: 648 is the condition and 406 the setting that depends on it.
// With 648 at 0, 406 at 1 is refused and 406 at 0 is allowed.
inline constexpr RuleInput kFaceUpIn[] = {{648}, {406}};
constexpr RuleSpec CSR_DEV_FUTtoEJECT_UP{"CSR_DEV_FUTtoEJECT_UP", kOwner, kFaceUpIn, kOptionCols, kNeedsFirst, P};
// Here 633 is the condition and 644 depends on it, so 644 on is refused while 633 is 0.
inline constexpr RuleInput kLargeFinisherIn[] = {{633}, {644}};
constexpr RuleSpec CSR_HOP_LARGEtoDEV_FINISHER{"CSR_HOP_LARGEtoDEV_FINISHER", kOwner, kLargeFinisherIn, kOptionCols,
                                               kNeedsFirst, P};
// Likewise 627 may be on only while 633 is 1.
inline constexpr RuleInput kLargeHopper3In[] = {{633}, {627}};
constexpr RuleSpec CSR_HOP_LARGEtoDEV_HOPPER3{"CSR_HOP_LARGEtoDEV_HOPPER3", kOwner, kLargeHopper3In, kOptionCols,
                                              kNeedsFirst, P};

// ---- a hopper with its option on takes only sizes outside the standard ones, with it off only those

inline constexpr Arg kHopper1SizeRows[] = {
    1, Flag(0), Flag(1),
    X, A,       A,
};
// Hopper numbers and source values differ: hopper 2 is source 3, and hopper 3 below is source 2.
// The source rows further down keep the same pairing.
inline constexpr Arg kHopper2SizeRows[] = {
    3, Flag(0), Flag(1),
    X, A,       A,
};
inline constexpr Arg kHopper3SizeRows[] = {
    2, Flag(0), Flag(1),
    X, A,       A,
};
// 622, 624 and 627 are the options that HopperOptionFlags and LO_UNFIXED_FORM_CASSETTE read as
// well.
inline constexpr RuleInput kHopper1In[] = {{13}, {622}};
inline constexpr RuleInput kHopper2In[] = {{13}, {624}};
inline constexpr RuleInput kHopper3In[] = {{13}, {627}};
// With source 1 and size 9, option 622 at 1 reads the cleared flag 0 and is refused, and at 0
// reads the set flag 1 and is allowed. For size 43 the two answers change places. Other sources
// are allowed by the X row.
constexpr RuleSpec CSR_HOP1toPAPERSIZE{"CSR_HOP1toPAPERSIZE", kOwner, kHopper1In, kOptionCols, kHopper1SizeRows, P,
                                       nullptr, {}, StandardFlags};
constexpr RuleSpec CSR_HOP2toPAPERSIZE{"CSR_HOP2toPAPERSIZE", kOwner, kHopper2In, kOptionCols, kHopper2SizeRows, P,
                                       nullptr, {}, StandardFlags};
constexpr RuleSpec CSR_HOP3toPAPERSIZE{"CSR_HOP3toPAPERSIZE", kOwner, kHopper3In, kOptionCols, kHopper3SizeRows, P,
                                       nullptr, {}, StandardFlags};

// ---- a setting prohibited on some printed sizes

inline constexpr Arg kOnProhibited[] = {1, P};
// The group's row counts only when the size test is true. A setting at 0 matches no row even then
// and gets the rule's default A.
inline constexpr RuleGroup kNotFinisherSizeGroup[] = {{0, 0, kOnProhibited, NotFinisherSize}};
inline constexpr RuleGroup kNotStandardGroup[] = {{0, 0, kOnProhibited, NotStandard}};
inline constexpr RuleGroup kPostcardOrEnvelopeGroup[] = {{0, 0, kOnProhibited, PostcardOrEnvelope}};
inline constexpr RuleInput kIn404[] = {{404}};
inline constexpr RuleInput kIn401[] = {{401}};
inline constexpr RuleInput kIn406[] = {{406}};
inline constexpr RuleInput kIn402[] = {{402}};
inline constexpr RuleInput kIn403[] = {{403}};
// With 404 at 1, size 9 is allowed and size 11 is refused.
constexpr RuleSpec CSR_FINISHERUSEtoPAPERSIZE{"CSR_FINISHERUSEtoPAPERSIZE", kOwner, kIn404, {}, {}, A, nullptr,
                                              kNotFinisherSizeGroup};
// With 401 at 1, size 11 is allowed and size 43 is refused.
constexpr RuleSpec CSR_JOGGLINGtoPAPERSIZE{"CSR_JOGGLINGtoPAPERSIZE", kOwner, kIn401, {}, {}, A, nullptr,
                                           kNotStandardGroup};
// This rule and the two banner rules share one group, so a size added to PostcardOrEnvelope
// restricts 406, 402 and 403 at once.
constexpr RuleSpec CSR_EJECT_UPtoPAPERSIZE{"CSR_EJECT_UPtoPAPERSIZE", kOwner, kIn406, {}, {}, A, nullptr,
                                           kPostcardOrEnvelopeGroup};
constexpr RuleSpec CSR_BANNER_FRONTtoPAPERSIZE{"CSR_BANNER_FRONTtoPAPERSIZE", kOwner, kIn402, {}, {}, A, nullptr,
                                               kPostcardOrEnvelopeGroup};
constexpr RuleSpec CSR_BANNER_BOTHtoPAPERSIZE{"CSR_BANNER_BOTHtoPAPERSIZE", kOwner, kIn403, {}, {}, A, nullptr,
                                              kPostcardOrEnvelopeGroup};

// ---- one value only on some printed sizes

inline constexpr Arg kAnyAllowed[] = {X, A};
// Rows are read from the top and the first match decides, so the X row must stay last or it would
// refuse source 4 as well.
inline constexpr Arg kOnlyMsi[] = {4, A, X, P};
inline constexpr Arg kOnlyEnvFeeder[] = {261, A, X, P};
// The rows for sizes other than 273; kOnlyEnvFeeder is the exact opposite and takes over for 273.
inline constexpr Arg kNotEnvFeeder[] = {261, P, X, A};
inline constexpr Arg kOnlyOne[] = {1, A, X, P};
inline constexpr RuleGroup kPostcardFromMsi[] = {{0, 0, kOnlyMsi, Postcard}};
inline constexpr RuleGroup kYou4FromFeeder[] = {{0, 0, kOnlyEnvFeeder, You4}};
// Serves both 16 and 120: on postcards and 273, only value 1 of either setting is allowed.
inline constexpr RuleGroup kOnlyOneOnPostcards[] = {{0, 0, kOnlyOne, PostcardOrEnvelope}};
inline constexpr RuleInput kIn13[] = {{13}};
inline constexpr RuleInput kIn16[] = {{16}};
inline constexpr RuleInput kIn120[] = {{120}};
// For size 43 source 4 is allowed and the others are refused; for sizes outside the group
// kAnyAllowed lets each source pass. AllowOn9x stands where NoFinisherOutput stands in the staple
// rule and can settle the answer before the tables.
constexpr RuleSpec CSR_TRAYtoPOSTCARD{"CSR_TRAYtoPOSTCARD", kOwner, kIn13, {}, kAnyAllowed, P, AllowOn9x,
                                      kPostcardFromMsi};
// Works both ways: 273 comes only from source 261, and source 261 takes nothing but 273.
constexpr RuleSpec CSR_ENV_FEEDERtoENV_YOU4{"CSR_ENV_FEEDERtoENV_YOU4", kOwner, kIn13, {}, kNotEnvFeeder, P,
                                            AllowOn9x, kYou4FromFeeder};
// With size 43, 16 at 2 or 3 is refused; with size 9 this rule allows any value.
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kIn16, {}, kAnyAllowed, P, nullptr,
                                            kOnlyOneOnPostcards};
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY{"CSR_PAPERSIZEtoPAPERQUALITY", kOwner, kIn120, {}, kAnyAllowed, P,
                                               nullptr, kOnlyOneOnPostcards};

// ---- the envelope feeder and the hopper options

inline constexpr RuleInput kIn637[] = {{637}};
// Flag(0) comes from EnvelopeFeederFlags. With 637 at 1, size 5 and the three hopper options at 0
// it is clear, so the feeder is refused; turning one hopper option on allows it.
inline constexpr Arg kEnvelopeFeederRows[] = {
    1, Flag(0),
    0, A,
};
constexpr RuleSpec CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE{"CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE", kOwner, kIn637, {},
                                                      kEnvelopeFeederRows, P, nullptr, {}, EnvelopeFeederFlags};

// "Auto" and the groups always, then the rows of the printed size: with a standard size or a postcard a hopper
// needs the large-capacity tray and its option 0, "MSI" no envelope feeder, and "EnvFeeder" is refused; "You4"
// comes only from the envelope feeder, when fitted; with another size a hopper needs its option not 0.
inline constexpr Arg kAlwaysSources[] = {
    7,   X, A,
    281, X, A,
    282, X, A,
};
// The second value is 633. Source 3 with 633 at 1 and 624 at 0 is allowed; with 633 at 0 no row
// matches and the default P refuses it. Source 4 ignores 633 and needs 637 at 0.
inline constexpr Arg kStandardSources[] = {
    261, X, P,
    1,   1, Flag(0),
    3,   1, Flag(1),
    2,   1, Flag(2),
    4,   X, Flag(3),
};
// Flag 7 is set when 637 is not 0. Sources 1 to 4 have no row here, so they are refused for this
// size.
inline constexpr Arg kYou4Sources[] = {
    261, X, Flag(7),
};
// The hopper flags are 4 to 6, the opposites of those used for standard sizes, and X in the second
// place means that 633 is not asked for.
inline constexpr Arg kOtherSizeSources[] = {
    1, X, Flag(4),
    3, X, Flag(5),
    2, X, Flag(6),
    4, X, Flag(3),
};
inline constexpr auto kStandardSourceRows = words::Rows(kAlwaysSources, kStandardSources);
inline constexpr auto kYou4SourceRows = words::Rows(kAlwaysSources, kYou4Sources);
inline constexpr auto kOtherSizeSourceRows = words::Rows(kAlwaysSources, kOtherSizeSources);
// The position in this array is the number SourceRowSet returns. The groups carry no test of their
// own because that number already selects one.
inline constexpr RuleGroup kSourcesBySize[] = {{0, 0, kStandardSourceRows, nullptr, HopperOptionFlags},
                                               {0, 0, kYou4SourceRows, nullptr, HopperOptionFlags},
                                               {0, 0, kOtherSizeSourceRows, nullptr, HopperOptionFlags}};
// The rule has no rows outside the groups and its default is P, so a source must be listed in the
// chosen row set to be allowed.
constexpr RuleSpec CSR_HOP_LARGEtoDEFAULTSOURCE{"CSR_HOP_LARGEtoDEFAULTSOURCE", kOwner, kLargeTrayIn, {}, {}, P,
                                                nullptr, kSourcesBySize, nullptr, FlagCall::BeforeRows,
                                                SourceRowSet};

// ---- plain tables

inline constexpr RuleInput kNupZoomIn[] = {{121}, {175}};
// Combinations missing from the rows are refused here, while the N-up paper rule below gives no
// default and so allows what it does not list.
constexpr RuleSpec CSR_NUPtoZOOM{"CSR_NUPtoZOOM", kOwner, kNupZoomIn, kNupZoomCols, kNupZoomRows, P};
inline constexpr RuleInput kNupPaperIn[] = {{121}, {8}};
constexpr RuleSpec CSR_NUPtoPAPERSIZE{"CSR_NUPtoPAPERSIZE", kOwner, kNupPaperIn, {}, kNupPaperRowsA};
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);

inline constexpr RuleInput kDuplexDevIn[] = {{16}, {639}};
// The first row lets 16 at 1 pass even when 639 is 0. With 16 at 2 the answer follows 639: 1 is
// allowed, 0 is refused.
inline constexpr Arg kDuplexDevRows[] = {
    1, X, A,
    X, 1, A,
    X, 0, P,
};
constexpr RuleSpec CSR_DUPLEXtoDEV{"CSR_DUPLEXtoDEV", kOwner, kDuplexDevIn, {}, kDuplexDevRows, P};
inline constexpr RuleInput kEnvSourceIn[] = {{637}, {13}};
// Lists just the two refused pairs: source 4 with 637 at 1, and source 261 with 637 at 0.
// Everything else is allowed by default.
inline constexpr Arg kEnvSourceRows[] = {
    1, 4,   P,
    0, 261, P,
};
constexpr RuleSpec CSR_DEV_ENVtoDEFAULTSOURCE{"CSR_DEV_ENVtoDEFAULTSOURCE", kOwner, kEnvSourceIn, {}, kEnvSourceRows};

inline constexpr RuleInput kDuplexQualityIn[] = {{16}, {120}, {416}};
// For 16 other than 1, 120 at 1 depends on 416: 1 and 2 are allowed, 3 to 6 are refused. An
// unlisted value such as 416 at 7 falls to the default P.
inline constexpr Arg kDuplexQualityRows[] = {
    1, X, X, A,
    X, 0, X, A,
    X, 1, 1, A,
    X, 1, 2, A,
    X, 1, 3, P,
    X, 1, 4, P,
    X, 1, 5, P,
    X, 1, 6, P,
    X, 2, X, P,
    X, 3, X, P,
    X, 4, X, A,
};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kDuplexQualityIn, {},
                                            kDuplexQualityRows, P};
inline constexpr RuleInput kOutBinQualityIn[] = {{158}, {120}, {416}};
// Stricter than the duplex table: away from output bin 3, quality 1 passes only with 416 at 1, and
// quality 4 is refused. The row with 416 at 1 must stand before its X row.
inline constexpr Arg kOutBinQualityRows[] = {
    3, X, X, A,
    X, 0, X, A,
    X, 1, 1, A,
    X, 1, X, P,
    X, 2, X, P,
    X, 3, X, P,
    X, 4, X, P,
};
constexpr RuleSpec CSR_OUTBINtoPAPERQUALITY{"CSR_OUTBINtoPAPERQUALITY", kOwner, kOutBinQualityIn, {},
                                            kOutBinQualityRows, P};
inline constexpr RuleInput kJogglingQualityIn[] = {{401}, {120}, {416}};
// With 401 at 1 the quality limits are those of the output-bin table. With 401 at 0 nothing is
// limited.
inline constexpr Arg kJogglingQualityRows[] = {
    0, X, X, A,
    1, 0, X, A,
    1, 1, 1, A,
    1, 1, X, P,
    1, 2, X, P,
    1, 3, X, P,
    1, 4, X, P,
};
constexpr RuleSpec CSR_JOGGLINGtoPAPERQUALITY{"CSR_JOGGLINGtoPAPERQUALITY", kOwner, kJogglingQualityIn, {},
                                              kJogglingQualityRows, P};
inline constexpr RuleInput kHopperQualityIn[] = {{13}, {120}, {416}};
// A list of refusals with one exception per pair, placed first. Source 260 with quality 1 is
// allowed at 416 equal to 1 and refused at 2; source 1 with quality 2 meets no row and is allowed.
inline constexpr Arg kHopperQualityRows[] = {
    1,   1, 1, A,
    1,   1, X, P,
    1,   3, X, P,
    257, 2, X, P,
    260, 1, 1, A,
    260, 1, X, P,
    260, 2, X, P,
    260, 3, X, P,
};
constexpr RuleSpec CSR_HOPPERtoPAPERQUALITY{"CSR_HOPPERtoPAPERQUALITY", kOwner, kHopperQualityIn, {},
                                            kHopperQualityRows};

inline constexpr RuleInput kStapleJogglingIn[] = {{404}, {414}, {401}};
// The columns stand for 401 at 1 and 0. Jogging is refused only when 404 is 1 and 414 is not 0;
// the row for 414 at 0 has to come before the X row.
inline constexpr Arg kStapleJogglingRows[] = {
    0, X, A, A,
    1, 0, A, A,
    1, X, P, A,
};
constexpr RuleSpec CSR_STAPLEtoJOGGLING{"CSR_STAPLEtoJOGGLING", kOwner, kStapleJogglingIn, kOptionCols,
                                        kStapleJogglingRows, P};
inline constexpr RuleInput kStaplePunchIn[] = {{404}, {414}, {415}};
// The columns are not in rising order, so each row must be read against this list. For 414 at 5,
// outcomes A, A, P, P allow 415 at 0 and 2 and refuse 3 and 1.
inline constexpr Arg kPunchCols[] = {0, 2, 3, 1};
// Value 0 of 415 is allowed in each of these rows, so a combination can be resolved by turning the
// punch off.
inline constexpr Arg kStaplePunchRows[] = {
    0, X, A, A, A, A,
    1, 0, A, A, A, A,
    1, 1, A, A, P, A,
    1, 4, A, P, A, A,
    1, 5, A, A, P, P,
    1, 6, A, P, A, P,
    1, 7, A, A, A, P,
    1, 2, A, P, P, A,
    1, 3, A, P, P, A,
};
constexpr RuleSpec CSR_STAPLEtoPUNCH{"CSR_STAPLEtoPUNCH", kOwner, kStaplePunchIn, kPunchCols, kStaplePunchRows, P};

// ---- staple and punch positions by printed size and orientation (columns: portrait, landscape)

inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleInput kStapleSizeIn[] = {{13}, {414}, {7}};
// Source 4 has exceptions that must precede the X rows: staple 7 in landscape is allowed from
// source 4 and refused from any other source. The last row allows the staple values not named
// above.
inline constexpr Arg kStapleLetterA4[] = {
    4, 7, P, A,
    4, 2, A, P,
    X, 5, A, P,
    X, 6, A, P,
    X, 3, P, A,
    X, 7, P, P,
    X, 2, P, P,
    X, X, A, A,
};
// Staples 5, 6 and 3 have the opposite orientations from kStapleLetterA4, and the source makes no
// difference.
inline constexpr Arg kStapleA3B4[] = {
    X, 5, P, A,
    X, 6, P, A,
    X, 3, A, P,
    X, 7, P, P,
    X, 2, P, P,
    X, X, A, A,
};
// Staples 7 and 2 are refused from every source, without the source 4 exceptions of
// kStapleLetterA4.
inline constexpr Arg kStapleB5[] = {
    4, 5, A, P,
    4, 6, A, P,
    4, 3, P, A,
    X, 5, A, P,
    X, 6, A, P,
    X, 3, P, A,
    X, 7, P, P,
    X, 2, P, P,
    X, X, A, A,
};
// The row set of the printed size, looked up once after the finisher exit; none for another size.
int StapleRowSet(CMemberLists& o, CAttrSet& s) {
  const LONG printed = Printed(o, s);
  if (printed == 1 || printed == 9) return 0;
  if (printed == 8 || printed == 12) return 1;
  // For -1 no group is chosen. The staple rule has no rows of its own, so with output 404 on a
  // size such as 11 gets the default P for any staple value.
  return printed == 13 ? 2 : -1;
}
// The order follows the numbers from StapleRowSet: 0 for sizes 1 and 9, 1 for 8 and 12, 2 for 13.
inline constexpr RuleGroup kStapleBySize[] = {{0, 0, kStapleLetterA4}, {0, 0, kStapleA3B4}, {0, 0, kStapleB5}};
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLE{"CSR_PAPERSIZEtoSTAPLE", kOwner, kStapleSizeIn, kOrientationCols, {}, P,
                                         NoFinisherOutput, kStapleBySize, nullptr, FlagCall::BeforeRows,
                                         StapleRowSet};
inline constexpr RuleInput kPunchSizeIn[] = {{415}, {7}};
// Punch 2 and 3 need landscape and punch 1 needs portrait; kPunchA4 turns this round. Punch 0
// passes in both orientations and anything unlisted is refused.
inline constexpr Arg kPunchA3[] = {
    0, A, A,
    2, P, A,
    3, P, A,
    1, A, P,
    X, P, P,
};
inline constexpr Arg kPunchA4[] = {
    0, A, A,
    2, A, P,
    3, A, P,
    1, P, A,
    X, P, P,
};
// For sizes other than 8 and 9 only punch 0 is allowed.
inline constexpr Arg kPunchOther[] = {
    0, A, A,
    X, P, P,
};
// A3, A4, else the other sizes' rows; the printed size looked up once.
int PunchRowSet(CMemberLists& o, CAttrSet& s) {
  const LONG printed = Printed(o, s);
  // Here -1 does not mean refusal as in the staple rule: the punch rule has its own rows,
  // kPunchOther, to fall back on.
  return printed == 8 ? 0 : printed == 9 ? 1 : -1;
}
inline constexpr RuleGroup kPunchBySize[] = {{0, 0, kPunchA3}, {0, 0, kPunchA4}};
constexpr RuleSpec CSR_PAPERSIZEtoPUNCH{"CSR_PAPERSIZEtoPUNCH", kOwner, kPunchSizeIn, kOrientationCols, kPunchOther, P,
                                        NoFinisherOutput, kPunchBySize, nullptr, FlagCall::BeforeRows, PunchRowSet};

constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);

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
    MakeChoice<AC_PaperSource>,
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
    MakeChoice<AC_Res>,
    AC_TonerSave,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    AC_Zoom,
    AC_NupFrame,
    AC_RZNupPageNumber,
    AC_RZDuplexStartPage,
    AC_RZLayout,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZSharpEdge,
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
    // Constraint rules.
    CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5,
    CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE,
    CSR_HOP_LARGEtoDEFAULTSOURCE,
    CSR_HOP1toPAPERSIZE,
    CSR_HOP2toPAPERSIZE,
    CSR_HOP3toPAPERSIZE,
    CSR_DAT_GROUPAtoDEFAULTSOURCE,
    CSR_DAT_GROUPBtoDEFAULTSOURCE,
    CSR_ENV_FEEDERtoENV_YOU4,
    CSR_TRAYtoPOSTCARD,
    CSR_DEV_FINISHERtoFINISHERUSE,
    CSR_NUPtoZOOM,
    CSR_NUPtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_FINISHERUSEtoPAPERSIZE,
    CSR_EJECT_UPtoPAPERSIZE,
    CSR_OUTBINtoPAPERQUALITY,
    CSR_JOGGLINGtoPAPERQUALITY,
    CSR_DEV_ENVtoDEFAULTSOURCE,
    CSR_JOGGLINGtoPAPERSIZE,
    CSR_BANNER_FRONTtoPAPERSIZE,
    CSR_BANNER_BOTHtoPAPERSIZE,
    CSR_DEV_FUTtoEJECT_UP,
    CSR_DUPLEXtoDEV,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLE,
    CSR_PAPERSIZEtoPUNCH,
    CSR_STAPLEtoPUNCH,
    CSR_STAPLEtoJOGGLING,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_HOPPERtoPAPERQUALITY,
    CSR_FORMFILE,
    CSR_HOP_LARGEtoDEV_FINISHER,
    CSR_HOP_LARGEtoDEV_HOPPER3,
};
// 53 print settings and 35 constraint rules; change the sum together with the table.
static_assert(std::size(kMembers) == 53 + 35);

constexpr FormFileSpec kFormFile2380{95, 99, 100, 127, 13, ".fn2"};
// The closing -1 is copied along with the IDs, so the table holds four entries.
constexpr LONG kIgnored[] = {19, 118, 313, -1};

}  // namespace
}  // namespace oem::rz2380

// The base here is CQvDvmdRZ, so the table supplies the complete model. The steps in the body keep
// the order base ignore table, members, own ignore table.
CQvDvmdRZ2380::CQvDvmdRZ2380(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::rz2380::kMembers);
  CQvDvmdRZ2380::CreateIgnoreIDTable();
}

CQvDvmdRZ2380::~CQvDvmdRZ2380() = default;

// Replaces the shared RZ ignore table of the other models with kIgnored.
void CQvDvmdRZ2380::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigning drops whatever the table held before, so entries from an earlier fill do not remain
  // and repeated calls give the same table.
  ignoreTable_.assign(std::begin(oem::rz2380::kIgnored), std::end(oem::rz2380::kIgnored));
}

// Takes ownership of the scratch rule but does not use it; the answer comes from the attribute set
// and this model's form-file settings alone.
int CQvDvmdRZ2380::LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_FORMFILE", nullptr, 0);
  // A local is destroyed before the trace scope declared above it, so the rule is released while
  // the trace is still open.
  const auto freedOnReturn = std::move(scratch);
  const int answer = FormOverlayFileAllowed(set, oem::rz2380::kFormFile2380);
  return answer;
}

// Answers 1 as soon as one of the three hopper options is not 0. EnvelopeFeederFlags uses this to
// let the feeder stay for sizes outside its own list.
int CQvDvmdRZ2380::LO_UNFIXED_FORM_CASSETTE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_UNFIXED_FORM_CASSETTE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // All three options are read before the test, so the short-circuit of the condition below skips
  // no read. Values 0, 1, 0 give 1.
  const LONG h1 = GetAttrInt(set, 622), h2 = GetAttrInt(set, 624), h3 = GetAttrInt(set, 627);
  return h1 != 0 || h2 != 0 || h3 != 0 ? 1 : 0;
}

// Derives the printed size from the chosen size, the output size, the layout and the allotment,
// since the chosen size alone need not be what is printed.
LONG CQvDvmdRZ2380::PrintedSizeOf(const CAttrSet& set) {
  // Read in the order they are passed.
  const LONG code = GetAttrInt(&set, 8), output = GetAttrInt(&set, 115), layout = GetAttrInt(&set, 173),
             allotment = GetAttrInt(&set, 618);
  // The values are already in locals because the order in which call arguments are evaluated is
  // not fixed. Item 619 is passed as the found attribute, not as a number, and is looked up last.
  return GetBasePaperSize(code, output, layout, allotment, FindAttr(&set, 619));
}
