// The constraint rules, device-option converters and device-option rule of CQvDdmQuessa.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/talmeq/talmeq_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace quessa {

using namespace rule_values;
using talmeq::SizeRows;

inline constexpr const char* kOwner = "CQvDdmQuessa";

// The special sizes, as paper size with "SameAsPaperSize" and as output size; and the postcards, envelopes
// and long sizes printed one-sided only.
inline constexpr LONG kSpecialPaperSizes[] = {6, 7, 14, 3, 43, 82, 73, 272, 20, 37, 27, 28, 307, 308};
inline constexpr LONG kSpecialOutputSizes[] = {6, 7, 14, 3, 43, 82, 73, 272, 20, 37, 27, 28, 311};
inline constexpr LONG kSimplexPaperSizes[] = {43, 82, 73, 272, 20, 37, 27, 28, 307, 308};
inline constexpr LONG kSimplexOutputSizes[] = {43, 82, 73, 272, 20, 37, 27, 28, 311};

// 1. OHP insert sheets allow one copy only; no row matched prohibits.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, 0};

// 2. The special sizes come from "Tray5" only; another source code is not restricted.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 4};
inline constexpr auto kSourceSizeRows =
    SizeRows<kSpecialPaperSizes, kSpecialOutputSizes, 0, 5>({}, {P, P, P, P, A});
static_assert(kSourceSizeRows.size() == 27 * 7);
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 3. Their OHP insert sheets too, unless OHP insert sheets are off.
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpBinSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpBinSizeIn,
                                                           kSourceCols, kSourceSizeRows, 1, OhpSheetsOff};

// 4 to 6. Their covers and insert sheets, while switched on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 4};
inline constexpr auto kCoverTraySizeRows =
    SizeRows<kSpecialPaperSizes, kSpecialOutputSizes, 1, 4>({1}, {P, P, P, A});
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 7. Postcards, envelopes and long sizes print one-sided only.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexPaperSizes, kSimplexOutputSizes, 0, 3>({}, {A, P, P});
static_assert(kDuplexOutRows.size() == 19 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 8. Postcards and envelopes only on thick paper, and no OHP film of a long size.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1, PaperTypeBySize};

// 9. No separator sheets with a long size.
inline constexpr RuleInput kSeparatorSizeIn[] = {{262}, {8}, {4116}};
inline constexpr Arg kSeparatorCols[] = {0, 1, 3, 2, 4};
inline constexpr Arg kSeparatorSizeRows[] = {
    X, 307, A, P, P, P, P,
    X, 308, A, P, P, P, P,
    X, 311, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         kSeparatorCols, kSeparatorSizeRows};

// 10. Reverse-side, heavy and OHP paper print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    22, X,  4, A, P, P,
    2,  X,  4, A, P, P,
    3,  X,  4, A, P, P,
    X,  22, 7, A, P, P,
    X,  2,  7, A, P, P,
    X,  3,  7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 11. OHP insert sheets exclude a separator sheet; no row matched prohibits.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, 0};

// 12. From "Auto" or "Tray5", OHP insert sheets need "OHP" as the paper type that source uses: the paper type and
// the automatic selection's type are read first, then the "Auto" row tried while the latter is no OHP, then the
// "Tray5" row while the former is none.
inline constexpr RuleInput kOhpPaperTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr Arg kOhpAutoRow[] = {
    7, X, X, 1, P,
};
inline constexpr Arg kOhpTray5Row[] = {
    4, X, X, 1, P,
};
inline constexpr auto kOhpBothRows = words::Rows(kOhpAutoRow, kOhpTray5Row);
inline constexpr RuleGroup kOhpPaperTypeGroups[] = {{0, 0, kOhpBothRows}, {0, 0, kOhpAutoRow}, {0, 0, kOhpTray5Row}};
int OhpPaperTypeRows(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpPaperTypeIn, {},
                                                        {}, 1, nullptr, kOhpPaperTypeGroups, nullptr,
                                                        FlagCall::BeforeRows, OhpPaperTypeRows};

// 13. On OHP paper the insert sheets do not come from "Tray5".
inline constexpr RuleInput kOhpBinTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpBinTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner, kOhpBinTypeIn,
                                                           {}, kOhpBinTypeRows};

// 14 to 16. A cover or insert sheet does not share its tray with the OHP insert sheets; the row applies only
// while the two trays are equal (two absent trays included).
template <DWORD Tray>
int TraysDiffer(CMemberLists&, CAttrSet& set, int* result) {
  // The sheet's tray first, then the insert sheets' tray.
  if (rule_hooks::SameValuesInTurn(set, Tray, 389)) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kSharedTrayRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontCoverOhpIn[] = {{404}, {481}};
inline constexpr RuleInput kBackCoverOhpIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverOhpIn, {}, kSharedTrayRows, 1,
                                                               TraysDiffer<407>};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverOhpIn, {}, kSharedTrayRows, 1,
                                                              TraysDiffer<408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetOhpIn, {}, kSharedTrayRows, 1,
                                                             TraysDiffer<409>};

// 17. OHP insert sheets (columns on, off) print one-sided.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kDuplexOhpCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn,
                                                     kDuplexOhpCols, kDuplexOhpRows};

// 18. 1200 dpi not in the normal print mode.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 19. No 1200 dpi on "A1", "A2" and the long papers.
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}};
inline constexpr Arg kResSizeRows[] = {
    4, 270, P,
    4, 66,  P,
    4, 307, P,
    4, 308, P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResSizeIn, {},
                                                    kResSizeRows};

// Inherited colour and eco-printing rules switched off.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPE{"CSR_ECOPRINTtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPEFOSAPS{"CSR_ECOPRINTtoPAPERTYPEFOSAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ECOPRINTtoTONERSAVE{"CSR_ECOPRINTtoTONERSAVE", kOwner, {}, {}, {}};

// ---- device options

// Without either disk the normal print type; a RAM disk needs the middle memory at least.
class DEVAC_RAMDisk : public CAttrConverter {
 public:
  explicit DEVAC_RAMDisk(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RAMDisk") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The least memory (803 = 0) takes no hard disk or RAM disk.
class DEVAC_Memory : public CAttrConverter {
 public:
  explicit DEVAC_Memory(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Memory") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Trays the tray module (805) lacks become "Auto" (paper source, OHP insert sheets, which are then off),
// "Tray1" (covers, inserts) or "Off" (separator sheet).
// Each tray is tested, also when the module lacks none.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray3,
                                                         kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget, true};
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};

// A RAM disk needs memory 1 or 2.
inline constexpr RuleInput kRamDiskMemoryIn[] = {{1429}, {803}};
inline constexpr Arg kRamDiskMemoryRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, kRamDiskMemoryIn, {},
                                                 kRamDiskMemoryRows};

}  // namespace quessa
