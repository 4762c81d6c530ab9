// The constraint rules of CQvDdmMirvash.
#pragma once

#include <array>

#include "settingslib/models/casdro/casdro4me_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/device_fallback_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace mirvash {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmMirvash";

// The plain sizes, then the envelopes and postcards, which feed only through "Tray5" and print one-sided.
inline constexpr LONG kSizes[] = {9, 11, 13, 7, 1, 14, 5, 43, 82, 31, 271, 272, 73, 269};
inline constexpr LONG kEnvelopeSizes[] = {43, 82, 31, 271, 272, 73, 269};

constexpr bool IsEnvelopeSize(LONG size) {
  for (LONG s : kEnvelopeSizes)
    if (s == size) return true;
  return false;
}

// The size rows over inputs (output size 262, paper size 8, `Extra` fixed inputs, column input): first
// "SameAsPaperSize" with each paper size, then each output size with any paper size; 28 over kSizes.
template <size_t Extra, size_t Cols, const auto& Sizes = kSizes>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> envelope, std::array<LONG, Cols> plain) {
  return EffectiveSizeRows<Sizes, Extra, Cols>(kSameAsPaperFirst, extra,
                                               [=](LONG size) { return IsEnvelopeSize(size) ? envelope : plain; });
}

// A rule of the common tables under this class, refusing what no row lists.
constexpr RuleSpec OwnedProhibiting(const RuleSpec& base) {
  RuleSpec spec = common::OwnedBy(base, kOwner);
  spec.defaultResult = P;
  return spec;
}

// 1. A sample print is collated.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 2. Confidential and sample prints need a user name, unless the application value is 2.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNamed(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kUserNameIn[] = {{334}, {1033, kAttrString}};
inline constexpr Arg kUserNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kNoUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNamedRows, UserNamed}, {0, 0, kNoUserNameRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, 1,
                                                  ApplicationTwo, kUserNameGroups};

// 3. A form is not created and overlaid at once.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = common::OwnedBy(lorvan::CSR_CREATEFORM_FORMOVERLAY, kOwner);

// 4. Several pages per sheet refused with form creation or overlay; one page per sheet matches no row.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(lorvan::CSR_NUPtoFORM, kOwner);
// 5.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 6. N-up never with a poster; 16 or 32 pages per sheet not with a booklet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows};

// 7. A booklet needs long-edge duplex, a poster simplex; other codes are refused.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = OwnedProhibiting(common::CSR_DUPLEXtoPAGECOMPOSETYPE);

// 8.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 9, 10. The large sizes print only onto another output size, and only while oversize paper is shown.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    12,  267, P,
    45,  267, P,
    3,   267, P,
    276, 267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn,
                                                         {}, kOutputPaperRows};
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kOversizeRows[] = {
    270, 0, P,
    66,  0, P,
    8,   0, P,
    12,  0, P,
    45,  0, P,
    3,   0, P,
    276, 0, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kOversizeIn, {},
                                                         kOversizeRows};

// 11. Envelopes and postcards are fed only from "Tray5".
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kSourceSizeRows = SizeRows<0, 6>({}, {P, P, P, P, P, A}, {A, A, A, A, A, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 12 to 14. Their covers and insert sheets come from "Tray5" as well.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<1, 5>({1}, {P, P, P, P, A}, {A, A, A, A, A});
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 15. Envelopes by automatic selection only from "Auto" or "Tray5".
inline constexpr RuleInput kSourceTypeApsIn[] = {{4102}, {265}};
inline constexpr Arg kSourceTypeApsRows[] = {
    26, 1,   P,
    26, 3,   P,
    26, 2,   P,
    26, 257, P,
};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, kSourceTypeApsIn, {},
                                                        kSourceTypeApsRows};

// 16. Postcards only on postcard paper, envelopes on thick paper or envelopes; postcard paper only for them.
// The printed size (262, or 8 at "SameAsPaperSize") and the paper type of its source, each read once.
struct SizeAndType {
  LONG size, type;
};
SizeAndType PrintedSizeAndType(const CAttrSet& set);
int PaperTypeAnswer(SizeAndType read);
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 17.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 18. A partitioned booklet has no front cover.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = common::OwnedBy(lorvan::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);

// 19. Insert sheets need a page position; the row applies only while the first position is 0.
bool FirstInsertPositionMissing(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kInsertPosGroups[] = {{0, 0, kInsertPosRows, FirstInsertPositionMissing}};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn, {},
                                                          {}, 1, nullptr, kInsertPosGroups};

// 20.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 21. Envelopes and postcards print one-sided.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<0, 3>({}, {A, P, P}, {A, A, A});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 22. The paper types from "Tray5", or asked for by automatic selection, that print one-sided.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    0,  X,  4, A, A, A,
    1,  X,  4, A, A, A,
    2,  X,  4, A, P, P,
    9,  X,  4, A, P, P,
    10, X,  4, A, A, A,
    11, X,  4, A, A, A,
    18, X,  4, A, P, P,
    26, X,  4, A, P, P,
    56, X,  4, A, A, A,
    69, X,  4, A, A, A,
    70, X,  4, A, A, A,
    X,  48, 7, A, A, A,
    X,  0,  7, A, A, A,
    X,  1,  7, A, A, A,
    X,  2,  7, A, P, P,
    X,  9,  7, A, P, P,
    X,  10, 7, A, A, A,
    X,  11, 7, A, A, A,
    X,  18, 7, A, P, P,
    X,  26, 7, A, P, P,
    X,  56, 7, A, A, A,
    X,  69, 7, A, A, A,
    X,  70, 7, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 23. On a portrait sheet the binding margin lies on a long side left or right or a short side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleInput kMarginSideIn[] = {{267}};
inline constexpr Arg kMarginPortraitRows[] = {
    4, P,
    5, P,
    3, P,
    7, P,
};
inline constexpr Arg kMarginLandscapeRows[] = {
    6, P,
    8, P,
    1, P,
    2, P,
};
inline constexpr RuleGroup kMarginSideGroups[] = {
    {0, 0, kMarginPortraitRows, PortraitWhereAnsweredTest<&CQvDdmMirvash::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginLandscapeRows},
};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginSideIn,
                                                          {}, {}, 1, nullptr, kMarginSideGroups};

// 24. 1200 dpi only in the "HighMinute" mode.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr Arg kPrintModeResRows[] = {
    264, 4, P,
};
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 25. The barcode mode needs the automatic resolution.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};

// 26. No A1 or A2 at 1200 dpi.
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}};
inline constexpr Arg kResSizeRows[] = {
    4, 270, P,
    4, 66,  P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResSizeIn, {},
                                                    kResSizeRows};

// 27. Besides the sheet's sides, long-edge duplex binds on a long side and short-edge on a short one.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
using common::kMarginDuplexPortraitRows;
using common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitWhereAnsweredTest<&CQvDdmMirvash::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 28. A binding margin excludes the print-position adjustment; other side codes are refused.
inline constexpr Arg kPositionCols[] = {0, 1};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
using common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kPositionCols, kMarginPositionRows, P};

// 29. Posters and booklets exclude the print-position adjustment; other compositions are refused.
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kPositionCols, kComposePositionRows, P};

// 30.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 31. A poster carries no stamp; the row applies only while the stamp item holds text.
bool StampGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleGroup kComposeStampGroups[] = {{0, 0, kComposeStampRows, StampGiven}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {}, {}, 1,
                                                     nullptr, kComposeStampGroups};

// 32. Creating a form needs a directory and a form name; the row applies only while one of them is empty.
bool FormDirectoryOrNameEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kFormNameIn[] = {{336}, {337, kAttrString}, {338, kAttrString}};
inline constexpr Arg kFormNameRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kFormNameGroups[] = {{0, 0, kFormNameRows, FormDirectoryOrNameEmpty}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormNameIn, {}, {},
                                                        1, nullptr, kFormNameGroups};

// ---- device options

// Trays the tray modules (805) do not provide: the paper source becomes "Auto", the cover and insert-sheet
// trays "Tray1".
inline constexpr FallbackTray kSourceAndInsertTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4OfTwo,
                                                         kSourceAndInsertTrays, nullptr, TrayOptionReads::kPerChoice, {},
                                                         TrayWrites::kEveryTarget};

// Without a hard disk or RAM disk a confidential or sample print becomes a normal one; the print type is looked up
// before the disks are asked.
inline constexpr LONG kNoDiskFitted[] = {0, kListEnd};
inline constexpr ConvGate kNoDisks[] = {{771, kNoDiskFitted}, {1429, kNoDiskFitted}};
inline constexpr DWORD kDiskPrintTypeT[] = {334};
inline constexpr LONG kDiskPrintTypes[] = {1, 2, kListEnd};
inline constexpr FallbackStep kNoDiskSteps[] = {{334, kDiskPrintTypes, {}, 0}};
inline constexpr DeviceFallbackSpec DEVAC_HDDRAMDisk{"DEVAC_HDDRAMDisk", kNoDisks, kDiskPrintTypeT, kNoDiskSteps, true};

// The RAM disk needs more than the smallest memory, on the models with ids 1353, 1355, 4099 and 4101 only.
int RamDiskMemory(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, {}, {}, {}, 1, RamDiskMemory};

// Hard disk and RAM disk exclude each other.
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD = common::OwnedBy(casdro::DEVCSR_RAMDisktoHDD, kOwner);

}  // namespace mirvash
