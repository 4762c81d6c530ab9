// The constraint rules of CQvDdmCasdro4Me, the inherited rules it switches off, and its device-option members.
#pragma once

#include <array>

#include "settingslib/models/casdro/casdro4me.h"
#include "settingslib/models/qt5270lk/qt5270lk_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace casdro {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmCasdro4Me";

// ---- rules switched off

inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OPTIONSIDETRAYtoOUTPUTSELECT{"CSR_OPTIONSIDETRAYtoOUTPUTSELECT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_CONFIG_EXIT2toOUTPUTSELECT{"CSR_CONFIG_EXIT2toOUTPUTSELECT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{"CSR_OUTBINtoPAPERSIZE", kOwner, {}, {}, {}};

// ---- paper sizes by the effective size: rows of paper size (8) with "SameAsPaperSize", then of the output
// size (262) with any paper size

// A1 and A2 are fed from nowhere; the standard papers from every tray; the small papers and the long papers
// from the bypass only.
inline constexpr LONG kLargeCodes[] = {270, 66};
inline constexpr LONG kStandardCodes[] = {8, 12, 9, 13, 11, 6, 7, 1, 5, 14, 3};
inline constexpr LONG kSmallCodes[] = {43, 82, 73, 272, 28, 20, 27, 37};
inline constexpr LONG kLongCodes[] = {307, 308};
inline constexpr LONG kLongOutputCodes[] = {311};

template <size_t Cols>
struct SizeResults {
  std::array<Arg, Cols> large, standard, small;
};
inline constexpr size_t kSizeRowCount =
    2 * (std::size(kLargeCodes) + std::size(kStandardCodes) + std::size(kSmallCodes)) + std::size(kLongCodes) +
    std::size(kLongOutputCodes);
// The rows of each group in the order large, standard, small and long; `FirstA3` puts a row for A3 with
// "SameAsPaperSize" ahead of them.
template <size_t Cols, bool FirstA3 = false>
constexpr auto SizeRows(SizeResults<Cols> r) {
  std::array<Arg, (2 + Cols) * (kSizeRowCount + (FirstA3 ? 1 : 0))> rows{};
  size_t at = 0;
  auto line = [&](Arg out, Arg paper, const std::array<Arg, Cols>& results) {
    rows[at++] = out, rows[at++] = paper;
    for (Arg a : results) rows[at++] = a;
  };
  if constexpr (FirstA3) line(267, 8, r.standard);
  for (LONG s : kLargeCodes) line(267, s, r.large);
  for (LONG s : kStandardCodes) line(267, s, r.standard);
  for (LONG s : kSmallCodes) line(267, s, r.small);
  for (LONG s : kLongCodes) line(267, s, r.small);
  for (LONG s : kLargeCodes) line(s, X, r.large);
  for (LONG s : kStandardCodes) line(s, X, r.standard);
  for (LONG s : kSmallCodes) line(s, X, r.small);
  for (LONG s : kLongOutputCodes) line(s, X, r.small);
  if (at != rows.size()) throw "the size rows are miscounted";
  return rows;
}

// 2. Paper sources: "Auto", "Tray1", "Tray2", "Tray3", "Tray5".
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 4};
inline constexpr auto kSourceSizeRows =
    SizeRows<5>({{P, P, P, P, P}, {A, A, A, A, A}, {P, P, P, P, A}});
static_assert(kSourceSizeRows.size() == 45 * 7);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 3 to 6. Covers and insert sheets from "Tray1", "Tray2", "Tray3", "Tray5", interleaves from those and "Auto"
// (which feeds as "Tray1"), as the paper sources; a sheet that is off, or comes from the bypass, at once.
using qt5270lk::SheetOffOrFromBypass;
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 4};
inline constexpr auto kSheetTraySizeRows = SizeRows<4>({{P, P, P, P}, {A, A, A, A}, {P, P, P, A}});
inline constexpr RuleInput kFrontCoverSizeIn[] = {{262}, {8}, {407}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN{
    "CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN", kOwner, kFrontCoverSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<404, 407>};
inline constexpr RuleInput kBackCoverSizeIn[] = {{262}, {8}, {408}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoBACKCOVER{
    "CSR_PAPERSIZE_OUTPAPERtoBACKCOVER", kOwner, kBackCoverSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<405, 408>};
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY{
    "CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY", kOwner, kInsertSheetSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<406, 409>};
inline constexpr RuleInput kInterleafSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN{
    "CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN", kOwner, kInterleafSizeIn, kSourceCols, kSourceSizeRows, A,
    SheetOffOrFromBypass<481, 389>};

// 7. One side only on A1, A2, the small and the long papers.
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexSizeRows = SizeRows<3, true>({{A, P, P}, {A, A, A}, {A, P, P}});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows};

// 8. "You4" and "JENVCHOU3" need thick paper: the paper type from the bypass, else the one for automatic
// selection.
int ThickPaperForEnvelopes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE_Casdro4Me{"CSR_PAPERSIZEtoPAPETYPE_Casdro4Me", kOwner, {}, {}, {},
                                                            A, ThickPaperForEnvelopes};

// 9. On a portrait sheet no short left, short right, long upper or long bottom binding side; on a landscape
// sheet no short upper, short bottom, long left or long right; the operation gets an unset flag, and the
// orientation decides only where the pages per sheet leave it open.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION = common::OwnedBy(
    common::MarginSideNupOrientation<PortraitWhereAnsweredTest<&CQvDdmCasdro4Me::LO_CSR_IS_PAPER_IN_PORTRAIT>>,
    kOwner);

// ---- device-option converters

inline constexpr OffDeviceSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup"};
inline constexpr OffDeviceSpec DEVAC_8K16K{"DEVAC_8K16K"};
inline constexpr OffDeviceSpec DEVAC_EXIT2{"DEVAC_EXIT2"};
inline constexpr OffDeviceSpec DEVAC_SIDETRAY{"DEVAC_SIDETRAY"};
// Trays the tray module (805) lacks: Tray2 and Tray3 without one, Tray3 with one. The paper source becomes
// "Auto", interleaving goes off with its tray "Auto", the cover and insert-sheet trays "Tray1", the separator
// sheet off.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray3,
                                                         kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget};
// Without hard disk and RAM disk: the print types "Yes" and "SamplePrint" become "No".
class DEVAC_HDDRAMDisk : public CAttrConverter {
 public:
  explicit DEVAC_HDDRAMDisk(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDDRAMDisk") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// The RAM disk needs a memory index (803) other than 0.
inline constexpr RuleInput kRamDiskMemoryIn[] = {{1429}, {803}};
inline constexpr Arg kDiskMemoryRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, kRamDiskMemoryIn, {},
                                                 kDiskMemoryRows};
// So does the hard disk, except on model 4109.
int AnyMemoryOnModel4109(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kHardDiskMemoryIn[] = {{771}, {803}};
inline constexpr RuleSpec DEVCSR_HDDRAMDisktoMEMORY{"DEVCSR_HDDRAMDisktoMEMORY", kOwner, kHardDiskMemoryIn, {},
                                                    kDiskMemoryRows, A, AnyMemoryOnModel4109};
// Hard disk and RAM disk exclude each other.
inline constexpr RuleInput kHardDiskRamDiskIn[] = {{771}, {1429}};
inline constexpr Arg kHardDiskRamDiskRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kHardDiskRamDiskIn, {},
                                              kHardDiskRamDiskRows};

}  // namespace casdro
