// The setting converters of CQvDvmdRZ4190C, a colour page printer of the brand with five user papers, long
// paper, confidential print and a face-up tray; those alike with CQvDvmdRZ4020C's are taken from it.
#pragma once

#include "settingslib/models/oem/rz4020c_print.h"
#include "settingslib/rules/checked_text_kit.h"

namespace oem::rz4190 {

using rz1640::AC_Copies;
using rz4020::AC_AdjustObjectChroma;
using rz4020::AC_AdjustObjectColorBalance;
using rz4020::AC_AdjustObjectContrast;
using rz4020::AC_AdjustObjectLightness;
using rz4020::AC_BookletDirection;
using rz4020::AC_ColorMode;
using rz4020::AC_DepartmentSort;
using rz4020::AC_Duplex;
using rz4020::AC_FitToOutPaper;
using rz4020::AC_ImageSmoothing;
using rz4020::AC_NupFrame;
using rz4020::AC_NupOrientation;
using rz4020::AC_Orientation;
using rz4020::AC_RZBookletArrangement;
using rz4020::AC_RZColorMatching;
using rz4020::AC_RZDuplexStartPage;
using rz4020::AC_RZEMFSpool;
using rz4020::AC_RZExposal;
using rz4020::AC_RZGrayReappearance;
using rz4020::AC_RZPosterBourn;
using rz4020::AC_RZPrintFacePos;
using rz4020::AC_RZPrintReversePos;
using rz4020::AC_RZPrintReversePosSymmetry;
using rz4020::AC_RZROP;
using rz4020::AC_RZSharpEdge;
using rz4020::AC_RZSharpness;
using rz4020::AC_Scale;
using rz4020::kYesNoClear;

// ---- paper

inline constexpr DWORD kPaperSizeT[] = {8, 181};
// Each row is a name followed by one value for each item of kPaperSizeT, in that order. "A4" puts
// 9 in item 8 and 9 in item 181, so the two items agree whichever name is set; a new row needs its
// number twice. The number also needs an entry in the kPaper map of the records code, where 9
// becomes record code 4.
inline constexpr Arg kPaperSizeRows[] = {
    "A2",           66,  66,
    "A3",           8,   8,
    "A4",           9,   9,
    "A5",           11,  11,
    "B4",           12,  12,
    "B5",           13,  13,
    "8.5X11",       1,   1,
    "Hagaki",       43,  43,
    "OhhukuHagaki", 69,  69,
    "You4",         91,  91,
    "Long",         259, 259,
    "Long2",        260, 260,
    "LongAx3",      262, 262,
    "LongAx4",      263, 263,
    "LongBx3",      265, 265,
    "LongBx4",      266, 266,
    "User1",        256, 256,
    "User2",        257, 257,
    "User3",        258, 258,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
// Value 0 means the output follows the paper size, and SetForm then looks at item 8 instead. The
// list is not a copy of kPaperSizeRows: it has no "A2", and it offers "LongA" (261) and "LongB"
// (264) where the paper size has the x3 and x4 forms (262, 263, 265, 266).
inline constexpr Arg kOutPaperRows[] = {
    "SameAsPaperSize", 0,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "B4",              12,
    "B5",              13,
    "8.5X11",          1,
    "Hagaki",          43,
    "OhhukuHagaki",    69,
    "You4",            91,
    "Long",            259,
    "Long2",           260,
    "LongA",           261,
    "LongB",           264,
    "User1",           256,
    "User2",           257,
    "User3",           258,
};
inline constexpr ConverterSpec AC_OutPaper{"AC_OutPaper", 1002, kItem<102>, kOutPaperRows};
inline constexpr ConverterSpec AC_EnvelopeRotate{"AC_EnvelopeRotate", 1107, kItem<126>, kYesNoRows};
// Output face (1 up) and reversal.
inline constexpr DWORD kOutBinT[] = {183, 96};
// "FaceDown" writes 0 to item 96 as well, so a reversal left by an earlier "FaceUpRev" does not
// survive the change of face.
inline constexpr Arg kOutBinRows[] = {
    "FaceUp",    1, 0,
    "FaceUpRev", 1, 1,
    "FaceDown",  0, 0,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
// The numbers do not follow the names: "Hopper2" is 3 and "Hopper3" is 2. kSource undoes the
// crossing, giving record codes 102 and 103, so the two tables have to change together.
inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
    "MSI",     4,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kItem<13>, kSourceRows};
inline constexpr Arg kLongPosterRow[] = {"LongPoster", 4};
// Extends the compositions taken from CQvDvmdRZ4020C with the long poster. Its value 4 becomes
// record code 6 through kComposition.
inline constexpr auto kComposeRows = words::Rows(rz4020::kComposeRows, kLongPosterRow);
inline constexpr ConverterSpec AC_PageComposeType{"AC_PageComposeType", 1120, kItem<1025>, kComposeRows};
inline constexpr Arg kLongPosterDivisionRows[] = {
    "1X3", 5,
    "1X4", 6,
};
// The long divisions continue the shared numbering: "1X3" is 5 and "1X4" is 6, which kPoster turns
// into record codes 4 and 5.
inline constexpr auto kPosterRows = words::Rows(rz4020::kPosterRows, kLongPosterDivisionRows);
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kItem<1026>, kPosterRows};
// The values are keys into kPaperType, not positions in this list: "Thick4" is 13 and becomes
// record code 44. They have gaps (3, 7, 8 and 12 do not occur), so renumbering them in sequence
// would break the status record.
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",       0,
    "Recycle",      10,
    "Thick",        1,
    "Thick2",       11,
    "Thick4",       13,
    "OHP",          5,
    "Label",        4,
    "Hagaki",       9,
    "Envelope",     6,
    "CoatedPaper",  2,
    "CoatedPaper2", 14,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kItem<135>, kPaperTypeRows};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kItem<205>, kYesNoRows};

// ---- image quality (item 134 cleared with each)

inline constexpr DWORD kPrintModeT[] = {137, 154, 134};
// Item 154 is 1 for "TonerSave" alone. The other rows write 0 and not kKeep, so choosing any of
// them also turns that item off. The status record takes the mode from item 137 only, where 3
// becomes code 101.
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      0, 0, 0,
    "HighQuality", 1, 0, 0,
    "HighMinute",  2, 0, 0,
    "TonerSave",   3, 1, 0,
    "OHP",         4, 0, 0,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr DWORD kImageCompressT[] = {156, 134};
// Two items are written here, so the rows need a second value column; the single-item converters
// use kYesNoRows instead.
inline constexpr ConverterSpec AC_ImageCompress{"AC_ImageCompress", 1105, kImageCompressT, kYesNoClear};

// ---- layout and the rest

inline constexpr ConverterSpec AC_PageSave{"AC_PageSave", 1057, kItem<194>, kYesNoRows};
inline constexpr ConverterSpec AC_Trapping{"AC_Trapping", 1149, kItem<196>, kYesNoRows};
// Off is 1 and not 0, so testing item 95 for nonzero does not tell the two apart. The "Zoom" entry
// of kResetItems holds 1, which is "No".
inline constexpr Arg kZoomRows[] = {
    "Yes", 2,
    "No",  1,
};
inline constexpr ConverterSpec AC_Zoom{"AC_Zoom", 1175, kItem<95>, kZoomRows};
inline constexpr ConverterSpec AC_RZHeaderFooter{"AC_RZHeaderFooter", 1204, kItem<127>, kYesNoRows};
inline constexpr ConverterSpec AC_RZHFPosition{"AC_RZHFPosition", 1205, kItem<129>, kHFPositionRows};
// These numbers are the keys of kHFType, whose codes skip 3: 0 and 1 become 1 and 2, and from
// "Date" on the code is the value plus two, so "Input" (7) becomes 9.
inline constexpr Arg kHFTypeRows[] = {
    "UserName",     0,
    "ComputerName", 1,
    "Date",         2,
    "Time",         3,
    "DateTime",     4,
    "DocuName",     5,
    "PageNumber",   6,
    "Input",        7,
};
inline constexpr ConverterSpec AC_RZHFType{"AC_RZHFType", 1206, kItem<128>, kHFTypeRows};
// GetStatus hands this text out through the first entry of kStatusTexts, which also names item
// 130.
inline constexpr ConverterSpec AC_RZHFString{"AC_RZHFString", 1207, kItem<130>, ConvKind::Text, 0, 64};
inline constexpr ConverterSpec AC_RZUseReverseFace{"AC_RZUseReverseFace", 1209, kItem<136>, kYesNoRows};
// The feed orientation of one user paper (1 short edge, 2 long edge first); the other four stay.
inline constexpr DWORD kFeedOrientationT[] = {157, 158, 159, 160, 161};
// Each row sets one column and keeps the rest, so five independent settings share one converter.
// "User2[LongEdge]" writes 2 to item 158 and leaves 157, 159, 160 and 161 alone. A 0 in place of
// kKeep would overwrite the other papers' orientation.
inline constexpr Arg kFeedOrientationRows[] = {
    "User1[ShortEdge]", 1,     kKeep, kKeep, kKeep, kKeep,
    "User1[LongEdge]",  2,     kKeep, kKeep, kKeep, kKeep,
    "User2[ShortEdge]", kKeep, 1,     kKeep, kKeep, kKeep,
    "User2[LongEdge]",  kKeep, 2,     kKeep, kKeep, kKeep,
    "User3[ShortEdge]", kKeep, kKeep, 1,     kKeep, kKeep,
    "User3[LongEdge]",  kKeep, kKeep, 2,     kKeep, kKeep,
    "Long1[ShortEdge]", kKeep, kKeep, kKeep, 1,     kKeep,
    "Long1[LongEdge]",  kKeep, kKeep, kKeep, 2,     kKeep,
    "Long2[ShortEdge]", kKeep, kKeep, kKeep, kKeep, 1,
    "Long2[LongEdge]",  kKeep, kKeep, kKeep, kKeep, 2,
};
inline constexpr ConverterSpec AC_RZUserDefFeedOrientation{"AC_RZUserDefFeedOrientation", 1214, kFeedOrientationT,
                                                           kFeedOrientationRows};
// Up to 10 printable or half-width katakana bytes, no double quote or tilde; a PIN of four digits.
inline constexpr CheckedTextSpec AC_RZConfidentialUserName{
    "AC_RZConfidentialUserName", 1257, 206, 0, 10, IsPrintableOrHalfWidthKana, "\"~"};
// The shortest and longest lengths are both 4, so "0123" fits and "123" does not. The PIN is kept
// as text, which preserves leading zeros.
inline constexpr CheckedTextSpec AC_RZConfidentialPassword{"AC_RZConfidentialPassword", 1258, 207, 4, 4,
                                                           IsDecimalDigit};
inline constexpr ConverterSpec AC_ZoomMethod{"AC_ZoomMethod", 1267, kItem<88>, kYesNoRows};

// ---- "SetDefault"

inline constexpr ResetItem kResetItems[] = {
    {"PaperSize", 8, 9, 9},     {"PaperSize", 181, 9, 9}, {"OutPaper", 102, 0, 9}, {"Zoom", 95, 1, 1},
    {"PaperSource", 13, 7, 7},  {"OutBin", 183, 0, 0},    {"OutBin", 96, 0, 0},    {"Duplex", 16, 1, 1},
    {"Duplex", 97, 0, 0},       {"PaperType", 135, 0, 0}, {"PrintType", 205, 0, 0}, {"Tavolin", 512, 0, 0},
};
// A setting held in two items has one entry for each: "PaperSize" gives 9 (A4) to both 8 and 181,
// and "OutBin" gives 0 to both 183 and 96. A converter that gains a second item needs a second
// entry here too. The user paper sizes (162 to 171) and their feed orientations are not in the
// table.
inline constexpr ResetSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kResetItems};

}  // namespace oem::rz4190
