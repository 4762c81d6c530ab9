// Common converters: colour adjustment, colour profiles and image quality.
#pragma once

#include "settingslib/rules/common_layout.h"

namespace common {

inline constexpr DWORD kAdjustEachObjectT[] = {482};
inline constexpr ConverterSpec AC_AdjustEachObject{"AC_AdjustEachObject", 1369, kAdjustEachObjectT, kYesNoRows};

// "ICM" is not offered on Windows NT 4.
inline constexpr DWORD kAdjustQualityT[] = {293};
inline constexpr Arg kAdjustQualityRows[] = {
    3047,  2,  // Offer
    3048,  3,  // ICM
    3049,  1,  // CMS
    kNone, 4,
};
inline constexpr Arg kAdjustQualityNt4Rows[] = {
    3047,  2,  // Offer
    3049,  1,  // CMS
    kNone, 4,
};
inline constexpr ConverterSpec kAdjustQualityIcm{"AC_AdjustQuality", 1079, kAdjustQualityT, kAdjustQualityRows};
inline constexpr ConverterSpec kAdjustQualityNt4{"AC_AdjustQuality", 1079, kAdjustQualityT, kAdjustQualityNt4Rows};
inline constexpr ConverterChoice kAdjustQualityChoices[] = {{&kAdjustQualityIcm, IsNotNt4Owner},
                                                            {&kAdjustQualityNt4}};
inline constexpr ChoiceSpec AC_AdjustQuality{"AC_AdjustQuality", kAdjustQualityChoices};

// "All", "Text", "Graph" or "Image", then n in brackets (-100 to 100), into the target of that word.
class CObjectAdjustConverter : public CAttrConverter {
 public:
  CObjectAdjustConverter(CMemberLists& owner, const char* name, LONG keywordId, const DWORD (&targets)[4]);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  LONG keywordId_;
  const DWORD (&targets_)[4];
};
inline constexpr DWORD kLightnessT[] = {274, 275, 276, 277};
inline constexpr DWORD kChromaT[] = {278, 279, 280, 281};
inline constexpr DWORD kContrastT[] = {282, 283, 284, 285};
class AC_AdjustObjectLightness : public CObjectAdjustConverter {
 public:
  explicit AC_AdjustObjectLightness(CMemberLists& owner)
      : CObjectAdjustConverter(owner, "AC_AdjustObjectLightness", 1082, kLightnessT) {}
};
class AC_AdjustObjectChroma : public CObjectAdjustConverter {
 public:
  explicit AC_AdjustObjectChroma(CMemberLists& owner)
      : CObjectAdjustConverter(owner, "AC_AdjustObjectChroma", 1083, kChromaT) {}
};
class AC_AdjustObjectContrast : public CObjectAdjustConverter {
 public:
  explicit AC_AdjustObjectContrast(CMemberLists& owner)
      : CObjectAdjustConverter(owner, "AC_AdjustObjectContrast", 1084, kContrastT) {}
};

inline constexpr DWORD kAdjustColorBalanceT[] = {483};
inline constexpr ConverterSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401, kAdjustColorBalanceT,
                                                     kYesNoRows};

// A tone level: "Black", "Cyan", "Magenta" or "Yellow", then a step s in brackets (-3 to 3), written as the bit
// 2^(s+3) shifted into the tone's byte; the colour index goes to 391 and colour balance (483) is switched on.
// No value text is refused before anything is looked up. With `blackOnly` the colour names other than "Black"
// are refused and only the black target is written.
class CToneLevelConverter : public CAttrConverter {
 public:
  // Targets: Black, Cyan, Magenta, Yellow of the tone.
  CToneLevelConverter(CMemberLists& owner, const char* name, LONG keywordId, const DWORD (&targets)[4], int shift,
                      bool blackOnly = false);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  LONG keywordId_;
  const DWORD (&targets_)[4];
  int shift_;
  bool blackOnly_;
};
inline constexpr DWORD kToneLowT[] = {401, 392, 395, 398};
inline constexpr DWORD kToneMidT[] = {402, 393, 396, 399};
inline constexpr DWORD kToneHighT[] = {403, 394, 397, 400};
class AC_AdjustColorLow : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorLow(CMemberLists& owner) : CToneLevelConverter(owner, "AC_AdjustColorLow", 1085, kToneLowT, 0) {}
};
class AC_AdjustColorMid : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorMid(CMemberLists& owner) : CToneLevelConverter(owner, "AC_AdjustColorMid", 1086, kToneMidT, 8) {}
};
class AC_AdjustColorHigh : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorHigh(CMemberLists& owner)
      : CToneLevelConverter(owner, "AC_AdjustColorHigh", 1087, kToneHighT, 16) {}
};
// The same for a model that adjusts black only.
class AC_AdjustColorLowBlack : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorLowBlack(CMemberLists& owner)
      : CToneLevelConverter(owner, "AC_AdjustColorLow", 1085, kToneLowT, 0, true) {}
};
class AC_AdjustColorMidBlack : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorMidBlack(CMemberLists& owner)
      : CToneLevelConverter(owner, "AC_AdjustColorMid", 1086, kToneMidT, 8, true) {}
};
class AC_AdjustColorHighBlack : public CToneLevelConverter {
 public:
  explicit AC_AdjustColorHighBlack(CMemberLists& owner)
      : CToneLevelConverter(owner, "AC_AdjustColorHigh", 1087, kToneHighT, 16, true) {}
};

// The empty text switches the monitor profile off (471 = 0); another text of at most 128 bytes names it.
class AC_ICCProfileMonitorFile : public CAttrConverter {
 public:
  explicit AC_ICCProfileMonitorFile(CMemberLists& owner) : CAttrConverter(owner, "AC_ICCProfileMonitorFile") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kIccProfileImageT[] = {472, 473};
inline constexpr Arg kIccProfileImageRows[] = {
    kNone, 0, 0,
    2395,  1, 1,  // Monitor
    2373,  1, 0,  // Image
};
inline constexpr ConverterSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092, kIccProfileImageT,
                                                  kIccProfileImageRows};
inline constexpr DWORD kIccProfileImageFileT[] = {290};
inline constexpr ConverterSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093, kIccProfileImageFileT,
                                                      ConvKind::Text, 0, 128};

inline constexpr DWORD kIntentTypeT[] = {23};
inline constexpr Arg kIntentTypeRows[] = {
    2820, 1,  // Saturation
    2821, 2,  // Perceptual
    2822, 3,  // Colormetric
};
inline constexpr ConverterSpec AC_IntentType{"AC_IntentType", 1081, kIntentTypeT, kIntentTypeRows};

inline constexpr DWORD kProfileTypeT[] = {286};
inline constexpr Arg kProfileTypeRows[] = {
    kNone, 0,
    2380,  1,  // White
    2381,  2,  // ICC
};
inline constexpr ConverterSpec AC_ProfileType{"AC_ProfileType", 1088, kProfileTypeT, kProfileTypeRows};

inline constexpr DWORD kProfileWhitePointT[] = {287};
inline constexpr Arg kProfileWhitePointRows[] = {
    2385, 0,  // D50
    2386, 1,  // D65
    2387, 2,  // 9300K
};
inline constexpr ConverterSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089, kProfileWhitePointT,
                                                    kProfileWhitePointRows};

inline constexpr DWORD kProfileGammaT[] = {288};
inline constexpr Arg kProfileGammaRows[] = {
    2390, 0,  // 1.0
    2391, 1,  // 1.4
    2392, 2,  // 1.8
    2393, 3,  // 2.2
    2394, 4,  // 2.6
};
inline constexpr ConverterSpec AC_ProfileGamma{"AC_ProfileGamma", 1090, kProfileGammaT, kProfileGammaRows};

inline constexpr Arg kTextGraphicRows[] = {
    kNone, 0,
    3005,  1,  // Text
    3006,  2,  // Graphic
    3007,  3,  // TextGraphic
};
inline constexpr DWORD kGrayHT[] = {4104};
inline constexpr ConverterSpec AC_GrayH{"AC_GrayH", 1177, kGrayHT, kTextGraphicRows};
inline constexpr DWORD kTrappingT[] = {493};
inline constexpr ConverterSpec AC_Trapping{"AC_Trapping", 1149, kTrappingT, kYesNoRows};
inline constexpr DWORD kVagueAutoT[] = {457};
inline constexpr ConverterSpec AC_VagueAuto{"AC_VagueAuto", 1077, kVagueAutoT, kYesNoRows};

}  // namespace common
