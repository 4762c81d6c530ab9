// The print-setting converters of CQvDdmGlimsa: Renvolt's tables where they agree, the Glimsa paper sizes and
// trays (Tray4 with the tray module, 805), black and white only, and the colour and image keywords refused.
// Every converter takes a missing value text as the empty one.
#pragma once

#include <array>

#include "settingslib/models/renvolt/renvolt_print.h"
#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace glimsa {

using rule_values::X;
using selmont::OutPaperRows;
using selmont::PaperRows;
using words::kOne;

// ---- paper sizes: Renvolt's words of every group but "SRA3" (261) and "12X18" (260), which this family does
// not take; group 1 (804 = 1) offers "JENVCHOU3YOU"

constexpr bool TakenSize(LONG code) { return code != 261 && code != 260; }
// The lines of `rows` (`Stride` values each, the size code second) whose size this family takes.
template <size_t Stride, const auto& Rows>
constexpr auto TakenSizeRows() {
  // The number of lines is fixed at compile time as the source's lines less two, which holds only
  // while each source table has 261 once and 260 once. A source of 30 values with a stride of 3
  // has 10 lines, of which 8 are kept.
  return words::GeneratedRows<Stride, std::size(Rows) / Stride - 2>([](auto line) {
    // Steps by whole lines, so Rows[at + 1] is the size code of the current line. The table's
    // length has to be a multiple of Stride.
    for (size_t at = 0; at < std::size(Rows); at += Stride) {
      if (!TakenSize(Rows[at + 1].i)) continue;
      // Only strides 3 and 2 are provided for: any stride other than 3 takes the second branch,
      // which passes on two values and would drop the rest of a longer line.
      if constexpr (Stride == 3) line({Rows[at], Rows[at + 1], Rows[at + 2]});
      else line({Rows[at], Rows[at + 1]});
    }
  });
}
// From here on the unqualified name means this filtered table, not Selmont's. Each AC_PaperSize
// table below starts with it, so the two sizes are filtered once. The group lists joined on later
// don't pass the filter, and a size added to one of them is taken as it stands.
inline constexpr auto kPaperAlwaysRows = TakenSizeRows<3, selmont::kPaperAlwaysRows>();
// The output sizes have two values a line, the paper sizes three, hence the different stride.
inline constexpr auto kOutAlwaysRows = TakenSizeRows<2, renvolt::kOutAlwaysRows>();

// One list feeds both PaperRows and OutPaperRows, so an edit here changes AC_PaperSize and
// AC_OutPaperSize together. Only "B4" gives a third value; the other lines leave that field at its
// default.
inline constexpr selmont::SizeWord kGroup1Sizes[] = {
    {"B4", 12, 13}, {"B6", 88}, {"Hagaki", 43}, {"OhhukuHagakiYoko", 82}, {"JENVCHOU3YOU", 269},
};
inline constexpr auto kPaperGroup1Rows = words::Rows(kPaperAlwaysRows, PaperRows(kGroup1Sizes));
// Differs from kPaperGroup2Rows only in the last part, k8KSizes in place of k8KWideSizes.
inline constexpr auto kPaperGroup2With8KRows =
    words::Rows(words::Rows(kPaperAlwaysRows, PaperRows(selmont::kGroup2Sizes)), PaperRows(selmont::k8KSizes));
inline constexpr auto kPaperGroup2Rows =
    words::Rows(words::Rows(kPaperAlwaysRows, PaperRows(selmont::kGroup2Sizes)), PaperRows(selmont::k8KWideSizes));
inline constexpr auto kPaperGroupInchRows = words::Rows(kPaperAlwaysRows, PaperRows(selmont::kGroupInchSizes));
// The five AC_PaperSize specs share the keyword 1041 and the target; only the rows and the
// condition change. Whichever spec is chosen, the size is therefore stored in the same place.
inline constexpr ConverterSpec kPaperGroup1{"AC_PaperSize", 1041, selmont::kPaperSizeT, kPaperGroup1Rows,
                                            selmont::kInGroup1};
inline constexpr ConverterSpec kPaperGroup2With8K{"AC_PaperSize", 1041, selmont::kPaperSizeT, kPaperGroup2With8KRows,
                                                  selmont::kInGroup2With8K};
inline constexpr ConverterSpec kPaperGroup2{"AC_PaperSize", 1041, selmont::kPaperSizeT, kPaperGroup2Rows,
                                            selmont::kInGroup2};
inline constexpr ConverterSpec kPaperGroupInch{"AC_PaperSize", 1041, selmont::kPaperSizeT, kPaperGroupInchRows,
                                               selmont::kInGroupInch};
// Has no condition and so would fit every printer. It is the fallback for a printer in none of the
// groups and belongs at the end of kPaperSizeChoices.
inline constexpr ConverterSpec kPaperAlways{"AC_PaperSize", 1041, selmont::kPaperSizeT, kPaperAlwaysRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperGroup1}, {&kPaperGroup2With8K}, {&kPaperGroup2}, {&kPaperGroupInch}, {&kPaperAlways},
};
// The inner wrapper puts the targets ahead of the choice between the five specs, the outer one
// handles a missing text. Choices use MissingValueAsEmpty for this, single converters NoneAsEmpty.
inline constexpr ChoiceSpec AC_PaperSize = MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices}));

// The output tables repeat the grouping of the paper tables with the same size lists, so that a
// group offers matching sizes for both keywords. A group changed above needs the same change here.
inline constexpr auto kOutGroup1Rows = words::Rows(kOutAlwaysRows, OutPaperRows(kGroup1Sizes));
inline constexpr auto kOutGroup2With8KRows = words::Rows(
    words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroup2Sizes)), OutPaperRows(selmont::k8KSizes));
inline constexpr auto kOutGroup2Rows = words::Rows(words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroup2Sizes)),
                                                   OutPaperRows(selmont::k8KWideSizes));
inline constexpr auto kOutGroupInchRows = words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroupInchSizes));
inline constexpr ConverterSpec kOutGroup1{"AC_OutPaperSize", 1002, renvolt::kOutPaperSizeT, kOutGroup1Rows,
                                          selmont::kInGroup1};
inline constexpr ConverterSpec kOutGroup2With8K{"AC_OutPaperSize", 1002, renvolt::kOutPaperSizeT,
                                                kOutGroup2With8KRows, selmont::kInGroup2With8K};
inline constexpr ConverterSpec kOutGroup2{"AC_OutPaperSize", 1002, renvolt::kOutPaperSizeT, kOutGroup2Rows,
                                          selmont::kInGroup2};
inline constexpr ConverterSpec kOutGroupInch{"AC_OutPaperSize", 1002, renvolt::kOutPaperSizeT, kOutGroupInchRows,
                                             selmont::kInGroupInch};
inline constexpr ConverterSpec kOutAlways{"AC_OutPaperSize", 1002, renvolt::kOutPaperSizeT, kOutAlwaysRows};
// Same order as kPaperSizeChoices, with the spec without a condition last.
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutGroup1}, {&kOutGroup2With8K}, {&kOutGroup2}, {&kOutGroupInch}, {&kOutAlways},
};
inline constexpr ChoiceSpec AC_OutPaperSize =
    MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices}));

// Edges of the custom paper in 0.1 mm, each in both of its items.
inline constexpr ConverterSpec AC_CsutomPaperSizeS =
    NoneAsEmpty({"AC_CsutomPaperSizeS", 1382, selmont::kCustomShortT, ConvKind::Number, 889, 2970});
// The ranges of both edges equal kFormMm in glimsa.cpp, 984 to 4320 and 889 to 2970. Keep them
// equal, or a size could be registered as a form and then be refused as custom paper, or the other
// way round.
inline constexpr ConverterSpec AC_CsutomPaperSizeL =
    NoneAsEmpty({"AC_CsutomPaperSizeL", 1383, selmont::kCustomLongT, ConvKind::Number, 984, 4320});

// ---- trays: Tray4 only with the tray module, asked once after the target

inline constexpr WordGate kTray4Module[] = {{"Tray4", "Tray4", {805, kOne}}};
// Builds the converters of all the tray keywords, so the "Tray4" condition is the same for each.
// The empty braces mean no condition on the converter as a whole: without the module only "Tray4"
// drops out, and the other words of `rows` stay.
constexpr ConverterSpec GlimsaTray(const char* name, LONG keyword, std::span<const DWORD> target,
                                   std::span<const Arg> rows) {
  return NoneAsEmpty(AskingConditions({name, keyword, target, rows, {}, kTray4Module}, ConvConditions::AfterTheTargets));
}
// The tray keywords differ in their row lists: this one and AC_OHPInsertSheetBin use
// kAutoTrayRows, the covers and the interposer kTrayWords, the separator sheet kOffTrayRows.
inline constexpr ConverterSpec AC_PaperSource =
    GlimsaTray("AC_PaperSource", 1000, selmont::kPaperSourceT, selmont::kAutoTrayRows);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    GlimsaTray("AC_OHPInsertSheetBin", 1075, selmont::kOhpInsertSheetBinT, selmont::kAutoTrayRows);
inline constexpr ConverterSpec AC_FrontCoverBin =
    GlimsaTray("AC_FrontCoverBin", 1138, selmont::kFrontCoverBinT, selmont::kTrayWords);
inline constexpr ConverterSpec AC_BackCoverBin =
    GlimsaTray("AC_BackCoverBin", 1139, selmont::kBackCoverBinT, selmont::kTrayWords);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    GlimsaTray("AC_InsertSheetInterposerBin", 1140, selmont::kInsertSheetBinT, selmont::kTrayWords);
inline constexpr ConverterSpec AC_SeparatorSheet =
    GlimsaTray("AC_SeparatorSheet", 1395, selmont::kSeparatorSheetT, selmont::kOffTrayRows);

// ---- paper types

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
// "Unsetup" and "Normal" both store 0, so the stored number doesn't tell which of the two words
// was given.
inline constexpr ConverterSpec AC_PaperType = NoneAsEmpty({"AC_PaperType", 1074, selmont::kPaperTypeT, kPaperTypeRows});
// Same codes as kPaperTypeRows for the words they share, but "Anything" with its own code 48 takes
// the place of "Unsetup". A paper type added to one table usually needs adding to the other.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    NoneAsEmpty({"AC_PaperTypeForAPS", 1182, selmont::kPaperTypeForApsT, kPaperTypeForApsRows});

// ---- reset: Renvolt's, a missing value text taken as the empty one

inline constexpr ChoiceSpec AC_SPL_SetDefault = MissingValueAsEmpty(renvolt::AC_SPL_SetDefault);

// ---- output: Renvolt's tables without finisher 3; the side tray (780) asked with the other conditions, before
// any word, in the order of the words: the side tray, the finisher, the centre tray

inline constexpr ConverterChoice kOutBinChoices[] = {
    {&renvolt::kOutBin10}, {&renvolt::kOutBin7}, {&renvolt::kOutBinExit2}, {&renvolt::kOutBinMain}};
inline constexpr DWORD kOutBinAsks[] = {780, 807, 798};
// AC_OutBin hands over its own list of items to ask; AC_OutputSelection and AC_Punch use the form
// without a list. All three are registered through MakeEveryConditionChoice in glimsa.cpp, the
// other choices through MakeChoice.
inline constexpr ChoiceSpec AC_OutBin =
    MissingValueAsEmpty(EveryConditionBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinAsks));
// The centre tray with the second exit tray on any finisher but 7.
inline constexpr LONG kFinisher7[] = {7, kListEnd};
// Both gates must hold, and the `true` turns the first one round. With 807 = 10 and 798 = 1 the
// spec applies; with 807 = 7 it doesn't, whatever 798 is; with 798 = 0 it doesn't either.
inline constexpr ConvGate kNotFinisher7Exit2[] = {{807, kFinisher7, true}, {798, kOne}};
inline constexpr ConverterSpec kSelectionExit2{"AC_OutputSelection", 1168, renvolt::kOutputSelectionT,
                                               renvolt::kSelectionExit2Rows, kNotFinisher7Exit2,
                                               renvolt::kSelectionTrays};
// kSelectionExit2 is the one entry defined here, the others are Renvolt's. Its gate rules out
// finisher 7, so it can't be chosen there wherever it stands in the list.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&renvolt::kSelection10}, {&renvolt::kSelection7Plain}, {&renvolt::kSelection7}, {&kSelectionExit2},
    {&renvolt::kSelectionMain},
};
inline constexpr ChoiceSpec AC_OutputSelection =
    MissingValueAsEmpty(EveryConditionBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices}));

// ---- punching: finisher 7 with a punch unit; "LAND" words take the turned code with the turning N-up

constexpr auto PunchRows(bool nupTurns, bool landscape) {
  // The number of lines is worked out from kPunchEdges as a template argument, so the table's size
  // follows that list. The two flags change only the codes of the edge words, not the words
  // offered.
  const auto edges =
      renvolt::PositionRows<renvolt::PositionLines(renvolt::kPunchEdges), 0>(renvolt::kPunchEdges, nupTurns, landscape,
                                                                          true);
  // The order matters to kPunchGates, which names its words as a run from "Left" to "MixSize": the
  // rows for no punching stay in front of that run, and the mixed-size rows close it.
  return words::Rows(words::Rows(renvolt::kPunchNoneRows, edges), renvolt::kPunchMixRows);
}
// Two gates on the same run of words, so both have to hold: 807 must be 7 and, turned round by
// `true`, 1058 must not be 0. With 807 = 7 and 1058 = 2 the run is open; with 1058 = 0 it is
// closed and the words for no punching remain.
inline constexpr WordGate kPunchGates[] = {
    {"Left", "MixSize", {807, kFinisher7}},
    {"Left", "MixSize", {1058, words::kZero, true}},
};
// One table for each combination of the two flags, all built at compile time. The arguments are
// the turning N-up first, then landscape, as in the names.
inline constexpr auto kPunchTurnedLandscapeRows = PunchRows(true, true);
inline constexpr auto kPunchTurnedPortraitRows = PunchRows(true, false);
inline constexpr auto kPunchUprightLandscapeRows = PunchRows(false, true);
inline constexpr auto kPunchUprightPortraitRows = PunchRows(false, false);
inline constexpr ConverterSpec kPunchTurnedLandscape{"AC_Punch", 1042, renvolt::kPunchT, kPunchTurnedLandscapeRows,
                                                     renvolt::kTurnedLandscape, kPunchGates};
inline constexpr ConverterSpec kPunchTurnedPortrait{"AC_Punch", 1042, renvolt::kPunchT, kPunchTurnedPortraitRows,
                                                    renvolt::kTurnedPortrait, kPunchGates};
inline constexpr ConverterSpec kPunchUprightLandscape{"AC_Punch", 1042, renvolt::kPunchT, kPunchUprightLandscapeRows,
                                                      renvolt::kUprightLandscape, kPunchGates};
// The empty condition makes this the fallback for an upright portrait page, so it stays last in
// kPunchChoices. The word gates still apply to it as to the other three.
inline constexpr ConverterSpec kPunchUprightPortrait{"AC_Punch", 1042, renvolt::kPunchT, kPunchUprightPortraitRows, {},
                                                     kPunchGates};
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchTurnedLandscape}, {&kPunchTurnedPortrait}, {&kPunchUprightLandscape}, {&kPunchUprightPortrait}};
inline constexpr ChoiceSpec AC_Punch = MissingValueAsEmpty(EveryConditionBeforeTheWords({"AC_Punch", kPunchChoices}));

// Two or four holes with the two-or-four unit (1058 = 1), two or three with the two-or-three unit (2).
inline constexpr LONG kUnit24[] = {1, kListEnd};
inline constexpr LONG kUnit23[] = {2, kListEnd};
// The two gates take different values of 1058, so at most one list of holes applies and their
// order is free. With 1058 = 0 neither does, and there is no fallback entry.
inline constexpr ConvGate kWithUnit24[] = {{1058, kUnit24}};
inline constexpr ConvGate kWithUnit23[] = {{1058, kUnit23}};
inline constexpr Arg kHoles24Rows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
};
// The stored code is not the number of holes: three holes store 2, four store 1. Two holes store 0
// with either unit, so the codes mean the same whichever list was used.
inline constexpr Arg kHoles23Rows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr ConverterSpec kHoles24{"AC_NumOfPunchHoles", 1169, renvolt::kPunchHolesT, kHoles24Rows, kWithUnit24};
inline constexpr ConverterSpec kHoles23{"AC_NumOfPunchHoles", 1169, renvolt::kPunchHolesT, kHoles23Rows, kWithUnit23};
inline constexpr ConverterChoice kPunchHolesChoices[] = {{&kHoles24}, {&kHoles23}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices}));

// ---- colour, print mode, resolution and screen

inline constexpr Arg kColorModeRows[] = {"BlackAndWhite", 1};
// With a single row, "BlackAndWhite" is the only word that has a code; a word for a colour mode
// finds no row.
inline constexpr ConverterSpec AC_SPL_SetColorMode =
    NoneAsEmpty({"AC_SPL_SetColorMode", 1076, selmont::kColorModeT, kColorModeRows});
inline constexpr DWORD kPrintModeT[] = {271};
// A reference to the shared table, not a copy, so an edit to words::kPrintModeTwoRows changes this
// family too.
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
inline constexpr ConverterSpec AC_PrintMode = NoneAsEmpty({"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows});
// The fax class replaces AC_Res with a spec of the same keyword and target but with
// words::kResRows, so a resolution added here doesn't reach it.
inline constexpr auto kResRows = words::Rows(selmont::kResAuto600, selmont::kResFixedRows);
inline constexpr ConverterSpec AC_Res = NoneAsEmpty({"AC_Res", 1007, selmont::kResT, kResRows});
inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen = NoneAsEmpty({"AC_Screen", 1388, kScreenT, kScreenRows});
inline constexpr ConverterSpec AC_TrustMarking = NoneAsEmpty(renvolt::AC_TrustMarking);

// Colour, profile and image keywords this family refuses.
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
// The refused keywords have no target and no rows, just the name and the number. The name is what
// counts at registration: it puts the refusal in place of an inherited member, so an entry dropped
// from kMembers would let Renvolt's own converter of that name, if it has one, work again.
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
// 1091 stands after 1092 because the specs follow the order of kMembers, not that of the numbers.
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396};
// CQvDdmGlimsaFAX has its own spec of this name, taken from the Grivolt fax classes.
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace glimsa
