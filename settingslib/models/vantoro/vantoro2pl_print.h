// The print-setting converters of CQvDdmVantoro2PL: output with the finisher of type 4 and the mailbox bins,
// punching with any finisher, the tab tray for covers and separators, three punch holes, the mailbox choice and
// the tab kind.
#pragma once

#include "settingslib/models/vantoro/vantoro2_print.h"

namespace vantoro::v2pl {

using namespace vantoro::v2;

// ---- output bin (266, 444) and output selection (444, 266)

inline constexpr ConvGate kFinisher4Gate[] = {{807, kFour}};
// Finisher 16: the mailbox bins with the booklet tray (794) and the sorter (772), each while it is there.
constexpr auto OutBin16Rows() {
  constexpr Arg kHead[] = {
      "MainTray",    23, X,
      "Finisher",    12, X,
      "OutputTray",  23, X,
      "BookletTray", 21, X,
  };
  constexpr Arg kTail[] = {
      "FoldedPaperTray", 20, X,
  };
  return words::Rows(words::Rows(kHead, MailBoxRows(false)), kTail);
}
inline constexpr auto kOutBinFinisher16Rows = OutBin16Rows();
inline constexpr WordGate kOutBin16Gates[] = {
    {"BookletTray", "MailBox10", {794, kOne}},
    {"MailBox1", "MailBox10", {772, kOne}},
    {"MailBox1", "MailBox1", {813, kOne}},
    {"MailBox2", "MailBox2", {814, kOne}},
    {"MailBox3", "MailBox3", {815, kOne}},
    {"MailBox4", "MailBox4", {816, kOne}},
    {"MailBox5", "MailBox5", {817, kOne}},
    {"MailBox6", "MailBox6", {818, kOne}},
    {"MailBox7", "MailBox7", {819, kOne}},
    {"MailBox8", "MailBox8", {820, kOne}},
    {"MailBox9", "MailBox9", {821, kOne}},
    {"MailBox10", "MailBox10", {822, kOne}},
    {"FoldedPaperTray", "FoldedPaperTray", {793, kOne}},
};
inline constexpr Arg kOutBinFinisher4Rows[] = {
    "MainTray",        23, X,
    "Finisher",        12, X,
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
};
inline constexpr ConverterSpec kOutBin16{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher16Rows, kFinisher16,
                                         kOutBin16Gates};
inline constexpr ConverterSpec kOutBin4{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher4Rows, kFinisher4Gate,
                                        kOutBinTrays};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBin16}, {&kOutBin4}, {&v2::kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// "NotSpecified" chooses the bin by the booklet tray, the folding, the staple and the punch; with a finisher
// also the mailbox bins (finisher 16) and "HighCapacityStacker".
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Position (344), mix-size flag (343) and orientation (7): with any finisher and a punch unit.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- covers, interposer sheets and separators: no "Auto" for covers, "Tray6" by the kind of the sixth tray (810),
// one row per kind, "TrayT1" with the finisher of type 4

inline constexpr Arg kTrayT1Row[] = {
    "TrayT1", 264,
};
inline constexpr auto kCoverRows =
    words::Rows(words::Rows(words::Rows(tembrol::kTrayRows, kTray6Kind1Row), kTray6Kind5Row), kTrayT1Row);
inline constexpr auto kSeparatorRows =
    words::Rows(words::Rows(tembrol::kOffTrayRow, tembrol::kAutoTrayRow), kCoverRows);
inline constexpr WordGate kCoverGates[] = {
    {"Tray6", "Tray6", {810, kOne}},
    {"Tray6", "Tray6", {810, kFive}, 1},
    {"TrayT1", "TrayT1", {807, kFour}},
};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, kCoverRows, {},
                                                kCoverGates};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, kCoverRows, {},
                                               kCoverGates};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           tembrol::kInsertSheetBinT, kCoverRows, {}, kCoverGates};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT, kSeparatorRows,
                                                 {}, kCoverGates};

// ---- punch holes (445) by the punch unit (1058): 2 and 4 holes, 2 and 3, or 3; none without a unit

inline constexpr ConverterChoice kPunchHolesChoices[] = {
    {&tembrol::kPunchHoles24}, {&tembrol::kPunchHoles23}, {&vantoro::kPunchHoles3}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// "Index" asks the finisher only at its word.
inline constexpr ConverterSpec AC_KindOfTab{"AC_KindOfTab", 1171, vantoro::kKindOfTabT, vantoro::kKindOfTabRows, {},
                                            vantoro::kIndexTabNeedsFinisher4};
using vantoro::AC_SpecifyMailBoxBin;

}  // namespace vantoro::v2pl
