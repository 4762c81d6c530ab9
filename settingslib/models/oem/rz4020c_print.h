// The setting converters of CQvDvmdRZ4020C, a colour page printer of the brand: every item of a setting on
// both families; the image-quality settings clear item 134.
#pragma once

#include "settingslib/frame/printer_object.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/rules/bracket_word_kit.h"

namespace oem::rz4020 {

// Tables that turn a setting's word or number into values for numbered items. Each row of a word
// table starts with the word and goes on with one value per item of its target list, in the list's
// order, so "A4" puts 9 into both item 8 and item 181. Plain numbers go through a range instead of
// rows, and where the words depend on the operating system a ChoiceSpec picks one of two
// converters. The reset list at the end writes a state in the same codes, so a changed code has to
// be changed there too.
inline constexpr DWORD kPaperSizeT[] = {8, 181};
// The two value columns agree in every row, so items 8 and 181 end up equal. A new paper also
// needs a row in kOutPaperRows to be usable as output paper, and one in the paper map of the
// status record to be reported.
inline constexpr Arg kPaperSizeRows[] = {
    "A3",           8,   8,
    "A4",           9,   9,
    "A5",           11,  11,
    "B4",           12,  12,
    "B5",           13,  13,
    "Hagaki",       43,  43,
    "OhhukuHagaki", 69,  69,
    "8.5X11",       1,   1,
    "8.5X14",       5,   5,
    "11X17",        4,   4,
    "TokuA3",       63,  63,
    "You4",         91,  91,
    "User1",        256, 256,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
inline constexpr Arg kOutPaperRows[] = {
    "A3",           8,
    "A4",           9,
    "A5",           11,
    "B4",           12,
    "B5",           13,
    "Hagaki",       43,
    "OhhukuHagaki", 69,
    "8.5X11",       1,
    "8.5X14",       5,
    "11X17",        4,
    "TokuA3",       63,
    "You4",         91,
    "User1",        256,
};
inline constexpr ConverterSpec AC_OutPaper{"AC_OutPaper", 1002, kItem<102>, kOutPaperRows};
inline constexpr ConverterSpec AC_Scale{"AC_Scale", 1063, kItem<101>, ConvKind::Number, 10, 400};
inline constexpr DWORD kOrientationT[] = {7, 108};
inline constexpr Arg kOrientationRows[] = {
    "Port", 1, 1,
    "Land", 2, 2,
};
inline constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kOrientationT, kOrientationRows};
// "Jun" and "JunYOKO" share code 0, "Gyaku" and "GyakuYOKO" share 2, so item 114 alone cannot tell
// which word was given.
inline constexpr Arg kNupOrderRows[] = {
    "Jun",       0,
    "Gyaku",     2,
    "JunYOKO",   0,
    "GyakuYOKO", 2,
    "GyakuTATE", 3,
    "JunTATE",   1,
};
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, kItem<114>, kNupOrderRows};
// The code is a position in the list and not the number of pages: "4Up" is stored as 3 and "8Up"
// as 4. Code that needs the pages per sheet has to map item 1024.
inline constexpr Arg kNupRows[] = {
    "1Up", 1,
    "2Up", 2,
    "4Up", 3,
    "8Up", 4,
};
inline constexpr ConverterSpec AC_FitToOutPaper{"AC_FitToOutPaper", 1003, kItem<1024>, kNupRows};
inline constexpr DWORD kDuplexT[] = {16, 97, 106};
// Item 16 alone tells the three cases apart; items 97 and 106 repeat the choice as two-sided or
// not and as the edge. "None" has no edge, so its last column holds kKeep instead of a value.
inline constexpr Arg kDuplexRows[] = {
    "None",      1, 0, kKeep,
    "LongEdge",  2, 1, 0,
    "ShortEdge", 3, 1, 1,
};
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kDuplexT, kDuplexRows};
// Output face and reversal.
inline constexpr DWORD kOutBinT[] = {183, 96};
// Both face-up words give 0 in item 183 and differ only in item 96. "FaceDown" writes 0 to item 96
// as well, so a reversal set earlier by "FaceUpRev" does not stay behind.
inline constexpr Arg kOutBinRows[] = {
    "FaceUp",    0, 0,
    "FaceUpRev", 0, 1,
    "FaceDown",  1, 0,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "Hopper2", 257,
    "Hopper3", 258,
    "MSI",     4,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kItem<13>, kSourceRows};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItem<12>, ConvKind::Number, 1, 99};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kItem<18>, kYesNoRows};
inline constexpr Arg kComposeRows[] = {
    "None",    1,
    "Poster",  2,
    "Booklet", 3,
};
inline constexpr ConverterSpec AC_PageComposeType{"AC_PageComposeType", 1120, kItem<1025>, kComposeRows};
inline constexpr Arg kPosterRows[] = {
    "2X2", 2,
    "3X3", 3,
    "4X4", 4,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kItem<1026>, kPosterRows};
inline constexpr Arg kBookletDirectionRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_BookletDirection{"AC_BookletDirection", 1121, kItem<124>, kBookletDirectionRows};
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",        0,
    "Thick",         1,
    "CoatedPaper",   2,
    "Hagaki",        3,
    "Label",         4,
    "OHP",           5,
    "Envelope",      6,
    "ThickReverce",  7,
    "HagakiReverce", 8,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kItem<135>, kPaperTypeRows};

// ---- image quality (item 134 cleared with each)

inline constexpr DWORD kColorModeT[] = {15, 148, 134};
// "Color" and "Auto" both give 2 in item 15 and differ only in item 148. Black and white can be
// told from item 15 alone, which is how the colour-matching rule tests it.
inline constexpr Arg kColorModeRows[] = {
    "Color",         2, 1, 0,
    "BlackAndWhite", 1, 0, 0,
    "Auto",          2, 0, 0,
};
inline constexpr ConverterSpec AC_ColorMode{"AC_ColorMode", 1076, kColorModeT, kColorModeRows};
inline constexpr DWORD kPrintModeT[] = {137, 154, 134};
// Item 154 is 1 for "TonerSave" and 0 for the other words, so choosing another mode also switches
// it off again.
inline constexpr Arg kPrintModeRows[] = {
    "Speed",     1, 0, 0,
    "Text",      2, 0, 0,
    "Quality",   3, 0, 0,
    "TonerSave", 4, 1, 0,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr NumberPairSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082, 174, -5, 5, 134, 0};
inline constexpr NumberPairSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083, 176, -5, 5, 134, 0};
inline constexpr NumberPairSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084, 175, -5, 5, 134, 0};
inline constexpr DWORD kBalanceT[] = {177, 178, 179};
// Matched by position with kBalanceT: "AllColorGreen" is the second name and belongs to item 178.
// Reordering one list alone would swap colours.
inline constexpr const char* kBalanceNames[] = {"AllColorRed", "AllColorGreen", "AllColorBlue"};
inline constexpr BracketNumberPairSpec AC_AdjustObjectColorBalance{"AC_AdjustObjectColorBalance", 1117, kBalanceT,
                                                                   kBalanceNames, -5, 5, 134, 0};
// Yes 1 or No 0, and 0 into item 134.
inline constexpr Arg kYesNoClear[] = {
    "Yes", 1, 0,
    "No",  0, 0,
};
inline constexpr DWORD kImageSmoothingT[] = {145, 134};
inline constexpr ConverterSpec AC_ImageSmoothing{"AC_ImageSmoothing", 1102, kImageSmoothingT, kYesNoClear};
inline constexpr DWORD kSharpEdgeT[] = {153, 134};
inline constexpr ConverterSpec AC_RZSharpEdge{"AC_RZSharpEdge", 1226, kSharpEdgeT, kYesNoClear};
inline constexpr DWORD kSharpnessT[] = {144, 134};
inline constexpr ConverterSpec AC_RZSharpness{"AC_RZSharpness", 1239, kSharpnessT, kYesNoClear};
inline constexpr DWORD kRopT[] = {155, 134};
inline constexpr ConverterSpec AC_RZROP{"AC_RZROP", 1240, kRopT, kYesNoClear};
inline constexpr DWORD kGlossyT[] = {193, 134};
inline constexpr ConverterSpec AC_RZGLOSSYMODE{"AC_RZGLOSSYMODE", 1370, kGlossyT, kYesNoClear};
// "ICM" neither on Windows NT 4 nor on an NT version not told apart (system codes 514 and 512).
inline constexpr DWORD kColorMatchingT[] = {140, 139, 134};
// Items 140 and 139 form a pair: "Driver" is (0, 0), "Image" (1, 0), "ICM" (2, 0) and "sRGB" (0,
// 3). Each row writes both halves; otherwise "Image" chosen after "sRGB" would leave (1, 3), a
// pair that no word stands for and no rule row lists.
inline constexpr Arg kColorMatchingHead[] = {
    "Driver", 0, 0, 0,
    "Image",  1, 0, 0,
};
inline constexpr Arg kColorMatchingIcm[] = {"ICM", 2, 0, 0};
inline constexpr Arg kColorMatchingSrgb[] = {"sRGB", 0, 3, 0};
inline constexpr auto kColorMatchingIcmRows =
    words::Rows(words::Rows(kColorMatchingHead, kColorMatchingIcm), kColorMatchingSrgb);
inline constexpr auto kColorMatchingRows = words::Rows(kColorMatchingHead, kColorMatchingSrgb);
inline constexpr ConverterSpec kColorMatchingWithIcm{"AC_RZColorMatching", 1236, kColorMatchingT,
                                                     kColorMatchingIcmRows};
inline constexpr ConverterSpec kColorMatchingWithoutIcm{"AC_RZColorMatching", 1236, kColorMatchingT,
                                                        kColorMatchingRows};
// True when the system code has a bit outside 0x202. Codes 514 (0x202) and 512 (0x200) leave 0 and
// give false, as does an owner without an object; 513 (0x201) leaves 1 and gives true.
inline bool IcmOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && (o->osCode() & ~static_cast<DWORD>(0x202)) != 0;
}
// The entry without a test takes the remaining cases, so it has to stay last. Both entries share
// name, number and target items and differ only in whether "ICM" is a known word.
inline constexpr ConverterChoice kColorMatchingChoices[] = {{&kColorMatchingWithIcm, IcmOwner},
                                                            {&kColorMatchingWithoutIcm}};
inline constexpr ChoiceSpec AC_RZColorMatching{"AC_RZColorMatching", kColorMatchingChoices};
inline constexpr DWORD kGrayT[] = {141, 134};
inline constexpr Arg kGrayRows[] = {
    "Image",    0, 0,
    "Document", 1, 0,
};
inline constexpr ConverterSpec AC_RZGrayReappearance{"AC_RZGrayReappearance", 1237, kGrayT, kGrayRows};
// Compared as texts; the codes are not in the numbers' order.
inline constexpr DWORD kExposalT[] = {149, 134};
// A code cannot be computed from the number: counting up from 65 at "-2" would give 67 for "0",
// but 67 is the code of "1".
inline constexpr Arg kExposalRows[] = {
    "-2", 65, 0,
    "-1", 66, 0,
    "0",  69, 0,
    "1",  67, 0,
    "2",  68, 0,
};
inline constexpr ConverterSpec AC_RZExposal{"AC_RZExposal", 1238, kExposalT, kExposalRows};

// ---- layout and the rest

inline constexpr ConverterSpec AC_Zoom{"AC_Zoom", 1175, kItem<95>, kYesNoRows};
inline constexpr Arg kNupFrameRows[] = {
    "None",     0,
    "RealLine", 1,
};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kItem<113>, kNupFrameRows};
inline constexpr ConverterSpec AC_RZPosterBourn{"AC_RZPosterBourn", 1202, kItem<118>, kYesNoRows};
inline constexpr ConverterSpec AC_RZDuplexStartPage{"AC_RZDuplexStartPage", 1203, kItem<152>, kStartPageRows};
inline constexpr ConverterSpec AC_RZPrintFacePos{"AC_RZPrintFacePos", 1259, kItem<1027>, ConvKind::Number, 0, 200};
inline constexpr ConverterSpec AC_RZPrintReversePos{"AC_RZPrintReversePos", 1260, kItem<1028>, ConvKind::Number, 0,
                                                    200};
inline constexpr ConverterSpec AC_RZPrintReversePosSymmetry{"AC_RZPrintReversePosSymmetry", 1261, kItem<105>,
                                                            kYesNoRows};
// "Left" is 2 and "Right" 1 here, while kBookletDirectionRows has 0 and 1 for the same words, so
// the two tables cannot be merged.
inline constexpr Arg kBookletArrangementRows[] = {
    "All",   0,
    "Left",  2,
    "Right", 1,
};
inline constexpr ConverterSpec AC_RZBookletArrangement{"AC_RZBookletArrangement", 1215, kItem<125>,
                                                       kBookletArrangementRows};
// Its words on the NT family only; elsewhere the target is looked up and every value refused.
inline constexpr ConverterSpec kEmfSpool{"AC_RZEMFSpool", 1256, kItem<223>, kYesNoRows};
inline constexpr ConverterSpec kEmfSpoolNoWords{"AC_RZEMFSpool", 1256, kItem<223>, std::span<const Arg>{}};
inline constexpr ConverterChoice kEmfSpoolChoices[] = {{&kEmfSpool, IsNtFamilyOwner}, {&kEmfSpoolNoWords}};
inline constexpr ChoiceSpec AC_RZEMFSpool{"AC_RZEMFSpool", kEmfSpoolChoices};

// ---- "SetDefault"

inline constexpr ResetItem kResetItems[] = {
    {"PaperSize", 8, 9, 9},     {"PaperSize", 181, 9, 9}, {"OutPaper", 102, 9, 9}, {"Zoom", 95, 0, 0},
    {"PaperSource", 13, 7, 7},  {"OutBin", 183, 1, 1},    {"OutBin", 96, 0, 0},    {"Duplex", 16, 1, 1},
    {"Duplex", 97, 0, 0},       {"PaperType", 135, 0, 0},
};
// In the codes of the tables above the list means A4 (9) for paper and output paper, source "Auto"
// (7), output "FaceDown" (1 and 0), no duplex (1 and 0) and paper type "Normal" (0). Item 106 is
// left out, in line with the kKeep that "None" has for it in kDuplexRows.
inline constexpr ResetSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kResetItems};

}  // namespace oem::rz4020
