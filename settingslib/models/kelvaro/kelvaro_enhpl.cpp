// CQvDdmKelvaroEnhPL: the generation whose feeder trays "Tray6" and "Tray7" follow the high-capacity feeder
// option (810: 0 none, 1 both trays, 2 "Tray6" alone), with the label papers and more paper types for
// automatic selection; only its differences from CQvDdmKelvaroEnhance_a.
#include <initializer_list>
#include <utility>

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
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace kelvaro {
namespace enhpl {
namespace {

using words::GeneratedRows;

// Products 1 to 4; every row names the family's window.
inline constexpr SupportedWindow kWindow{catalogue::kKelvaroMinVersion, catalogue::kKelvaroFamilyVersionEnd};
const RegisterModel<CQvDdmKelvaroEnhPL> kProduct1{catalogue::KelvaroDriverName(1), kKindPrinter, 123, 1060,
                                                  catalogue::kKelvaroEnhPLMinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaroEnhPL> kProduct2{catalogue::KelvaroDriverName(2), kKindPrinter, 123, 1061,
                                                  catalogue::kKelvaroEnhPLMinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaroEnhPL> kProduct3{catalogue::KelvaroDriverName(3), kKindPrinter, 123, 1062,
                                                  catalogue::kKelvaroEnhPLMinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaroEnhPL> kProduct4{catalogue::KelvaroDriverName(4), kKindPrinter, 123, 1063,
                                                  catalogue::kKelvaroEnhPLMinVersion, 46, kWindow};

inline constexpr const char* kOwner = "CQvDdmKelvaroEnhPL";
inline constexpr LONG kOneOrTwo[] = {1, 2, kListEnd};

// ---- converters

// "Tray6" with either feeder, "Tray7" with the feeder of both trays.
inline constexpr WordGate kFeederTrayWords[] = {{"Tray6", "Tray6", {810, kOneOrTwo}},
                                                {"Tray7", "Tray7", {810, kOne}}};

// Only the empty value: twenty-four job settings back to their defaults, covers and paper type included.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321,  404, 405, 406,
                                         336, 339, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, 0, 0, 0, 0, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kFeederTrayWords};
// The interleaving sheets from the paper sources' trays, the bypass tray included.
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kPaperSourceRows, {}, kFeederTrayWords};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {},
                                                kFeederTrayWords};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {},
                                               kFeederTrayWords};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kCoverTrayRows, {}, kFeederTrayWords};

// The base's paper types and the two label papers.
inline constexpr Arg kLabelRows[] = {
    "Label1", 68,
    "Label2", 58,
};
inline constexpr auto kPaperTypeRows = words::Rows(kelvaro::kPaperTypeRows, kLabelRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Paper types for automatic selection; from "SuperThick" on only with the feeder of "Tray6" alone.
inline constexpr WordGate kOneTrayFeederTypes[] = {{"SuperThick", "SuperThickS1", {810, kTwo}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSFeederRows, {}, kOneTrayFeederTypes};

// ---- rule-helper facts

// Finisher bits of the effective output size.
inline constexpr SizeAnswer<1> kStapleBits[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},    {259, {3}},  {1, {35}},
    {280, {34}}, {14, {34}},  {5, {34}},   {276, {34}}, {3, {34}},   {281, {1}},  {44, {1}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleBitRows = EffectiveSizeRows(kEachSizeInTurn, kStapleBits);
// No row held: kelvaro::kNoStapleBitRow (an absent size gives 0 before the rows).
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeIn, {}, kStapleBitRows, {},
                                      kNoStapleBitRow};

// User papers that the feeder of "Tray6" alone takes.
bool FeederWindowAlso(LONG shortEdge, LONG longEdge) { return shortEdge <= 2100 || longEdge >= 3300; }
inline constexpr PaperWindow kFeederUserWindow{1820, 3300, 2100, 4880, FeederWindowAlso};

// ---- constraint rules

// Paper types of the bypass tray and of automatic selection that the rules below name.
inline constexpr LONG kBypassNoDuplex[] = {22, 2, 3, 9, 68, 58, 54, 55};
inline constexpr LONG kAutoNoDuplex[] = {22, 54, 2, 3, 68, 58, 55, 24, 66, 67, 29, 63, 65};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 268, 4};
inline constexpr Arg kStapleCols12[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kPunchCols6[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kFoldingCols6[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kFoldKindCols5[] = {1, 2, 3, 4, 5};

// The trays that take each effective output size; a user paper by its flags A (0), B (20) and the feeder
// window (40). With the feeder of "Tray6" alone (810 = 2) "Tray6" takes the large sizes and user papers by
// the feeder window, and "Tray7" nothing.
inline constexpr LONG kSourceSizes[] = {9,   13,  1,   7,   11,  6,   88,  70,  43,  73,  278, 279, 280, 44,
                                        276, 281, 82,  8,   12,  259, 5,   14,  3,   260, 261, 284, 285, 286,
                                        258, 257, 283, 282, 262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                        292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kAnyTray[] = {9, 13, 1, 7};
inline constexpr LONG kSmallTrays[] = {11, 6};
inline constexpr LONG kBypassOnly[] = {88, 70, 43, 73, 278, 279, 280, 44, 276, 281, 82};
inline constexpr LONG kLargeTrays[] = {8, 12, 259, 5, 14, 3, 260, 261, 284, 285, 286, 258, 257, 283, 282};
template <bool OneTrayFeeder>
constexpr std::array<LONG, 8> SourceAnswers(LONG size) {
  constexpr LONG h = OneTrayFeeder ? 1 : 0;
  if (OneOf(size, kAnyTray)) return {1, 1, 1, 1, 1, 1, 1, 1};
  if (OneOf(size, kSmallTrays)) return {1, 0, 0, 1, 1, 0, 0, 1};
  if (OneOf(size, kBypassOnly)) return {0, 0, 0, 0, 0, 0, 0, 1};
  if (OneOf(size, kLargeTrays)) return {1, 0, 0, 1, 1, h, 0, 1};
  if (!words::IsUserSize(size)) throw "a size without answers";
  const LONG a = UserFlag(size, 0);
  if (OneTrayFeeder) return {a, 0, 0, a, a, UserFlag(size, 40), 0, 1};
  return {a, 0, 0, a, a, UserFlag(size, 20), UserFlag(size, 20), 1};
}
// A1, A2 and the ten-by-eleven size from no tray (as the paper size only).
inline constexpr Arg kNoTrayRows[] = {
    267, 270, 0, 0, 0, 0, 0, 0, 0, 0,
    267, 66,  0, 0, 0, 0, 0, 0, 0, 0,
    267, 45,  0, 0, 0, 0, 0, 0, 0, 0,
};
// Each size in turn: its "SameAsPaperSize" row, then its output-size row.
inline constexpr auto kSourceRowsOneTray = words::Rows(
    kNoTrayRows, EffectiveSizeRows<kSourceSizes, 0, 8>(kEachSizeInTurn, {}, SourceAnswers<true>));
inline constexpr auto kSourceRowsOther = words::Rows(
    kNoTrayRows, EffectiveSizeRows<kSourceSizes, 0, 8>(kEachSizeInTurn, {}, SourceAnswers<false>));
inline constexpr RuleGroup kByFeeder[] = {{810, 2, kSourceRowsOneTray}, {0, 0, kSourceRowsOther}};
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols, {}, P, nullptr, kByFeeder,
    ThreeFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// With OHP interleaving on, the interleaving tray by the effective output size; the other sizes from none.
int OhpInterleavingOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}
inline constexpr LONG kOhpSizes[] = {9,   13, 1,  7,   11,  6,   88,  70,  280, 44,  276, 281, 8,  12,
                                     259, 5,  14, 3,   260, 261, 284, 285, 286, 258, 257, 283, 282};
inline constexpr auto kOhpRowsOneTray = EffectiveSizeRows<kOhpSizes, 0, 8>(kEachSizeInTurn, {}, SourceAnswers<true>);
inline constexpr auto kOhpRowsOther = EffectiveSizeRows<kOhpSizes, 0, 8>(kEachSizeInTurn, {}, SourceAnswers<false>);
inline constexpr RuleGroup kOhpByFeeder[] = {{810, 2, kOhpRowsOneTray}, {0, 0, kOhpRowsOther}};
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpSizeIn, kTrayCols, {}, P,
                                                  OhpInterleavingOff, kOhpByFeeder};

// Corner staples need either finisher bit and saddle stitching a saddle bit (4 or 5); double staples as
// the base's.
inline constexpr Arg kStapleFirstRows[] = {
    0,  X, A,            A,
    9,  X, A,            A,
    10, X, A,            A,
    2,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    4,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    8,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    6,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    11, X, AnyFlag(4, 5), AnyFlag(4, 5),
};
inline constexpr size_t kBaseDoubleStaplesAt = 8 * 4;  // the base's rows from double staple 1 on
static_assert(kelvaro::kStaplePositionRows[kBaseDoubleStaplesAt].i == 1);
inline constexpr auto kStaplePositionRows = [] {
  std::array<Arg, std::size(kStapleFirstRows) + std::size(kelvaro::kStaplePositionRows) - kBaseDoubleStaplesAt> out{};
  size_t at = 0;
  for (const Arg& a : kStapleFirstRows) out[at++] = a;
  for (size_t i = kBaseDoubleStaplesAt; i < std::size(kelvaro::kStaplePositionRows); ++i)
    out[at++] = kelvaro::kStaplePositionRows[i];
  return out;
}();
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows, P, nullptr,
    {}, MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// Folding by the output size; "A4Cover" and "9X11" as the output size fold no more.
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {498}, {4097}};
inline constexpr Arg kOutFoldingRows[] = {
    267, 258, 1, 1, 1, 0, 0, 0, 0,
    267, 283, 1, 1, 1, 0, 0, 0, 0,
    267, 8,   X, 1, 1, 0, 0, 0, 0,
    267, 12,  X, 1, 1, 0, 0, 0, 0,
    267, 9,   X, 1, 1, 0, 0, 0, 0,
    267, 13,  X, 1, 1, 0, 0, 0, 0,
    267, 280, X, 1, 0, 0, 0, 0, 0,
    267, 1,   X, 1, 1, 0, 0, 0, 0,
    267, 14,  X, 1, 1, 0, 0, 0, 0,
    267, 5,   X, 1, 1, 0, 0, 0, 0,
    267, 276, X, 1, 0, 0, 0, 0, 0,
    267, 3,   X, 1, 1, 0, 0, 0, 0,
    267, 257, X, 1, 1, 0, 0, 0, 0,
    267, 282, X, 1, 1, 0, 0, 0, 0,
    267, 281, X, 1, 0, 0, 0, 0, 0,
    267, 260, X, 1, 1, 0, 0, 0, 0,
    267, 261, X, 1, 1, 0, 0, 0, 0,
    267, 284, X, 1, 1, 0, 0, 0, 0,
    267, 285, X, 1, 1, 0, 0, 0, 0,
    267, 286, X, 1, 1, 0, 0, 0, 0,
    267, 44,  X, 1, 0, 0, 0, 0, 0,
    9,   X,   1, 1, 1, 0, 0, 0, 0,
    13,  X,   1, 1, 1, 0, 0, 0, 0,
    3,   X,   1, 1, 1, 0, 0, 0, 0,
    258, X,   1, 1, 1, 0, 0, 0, 0,
    283, X,   1, 1, 1, 0, 0, 0, 0,
    8,   X,   X, 1, 1, 0, 0, 1, 1,
    12,  X,   X, 1, 1, 0, 0, 1, 1,
    9,   X,   X, 1, 1, 1, 1, 1, 1,
    13,  X,   X, 1, 1, 0, 0, 0, 0,
    280, X,   X, 1, 0, 0, 0, 1, 1,
    1,   X,   X, 1, 1, 1, 1, 1, 1,
    14,  X,   X, 1, 1, 0, 0, 1, 1,
    5,   X,   X, 1, 1, 0, 0, 1, 1,
    276, X,   X, 1, 0, 0, 0, 1, 1,
    3,   X,   X, 1, 1, 0, 0, 1, 1,
    257, X,   X, 1, 1, 0, 0, 1, 1,
    282, X,   X, 1, 1, 0, 0, 1, 1,
    281, X,   X, 1, 0, 0, 0, 0, 0,
    260, X,   X, 1, 1, 0, 0, 1, 1,
    261, X,   X, 1, 1, 0, 0, 1, 1,
    284, X,   X, 1, 1, 0, 0, 0, 0,
    285, X,   X, 1, 1, 0, 0, 1, 1,
    286, X,   X, 1, 1, 0, 0, 0, 0,
    44,  X,   X, 1, 0, 0, 0, 0, 0,
};
inline constexpr auto kOutFoldingAllRows = words::Rows(kOutFoldingRows, kFolioTailRows);
static_assert(kOutFoldingAllRows.size() == 86 * 9);
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldingCols6,
                                                kOutFoldingAllRows, P, nullptr, {},
                                                SlotFlags<&Model::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>,
                                                FlagCall::AtFirstFlagRow};

// No duplex for the special paper types of the bypass tray and of automatic selection.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexTypeRows = GeneratedRows<5, std::size(kBypassNoDuplex)>([](auto line) {
  for (LONG type : kBypassNoDuplex) line({type, 4, 1, 0, 0});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
inline constexpr RuleInput kDuplexTypeApsIn[] = {{4102}, {265}, {16}};
inline constexpr auto kDuplexTypeApsRows = GeneratedRows<5, std::size(kAutoNoDuplex)>([](auto line) {
  for (LONG type : kAutoNoDuplex) line({type, 7, 1, 0, 0});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexTypeApsIn, kDuplexCols,
                                                   kDuplexTypeApsRows};

// Switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_SADDLE_STITCHINGtoPAPERTYPE{"CSR_SADDLE_STITCHINGtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};

// Saddle stitching and the saddle unit take paper, covers and insert sheets from "Auto", "Tray3", "Tray4" and
// "Tray5", and "Tray6" with the feeder of "Tray6" alone.
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {4112}, {265}};
template <LONG H>
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, A, P, P, A, A, A, H, P,
    0,  2, A, P, P, A, A, A, H, P,
    0,  1, A, P, P, A, A, A, H, P,
};
inline constexpr RuleGroup kSaddleSourceByFeeder[] = {{810, 2, kSaddleSourceRows<A>}, {0, 0, kSaddleSourceRows<P>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{
    "CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner, kSaddleSourceIn, kSaddleSourceCols, {}, A, nullptr,
    kSaddleSourceByFeeder};
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 257, 4, 11, 268};
template <LONG H>
inline constexpr Arg kSaddleSheetRows[] = {
    11, X, 1, P, P, A, A, A, H, P,
    0,  2, 1, P, P, A, A, A, H, P,
    0,  1, 1, P, P, A, A, A, H, P,
};
inline constexpr RuleGroup kSaddleSheetByFeeder[] = {{810, 2, kSaddleSheetRows<A>}, {0, 0, kSaddleSheetRows<P>}};
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {4112}, {404}, {407}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, kSheetTrayCols, {}, A, nullptr,
    kSaddleSheetByFeeder};
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {4112}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackIn, kSheetTrayCols, {}, A, nullptr,
    kSaddleSheetByFeeder};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {4112}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kSheetTrayCols, {}, A, nullptr,
    kSaddleSheetByFeeder};

// The high-capacity stacker takes no special paper from the bypass tray or by automatic selection.
inline constexpr LONG kBypassNoStacker[] = {2, 9, 68, 58, 55, 3};
inline constexpr LONG kAutoNoStacker[] = {2, 29, 68, 58, 55, 3, 65};
inline constexpr RuleInput kTypeStackerIn[] = {{388}, {4102}, {265}, {444}};
inline constexpr Arg kStackerCols[] = {0, 1};
inline constexpr auto kTypeStackerRows =
    GeneratedRows<5, std::size(kBypassNoStacker) + std::size(kAutoNoStacker)>([](auto line) {
      for (LONG type : kBypassNoStacker) line({type, X, 4, A, P});
      for (LONG type : kAutoNoStacker) line({X, type, 7, A, P});
    });
inline constexpr RuleSpec CSR_PAPERTYPEtoOUTPUTSELECTION{"CSR_PAPERTYPEtoOUTPUTSELECTION", kOwner, kTypeStackerIn,
                                                         kStackerCols, kTypeStackerRows};

// Staple positions by the paper type: each type's staples (1 to 10) allowed or not; no saddle stitching.
struct TypeStaples {
  LONG type;
  bool staples;
};
template <size_t N, size_t Lead>
constexpr auto TypeStapleRows(const TypeStaples (&types)[N], std::array<LONG, Lead> lead) {
  std::array<Arg, N * (Lead + 1 + 12)> out{};
  size_t at = 0;
  for (const TypeStaples& t : types) {
    for (LONG v : lead) out[at++] = v;
    out[at++] = t.type;
    out[at++] = A;
    for (int s = 1; s <= 10; ++s) out[at++] = t.staples ? A : P;
    out[at++] = P;
  }
  return out;
}
inline constexpr TypeStaples kTypeStaples[] = {{22, true}, {2, false}, {3, false}, {56, true}, {9, false},
                                                 {68, false}, {58, false}, {54, true}, {55, false}};
inline constexpr TypeStaples kAutoStaples[] = {{22, true},  {56, true},  {54, true},  {2, false}, {3, false},
                                               {68, false}, {58, false}, {55, false}, {24, false}, {66, false},
                                               {67, false}, {29, false}, {63, true},  {65, false}};
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {320}};
inline constexpr auto kOutBinTypeRows = TypeStapleRows(kTypeStaples, std::array<LONG, 1>{4});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kStapleCols12,
                                                kOutBinTypeRows};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {320}};
inline constexpr auto kOutBinTypeApsRows = TypeStapleRows(kAutoStaples, std::array<LONG, 1>{7});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn,
                                                   kStapleCols12, kOutBinTypeApsRows};

// Mixed-size staples and punches only from "Auto" and the bypass tray.
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 11, 268};
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {265}};
inline constexpr auto kMixSourceRows = GeneratedRows<4, 3 * std::size(kFixedTrays)>([](auto line) {
  for (LONG tray : kFixedTrays) line({9, X, tray, P});
  for (LONG tray : kFixedTrays) line({10, X, tray, P});
  for (LONG tray : kFixedTrays) line({X, 5, tray, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// While a cover or insert sheet comes from "Tray5": staples by the paper type, no fold-only saddle unit and
// no punches on the special paper types.
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr auto kCoverTypeStapleRows = TypeStapleRows(kTypeStaples, std::array<LONG, 0>{});
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn,
                                                  kStapleCols12, kCoverTypeStapleRows, A, kCoversElsewhere};
inline constexpr LONG kNoSaddleFold[] = {56, 1, 2, 9, 68, 58, 54, 55, 3};
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4112}};
inline constexpr auto kCoverFoldRows = GeneratedRows<3, std::size(kNoSaddleFold)>([](auto line) {
  for (LONG type : kNoSaddleFold) line({type, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kOwner, kCoverFoldIn, {},
                                                      kCoverFoldRows, A, kCoversElsewhere};
inline constexpr LONG kNoPunch[] = {56, 2, 9, 68, 58, 55, 3};
inline constexpr RuleInput kCoverTypePunchIn[] = {{388}, {341}};
inline constexpr auto kCoverTypePunchRows = GeneratedRows<7, std::size(kNoPunch)>([](auto line) {
  for (LONG type : kNoPunch) line({type, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverTypePunchIn,
                                                      kPunchCols6, kCoverTypePunchRows, A, kCoversElsewhere};

// "Tray1", "Tray2" and "Tray7" do not fold; "Tray6" neither but with the feeder of "Tray6" alone, the feeder
// read only after the other trays' rows.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    1,   A, P, P, P, P, P,
    3,   A, P, P, P, P, P,
    268, A, P, P, P, P, P,
};
inline constexpr Arg kFoldFeederTrayRows[] = {
    11,  A, P, P, P, P, P,
};
inline constexpr RuleGroup kFoldSourceByFeeder[] = {{810, 2, {}}, {0, 0, kFoldFeederTrayRows}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, kFoldingCols6,
                                                kFoldSourceRows, A, nullptr, kFoldSourceByFeeder, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// The paper types that fold, from "Tray5" and by automatic selection.
inline constexpr LONG kBypassNoFold[] = {1, 2, 9, 68, 58, 54, 55, 3};
inline constexpr LONG kAutoNoFold[] = {1, 2, 24, 29, 68, 58, 54, 55, 3, 64, 65, 66, 67};
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr auto kTypeFoldRows =
    GeneratedRows<8, 2 + std::size(kBypassNoFold) + std::size(kAutoNoFold)>([](auto line) {
      line({56, X, 4, A, A, A, P, P});
      for (LONG type : kBypassNoFold) line({type, X, 4, P, P, P, P, P});
      line({X, 56, 7, A, A, A, P, P});
      for (LONG type : kAutoNoFold) line({X, type, 7, P, P, P, P, P});
    });
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldKindCols5,
                                                 kTypeFoldRows};

// No punches on the special paper types of the bypass tray and of automatic selection.
inline constexpr LONG kAutoNoPunch[] = {56, 2, 29, 68, 58, 55, 3, 65};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr auto kPunchTypeRows = GeneratedRows<8, std::size(kNoPunch)>([](auto line) {
  for (LONG type : kNoPunch) line({4, type, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn,
                                                       kPunchCols6, kPunchTypeRows};
inline constexpr RuleInput kPunchTypeApsIn[] = {{265}, {4102}, {341}};
inline constexpr auto kPunchTypeApsRows = GeneratedRows<8, std::size(kAutoNoPunch)>([](auto line) {
  for (LONG type : kAutoNoPunch) line({7, type, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kPunchTypeApsIn,
                                                          kPunchCols6, kPunchTypeApsRows};

using rule_hooks::RowHolds;
// OHP interleaving needs OHP paper: from "Auto" as the paper type for automatic selection, from "Tray5" as
// the paper type. The two paper types are read first, then each row built from them is tested.
int OhpPaperForTheSource(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), autoType = GetAttrInt(&set, 4102);
  if (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}})) return value_tests::Decide(result, P);
  if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}})) return value_tests::Decide(result, P);
  return value_tests::Decide(result, A);
}
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {},
                                                        A, OhpPaperForTheSource};
inline constexpr RuleInput kOhpBinTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpBinTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner, kOhpBinTypeIn,
                                                           {}, kOhpBinTypeRows};

// Paper, covers and insert sheets from "Tray1", "Tray2" and "Tray7" take the double staples and punch edges
// that the sheet's orientation leaves (Flag 0); "Tray6" too but with the feeder of "Tray6" alone, the feeder
// read only after the other trays' rows.
inline constexpr RuleInput kSourceStapleIn[] = {{265}};
inline constexpr Arg kSourceFlagRows[] = {
    1,   Flag(0),
    3,   Flag(0),
    268, Flag(0),
};
inline constexpr Arg kSourceFeederTrayRows[] = {
    11,  Flag(0),
};
inline constexpr RuleGroup kSourceFlagByFeeder[] = {{810, 2, {}}, {0, 0, kSourceFeederTrayRows}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceStapleIn, {},
                                                       kSourceFlagRows, A, nullptr, kSourceFlagByFeeder, kStapleFlag,
                                                       FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceStapleIn, {},
                                                      kSourceFlagRows, A, nullptr, kSourceFlagByFeeder, kPunchFlag,
                                                      FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr Arg kSheetTrayFlagRows[] = {
    1, 1,   Flag(0),
    1, 3,   Flag(0),
    1, 268, Flag(0),
};
inline constexpr Arg kSheetFeederTrayRows[] = {
    1, 11,  Flag(0),
};
inline constexpr RuleGroup kSheetFlagByFeeder[] = {{810, 2, {}}, {0, 0, kSheetFeederTrayRows}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{
    "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner, kFrontTrayIn, {}, kSheetTrayFlagRows, A, nullptr,
    kSheetFlagByFeeder, kStapleFlag, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{
    "CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn, {}, kSheetTrayFlagRows, A, nullptr,
    kSheetFlagByFeeder, kStapleFlag, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{
    "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner, kInsertTrayIn, {}, kSheetTrayFlagRows, A, nullptr,
    kSheetFlagByFeeder, kStapleFlag, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// OHP interleaving excludes the stacker and every staple, punch and fold.
inline constexpr RuleInput kStackerOhpIn[] = {{444}, {481}};
inline constexpr Arg kStackerOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kStackerOhpIn, {}, kStackerOhpRows};
inline constexpr Arg kFinishingOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, {}, kFinishingOhpRows};
inline constexpr RuleInput kPunchOhpIn[] = {{341}, {481}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchOhpIn,
                                                            {}, kFinishingOhpRows};
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kFinishingOhpRows};

// A confidential box print needs its box number, and with a set document name that name.
int BoxNumberGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 435) <= 0) return 0;
  *result = A;
  return 1;
}
inline constexpr RuleInput kBoxNumberIn[] = {{334}, {435, kAttrString}};
inline constexpr Arg kBoxNumberRows[] = {
    3, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER{"CSR_PRINTTYPEtoBOXNUMBER", kOwner, kBoxNumberIn, {},
                                                   kBoxNumberRows, A, BoxNumberGiven};
int DocumentNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 347) <= 0) return 0;
  *result = A;
  return 1;
}
inline constexpr RuleInput kDocumentNameIn[] = {{334}, {335}};
inline constexpr Arg kDocumentNameRows[] = {
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kDocumentNameIn, {},
                                                      kDocumentNameRows, A, DocumentNameGiven};

// ---- device options

// The base's rule on the job owner's names, under this class's name.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A,
                                              JobOwnerNamesGiven};

// The trays and paper types that the high-capacity feeder option no longer offers go back to "Auto",
// "Tray1" and "Anything"; OHP interleaving from a removed tray ends.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4102};
    static constexpr LONG kBothFeederTrays[] = {11, 268};
    static constexpr LONG kSecondFeederTray[] = {268};
    static constexpr LONG kOneTrayFeederTypes[] = {2, 3, 68, 58, 55, 24, 66, 67, 29, 61, 63, 62, 64, 65};
    CAttrSet local(false);
    if (!GatherTargets(set, kTargets, local)) return 1;
    const LONG feeder = GetAttrInt(set, 810);
    std::span<const LONG> removed;
    if (feeder == 0) removed = kBothFeederTrays;
    else if (feeder == 2) removed = kSecondFeederTray;
    else if (feeder != 1) return 1;
    auto write = [&](std::initializer_list<Arg> values) {
      AssignAttributeValues(&local, std::span<const Arg>(values.begin(), values.size()));
    };
    if (OneOf(GetAttrInt(set, 265), removed)) write({7, X, X, X, X, X, X});
    if (OneOf(GetAttrInt(set, 389), removed)) write({X, 0, 7, X, X, X, X});
    if (OneOf(GetAttrInt(set, 407), removed)) write({X, X, X, 1, X, X, X});
    if (OneOf(GetAttrInt(set, 408), removed)) write({X, X, X, X, 1, X, X});
    if (OneOf(GetAttrInt(set, 409), removed)) write({X, X, X, X, X, 1, X});
    if (feeder != 2 && OneOf(GetAttrInt(set, 4102), kOneTrayFeederTypes)) write({X, X, X, X, X, X, 48});
    return 1;
  }
};

inline constexpr LONG kTrayFolds[] = {1, 2, 3};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_PaperType,
    AC_PaperTypeForAPS,
    // Constraint rules: paper sizes, staples, folding, duplex and saddle stitching.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_PAPERTYPEtoOUTPUTSELECTION,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Constraint rules: paper types against bins, covers, punches and folds.
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_SADDLE_STITCHINGtoPAPERTYPE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    // Constraint rules: OHP sheets, trays against staples and punches, and confidential box prints.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_HDD,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    // Device options.
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_FoldedPaperTray<kTrayFolds>>,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 53);

// ---- records

// The feeder option read over the field of trays 6 and 7.
inline constexpr StatusSpec kDevice{kFeederRead};
// The feeder option in place of the tray option, the ROM version after the application link, and no largest
// booklet number.
inline constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kFeederWrite},      {kOwnerToAppLinkWrites}, {kRomVersionWrite}, {kPageSaveOnWrites}, {kHeaderPrintWrite},
    {kSendMailToBookletTrayWrites}, {kSizeGroupOnWrites, kDeviceTexts, kPasswords}};
inline constexpr DeviceSpec kDeviceUpdate9x[] = {
    {kFeederWrite},      {kOwnerToAppLinkWrites}, {kRomVersionWrite}, {kPageSaveOnWrites},
    {kSendMailToBookletTrayWrites}, {kSizeGroupOnWrites, kDeviceTexts, kPasswords}};

}  // namespace
}  // namespace enhpl
}  // namespace kelvaro

using namespace kelvaro::enhpl;

CQvDdmKelvaroEnhPL::CQvDdmKelvaroEnhPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKelvaroEnhance_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                             defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmKelvaroEnhPL::CreateIgnoreIDTable();
}

CQvDdmKelvaroEnhPL::~CQvDdmKelvaroEnhPL() = default;

void CQvDdmKelvaroEnhPL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmKelvaroEnhPL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKelvaroEnhPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKelvaroEnhance_a::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmKelvaroEnhPL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmKelvaroEnhPL::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt)
                                                  : std::span<const DeviceSpec>(kDeviceUpdate9x));
}

int CQvDdmKelvaroEnhPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                     std::unique_ptr<CConstraintRule> scratch, int* a,
                                                                     int* b, int* ab) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  int inA[20] = {}, inB[20] = {}, inFeeder[20] = {};
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kelvaro::kTrayUserWindow, kelvaro::kTrayBUserWindow, kFeederUserWindow};
  int* const arrays[] = {inA, inB, inFeeder};
  UserPaperFlagsEach(*this, windows, arrays);
  for (int i = 0; i < 20; ++i) {
    if (a && inA[i]) a[i] = 1;
    if (b && inB[i]) b[i] = 1;
    if (ab && inFeeder[i]) ab[i] = 1;
  }
  return 1;
}

int CQvDdmKelvaroEnhPL::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int, int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // No size row matched: a user paper by its edges, the saddle bits added to the staple bits.
    const int k = UserSizeIndex(EffectiveOutputSize(set));
    if (k < 0) return 0;
    // One read of user paper k + 1, both windows.
    LONG x = 0, y = 0;
    char name[64] = {};
    if (!GetForm(k + 1, &x, &y, name, sizeof name)) return 0;
    return (EdgesInWindow(kelvaro::kStapleUserWindow, x, y) ? 3 : 0) |
           (EdgesInWindow(kelvaro::kStapleWideUserWindow, x, y) ? 0x30 : 0);
  });
}
