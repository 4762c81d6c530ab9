// The setting converters, constraint rules and device options of CQvDdmTolbrisk.
#pragma once

#include <array>

#include "settingslib/models/pontisk/pontisk_rules.h"
#include "settingslib/models/pontisk/pontiskpl2_rules.h"
#include "settingslib/models/sorquin/sorquink_print.h"
#include "settingslib/models/sorquin/sorquink_rules.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/tolbrisk/tolbrisk.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/row_blocks_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace tolbrisk {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmTolbrisk";

// ---- converters

using tembrol::AC_PaperColorAPS;
// The resolution with 1200 dpi; it looks its targets up before it asks the print mode and the guarantee.
inline constexpr Arg k1200Row[] = {
    "1200", 1200, 1200, 4,
};
inline constexpr auto kResNormalRows = words::Rows(frelsk::kResNormalRows, k1200Row);
inline constexpr auto kResRows = words::Rows(frelsk::kResRows, k1200Row);
inline constexpr ConverterSpec kResNormal{"AC_Res", 1007, frelsk::kResT, kResNormalRows,
                                          frelsk::kNormalUnguaranteed};
inline constexpr ConverterSpec kRes{"AC_Res", 1007, frelsk::kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResNormal}, {&kRes}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});
using sorquink::AC_BarcodeMode;
using pontisk::pl2::AC_DashedLineCycle;

// Separator sheets (4116): trays 3 and 4 of the tray module with trays 3 and 4 (805 = 1), else its large trays.
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr Arg kSeparatorModuleRows[] = {
    "Off",   0,
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr Arg kSeparatorLargeRows[] = {
    "Off",        0,
    "Tray1",      1,
    "Tray2",      3,
    "Tray5",      4,
    "MSI",        4,
    "Tray3Large", 261,
    "Tray4Large", 262,
};
inline constexpr ConvGate kModuleTrays[] = {{805, words::kOne}};
inline constexpr ConverterSpec kSeparatorModule{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorModuleRows,
                                                kModuleTrays};
inline constexpr ConverterSpec kSeparatorLarge{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorLargeRows};
inline constexpr ConverterChoice kSeparatorChoices[] = {{&kSeparatorModule}, {&kSeparatorLarge}};
// The tray module asked after the target, before the words.
inline constexpr ChoiceSpec AC_SeparatorSheet = TargetsBeforeTheChoice({"AC_SeparatorSheet", kSeparatorChoices});

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

// ---- rules

// User paper n at flag n - 1 (slot 123), the custom size at flag 20 (slot 124).
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr LONG kOutBinSizes[] = {9, 8, 13, 12, 259, 1, 14, 5, 3, 258, 257};
inline constexpr LONG kBookletSizes[] = {9, 8, 12, 1, 14, 5, 3, 257};
inline constexpr RuleInput kOutBinIn[] = {{262}, {8}};
inline constexpr Arg kSideTrayRows[] = {
    words::kSameAsPaperSize, 261, P,
    261,                     X,   P,
    X,                       X,   A,
};
inline constexpr auto kBookletRows = [] {
  std::array<Arg, 3 * std::size(kBookletSizes)> rows{};
  size_t at = 0;
  for (LONG size : kBookletSizes) {
    rows[at++] = size;
    rows[at++] = X;
    rows[at++] = A;
  }
  return rows;
}();
inline constexpr auto kOtherBinRows =
    EffectiveSizeRows<kOutBinSizes, 0, 1>(kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 1>{A}; });
// With finisher 3 also 12X18, the custom size and the user papers within the range.
inline constexpr auto kFinisher3Rows = [] {
  std::array<Arg, 3 * (2 + 1 + 20 + 20)> rows{};
  size_t at = 0;
  auto row = [&](Arg output, Arg paper, Arg result) {
    rows[at++] = output;
    rows[at++] = paper;
    rows[at++] = result;
  };
  row(words::kSameAsPaperSize, 260, A);
  row(words::kSameAsPaperSize, pontisk::kCustomSize, Flag(20));
  for (LONG user : words::kUserSizes) row(words::kSameAsPaperSize, user, UserFlag(user));
  row(260, X, A);
  for (LONG user : words::kUserSizes) row(user, X, UserFlag(user));
  return rows;
}();
// The bin read once: the main tray (1, 23) takes every size; other bins than the side and booklet trays try the
// finisher 3 sizes once the common ones did not match. The flags are asked on every check, before the bin.
inline constexpr LONG kMainTrayBins[] = {1, 23};
inline constexpr LONG kSideTrayBin[] = {15};
inline constexpr LONG kBookletBin[] = {21};
inline constexpr rule_hooks::RowBlock kOutBinBlocks[] = {
    {kMainTrayBins, true},
    {kSideTrayBin, false, kSideTrayRows},
    {kBookletBin, false, kBookletRows},
    {{}, false, kOtherBinRows, 807, 3, kFinisher3Rows},
};
inline constexpr rule_hooks::RowBlocksByValue kOutBinByBin{266, kOutBinBlocks, kOutBinIn, {}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinIn, {}, {}, P,
                                               rule_hooks::RowBlocksByValueHook<kOutBinByBin>, {}, OutBinFlags,
                                               FlagCall::BeforeHook};

inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, {}, {}, {}};

// A poster is 1-up; a booklet is neither 16-up nor 32-up.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    1,  1, A,
    X,  1, P,
    16, 2, P,
    32, 2, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, {},
                                                   kNupComposeRows};

// Saddle stitching (4112 = 2) from the bypass tray or by automatic selection on plain, high-quality, recycled
// and user paper types only.
int WithoutSaddleStitch(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kSaddleTypes[] = {10, 0, 11, 13, 14, 15, 16, 17};
inline constexpr RuleInput kSaddleTypeIn[] = {{265}, {388}, {4102}};
inline constexpr auto kSaddleTypeRows = [] {
  std::array<Arg, 4 * (std::size(kSaddleTypes) + 1 + std::size(kSaddleTypes) + 2 + 1)> rows{};
  size_t at = 0;
  auto row = [&](Arg source, Arg type, Arg apsType, Arg result) {
    for (Arg v : {source, type, apsType, result}) rows[at++] = v;
  };
  for (LONG t : kSaddleTypes) row(words::kTray5, t, X, A);
  row(words::kTray5, X, X, P);
  row(7, X, 48, A);
  for (LONG t : kSaddleTypes) row(7, X, t, A);
  row(7, X, X, P);
  row(X, X, X, A);
  return rows;
}();
inline constexpr RuleSpec CSR_SADDLESTAPLEtoPAPERTYPE{"CSR_SADDLESTAPLEtoPAPERTYPE", kOwner, kSaddleTypeIn, {},
                                                      kSaddleTypeRows, P, WithoutSaddleStitch};

// No front cover from a large tray with folding.
inline constexpr RuleInput kFoldFrontCoverIn[] = {{404}, {407}, {4112}};
inline constexpr Arg kFoldFrontCoverRows[] = {
    1, 261, 1, P,
    1, 262, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoFACECOVERBIN{"CSR_FOLDINGtoFACECOVERBIN", kOwner, kFoldFrontCoverIn, {},
                                                    kFoldFrontCoverRows};

// Separator sheets neither with folding nor with OHP interleaf sheets.
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldSeparatorRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kFoldSeparatorRows, P};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             sorquink::kOhpSeparatorIn, {},
                                                             sorquink::kOhpSeparatorRows, P};

// With a cover or insert sheet from the bypass tray: paper types by output bin (1, 15, 12, 23, 21); the finisher
// kind is read once the first five types did not match.
inline constexpr auto kCoverHook = FactHook<&CQvDdmPontisk_a::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleInput kCoverBinTypeIn[] = {{388}, {266}};
inline constexpr Arg kCoverBinCols[] = {1, 15, 12, 23, 21};
// One row per paper type, to the finisher (bin 12) when `finisher`; with `ThenCoated` a last row for type 25.
template <bool ThenCoated, size_t N>
constexpr auto CoverBinTypeRows(const LONG (&types)[N], bool finisher) {
  std::array<Arg, 6 * (N + (ThenCoated ? 1 : 0))> rows{};
  size_t at = 0;
  auto row = [&](LONG type, bool toFinisher) {
    for (Arg v : {Arg(type), Arg(A), Arg(A), Arg(toFinisher ? A : P), Arg(A), Arg(P)}) rows[at++] = v;
  };
  for (LONG t : types) row(t, finisher);
  if (ThenCoated) row(25, false);
  return rows;
}
inline constexpr LONG kCoverBinFirstTypes[] = {3, 9, 12, 29, 30};
inline constexpr LONG kCoverBinKindTypes[] = {1, 2, 7, 8, 24};
inline constexpr auto kCoverBinFirstRows = CoverBinTypeRows<false>(kCoverBinFirstTypes, false);
template <bool Finisher3>
inline constexpr auto kCoverBinTypeRows = CoverBinTypeRows<true>(kCoverBinKindTypes, Finisher3);
inline constexpr RuleGroup kCoverBinTypeGroups[] = {{807, 3, kCoverBinTypeRows<true>},
                                                    {0, 0, kCoverBinTypeRows<false>}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverBinTypeIn, kCoverBinCols, kCoverBinFirstRows, A, kCoverHook,
    kCoverBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// With a cover or insert sheet from the bypass tray: no staples on some paper types; with finisher 3 the
// thick, reversed and coated types take every staple but the saddle stitch. The finisher kind is read once the
// first five types did not match.
inline constexpr RuleInput kCoverStapleIn[] = {{388}, {320}};
inline constexpr auto kStapleCols = [] {
  std::array<Arg, 12> cols{};
  for (size_t k = 0; k < cols.size(); ++k) cols[k] = static_cast<LONG>(k);
  return cols;
}();
// One row per paper type: no staple, or with `allButSaddle` every staple but the saddle stitch; with
// `ThenCoated` a last row for type 25 (no staple).
template <bool ThenCoated, size_t N>
constexpr auto CoverStapleRows(const LONG (&types)[N], bool allButSaddle) {
  std::array<Arg, 13 * (N + (ThenCoated ? 1 : 0))> rows{};
  size_t at = 0;
  auto row = [&](LONG type, bool some) {
    rows[at++] = type;
    for (int k = 0; k < 12; ++k) rows[at++] = k == 0 || (some && k < 11) ? A : P;
  };
  for (LONG t : types) row(t, allButSaddle);
  if (ThenCoated) row(25, false);
  return rows;
}
inline constexpr LONG kCoverStapleFirstTypes[] = {12, 3, 9, 29, 30};
inline constexpr LONG kCoverStapleFinisher3Types[] = {22, 1, 2, 7, 8, 24};
inline constexpr LONG kCoverStapleOtherTypes[] = {1, 7, 2, 8, 24};
inline constexpr auto kCoverStapleFirstRows = CoverStapleRows<false>(kCoverStapleFirstTypes, false);
inline constexpr auto kCoverStapleFinisher3Rows = CoverStapleRows<true>(kCoverStapleFinisher3Types, true);
inline constexpr auto kCoverStapleOtherRows = CoverStapleRows<true>(kCoverStapleOtherTypes, false);
inline constexpr RuleGroup kCoverStapleGroups[] = {{807, 3, kCoverStapleFinisher3Rows},
                                                   {0, 0, kCoverStapleOtherRows}};
inline constexpr RuleSpec CSR_COVERTYPEtoSTAPLEPOSITION{
    "CSR_COVERTYPEtoSTAPLEPOSITION", kOwner, kCoverStapleIn, kStapleCols, kCoverStapleFirstRows, A, kCoverHook,
    kCoverStapleGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};

// Three holes (445 = 2) against the staple across the punched edge, by the sheet's turn: the turn asked first on
// every check, then the holes read once; three holes try the rows of that turn only, any other number none.
int SheetThenThreeHoles(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kStaplePunchIn[] = {{262}, {341}, {320}};
inline constexpr Arg kStaplePunchPortraitRows[] = {
    258, 1, 8, P,
    258, 3, 4, P,
    283, 1, 8, P,
    283, 3, 4, P,
    257, 2, 2, P,
    257, 4, 6, P,
    282, 2, 2, P,
    282, 4, 6, P,
};
inline constexpr Arg kStaplePunchLandscapeRows[] = {
    257, 1, 8, P,
    257, 3, 4, P,
    282, 1, 8, P,
    282, 3, 4, P,
    258, 2, 2, P,
    258, 4, 6, P,
    283, 2, 2, P,
    283, 4, 6, P,
};
inline constexpr RuleGroup kStaplePunchGroups[] = {{0, 0, kStaplePunchPortraitRows},
                                                   {0, 0, kStaplePunchLandscapeRows}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchIn, {}, {}, A, nullptr,
                                             kStaplePunchGroups, nullptr, FlagCall::BeforeRows,
                                             SheetThenThreeHoles};

// No OHP interleaf sheets into the high-capacity stacker.
inline constexpr RuleInput kStackerOhpIn[] = {{444}, {481}};
inline constexpr Arg kStackerOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kStackerOhpIn, {}, kStackerOhpRows};

inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, pontisk::pl2::kModeResIn,
                                                    {}, pontisk::pl2::kModeResRows};
// Barcode on only with the automatic resolution; a barcode value other than 0 and 1 is refused.
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner,
                                                      sorquink::kBarcodeResIn, {}, kBarcodeResRows, P};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, sorquink::kBarcodeTonerIn,
                                                     {}, sorquink::kBothOnRows};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, sorquink::kBarcodeLightIn, {},
                                                   sorquink::kBothOnRows};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// A cover or insert sheet from the bypass tray not into the high-capacity stacker with finisher 1.
inline constexpr RuleInput kManualFrontIn[] = {{404}, {407}, {807}, {444}};
inline constexpr RuleInput kManualBackIn[] = {{405}, {408}, {807}, {444}};
inline constexpr RuleInput kManualInsertIn[] = {{406}, {409}, {807}, {444}};
inline constexpr Arg kManualStackerRows[] = {
    1, words::kTray5, 1, 1, P,
};
inline constexpr RuleSpec CSR_MANUALTRAYtoOUTPUTSELECTION_FACE{"CSR_MANUALTRAYtoOUTPUTSELECTION_FACE", kOwner,
                                                               kManualFrontIn, {}, kManualStackerRows};
inline constexpr RuleSpec CSR_MANUALTRAYtoOUTPUTSELECTION_BACK{"CSR_MANUALTRAYtoOUTPUTSELECTION_BACK", kOwner,
                                                               kManualBackIn, {}, kManualStackerRows};
inline constexpr RuleSpec CSR_MANUALTRAYtoOUTPUTSELECTION_INS{"CSR_MANUALTRAYtoOUTPUTSELECTION_INS", kOwner,
                                                              kManualInsertIn, {}, kManualStackerRows};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, sorquink::kBarcodeBoxIn,
                                                      {}, sorquink::kBarcodeBoxRows};

// ---- device options

inline constexpr OffDeviceSpec DEVAC_DuplexUnit{"DEVAC_DuplexUnit"};
inline constexpr OffDeviceSpec DEVAC_HddToOffset{"DEVAC_HddToOffset"};
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};
// Separator sheets off when they name trays the fitted tray module lacks.
class DEVAC_TrayModuleSelect2 : public CAttrConverter {
 public:
  explicit DEVAC_TrayModuleSelect2(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayModuleSelect2") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace tolbrisk
