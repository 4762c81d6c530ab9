// The setting converters of CQvDdmDorvelVup: the colour mode by the device's colour restriction, the custom
// paper size, the custom size's edges, the NIE range, the switch of duplex within a job, and saddle stapling
// and folding by other controller versions.
#pragma once

#include "settingslib/models/dorvel/dorvel_mainte_print.h"
#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace dorvel::vup {

using rule_values::X;
using words::kYesNoRows;
using words::kZero;

// "Auto" only while the device does not restrict colour printing (1106 present and 0).
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr WordGate kColorUnrestricted[] = {{"Auto", "Auto", {1106, kZero}}};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {},
                                                   kColorUnrestricted};

// The paper words of the earlier generations, and the custom size.
inline constexpr Arg kUserSettingRow[] = {
    "UserSetting", 256, X,
};
inline constexpr auto kPaperSizeRows = words::Rows(frelsk::kPaperSizeRows, kUserSettingRow);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, frelsk::kPaperSizeT, kPaperSizeRows, {},
                                            frelsk::kPaperGroups};

// The custom size's edges in 0.1 mm, each to the custom paper's item and its short or long edge.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number,
                                                   1000, 3050};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number,
                                                   1000, 4830};

inline constexpr DWORD kNIERangeT[] = {554};
inline constexpr ConverterSpec AC_NIERange{"AC_NIERange", 1381, kNIERangeT, kYesNoRows};

// Only with controller version 5.
inline constexpr LONG kVersion5[] = {5, kListEnd};
inline constexpr ConvGate kSwitchDuplexGates[] = {{1029, kVersion5}};
inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, kYesNoRows,
                                                    kSwitchDuplexGates};

// Saddle folding and multi-sheet folding by every controller version but 1 and 3 (an absent one included).
inline constexpr LONG kNoFoldingRomList[] = {1, 3, kListEnd};
inline constexpr ConvGate kFoldingRoms{1029, kNoFoldingRomList, true};

// The hook after a setting string: SRA3 and short user or custom papers go to output bin 1 from the main tray
// of finisher 3, and the form flags follow the paper size as read then.
void AfterSettingString(CQvDdmBase& object, CTraceScope& scope);

// ---- device converters: the settings brought in line with the device options; each answers 1.

// Controller versions 1 and 3: no multi-sheet folding without saddle stitching; before version 5 no switch of
// duplex within a job.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// A device restricted to black and white: the colour mode and its adjustment follow.
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace dorvel::vup
