// Common converters: poster, booklet, confidential and delayed jobs, mailbox and forms.
#pragma once

#include "settingslib/rules/common_layout.h"

namespace common {

inline constexpr DWORD kConfidentialNameTypeT[] = {335};
inline constexpr Arg kConfidentialNameTypeRows[] = {
    2442,  0,  // Set
    kAuto, 1,
};
inline constexpr ConverterSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128,
                                                               kConfidentialNameTypeT, kConfidentialNameTypeRows};
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 24};
inline constexpr DWORD kDelayedHourT[] = {4100};
inline constexpr ConverterSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183, kDelayedHourT, ConvKind::Number, 0,
                                                   23};
inline constexpr DWORD kDelayedMinuteT[] = {4101};
inline constexpr ConverterSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184, kDelayedMinuteT,
                                                     ConvKind::Number, 0, 59};

// A mailbox number from 1 to 500; the text itself is written.
class AC_SintenBoxNumber : public CAttrConverter {
 public:
  explicit AC_SintenBoxNumber(CMemberLists& owner) : CAttrConverter(owner, "AC_SintenBoxNumber") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Up to 20 decimal digits (or the empty text) into the password attribute; the second attribute, its stored
// text, is emptied. Both are secret items of the owner.
class AC_SintenBoxPassword : public CAttrConverter {
 public:
  explicit AC_SintenBoxPassword(CMemberLists& owner);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kPageComposeTypeT[] = {321};
inline constexpr Arg kPageComposeTypeRows[] = {
    kNone, 0,
    2412,  1,  // Poster
    2413,  2,  // Booklet
};
inline constexpr ConverterSpec AC_PageComposeType{"AC_PageComposeType", 1120, kPageComposeTypeT,
                                                  kPageComposeTypeRows};

// The division count stands in both bytes.
inline constexpr DWORD kPosterDivisionT[] = {296};
inline constexpr Arg kPosterDivisionRows[] = {
    2271, 0x0202,  // 2X2
    2272, 0x0303,  // 3X3
    2273, 0x0404,  // 4X4
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};
inline constexpr DWORD kPosterTonboT[] = {453};
inline constexpr ConverterSpec AC_PosterTonbo{"AC_PosterTonbo", 1068, kPosterTonboT, kYesNoRows};

inline constexpr DWORD kBookletDirectionT[] = {322};
inline constexpr Arg kBookletDirectionRows[] = {
    2421, 0,  // Left
    2422, 1,  // Right
};
inline constexpr ConverterSpec AC_BookletDirection{"AC_BookletDirection", 1121, kBookletDirectionT,
                                                   kBookletDirectionRows};
inline constexpr DWORD kBookletNumberT[] = {323};
inline constexpr ConverterSpec AC_BookletNumber{"AC_BookletNumber", 1123, kBookletNumberT, ConvKind::Number, 1, 50};
inline constexpr DWORD kBookletMarginT[] = {459};
inline constexpr ConverterSpec AC_BookletMargin{"AC_BookletMargin", 1124, kBookletMarginT, kYesNoRows};
inline constexpr DWORD kBookletAutoScaleT[] = {460};
inline constexpr ConverterSpec AC_BookletAutoScale{"AC_BookletAutoScale", 1125, kBookletAutoScaleT, kYesNoRows};
inline constexpr DWORD kBookletMarginValueT[] = {324};
inline constexpr ConverterSpec AC_BookletMarginValue{"AC_BookletMarginValue", 1126, kBookletMarginValueT,
                                                     ConvKind::Number, 0, 500};
inline constexpr DWORD kBookletPartitionT[] = {446};
inline constexpr Arg kBookletPartitionRows[] = {
    kNone, 0,
    kAuto, 1,
    2987,  2,  // Specified
};
inline constexpr ConverterSpec AC_BookletPartition{"AC_BookletPartition", 1170, kBookletPartitionT,
                                                   kBookletPartitionRows};

inline constexpr DWORD kFormMakeT[] = {336, 339};
inline constexpr Arg kFormMakeRows[] = {
    kNone, 0, 0,
    1010,  1, 0,  // FormCreate
    1065,  0, 1,  // OverlayPrint
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

}  // namespace common
