// Common converters: orientation, copies, duplex, N-up and print position.
#pragma once

#include "settingslib/rules/converter_kit.h"

namespace common {

// Value words of the string table.
inline constexpr LONG kYes = 2900, kNo = 2901, kNone = 2902, kPort = 2909, kLand = 2910, kAuto = 2000;

inline constexpr DWORD kOrientationT[] = {7};
inline constexpr Arg kOrientationRows[] = {
    kPort, 1,
    kLand, 2,
};
inline constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kOrientationT, kOrientationRows};

inline constexpr Arg kYesNoRows[] = {
    kYes, 1,
    kNo,  0,
};
// "Yes" writes 0, "No" 1.
inline constexpr Arg kYesNoInvertedRows[] = {
    kYes, 0,
    kNo,  1,
};

inline constexpr DWORD kZoomT[] = {449};
inline constexpr ConverterSpec AC_Zoom{"AC_Zoom", 1175, kZoomT, kYesNoRows};
inline constexpr DWORD kScaleT[] = {263};
inline constexpr ConverterSpec AC_Scale{"AC_Scale", 1063, kScaleT, ConvKind::Number, 25, 400};
inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 999};

inline constexpr DWORD kCollateT[] = {450, 18};
inline constexpr Arg kYesNoBothRows[] = {
    kYes, 1, 1,
    kNo,  0, 0,
};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoBothRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoBothRows};

// Two-sided printing only with the duplex unit (attribute 775 = 1, asked after the duplex item is gathered);
// "None" always.
inline constexpr DWORD kDuplexT[] = {16};
inline constexpr LONG kOne[] = {1, kListEnd};
inline constexpr ConvGate kDuplexUnit[] = {{775, kOne}};
inline constexpr Arg kDuplexRows[] = {
    kNone, 1,
    2251,  2,  // LongEdge
    2252,  3,  // ShortEdge
};
inline constexpr Arg kSimplexRows[] = {
    kNone, 1,
};
inline constexpr ConverterSpec kDuplexWithUnit{"AC_Duplex", 1004, kDuplexT, kDuplexRows, kDuplexUnit};
inline constexpr ConverterSpec kDuplexWithoutUnit{"AC_Duplex", 1004, kDuplexT, kSimplexRows};
inline constexpr ConverterChoice kDuplexChoices[] = {{&kDuplexWithUnit}, {&kDuplexWithoutUnit}};
inline constexpr ChoiceSpec AC_Duplex = TargetsBeforeTheChoice({"AC_Duplex", kDuplexChoices});

inline constexpr DWORD kRotateT[] = {437};
inline constexpr Arg kRotateRows[] = {
    kNone, 0,
    2952,  1,  // Landscape
    2953,  2,  // Portlait
    2954,  3,  // Portland
};
inline constexpr ConverterSpec AC_Rotate{"AC_Rotate", 1164, kRotateT, kRotateRows};

// The N-up words: a count, an arrangement and an optional orientation suffix ("4Up-GyakuYOKO-LAND"); with
// `nineUp` the counts include 9. With `targetsFirst` the three targets are looked up before the value is
// compared (a missing one refuses every word) and the word writes through that lookup. No value text is
// refused before anything is read, or with `missingAsEmpty` taken as the empty text.
class CNupConverter : public CAttrConverter {
 public:
  CNupConverter(CMemberLists& owner, const char* name, LONG keywordId, bool nineUp = false,
                bool targetsFirst = false, bool missingAsEmpty = false);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  LONG keywordId_;
  bool nineUp_;
  bool targetsFirst_;
  bool missingAsEmpty_;
};
class AC_FitToOutPaper : public CNupConverter {
 public:
  explicit AC_FitToOutPaper(CMemberLists& owner) : CNupConverter(owner, "AC_FitToOutPaper", 1003) {}
};
class AC_Nup : public CNupConverter {
 public:
  explicit AC_Nup(CMemberLists& owner) : CNupConverter(owner, "AC_Nup", 1053) {}
};
// The same with the targets looked up first.
class AC_FitToOutPaperTargetsFirst : public CNupConverter {
 public:
  explicit AC_FitToOutPaperTargetsFirst(CMemberLists& owner)
      : CNupConverter(owner, "AC_FitToOutPaper", 1003, false, true) {}
};
class AC_NupTargetsFirst : public CNupConverter {
 public:
  explicit AC_NupTargetsFirst(CMemberLists& owner) : CNupConverter(owner, "AC_Nup", 1053, false, true) {}
};
// The same for a class that takes a missing value text as the empty one.
class AC_FitToOutPaperTargetsFirstNoTextAsEmpty : public CNupConverter {
 public:
  explicit AC_FitToOutPaperTargetsFirstNoTextAsEmpty(CMemberLists& owner)
      : CNupConverter(owner, "AC_FitToOutPaper", 1003, false, true, true) {}
};
class AC_NupTargetsFirstNoTextAsEmpty : public CNupConverter {
 public:
  explicit AC_NupTargetsFirstNoTextAsEmpty(CMemberLists& owner)
      : CNupConverter(owner, "AC_Nup", 1053, false, true, true) {}
};
// The same with nine pages per sheet.
class AC_FitToOutPaperNineUp : public CNupConverter {
 public:
  explicit AC_FitToOutPaperNineUp(CMemberLists& owner) : CNupConverter(owner, "AC_FitToOutPaper", 1003, true) {}
};
class AC_NupNineUp : public CNupConverter {
 public:
  explicit AC_NupNineUp(CMemberLists& owner) : CNupConverter(owner, "AC_Nup", 1053, true) {}
};
// Nine pages per sheet with the targets looked up first.
class AC_FitToOutPaperNineUpTargetsFirst : public CNupConverter {
 public:
  explicit AC_FitToOutPaperNineUpTargetsFirst(CMemberLists& owner)
      : CNupConverter(owner, "AC_FitToOutPaper", 1003, true, true) {}
};
class AC_NupNineUpTargetsFirst : public CNupConverter {
 public:
  explicit AC_NupNineUpTargetsFirst(CMemberLists& owner) : CNupConverter(owner, "AC_Nup", 1053, true, true) {}
};

inline constexpr DWORD kAdjustPrintPositionT[] = {4106};
inline constexpr Arg kAdjustPrintPositionRows[] = {
    3016,  1,  // Position
    kNone, 0,
};
inline constexpr ConverterSpec AC_AdjustPrintPosition{"AC_AdjustPrintPosition", 1179, kAdjustPrintPositionT,
                                                      kAdjustPrintPositionRows};
inline constexpr DWORD kHorizontalShiftT[] = {4107};
inline constexpr ConverterSpec AC_HorizontalShift{"AC_HorizontalShift", 1180, kHorizontalShiftT, ConvKind::Number,
                                                  -500, 500};
inline constexpr DWORD kVerticalShiftT[] = {4108};
inline constexpr ConverterSpec AC_VerticalShift{"AC_VerticalShift", 1181, kVerticalShiftT, ConvKind::Number, -500,
                                                500};

inline constexpr DWORD kBindingMarginT[] = {267, 325};
inline constexpr Arg kBindingMarginRows[] = {
    kNone, 0, 0,
    2281,  6, 1,  // ShortUpper
    2287,  8, 2,  // ShortBottom
    2282,  4, 2,  // ShortLeft
    2283,  5, 1,  // ShortRight
    2284,  3, 3,  // LongUpper
    2288,  7, 4,  // LongBottom
    2285,  1, 3,  // LongLeft
    2286,  2, 4,  // LongRight
};
inline constexpr ConverterSpec AC_BindingMargin{"AC_BindingMargin", 1069, kBindingMarginT, kBindingMarginRows};

// "FACE[n]" or "REVERCE[n]", 0 <= n <= 500.
class AC_BindingMarginPlace : public CAttrConverter {
 public:
  explicit AC_BindingMarginPlace(CMemberLists& owner) : CAttrConverter(owner, "AC_BindingMarginPlace") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kImageAreaT[] = {451};
inline constexpr Arg kImageAreaRows[] = {
    1071,  1,  // AutoScale
    kNone, 0,
};
inline constexpr ConverterSpec AC_ImageArea{"AC_ImageArea", 1072, kImageAreaT, kImageAreaRows};

inline constexpr DWORD kPrintPosT[] = {382};
inline constexpr Arg kPrintPosRows[] = {
    2570, 0,  // LeftUpper
    2572, 3,  // LeftBottom
    2571, 1,  // RightUpper
    2573, 2,  // RightBottom
    2840, 4,  // Center
};
inline constexpr ConverterSpec AC_PrintPos{"AC_PrintPos", 1151, kPrintPosT, kPrintPosRows};

inline constexpr DWORD kPrintAreaT[] = {383};
inline constexpr Arg kPrintAreaRows[] = {
    2310, 0,  // Normal
    2850, 1,  // Full
};
inline constexpr ConverterSpec AC_PrintArea{"AC_PrintArea", 1152, kPrintAreaT, kPrintAreaRows};

inline constexpr DWORD kEnableMixsizePrintT[] = {498};
inline constexpr ConverterSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167, kEnableMixsizePrintT,
                                                     kYesNoRows};
inline constexpr DWORD kMixPageOrientationT[] = {328};
inline constexpr ConverterSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127, kMixPageOrientationT,
                                                     kOrientationRows};

inline constexpr DWORD kNupOrientationT[] = {294};
inline constexpr Arg kNupOrientationRows[] = {
    kAuto, 0,
    kPort, 1,
    kLand, 2,
};
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, kNupOrientationT, kNupOrientationRows};

// Accepted, writes nothing.
inline constexpr DWORD kPageRotateT[] = {491};
inline constexpr Arg kPageRotateRows[] = {
    kYes, kAnyValue,
    kNo,  kAnyValue,
};
inline constexpr ConverterSpec AC_PageRotate{"AC_PageRotate", 1062, kPageRotateT, kPageRotateRows};

inline constexpr DWORD kMsiOrientationT[] = {438};
inline constexpr Arg kMsiOrientationRows[] = {
    2200, 1,  // TATE
    2201, 2,  // YOKO
};
inline constexpr ConverterSpec AC_MSIOrientation{"AC_MSIOrientation", 1114, kMsiOrientationT, kMsiOrientationRows};

inline constexpr DWORD kOhpInsertT[] = {481};
inline constexpr ConverterSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112, kOhpInsertT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262, kOhpInsertT, kYesNoRows};
inline constexpr DWORD kOhpInsertTypeT[] = {441};
inline constexpr Arg kOhpInsertSeetTypeRows[] = {
    2662, 1,  // CopySeet
    2661, 0,  // WhiteSeet
};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kOhpInsertTypeT,
                                                    kOhpInsertSeetTypeRows};
inline constexpr Arg kOhpInsertSheetTypeRows[] = {
    2664, 1,  // CopySheet
    2663, 0,  // WhiteSheet
};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kOhpInsertTypeT,
                                                     kOhpInsertSheetTypeRows};

}  // namespace common
