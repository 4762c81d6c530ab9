// The setting converters of CQvDdmDorvelMainte and its variant: the defaults with the saddle stapler, the 1x2
// poster, saddle stapling and folding by the booklet tray and controller version, staples and the output
// destination.
#pragma once

#include "settingslib/models/dorvel/dorvel_print.h"
#include "settingslib/models/frelsk/frelskpl2_print.h"
#include "settingslib/rules/words.h"

namespace dorvel::mainte {

using rule_values::X;

// The later generation's defaults, and no saddle stapler (4112).
inline constexpr DWORD kSaddleStaplerT[] = {4112};
inline constexpr Arg kNoSaddleStapler[] = {0};
inline constexpr auto kSetDefaultT = words::Rows(frelsk::pl2::kSetDefaultT, kSaddleStaplerT);
inline constexpr auto kSetDefaultFinisher3ResetRows =
    words::Rows(frelsk::pl2::kSetDefaultFinisher3ResetRows, kNoSaddleStapler);
inline constexpr auto kSetDefaultFinisher3Rows = words::Rows(frelsk::pl2::kSetDefaultFinisher3Rows, kNoSaddleStapler);
inline constexpr auto kSetDefaultResetRows = words::Rows(frelsk::pl2::kSetDefaultResetRows, kNoSaddleStapler);
inline constexpr auto kSetDefaultRows = words::Rows(frelsk::pl2::kSetDefaultRows, kNoSaddleStapler);
inline constexpr ConverterSpec kSetDefaultFinisher3Reset{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                         kSetDefaultFinisher3ResetRows,
                                                         frelsk::pl2::kFinisher3ResetType};
inline constexpr ConverterSpec kSetDefaultFinisher3{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisher3Rows,
                                                    frelsk::pl2::kWithFinisher3};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                frelsk::kResetType};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultFinisher3Reset}, {&kSetDefaultFinisher3}, {&kSetDefaultReset}, {&kSetDefault}};
// The finisher and the paper type asked only for the empty text, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// The division count in both bytes.
inline constexpr DWORD kPosterDivisionT[] = {296};
inline constexpr Arg kPosterDivisionRows[] = {
    "1X2", 0x0102,
    "2X2", 0x0202,
    "3X3", 0x0303,
    "4X4", 0x0404,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

// The controller versions that fold without saddle stitching: this class's, and its variant's.
inline constexpr LONG kFoldingRomList[] = {2, 4, kListEnd};
inline constexpr LONG kVariantFoldingRomList[] = {3, kListEnd};
inline constexpr ConvGate kFoldingRoms{1029, kFoldingRomList};
inline constexpr ConvGate kVariantFoldingRoms{1029, kVariantFoldingRomList};

// Saddle stapler (4112) with the staple position (320), its code (326) and folding (4097): "Yes" with the
// booklet tray, "Fold" also by the controller version.
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner, const ConvGate& foldRoms = kFoldingRoms)
      : CAttrConverter(owner, "AC_UseSaddleStapler"), foldRoms_(foldRoms) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  ConvGate foldRoms_;
};

// Folding (4097) with the saddle stapler (4112), the staple position (320) and its code (326): folio with the
// booklet tray, multi-sheet folio with saddle stitching or by the controller version.
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner, const ConvGate& foldRoms = kFoldingRoms)
      : CAttrConverter(owner, "AC_Folding"), foldRoms_(foldRoms) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  ConvGate foldRoms_;
};

// Staple position (320), its code (326), mixed-size stapling (342), the orientation (7), folding (4097) and the
// saddle stapler (4112): positions with either finisher, saddle stitching with the booklet tray.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Output destination (444) and the output bin (266) that an unspecified destination takes from the finisher.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- the variant: the mailbox print type and the draw quality by the controller version

inline constexpr LONG kMailboxRoms[] = {2, 3, kListEnd};
inline constexpr WordGate kVariantPrintTypeGates[] = {{"Yes", "Delayed", kHardDisk},
                                                      {"SintenBox", "SintenBox", {1029, kMailboxRoms}}};
inline constexpr ConverterSpec kVariantPrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {},
                                                 kVariantPrintTypeGates};
inline constexpr WordGate kVariantQualityGates[] = {{"Draw", "Draw", {1029, kMailboxRoms}}};
inline constexpr ConverterSpec kVariantQualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows, {},
                                                   kVariantQualityGates};

}  // namespace dorvel::mainte
