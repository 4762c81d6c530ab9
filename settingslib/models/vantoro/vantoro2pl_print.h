// The print-setting converters of CQvDdmVantoro2PL: output with the finisher of type 4 and the mailbox bins,
// punching with any finisher, the tab tray for covers and separators, three punch holes, the mailbox choice and
// the tab kind.
#pragma once

#include <array>

#include "settingslib/models/vantoro/vantoro2_print.h"

namespace vantoro::v2pl {

using namespace vantoro::v2;

// ---- output bin (266, 444) and output selection (444, 266)

inline constexpr LONG kSixteenOrFour[] = {16, 4, kListEnd};
// The rows in their order, each word with the finisher it needs: 16, then 4, then either; "MainTray" last
// without either.
constexpr auto OutBinRows() {
  constexpr Arg kFinisher16Head[] = {
      "MainTray",    23, X,
      "Finisher",    12, X,
      "OutputTray",  23, X,
      "BookletTray", 21, X,
  };
  constexpr Arg kTail[] = {
      "MainTray",        23, X,
      "Finisher",        12, X,
      "BookletTray",     21, X,
      "FoldedPaperTray", 20, X,
      "MainTray",        1,  X,
  };
  return words::Rows(words::Rows(kFinisher16Head, MailBoxRows(false)), kTail);
}
inline constexpr auto kOutBinRows = OutBinRows();
// A row's conditions, asked in turn once its word is the value.
constexpr auto OutBinGates() {
  constexpr const char* kBins[] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                   "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  constexpr DWORD kBinItems[] = {813, 814, 815, 816, 817, 818, 819, 820, 821, 822};
  std::array<WordGate, 52> g{};
  size_t n = 0;
  auto row = [&](const char* word, ConvGate gate, unsigned char nth = 0) { g[n++] = {word, word, gate, nth}; };
  row("MainTray", {807, kSixteen});
  row("Finisher", {807, kSixteen});
  row("OutputTray", {807, kSixteen});
  row("BookletTray", {807, kSixteen});
  row("BookletTray", {794, kOne});
  for (size_t k = 0; k < 10; ++k) {
    row(kBins[k], {807, kSixteen});
    row(kBins[k], {794, kOne});
    row(kBins[k], {772, kOne});
    row(kBins[k], {kBinItems[k], kOne});
  }
  row("MainTray", {807, kFour}, 1);
  row("Finisher", {807, kFour}, 1);
  row("BookletTray", {807, kFour}, 1);
  row("BookletTray", {794, kOne}, 1);
  row("FoldedPaperTray", {807, kSixteenOrFour});
  row("FoldedPaperTray", {793, kOne});
  row("MainTray", {807, kSixteenOrFour, true}, 2);
  if (n != g.size()) throw "output bin gates miscounted";
  return g;
}
inline constexpr auto kOutBinGates = OutBinGates();
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinGates};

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

inline constexpr LONG kUnit2[] = {2, kListEnd}, kUnit3[] = {3, kListEnd}, kUnit4[] = {4, kListEnd};
inline constexpr Arg kPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
    "PunchHole2", 0,
    "PunchHole3", 2,
    "PunchHole3", 2,
};
// Each row's unit, asked once its word is the value.
inline constexpr WordGate kPunchHolesGates[] = {
    {"PunchHole2", "PunchHole2", {1058, kUnit2}},    {"PunchHole4", "PunchHole4", {1058, kUnit2}},
    {"PunchHole2", "PunchHole2", {1058, kUnit4}, 1}, {"PunchHole3", "PunchHole3", {1058, kUnit4}},
    {"PunchHole3", "PunchHole3", {1058, kUnit3}, 1},
};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, tembrol::kPunchHolesT,
                                                  kPunchHolesRows, {}, kPunchHolesGates};

// "Index" asks the finisher only at its word.
inline constexpr ConverterSpec AC_KindOfTab{"AC_KindOfTab", 1171, vantoro::kKindOfTabT, vantoro::kKindOfTabRows, {},
                                            vantoro::kIndexTabNeedsFinisher4};
using vantoro::AC_SpecifyMailBoxBin;

}  // namespace vantoro::v2pl
