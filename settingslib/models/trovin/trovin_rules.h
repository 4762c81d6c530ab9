// The constraint rules and device-option members of CQvDdmTrovin; rules equal to another family's are taken
// from there under this class's trace name.
#pragma once

#include <array>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/models/trovin/trovin.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace trovin {

using namespace rule_values;
using common::OwnedBy;

inline constexpr const char* kOwner = "CQvDdmTrovin";

// ---- print type, forms and stamp

// 1. A sample print is collated.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = OwnedBy(selmont::CSR_PRINTTYPEtoCOLLATE, kOwner);
// 2. Stored and sample prints need a user name, unless the application value is 2.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = OwnedBy(zubrin::CSR_PRINTTYPEtoUSERNAME, kOwner);
// 3 to 5. Form creation and overlay exclude each other, N-up printing, posters and booklets.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = OwnedBy(lorvan::CSR_CREATEFORM_FORMOVERLAY, kOwner);
inline constexpr RuleSpec CSR_NUPtoFORM = OwnedBy(lorvan::CSR_NUPtoFORM, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
// 30. A poster carries no stamp.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = OwnedBy(lorvan::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);
// 32. Form creation needs a form path and a registered form name.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = OwnedBy(cremlo::CSR_FORMDIRECTORY_REGFORMNAME, kOwner);

// ---- page composition, N-up, binding margin and print position

// 6. Posters only at one page per sheet, booklets up to 8.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = OwnedBy(lorvan::CSR_NUPtoPAGECOMPOSETYPE, kOwner);
// 7. A booklet needs long-edge duplex, a poster none; other duplex values are refused.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, common::kDuplexComposeIn,
                                                      common::kComposeCols, common::kDuplexComposeRows, P};
// 8. A booklet needs an output paper size of its own.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);
// 16, 17. A booklet takes no back cover or insert sheets, and no front cover when it is partitioned.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = OwnedBy(lorvan::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);
// 18. An insert sheet needs a first insert position.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS = OwnedBy(lorvan::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);
// 19. A poster takes no covers or insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 22. The binding side must be an edge of the printed sheet, portrait or turned by the N-up layout.
inline constexpr GroupTest kPortraitSheet = PortraitTest<&CQvDdmTrovin::LO_CSR_IS_PAPER_IN_PORTRAIT>;
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<kPortraitSheet>, kOwner);
// 26. With duplex, the binding side lies on the edge the sheet turns on.
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, lorvan::kMarginDuplexPortraitRows, kPortraitSheet},
    {0, 0, lorvan::kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, lorvan::kMarginDuplexIn, lorvan::kDuplexCols, {}, A,
    nullptr, kMarginDuplexGroups};
// 27, 28. No print-position adjustment with a binding margin, a poster or a booklet; unlisted sides and page
// compositions are refused.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner,
                                                        lorvan::kMarginPositionIn, lorvan::kPositionCols,
                                                        lorvan::kMarginPositionRows, P};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          lorvan::kComposePositionIn, lorvan::kPositionCols,
                                                          lorvan::kComposePositionRows, P};
// 29. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// ---- paper sizes, sources, covers and duplex

// The large papers, which need an output paper size of their own and the oversize display.
inline constexpr LONG kLargeSizes[] = {270, 66, 8, 12, 45, 3, 276};
template <LONG Second>
constexpr auto LargeSizeRows() {
  std::array<Arg, std::size(kLargeSizes) * 3> rows{};
  size_t at = 0;
  for (LONG s : kLargeSizes) {
    rows[at++] = s;
    rows[at++] = Second;
    rows[at++] = P;
  }
  return rows;
}
// 9.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kOutputPaperRows = LargeSizeRows<words::kSameAsPaperSize>();
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};
// 10.
inline constexpr RuleInput kDisplayOversizeIn[] = {{8}, {8194}};
inline constexpr auto kDisplayOversizeRows = LargeSizeRows<0>();
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kDisplayOversizeIn,
                                                         {}, kDisplayOversizeRows};

// The paper list of rules 11 to 14 and 20, in its order; "B6" and the envelopes come only from "Tray5"/"MSI",
// the postcards not from "Tray2", and all of these print one-sided.
inline constexpr LONG kSizes[] = {9, 11, 13, 88, 7, 1, 14, 5, 43, 82, 31, 271, 272, 73, 269};
enum class SizeKind { Plain, Bypass, Postcard };
constexpr SizeKind KindOf(LONG size) {
  if (size == 43 || size == 82) return SizeKind::Postcard;
  if (size == 88 || size == 31 || size == 271 || size == 272 || size == 73 || size == 269) return SizeKind::Bypass;
  return SizeKind::Plain;
}
// The rows over (262, 8, `Extra` fixed inputs, column input): "SameAsPaperSize" with each paper, then each
// output size with any paper.
template <size_t Extra, size_t Cols>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> plain, std::array<LONG, Cols> bypass,
                        std::array<LONG, Cols> postcard) {
  return EffectiveSizeRows<kSizes, Extra, Cols>(kSameAsPaperFirst, extra, [=](LONG size) {
    switch (KindOf(size)) {
      case SizeKind::Bypass: return bypass;
      case SizeKind::Postcard: return postcard;
      default: return plain;
    }
  });
}
// 11.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 4};
inline constexpr auto kSourceSizeRows = SizeRows<0, 4>({}, {A, A, A, A}, {P, P, P, A}, {A, A, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};
// 12 to 14. The same for the trays of covers and insert sheets that are switched on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<1, 3>({1}, {A, A, A}, {P, P, A}, {A, P, A});
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        lorvan::kFrontCoverTrayIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, lorvan::kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         lorvan::kInsertSheetTrayIn, kCoverTrayCols,
                                                         kCoverTraySizeRows};
// 20.
inline constexpr auto kDuplexOutRows = SizeRows<0, 3>({}, {A, A, A}, {A, P, P}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, lorvan::kDuplexOutIn,
                                               lorvan::kDuplexCols, kDuplexOutRows};
// 15. Postcards only on postcard paper, envelopes only on the listed types, postcard paper only for postcards
// and user papers.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperSizeToPaperType};
// 21. Paper types printed one-sided only, from "Tray5"/"MSI" or asked for by automatic selection.
inline constexpr LONG kTray5Types[] = {0, 1, 2, 9, 10, 11, 18, 26, 56, 69, 70, 59};
inline constexpr LONG kAutoTypes[] = {48, 0, 1, 2, 10, 11, 18, 56, 69, 70, 59};
inline constexpr LONG kOneSidedTypes[] = {2, 9, 18, 26, 59};
inline constexpr auto kDuplexTypeRows = lorvan::DuplexTypeRows(kTray5Types, kAutoTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, lorvan::kDuplexTypeIn,
                                                lorvan::kDuplexCols, kDuplexTypeRows};

// ---- print mode, resolution, barcode and colour

// 23. Resolution "1200" only in the print mode "HighMinute".
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = OwnedBy(selmont::CSR_PRINTMODEtoRESOLUTION, kOwner);
// 24. Barcodes only at the resolution "Auto"; other barcode modes are refused.
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION = OwnedBy(zubrin::CSR_BARCODEMODEtoRESOLUTION, kOwner);
// 25. Resolution "1200" not on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = OwnedBy(zubrin::CSR_RESOLUTIONtoPAPERSIZE, kOwner);
// 31. Black-and-white printing takes only the adjust quality "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// ---- device options

// Models 1356 and 4102: a RAM disk needs more than the smallest memory. The other models have no such rule
// and pass it at once.
inline constexpr RuleInput kRamDiskMemoryIn[] = {{1429}, {803}};
inline constexpr Arg kRamDiskMemoryRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, kRamDiskMemoryIn, {},
                                                 kRamDiskMemoryRows};
inline constexpr RuleSpec kRamDiskMemoryPassed{"DEVCSR_RAMDisktoMEMORY", kOwner, {}, {}, {}};
constexpr bool HasMemoryRule(LONG modelId) { return modelId == 1356 || modelId == 4102; }
// Hard disk and RAM disk exclude each other.
inline constexpr RuleInput kRamDiskHddIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskHddRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kRamDiskHddIn, {}, kRamDiskHddRows};
// A job owner given by name needs a name, for the administrator and for users.
inline constexpr RuleSpec DEVCSR_JobOwnerName = OwnedBy(lorvan::DEVCSR_JobOwnerName, kOwner);

// Without a tray module (805 = 0): "Tray2" as paper source becomes "Auto", as cover or insert-sheet tray "Tray1".
inline constexpr LONG kTray2[] = {words::kTray2};
inline constexpr LackingTrays kModuleLacks[] = {{0, kTray2}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleLacks, kSourceCoverTrays,
                                                         nullptr, TrayOptionReads::kOnce, {}, TrayWrites::kEveryTarget};
// Without hard disk and RAM disk, stored and sample printing become "No".
class DEVAC_HDDRAMDisk : public CAttrConverter {
 public:
  explicit DEVAC_HDDRAMDisk(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDDRAMDisk") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
using cremlo::DEVAC_CONFIDENTIALUSERNAME;
using lorvan::DEVAC_RestrictColorMode;

}  // namespace trovin
