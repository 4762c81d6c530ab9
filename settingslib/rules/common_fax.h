// Common converters: fax send options and sender data. They serve fax drivers (driver type 101) only.
#pragma once

#include "settingslib/rules/common_layout.h"

namespace common {

inline constexpr DWORD kFaxResT[] = {523};
inline constexpr Arg kFaxResRows[] = {
    2530, 0,  // 200X100
    2531, 1,  // 200X200
    2532, 2,  // 400X400
    2533, 3,  // 600X600
};
inline constexpr ConverterSpec AC_FaxRes{"AC_FaxRes", 1031, kFaxResT, kFaxResRows};

inline constexpr DWORD kFaxReportT[] = {1044};
inline constexpr Arg kFaxReportRows[] = {
    2552, 0,  // NoReport
    2551, 1,  // ReportOnERROR
    2550, 2,  // AlwaysReport
};
inline constexpr ConverterSpec AC_FaxReport{"AC_FaxReport", 1033, kFaxReportT, kFaxReportRows};

// "No" (exactly) sends at once; "hour:minute" sends at that time.
class AC_FaxTime : public CAttrConverter {
 public:
  explicit AC_FaxTime(CMemberLists& owner) : CAttrConverter(owner, "AC_FaxTime") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kFaxSendSheetT[] = {376};
inline constexpr ConverterSpec AC_FaxSendSheet{"AC_FaxSendSheet", 1026, kFaxSendSheetT, kYesNoRows};
inline constexpr DWORD kFaxSendSheetTypeT[] = {377};
inline constexpr Arg kFaxSendSheetTypeRows[] = {
    2911, 0,  // Default
    2912, 1,  // User
};
inline constexpr ConverterSpec AC_FaxSendSheetType{"AC_FaxSendSheetType", 1156, kFaxSendSheetTypeT,
                                                   kFaxSendSheetTypeRows};
inline constexpr DWORD kFaxSendFormNameT[] = {378};
inline constexpr ConverterSpec AC_FaxSendFormName{"AC_FaxSendFormName", 1157, kFaxSendFormNameT, ConvKind::Text, 0,
                                                  128};
inline constexpr DWORD kFaxAddSelfHeaderT[] = {1043};
inline constexpr ConverterSpec AC_FaxAddSelfHeader{"AC_FaxAddSelfHeader", 1032, kFaxAddSelfHeaderT, kYesNoRows};
inline constexpr DWORD kFaxSheetLangT[] = {524};
inline constexpr Arg kFaxSheetLangRows[] = {
    2540, 0,  // Japanese
    2541, 1,  // English
};
inline constexpr ConverterSpec AC_FaxSheetLang{"AC_FaxSheetLang", 1027, kFaxSheetLangT, kFaxSheetLangRows};

inline constexpr DWORD kFaxAddInfoSuffixT[] = {528};
inline constexpr Arg kFaxAddInfoSuffixRows[] = {
    kNo,  0,
    2512, 1,  // ONCHU
    2511, 2,  // SAMA
};
inline constexpr ConverterSpec AC_FaxAddInfoSuffix{"AC_FaxAddInfoSuffix", 1029, kFaxAddInfoSuffixT,
                                                   kFaxAddInfoSuffixRows};
inline constexpr DWORD kFaxNameSuffixT[] = {527};
inline constexpr Arg kFaxNameSuffixRows[] = {
    kNo,  0,
    2501, 1,  // SAMA
    2502, 2,  // DONO
};
inline constexpr ConverterSpec AC_FaxNameSuffix{"AC_FaxNameSuffix", 1028, kFaxNameSuffixT, kFaxNameSuffixRows};

inline constexpr DWORD kFaxTitleT[] = {40961};
inline constexpr ConverterSpec AC_FaxTitle{"AC_FaxTitle", 1023, kFaxTitleT, ConvKind::Text, 0, 40};
inline constexpr DWORD kFaxCommentT[] = {40962};
inline constexpr ConverterSpec AC_FaxComment{"AC_FaxComment", 1024, kFaxCommentT, ConvKind::Text, 0, 670};

// The empty text, or 1 to 9999 in at most 4 digits; the text is written, leading zeros included.
class AC_FaxPageCount : public CAttrConverter {
 public:
  explicit AC_FaxPageCount(CMemberLists& owner) : CAttrConverter(owner, "AC_FaxPageCount") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kFaxSendEntryNameT[] = {539};
inline constexpr ConverterSpec AC_FaxSendEntryName{"AC_FaxSendEntryName", 1155, kFaxSendEntryNameT, ConvKind::Text,
                                                   0, 40};
inline constexpr DWORD kFaxFromNameT[] = {540};
inline constexpr ConverterSpec AC_FaxFromName{"AC_FaxFromName", 1019, kFaxFromNameT, ConvKind::Text, 0, 40};
inline constexpr DWORD kFaxFromAddInfoT[] = {541};
inline constexpr ConverterSpec AC_FaxFromAddInfo{"AC_FaxFromAddInfo", 1020, kFaxFromAddInfoT, ConvKind::Text, 0,
                                                 200};
inline constexpr DWORD kFaxFromTelNumT[] = {542};
inline constexpr ConverterSpec AC_FaxFromTelNum{"AC_FaxFromTelNum", 1021, kFaxFromTelNumT, ConvKind::Text, 0, 30};
inline constexpr DWORD kFaxFromFaxNumT[] = {543};
inline constexpr ConverterSpec AC_FaxFromFaxNum{"AC_FaxFromFaxNum", 1022, kFaxFromFaxNumT, ConvKind::Text, 0, 30};
inline constexpr DWORD kFaxSendStyleT[] = {379};
inline constexpr ConverterSpec AC_FaxSendStyle{"AC_FaxSendStyle", 1051, kFaxSendStyleT, kYesNoInvertedRows};
inline constexpr DWORD kFaxMultiSendNameT[] = {526};
inline constexpr ConverterSpec AC_FaxMultiSendName{"AC_FaxMultiSendName", 1052, kFaxMultiSendNameT, ConvKind::Text,
                                                   0, 28};
inline constexpr DWORD kFaxOnSendNumberT[] = {529};
inline constexpr ConverterSpec AC_FaxOnSendNumber{"AC_FaxOnSendNumber", 1374, kFaxOnSendNumberT, kYesNoRows};

}  // namespace common
