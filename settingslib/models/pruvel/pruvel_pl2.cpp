// CQvDdmPruvelPL2, the third Pruvel generation: the trimmer and square-fold unit, the third high-capacity
// feeder (810 = 4, trays 275 and 276), the limits by the ROM version; only its differences from CQvDdmPruvelPL.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/pruvel/pruvel_print.h"
#include "settingslib/models/pruvel/pruvel_records.h"
#include "settingslib/models/pruvel/pruvel_rules.h"
#include "settingslib/rules/flag_block_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace pruvel {
namespace pl2 {
namespace {

// Builds the next driver generation on top of CQvDdmPruvelPL, again mostly from constant tables
// that the constructor adds after the base's members. Attribute 810, the feeder option, runs
// through most of it: it picks the tray words, the booklet cover rules and the trays a device
// lacks. The paper-source rule asks the two LO_CSR methods at the end for 84 flags on user papers
// and the custom paper, so their block layout and the table must match. The trimming size passes
// through shared checks in its converter, rule, device option and GetStatus, which fails without a
// valid size.
inline constexpr SupportedWindow kWindow{catalogue::kPruvelMinVersion, catalogue::kPruvelFamilyVersionEnd};
// Carries the same name and numbers as the registration of CQvDdmPruvelPL and differs from it in
// the class and the minimum version. As there, the object's construction does the work and nothing
// uses its name.
const RegisterModel<CQvDdmPruvelPL2> kProduct1{catalogue::PruvelDriverName(1), kKindPrinter, 159, 1196,
                                               catalogue::kPruvelPL2MinVersion, 46, kWindow};
const RegisterModel<CQvDdmPruvelPL2> kProduct2{catalogue::PruvelDriverName(2), kKindPrinter, 159, 1197,
                                               catalogue::kPruvelPL2MinVersion, 46, kWindow};

inline constexpr const char* kOwner = "CQvDdmPruvelPL2";
inline constexpr LONG kFour[] = {4, kListEnd};
// A gate takes a list of accepted values closed by kListEnd, so one gate can cover both 810 = 3
// and 810 = 4.
inline constexpr LONG kThreeOrFour[] = {3, 4, kListEnd};
inline constexpr LONG kFive[] = {5, kListEnd};
inline constexpr ConvGate kThirdFeederOnly[] = {{810, kFour}};

// The trimming size: 20 to 200, from the output paper with the trimmer unit and the booklet tray, else 80.
inline constexpr LONG kTrimmingMax = 200, kTrimmingMin = 20, kTrimmingDefault = 80;

// ---- converters

inline constexpr DWORD kTrimmingT[] = {974};
inline constexpr ConverterSpec AC_Trimming{"AC_Trimming", 1410, kTrimmingT, kYesNoRows};
inline constexpr DWORD kSquareFoldT[] = {975};
inline constexpr ConverterSpec AC_SquareFold{"AC_SquareFold", 1411, kSquareFoldT, kYesNoRows};
inline constexpr DWORD kCreepT[] = {976};
inline constexpr ConverterSpec AC_Creep{"AC_Creep", 1412, kCreepT, kYesNoRows};
inline constexpr DWORD kSquareFoldStrengthT[] = {4126};
// The value 2, "Normal", is also what DEVAC_TRIMMER_SQUAREFOLD writes when the unit is absent, so
// renumbering these words would change that default too.
inline constexpr Arg kSquareFoldStrengthRows[] = {
    "Strong",    0,
    "Strongish", 1,
    "Normal",    2,
    "Weakish",   3,
    "Weak",      4,
};
inline constexpr ConverterSpec AC_SquareFoldStrength{"AC_SquareFoldStrength", 1416, kSquareFoldStrengthT,
                                                     kSquareFoldStrengthRows};
inline constexpr DWORD kCreepPapertypeT[] = {4127};
inline constexpr Arg kCreepPapertypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Manual", 2,
};
inline constexpr ConverterSpec AC_CreepPapertype{"AC_CreepPapertype", 1417, kCreepPapertypeT, kCreepPapertypeRows};
inline constexpr DWORD kCreepSizeT[] = {4128};
inline constexpr ConverterSpec AC_CreepSize{"AC_CreepSize", 1414, kCreepSizeT, ConvKind::Number, 0, 150};
inline constexpr DWORD kCreepMarginSizeT[] = {4129};
inline constexpr ConverterSpec AC_CreepMarginSize{"AC_CreepMarginSize", 1415, kCreepMarginSizeT, ConvKind::Number, 0,
                                                  200};

// The trimming size the unit stores for the entered width (4125).
class AC_TrimmingSize : public CAttrConverter {
 public:
  explicit AC_TrimmingSize(CMemberLists& owner) : CAttrConverter(owner, "AC_TrimmingSize") {}
  // Handles keyword 1413 with a value and leaves everything else to CAttrConverter. The entered
  // number goes through ClampTrimmingSizeForConverter, which yields the size to store, and the set
  // receives that size, not the number as typed.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override {
    static constexpr DWORD kTargets[] = {4125};
    if (keywordId != 1413 || !value) return CAttrConverter::Convert(keywordId, value, set);
    CAttrSet local(false);
    // Comes before the text is parsed, so a set that cannot supply 4125 answers 0 even when the
    // value is no number. Without a set there is nothing to gather and the check goes on.
    if (set && !GatherTargets(set, kTargets, local)) return 0;
    LONG entered = 0, size = 0;
    CDrvQvBase* object = OwnerObject(owner_);
    // A number past 32 bits is no width.
    if (!object || !ReadNumber(value, &entered) ||
        !object->ClampTrimmingSizeForConverter(kTrimmingMax, kTrimmingMin, kTrimmingDefault, &entered, &size,
                                               CDrvQvBase::TrimmingWidth::kSigned16))
      return CAttrConverter::Convert(keywordId, value, set);
    // Without a set the call is a pure check: by now the text has been read as a number and
    // accepted by the clamp, and nothing is stored.
    if (!set) return 1;
    const Arg values[] = {size};
    return AssignAttributeValues(&local, values);
  }
};

// The confidential document name: up to 64 characters with ROM version 3, else up to 24.
inline constexpr DWORD kDocumentNameT[] = {347};
inline constexpr ConvGate kRomVersion3[] = {{1029, kThree}};
inline constexpr ConverterSpec kDocumentNameLong{"AC_ConfidentialDocumentName", 1132, kDocumentNameT, ConvKind::Text,
                                                 0, 64, kRomVersion3};
inline constexpr ConverterSpec kDocumentNameShort{"AC_ConfidentialDocumentName", 1132, kDocumentNameT,
                                                  ConvKind::Text, 0, 24};
// The gated entry must stay first. kDocumentNameShort has no gate and fits every ROM version, so
// placed first it would cut names to 24 characters on version 3 as well.
inline constexpr ConverterChoice kDocumentNameChoices[] = {{&kDocumentNameLong}, {&kDocumentNameShort}};
inline constexpr ChoiceSpec AC_ConfidentialDocumentName =
    TargetsBeforeTheChoice({"AC_ConfidentialDocumentName", kDocumentNameChoices});

// Copies up to 999 with ROM version 1, else (also without a set) up to 9999.
inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConvGate kRomVersion1[] = {{1029, kOne}};
inline constexpr ConverterSpec kCopiesRom1{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 999, kRomVersion1};
// No gate, so this also covers ROM version 3 and a converter called without a set. The choices in
// CQvDdmPruvelPL are gated on 1 and 2, so 1029 = 3 would match neither of them.
inline constexpr ConverterSpec kCopiesOther{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};
inline constexpr ConverterChoice kCopiesChoices[] = {{&kCopiesRom1}, {&kCopiesOther}};
inline constexpr ChoiceSpec AC_Copies = TargetsBeforeTheChoice({"AC_Copies", kCopiesChoices});

// The tray converters with the third feeder's "Tray6" (275) and "Tray7" (276).
inline constexpr Arg kThirdFeederRows[] = {
    "Tray6", 275,
    "Tray7", 276,
};
// Joins three row tables into one, which works because each row is one word and one tray number.
// "Auto" is included here; kSheetThird for the covers has the interposer words in its place, and
// kSeparatorThird adds the off word.
inline constexpr auto kSourceThird = words::Rows(words::Rows(kAutoRows, kFixedTrayRows), kThirdFeederRows);
inline constexpr auto kSheetThird = words::Rows(words::Rows(kFixedTrayRows, kInterposerRows), kThirdFeederRows);
inline constexpr auto kSeparatorThird =
    words::Rows(words::Rows(kOffRows, words::Rows(kFixedTrayRows, kInterposerRows)), kThirdFeederRows);
template <const ConverterSpec& OneTray, const ConverterSpec& Third, const ConverterSpec& Other>
struct ThreeFeeders {
  // The first two entries are gated by the feeder and the third takes what is left, so Other has
  // to stay last. The array is a static member because the choices refer to it long after the
  // tables are set up.
  static constexpr ConverterChoice kChoices[] = {{&OneTray}, {&Third}, {&Other}};
};
// The word lists must be picked by 810 and cannot be merged, since the same word means different
// trays: "Tray6" is 274 with the one-tray feeder and 275 with the third feeder.
inline constexpr ConverterSpec kPaperSourceThird{"AC_PaperSource", 1000, kPaperSourceT, kSourceThird,
                                                 kThirdFeederOnly};
// The tray converters read the feeder once, after the target and before any word.
inline constexpr ChoiceSpec AC_PaperSource = EveryConditionBeforeTheWords({
    "AC_PaperSource", ThreeFeeders<kPaperSourceOneTray, kPaperSourceThird, kPaperSourceOther>::kChoices});
inline constexpr ConverterSpec kFrontCoverThird{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kSheetThird,
                                                kThirdFeederOnly};
inline constexpr ChoiceSpec AC_FrontCoverBin = EveryConditionBeforeTheWords({
    "AC_FrontCoverBin", ThreeFeeders<kFrontCoverOneTray, kFrontCoverThird, kFrontCoverOther>::kChoices});
inline constexpr ConverterSpec kBackCoverThird{"AC_BackCoverBin", 1139, kBackCoverBinT, kSheetThird,
                                               kThirdFeederOnly};
inline constexpr ChoiceSpec AC_BackCoverBin = EveryConditionBeforeTheWords({
    "AC_BackCoverBin", ThreeFeeders<kBackCoverOneTray, kBackCoverThird, kBackCoverOther>::kChoices});
inline constexpr ConverterSpec kInsertSheetThird{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kSheetThird,
                                                 kThirdFeederOnly};
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin = EveryConditionBeforeTheWords({
    "AC_InsertSheetInterposerBin",
    ThreeFeeders<kInsertSheetOneTray, kInsertSheetThird, kInsertSheetOther>::kChoices});
// Uses the paper-source words, so "Auto" is accepted here but the interposer is not, unlike in the
// cover and insert-sheet converters above.
inline constexpr ConverterSpec kOhpBinThird{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceThird,
                                            kThirdFeederOnly};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin = EveryConditionBeforeTheWords(
    {"AC_OHPInsertSheetBin", ThreeFeeders<kOhpBinOneTray, kOhpBinThird, kOhpBinOther>::kChoices});
inline constexpr ConverterSpec kSeparatorThird3{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorThird,
                                                kThirdFeederOnly};
inline constexpr ChoiceSpec AC_SeparatorSheet = EveryConditionBeforeTheWords({
    "AC_SeparatorSheet", ThreeFeeders<kSeparatorOneTray, kSeparatorThird3, kSeparatorOther>::kChoices});

// Staples as the base's, "None" also ending the folds with mailbox printing (334 = 3).
inline constexpr Arg kStapleNoneKeepingRows[] = {
    "None", 0, 0, 0, X, X, X,
    "None", 0, 0, 0, X, 0, 0,
};
// The four tables differ in two switches, the first for turned output and the second for
// landscape. Each pairs with the gate of its own spec below, so a table and its gate have to be
// changed together.
inline constexpr auto kStapleTurnedLandscape = StapleRows<1, 1, kStapleNoneKeepingRows>();
inline constexpr auto kStapleTurnedPortrait = StapleRows<1, 0, kStapleNoneKeepingRows>();
inline constexpr auto kStapleLandscape = StapleRows<0, 1, kStapleNoneKeepingRows>();
inline constexpr auto kStaplePortrait = StapleRows<0, 0, kStapleNoneKeepingRows>();
// Two words name a range of rows, so row order counts. The true in a gate reverses it: when 320 is
// not 11 and 334 is not 3, the first "None" row applies and leaves the fold alone. Otherwise the
// second "None" row applies and sets the fold values to 0 as well.
inline constexpr WordGate kStapleWords[] = {{"None", "None", {320, kEleven, true}},
                                            {"None", "None", {334, kThree, true}},
                                            {"LeftDouble", "RightDoublePORT", kFinisher},
                                            {"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscape,
                                         kelvaro::kTurnedLandscape, kStapleWords};
inline constexpr ConverterSpec kStapleTP{"AC_Staple", 1006, kStapleT, kStapleTurnedPortrait, kelvaro::kTurnedOnly,
                                         kStapleWords};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleLandscape, kelvaro::kLandscapeOnly,
                                        kStapleWords};
inline constexpr ConverterSpec kStapleP{"AC_Staple", 1006, kStapleT, kStaplePortrait, {}, kStapleWords};
// kStapleP has no gate and takes all that the three before it leave, so it must remain last.
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleTL}, {&kStapleTP}, {&kStapleL}, {&kStapleP}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// Folding (4097), saddle use (4112), staple position and code (320, 326) and Z-folding (497): "FoldingNone"
// after the folio-multi fold or with mailbox printing also ends the staples; the Z and tri-folds need the
// folded-paper tray.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
// Values follow kFoldingT: fold, saddle use, staple position, staple code, Z-folding.
// "FoldingFolioMulti" sets saddle use to 1 only while 320 is 0; with a staple chosen its second
// row leaves 4112 as it is. Just "FoldingZMixSize" sets 497, and every other word puts it back to
// 0.
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",       0, 0, X, X, 0,
    "FoldingNone",       0, 0, 0, 0, 0,
    "FoldingFolioMulti", 5, 1, X, X, 0,
    "FoldingFolioMulti", 5, X, X, X, 0,
    "FoldingZ",          1, 0, X, X, 0,
    "FoldingZMixSize",   6, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
    "FoldingFolio",      4, 0, X, X, 0,
};
// The conditions are read once, after the targets and before any word: the staple, folio multi, the
// folded-paper tray, the print type.
inline constexpr WordGate kFoldingWords[] = {{"FoldingFolioMulti", "FoldingFolioMulti", {320, kZero}},
                                             {"FoldingNone", "FoldingNone", {4097, kFive, true}},
                                             {"FoldingZ", "Folding3Inside", kFoldedTray},
                                             {"FoldingNone", "FoldingNone", {334, kThree, true}}};
// Because the conditions are read before a word is written, the gate on 4097 sees the old fold.
// Going from fold 5 to "FoldingNone" therefore uses the second row and clears 320 and 326 too.
inline constexpr ConverterSpec AC_Folding = AskingConditions(
    {"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldingWords}, ConvConditions::AfterTheTargets);

// Saddle use (4112), staple position and code, folding: "No" while the unit is used or with mailbox printing
// also ends saddle stitching and its fold; "Yes" and "Fold" with the booklet tray.
inline constexpr DWORD kUseSaddleStaplerT[] = {4112, 320, 326, 4097};
// Keeps four attributes in step: "Yes" means saddle use 2 with staple position 11, "Fold" means
// saddle use 1 without a staple, and both use fold 5. The first "No" row applies when 4112 is
// already 0 and 334 is not 3; in the other cases the second row also clears staple and fold.
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",   0, X,  X,      X,
    "No",   0, 0,  0,      0,
    "Yes",  2, 11, 0x0808, 5,
    "Fold", 1, 0,  0,      5,
};
// Read once, after the targets: the booklet tray, the saddle unit, the print type.
inline constexpr WordGate kUseSaddleStaplerWords[] = {{"Yes", "Fold", kBookletTray},
                                                      {"No", "No", {4112, kZero}},
                                                      {"No", "No", {334, kThree, true}}};
inline constexpr ConverterSpec AC_UseSaddleStapler = AskingConditions(
    {"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT, kUseSaddleStaplerRows, {}, kUseSaddleStaplerWords},
    ConvConditions::AfterTheTargets);

// The automatic-selection paper types from "SuperThick" on with the one-tray and the third feeder.
inline constexpr WordGate kFeederTypes[] = {{"SuperThick", "SuperThickS1", {810, kThreeOrFour}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    AskingConditions({"AC_PaperTypeForAPS", 1182, kelvaro::kPaperTypeForAPST, kelvaro::kPaperTypeForAPSFeederRows, {},
                      kFeederTypes},
                     ConvConditions::AfterTheTargets);

// ---- paper source, offset and folding trays

// Columns "Auto", "Tray1" to "Tray4", 273 and 268 of the two-tray feeder, the bypass tray, 274 of the one-tray
// feeder, 275 and 276 of the third feeder; a user paper by its flags feeder (0), two-tray (20), one-tray (40)
// and two-tray A3 (60), the custom paper by its own (80 to 83).
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 273, 268, 4, 274, 275, 276};
inline constexpr LONG kWideSizes[] = {8, 12, 259, 14, 5, 3, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282};
inline constexpr LONG kCardSizes[] = {43, 278};
inline constexpr LONG kBypassSizes[] = {70, 88, 280, 276, 281, 44, 82, 279};
constexpr std::array<LONG, 11> SourceAnswers(LONG size) {
  // The size lists are tried from top to bottom and the first that holds the size answers. A size
  // in two lists would get the answer of the upper one.
  if (OneOf(size, kAnyTray)) return {A, A, A, A, A, A, A, A, A, A, A};
  if (OneOf(size, kWideSizes)) return {A, P, P, A, A, P, P, A, A, A, A};
  if (size == 315) return {A, P, P, A, A, A, A, A, A, A, A};
  if (OneOf(size, kSmallSizes)) return {A, P, P, A, A, P, P, A, P, P, P};
  // "Auto" answers P for these sizes although the bypass tray and trays 275 and 276 take them, so
  // the tray must be named. The sizes in kBypassSizes have just the bypass tray.
  if (OneOf(size, kCardSizes)) return {P, P, P, P, P, P, P, A, P, A, A};
  if (OneOf(size, kBypassSizes)) return {P, P, P, P, P, P, P, A, P, P, P};
  // What is left counts as a user paper, and its answer cannot be fixed at compile time. UserFlag
  // gives a reference to a run-time flag, and the offsets 0, 20, 40 and 60 must match the blocks
  // that LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION fills.
  const LONG f = UserFlag(size, 0), two = UserFlag(size, 20), one = UserFlag(size, 40), a3 = UserFlag(size, 60);
  // "Auto", "Tray3" and "Tray4" follow the feeder flag, 273 and 268 the two-tray flag, 274 the
  // one-tray flag, and 275 and 276 the A3 flag. "Tray1" and "Tray2" never take a user paper, and
  // the bypass tray takes any.
  return {f, P, P, f, f, two, two, A, one, a3, a3};
}
// One row for the custom paper, size 256, when the output size is the same as the paper. Flags 80
// to 83 lie directly after the 80 user-paper flags; for tray 275 the answer comes from flag 83.
inline constexpr Arg kCustomSourceRows[] = {
    kSameAsPaperSize, 256, Flag(80), P, P, Flag(80), Flag(80), Flag(81), Flag(81), A, Flag(82), Flag(83), Flag(83),
};
inline constexpr auto kSourceRows = SourceRowsWithCustom<SourceAnswers, 11>(kCustomSourceRows);
// The flags come from two calls: 80 from the user-paper method and 4 from the custom-paper method,
// placed at 80, which makes 84 in all. The pointers name CQvDdmPruvel members, but both methods
// are virtual, so the overrides of this class run.
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols, kSourceRows, P, nullptr, {},
    JoinFlags<FlagBlock<CQvDdmPruvel, &CQvDdmPruvel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 80>,
              FlagsAt<FlagBlock<CQvDdmPruvel, &CQvDdmPruvel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING, 4>, 80>>};

inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
// The third row is what this generation adds: offset by units (2) is turned down with composition
// value 2 but not with 1, while offset by pages is turned down with both.
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
// Interleaved sheets now exclude offset by units as well as by pages, so the shared single-row
// table of CQvDdmPruvelPL no longer fits.
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows};

// A booklet's covers and insert sheets not from "Tray1", "Tray2" or the two-tray feeder; one rule of each
// cover per feeder option (810), the others allow.
inline constexpr Arg kSheetColsNone[] = {1, 3, 2, 257, 4};
inline constexpr Arg kSheetColsHcf2[] = {1, 3, 2, 257, 4, 273, 268};
inline constexpr Arg kSheetColsHcfA3[] = {1, 3, 2, 257, 4, 274};
inline constexpr Arg kSheetColsHcf2A3[] = {1, 3, 2, 257, 4, 275, 276};
// A row is fold, sheet switch, then one answer for each column. With fold 5 and the sheet in use,
// trays 1 and 3 answer P. A sheet that is off (0) matches neither row and falls to the default A.
inline constexpr Arg kBookletSheetRowsNone[] = {
    0, 1, A, A, A, A, A,
    5, 1, P, P, A, A, A,
};
// The last two answers belong to 273 and 268. With 810 = 2, fold 5, front cover on and cover tray
// 273, the answer is P, while trays 2, 257 and 4 give A.
inline constexpr Arg kBookletSheetRowsHcf2[] = {
    0, 1, A, A, A, A, A, A, A,
    5, 1, P, P, A, A, A, P, P,
};
inline constexpr Arg kBookletSheetRowsHcfA3[] = {
    0, 1, A, A, A, A, A, A,
    5, 1, P, P, A, A, A, A,
};
inline constexpr Arg kBookletSheetRowsHcf2A3[] = {
    0, 1, A, A, A, A, A, A, A,
    5, 1, P, P, A, A, A, A, A,
};
inline constexpr RuleGroup kByNoFeeder[] = {{810, 0, kBookletSheetRowsNone}, {0, 0, {}}};
inline constexpr RuleGroup kByHcf2[] = {{810, 2, kBookletSheetRowsHcf2}, {0, 0, {}}};
inline constexpr RuleGroup kByHcfA3[] = {{810, 3, kBookletSheetRowsHcfA3}, {0, 0, {}}};
// Four rules for one cover can stand side by side because each has rows for just one feeder
// option. With 810 = 4 only this group supplies rows; the other three rules reach their empty
// fallback and answer A.
inline constexpr RuleGroup kByHcf2A3[] = {{810, 4, kBookletSheetRowsHcf2A3}, {0, 0, {}}};
// The tray has to be the last input, because that is the one looked up in the columns. Switch and
// tray belong together: 404 with 407 for the front, 405 with 408 for the back, 406 with 409 for
// insert sheets.
inline constexpr RuleInput kFoldFrontIn[] = {{4097}, {404}, {407}};
inline constexpr RuleInput kFoldBackIn[] = {{4097}, {405}, {408}};
inline constexpr RuleInput kFoldInsertIn[] = {{4097}, {406}, {409}};
inline constexpr RuleSpec CSR_FOLDINGtoFRONTCOVERTRAY{"CSR_FOLDINGtoFRONTCOVERTRAY", kOwner, kFoldFrontIn,
                                                      kSheetColsNone, {}, A, nullptr, kByNoFeeder};
inline constexpr RuleSpec CSR_FOLDINGtoBACKCOVERTRAY{"CSR_FOLDINGtoBACKCOVERTRAY", kOwner, kFoldBackIn,
                                                     kSheetColsNone, {}, A, nullptr, kByNoFeeder};
inline constexpr RuleSpec CSR_FOLDINGtoINSERTSHEETTRAY{"CSR_FOLDINGtoINSERTSHEETTRAY", kOwner, kFoldInsertIn,
                                                       kSheetColsNone, {}, A, nullptr, kByNoFeeder};
inline constexpr RuleSpec CSR_FOLDINGtoFRONTCOVERTRAY_HCF2{"CSR_FOLDINGtoFRONTCOVERTRAY_HCF2", kOwner, kFoldFrontIn,
                                                           kSheetColsHcf2, {}, A, nullptr, kByHcf2};
inline constexpr RuleSpec CSR_FOLDINGtoBACKCOVERTRAY_HCF2{"CSR_FOLDINGtoBACKCOVERTRAY_HCF2", kOwner, kFoldBackIn,
                                                          kSheetColsHcf2, {}, A, nullptr, kByHcf2};
inline constexpr RuleSpec CSR_FOLDINGtoINSERTSHEETTRAY_HCF2{"CSR_FOLDINGtoINSERTSHEETTRAY_HCF2", kOwner,
                                                            kFoldInsertIn, kSheetColsHcf2, {}, A, nullptr, kByHcf2};
inline constexpr RuleSpec CSR_FOLDINGtoFRONTCOVERTRAY_HCFA3{"CSR_FOLDINGtoFRONTCOVERTRAY_HCFA3", kOwner,
                                                            kFoldFrontIn, kSheetColsHcfA3, {}, A, nullptr, kByHcfA3};
inline constexpr RuleSpec CSR_FOLDINGtoBACKCOVERTRAY_HCFA3{"CSR_FOLDINGtoBACKCOVERTRAY_HCFA3", kOwner, kFoldBackIn,
                                                           kSheetColsHcfA3, {}, A, nullptr, kByHcfA3};
inline constexpr RuleSpec CSR_FOLDINGtoINSERTSHEETTRAY_HCFA3{"CSR_FOLDINGtoINSERTSHEETTRAY_HCFA3", kOwner,
                                                             kFoldInsertIn, kSheetColsHcfA3, {}, A, nullptr,
                                                             kByHcfA3};
inline constexpr RuleSpec CSR_FOLDINGtoFRONTCOVERTRAY_HCF2A3{"CSR_FOLDINGtoFRONTCOVERTRAY_HCF2A3", kOwner,
                                                             kFoldFrontIn, kSheetColsHcf2A3, {}, A, nullptr,
                                                             kByHcf2A3};
inline constexpr RuleSpec CSR_FOLDINGtoBACKCOVERTRAY_HCF2A3{"CSR_FOLDINGtoBACKCOVERTRAY_HCF2A3", kOwner, kFoldBackIn,
                                                            kSheetColsHcf2A3, {}, A, nullptr, kByHcf2A3};
inline constexpr RuleSpec CSR_FOLDINGtoINSERTSHEETTRAY_HCF2A3{"CSR_FOLDINGtoINSERTSHEETTRAY_HCF2A3", kOwner,
                                                              kFoldInsertIn, kSheetColsHcf2A3, {}, A, nullptr,
                                                              kByHcf2A3};

// ---- OHP, saddle unit, mixed sizes and trimming

// With OHP interleaving on, the interleaving tray by the effective output size; not tested from the third
// feeder, and from "Tray6" of the one-tray feeder allowed unless a row refuses. Each of the two tests reads
// the switch and the source anew, both of them whatever the switch holds.
int OhpInterleavingChecked(CMemberLists&, CAttrSet& set, int* result) {
  const LONG off = GetAttrInt(&set, 481), source = GetAttrInt(&set, 265);
  // This sets an answer without ending the check, so for 274 the rows are still tested afterwards.
  // With interleaving on, source 274 leaves here with A and goes on; source 3 leaves the result
  // untouched.
  if (off == 0 || source == 274) *result = A;
  const LONG offAgain = GetAttrInt(&set, 481), sourceAgain = GetAttrInt(&set, 265);
  if (offAgain == 0 || sourceAgain == 275 || sourceAgain == 276) {
    *result = A;
    // Returning 1 makes the answer final and skips the rows; the 0 below sends the rule on to
    // them. Trays 275 and 276 end here, so the paper size is not tested for them.
    return 1;
  }
  return 0;
}
// Generated with eleven columns from this generation's SourceAnswers and used with kTrayCols. The
// width, the function's array size and the column list have to change together.
inline constexpr auto kOhpRows = EffectiveSizeRows<kOhpSizes, 0, 11>(kSameAsPaperFirst, {}, SourceAnswers);
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpSizeIn, kTrayCols, kOhpRows,
                                                  P, OhpInterleavingChecked};

// The bypass tray (4) stands before 273 and 268 here, but after them in kTrayCols. The answers
// below follow this order, so the two column lists cannot be exchanged.
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 273, 268, 274, 275, 276};
inline constexpr Arg kSaddleSourceRows[] = {
    2, A, P, P, A, A, A, P, P, A, A, A,
    1, A, P, P, A, A, A, P, P, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleSourceCols,
                                                                kSaddleSourceRows};
inline constexpr Arg kSaddleSheetCols[] = {1, 3, 2, 257, 4, 273, 268, 274, 275, 276};
// Both saddle uses get the same answers, and just with the sheet switch at 1. Trays 1, 3, 273 and
// 268 are turned down; 274 to 276 are not, as in the source rule above.
inline constexpr Arg kSaddleSheetRows[] = {
    2, 1, P, P, A, A, A, P, P, A, A, A,
    1, 1, P, P, A, A, A, P, P, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                                                                      kOwner, kSaddleFrontIn, kSaddleSheetCols,
                                                                      kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, kSaddleBackIn, kSaddleSheetCols,
                                                                     kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kSaddleSheetCols, kSaddleSheetRows};

inline constexpr LONG kNoMixTrays[] = {1, 3, 2, 257, 273, 268, 274, 275, 276};
// Makes 36 rows of five entries: three conditions, the tray and the answer, with nine trays for
// each of four conditions. Each loop fills in one condition and leaves the others open, so one
// alone is enough for P. Another loop needs the factor 4 raised, and a tray added to kNoMixTrays
// is counted by itself.
inline constexpr auto kMixSourceRows = GeneratedRows<5, 4 * std::size(kNoMixTrays)>([](auto line) {
  for (LONG tray : kNoMixTrays) line({9, X, X, tray, P});
  for (LONG tray : kNoMixTrays) line({10, X, X, tray, P});
  for (LONG tray : kNoMixTrays) line({X, 5, X, tray, P});
  for (LONG tray : kNoMixTrays) line({X, X, 6, tray, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// Whether a trimming size checks against the output paper (the default without the unit).
bool TrimmingSizeChecks(CDrvQvBase& object, SHORT size, SHORT* out) {
  // The size is a by-value parameter, so the check gets the address of a local copy and the
  // caller's value cannot change. The result comes back through out, and any answer other than 1
  // counts as failed.
  return object.CheckTrimmingSizeForRule(kTrimmingMax, kTrimmingMin, kTrimmingDefault, out, &size) == 1;
}
// The same for the stored trimming size (4125).
bool TrimmingSizeChecks(CDrvQvBase& object, SHORT* out) {
  // Reads the size held by the printer object, whereas the rule and the device option below take
  // it from the attribute set at hand. GetStatus uses this form because it has no set.
  int stored = 0;
  object.GetData(&stored, 4125);
  return TrimmingSizeChecks(object, static_cast<SHORT>(stored), out);
}
// Trimming off, or the set's trimming size (4125) checks.
int TrimmingOffOrChecks(CMemberLists& owner, CAttrSet& set, int* result) {
  // Comes first so that a size left over from earlier does not matter while trimming is off.
  if (GetAttrInt(&set, 974) == 0) {
    *result = A;
    return 1;
  }
  const SHORT size = static_cast<SHORT>(GetAttrInt(&set, 4125));
  CDrvQvBase* object = OwnerObject(owner);
  SHORT out = 0;
  *result = object && TrimmingSizeChecks(*object, size, &out) ? A : P;
  // Both paths return 1, so this function always settles the answer and the rule needs no rows.
  // Without an owner object the size cannot be checked, and the answer is P.
  return 1;
}
inline constexpr RuleInput kTrimmingIn[] = {{974}};
inline constexpr RuleSpec CSR_OUTPAPERtoTRIMMINGSIZE{"CSR_OUTPAPERtoTRIMMINGSIZE", kOwner, kTrimmingIn, {}, {}, A,
                                                     TrimmingOffOrChecks};

// ---- device options

// The trays that each feeder option does not offer, the third feeder's included.
class DEVAC_OptionHCFSelect : public pruvel::DEVAC_OptionHCFSelect {
 public:
  using pruvel::DEVAC_OptionHCFSelect::DEVAC_OptionHCFSelect;

 protected:
  bool MissingTrays(LONG feeder, std::span<const LONG>* trays) const override {
    // The lists are static because the caller receives a span that points into them after this
    // function has returned.
    static constexpr LONG kNotWithNone[] = {273, 268, 274, 275, 276};
    static constexpr LONG kNotWithTwoTrays[] = {274, 275, 276};
    static constexpr LONG kNotWithOneTray[] = {273, 268, 275, 276};
    static constexpr LONG kNotWithThird[] = {273, 268, 274};
    // The cases are the feeder values used in the rules above: 0, 2, 3 and 4. For 810 = 3 just 274
    // stays on offer among the feeder trays. Any other value returns false and leaves the span
    // untouched.
    switch (feeder) {
      case 0: *trays = kNotWithNone; return true;
      case 2: *trays = kNotWithTwoTrays; return true;
      case 3: *trays = kNotWithOneTray; return true;
      case 4: *trays = kNotWithThird; return true;
      default: return false;
    }
  }
};

// Without the trimmer and square-fold unit (828): no trimming or square fold, their sizes back to the
// defaults; the default trimming size, read back from the set, must still check against the output paper.
class DEVAC_TRIMMER_SQUAREFOLD : public CAttrConverter {
 public:
  explicit DEVAC_TRIMMER_SQUAREFOLD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRIMMER_SQUAREFOLD") {}
  // Acts only when 828 is 0: it resets four attributes and then checks the trimming size again.
  // The keyword and value are not looked at here, only passed on to CAttrConverter when that check
  // fails.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override {
    static constexpr DWORD kTargets[] = {974, 4125, 975, 4126};
    CAttrSet local(false);
    // The null test has to come first, since the two after it use the set. Each of the three cases
    // answers 1 with nothing changed, including the case where the unit is installed.
    if (!set || !GatherTargets(set, kTargets, local) || GetAttrInt(set, 828) != 0) return 1;
    // The values follow kTargets: trimming off, size 80, square fold off, strength 2 ("Normal").
    // Reordering one list without the other would put the size into a switch.
    AssignAttributeValues(&local, std::array<Arg, 4>{0, kTrimmingDefault, 0, 2});
    // The size just written, read back from the set.
    const SHORT size = static_cast<SHORT>(GetAttrInt(set, 4125));
    CDrvQvBase* object = OwnerObject(owner_);
    SHORT out = 0;
    // With no owner object, or a size that does not check, the answer is left to the base
    // converter below. The four resets have been made by then and are not undone.
    if (object && TrimmingSizeChecks(*object, size, &out)) return 1;
    return CAttrConverter::Convert(keywordId, value, set);
  }
};

// The trimmer and square-fold unit needs the booklet tray.
inline constexpr RuleInput kTrimmerBookletIn[] = {{828}, {794}};
inline constexpr Arg kTrimmerWithoutBookletRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY{"DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY", kOwner,
                                                                 kTrimmerBookletIn, {}, kTrimmerWithoutBookletRows};

// In construction order; a member of an inherited name replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings: the trimmer and square-fold unit, the limits by the ROM version, the trays and finishing.
    AC_Trimming,
    MakeClass<AC_TrimmingSize>,
    AC_SquareFold,
    AC_SquareFoldStrength,
    AC_Creep,
    AC_CreepPapertype,
    AC_CreepSize,
    AC_CreepMarginSize,
    MakeChoice<AC_ConfidentialDocumentName>,
    MakeChoice<AC_Copies>,
    MakeEveryConditionChoice<AC_PaperSource>,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    MakeEveryConditionChoice<AC_SeparatorSheet>,
    MakeChoice<AC_Staple>,
    MakeChoice<pruvel::AC_Punch>,
    AC_Folding,
    AC_UseSaddleStapler,
    AC_PaperTypeForAPS,
    // Constraint rules: paper source, offset and folding trays.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_FOLDINGtoFRONTCOVERTRAY,
    CSR_FOLDINGtoBACKCOVERTRAY,
    CSR_FOLDINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoFRONTCOVERTRAY_HCF2,
    CSR_FOLDINGtoBACKCOVERTRAY_HCF2,
    CSR_FOLDINGtoINSERTSHEETTRAY_HCF2,
    CSR_FOLDINGtoFRONTCOVERTRAY_HCFA3,
    CSR_FOLDINGtoBACKCOVERTRAY_HCFA3,
    CSR_FOLDINGtoINSERTSHEETTRAY_HCFA3,
    CSR_FOLDINGtoFRONTCOVERTRAY_HCF2A3,
    CSR_FOLDINGtoBACKCOVERTRAY_HCF2A3,
    CSR_FOLDINGtoINSERTSHEETTRAY_HCF2A3,
    // Constraint rules: OHP, saddle unit, mixed sizes and trimming.
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_OUTPAPERtoTRIMMINGSIZE,
    // Device options.
    MakeClass<RomVersionLimits>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_TRIMMER_SQUAREFOLD>,
    DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY,
};
// As with the list of CQvDdmPruvelPL, the count must follow each added or removed entry. Many
// names here repeat inherited ones on purpose, since that is how the older version is replaced.
static_assert(std::size(kMembers) == 47);

// User papers and the custom paper that the third feeder's trays take.
inline constexpr PaperWindow kTwoTrayA3Window{1820, 3300, 1820, 4880};

// ---- records

inline constexpr ValueMapEntry kFiveSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
// Offset 1148 is absent from this list: it takes the trimming size, which GetStatus writes by hand
// after the check. Square-fold strength goes through kFiveSteps, which stores the attribute plus
// one, so "Normal" (2) becomes 3.
inline constexpr RecordField kStatusFields[] = {
    {1146, 974, 0, kOnOff},
    {1150, 975, 0, kOnOff},
    {1154, 976, 0, kOnOff},
    {1158, 4128},
    {1160, 4129},
    {1152, 4126, 0, kFiveSteps},
    {1156, 4127, 0, kThreeSteps},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// Pairs the value of attribute 810 with the code in the device record. They are not the same
// numbers: the two-tray feeder is 2 in the attribute and 4 in the record, and a 2 in the record
// means no feeder.
inline constexpr ValueMapEntry kFeederCodes[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kRomVersionCodes[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr RecordField kDeviceReads[] = {
    {994, 828, 0, kOnOff},
    {294, 810, 0, kFeederCodes},
    {332, 1029, 0, kRomVersionCodes},
};
inline constexpr StatusSpec kDevice{kDeviceReads};

// The first generation's fields with this generation's feeder and ROM-version codes and the trimmer unit.
inline constexpr DeviceField kFeederWrite[] = {{"sBigTray", 294, 810, kFeederCodes}};
inline constexpr DeviceField kRomAndTrimmerWrites[] = {{"sRomVersion", 332, 1029, kRomVersionCodes},
                                                       {"sTrimmerSquareFold", 994, 828, kOnOff}};
inline constexpr size_t kRomVersionAt = 24;
// Guards the replacement by name: kDeviceUpdate skips entry 0 of the base's list, which is right
// only while that entry is the feeder.
static_assert(std::string_view(pruvel::kDeviceWrites[0].name) == "sBigTray");
static_assert(std::string_view(pruvel::kDeviceWrites[kRomVersionAt - 1].name) == "sAllowPaperTypeLimit");
// The pieces meet without gap or overlap: this class's feeder entry replaces entry 0, the next
// piece covers entries 1 to 23, then come ROM version and trimmer unit, and the rest starts at 24.
inline constexpr DeviceSpec kDeviceUpdate[] = {
    {kFeederWrite},
    {std::span(pruvel::kDeviceWrites).subspan(1, kRomVersionAt - 1)},
    {kRomAndTrimmerWrites},
    {std::span(pruvel::kDeviceWrites).subspan(kRomVersionAt), kelvaro::kDeviceTexts, kelvaro::kPasswords}};

}  // namespace
}  // namespace pl2
}  // namespace pruvel

using namespace pruvel;
using namespace pruvel::pl2;

CQvDdmPruvelPL2::CQvDdmPruvelPL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPruvelPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the CQvDdmPruvelPL constructor has added its own list, so entries such as AC_Copies
  // replace the version from there, not just the first generation's.
  AddMembers(*this, kMembers);
  CQvDdmPruvelPL2::CreateIgnoreIDTable();
}

CQvDdmPruvelPL2::~CQvDdmPruvelPL2() = default;

void CQvDdmPruvelPL2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPruvelPL2::GetStatus(PrintStatus* status) {
  // The class's fields, then the trimming size as entered, inside the method's scope; without the size the
  // record stays as filled and the answer is 0.
  bool trimmed = false;
  SHORT entered = 0;
  // Passes an empty StatusSpec because the lambda applies this class's fields itself. That keeps
  // the order fixed: base record, then these fields, then the trimming check. A 0 from the shared
  // body ends the method before the record is touched again.
  if (!StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPruvelPL2::GetStatus()",
                  [&](PrintStatus* s) {
                    CQvDdmPruvelPL::GetStatus(s);
                    // The pl2 qualifier names this generation's table directly. Both
                    // using-directives are in force here, and a name present in both namespaces
                    // would be ambiguous without it.
                    ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(s), pl2::kStatus);
                    trimmed = TrimmingSizeChecks(*this, &entered);
                  },
                  StatusSpec{}))
    return 0;
  if (!trimmed) return 0;
  BYTE* record = reinterpret_cast<BYTE*>(status);
  const SHORT zero = 0;
  // CQvDdmPruvelPL fills offset 1142 from attribute 4123, so this must come after the base call to
  // have effect. It is reached only when the trimming size has checked; on the way out with 0 the
  // base's value stays.
  std::memcpy(record + 1142, &zero, 2);
  // Writes two bytes at a byte offset with memcpy, which needs no aligned SHORT at that place. The
  // value comes from the trimming check, not directly from attribute 4125.
  std::memcpy(record + 1148, &entered, 2);
  return 1;
}

int CQvDdmPruvelPL2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPruvelPL2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmPruvelPL::GetDeviceInfo(d); }, pl2::kDevice);
}

int CQvDdmPruvelPL2::SetDeviceInfo(DeviceInfo* info) {
  // Does not call the base method, since kDeviceUpdate already contains the inherited fields along
  // with this generation's codes.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPruvelPL2::SetDeviceInfo()", pl2::kDeviceUpdate);
}

int CQvDdmPruvelPL2::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set,
                                                                  std::unique_ptr<CConstraintRule> scratch,
                                                                  int* block, int* twoTray, int* oneTray) {
  // Either extra pointer is enough to mean the older form with three arrays. The rule object moves
  // on with the call, so this function must not use scratch afterwards.
  if (twoTray || oneTray)
    return CQvDdmPruvelPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), block, twoTray,
                                                                        oneTray);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!block) return 1;
  // Each user paper read once for the four windows, a block of 20 flags each.
  const PaperWindow windows[] = {kFeederWindow, kTwoTrayFeederWindow, kOneTrayFeederWindow, kTwoTrayA3Window};
  // The order ties each window to the offsets that SourceAnswers reads: user paper 3 has its A3
  // feeder flag at 63. Swapping two windows would give trays the answers of another feeder.
  int* const arrays[] = {block, block + 20, block + 40, block + 60};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmPruvelPL2::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int* block, int* twoTray, int* oneTray) {
  // Same split between the two call forms as in the method above, but here every path of the
  // one-block form answers 0; the outcome lies in the flags alone.
  if (twoTray || oneTray)
    return CQvDdmPruvelPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(set, std::move(scratch), block, twoTray,
                                                                     oneTray);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!block) return 0;
  // Each side read once for the four windows.
  const CustomEdges edges = CustomPaperEdges(set);
  const PaperWindow* windows[] = {&kFeederWindow, &kTwoTrayFeederWindow, &kOneTrayFeederWindow, &kTwoTrayA3Window};
  // Flags are only set here, never cleared, so the caller has to pass a block of zeros for 0 to
  // mean out of range. Index 0 to 3 becomes flag 80 to 83 in the paper-source rule, which reads
  // the block at offset 80.
  for (size_t g = 0; g < std::size(windows); ++g)
    if (EdgesWithin(edges, *windows[g])) block[g] = 1;
  return 0;
}
