// The constraint rules and device-option members of CQvDdmPalven_15.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/rhudal/rhudal_pl_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/words.h"

namespace palven {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPalven_15";

// A rule of the Rhudal family with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) { return common::OwnedBy(base, kOwner); }

// Paper codes the rules name; 44 has no word of its own.
inline constexpr LONG kA1 = 270, kA2 = 66, kA3 = 8, kA4 = 9, kA5 = 11, kB4 = 12, kB5 = 13;
inline constexpr LONG k55X85 = 6, k725X105 = 7, k85X11 = 1, k85X13 = 14, k85X14 = 5, k10X11 = 45, k11X15 = 276;
inline constexpr LONG k11X17 = 3, k4X6 = 278, kHagaki = 43, kChou3You = 269, kC5 = 28, kCom10 = 20, kDL = 27;
inline constexpr LONG kMonarch = 37, k16Kai = 258, k8Kai = 257, k16KaiW = 283, k8KaiW = 282, kSize44 = 44;
inline constexpr LONG kSame = words::kSameAsPaperSize;

constexpr bool IsIn(LONG v, std::initializer_list<LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}
// A list of sizes followed by the twenty user sizes.
template <size_t N>
constexpr auto WithUserSizes(const LONG (&named)[N]) {
  return words::Rows(named, words::kUserSizes);
}

// ---- paper, tray and copy rules

inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES = Traced(rhudal::CSR_OHPINSERTSHEETtoCOPIES);

// These sizes print only scaled to another output size.
inline constexpr RuleInput kOutputSizeIn[] = {{8}, {262}};
inline constexpr Arg kOutputSizeRows[] = {
    kA1,    kSame, P,
    kA2,    kSame, P,
    k10X11, kSame, P,
    k11X15, kSame, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputSizeIn, {},
                                                         kOutputSizeRows};

// The trays of each printed size by the paper-size group (1, 0, 4): every tray, only the bypass tray
// ("Tray5"), none, or no row at all.
enum class Trays { NoRow, All, Bypass, None };
struct SourceLine {
  LONG size;
  Trays group1, group0, group4;
};
inline constexpr SourceLine kSourceLines[] = {
    {kA3,       Trays::All,    Trays::All,    Trays::All},
    {kB4,       Trays::All,    Trays::All,    Trays::All},
    {kA4,       Trays::All,    Trays::All,    Trays::All},
    {kB5,       Trays::All,    Trays::All,    Trays::All},
    {kA5,       Trays::All,    Trays::All,    Trays::All},
    {kHagaki,   Trays::Bypass, Trays::NoRow,  Trays::NoRow},
    {kChou3You, Trays::Bypass, Trays::NoRow,  Trays::NoRow},
    {kC5,       Trays::Bypass, Trays::Bypass, Trays::Bypass},
    {k16Kai,    Trays::All,    Trays::NoRow,  Trays::NoRow},
    {k8Kai,     Trays::All,    Trays::NoRow,  Trays::NoRow},
    {k16KaiW,   Trays::All,    Trays::NoRow,  Trays::NoRow},
    {k8KaiW,    Trays::All,    Trays::NoRow,  Trays::NoRow},
    {k85X11,    Trays::All,    Trays::All,    Trays::All},
    {k85X14,    Trays::All,    Trays::All,    Trays::All},
    {k4X6,      Trays::NoRow,  Trays::Bypass, Trays::Bypass},
    {k55X85,    Trays::Bypass, Trays::Bypass, Trays::All},
    {k725X105,  Trays::Bypass, Trays::All,    Trays::All},
    {k85X13,    Trays::All,    Trays::All,    Trays::All},
    {k10X11,    Trays::None,   Trays::None,   Trays::None},
    {k11X15,    Trays::None,   Trays::None,   Trays::None},
    {k11X17,    Trays::All,    Trays::All,    Trays::All},
    {kCom10,    Trays::Bypass, Trays::Bypass, Trays::Bypass},
    {kDL,       Trays::Bypass, Trays::Bypass, Trays::Bypass},
    {kMonarch,  Trays::Bypass, Trays::Bypass, Trays::Bypass},
};
// The user papers come from the bypass tray in every group.
constexpr Trays SourceTraysOf(LONG size, int group) {
  if (words::IsUserSize(size)) return Trays::Bypass;
  for (const SourceLine& l : kSourceLines)
    if (l.size == size) return group == 1 ? l.group1 : group == 0 ? l.group0 : l.group4;
  return Trays::NoRow;
}
// The sizes with rows in a group, in table order.
template <int Group>
constexpr size_t SourceSizeCount() {
  size_t n = std::size(words::kUserSizes);
  for (const SourceLine& l : kSourceLines) n += SourceTraysOf(l.size, Group) != Trays::NoRow;
  return n;
}
template <int Group>
inline constexpr auto kSourceSizes = [] {
  std::array<LONG, SourceSizeCount<Group>()> sizes{};
  size_t at = 0;
  for (const SourceLine& l : kSourceLines)
    if (SourceTraysOf(l.size, Group) != Trays::NoRow) sizes[at++] = l.size;
  for (LONG u : words::kUserSizes) sizes[at++] = u;
  return sizes;
}();
// Answers for the columns "Auto", "Tray1", "Tray2", "Tray3", "Tray4", "Tray5".
template <int Group>
constexpr std::array<LONG, 6> SourceAnswers(LONG size) {
  switch (SourceTraysOf(size, Group)) {
    case Trays::All: return {A, A, A, A, A, A};
    case Trays::Bypass: return {P, P, P, P, P, A};
    default: return {P, P, P, P, P, P};
  }
}
// The rows over (output size, paper size, group, columns) with the group moved in front.
template <size_t N>
constexpr auto GroupFirst(const std::array<Arg, N>& rows) {
  constexpr size_t kStride = 3 + 6;
  std::array<Arg, N> out = rows;
  for (size_t at = 0; at < N; at += kStride) {
    out[at] = rows[at + 2];
    out[at + 1] = rows[at];
    out[at + 2] = rows[at + 1];
  }
  return out;
}
template <int Group>
inline constexpr auto kGroupSourceRows =
    GroupFirst(EffectiveSizeRows<kSourceSizes<Group>, 1, 6>(kSameAsPaperFirst, {Group}, SourceAnswers<Group>));
inline constexpr auto kSourceRows =
    words::Rows(words::Rows(kGroupSourceRows<1>, kGroupSourceRows<0>), kGroupSourceRows<4>);
inline constexpr RuleInput kSourceIn[] = {{804}, {262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceIn, kTrayCols,
                                                     kSourceRows, 0};
static_assert(std::size(kSourceRows) / CSR_PAPERSOURCEtoPAPERSIZE.stride() == 238);

// The small, envelope and user sizes that insert sheets from "Tray5" or by automatic selection, and covers
// from "Tray1" to "Tray4", refuse.
inline constexpr LONG kSmallSizesNamed[] = {kHagaki, kChou3You, k4X6, kSize44, k11X15, kC5, kCom10, kDL, kMonarch};
inline constexpr auto kSmallSizes = WithUserSizes(kSmallSizesNamed);
static_assert(std::size(kSmallSizes) == 29);
constexpr std::array<LONG, 1> Refused(LONG) { return {P}; }

// The paper source is read once; only from "Tray5" or "Auto" the rows apply, each holding the source read.
inline constexpr DWORD kSourceRead[] = {265};
inline constexpr auto kInsertSheetSizeRows =
    EffectiveSizeRows<kSmallSizes, 2, 1>(kSameAsPaperFirst, {rule_hooks::ReadValue(0), 1}, Refused);
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {265}, {481}};
inline constexpr rule_hooks::RowsOverRead kInsertSheetSizes{
    kSourceRead, [](std::span<const LONG> v) { return v[0] == words::kTray5 || v[0] == words::kAutoTray; },
    kInsertSheetSizeIn, {}, kInsertSheetSizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           kInsertSheetSizeIn, {}, {}, 1,
                                                           rule_hooks::RowsOverReadHook<kInsertSheetSizes>};

// The cover type and the cover bin are read once each; only a cover from "Tray1" to "Tray4" meets the rows,
// each holding the two values read.
inline constexpr DWORD kCoverRead[] = {332, 333};
inline constexpr auto kCoverRows = EffectiveSizeRows<kSmallSizes, 2, 1>(
    kSameAsPaperFirst, {rule_hooks::ReadValue(0), rule_hooks::ReadValue(1)}, Refused);
inline constexpr RuleInput kCoverBinIn[] = {{262}, {8}, {332}, {333}};
inline constexpr rule_hooks::RowsOverRead kCoverSizes{
    kCoverRead,
    [](std::span<const LONG> v) {
      return v[0] != 0 && IsIn(v[1], {words::kTray1, words::kTray2, words::kTray3, words::kTray4});
    },
    kCoverBinIn, {}, kCoverRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverBinIn, {}, {}, 1,
                                                  rule_hooks::RowsOverReadHook<kCoverSizes>};

// Duplex by printed size: the small and envelope sizes and the user papers print one-sided only.
inline constexpr LONG kDuplexSizesNamed[] = {kA3,    kB4,    kA4,    kB5,    kA5,      kHagaki, kChou3You, kC5,
                                             k16Kai, k8Kai,  k16KaiW, k8KaiW, k85X11,  k85X14,  k4X6,      k55X85,
                                             k725X105, k85X13, kSize44, k11X17, kCom10, kDL,     kMonarch};
inline constexpr auto kDuplexSizes = WithUserSizes(kDuplexSizesNamed);
static_assert(std::size(kDuplexSizes) == 43);
constexpr std::array<LONG, 3> DuplexFor(LONG size) {
  if (words::IsUserSize(size) || IsIn(size, {kHagaki, kChou3You, kC5, k4X6, kCom10, kDL, kMonarch})) return {A, P, P};
  return {A, A, A};
}
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexFor);
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};  // None, LongEdge, ShortEdge
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 0};
static_assert(std::size(kDuplexSizeRows) / CSR_DUPLEXtoOUTPAPER.stride() == 86);

// ---- layout, insert-sheet and option rules

inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = Traced(rhudal::CSR_NUPtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_NUPtoFORM = Traced(rhudal::CSR_NUPtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = Traced(rhudal::CSR_PAGECOMPOSETYPEtoORIGIN);
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = Traced(rhudal::CSR_DUPLEXtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = Traced(rhudal::CSR_PAGECOMPOSETYPEtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoCOVERTYPE);

// Duplex from the bypass tray by paper type.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    0,  4, A, A, A,
    1,  4, A, P, P,
    2,  4, A, P, P,
    3,  4, A, P, P,
    9,  4, A, P, P,
    12, 4, A, P, P,
    13, 4, A, A, A,
    14, 4, A, A, A,
    15, 4, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// Duplex by automatic selection, by the paper type it selects.
inline constexpr RuleInput kDuplexApsIn[] = {{4102}, {265}, {16}};
inline constexpr Arg kDuplexApsRows[] = {
    0,  7, A, A, A,
    1,  7, A, P, P,
    2,  7, A, P, P,
    3,  7, A, P, P,
    9,  7, A, P, P,
    12, 7, A, P, P,
    13, 7, A, A, A,
    14, 7, A, A, A,
    15, 7, A, A, A,
    28, 7, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsIn, kDuplexCols,
                                                   kDuplexApsRows};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    Traced(rhudal_pl::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    Traced(rhudal::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoMARGINSIDE);
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION = Traced(rhudal::CSR_MARGINSIDEtoPRINTPOSITION);
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE = Traced(rhudal::CSR_MARGINSIDEtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET = Traced(rhudal::CSR_PAPERTYPEtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = Traced(rhudal::CSR_OHPINSERTSHEETBINtoPAPERTYPE);
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = Traced(rhudal::CSR_DUPLEXtoOHPINSERTSHEET);

// Insert sheets never come from the tray that feeds the paper, "Auto" apart; the row applies only then.
// Both trays are read first, then the row built from them is tested.
int InsertSheetsFromOtherTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertBinSourceIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner,
                                                          kInsertBinSourceIn, {}, {}, 1, InsertSheetsFromOtherTray};

// Covers and insert sheets never share a tray: both trays are read first, then the rows holding them.
int CoverFromOtherTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverInsertBinIn[] = {{332}, {333}, {481}, {389}};
inline constexpr RuleSpec CSR_COVERBINtoOHPINSERTSHEETBIN{"CSR_COVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                          kCoverInsertBinIn, {}, {}, A, CoverFromOtherTray};

inline constexpr RuleInput kSourceInsertIn[] = {{265}, {481}};
inline constexpr Arg kSourceInsertRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEET{"CSR_INPUTBINtoOHPINSERTSHEET", kOwner, kSourceInsertIn, {},
                                                       kSourceInsertRows};

inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = Traced(rhudal::CSR_FORMDIRECTORY_REGFORMNAME);

// Overlay printing needs a form name; the row applies only to an empty name.
bool OverlayNameEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOverlayNameIn[] = {{339}, {340, kAttrString}};
inline constexpr Arg kOverlayNameRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kOverlayNameGroups[] = {{0, 0, kOverlayNameRows, OverlayNameEmpty}};
inline constexpr RuleSpec CSR_FORMOVERLAY_REGFORMNAME{"CSR_FORMOVERLAY_REGFORMNAME", kOwner, kOverlayNameIn, {}, {},
                                                      1, nullptr, kOverlayNameGroups};

inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN = Traced(rhudal::CSR_TRAYMODULEtoINPUTBIN);

// The 8K/16K size set (806) excludes the other set's sizes, as paper size and as output size.
inline constexpr RuleInput k8K16KIn[] = {{262}, {8}, {806}};
inline constexpr Arg k8K16KRows[] = {
    X,       k8Kai,   1, P,
    X,       k16Kai,  1, P,
    X,       k8KaiW,  0, P,
    X,       k16KaiW, 0, P,
    k8Kai,   X,       1, P,
    k16Kai,  X,       1, P,
    k8KaiW,  X,       0, P,
    k16KaiW, X,       0, P,
};
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kOwner, k8K16KIn, {}, k8K16KRows};

// ---- device-option converters: each changes its targets only when all are present, and answers 1.

#define PALVEN_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// The sizes of the 8K/16K set the machine does not have become "A4" and "SameAsPaperSize".
PALVEN_DEVICE_OPTION(DEVAC_8K16K)
// Sizes outside the paper-size group become "A4" and "SameAsPaperSize"; the sizes printed only scaled get
// an "A4" output size.
PALVEN_DEVICE_OPTION(DEVAC_PaperSizeGroup)
// Trays the tray module does not have become "Auto" (paper and insert sheets) and "Tray1" (covers).
PALVEN_DEVICE_OPTION(DEVAC_TrayModule)

#undef PALVEN_DEVICE_OPTION

// ---- device-option rules

inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, rhudal::kSendMailIn, {}, {}, 1, nullptr,
    rhudal::kSendMailGroups};

// The one-tray and the three-tray module exclude each other.
inline constexpr RuleInput kTrayModulesIn[] = {{777}, {778}};
inline constexpr Arg kTrayModulesRows[] = {
    0, 0, A,
    0, 1, A,
    1, 0, A,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModulesIn, {}, kTrayModulesRows, 0};

inline constexpr RuleSpec DEVCSR_OStoJobOwner = Traced(rhudal::DEVCSR_OStoJobOwner);

}  // namespace palven
