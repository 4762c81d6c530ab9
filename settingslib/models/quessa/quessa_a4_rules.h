// The constraint rules and the device-option converter of CQvDdmQuessaA4.
#pragma once

#include "settingslib/models/quessa/quessa_rules.h"
#include "settingslib/rules/common_rules.h"

namespace quessa::a4 {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmQuessaA4";

// The special sizes (list A), with the family's long papers as paper size (B) and as output size (C); the
// postcards and envelopes (D).
inline constexpr LONG kSpecialSizes[] = {6, 7, 14, 5, 43, 82, 73, 272, 20, 37, 27, 28};
inline constexpr LONG kSpecialPaperSizes[] = {6, 7, 14, 5, 43, 82, 73, 272, 20, 37, 27, 28, 307, 308};
inline constexpr LONG kSpecialOutputSizes[] = {6, 7, 14, 5, 43, 82, 73, 272, 20, 37, 27, 28, 311};
inline constexpr LONG kEnvelopeSizes[] = {43, 82, 73, 272, 20, 37, 27, 28};

// Oversize papers print onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    12,  267, P,
    45,  267, P,
    3,   267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// The special sizes come from "Tray5" only.
inline constexpr Arg kSourceCols[] = {7, 1, 4};
inline constexpr auto kSourceSizeRows = SizeRows<kSpecialSizes, kSpecialSizes, 0, 3>({}, {P, P, A});
static_assert(kSourceSizeRows.size() == 24 * 5);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, quessa::kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// Their OHP insert sheets too, unless OHP insert sheets are off.
inline constexpr auto kOhpBinSizeRows = SizeRows<kSpecialPaperSizes, kSpecialOutputSizes, 0, 3>({}, {P, P, A});
static_assert(kOhpBinSizeRows.size() == 27 * 5);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           quessa::kOhpBinSizeIn, kSourceCols, kOhpBinSizeRows, 1,
                                                           quessa::OhpSheetsOff};

// Their covers and insert sheets, while switched on.
inline constexpr Arg kCoverTrayCols[] = {1, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<kSpecialPaperSizes, kSpecialOutputSizes, 1, 2>({1}, {P, A});
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        quessa::kFrontCoverTrayIn, kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       quessa::kBackCoverTrayIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         quessa::kInsertSheetTrayIn, kCoverTrayCols,
                                                         kCoverTraySizeRows};

// Postcards and envelopes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kEnvelopeSizes, kEnvelopeSizes, 0, 3>({}, {A, P, P});
static_assert(kDuplexOutRows.size() == 16 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, quessa::kDuplexOutIn,
                                               quessa::kDuplexCols, kDuplexOutRows};

// Postcards and envelopes only on thick paper.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1, PaperTypeBySize};

// Oversize papers only while oversize papers are shown (8194).
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kOversizeRows[] = {
    270, 0, P,
    66,  0, P,
    8,   0, P,
    12,  0, P,
    45,  0, P,
    3,   0, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kOversizeIn, {},
                                                         kOversizeRows};

// No 1200 dpi on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// Mixed-size and separator-sheet rules switched off.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT{"CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoOUTPAPER{"CSR_MIXSIZEPRINTtoOUTPAPER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER{"CSR_MIXSIZEPRINTtoNUPNUMBER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, {}, {}, {}};

// No tray module: no tray setting is derived from it.
inline constexpr OffDeviceSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect"};

}  // namespace quessa::a4
