// The constraint rules and device-option members of CQvDdmDrovask.
#pragma once

#include <array>

#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace drovask {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDrovask";

// The bypass sizes less "5.5X8.5": the postcard and envelope sizes.
inline constexpr auto kPostcardEnvelopeSizes = [] {
  std::array<LONG, std::size(zubrin::kMsiSizes) - 1> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = zubrin::kMsiSizes[i + 1];
  return sizes;
}();
static_assert(std::size(kPostcardEnvelopeSizes) == 13);

template <const auto& Sizes, size_t Extra, size_t Cols>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> results) {
  return EffectiveSizeRows<Sizes, Extra, Cols>(kSameAsPaperFirst, extra, [=](LONG) { return results; });
}

// 1. The bypass sizes come from the bypass tray (4) only.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kSourceSizeRows = SizeRows<zubrin::kMsiSizes, 0, 6>({}, {P, P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, zubrin::kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 2 to 4. Their covers and insert sheets, when switched on, from the bypass tray as well.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<zubrin::kMsiSizes, 1, 5>({1}, {P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        zubrin::kFrontCoverTrayIn, kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       zubrin::kBackCoverTrayIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         zubrin::kInsertSheetTrayIn, kCoverTrayCols,
                                                         kCoverTraySizeRows};

// 5. Postcards and envelopes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kPostcardEnvelopeSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, zubrin::kDuplexOutIn,
                                               zubrin::kDuplexCols, kDuplexOutRows};

// 6. Postcards need a thick or postcard paper type and envelopes an envelope type; the type of the bypass tray
// (source 4), else that of automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 7. Paper types on the bypass tray (source 4) and asked for by automatic selection (source 7) that print
// one-sided only.
inline constexpr LONG kOneSidedTrayTypes[] = {7, 2, 8, 84, 85, 26, 86, 18, 19, 9};
inline constexpr LONG kOneSidedAutoTypes[] = {7, 2, 8, 84, 85, 18, 19};
inline constexpr auto kDuplexTypeRows =
    words::GeneratedRows<6, std::size(kOneSidedTrayTypes) + std::size(kOneSidedAutoTypes)>([](auto row) {
      for (LONG type : kOneSidedTrayTypes) row({type, X, 4, A, P, P});
      for (LONG type : kOneSidedAutoTypes) row({X, type, 7, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, zubrin::kDuplexTypeIn,
                                                zubrin::kDuplexCols, kDuplexTypeRows};

// 8 and 9. Switched off: no dual colour and no colour matching on this model.
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE{"CSR_DUALCOLORtoBARCODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};

// ---- device options

// Trays that the fitted tray module (805) cannot serve go back to "Auto", "Tray1" and separator sheets "Off".
class DEVAC_TrayMoculeSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayMoculeSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayMoculeSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};

}  // namespace drovask
