// The setting converters of CQvDvmdRZ2380 (CQvDvmdRZ2410 shares those that behave alike). Each setting has
// its own items in these classes; a driver not of the 9x family writes the same values to the second items as
// well.
#pragma once

#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_reset.h"

namespace oem::rz2380 {

// ---- paper, layout and output

inline constexpr ConverterSpec kPaperSize9x{"AC_PaperSize", 1041, kItem<8>, kPaperSizeFull9xRows};
// Has the same name, number and item 8 as the 9x spec. Only the row table differs, so the owner
// has to pick between two whole specs.
inline constexpr ConverterSpec kPaperSizeNt{"AC_PaperSize", 1041, kItem<8>, kPaperSizeFullNtRows};
// The entry with a test comes first. The one without a test is the fallback for an owner that
// fails it, so it has to stay last.
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize9x, Is9xFamilyOwner}, {&kPaperSizeNt}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};
inline constexpr ConverterSpec kOutPaperSize9x{"AC_OutPaperSize", 1002, kItem<115>, kOutPaperFull9xRows};
// The second item 310 appears in this spec only: the choice below sends 9x owners to the other
// one, and they have no use for the copy.
inline constexpr ConverterSpec kOutPaperSizeNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kItem<115>, kOutPaperFullNtRows}, kItem<310>);
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSize9x, Is9xFamilyOwner}, {&kOutPaperSizeNt}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperSizeChoices};
// A number from 10 to 400 instead of a row table. Outside the 9x family, a scale of 150 goes to
// item 119 and again to item 314.
inline constexpr ConverterSpec AC_Scale =
    SplitUnless9x({"AC_Scale", 1063, kItem<119>, ConvKind::Number, 10, 400}, kItem<314>);
inline constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kItem<7>, kOrientationRows};
inline constexpr ConverterSpec AC_NupOrientation =
    SplitUnless9x({"AC_NupOrientation", 1066, kItem<123>, kNupOrderRows}, kItem<319>);
inline constexpr ConverterSpec AC_Nup = SplitUnless9x({"AC_Nup", 1003, kItem<121>, kNupRows}, kItem<317>);
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kItem<16>, kDuplexRows};

// Output bin code, then the finisher, face-up and face-down flags.
inline constexpr DWORD kOutBinT[] = {158, 404, 406, 405};
// Has to follow the column order of kOutBinT, since both lists share the same rows. The order is
// not numeric: 390 stands before 389, just as 406 stands before 405.
inline constexpr DWORD kOutBinNtSecond[] = {316, 388, 390, 389};
// One row fills four items at once. "FaceDown" writes 158 = 3, 404 = 0, 406 = 0 and 405 = 1, and
// outside the 9x family 316 = 3, 388 = 0, 390 = 0 and 389 = 1. Exactly one of the three flags is
// set per row, so the code and the flags cannot disagree after a write.
inline constexpr Arg kOutBinRows[] = {
    "Finisher", 5, 1, 0, 0,
    "FaceUp",   4, 0, 1, 0,
    "FaceDown", 3, 0, 0, 1,
};
// The code alone goes into the status record (item 158 through kOutBin), so a new bin code also
// needs a row there.
inline constexpr ConverterSpec AC_OutBin = SplitUnless9x({"AC_OutBin", 1001, kOutBinT, kOutBinRows}, kOutBinNtSecond);

// "EnvFeeder" on the NT family only.
inline constexpr Arg kSourceHead[] = {
    "Auto",    7,
    "Hopper1", 1,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 257,
    "Hopper5", 260,
};
// Kept apart from the other sources so that both row sets can be built from the same head and
// tail.
inline constexpr Arg kSourceEnvFeeder[] = {"EnvFeeder", 261};
// The hopper codes in the head do not follow the hopper numbers: "Hopper2" is 3 and "Hopper3" is
// 2. Code that compares item 13 has to use the stored codes, not the digit in the name.
inline constexpr Arg kSourceTail[] = {
    "MSI",    4,
    "GroupA", 281,
    "GroupB", 282,
};
inline constexpr auto kSourceRows = words::Rows(kSourceHead, kSourceTail);
// Puts "EnvFeeder" (261) between "Hopper5" and "MSI" by joining twice: head with feeder, then that
// result with the tail.
inline constexpr auto kSourceNtRows = words::Rows(words::Rows(kSourceHead, kSourceEnvFeeder), kSourceTail);
inline constexpr ConverterSpec kPaperSourceNt{"AC_PaperSource", 1000, kItem<13>, kSourceNtRows};
inline constexpr ConverterSpec kPaperSourceOther{"AC_PaperSource", 1000, kItem<13>, kSourceRows};
// The test here is for the NT family, not for 9x as in the paper size choice, so an owner in
// neither family gets the rows without "EnvFeeder".
inline constexpr ConverterChoice kPaperSourceChoices[] = {{&kPaperSourceNt, IsNtFamilyOwner}, {&kPaperSourceOther}};
inline constexpr ChoiceSpec AC_PaperSource{"AC_PaperSource", kPaperSourceChoices};

inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItem<12>, ConvKind::Number, 1, 99};
inline constexpr ConverterSpec AC_DepartmentSort =
    SplitUnless9x({"AC_DepartmentSort", 1073, kItem<164>, kYesNoRows}, kItem<350>);
// Offset stacking, the "InsertFace" and the "InsertAll" modes.
inline constexpr DWORD kOffsetCatchT[] = {401, 402, 403};
// Column by column the partner of kOffsetCatchT: 385 goes with 401, 386 with 402 and 387 with 403.
inline constexpr DWORD kOffsetCatchNtSecond[] = {385, 386, 387};
// At most one of the three items is 1 after a write, because each row also writes the zeros. Going
// from "InsertAll" to "Yes" sets 401 to 1 and clears 403 in the same step; a row that left out the
// zeros would let two modes stand together.
inline constexpr Arg kOffsetCatchRows[] = {
    "Yes",        1, 0, 0,
    "No",         0, 0, 0,
    "InsertFace", 0, 1, 0,
    "InsertAll",  0, 0, 1,
};
inline constexpr ConverterSpec AC_OffsetCatch =
    SplitUnless9x({"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows}, kOffsetCatchNtSecond);
// Paper type and thick-paper level; the level stays for the other types.
inline constexpr DWORD kPaperTypeT[] = {120, 416};
// Item 315 takes the type and 329 the thick-paper level, in the order of kPaperTypeT.
inline constexpr DWORD kPaperTypeNtSecond[] = {315, 329};
// "Thick3" writes type 1 and level 3. A later "Normal" writes type 0 and leaves the level at 3, so
// the level means something only while the type is 1. A reader has to test the type first, as
// kPaperTypePairs does by accepting any level for the other types.
inline constexpr Arg kPaperTypeRows[] = {
    "Normal", 0, kKeep,
    "Thick",  1, 1,
    "Thick2", 1, 2,
    "Thick3", 1, 3,
    "Thick4", 1, 4,
    "Thick5", 1, 5,
    "Thick6", 1, 6,
    "OHP",    2, kKeep,
    "Label",  3, kKeep,
    "Hole",   4, kKeep,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows}, kPaperTypeNtSecond);
// Range 0 to 200, written to 413 and, outside the 9x family, to 326 as well.
inline constexpr ConverterSpec AC_BindingMarginPlace =
    SplitUnless9x({"AC_BindingMarginPlace", 1070, kItem<413>, ConvKind::Number, 0, 200}, kItem<326>);
// The values do not follow the row order: "Upper" and "UpperDouble" are 2 and 3 although they
// stand last. New rows need a value not yet used here, not the next one in sequence.
inline constexpr Arg kStapleRows[] = {
    "None",        0,
    "UpperLeft",   1,
    "UpperRight",  4,
    "LeftDouble",  5,
    "RightDouble", 6,
    "Right",       7,
    "Upper",       2,
    "UpperDouble", 3,
};
inline constexpr Arg kPunchRows[] = {
    "None",  0,
    "Left",  2,
    "Right", 3,
    "Upper", 1,
};
// Staple and punch have a single item each, 414 and 415, on all platforms; there is no second item
// to keep in step.
inline constexpr ConverterSpec AC_Staple{"AC_Staple", 1006, kItem<414>, kStapleRows};
inline constexpr ConverterSpec AC_Punch{"AC_Punch", 1042, kItem<415>, kPunchRows};
inline constexpr ConverterSpec AC_Zoom = SplitUnless9x({"AC_Zoom", 1175, kItem<175>, kYesNoRows}, kItem<349>);
inline constexpr ConverterSpec AC_NupFrame =
    SplitUnless9x({"AC_NupFrame", 1199, kItem<122>, kNupFrameRows}, kItem<318>);
inline constexpr ConverterSpec AC_RZNupPageNumber =
    SplitUnless9x({"AC_RZNupPageNumber", 1200, kItem<124>, kYesNoRows}, kItem<357>);
inline constexpr ConverterSpec AC_RZDuplexStartPage =
    SplitUnless9x({"AC_RZDuplexStartPage", 1203, kItem<162>, kStartPageRows}, kItem<356>);
inline constexpr ConverterSpec AC_RZLayout = SplitUnless9x({"AC_RZLayout", 1208, kItem<173>, kYesNoRows}, kItem<348>);

// ---- image, form and panel

inline constexpr ConverterSpec kPrintMode9x{"AC_PrintMode", 1078, kItem<151>, kPrintMode9xRows};
// Carries the second item 359, which the 9x spec lacks. The two specs also use different rows, so
// a mode name has to be looked up in the table that fits the owner.
inline constexpr ConverterSpec kPrintModeNt =
    SplitUnless9x({"AC_PrintMode", 1078, kItem<151>, kPrintModeNtRows}, kItem<359>);
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintMode9x, Is9xFamilyOwner}, {&kPrintModeNt}};
inline constexpr ChoiceSpec AC_PrintMode{"AC_PrintMode", kPrintModeChoices};
inline constexpr ConverterSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082, kItem<422>,
                                                        ConvKind::Number, -100, 100};
inline constexpr ConverterSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084, kItem<424>, ConvKind::Number,
                                                       -100, 100};
inline constexpr ConverterSpec AC_TextSmoothing =
    SplitUnless9x({"AC_TextSmoothing", 1095, kItem<160>, kYesNoInvertedRows}, kItem<362>);
inline constexpr ConverterSpec kRes9x{"AC_Res", 1007, kItem<20>, kResolutions240To600};
// Unlike the print mode, the resolution has no second item for either family; only the list of
// resolutions changes.
inline constexpr ConverterSpec kResNt{"AC_Res", 1007, kItem<20>, kResolutionsNtRows};
inline constexpr ConverterChoice kResChoices[] = {{&kRes9x, Is9xFamilyOwner}, {&kResNt}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};
inline constexpr ConverterSpec AC_TonerSave = SplitUnless9x({"AC_TonerSave", 1058, kItem<153>, kYesNoRows}, kItem<365>);
inline constexpr ConverterSpec kTTSubstitute9x{"AC_TT_Substitute", 1009, kItem<147>, kTTSubstitute9xRows};
inline constexpr ConverterSpec kTTSubstituteNt =
    SplitUnless9x({"AC_TT_Substitute", 1009, kItem<147>, kTTSubstituteNtRows}, kItem<361>);
inline constexpr ConverterChoice kTTSubstituteChoices[] = {{&kTTSubstitute9x, Is9xFamilyOwner}, {&kTTSubstituteNt}};
inline constexpr ChoiceSpec AC_TT_Substitute{"AC_TT_Substitute", kTTSubstituteChoices};
// The limit of 127 is repeated in kFormFile2410, which the form file check of CQvDvmdRZ2410 uses.
// Change both together.
inline constexpr ConverterSpec AC_FormPath{"AC_FormPath", 1013, kItem<99>, ConvKind::Text, 0, 127};
// The limit of 13 likewise appears in kFormFile2410.
inline constexpr ConverterSpec AC_FormName{"AC_FormName", 1012, kItem<100>, ConvKind::Text, 0, 13};
// The overlay switch and its second item: 653 on the Windows 9x family, 336 elsewhere.
inline constexpr DWORD kFormMake9xT[] = {95, 653};
// The 9x family has a second item too, only with another number, so SplitUnless9x cannot express
// this setting. Two item lists and a choice between two specs do it instead.
inline constexpr DWORD kFormMakeOtherT[] = {95, 336};
// Both specs share kFormMakeRows, so the overlay switch and its second item take their values from
// the same rows on either family.
inline constexpr ConverterSpec kFormMake9x{"AC_FormMake", 1064, kFormMake9xT, kFormMakeRows};
inline constexpr ConverterSpec kFormMakeOther{"AC_FormMake", 1064, kFormMakeOtherT, kFormMakeRows};
inline constexpr ConverterChoice kFormMakeChoices[] = {{&kFormMake9x, Is9xFamilyOwner}, {&kFormMakeOther}};
inline constexpr ChoiceSpec AC_FormMake{"AC_FormMake", kFormMakeChoices};
inline constexpr ConverterSpec AC_RZDarkColor{"AC_RZDarkColor", 1219, kItem<426>, kYesNoRows};
inline constexpr ConverterSpec AC_RZColorReverse{"AC_RZColorReverse", 1220, kItem<425>, kYesNoRows};
// The upper limit of 65500 is above 32767 and does not fit a signed 16-bit word. The status table
// gives items 427 to 429 four bytes each for this range.
inline constexpr ConverterSpec AC_RZRedGamma{"AC_RZRedGamma", 1221, kItem<427>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZGreenGamma{"AC_RZGreenGamma", 1222, kItem<428>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZBlueGamma{"AC_RZBlueGamma", 1223, kItem<429>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZBlackMixer{"AC_RZBlackMixer", 1224, kItem<430>, ConvKind::Number, 0, 4000};
// The two mixer ranges do not meet: black ends at 4000 and white starts at 6000, so any accepted
// pair keeps black below white.
inline constexpr ConverterSpec AC_RZWhiteMixer{"AC_RZWhiteMixer", 1225, kItem<431>, ConvKind::Number, 6000, 10000};
// The second item on the NT family only.
inline constexpr ConverterSpec AC_RZSharpEdge =
    SystemSplit({"AC_RZSharpEdge", 1226, kItem<152>, kYesNoRows}, kItem<364>);
inline constexpr ConverterSpec AC_RZChromaValue{"AC_RZChromaValue", 1228, kItem<419>, ConvKind::Number, 0, 200};
inline constexpr ConverterSpec AC_RZDithering{"AC_RZDithering", 1230, kItem<25>, kDitheringRows};
inline constexpr ConverterSpec AC_RZLowResPrint{"AC_RZLowResPrint", 1264, kItem<156>, kYesNoRows};
inline constexpr ConverterSpec AC_RZBrushPattern =
    SplitUnless9x({"AC_RZBrushPattern", 1233, kItem<145>, kBrushPatternRows}, kItem<358>);
inline constexpr ConverterSpec AC_RZOCRPitch = SplitUnless9x({"AC_RZOCRPitch", 1235, kItem<178>, kYesNoRows}, kItem<363>);
// The four position settings take negative values and share one symmetric range, which leaves out
// -32768.
inline constexpr ConverterSpec AC_RZPrintFacePosUpper{"AC_RZPrintFacePosUpper", 1241, kItem<126>, ConvKind::Number,
                                                      -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintFacePosLeft{"AC_RZPrintFacePosLeft", 1242, kItem<127>, ConvKind::Number,
                                                     -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReversePosUpper{"AC_RZPrintReversePosUpper", 1243, kItem<128>,
                                                         ConvKind::Number, -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReversePosLeft{"AC_RZPrintReversePosLeft", 1244, kItem<129>,
                                                        ConvKind::Number, -32767, 32767};
inline constexpr ConverterSpec AC_RZPanelDisplay =
    SplitUnless9x({"AC_RZPanelDisplay", 1245, kItem<168>, kPanelDisplayRows}, kItem<371>);
// Up to 16 for the text; the status record keeps 20 bytes for item 135, at offset 3038.
inline constexpr ConverterSpec AC_RZPanelString{"AC_RZPanelString", 1246, kItem<135>, ConvKind::Text, 0, 16};
// The newer set is the zero value: "JIS90" stores 0 and "JIS78" stores 1.
inline constexpr Arg kCharSetRows[] = {
    "JIS78", 1,
    "JIS90", 0,
};
inline constexpr ConverterSpec AC_RZCharSet = SplitUnless9x({"AC_RZCharSet", 1248, kItem<179>, kCharSetRows}, kItem<373>);
inline constexpr ConverterSpec AC_RZDrawFormDataFirst =
    SplitUnless9x({"AC_RZDrawFormDataFirst", 1249, kItem<98>, kYesNoRows}, kItem<339>);

// ---- "SetDefault"

// The three larger memory selections (item 620) keep department sort.
inline constexpr LONG kLargeMemory[] = {0x18000, 0x28000, 0x48000, kListEnd};
// The 9x-only row has kKeep in its first value column, while the NT-only rows that use kKeep have
// it in the second. The NT-only rows repeat the settings above them for their second items, so a
// new split setting needs a row in both parts. The four "OutBin" values 3, 0, 0, 1 are the
// "FaceDown" row of kOutBinRows. The level item 416 is not listed, so a reset to paper type 0
// leaves it as it was.
inline constexpr ResetItem kResetItems[] = {
    {"PaperSize", 8, 9, 9},
    {"OutPaper", 115, 0, 9},
    {"Zoom", 175, 0, 0},
    {"RZLayout", 173, 0, 0},
    {"PaperSource", 13, 7, 7},
    {"PaperSource", 435, 0, 0},
    {"PaperSource", 440, 0, 0},
    {"OutBin", 158, 3, 3},
    {"OutBin", 404, 0, 0},
    {"OutBin", 406, 0, 0},
    {"OutBin", 405, 1, 1},
    {"DepartmentSort", 164, 0, 0, ResetOn::Both, true},
    // Kept in every case: the duplex unit is not consulted.
    {"Duplex", 16, 1, 1},
    {"OffsetCatch", 401, 0, 0},
    {"OffsetCatch", 402, 0, 0},
    {"OffsetCatch", 403, 0, 0},
    {"PaperType", 120, 0, 0},
    {"FormMake", 95, 0, 0},
    {"Tandrix", 768, 0, 0},
    {"OutPaper", 310, 0, kKeep, ResetOn::NtOnly},
    {"Zoom", 349, 0, kKeep, ResetOn::NtOnly},
    {"RZLayout", 348, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 305, 7, kKeep, ResetOn::NtOnly},
    {"PaperSource", 333, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 332, 0, kKeep, ResetOn::NtOnly},
    {"OutBin", 316, 3, 3, ResetOn::NtOnly},
    {"OutBin", 388, 0, 0, ResetOn::NtOnly},
    {"OutBin", 390, 0, 0, ResetOn::NtOnly},
    {"OutBin", 389, 1, 1, ResetOn::NtOnly},
    {"DepartmentSort", 350, 0, kKeep, ResetOn::NtOnly, true},
    {"OffsetCatch", 385, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 386, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 387, 0, 0, ResetOn::NtOnly},
    {"PaperType", 315, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 336, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 653, kKeep, 0, ResetOn::W9xOnly},
};
// Item 620 is compared with kLargeMemory, which ends at kListEnd. A value of 98304 (0x18000) is in
// the list, so the two rows flagged true, items 164 and 350, are left alone; 32768 is not, so they
// are reset.
inline constexpr ResetSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kResetItems, 620, kLargeMemory};

}  // namespace oem::rz2380
