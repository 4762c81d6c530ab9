// The setting and device-option converters of CQvDdmPontisk_a: the defaults with covers and folding, the
// Dorvel version-up generation's colour mode, paper and custom-size words, the covers and insert sheets with
// their trays, staples, folding, saddle stapling and the output destination.
#pragma once

#include "settingslib/models/dorvel/dorvel_mainte_print.h"
#include "settingslib/models/dorvel/dorvel_vup_print.h"
#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace pontisk {

// The resolution: the words first, "Auto" asking the print mode and the guarantee at its word (300 dpi in the
// normal print mode without the guarantee, else 600).
inline constexpr Arg kResAuto300Row[] = {
    "Auto", 300, 300, 0,
};
inline constexpr ConverterSpec kResAuto300{"AC_Res", 1007, frelsk::kResT, kResAuto300Row,
                                           frelsk::kNormalUnguaranteed};
inline constexpr ConverterSpec kRes{"AC_Res", 1007, frelsk::kResT, words::kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResAuto300}, {&kRes}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

using words::kYesNoRows;

// Only the empty value: the paper, cover, finishing and quality settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321,  404, 405, 406, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0, 264, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

using dorvel::vup::AC_SPL_SetColorMode;
using dorvel::vup::AC_PaperSize;
using dorvel::vup::AC_CsutomPaperSizeS;
using dorvel::vup::AC_CsutomPaperSizeL;
using dorvel::vup::AC_NIERange;
using dorvel::mainte::AC_PosterDivision;

// The cover tray of the earlier generations is withdrawn: each cover has its own tray.
inline constexpr RefusedSpec AC_CoverBin{"AC_CoverBin", 1130};

// The front cover (404) and whether it is printed on (505).
inline constexpr DWORD kCoverTypeT[] = {404, 505};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0, 0,
    "Top",   1, 1,
    "Blank", 1, 0,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};

// The covers' and insert sheets' trays: the paper-source words but "Auto".
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, frelsk::kTrayRows, {},
                                                frelsk::kTrayModules};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, frelsk::kTrayRows, {},
                                               frelsk::kTrayModules};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           frelsk::kTrayRows, {}, frelsk::kTrayModules};

// One more insert sheet's page (2 to 9999) into the first empty one of the positions 415 to 434; the empty
// value clears all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// Folding and saddle stapling by the booklet tray alone, whatever the controller version.
inline constexpr ConvGate kAnyController{1029, {}, true};

// Output destination (444) and the output bin (266) that an unspecified destination takes from the finisher.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 protected:
  // The words, once the targets are found (`local` holds them when there is a set); a word is written through
  // them.
  int ConvertWord(LONG keywordId, const char* value, CAttrSet* set, CAttrSet& local);
};

// ---- device converters: the settings brought in line with the device options; each answers 1.

// No hard disk: no stored printing, and no offset stacking by set of collated copies.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Neither the offset catch tray nor a finisher: no offset stacking.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// No booklet tray: saddle stitching, then folding, go, and the output goes to the main tray; the targets looked
// up first.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The trays that the installed tray module lacks leave the paper source, the covers and the insert sheets.
inline constexpr FallbackTray kSourceCoverOhpTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kLargeOrTrays3To4,
                                                         kSourceCoverOhpTrays, nullptr,
                                                         TrayOptionReads::kUntilOneHolds, {}, TrayWrites::kEveryTarget};

}  // namespace pontisk
