// The print-setting converters of CQvDdmOrbaldi that differ from those of the later Orbaldi line and of the
// other families it shares tables with: paper sizes with the custom size and the user output sizes, print
// type, print mode, resolution, the document-property guarantee, insert positions, stapling, punching,
// folding, saddle stitching and the output selection.
#pragma once

#include <array>

#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace orbaldi_classic {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;
using words::kOne;
using words::kZero;

// ---- paper sizes: the later line's words with the custom size, and the user papers as output sizes

inline constexpr SizeWord kCustomSize[] = {
    {"UserSetting", 256, X},
};
inline constexpr auto kPaperSizeBaseRows = words::Rows(orbaldi::kPaperSizeBaseRows, PaperRows<kCustomSize>());
// The 8K and 16K sizes of paper-size group 2, the plain ones with the variant 0 and the wide ones with any other
// (an absent variant counts as another); each condition is asked at its word, the group before the variant.
inline constexpr WordGate kSizeGates[] = {
    tembrol::kGroupGates[0],
    tembrol::kGroupGates[1],
    tembrol::kGroupGates[2],
    tembrol::kGroupGates[3],
    {"16KAI",  "8KAIW", {804, tembrol::kTwo}},
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(kPaperSizeBaseRows, PaperRows<tembrol::kKaiSizes>()), PaperRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, tembrol::kPaperSizeT, kPaperSizeRows, {},
                                            kSizeGates};

inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(orbaldi::kOutPaperSizeBaseRows, OutputRows<tembrol::kUserSizeWords>());
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows,
                                               {}, kSizeGates};

// The paper types; "SuperThick3" and its reverse side not with the finisher of kind 10 without the side tray,
// the finisher and then the side tray asked only for those two words.
inline constexpr ConvGate kNotFinisher10[] = {{807, tembrol::kTen, true}};
inline constexpr ConvGate kWithSideTray[] = {{780, kOne}};
inline constexpr ConverterSpec kPaperTypeCommon{"AC_PaperType", 1074, tembrol::kPaperTypeT, orbaldi::kPaperTypeRows};
inline constexpr ConverterSpec kSuperThick3WithoutFinisher10{"AC_PaperType", 1074, tembrol::kPaperTypeT,
                                                             orbaldi::kSuperThick3Rows, kNotFinisher10};
inline constexpr ConverterSpec kSuperThick3WithSideTray{"AC_PaperType", 1074, tembrol::kPaperTypeT,
                                                        orbaldi::kSuperThick3Rows, kWithSideTray};
inline constexpr ConverterChoice kPaperTypeChoices[] = {
    {&kPaperTypeCommon}, {&kSuperThick3WithoutFinisher10}, {&kSuperThick3WithSideTray}};
inline constexpr ChoiceSpec AC_PaperType = WordBeforeItsConditions({"AC_PaperType", kPaperTypeChoices});

// The insert positions: a new page goes into the first free one.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// The defaults' output bin by the finisher, then without one by the centre tray, asked only for the empty text.
inline constexpr ChoiceSpec AC_SPL_SetDefault =
    WordBeforeItsConditions({"AC_SPL_SetDefault", orbaldi::kSetDefaultChoices});

// ---- print type, print mode, resolution and the document-property guarantee

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr const auto& kPrintTypeRows = words::kPrintTypeBoxRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// With the automatic resolution (443 = 0) the print mode sets the resolution too: 600 dots per inch, or for
// "Normal" 300 without the document-property guarantee (440, asked at that word only).
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264, 200, 600, 600,
    "Normal",      264, 200, 300, 300,
    "HighQuality", 776, 400, 600, 600,
    "HighMinute",  257, 300, 600, 600,
};
inline constexpr WordGate kGuaranteedNormal[] = {{"Normal", "Normal", {440, kOne}}};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution, kGuaranteedNormal};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&orbaldi::kPrintModeFixed}};
// The automatic resolution asked only for a print-mode word.
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// Resolution (20, 21) and its choice (443); "Auto" prints at 300 dots per inch only in the normal print mode
// (271 = 264) without the document-property guarantee, both asked at that word.
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", 300,  300,  0,
    "Auto", 600,  600,  0,
};
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr WordGate kResAuto300[] = {{"Auto", "Auto", {271, kNormalMode}}, {"Auto", "Auto", {440, kOne, true}}};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows, {}, kResAuto300};

// In the normal print mode (asked at the word) the guarantee also sets the print quality and the resolution.
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, 200, 600, 600,
    "Yes", 1, X,   X,   X,
    "No",  0, 200, 300, 300,
    "No",  0, X,   X,   X,
};
inline constexpr WordGate kGuaranteeNormal[] = {{"Yes", "Yes", {271, kNormalMode}}, {"No", "No", {271, kNormalMode}}};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, tembrol::kGuaranteeT,
                                                        kGuaranteeRows, {}, kGuaranteeNormal};

// ---- output bin (266) and output selection (444) as ordered steps, each word compared before the step's
// condition: the side tray (780), the finisher of kind 10, 7 or 3 (807), the booklet tray (794), the centre tray
// (798)

inline constexpr LONG kSevenOrThree[] = {7, 3, kListEnd};
inline constexpr ConvGate kSideTray[] = {{780, kOne}};
inline constexpr ConvGate kFinisher7Or3[] = {{807, kSevenOrThree}};
inline constexpr ConvGate kNeitherFinisher7Nor3[] = {{807, kSevenOrThree, true}};
inline constexpr Arg kOutBinSideRows[] = {
    "SideJun", 15, 2,
};
inline constexpr Arg kOutBinStackerRows[] = {
    "MainTray", 12, X,
};
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray",    24, X,
    "Finisher",    12, X,
    "OutputTray",  23, X,
    "BookletTray", 21, X,
};
inline constexpr WordGate kOutBinFinisher3Gates[] = {
    {"OutputTray",  "BookletTray", {807, orbaldi::kThree}},
    {"BookletTray", "BookletTray", {794, kOne}},
};
inline constexpr Arg kOutBinCenterRows[] = {
    "MainTray",        26, X,
    "CenterUpperTray", 25, 13,
};
inline constexpr Arg kOutBinMainRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConverterSpec kOutBinSide{"AC_OutBin", 1001, orbaldi::kOutBinT, kOutBinSideRows, kSideTray};
inline constexpr ConverterSpec kOutBinStacker{"AC_OutBin", 1001, orbaldi::kOutBinT, kOutBinStackerRows,
                                              orbaldi::kFinisher10};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, orbaldi::kOutBinT, kOutBinFinisherRows,
                                               kFinisher7Or3, kOutBinFinisher3Gates};
inline constexpr ConverterSpec kOutBinCenter{"AC_OutBin", 1001, orbaldi::kOutBinT, kOutBinCenterRows,
                                             orbaldi::kCenterTray};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, orbaldi::kOutBinT, kOutBinMainRows};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinSide}, {&kOutBinStacker}, {&kOutBinFinisher}, {&kOutBinCenter}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});

// "NotSpecified" takes the bin by the finisher, with the finisher of kind 7 or 3 by the staple (320), punch
// (341), folding (4097) and booklet (794, 4112) settings, asked for this word only; the other words are steps.
inline constexpr Arg kSelection7Rows[] = {
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kSelection3Rows[] = {
    "HighCapacityStacker", 1,  12,
    "OutputTray",          14, 23,
};
inline constexpr Arg kSelectionCenterRows[] = {
    "CenterTray", 13, 25,
};
inline constexpr WordGate kSelectionCenterGate[] = {{"CenterTray", "CenterTray", {798, kOne}}};
inline constexpr Arg kSelectionFaceUpRows[] = {
    "FaceUpTray", 2, 15,
};
inline constexpr ConverterSpec kSelection7{"AC_OutputSelection", 1168, orbaldi::kOutputSelectionT, kSelection7Rows,
                                           orbaldi::kFinisher7};
inline constexpr ConverterSpec kSelection3{"AC_OutputSelection", 1168, orbaldi::kOutputSelectionT, kSelection3Rows,
                                           orbaldi::kFinisher3};
inline constexpr ConverterSpec kSelectionCenter{"AC_OutputSelection", 1168, orbaldi::kOutputSelectionT,
                                                kSelectionCenterRows, kNeitherFinisher7Nor3, kSelectionCenterGate};
inline constexpr ConverterSpec kSelectionFaceUp{"AC_OutputSelection", 1168, orbaldi::kOutputSelectionT,
                                                kSelectionFaceUpRows, kSideTray};
inline constexpr ConverterChoice kSelectionChoices[] = {
    {&kSelection7}, {&kSelection3}, {&kSelectionCenter}, {&kSelectionFaceUp}};
inline constexpr ChoiceSpec kSelectionChoice = WordBeforeItsConditions({"AC_OutputSelection", kSelectionChoices});
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner)
      : CStepwiseOutputSelection(owner, kSelectionChoice, orbaldi::kOutputSelectionT),
        others_(owner, kSelectionChoice) {}

 protected:
  LONG Bin(CAttrSet* set) override;
  int ConvertOther(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  CWordFirstChoiceConverter others_;
};

// ---- finishing

// The colour mode: "Auto" only where the device allows colour (1106), asked at that word.
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, tembrol::kColorModeT,
                                                   tembrol::kColorModeRows, {}, tembrol::kAutoColour};

// Saddle stitching (4112) with the staple (320, 326) and folding (4097): "No" asks whether saddle finishing
// was on and then clears the staple and the fold too; "Yes" and "Fold" need the booklet tray (794) and ask
// nothing else.
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner) : CAttrConverter(owner, "AC_UseSaddleStapler") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Staple position (320), edge pair (326), mix-size flag (342), orientation (7), folding (4097) and saddle
// finishing (4112): by the finisher (807) and the booklet tray (794).
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Punch position (341), edge pair (344), mix-size flag (343) and orientation (7): only with the finisher of
// kind 3 or 7 and a punch unit (1058).
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Folding (4097) and saddle finishing (4112), clearing the staple (320, 326) after a booklet fold; folding
// needs the booklet tray (794).
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner) : CAttrConverter(owner, "AC_Folding") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device options

// With the finisher of kind 10 and no output selection, "SuperThick3" paper goes back to the first paper
// type, taking an envelope or card paper size back to A4 (and then leaving the output size) or an envelope
// or card output size back to "SameAsPaperSize".
class DEVAC_AFinisher : public CAttrConverter {
 public:
  explicit DEVAC_AFinisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_AFinisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace orbaldi_classic
