// The converters and rules of CQvDdmTalmeqA4: the Talmeq tables narrowed to one tray and the bypass tray, no
// output size above A4 and Legal, the large paper sizes only reduced, no long papers and no mixed sizes.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/talmeq/talmeq2_print.h"
#include "settingslib/rules/common_rules.h"

namespace talmeq::a4 {

inline constexpr const char* kOwner = "CQvDdmTalmeqA4";

// ---- paper sizes

inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperSizeRows =
    words::Rows(tembrol::PaperRows<kStandardSizes>(), tembrol::PaperRows<tembrol::kUserSizeWords>());
static_assert(kPaperSizeRows.size() == 3 * 46);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "A5",               11,
    "A6",               70,
    "B5",               13,
    "B6",               88,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "JENVCHOU3YOU",     269,
    "C5",               28,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// ---- trays: "Tray1" and the bypass tray

inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
inline constexpr auto kPaperSourceRows = words::Rows(kAutoTrayRow, kTrayRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows};
inline constexpr auto kSeparatorSheetRows = words::Rows(kOffTrayRow, kTrayRows);
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows};

// ---- converters switched off: no long papers, no mixed sizes

inline constexpr RefusedSpec AC_PaperSize2{"AC_PaperSize2", 1041};
inline constexpr RefusedSpec AC_PaperSize3{"AC_PaperSize3", 1041};
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};

// ---- rules

// The large sizes, printed only reduced.
inline constexpr LONG kLargeSizes[] = {270, 66, 8, 12, 45, 3};
// Rows {large size, `second`} prohibited.
constexpr auto LargeSizeRows(Arg second) {
  return words::GeneratedRows<3, std::size(kLargeSizes)>([&](auto row) {
    for (LONG size : kLargeSizes) row({size, second, P});
  });
}

// 14. A large paper size goes to a smaller output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kOutputPaperRows = LargeSizeRows(words::kSameAsPaperSize);
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 15. The small and special sizes come from "Tray5" only.
inline constexpr Arg kSourceCols[] = {7, 1, 4};
inline constexpr auto kSourceSizeRows = SizeRows<kSmallSizes, kSmallSizes, 0, 3>({}, {P, P, A});
static_assert(kSourceSizeRows.size() == 30 * 5);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 16 to 18. Their covers and insert sheets too, while switched on.
inline constexpr Arg kCoverTrayCols[] = {1, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<kSmallSizes, kSmallSizes, 1, 2>({1}, {P, A});
static_assert(kCoverTraySizeRows.size() == 30 * 5);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 19, 20. One-sided sizes and paper types by size, as the sister models have them.
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER = common::OwnedBy(two::CSR_DUPLEXtoOUTPAPER, kOwner);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE = common::OwnedBy(two::CSR_PAPERSIZEtoPAPETYPE, kOwner);

// 21. A large paper size needs the oversize display.
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr auto kOversizeRows = LargeSizeRows(0);
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kOversizeIn, {},
                                                         kOversizeRows};

// 22 to 24. Mixed sizes do not exist here.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT{"CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoOUTPAPER{"CSR_MIXSIZEPRINTtoOUTPAPER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER{"CSR_MIXSIZEPRINTtoNUPNUMBER", kOwner, {}, {}, {}};

// 25. No 1200 dpi on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(two::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 26 to 28. Eco printing as the family has it, checked last.
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPE = common::OwnedBy(talmeq::CSR_ECOPRINTtoPAPERTYPE, kOwner);
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPEFOSAPS =
    common::OwnedBy(talmeq::CSR_ECOPRINTtoPAPERTYPEFOSAPS, kOwner);
inline constexpr RuleSpec CSR_ECOPRINTtoTONERSAVE = common::OwnedBy(talmeq::CSR_ECOPRINTtoTONERSAVE, kOwner);

// 29 to 31. No super-thick tray restriction, no mixed sizes, separator sheets with every size.
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, {}, {}, {}};

// ---- device options: no tray module

inline constexpr OffDeviceSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect"};

}  // namespace talmeq::a4
