// The setting and device-option converters of CQvDvmdRZ2460WRSL: every item of a setting is written on both
// driver families.
#pragma once

#include "settingslib/models/oem/rz1680_print.h"
#include "settingslib/models/oem/rz2410_print.h"
#include "settingslib/rules/device_fallback_kit.h"

namespace oem::rz2460 {

using rz1680::kYesNoThree;
using rz1680::kYesNoTwo;

// ---- paper, layout and output

inline constexpr DWORD kOutPaperT[] = {131, 183};
// A row is the word followed by one value per target, in target order, so "A5" writes 11 to both
// 131 and 183. The rules compare sizes by these numbers; 0 means that no printed size of its own
// is chosen, which kNeedsOutputSize tests.
inline constexpr Arg kOutPaperRows[] = {
    "SameAsPaperSize", 0,   0,
    "A3",              8,   8,
    "A4",              9,   9,
    "A5",              11,  11,
    "B4",              12,  12,
    "B5",              13,  13,
    "8.5X11",          1,   1,
    "Hagaki",          43,  43,
    "OhhukuHagaki",    272, 272,
    "You4",            273, 273,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperRows};
inline constexpr DWORD kScaleT[] = {135, 187};
// One number goes to both targets; the limits are 10 and 400.
inline constexpr ConverterSpec AC_Scale{"AC_Scale", 1063, kScaleT, ConvKind::Number, 10, 400};
inline constexpr DWORD kZoomT[] = {93, 349};
inline constexpr ConverterSpec AC_Zoom{"AC_Zoom", 1175, kZoomT, kYesNoTwo};
inline constexpr DWORD kNupT[] = {138, 189};
// The value is the number of pages itself. It lands in 138, which the sheet flag and the offset
// rule for "Pages" read.
inline constexpr Arg kNupRows[] = {
    "1Up", 1, 1, "2Up", 2, 2, "4Up", 4, 4, "6Up", 6, 6, "8Up", 8, 8, "9Up", 9, 9, "16Up", 16, 16,
};
inline constexpr ConverterSpec AC_FitToOutPaper{"AC_FitToOutPaper", 1003, kNupT, kNupRows};
// Counted from 0; "GyakuTATE" before "JunTATE".
inline constexpr Arg kNupOrderRows[] = {
    "Jun",       0, 0,
    "Gyaku",     1, 1,
    "JunYOKO",   0, 0,
    "GyakuYOKO", 2, 2,
    "GyakuTATE", 4, 4,
    "JunTATE",   1, 1,
};
// Six words share four values: "Jun" and "JunYOKO" both write 0, "Gyaku" and "JunTATE" both write
// 1. The stored number alone therefore does not tell which word of such a pair was used.
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, rz1680::kNupOrderT, kNupOrderRows};
inline constexpr DWORD kNupFrameT[] = {139, 190};
inline constexpr Arg kNupFrameRows[] = {
    "None",       0, 0,
    "RealLine",   1, 1,
    "BrokenLine", 2, 2,
    "DottedLine", 3, 3,
    "CutMark",    4, 4,
};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kNupFrameT, kNupFrameRows};
inline constexpr DWORD kLayoutT[] = {92, 348};
inline constexpr ConverterSpec AC_RZLayout{"AC_RZLayout", 1208, kLayoutT, kYesNoTwo};
inline constexpr DWORD kStartPageT[] = {100, 356};
// The duplex start page: 0 starts on the face, 1 on the reverse side.
inline constexpr Arg kStartPageRows[] = {
    "Face",    0, 0,
    "Reverce", 1, 1,
};
inline constexpr ConverterSpec AC_RZDuplexStartPage{"AC_RZDuplexStartPage", 1203, kStartPageT, kStartPageRows};
// Department sort and collate share their items.
inline constexpr DWORD kSortT[] = {94, 350};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kSortT, kYesNoTwo};
// Writes the same two items as AC_DepartmentSort, so the value of one setting replaces that of the
// other.
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kSortT, kYesNoTwo};
// One target, hence one value per word. The conditions on the output in the rules and in
// DEVAC_Finisher use these numbers, so a changed value has to be followed there.
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified",        0,
    "HighCapacityStacker", 2,
    "CenterTray",          1,
    "OutputTray",          5,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kItem<137>, kOutputSelectionRows};
// The last two values switch rules on: "Pages" (3) limits the pages per sheet, "Units" (4) limits
// item 94.
inline constexpr Arg kOffsetCatchRows[] = {
    "No",    0,
    "Set",   1,
    "Job",   2,
    "Pages", 3,
    "Units", 4,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kItem<272>, kOffsetCatchRows};
// The lower limit is 2 for pages as well as for units; the upper one is 65000 here and 999 for
// units.
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kItem<609>, ConvKind::Number, 2, 65000};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kItem<610>, ConvKind::Number, 2, 999};

// ---- trays

inline constexpr DWORD kSourceT[] = {13, 178};
// The numbers do not follow the tray order: "Tray2" is 3, "Tray3" is 2 and "Tray4" is 256. "Tray5"
// and "MSI" are two words for the same source, 4.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,   1,
    "Tray2", 3,   3,
    "Tray3", 2,   2,
    "Tray4", 256, 256,
    "Tray5", 4,   4,
    "Tray6", 11,  11,
    "MSI",   4,   4,
};
inline constexpr Arg kSourceAuto[] = {"Auto", 7, 7};
// The two groups can be chosen as paper source but not for covers or single pages. Without the
// matching device option DEVAC_GroupA and DEVAC_GroupB take them back to 7.
inline constexpr Arg kSourceGroups[] = {
    "GroupA", 281, 281,
    "GroupB", 282, 282,
};
// Joins two tables at a time, hence the nesting. The tray rows are shared with the cover trays, so
// a tray added to kCoverTrayRows becomes available in all three settings.
inline constexpr auto kSourceRows = words::Rows(words::Rows(kSourceAuto, kCoverTrayRows), kSourceGroups);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kSourceT, kSourceRows};
inline constexpr DWORD kFaceCoverTrayT[] = {226, 284};
inline constexpr DWORD kReverceCoverTrayT[] = {227, 285};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kFaceCoverTrayT, kCoverTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kReverceCoverTrayT, kCoverTrayRows};
// Uses the driver numbers of kCoverTrayRows under other words: "Hopper3" is 2, just like "Tray3".
// "Same" (300) exists only for page feeds; the second page's feed falls back to it in the device
// options.
inline constexpr Arg kPageTrayRows[] = {
    "Hopper1", 1,   1,
    "Hopper2", 3,   3,
    "Hopper3", 2,   2,
    "Hopper4", 256, 256,
    "MSI",     4,   4,
    "Hopper6", 11,  11,
    "Same",    300, 300,
};
inline constexpr DWORD kFirstPageT[] = {222, 282};
inline constexpr DWORD kSecondPageT[] = {223, 283};
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kFirstPageT, kPageTrayRows};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kSecondPageT, kPageTrayRows};
// The other pages' tray is the paper source as well.
inline constexpr DWORD kOtherPageT[] = {224, 13, 192, 178};
// Four targets need four values in a row: "Hopper2" writes 3 to 224, 13, 192 and 178. Items 13 and
// 178 are also the targets of AC_PaperSource, so both settings act on the same paper source.
inline constexpr Arg kOtherPageRows[] = {
    "Hopper1", 1,   1,   1,   1,
    "Hopper2", 3,   3,   3,   3,
    "Hopper3", 2,   2,   2,   2,
    "Hopper4", 256, 256, 256, 256,
    "MSI",     4,   4,   4,   4,
    "Hopper6", 11,  11,  11,  11,
    "Same",    300, 300, 300, 300,
};
inline constexpr ConverterSpec AC_RZOtherPageFeed{"AC_RZOtherPageFeed", 1212, kOtherPageT, kOtherPageRows};

// ---- paper types

inline constexpr DWORD kPaperTypeT[] = {420, 281};
// The numbers are those the paper-type rules of the model compare. "Thin" is missing on purpose of
// the tables that follow: only the type for automatic selection knows it.
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",        0,  0,
    "NormalReverce", 1,  1,
    "Recycle",       2,  2,
    "Thick",         6,  6,
    "SuperThick",    8,  8,
    "OHP",           20, 20,
    "Punched",       4,  4,
    "Label",         10, 10,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr DWORD kPaperTypeForApsT[] = {136, 188};
// "Recycle" and "HighQuality" both write 2 and cannot be told apart by the rules. "Thin" (12) is
// found only in this table, which is why the rules on 136 have a row more than those on 420.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Normal",        0,  0,
    "NormalReverce", 1,  1,
    "Recycle",       2,  2,
    "HighQuality",   2,  2,
    "Thick",         6,  6,
    "SuperThick",    8,  8,
    "Label",         10, 10,
    "Thin",          12, 12,
    "Punched",       4,  4,
    "OHP",           20, 20,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT, kPaperTypeForApsRows};

// ---- staple and punch: mode 611, punch 612, position code 613 and edge 614

inline constexpr LONG kOff[] = {0, kListEnd};
// The lists end with kListEnd and carry no length, so the closing mark has to stay when values are
// added.
inline constexpr LONG kOne[] = {1, kListEnd};
// Two staples, whatever the punch; "PORT" as the plain word, "LAND" a quarter turn away.
inline constexpr DWORD kStapleT[] = {611, 613, 614};
// The position code is 6 for edges 1 and 3 and 7 for edges 2 and 4. The quarter turn shows in the
// edges: "LeftDoubleLAND" has the values of "BottomDouble" (2, 6, 3) and "UpperDoubleLAND" those
// of "LeftDouble" (2, 6, 1).
inline constexpr Arg kDoubleStapleRows[] = {
    "LeftDouble",       2, 6, 1,
    "UpperDouble",      2, 7, 2,
    "BottomDouble",     2, 6, 3,
    "RightDouble",      2, 7, 4,
    "LeftDoublePORT",   2, 6, 1,
    "UpperDoublePORT",  2, 7, 2,
    "BottomDoublePORT", 2, 6, 3,
    "RightDoublePORT",  2, 7, 4,
    "LeftDoubleLAND",   2, 6, 3,
    "UpperDoubleLAND",  2, 6, 1,
    "BottomDoubleLAND", 2, 7, 4,
    "RightDoubleLAND",  2, 7, 2,
};
// Without the punch (612 = 0) the edge is set as well.
inline constexpr Arg kSingleStapleNoPunch[] = {
    "None",            0, 0, kKeep,
    "TopLeft",         1, 1, 2,
    "UpperLeft",       1, 5, kKeep,
    "BottomLeft",      1, 6, 3,
    "UpperRight",      1, 7, 2,
    "BottomRight",     1, 8, 3,
    "UpperLeftPORT",   1, 5, kKeep,
    "BottomLeftPORT",  1, 6, 3,
    "UpperRightPORT",  1, 7, 2,
    "BottomRightPORT", 1, 8, 3,
    "UpperLeftLAND",   1, 6, 3,
    "BottomLeftLAND",  1, 8, 3,
    "UpperRightLAND",  1, 5, kKeep,
    "BottomRightLAND", 1, 7, 2,
};
// The same words in the same order as kSingleStapleNoPunch, but the edge (614) is kept, because
// with the punch on it belongs to the punch. "BottomLeft" writes 1, 6 and 3 without the punch, and
// here 1 and 6 only. "None" also keeps the position code.
inline constexpr Arg kSingleStapleWithPunch[] = {
    "None",            0, kKeep, kKeep,
    "TopLeft",         1, 1, kKeep,
    "UpperLeft",       1, 5, kKeep,
    "BottomLeft",      1, 6, kKeep,
    "UpperRight",      1, 7, kKeep,
    "BottomRight",     1, 8, kKeep,
    "UpperLeftPORT",   1, 5, kKeep,
    "BottomLeftPORT",  1, 6, kKeep,
    "UpperRightPORT",  1, 7, kKeep,
    "BottomRightPORT", 1, 8, kKeep,
    "UpperLeftLAND",   1, 6, kKeep,
    "BottomLeftLAND",  1, 8, kKeep,
    "UpperRightLAND",  1, 5, kKeep,
    "BottomRightLAND", 1, 7, kKeep,
};
// The single-staple words appear twice. The rows for the punch off come first and are the gated
// ones, leaving the later set for the case in which the gate is closed.
inline constexpr auto kStapleRows =
    words::Rows(words::Rows(kDoubleStapleRows, kSingleStapleNoPunch), kSingleStapleWithPunch);
// The gate names the first and the last word of the run it covers. A row put before "None" or
// after "BottomRightLAND" in kSingleStapleNoPunch would lie outside that run and lose the
// condition on 612.
inline constexpr WordGate kStapleWithoutPunch[] = {{"None", "BottomRightLAND", ConvGate{612, kOff}}};
// The punch is asked once, after the targets and before the words, whatever the word.
inline constexpr ConverterSpec AC_Staple = AskingConditions(
    {"AC_Staple", 1006, kStapleT, kStapleRows, {}, kStapleWithoutPunch}, ConvConditions::AfterTheTargets);
// With one staple (611 = 1) the position code stays; otherwise it follows the edge.
inline constexpr DWORD kPunchT[] = {612, 614, 613};
// The position code in 613 is the corner of the single staple here. Writing 6 or 7 for the punch
// would move that staple, so the column is kKeep throughout.
inline constexpr Arg kPunchOneStaple[] = {
    "None",       0, 0, kKeep,
    "Left",       1, 1, kKeep,
    "Upper",      1, 2, kKeep,
    "Bottom",     1, 3, kKeep,
    "Right",      1, 4, kKeep,
    "LeftPORT",   1, 1, kKeep,
    "UpperPORT",  1, 2, kKeep,
    "BottomPORT", 1, 3, kKeep,
    "RightPORT",  1, 4, kKeep,
    "LeftLAND",   1, 3, kKeep,
    "UpperLAND",  1, 1, kKeep,
    "BottomLAND", 1, 4, kKeep,
    "RightLAND",  1, 2, kKeep,
};
// The code is derived from the edge: 1 and 3 give 6, 2 and 4 give 7, the same pairing as in
// kDoubleStapleRows. "UpperLAND" therefore writes edge 1 and code 6. "None" clears the edge but
// keeps the code.
inline constexpr Arg kPunchOther[] = {
    "None",       0, 0, kKeep,
    "Left",       1, 1, 6,
    "Upper",      1, 2, 7,
    "Bottom",     1, 3, 6,
    "Right",      1, 4, 7,
    "LeftPORT",   1, 1, 6,
    "UpperPORT",  1, 2, 7,
    "BottomPORT", 1, 3, 6,
    "RightPORT",  1, 4, 7,
    "LeftLAND",   1, 3, 6,
    "UpperLAND",  1, 1, 6,
    "BottomLAND", 1, 4, 7,
    "RightLAND",  1, 2, 7,
};
// The one-staple rows have to come first, as they are the run gated by kPunchWithOneStaple; the
// same words follow ungated for staple mode 0 or 2.
inline constexpr auto kPunchRows = words::Rows(kPunchOneStaple, kPunchOther);
// "None" and "RightLAND" are the ends of kPunchOneStaple, so the gate has to be changed along with
// the table if another word becomes first or last.
inline constexpr WordGate kPunchWithOneStaple[] = {{"None", "RightLAND", ConvGate{611, kOne}}};
// The staple mode is asked once, after the targets and before the words, whatever the word.
inline constexpr ConverterSpec AC_Punch = AskingConditions(
    {"AC_Punch", 1042, kPunchT, kPunchRows, {}, kPunchWithOneStaple}, ConvConditions::AfterTheTargets);

// ---- image, job and panel

inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kItem<1026>, kPrintModeNtRows};
inline constexpr DWORD kTonerSaveT[] = {109, 365};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kYesNoTwo};
inline constexpr ConverterSpec AC_PageSave{"AC_PageSave", 1057, kItem<120>, kYesNoInvertedRows};
inline constexpr DWORD kTextSmoothingT[] = {106, 362};
// The items work the other way round from the word: "Yes" writes 0 to both targets and "No" writes
// 1, so kYesNoTwo cannot be used here.
inline constexpr Arg kYesNoInvertedTwo[] = {
    "Yes", 0, 0,
    "No",  1, 1,
};
inline constexpr ConverterSpec AC_TextSmoothing{"AC_TextSmoothing", 1095, kTextSmoothingT, kYesNoInvertedTwo};
inline constexpr DWORD kTTSubstituteT[] = {105, 361};
inline constexpr ConverterSpec AC_TT_Substitute{"AC_TT_Substitute", 1009, kTTSubstituteT, kYesNoTwo};
inline constexpr ConverterSpec AC_ImageEnhancement{"AC_ImageEnhancement", 1103, kItem<312>, kYesNoRows};
inline constexpr DWORD kDrawFormFirstT[] = {83, 339};
inline constexpr ConverterSpec AC_RZDrawFormDataFirst{"AC_RZDrawFormDataFirst", 1249, kDrawFormFirstT, kYesNoTwo};
inline constexpr DWORD kOcrPitchT[] = {107, 363};
inline constexpr ConverterSpec AC_RZOCRPitch{"AC_RZOCRPitch", 1235, kOcrPitchT, kYesNoTwo};
inline constexpr DWORD kBrushPatternT[] = {102, 358};
inline constexpr Arg kBrushPatternRows[] = {
    "Standard",  0, 0,
    "Expansion", 1, 1,
};
inline constexpr ConverterSpec AC_RZBrushPattern{"AC_RZBrushPattern", 1233, kBrushPatternT, kBrushPatternRows};
inline constexpr DWORD kBarcodeT[] = {320, 323};
// Item 320 is the input of the barcode rule, which turns the mode down at resolutions 400 and
// 1200.
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeT, kYesNoTwo};
inline constexpr ConverterSpec AC_QRCodeMode{"AC_QRCodeMode", 1476, kItem<313>, kYesNoRows};
// The position may be negative; the limits are symmetric at 32767 and one item receives the
// number.
inline constexpr ConverterSpec AC_RZPrintReversePosUpper{"AC_RZPrintReversePosUpper", 1243, kItem<144>,
                                                         ConvKind::Number, -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReversePosLeft{"AC_RZPrintReversePosLeft", 1244, kItem<145>,
                                                        ConvKind::Number, -32767, 32767};
// Stored and sample print need the hard disk (550 = 1).
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "SamplePrint", ConvGate{550, kOne}}};
// The hard disk is asked once, after the target is looked up.
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kItem<431>, rz1680::kPrintTypeRows, {}, kPrintTypeNeedsDisk},
    ConvConditions::AfterTheTargets);

// ---- device options

// Without the hard disk (550 = 0) stored and sample print go back to "No".
inline constexpr LONG kNormalPrint[] = {0, kListEnd};
// Item 431 is both tested and written. No replacement value is named, in contrast to the tray
// groups, which pass 7.
inline constexpr DeviceFixSpec AC_HDD{"AC_HDD", {550, kOff}, {431, kNormalPrint, true}, kItem<431>};
// Without the inner output tray (618) "CenterTray" goes back to "NotSpecified"; a tray group not installed
// (619, 620) goes back to "Auto".
inline constexpr LONG kCenterTray[] = {1, kListEnd};
// The group numbers are those of kSourceGroups and have to change together with them.
inline constexpr LONG kGroupA[] = {281, kListEnd};
inline constexpr LONG kGroupB[] = {282, kListEnd};
// The user name is tested first, then the print type, then the type is looked up.
inline constexpr DeviceFixSpec AC_CONFIDENTIALUSERNAME{
    "AC_CONFIDENTIALUSERNAME", {431, rz1680::kStoredOrSample}, {}, kItem<431>, {}, kAnyValue, 0, nullptr, 432,
    DeviceFixOrder::TextFirst};
// Tray option 618 at 0 with output 1 sets 137 to 0. Outputs 2 and 5 are not touched here; they
// depend on the finisher.
inline constexpr DeviceFixSpec DEVAC_EXIT2TRAY{"DEVAC_EXIT2TRAY", {618, kOff}, {137, kCenterTray}, kItem<137>};
// Option 619 at 0 with source 281 sets item 13 to 7, which is "Auto"; any other source stays as it
// is.
inline constexpr DeviceFixSpec DEVAC_GroupA{"DEVAC_GroupA", {619, kOff}, {13, kGroupA}, kItem<13>, {}, kAnyValue, 7};
inline constexpr DeviceFixSpec DEVAC_GroupB{"DEVAC_GroupB", {620, kOff}, {13, kGroupB}, kItem<13>, {}, kAnyValue, 7};
// Without the finisher (546 = 0) the stacker and output tray go back to "NotSpecified", staple and punch off.
inline constexpr ConvGate kNoFinisher[] = {{546, kOff}};
// Holds the targets of both steps: the output of kOutput and the four items of kFinishing. An item
// added to a step has to be added here as well.
inline constexpr DWORD kFinisherT[] = {137, 611, 613, 612, 614};
inline constexpr LONG kStackerOrOutputTray[] = {2, 5, kListEnd};
inline constexpr DWORD kOutput[] = {137};
inline constexpr DWORD kFinishing[] = {611, 613, 612, 614};
// The first step resets 137 only from 2 or 5, so "CenterTray" (1) survives without a finisher. The
// second names no item and no values: staple mode, position code, punch and edge are set to 0
// whatever they held.
inline constexpr FallbackStep kFinisherSteps[] = {{137, kStackerOrOutputTray, kOutput, 0}, {0, {}, kFinishing, 0}};
inline constexpr DeviceFallbackSpec DEVAC_Finisher{"DEVAC_Finisher", kNoFinisher, kFinisherT, kFinisherSteps};
// Trays the high-capacity feeder (536) or the A3/A4 hopper setting of trays 3 and 4 serve fall back.
inline constexpr DWORD kTrayT[] = {13, 226, 284, 227, 285, 222, 282, 223, 283, 224, 192};
inline constexpr DWORD kSource[] = {13};
// Only the first item of such a pair is tested by the steps, but both are written, which keeps the
// two driver families in agreement.
inline constexpr DWORD kFaceCover[] = {226, 284};
inline constexpr DWORD kBackCover[] = {227, 285};
inline constexpr DWORD kFirstPage[] = {222, 282};
inline constexpr DWORD kSecondPage[] = {223, 283};
inline constexpr DWORD kOtherPage[] = {224, 192};
inline constexpr LONG kTray6[] = {11, kListEnd};
// "Tray3" (2) and "Tray4" (256) are handled together, since one pair of conditions on 534 and 535
// covers both.
inline constexpr LONG kTray3Or4[] = {2, 256, kListEnd};
// Every setting is tested on its own and has its own replacement. With tray 6 (11) throughout, the
// source becomes 7 ("Auto"), the covers and the first page 4 ("MSI"), the second page 300 ("Same")
// and the other pages 1 ("Hopper1").
inline constexpr FallbackStep kFeederSteps[] = {{13, kTray6, kSource, 7},        {226, kTray6, kFaceCover, 4},
                                               {227, kTray6, kBackCover, 4},    {222, kTray6, kFirstPage, 4},
                                               {223, kTray6, kSecondPage, 300}, {224, kTray6, kOtherPage, 1}};
// The replacements equal those of kFeederSteps; only the tested trays differ. A first-page feed of
// 256 thus becomes 4 in 222 and 282, while a feed of 3 is left alone.
inline constexpr FallbackStep kHopperSteps[] = {{13, kTray3Or4, kSource, 7},        {226, kTray3Or4, kFaceCover, 4},
                                                {227, kTray3Or4, kBackCover, 4},    {222, kTray3Or4, kFirstPage, 4},
                                                {223, kTray3Or4, kSecondPage, 300}, {224, kTray3Or4, kOtherPage, 1}};
inline constexpr ConvGate kNoFeeder[] = {{536, kOff}};
inline constexpr LONG kNoHopper534[] = {0x50006, kListEnd};
inline constexpr LONG kNoHopper535[] = {0x50003, kListEnd};
// One condition for tray 3 (534) and one for tray 4 (535), each with its own value, since the two
// trays do not use the same number.
inline constexpr ConvGate kNoA3A4Hopper[] = {{534, kNoHopper534}, {535, kNoHopper535}};
inline constexpr DeviceFallbackSpec DEVAC_HCF{"DEVAC_HCF", kNoFeeder, kTrayT, kFeederSteps};
// Uses the target list of DEVAC_HCF, because both specs write the same settings and differ in
// their conditions and in the trays tested.
inline constexpr DeviceFallbackSpec DEVAC_HoppA3A4{"DEVAC_HoppA3A4", kNoA3A4Hopper, kTrayT, kHopperSteps};

}  // namespace oem::rz2460
