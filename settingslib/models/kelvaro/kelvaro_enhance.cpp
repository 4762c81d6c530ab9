// CQvDdmKelvaroEnhance_a and its variant: the generation with the multi-sheet bi-fold, the fold-only saddle
// unit (held in 4112), the 1x2 poster and TrueType fonts as bitmaps; only its differences from
// CQvDdmKelvaro_a.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/kelvaro/kelvaro_print.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/rules/model_kit.h"

namespace kelvaro {
namespace enhance {
namespace {

// Products 1 and 2 make the class, products 3 and 4 its variant; every row names the family's window.
inline constexpr SupportedWindow kWindow{catalogue::kKelvaroMinVersion, catalogue::kKelvaroFamilyVersionEnd};
// Products 1 and 2 share every value but the driver name and the fourth number, 1060 or 1061.
// Nothing else refers to these constants by name, so constructing them is what ties a product to
// its class.
const RegisterModel<CQvDdmKelvaroEnhance_a> kProduct1{catalogue::KelvaroDriverName(1), kKindPrinter, 123, 1060,
                                                      catalogue::kKelvaroEnhanceMinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaroEnhance_a> kProduct2{catalogue::KelvaroDriverName(2), kKindPrinter, 123, 1061,
                                                      catalogue::kKelvaroEnhanceMinVersion, 46, kWindow};
// The variant's two products carry the next numbers, 1062 and 1063, and name the derived class.
// That class inherits all the members below and adds none of its own.
const RegisterModel<CQvDdmKelvaroEnhance_aVariant1> kProduct3{
    catalogue::KelvaroDriverName(3), kKindPrinter, 123, 1062, catalogue::kKelvaroEnhanceMinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaroEnhance_aVariant1> kProduct4{
    catalogue::KelvaroDriverName(4), kKindPrinter, 123, 1063, catalogue::kKelvaroEnhanceMinVersion, 46, kWindow};

// Each rule below passes this name as its owner, and the variant inherits the same rules, so its
// rules carry this class's name too.
inline constexpr const char* kOwner = "CQvDdmKelvaroEnhance_a";
inline constexpr LONG kFive[] = {5, kListEnd};
// Value 4 is the fold that "FoldingFolio" sets and 5 the one that "FoldingFolioMulti" sets.
// kListEnd closes the list and has to stay last.
inline constexpr LONG kBiFolds[] = {4, 5, kListEnd};

// ---- converters

// The base's defaults, and no saddle unit use (4112).
inline constexpr DWORD kSaddleUseT[] = {4112};
// This 0 is appended behind the base's values just as 4112 is appended behind the base's targets.
// The two additions must keep the same place, or the zero would land on another setting.
inline constexpr Arg kNoSaddleUse[] = {0};
inline constexpr auto kSetDefaultT = words::Rows(kelvaro::kSetDefaultT, kSaddleUseT);
inline constexpr auto kSetDefaultResetRows = words::Rows(kelvaro::kSetDefaultResetRows, kNoSaddleUse);
inline constexpr auto kSetDefaultKeepRows = words::Rows(kelvaro::kSetDefaultKeepRows, kNoSaddleUse);
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kTypeToReset};
inline constexpr ConverterSpec kSetDefaultKeep{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultKeepRows};
// The gated spec comes first and the one without a gate last, as the fallback. In the other order
// the ungated spec would fit every case and the reset would not be reached.
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultReset}, {&kSetDefaultKeep}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

// The division count in both bytes.
inline constexpr DWORD kPosterDivisionT[] = {296};
// The first number of the word goes to the high byte and the second to the low byte. So "1X2"
// gives 1 * 256 + 2 = 0x0102, while the square divisions have the same number in both bytes.
inline constexpr Arg kPosterDivisionRows[] = {
    "1X2", 0x0102,
    "2X2", 0x0202,
    "3X3", 0x0303,
    "4X4", 0x0404,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, kYesNoRows};

// Staples as the base's, also ending folding and saddle use after saddle stitching, which sets the
// multi-sheet bi-fold and saddle stapling.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7, 4097, 4112};
// The values after the word follow kStapleT: 320, 326, 342, 7, 4097, 4112, and X leaves a setting
// alone. The first "None" row also clears folding and saddle use, the second keeps both;
// kStapleWords decides between them.
inline constexpr Arg kStapleNoneRows[] = {
    "None", 0, 0, 0, X, 0, 0,
    "None", 0, 0, 0, X, X, X,
};
inline constexpr Arg kStapleMixRows[] = {
    "MixSize",  9,  0x0606, 1, X, X, X,
    "MixSize2", 10, 0x0707, 1, X, X, X,
};
// Saddle stitching is a joint state of several settings: 320 is 11, 326 is 0x0808, 4097 is 5 and
// 4112 is 2. The "Yes" row of AC_UseSaddleStapler writes the same four values, so change both rows
// together.
inline constexpr Arg kSaddleStichRows[] = {
    "SaddleStich", 11, 0x0808, 0, X, 5, 2,
};
// Builds one staple table at compile time. Turned and Landscape pick the detail codes for the
// plain positions, while the turned positions get the codes of both orientations, because they are
// handed the whole kStapleDetail[Turned] entry.
template <int Turned, int Landscape>
constexpr auto StapleRows() {
  const auto plain = PlainPositionRows<2>(kStaplePositions, kStapleDetail[Turned][Landscape]);
  const auto turned = TurnedPositionRows<5, 2>(kStaplePositions, kStapleDetail[Turned]);
  // The nested calls append from the inside out, so the finished order is no staples, plain
  // positions, mixed sizes, turned positions, saddle stitching. Each part has to be as wide as
  // kStapleT plus the word, or the later rows would shift.
  return words::Rows(words::Rows(words::Rows(words::Rows(kStapleNoneRows, plain), kStapleMixRows), turned),
                     kSaddleStichRows);
}
inline constexpr auto kStapleTurnedLandscape = StapleRows<1, 1>();
inline constexpr auto kStapleTurnedPortrait = StapleRows<1, 0>();
inline constexpr auto kStapleLandscape = StapleRows<0, 1>();
inline constexpr auto kStaplePortrait = StapleRows<0, 0>();
// The "None" gate looks at the staple setting before the change. If 320 is 11, stitching is being
// ended and the row that clears 4097 and 4112 applies; with a corner staple, say 320 at 1, a fold
// chosen separately survives. Saddle stitching itself depends on the booklet tray.
inline constexpr WordGate kStapleWords[] = {{"None", "None", {320, kEleven}}, {"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscape, kTurnedLandscape,
                                         kStapleWords};
inline constexpr ConverterSpec kStapleTP{"AC_Staple", 1006, kStapleT, kStapleTurnedPortrait, kTurnedOnly,
                                         kStapleWords};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleLandscape, kLandscapeOnly, kStapleWords};
inline constexpr ConverterSpec kStapleP{"AC_Staple", 1006, kStapleT, kStaplePortrait, {}, kStapleWords};
// The order runs from the narrowest gate to none at all: turned and landscape, turned, landscape,
// then portrait as the fallback. If kTurnedOnly stood before kTurnedLandscape, it would also take
// the turned landscape jobs and give them portrait details.
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleTL}, {&kStapleTP}, {&kStapleL}, {&kStapleP}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// Folding (4097), saddle use (4112), staple position and detail (320, 326) and Z-folding (497).
inline constexpr WordGate kFoldingWords[] = {{"FoldingNone", "FoldingNone", {4097, kFive}},
                                             {"FoldingFolioMulti", "FoldingFolioMulti", {320, kZero}},
                                             {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
// Two words have two rows, chosen by kFoldingWords. "FoldingNone" clears the staples as well when
// 4097 was 5, since that fold can belong to saddle stitching; otherwise it leaves them.
// "FoldingFolioMulti" sets 4112 to 1 when there are no staples and leaves 4112 alone when there
// are, so stitching at 2 is not turned into folding only.
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",       0, 0, 0, 0, 0,
    "FoldingNone",       0, 0, X, X, 0,
    "FoldingFolioMulti", 5, 1, X, X, 0,
    "FoldingFolioMulti", 5, X, X, X, 0,
    "FoldingZ",          1, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
    "FoldingFolio",      4, 0, X, X, 0,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldingWords};

// Saddle use (4112) with the staple position, its detail and folding.
inline constexpr WordGate kSaddleUseWords[] = {{"No", "No", {4112, kZero}}, {"Yes", "Fold", kBookletTray}};
inline constexpr DWORD kUseSaddleStaplerT[] = {4112, 320, 326, 4097};
// "No" leaves everything else alone if 4112 is already 0, and otherwise clears staples and folding
// with it. "Fold" writes the same state as "FoldingFolioMulti" does without staples: 4112 is 1,
// 320 is 0 and 4097 is 5. Both saddle states need 4097 at 5.
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",   0, X,  X,      X,
    "No",   0, 0,  0,      0,
    "Yes",  2, 11, 0x0808, 5,
    "Fold", 1, 0,  0,      5,
};
inline constexpr ConverterSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                   kUseSaddleStaplerRows, {}, kSaddleUseWords};

// Bi-folds and saddle stitching go to the booklet tray, tri-folds to the folded-paper tray.
inline constexpr ConvGate kBookletByFold[] = {kBookletTray, {4097, kBiFolds}};
// Saddle stitching needs its own gate beside the fold's, because this one tests 320 and not 4097.
// Both gates also require the booklet tray and lead to the same rows.
inline constexpr ConvGate kBookletBySaddle[] = {kBookletTray, {320, kEleven}};
inline constexpr ConverterSpec kOutputByFold{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                             kBookletByFold};
inline constexpr ConverterSpec kOutputBySaddle{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                               kBookletBySaddle};
// The cases are tried in this order. The two booklet cases come before the tri-fold case, and
// kOutputAny has to stay last because it takes whatever the others leave.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputByFold}, {&kOutputBySaddle}, {&kOutputThreeFolded}, {&kOutputAny}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheCasesInOrder({"AC_OutputSelection", kOutputSelectionChoices});

// ---- rules

// Saddle stitching onto the listed output sizes and user sizes (not "User17").
inline constexpr RuleInput kSaddleIn[] = {{262}, {8}, {4112}};
// Built by a lambda at compile time so that the sizes stand in one list instead of in 35 nearly
// equal rows.
inline constexpr auto kSaddleRows = [] {
  // The order of the sizes does not matter, since each gives a row with the same answer. A size
  // missing here, such as 298 between 297 and 299, gets the rule's closing P once 4112 is 2.
  constexpr LONG kSizes[] = {1,   9,   14,  5,   12,  3,   8,   280, 276, 281, 44,  260, 261, 285, 257, 282,
                             262, 263, 264, 265, 266, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297,
                             299, 300, 301};
  // Four values to a row: output size, paper size, saddle use, answer. Two free rows and 35 sizes
  // make 37 * 4 = 148 values, which the two loops fill exactly; the array length follows the size
  // list by itself.
  std::array<Arg, (2 + std::size(kSizes)) * 4> out{};
  size_t at = 0;
  // Two rows that allow any size while 4112 is 0 or 1. Without them the closing P would refuse
  // even jobs that use no saddle stapling.
  const Arg free[] = {X, X, 0, A, X, X, 1, A};
  for (const Arg& a : free) out[at++] = a;
  for (LONG size : kSizes) {
    const Arg line[] = {size, X, 2, A};
    for (const Arg& a : line) out[at++] = a;
  }
  return out;
}();
// The P at the end is the answer when no row fits, so the table lists what is allowed. Most of the
// rules further down work the other way and list what is refused.
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSaddleIn, {}, kSaddleRows, P};

// Folding by the output size, with the multi-sheet bi-fold as the folio fold; a user paper by its folio flag.
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {498}, {4097}};
inline constexpr Arg kFoldingCols6[] = {0, 1, 2, 3, 4, 5};
// Each row has three keys (262, 8, 498) and then one answer for each fold 0 to 5, with 1 for
// allowed. Only the rows for 262 at 267 look at paper size 8. Rows with 498 at 1 must precede the
// free rows of the same size: size 9 with 498 at 1 permits folds 0 and 1 only, while the later row
// for 9 permits all six.
inline constexpr Arg kOutFoldingRows[] = {
    267, 258, 1, 1, 1, 0, 0, 0, 0,
    267, 283, 1, 1, 1, 0, 0, 0, 0,
    267, 8,   X, 1, 1, 0, 0, 0, 0,
    267, 12,  X, 1, 1, 0, 0, 0, 0,
    267, 9,   X, 1, 1, 0, 0, 0, 0,
    267, 13,  X, 1, 1, 0, 0, 0, 0,
    267, 1,   X, 1, 1, 0, 0, 0, 0,
    267, 14,  X, 1, 1, 0, 0, 0, 0,
    267, 5,   X, 1, 1, 0, 0, 0, 0,
    267, 3,   X, 1, 1, 0, 0, 0, 0,
    267, 257, X, 1, 1, 0, 0, 0, 0,
    267, 282, X, 1, 1, 0, 0, 0, 0,
    267, 260, X, 1, 1, 0, 0, 0, 0,
    267, 261, X, 1, 1, 0, 0, 0, 0,
    267, 284, X, 1, 1, 0, 0, 0, 0,
    267, 285, X, 1, 1, 0, 0, 0, 0,
    267, 286, X, 1, 1, 0, 0, 0, 0,
    267, 280, X, 1, 0, 0, 0, 0, 0,
    267, 276, X, 1, 0, 0, 0, 0, 0,
    267, 281, X, 1, 0, 0, 0, 0, 0,
    267, 44,  X, 1, 0, 0, 0, 0, 0,
    9,   X,   1, 1, 1, 0, 0, 0, 0,
    13,  X,   1, 1, 1, 0, 0, 0, 0,
    3,   X,   1, 1, 1, 0, 0, 0, 0,
    258, X,   1, 1, 1, 0, 0, 0, 0,
    283, X,   1, 1, 1, 0, 0, 0, 0,
    9,   X,   X, 1, 1, 1, 1, 1, 1,
    1,   X,   X, 1, 1, 1, 1, 1, 1,
    8,   X,   X, 1, 1, 0, 0, 1, 1,
    12,  X,   X, 1, 1, 0, 0, 1, 1,
    14,  X,   X, 1, 1, 0, 0, 1, 1,
    5,   X,   X, 1, 1, 0, 0, 1, 1,
    3,   X,   X, 1, 1, 0, 0, 1, 1,
    257, X,   X, 1, 1, 0, 0, 1, 1,
    282, X,   X, 1, 1, 0, 0, 1, 1,
    260, X,   X, 1, 1, 0, 0, 1, 1,
    261, X,   X, 1, 1, 0, 0, 1, 1,
    285, X,   X, 1, 1, 0, 0, 1, 1,
    280, X,   X, 1, 0, 0, 0, 1, 1,
    276, X,   X, 1, 0, 0, 0, 1, 1,
    281, X,   X, 1, 0, 0, 0, 1, 1,
    44,  X,   X, 1, 0, 0, 0, 1, 1,
    13,  X,   X, 1, 1, 0, 0, 0, 0,
    284, X,   X, 1, 1, 0, 0, 0, 0,
    286, X,   X, 1, 1, 0, 0, 0, 0,
};
// The 45 rows above are followed by the base's 41 tail rows for user paper, 86 in all. The
// assertion below counts single values, so a value dropped from a row stops the build instead of
// shifting all the rows behind it.
inline constexpr auto kOutFoldingAllRows = words::Rows(kOutFoldingRows, kFolioTailRows);
static_assert(kOutFoldingAllRows.size() == 86 * 9);
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldingCols6,
                                                kOutFoldingAllRows, P, nullptr, {},
                                                SlotFlags<&Model::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>,
                                                FlagCall::AtFirstFlagRow};

// Saddle stitching and the fold-only saddle unit take paper, covers and insert sheets from "Auto", "Tray3",
// "Tray4" and "Tray5" only.
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {4112}, {265}};
// Saddle stitching is recognised by 320 at 11 whatever 4112 holds, or by 4112 alone while 320 is
// 0. Ordinary staples, 320 from 1 to 10, match no row and are not restricted here.
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, A, P, P, A, A, A, P, P,
    0,  2, A, P, P, A, A, A, P, P,
    0,  1, A, P, P, A, A, A, P, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleSourceCols, kSaddleSourceRows};
// Shared by the front cover, back cover and insert sheet rules, whose inputs must keep this order:
// 320, 4112, the setting that has to be 1, then the sheet's source. Sources 1, 3, 11 and 268 are
// refused. If the third input is not 1, no row fits and the source is free.
inline constexpr Arg kSaddleSheetRows[] = {
    11, X, 1, 1,   P,
    11, X, 1, 3,   P,
    11, X, 1, 11,  P,
    11, X, 1, 268, P,
    0,  1, 1, 1,   P,
    0,  1, 1, 3,   P,
    0,  1, 1, 11,  P,
    0,  1, 1, 268, P,
    0,  2, 1, 1,   P,
    0,  2, 1, 3,   P,
    0,  2, 1, 11,  P,
    0,  2, 1, 268, P,
};
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {4112}, {404}, {407}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, {}, kSaddleSheetRows};
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {4112}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, kSaddleBackIn, {}, kSaddleSheetRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {4112}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, {}, kSaddleSheetRows};

// The trays that feed each fold: trays 1, 2, 6 and 7 no fold at all.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
// The first answer is for fold 0 and is allowed from each of the eight sources. A source without a
// row gets the closing P, so a new tray needs a row here even if it only feeds unfolded paper.
inline constexpr Arg kFoldSourceRows[] = {
    7,   A, A, A, A, A, A,
    1,   A, P, P, P, P, P,
    3,   A, P, P, P, P, P,
    2,   A, A, A, A, A, A,
    257, A, A, A, A, A, A,
    4,   A, A, A, A, A, A,
    11,  A, P, P, P, P, P,
    268, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, kFoldingCols6,
                                                kFoldSourceRows, P};

// The bins of each fold.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
// Folds 2 and 3 leave only the third bin column, folds 4 and 5 only the fourth, and fold 1 the
// first two. Unfolded paper may use any column but the third.
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, P, A,
    1, A, A, P, P,
    2, P, P, A, P,
    3, P, P, A, P,
    4, P, P, P, A,
    5, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows};

// The saddle unit delivers to the booklet tray only.
inline constexpr RuleInput kBinSaddleIn[] = {{4112}, {266}};
// The columns are those of kBinCols, not kFoldBinCols. The booklet tray is third here but fourth
// in the fold table above, so rows cannot be copied from one to the other.
inline constexpr Arg kBinSaddleRows[] = {
    1, P, P, A, P,
    2, P, P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kBinSaddleIn,
                                                        kBinCols, kBinSaddleRows};

// No staples on posters; booklets take saddle stitching only.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
// The columns follow kComposeCols, with posters second and booklets third. Row 0 must be present
// because the rule ends in P: without it, posters and booklets would be refused even when nothing
// is stapled.
inline constexpr Arg kComposeStapleRows[] = {
    0,  A, A, A,
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    9,  A, P, P,
    10, A, P, P,
    11, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// Staples and punches only with the Z-fold or no fold; saddle stitching also with the multi-sheet bi-fold.
inline constexpr Arg kFoldKindCols5[] = {1, 2, 3, 4, 5};
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
// Fold 0 has no column, so unfolded jobs are not restricted. The A at the end of row 11 is
// essential: saddle stitching sets 4097 to 5 itself, and a P there would refuse the state that
// AC_Staple has just written.
inline constexpr Arg kFoldStapleRows[] = {
    1,  A, P, P, P, P,
    2,  A, P, P, P, P,
    3,  A, P, P, P, P,
    4,  A, P, P, P, P,
    5,  A, P, P, P, P,
    6,  A, P, P, P, P,
    7,  A, P, P, P, P,
    8,  A, P, P, P, P,
    9,  A, P, P, P, P,
    10, A, P, P, P, P,
    11, A, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldKindCols5,
                                              kFoldStapleRows};
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
// Only real punch settings, 1 to 5, have rows, so a job without holes may have any fold. Unlike
// the staple table it has no exception for fold 5.
inline constexpr Arg kFoldPunchRows[] = {
    1, A, P, P, P, P,
    2, A, P, P, P, P,
    3, A, P, P, P, P,
    4, A, P, P, P, P,
    5, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldKindCols5,
                                             kFoldPunchRows};

// The fold-only saddle unit needs the printer's second ROM version.
inline constexpr RuleInput kRomFoldIn[] = {{1029}, {4112}};
// Only the fold-only use, 4112 at 1, is tied to the ROM version; stitching at 2 matches no row.
// DEVAC_ROMVERSION below applies the same limit to the settings when the device options change.
inline constexpr Arg kRomFoldRows[] = {
    1, 1, P,
    2, 1, A,
};
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, kRomFoldIn, {},
                                                       kRomFoldRows};

// The paper types that fold, from "Tray5" and by automatic selection.
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
// The source decides which paper type counts: 388 for source 4, 4102 for source 7, with X for the
// other. Type 56 is the special case: folds 1 to 3 are allowed and the bi-folds 4 and 5 are not.
// Types without a row fold freely.
inline constexpr Arg kTypeFoldRows[] = {
    1,  X,  4, P, P, P, P, P,
    2,  X,  4, P, P, P, P, P,
    3,  X,  4, P, P, P, P, P,
    56, X,  4, A, A, A, P, P,
    9,  X,  4, P, P, P, P, P,
    54, X,  4, P, P, P, P, P,
    55, X,  4, P, P, P, P, P,
    X,  1,  7, P, P, P, P, P,
    X,  56, 7, A, A, A, P, P,
    X,  54, 7, P, P, P, P, P,
    X,  55, 7, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldKindCols5,
                                                 kTypeFoldRows};

// Special paper types are not folded by the saddle unit while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4112}};
// Only 4112 at 1 is refused; saddle stapling at 2 is not touched by this rule. kCoversElsewhere
// limits the rule to the jobs named above, and the A before it is the answer for the rest.
inline constexpr Arg kCoverFoldRows[] = {
    1,  1, P,
    2,  1, P,
    3,  1, P,
    56, 1, P,
    9,  1, P,
    54, 1, P,
    55, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kOwner, kCoverFoldIn, {},
                                                      kCoverFoldRows, A, kCoversElsewhere};

// Automatic booklet partition without staples excludes the fold-only unit and the multi-sheet bi-fold.
inline constexpr RuleInput kPartitionFoldIn[] = {{320}, {446}, {4112}, {4097}};
// Both rows need 320 at 0, so saddle stitching, which also has 4097 at 5, still goes with
// automatic partition. The rows catch the fold by either of its two settings, since 4097 can be 5
// while 4112 is not 1.
inline constexpr Arg kPartitionFoldRows[] = {
    0, 1, 1, X, P,
    0, 1, X, 5, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionFoldIn, {}, kPartitionFoldRows};

// Folding excludes posters, and booklets but for the multi-sheet bi-fold.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
// Booklets go with fold 5 because that is the fold a saddle-stitched booklet carries. Posters are
// refused for all five folds, and fold 0 needs no row.
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// The booklet number stays within the device's largest when the saddle unit staples.
// The limit, the number and the saddle use, read in turn.
int StapledBookletWithinTheDevice(CMemberLists&, CAttrSet& set, int* result) {
  // The count matters only when 4112 is 2. With a limit of 15, a booklet number of 15 is allowed
  // and 16 is refused, while with 4112 at 0 or 1 the number 16 passes.
  const LONG limit = GetAttrInt(&set, 1062);
  const LONG number = GetAttrInt(&set, 323);
  const LONG saddle = GetAttrInt(&set, 4112);
  *result = saddle != 2 || number <= limit ? A : P;
  // The answer travels through result; the return value is 1 whether the setting is allowed or
  // refused.
  return 1;
}
// The inputs, columns and rows are empty because the function reads the settings itself: a table
// row can test for fixed values but cannot compare two settings with each other.
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    StapledBookletWithinTheDevice};

// No mixed-size punching with four holes on B4 and B5.
inline constexpr RuleInput kMixPunchIn[] = {{341}, {445}, {8}};
inline constexpr Arg kMixPunchRows[] = {
    5, 1, 12, P,
    5, 1, 13, P,
};
inline constexpr RuleSpec CSR_MIXPUNCHtoPUNCHIHOLEtoPAPERSIZE{"CSR_MIXPUNCHtoPUNCHIHOLEtoPAPERSIZE", kOwner,
                                                              kMixPunchIn, {}, kMixPunchRows};

// No OHP interleaving with duplex.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
// The columns start with 1 and then 0, so "P, A" in the rows below refuses interleaving and allows
// its absence. Swapping the two would reverse the rule.
inline constexpr Arg kOhpCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kOhpCols,
                                                     kDuplexOhpRows};

// ---- device options

// Without the second ROM version the fold-only saddle unit is switched off.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    static constexpr DWORD kTargets[] = {4097, 4112};
    CAttrSet local(false);
    // Acts only when all targets were gathered, the ROM version is not 2 and 4112 is 1. With 1029
    // at 1 and 4112 at 1, both the fold and the saddle use become 0; with 4112 at 2 nothing
    // changes.
    if (GatherTargets(set, kTargets, local) && GetAttrInt(set, 1029) != 2 && GetAttrInt(set, 4112) == 1) {
      const Arg none[] = {0, 0};
      AssignAttributeValues(&local, none);
    }
    return 1;
  }
};
// Without the booklet tray saddle stitching and the bi-folds move to bin 23 and end.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    // The order of this list gives the values below their meaning: bin, staple position, staple
    // detail, saddle use, fold. The fold comes last here, unlike in DEVAC_ROMVERSION, where it is
    // first.
    static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
    CAttrSet local(false);
    // Any value of 794 other than 0 means the tray is present, and the settings stay as they are.
    // The return value is 1 on this path too.
    if (!GatherTargets(set, kTargets, local) || GetAttrInt(set, 794) != 0) return 1;
    // The two tests are separate because each clears only its own part. For stitching with 320 at
    // 11, 4097 at 5 and 4112 at 2, this block clears the staples and saddle use but leaves the
    // fold, which the next block then clears.
    if (GetAttrInt(set, 320) == 11) {
      const Arg unstapled[] = {23, 0, 0, 0, X};
      AssignAttributeValues(&local, unstapled);
    }
    if (const LONG fold = GetAttrInt(set, 4097); fold == 4 || fold == 5) {
      // X keeps the staple position and detail, so a fold that is taken away does not also remove
      // an ordinary staple. The bin is set to 23 here as well, because a fold without stitching
      // never enters the block above.
      const Arg unfolded[] = {23, X, X, 0, 0};
      AssignAttributeValues(&local, unfolded);
    }
    return 1;
  }
};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_PosterDivision,
    AC_TrueTypeBitmap,
    MakeChoice<AC_Staple>,
    AC_Folding,
    AC_UseSaddleStapler,
    MakeChoice<AC_OutputSelection>,
    // Constraint rules.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_OUTPAPERtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    CSR_PAPERTYPEtoFOLDING,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_MIXPUNCHtoPUNCHIHOLEtoPAPERSIZE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    // Device options.
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<DEVAC_BookletTray>,
};
// Seven print settings, 20 rules and two device options. A spec that is defined above but not
// listed takes no effect, so add it to the list and raise this number together.
static_assert(std::size(kMembers) == 29);

// ---- records

// Saddle use as three states (replacing the base's saddle stapler) and TrueType fonts as bitmaps.
inline constexpr ValueMapEntry kSaddleUseStatus[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
// Saddle use goes to field 338 in other codes than 4112 holds: 0 becomes 2, 1 becomes 3 and 2
// becomes 1. A reader of the record must not take the number for the setting's own value.
inline constexpr RecordField kStatusFields[] = {{338, 4112, 0, kSaddleUseStatus}, {228, 500, 0, kOnOff}};
inline constexpr StatusSpec kStatus{kStatusFields};

inline constexpr RecordField kDeviceReads[] = {{332, 1029, 0, kRomVersionCodes}};
inline constexpr StatusSpec kDevice{kDeviceReads};
// The base's fields with the ROM version after the application link.
inline constexpr DeviceSpec kDeviceUpdateNt[] = {{std::span(kDeviceWritesBefore).first(3)},
                                                 {kRomVersionWrite},
                                                 {std::span(kDeviceWritesBefore).subspan(3)},
                                                 {kHeaderPrintWrite},
                                                 {kDeviceWritesAfter, kDeviceTexts, kPasswords}};
// The same sequence as for NT but without kHeaderPrintWrite. Both lists cut the base's array after
// its third entry to slip the ROM version in, so a change to the first entries of
// kDeviceWritesBefore moves that place in both.
inline constexpr DeviceSpec kDeviceUpdate9x[] = {{std::span(kDeviceWritesBefore).first(3)},
                                                 {kRomVersionWrite},
                                                 {std::span(kDeviceWritesBefore).subspan(3)},
                                                 {kDeviceWritesAfter, kDeviceTexts, kPasswords}};

}  // namespace
}  // namespace enhance
}  // namespace kelvaro

using namespace kelvaro::enhance;

CQvDdmKelvaroEnhance_a::CQvDdmKelvaroEnhance_a(DWORD logFlags, const char* printerName, const char* driverName,
                                               LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                               LONG defaultMargin)
    : CQvDdmKelvaro_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already added its members by now, which is what lets the entries of
  // the same name replace them. Settings and rules not listed in kMembers stay as the base made
  // them.
  AddMembers(*this, kMembers);
  // The qualified name fixes which version runs, with no virtual call during construction. It
  // comes after the base constructor, so this class's table is the one that remains.
  CQvDdmKelvaroEnhance_a::CreateIgnoreIDTable();
}

CQvDdmKelvaroEnhance_a::~CQvDdmKelvaroEnhance_a() = default;

void CQvDdmKelvaroEnhance_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // An assignment, not an addition: whatever the table held before is dropped. Running the method
  // again therefore leaves the same two entries.
  ignoreTable_ = {19, -1};
}

// The base's GetStatus is handed over as a lambda with its class name spelled out; a plain virtual
// call would come back to this method and never end. kStatus adds the two fields that differ.
int CQvDdmKelvaroEnhance_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmKelvaroEnhance_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKelvaro_a::GetStatus(s); }, kStatus);
}

int CQvDdmKelvaroEnhance_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKelvaroEnhance_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKelvaro_a::GetDeviceInfo(d); }, kDevice);
}

// Unlike the two readers above, this passes no call to the base. The chosen list must therefore
// hold the base's fields as well as the ROM version, and a field missing from it is not written
// here.
int CQvDdmKelvaroEnhance_a::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmKelvaroEnhance_a::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt)
                                                  : std::span<const DeviceSpec>(kDeviceUpdate9x));
}

CQvDdmKelvaroEnhance_aVariant1::CQvDdmKelvaroEnhance_aVariant1(DWORD logFlags, const char* printerName,
                                                               const char* driverName, LONG kind, LONG typeDetail,
                                                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKelvaroEnhance_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                             defaultMargin) {
  // The base constructor has already built this same table, and because the method assigns, the
  // second call changes nothing in it. The variant has no members or tables of its own.
  CQvDdmKelvaroEnhance_a::CreateIgnoreIDTable();
}
