// The constraint rules, device-option converters and device-option rules of CQvDdmGorvic.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace gorvic {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmGorvic";

// The paper sizes of the model, in the order the rules take them: the named sizes, then "User1" to "User20".
inline constexpr LONG kNamedSizes[] = {270, 66, 8, 12, 9, 13, 11, 31, 271, 73, 43, 28, 37, 20, 27, 1, 5, 14, 7, 45,
                                       276, 3};
inline constexpr auto kAllSizes = words::Rows(kNamedSizes, words::kUserSizes);
static_assert(kAllSizes.size() == 42);

using value_tests::OneOf;

// A tray-module option (808), a size, and the answers per column.
template <size_t Cols>
struct OptionSize {
  LONG option;
  LONG size;
  std::array<LONG, Cols> answers;
};
// The rows over (output size 262, paper size 8, tray module 808, columns): "SameAsPaperSize" with each case's
// paper size, then each case's size as the output size with any paper size, in the cases' order.
template <size_t N, size_t Cols>
constexpr auto OptionSizeRows(const std::array<OptionSize<Cols>, N>& cases) {
  constexpr size_t kStride = 3 + Cols;
  std::array<Arg, 2 * N * kStride> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (const OptionSize<Cols>& c : cases) {
      rows[at++] = run == 0 ? Arg(kSameAsPaperSize) : Arg(c.size);
      rows[at++] = run == 0 ? Arg(c.size) : Arg(X);
      rows[at++] = c.option;
      for (LONG v : c.answers) rows[at++] = v;
    }
  return rows;
}

// 1. OHP interleaving for a single copy only: the copies are read first, then the row built from them is tested.
int SingleCopy(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kOwner, kOhpCopiesIn, {}, {}, 1,
                                                     SingleCopy};

// 2. The sizes above A4 only onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    8,   kSameAsPaperSize, P,
    12,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
    276, kSameAsPaperSize, P,
    3,   kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 3. The trays each effective size is fed from (columns "Auto", "Tray1" 1, "Tray1" 272, "Tray2", "MSI"), by the
// tray module fitted.
constexpr std::array<LONG, 5> SourceAnswers(LONG option, LONG size) {
  const bool large = OneOf(size, {270, 66, 8, 12, 276, 3}) || (option == 3 && size == 45);
  if (large) return {P, P, P, P, P};
  if (OneOf(size, {9, 1})) return option == 3 ? std::array<LONG, 5>{A, A, P, A, A} : std::array<LONG, 5>{A, P, A, A, A};
  if (option == 3 && OneOf(size, {13, 11, 7})) return {A, A, P, P, A};
  return {P, P, P, P, A};
}
constexpr auto SourceCases() {
  std::array<OptionSize<5>, 2 * kAllSizes.size()> cases{};
  size_t at = 0;
  for (LONG option : {3, 5})
    for (LONG size : kAllSizes) cases[at++] = {option, size, SourceAnswers(option, size)};
  return cases;
}
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {808}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 272, 271, 4};
inline constexpr auto kSourceSizeRows = OptionSizeRows(SourceCases());
static_assert(kSourceSizeRows.size() == 168 * 8);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kSourceSizeRows};

// 4. While interleaving OHP sheets, the sizes and trays they may come from; anything else is prohibited.
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpBinSizeIn[] = {{262}, {8}, {808}, {389}};
inline constexpr auto kOhpBinSizeRows = OptionSizeRows(std::to_array<OptionSize<5>>({
    {3, 9,  {A, A, P, A, P}},
    {3, 13, {A, A, P, P, P}},
    {3, 11, {A, A, P, P, P}},
    {3, 1,  {A, A, P, A, P}},
    {3, 7,  {A, A, P, P, P}},
    {5, 9,  {A, P, A, A, P}},
    {5, 1,  {A, P, A, A, P}},
}));
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpBinSizeIn,
                                                           kTrayCols, kOhpBinSizeRows, 0, OhpSheetsOff};

// 5. Two-sided printing on A4, B5, 8.5X11, 8.5X14, 8.5X13 and 7.25X10.5 only; every other duplex value is
// prohibited.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows =
    EffectiveSizeRows<kAllSizes, 0, 3>(kSameAsPaperFirst, {}, [](LONG size) {
      return OneOf(size, {9, 13, 1, 5, 14, 7}) ? std::array<LONG, 3>{A, A, A} : std::array<LONG, 3>{A, P, P};
    });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows, 0};

// 6. From the bypass tray the postcard and envelope sizes refuse the paper types of other media, one row per
// type, the sizes "SameAsPaperSize" first; OHP interleaving from there takes OHP media only.
int OutsideBypassOrOhp(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOutPaperTypeIn[] = {{262}, {8}, {388}};
inline constexpr LONG kHagakiRefused[] = {0, 22, 10, 21, 3, 9, 24, 25, 26};
inline constexpr LONG kEnvelopeSizes[] = {31, 271, 73, 28, 37, 20, 27};
inline constexpr LONG kEnvelopeRefused[] = {0, 22, 10, 21, 3, 9, 24, 25, 18, 19};
inline constexpr auto kOutPaperTypeRows = words::GeneratedRows<4, 2 * (9 + 7 * 10)>([](auto row) {
  for (bool same : {true, false}) {
    const auto sized = [&](LONG size, LONG type) {
      row({same ? Arg(kSameAsPaperSize) : Arg(size), same ? Arg(size) : Arg(X), type, P});
    };
    for (LONG type : kHagakiRefused) sized(43, type);
    for (LONG size : kEnvelopeSizes)
      for (LONG type : kEnvelopeRefused) sized(size, type);
  }
});
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, kOutPaperTypeIn, {},
                                                  kOutPaperTypeRows, 1, OutsideBypassOrOhp};

// 7 to 9. Posters and booklets at one page per sheet, a poster from the upper left, one-sided; a booklet
// "LongEdge".
inline constexpr Arg kComposeCols[] = {0, 1, 2};
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_NUPtoPAGECOMPOSETYPE, kOwner);
inline constexpr RuleInput kOriginComposeIn[] = {{382}, {321}};
inline constexpr const auto& kOriginComposeRows = common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kOriginComposeIn,
                                                      kComposeCols, kOriginComposeRows};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 10. No stamp on a poster.
int StampEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}, {297}};
inline constexpr Arg kComposeStampRows[] = {
    1, X, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, 1, StampEmpty};

// 11, 12. Two-sided only on plain, high-quality and coated paper: of the bypass tray, and of the automatic
// selection.
inline constexpr LONG kPaperTypes[] = {0, 22, 10, 21, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30, 59, 60, 18, 19, 26};
template <LONG Source>
constexpr auto DuplexTypeRows() {
  return words::GeneratedRows<5, std::size(kPaperTypes)>([](auto row) {
    for (LONG type : kPaperTypes) {
      if (OneOf(type, {0, 10, 24}))
        row({type, Source, A, A, A});
      else
        row({type, Source, A, P, P});
    }
  });
}
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = DuplexTypeRows<words::kMsi>();
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
inline constexpr RuleInput kDuplexApsTypeIn[] = {{4102}, {265}, {16}};
inline constexpr auto kDuplexApsTypeRows = DuplexTypeRows<words::kAutoTray>();
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsTypeIn, kDuplexCols,
                                                   kDuplexApsTypeRows};

// 13. A binding margin on the side the printed page's orientation and the duplex edge allow (columns on the
// orientation: portrait, landscape); anything unlisted is prohibited.
inline constexpr LONG kMarginSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kNupCounts[] = {1, 2, 4, 8, 16, 32};
// Whether `side` suits the orientation `o` of the sheet at `nup` pages per sheet.
constexpr bool SideSuits(LONG side, LONG nup, LONG o) {
  const LONG printed = OneOf(nup, {1, 4, 16}) ? o : (o == words::kPortrait ? words::kLandscape : words::kPortrait);
  return OneOf(side, {1, 2, 6, 8}) ? printed == words::kPortrait : printed == words::kLandscape;
}
constexpr LONG SideAllowed(LONG side, LONG nup, LONG duplex, LONG o) {
  if (side == 0) return A;
  if (OneOf(side, {1, 2, 3, 7}) && duplex == 3) return P;
  if (OneOf(side, {4, 5, 6, 8}) && duplex == 2) return P;
  return SideSuits(side, nup, o) ? A : P;
}
inline constexpr RuleInput kMarginSideIn[] = {{267}, {295}, {16}, {7}};
inline constexpr Arg kOrientationCols[] = {words::kPortrait, words::kLandscape};
inline constexpr auto kMarginSideRows = words::GeneratedRows<5, 162>([](auto row) {
  for (LONG side : kMarginSides)
    for (LONG nup : kNupCounts)
      for (LONG duplex : {1, 2, 3})
        row({side, nup, duplex, SideAllowed(side, nup, duplex, words::kPortrait),
             SideAllowed(side, nup, duplex, words::kLandscape)});
});
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginSideIn, kOrientationCols, kMarginSideRows, 0};

// 14. A binding margin excludes posters and booklets; side 0 is tried first.
inline constexpr Arg kNoMarginComposeRows[] = {
    0, A, A, A,
};
inline constexpr auto kComposeMarginRows = words::Rows(kNoMarginComposeRows, common::kComposeMarginRows);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          common::kComposeMarginIn, common::kComposeCols2,
                                                          kComposeMarginRows};

// 15. The binding margin's side by the orientation of the printed page.
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kMarginNupRows = words::GeneratedRows<4, 48>([](auto row) {
  for (LONG side : std::span(kMarginSides).subspan(1))
    for (LONG nup : kNupCounts)
      row({side, nup, SideSuits(side, nup, words::kPortrait) ? A : P,
           SideSuits(side, nup, words::kLandscape) ? A : P});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows};

// 16, 17. No print-position adjustment with a binding margin, a poster or a booklet.
inline constexpr Arg kAdjustCols[] = {0, 1};
inline constexpr RuleInput kMarginAdjustIn[] = {{267}, {4106}};
inline constexpr const auto& kMarginAdjustRows = common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginAdjustIn,
                                                        kAdjustCols, kMarginAdjustRows};
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kComposeAdjustRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner, kComposeAdjustIn,
                                                          kAdjustCols, kComposeAdjustRows};

// 18 to 21. OHP interleaving: OHP media from the bypass tray, the sheets not OHP media from it, one-sided, and
// from another tray than the paper. The paper-type and tray rules read both values first, then test the row
// built from them.
int OhpMediaFromBypass(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeOhpIn[] = {{265}, {388}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeOhpIn, {}, {}, 1,
                                                        OhpMediaFromBypass};
inline constexpr RuleInput kOhpBinTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpBinTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner, kOhpBinTypeIn,
                                                           {}, kOhpBinTypeRows};
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kOhpCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kOhpCols,
                                                     kDuplexOhpRows};
int OtherTrayOrAuto(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInputOhpBinIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kInputOhpBinIn,
                                                          {}, {}, 1, OtherTrayOrAuto};

// 22. Black-and-white allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 23. Two-sided printing needs the duplex unit.
inline constexpr RuleInput kDuplexUnitIn[] = {{775}, {16}};
inline constexpr Arg kDuplexUnitRows[] = {
    0, 1, A,
    0, 2, P,
    0, 3, P,
    1, 1, A,
    1, 2, A,
    1, 3, A,
};
inline constexpr RuleSpec CSR_DUPLEXUNITtoDUPLEX{"CSR_DUPLEXUNITtoDUPLEX", kOwner, kDuplexUnitIn, {},
                                                 kDuplexUnitRows};

// ---- device options

// Without the duplex unit (775 = 0): one-sided, and a booklet becomes none.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without any tray option the paper comes from the bypass tray without OHP sheets; without the further tray
// "Tray2" becomes "Auto" for the paper and the OHP sheets, which are then switched off.
class DEVAC_TrayModuleSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayModuleSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayModuleSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The further tray needs the tray module of the first kind; other values are prohibited.
inline constexpr RuleInput kTrayModuleIn[] = {{808}, {809}};
inline constexpr Arg kTrayModuleRows[] = {
    0, 0, A,
    0, 5, P,
    3, 0, A,
    3, 5, A,
    5, 0, A,
    5, 5, P,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModuleIn, {}, kTrayModuleRows, 0};

// On the Windows 9x family the job owner kind 6 is not offered.
bool On9xFamily(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleGroup kOsJobOwnerGroups[] = {{0, 0, kOsJobOwnerRows, On9xFamily}};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, {}, 1, nullptr,
                                              kOsJobOwnerGroups};

}  // namespace gorvic
