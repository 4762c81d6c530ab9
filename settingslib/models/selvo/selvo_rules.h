// The constraint rules and the device-option rule of CQvDdmSelvoPOrnish.
#pragma once

#include <array>

#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace selvo {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmSelvoPOrnish";

// 30. Confidential printing by user name needs the name, when it is held as a plain text.
int UserNameNotEmptyText(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kUserNameTypeIn[] = {{4131}, {1033}};
inline constexpr Arg kUserNameTypeRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_ConfidentialUserNameType{"DEVCSR_ConfidentialUserNameType", kOwner,
                                                          kUserNameTypeIn, {}, kUserNameTypeRows, 1,
                                                          UserNameNotEmptyText};

// 31. A sample print needs more than one copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 32. Automatic-selection paper types by paper source.
inline constexpr RuleInput kApsSourceIn[] = {{4102}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 277, 4, 285, 286};
inline constexpr Arg kApsSourceRows[] = {
    2,  A, A, A, A, A, A, A, P, P,
    9,  A, A, A, A, A, A, A, P, P,
    29, A, A, A, A, A, A, A, P, P,
    26, A, A, P, P, P, P, A, P, P,
    18, A, A, P, P, P, P, A, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEAPStoPAPERSOURCE{"CSR_PAPERTYPEAPStoPAPERSOURCE", kOwner, kApsSourceIn,
                                                        kSourceCols, kApsSourceRows};

// 33. These document sizes need an output paper size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    12,  267, P,
    45,  267, P,
    276, 267, P,
    3,   267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn,
                                                         {}, kOutputPaperRows};

// The sizes of the effective-size rows, in their row order, and the size classes of the tray tables.
inline constexpr LONG kSizes[] = {9, 13, 11, 88, 70, 43, 82, 419, 73, 74, 6, 7, 1, 5, 14, 31, 271, 272, 37, 20, 27};
enum class TrayClass { Full, NoHcf, Small };
constexpr TrayClass TrayClassOf(LONG size) {
  for (LONG s : {9, 1})
    if (s == size) return TrayClass::Full;
  for (LONG s : {13, 11, 7, 5, 14})
    if (s == size) return TrayClass::NoHcf;
  return TrayClass::Small;
}

// The trays each class allows, over the columns Auto, Tray1, Tray2, Tray3, Tray4, Tray5, MSI, Tray2HCF,
// Tray3HCF (the cover and insert tables lack Auto).
inline constexpr std::array<LONG, 9> kFullTrays = {A, A, A, A, A, A, A, A, A};
inline constexpr std::array<LONG, 9> kNoHcfTrays = {A, A, A, A, A, A, A, P, P};
inline constexpr std::array<LONG, 9> kSmallTrays = {A, A, P, P, P, P, A, P, P};
constexpr std::array<LONG, 9> SourceTrays(LONG size) {
  switch (TrayClassOf(size)) {
    case TrayClass::Full: return kFullTrays;
    case TrayClass::NoHcf: return kNoHcfTrays;
    default: return kSmallTrays;
  }
}
constexpr std::array<LONG, 8> CoverTrays(LONG size) {
  const std::array<LONG, 9> all = SourceTrays(size);
  std::array<LONG, 8> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = all[i + 1];
  return out;
}

// 34. Paper sources by the effective paper size.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSizes, 0, 9>(kSameAsPaperFirst, {}, [](LONG size) { return SourceTrays(size); });
static_assert(kSourceSizeRows.size() == 42 * 11);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 35 to 37. Cover and insert-sheet trays by the effective paper size, while the covers or sheets are on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 277, 4, 285, 286};
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kSizes, 1, 8>(kSameAsPaperFirst, {1}, [](LONG size) { return CoverTrays(size); });
static_assert(kCoverTraySizeRows.size() == 42 * 11);
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 38. Envelope sizes only on envelope paper; no punched or preprinted paper in A6 and B6.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 39. The small sizes print one-sided only.
constexpr bool IsTwoSidedSize(LONG size) {
  for (LONG s : {9, 13, 11, 43, 82, 6, 7, 1, 5, 14})
    if (s == size) return true;
  return false;
}
inline constexpr RuleInput kDuplexOutPaperIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutPaperRows = EffectiveSizeRows<kSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG size) { return IsTwoSidedSize(size) ? std::array<LONG, 3>{A, A, A}
                                                                      : std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutPaperIn, kDuplexCols,
                                               kDuplexOutPaperRows};

// 40. Paper types from the bypass tray, or asked for by automatic selection, that print one-sided only.
inline constexpr LONG kBypassTypes[] = {10, 0, 11, 1, 2, 56, 9, 24, 29, 26, 18, 13, 14, 15, 16, 17, 71, 69};
inline constexpr LONG kAutoTypes[] = {48, 10, 0, 11, 1, 2, 56, 9, 24, 29, 26, 18, 13, 14, 15, 16, 17, 71, 69};
inline constexpr LONG kOneSidedTypes[] = {2, 9, 29, 26, 18};
inline constexpr auto kDuplexTypeRows = lorvan::DuplexTypeRows(kBypassTypes, kAutoTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, lorvan::kDuplexTypeIn,
                                                lorvan::kDuplexCols, kDuplexTypeRows};

// 41. No sharpness adjustment while the document's properties are guaranteed.
inline constexpr RuleInput kSharpnessIn[] = {{553}, {440}};
inline constexpr Arg kSharpnessRows[] = {
    1, 1, P,
    2, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_ADJUSTSHARPNESStoPAGEPRINTMODE{"CSR_ADJUSTSHARPNESStoPAGEPRINTMODE", kOwner,
                                                             kSharpnessIn, {}, kSharpnessRows};

// 42. A form is not made from a poster or a booklet.
inline constexpr RuleInput kPrintTypeComposeIn[] = {{334}, {336}, {321}};
inline constexpr Arg kPrintTypeComposeRows[] = {
    0, 1, 1, P,
    0, 1, 2, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPAGECOMPOSETYPE{"CSR_PRINTTYPEtoPAGECOMPOSETYPE", kOwner,
                                                         kPrintTypeComposeIn, {}, kPrintTypeComposeRows};

// 43. The normal print mode does not print at 1200 dpi.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 44. 1200 dpi not on A1 and A2.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

}  // namespace selvo
