// The members of CQvDdmCrondal: custom sizes, the second tray, the base class's duplex, page composition and
// booklet settings again, the barcode mode and the screen adjustment; its rules, device options and device
// rules.
#pragma once

#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/cortisk/cortisk_rules.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace crondal {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmCrondal";

// The custom size's edges in 0.1 mm, each to the custom paper's item and its short or long edge.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number,
                                                   762, 2159};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number,
                                                   1270, 3556};

// "Tray2" only on the tray module.
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  words::kAutoTray,
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray2", words::kTray2,
};
inline constexpr WordGate kTrayModule[] = {{"Tray2", "Tray2", {777, words::kOne}}};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kTrayModule};

// "Yes" also turns image disposal, "Usuzumi" and toner save off and the resolution to automatic.
inline constexpr DWORD kBarcodeModeT[] = {968, 470, 486, 488, 443};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 0, 0, 0, 0,
    "No",  0, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr RefusedSpec AC_MDUPBackJamRecovery{"AC_MDUPBackJamRecovery", 1394};

// ---- rules

// Postcards and envelopes not from "Tray2".
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 4};
inline constexpr auto kPostcardSourceRows = EffectiveSizeRows<cortisk::kPostcardsAndEnvelopes, 0, 4>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 4>{A, A, P, A}; });
inline constexpr RuleSpec CSR_PAPERSIZEtoINPUTBIN{"CSR_PAPERSIZEtoINPUTBIN", kOwner, kSourceSizeIn, kSourceCols,
                                                  kPostcardSourceRows};

// A5, B5, postcards, envelopes and user papers print one-sided only.
inline constexpr LONG kSmallSizes[] = {11, 13};
inline constexpr auto kOneSidedSizes =
    words::Rows(words::Rows(kSmallSizes, cortisk::kPostcardsAndEnvelopes), words::kUserSizes);
inline constexpr auto kOneSidedRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, cortisk::kDuplexIn,
                                               cortisk::kDuplexCols, kOneSidedRows};

// Two-sided printing from the cassettes only.
inline constexpr RuleInput kDuplexSourceIn[] = {{16}, {265}};
inline constexpr Arg kDuplexSourceRows[] = {
    1, A, A, A, A,
    2, A, A, A, P,
    3, A, A, A, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoINPUTBIN{"CSR_DUPLEXtoINPUTBIN", kOwner, kDuplexSourceIn, kSourceCols,
                                               kDuplexSourceRows};

// ---- device options and device rules; each device option answers 1.

// Without the duplex unit: one-sided, and no booklet.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the tray module: "Tray2" becomes "Auto".
class DEVAC_TrayModule : public CAttrConverter {
 public:
  explicit DEVAC_TrayModule(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayModule") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// A device restricted to black and white: the colour mode, its adjustment and trapping follow.
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A job owner of kind 7 without the account pop-up needs the owner's name, on either side.
inline constexpr RuleInput kAdminOwnerIn[] = {{1068}, {1031}};
inline constexpr RuleInput kUserOwnerIn[] = {{1069}, {1082}};
inline constexpr Arg kOwnerWithoutNameRows[] = {
    0, 7, P,
};
inline constexpr RuleGroup kAdminNameEmpty[] = {{0, 0, kOwnerWithoutNameRows, frelsk::pl2::AdminOwnerNameEmpty},
                                                {0, 0, {}}};
inline constexpr RuleGroup kUserNameEmpty[] = {{0, 0, kOwnerWithoutNameRows, frelsk::pl2::UserOwnerNameEmpty},
                                               {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kAdminOwnerIn, {}, {}, A, nullptr,
                                              kAdminNameEmpty};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kUserOwnerIn, {}, {}, A,
                                                  nullptr, kUserNameEmpty};

}  // namespace crondal
