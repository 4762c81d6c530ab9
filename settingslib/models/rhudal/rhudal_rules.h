// The constraint rules and device-option members of CQvDdmRhudal.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace rhudal {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmRhudal";

// Paper codes the rules name.
inline constexpr LONG kA1 = 270, kA2 = 66, kA3 = 8, kA4 = 9, kA5 = 11, kA6 = 70, kB4 = 12, kB5 = 13, kB6 = 88;
inline constexpr LONG k55X85 = 6, k725X105 = 7, k8X10 = 259, k85X11 = 1, k85X13 = 14, k85X14 = 5, k10X11 = 45;
inline constexpr LONG k11X17 = 3, k12X18 = 260, kHagaki = 43, kC5 = 28, kCom10 = 20, kDL = 27, kMonarch = 37;
inline constexpr LONG kYou2 = 31, kYou3 = 271, kYou4 = 272, kChou3 = 73, kChou3You = 269, k16Kai = 258, k8Kai = 257;
inline constexpr LONG kSame = words::kSameAsPaperSize;

// Six-column answers (Auto, Tray1, Tray2, Tray3, Tray4, Tray5) and three-column duplex answers.
using Trays = std::array<LONG, 6>;
using Duplexes = std::array<LONG, 3>;

// The user paper's flag in every tray column but "Tray5", which takes any user paper.
constexpr Trays UserTrays(LONG size) {
  const LONG f = UserFlag(size);
  return {f, f, f, f, f, A};
}

// ---- paper, tray and copy rules

// A blank cover with more than one copy needs the hard disk and collation.
inline constexpr RuleInput kCoverCopiesIn[] = {{771}, {332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    1, 0, 1, X, A,
    1, 0, 0, X, A,
    1, 1, 1, X, A,
    1, 1, 0, X, A,
    1, 2, 1, X, A,
    1, 2, 0, 1, A,
    1, 2, 0, X, P,
    0, 0, 1, X, A,
    0, 0, 0, X, A,
    0, 1, 1, X, A,
    0, 1, 0, X, A,
    0, 2, 1, 1, A,
    0, 2, 1, X, P,
    0, 2, 0, 1, A,
    0, 2, 0, X, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kOwner, kCoverCopiesIn, {}, kCoverCopiesRows, 0};

inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// Insert sheets need exactly one copy: the copies are read first, then the row built from them is tested.
int OneCopyForInsertSheets(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kOwner, kInsertCopiesIn, {}, {}, A,
                                                     OneCopyForInsertSheets};

// These sizes print only scaled to another output size.
inline constexpr RuleInput kOutputSizeIn[] = {{8}, {262}};
inline constexpr Arg kOutputSizeRows[] = {
    kA1,    kSame, P,
    kA2,    kSame, P,
    k10X11, kSame, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputSizeIn, {},
                                                         kOutputSizeRows};

// The trays of each printed size, by the paper-size group (804); user papers by the trays' window.
inline constexpr LONG kSourceSizes[] = {
    kA1,     kA2,    kA3,    kA4,   kA5,    kA6,      kB4,     kB5,     kB6,   k55X85, k725X105, k8X10, k85X11,
    k85X13,  k85X14, k10X11, k11X17, k12X18, kHagaki, kC5,     kCom10,  kDL,   kMonarch, kYou2,  kYou3, kYou4,
    kChou3,  kChou3You, k16Kai, k8Kai, 262,  263,     264,     265,     266,   287,    288,      289,   290,
    291,     292,    293,    294,   295,    296,      297,     298,     299,   300,    301};
static_assert(std::size(kSourceSizes) == 50);
constexpr bool IsIn(LONG v, std::initializer_list<LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}
constexpr Trays SourceTrays(LONG size, int group) {
  constexpr Trays kAll{A, A, A, A, A, A}, kNone{P, P, P, P, P, P}, kTray1And5{A, A, P, P, P, A},
      kTray5{P, P, P, P, P, A};
  if (words::IsUserSize(size)) return UserTrays(size);
  if (IsIn(size, {kA3, kA4, kB5, k85X11, k85X14, k11X17})) return kAll;
  if (IsIn(size, {kA5, k85X13})) return kTray1And5;
  if (IsIn(size, {kA6, k12X18, kC5})) return kTray5;
  if (group == 0) {  // groups 0, 3 and 4
    if (IsIn(size, {k55X85, kCom10, kDL, kMonarch})) return kTray5;
    if (IsIn(size, {k725X105, k8X10})) return kAll;
    return kNone;
  }
  if (IsIn(size, {kB4})) return kAll;
  if (IsIn(size, {kB6})) return kTray5;
  if (group == 1 && IsIn(size, {kHagaki, kYou2, kYou3, kYou4, kChou3, kChou3You})) return kTray5;
  if (group == 2 && IsIn(size, {kCom10, kDL, kMonarch})) return kTray5;
  if (group == 2 && IsIn(size, {k16Kai, k8Kai})) return kAll;
  return kNone;
}
template <int Group>
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSourceSizes, 0, 6>(kSameAsPaperFirst, {}, [](LONG s) { return SourceTrays(s, Group); });
// One block of rows per paper-size group, each row holding its group first.
template <int Group, int Trays>
constexpr auto InGroup() {
  const auto& sized = kSourceSizeRows<Trays>;
  std::array<Arg, std::size(sized) / 8 * 9> rows{};
  for (size_t line = 0, at = 0; line < std::size(sized) / 8; ++line) {
    rows[at++] = Group;
    for (size_t k = 0; k < 8; ++k) rows[at++] = sized[line * 8 + k];
  }
  return rows;
}
inline constexpr auto kSourceRows = words::Rows(
    words::Rows(words::Rows(InGroup<0, 0>(), InGroup<1, 1>()), words::Rows(InGroup<2, 2>(), InGroup<3, 0>())),
    InGroup<4, 0>());
static_assert(std::size(kSourceRows) == 500 * 9);
inline constexpr RuleInput kSourceIn[] = {{804}, {262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceIn, kTrayCols, kSourceRows, 0, nullptr, {},
    SlotFlags<&CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// Insert sheets from "Tray5" or by automatic selection refuse the small and envelope sizes and user papers. The
// paper source is read once; only from "Tray5" or "Auto" the rows apply, each holding the source read.
inline constexpr LONG kInsertSheetSizes[] = {kA6,  kB6,  k12X18, kHagaki, kC5,    kCom10, kDL,
                                             kMonarch, kYou2, kYou3, kYou4, kChou3, kChou3You, 262,
                                             263,  264,  265,    266,    287,     288,    289,
                                             290,  291,  292,    293,    294,     295,    296,
                                             297,  298,  299,    300,    301};
static_assert(std::size(kInsertSheetSizes) == 33);
constexpr std::array<LONG, 1> Refused(LONG) { return {P}; }
inline constexpr DWORD kSourceRead[] = {265};
inline constexpr auto kInsertSheetSizeRows =
    EffectiveSizeRows<kInsertSheetSizes, 2, 1>(kSameAsPaperFirst, {rule_hooks::ReadValue(0), 1}, Refused);
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {265}, {481}};
inline constexpr rule_hooks::RowsOverRead kInsertSheetRead{
    kSourceRead, [](std::span<const LONG> v) { return v[0] == words::kTray5 || v[0] == words::kAutoTray; },
    kInsertSheetSizeIn, {}, kInsertSheetSizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           kInsertSheetSizeIn, {}, {}, 1,
                                                           rule_hooks::RowsOverReadHook<kInsertSheetRead>};

// Covers from Tray1 to Tray4 refuse the small and envelope sizes; from Tray2 to Tray4 also A5 and 8.5X13. The
// cover type is read, and for a cover the cover bin; the rows hold the two values read. The bin is read again
// for the A5 and 8.5X13 rows.
inline constexpr LONG kCoverSizes[] = {kA6,  kB6,    k55X85, k12X18, kHagaki, kC5,   kCom10,
                                       kDL,  kMonarch, kYou2, kYou3, kYou4, kChou3, kChou3You};
inline constexpr LONG kCoverSizesBelow[] = {kA5, k85X13};
inline constexpr DWORD kCoverRead[] = {332, 333};
inline constexpr DWORD kCoverBinAgain[] = {333};
inline constexpr std::array<LONG, 2> kCoverHeld{rule_hooks::ReadValue(0), rule_hooks::ReadValue(1)};
inline constexpr auto kCoverRows = EffectiveSizeRows<kCoverSizes, 2, 1>(kSameAsPaperFirst, kCoverHeld, Refused);
inline constexpr auto kCoverRowsBelow =
    EffectiveSizeRows<kCoverSizesBelow, 2, 1>(kSameAsPaperFirst, kCoverHeld, Refused);
inline constexpr RuleInput kCoverBinIn[] = {{262}, {8}, {332}, {333}};
inline constexpr rule_hooks::RowsOverRead kCoverSizeRead{
    kCoverRead,
    [](std::span<const LONG> v) {
      return IsIn(v[1], {words::kTray1, words::kTray2, words::kTray3, words::kTray4});
    },
    kCoverBinIn,
    {},
    kCoverRows,
    [](std::span<const LONG> v) { return IsIn(v[1], {words::kTray2, words::kTray3, words::kTray4}); },
    kCoverRowsBelow,
    [](std::span<const LONG> v) { return v[0] != 0; },
    kCoverBinAgain};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverBinIn, {}, {}, 1,
                                                  rule_hooks::RowsOverReadHook<kCoverSizeRead>};

// Duplex by printed size; user papers by the duplex unit's window.
inline constexpr LONG kDuplexSizes[] = {
    kA3,    kA4,    kA5,    kA6,     kB4,   kB5,    kB6,      k8X10, k55X85, k725X105, k85X11, k85X13,
    k85X14, k11X17, k12X18, kHagaki, kC5,   kCom10, kDL,      kMonarch, kYou2, kYou3,  kYou4,  kChou3,
    kChou3You, k16Kai, k8Kai, 262,   263,   264,    265,      266,   287,    288,      289,    290,
    291,    292,    293,    294,     295,   296,    297,      298,   299,    300,      301};
static_assert(std::size(kDuplexSizes) == 47);
// The output-size rows take 5.5X8.5 and 7.25X10.5 before 8X10.
inline constexpr LONG kDuplexOutputSizes[] = {
    kA3,    kA4,    kA5,    kA6,     kB4,   kB5,    kB6,      k55X85, k725X105, k8X10, k85X11, k85X13,
    k85X14, k11X17, k12X18, kHagaki, kC5,   kCom10, kDL,      kMonarch, kYou2, kYou3,  kYou4,  kChou3,
    kChou3You, k16Kai, k8Kai, 262,   263,   264,    265,      266,   287,    288,      289,    290,
    291,    292,    293,    294,     295,   296,    297,      298,   299,    300,      301};
constexpr Duplexes DuplexFor(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  if (IsIn(size, {kA6, kB6, k55X85, k12X18, kHagaki, kC5, kCom10, kDL, kMonarch, kYou2, kYou3, kYou4, kChou3,
                  kChou3You}))
    return {A, P, P};
  return {A, A, A};
}
inline constexpr auto kDuplexSizeRows =
    EffectiveSizeRows<kDuplexSizes, kDuplexOutputSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexFor);
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 0, nullptr, {},
                                               SlotFlags<&CQvDdmRhudal::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// From "Tray5" a Hagaki-size print takes only thick, OHP and Hagaki papers, an envelope-size print only thick,
// OHP and envelope papers: one row per paper type a size refuses, Hagaki's rows first, each size's
// "SameAsPaperSize" rows before its output-size rows.
inline constexpr LONG kHagakiRefusedTypes[] = {10, 21, 0, 22, 11, 23, 9, 24, 25, 29, 30, 26, 13, 14, 15, 16, 17};
inline constexpr LONG kEnvelopeRefusedTypes[] = {10, 21, 0, 22, 11, 23, 9, 24, 25, 29, 30, 18, 19, 13, 14, 15, 16, 17};
inline constexpr LONG kEnvelopeSizes[] = {kC5, kCom10, kDL, kMonarch, kYou2, kYou3, kYou4, kChou3, kChou3You};
inline constexpr auto kTray5TypeRows =
    words::GeneratedRows<5, 2 * std::size(kHagakiRefusedTypes) +
                                2 * std::size(kEnvelopeSizes) * std::size(kEnvelopeRefusedTypes)>([](auto row) {
      const auto sized = [&](bool samePaper, LONG size, LONG type) {
        row({samePaper ? Arg(kSame) : Arg(size), samePaper ? Arg(size) : Arg(X), 4, type, P});
      };
      for (bool samePaper : {true, false})
        for (LONG type : kHagakiRefusedTypes) sized(samePaper, kHagaki, type);
      for (bool samePaper : {true, false})
        for (LONG size : kEnvelopeSizes)
          for (LONG type : kEnvelopeRefusedTypes) sized(samePaper, size, type);
    });
inline constexpr RuleInput kOutPaperTypeIn[] = {{262}, {8}, {265}, {388}};
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, kOutPaperTypeIn, {},
                                                  kTray5TypeRows};

// The side output tray refuses Hagaki and envelope sizes.
inline constexpr LONG kSideTraySizes[] = {kHagaki, kC5, kCom10, kDL, kMonarch, kYou2, kYou3, kYou4, kChou3, kChou3You};
inline constexpr auto kSideTraySizeRows = EffectiveSizeRows<kSideTraySizes, 1, 1>(kSameAsPaperFirst, {15}, Refused);
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinSizeIn, {}, kSideTraySizeRows};

// ---- layout, insert-sheet and option rules

inline constexpr Arg kComposeCols[] = {0, 1, 2};  // None, Poster, Booklet

using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE =
    common::OwnedBy(common::WithDefault(common::CSR_NUPtoPAGECOMPOSETYPE, P), kOwner);

inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kOwner);

inline constexpr RuleInput kOriginIn[] = {{382}, {321}};
inline constexpr const auto& kOriginRows = common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kOriginIn, kComposeCols,
                                                      kOriginRows, 0};

inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// A poster takes no stamp; the row applies only to a stamp name that is not empty.
bool StampNamed(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kStampIn[] = {{321}, {297, kAttrString}};
inline constexpr Arg kStampRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kStampGroups[] = {{0, 0, kStampRows, StampNamed}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kStampIn, {}, {}, 1,
                                                     nullptr, kStampGroups};

inline constexpr RuleInput kComposeCoverIn[] = {{321}, {332}};
inline constexpr Arg kCoverTypeCols[] = {0, 1, 2};
inline constexpr Arg kComposeCoverRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, A, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE{"CSR_PAGECOMPOSETYPEtoCOVERTYPE", kOwner, kComposeCoverIn,
                                                         kCoverTypeCols, kComposeCoverRows, 0};

// Duplex from "Tray5" by paper type.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    10, 4, A, A, A,
    21, 4, A, P, P,
    0,  4, A, A, A,
    22, 4, A, P, P,
    11, 4, A, A, A,
    23, 4, A, P, P,
    1,  4, A, P, P,
    7,  4, A, P, P,
    2,  4, A, P, P,
    8,  4, A, P, P,
    3,  4, A, P, P,
    9,  4, A, P, P,
    24, 4, A, P, P,
    25, 4, A, P, P,
    29, 4, A, P, P,
    30, 4, A, P, P,
    18, 4, A, P, P,
    19, 4, A, P, P,
    26, 4, A, P, P,
    13, 4, A, A, A,
    14, 4, A, A, A,
    15, 4, A, A, A,
    16, 4, A, A, A,
    17, 4, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// Duplex by automatic selection, by the paper type it selects.
inline constexpr RuleInput kDuplexApsIn[] = {{4102}, {265}, {16}};
inline constexpr Arg kDuplexApsRows[] = {
    48, 7, A, A, A,
    10, 7, A, A, A,
    21, 7, A, P, P,
    0,  7, A, A, A,
    22, 7, A, P, P,
    11, 7, A, A, A,
    23, 7, A, P, P,
    1,  7, A, P, P,
    2,  7, A, P, P,
    24, 7, A, P, P,
    29, 7, A, P, P,
    3,  7, A, P, P,
    26, 7, A, P, P,
    18, 7, A, P, P,
    19, 7, A, P, P,
    13, 7, A, A, A,
    14, 7, A, A, A,
    15, 7, A, A, A,
    16, 7, A, A, A,
    17, 7, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsIn, kDuplexCols,
                                                   kDuplexApsRows};

// Binding margin sides: None, then the short and long sides.
inline constexpr LONG kNoMargin = 0, kShortUpper = 6, kShortBottom = 8, kShortLeft = 4, kShortRight = 5;
inline constexpr LONG kLongUpper = 3, kLongBottom = 7, kLongLeft = 1, kLongRight = 2;
inline constexpr LONG kNupNumbers[] = {1, 2, 4, 8, 16, 32};
inline constexpr Arg kOrientationCols[] = {1, 2};  // Port, Land

// Port and Land for a page count: upright pages (1, 4, 16) as given, turned pages (2, 8, 32) swapped.
constexpr std::array<LONG, 2> ByPages(LONG nup, bool portraitFirst) {
  const bool upright = nup == 1 || nup == 4 || nup == 16;
  return upright == portraitFirst ? std::array<LONG, 2>{A, P} : std::array<LONG, 2>{P, A};
}

// Each margin side with each page count and each duplex, against the orientation.
enum class SideKind { None, ShortTopBottom, ShortLeftRight, LongTopBottom, LongLeftRight };
constexpr SideKind KindOf(LONG side) {
  if (side == kShortUpper || side == kShortBottom) return SideKind::ShortTopBottom;
  if (side == kShortLeft || side == kShortRight) return SideKind::ShortLeftRight;
  if (side == kLongUpper || side == kLongBottom) return SideKind::LongTopBottom;
  if (side == kLongLeft || side == kLongRight) return SideKind::LongLeftRight;
  return SideKind::None;
}
inline constexpr LONG kMarginSides[] = {kNoMargin,  kShortUpper, kShortBottom, kShortLeft, kShortRight,
                                        kLongUpper, kLongBottom, kLongLeft,    kLongRight};
inline constexpr auto kMarginDuplexRows = [] {
  std::array<Arg, 162 * 5> rows{};
  size_t at = 0;
  for (LONG side : kMarginSides)
    for (LONG nup : kNupNumbers)
      for (LONG duplex : {1L, 2L, 3L}) {
        std::array<LONG, 2> r{A, A};
        switch (KindOf(side)) {
          case SideKind::None: break;
          case SideKind::ShortTopBottom: r = duplex == 2 ? std::array<LONG, 2>{P, P} : ByPages(nup, true); break;
          case SideKind::ShortLeftRight: r = duplex == 2 ? std::array<LONG, 2>{P, P} : ByPages(nup, false); break;
          case SideKind::LongTopBottom: r = duplex == 3 ? std::array<LONG, 2>{P, P} : ByPages(nup, false); break;
          case SideKind::LongLeftRight: r = duplex == 3 ? std::array<LONG, 2>{P, P} : ByPages(nup, true); break;
        }
        for (Arg v : {Arg(side), Arg(nup), Arg(duplex), Arg(r[0]), Arg(r[1])}) rows[at++] = v;
      }
  if (at != rows.size()) throw "a margin-side row is missing";
  return rows;
}();
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kOrientationCols, kMarginDuplexRows, 0};

inline constexpr RuleInput kMarginComposeIn[] = {{267}, {321}};
inline constexpr Arg kMarginComposeRows[] = {
    kNoMargin,    A, A, A,
    kShortUpper,  A, P, P,
    kShortBottom, A, P, P,
    kShortLeft,   A, P, P,
    kShortRight,  A, P, P,
    kLongUpper,   A, P, P,
    kLongBottom,  A, P, P,
    kLongLeft,    A, P, P,
    kLongRight,   A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner, kMarginComposeIn,
                                                          kComposeCols, kMarginComposeRows, 0};

// Each margin side but None with each page count, against the orientation.
inline constexpr auto kMarginNupRows = [] {
  std::array<Arg, 48 * 4> rows{};
  size_t at = 0;
  for (LONG side : std::span(kMarginSides).subspan(1))
    for (LONG nup : kNupNumbers) {
      const SideKind k = KindOf(side);
      const auto r = ByPages(nup, k == SideKind::ShortTopBottom || k == SideKind::LongLeftRight);
      for (Arg v : {Arg(side), Arg(nup), Arg(r[0]), Arg(r[1])}) rows[at++] = v;
    }
  if (at != rows.size()) throw "a margin-side row is missing";
  return rows;
}();
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows};

// A binding margin excludes mixed-size printing ("Yes", "No") and print-position adjustment ("None", "Position").
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr Arg kYesNoCols[] = {1, 0};
inline constexpr Arg kMarginMixRows[] = {
    kNoMargin,    A, A,
    kLongLeft,    P, A,
    kLongRight,   P, A,
    kLongUpper,   P, A,
    kLongBottom,  P, A,
    kShortLeft,   P, A,
    kShortRight,  P, A,
    kShortUpper,  P, A,
    kShortBottom, P, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, kMarginMixIn,
                                                       kYesNoCols, kMarginMixRows, 0};

inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
inline constexpr Arg kAdjustCols[] = {0, 1};
inline constexpr Arg kMarginPositionRows[] = {
    kNoMargin,    A, A,
    kLongLeft,    A, P,
    kLongRight,   A, P,
    kLongUpper,   A, P,
    kLongBottom,  A, P,
    kShortLeft,   A, P,
    kShortRight,  A, P,
    kShortUpper,  A, P,
    kShortBottom, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kAdjustCols, kMarginPositionRows, 0};

inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kAdjustCols, kComposePositionRows, 0};

// Insert sheets need OHP as the selected paper with automatic selection, and as the paper type from "Tray5".
// The two paper types are read first, then each row built from them is tested.
int OhpPaperForTheSource(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeInsertIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeInsertIn, {},
                                                        {}, A, OhpPaperForTheSource};

inline constexpr RuleInput kInsertBinTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kInsertBinTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kInsertBinTypeIn, {}, kInsertBinTypeRows};

inline constexpr RuleInput kDuplexInsertIn[] = {{16}, {481}};
inline constexpr Arg kDuplexInsertRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexInsertIn,
                                                     kYesNoCols, kDuplexInsertRows, 0};

// Insert sheets never come from the tray that feeds the paper.
inline constexpr RuleInput kInsertBinSourceIn[] = {{389}, {265}, {481}};
inline constexpr Arg kInsertBinSourceRows[] = {
    1,   1,   1, P,
    3,   3,   1, P,
    2,   2,   1, P,
    257, 257, 1, P,
    4,   4,   1, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoINPUTBIN{"CSR_OHPINSERTSHEETBINtoINPUTBIN", kOwner,
                                                          kInsertBinSourceIn, {}, kInsertBinSourceRows};

// Insert sheets and covers never share a tray.
inline constexpr RuleInput kInsertBinCoverIn[] = {{389}, {333}, {481}, {332}};
inline constexpr Arg kInsertBinCoverRows[] = {
    X,   X,   0, X, A,
    X,   X,   X, 0, A,
    1,   1,   1, X, P,
    3,   3,   1, X, P,
    2,   2,   1, X, P,
    257, 257, 1, X, P,
    4,   4,   1, X, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoCOVERBIN{"CSR_OHPINSERTSHEETBINtoCOVERBIN", kOwner,
                                                          kInsertBinCoverIn, {}, kInsertBinCoverRows};

// Black and white takes only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// Form creation needs its directory and name; the row applies only when one of them is empty.
bool FormTextMissing(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kFormTextsIn[] = {{336}, {337, kAttrString}, {338, kAttrString}};
inline constexpr Arg kFormTextsRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kFormTextsGroups[] = {{0, 0, kFormTextsRows, FormTextMissing}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormTextsIn, {}, {},
                                                        1, nullptr, kFormTextsGroups};

inline constexpr RuleInput kDuplexUnitIn[] = {{775}, {16}};
inline constexpr Arg kDuplexUnitRows[] = {
    0, 1, A,
    0, 2, P,
    0, 3, P,
    1, 1, A,
    1, 2, A,
    1, 3, A,
};
inline constexpr RuleSpec CSR_DUPLEXUNITtoDUPLEX{"CSR_DUPLEXUNITtoDUPLEX", kOwner, kDuplexUnitIn, {}, kDuplexUnitRows, 0};

inline constexpr RuleInput kSideTrayIn[] = {{780}, {444}};
inline constexpr Arg kSideTrayRows[] = {
    0, 2, P,
    1, 2, A,
    0, 0, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_SIDETRAYtoEXTDISCHARGE{"CSR_SIDETRAYtoEXTDISCHARGE", kOwner, kSideTrayIn, {},
                                                     kSideTrayRows, 0};

inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// Stored and sample prints need a user name, unless the application is 2.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNamed(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kUserNameIn[] = {{334}, {1033, kAttrString}};
inline constexpr Arg kUserNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kNoUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNamedRows, UserNamed}, {0, 0, kNoUserNameRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, 1,
                                                  ApplicationTwo, kUserNameGroups};

// Every print type but "No" needs the hard disk (installed, not installed).
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kHddCols, kHddRows, 0};

inline constexpr RuleInput kTrayModuleIn[] = {{805}, {265}};
inline constexpr Arg kTrayModuleRows[] = {
    1, 3,   P,
    1, 2,   P,
    1, 257, P,
    2, 2,   P,
    2, 257, P,
};
inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN{"CSR_TRAYMODULEtoINPUTBIN", kOwner, kTrayModuleIn, {},
                                                   kTrayModuleRows};

// ---- device-option converters: each changes its targets only when all are present, and answers 1.

#define RHUDAL_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// Without the hard disk: no stored print types.
RHUDAL_DEVICE_OPTION(DEVAC_HDD)
// Without the duplex unit: no duplex, and no booklet.
RHUDAL_DEVICE_OPTION(DEVAC_DuplexUnit)
// Without the side output tray: the main tray for the side tray.
RHUDAL_DEVICE_OPTION(DEVAC_SideTray)
// Trays the tray module does not have become "Auto" (paper and insert sheets) or "Tray1" without covers: in two
// steps, Tray2 when there is no module (1), then Tray3 and Tray4 without one or with the small one (1 or 2).
inline constexpr LONG kTray2Only[] = {words::kTray2};
inline constexpr LackingTrays kModuleLacks[] = {{1, kTray2Only}, {1, tray_modules::kTrays3To4, 2}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleLacks,
                                                         kSourceOhpCoverSheetTrays, nullptr,
                                                         TrayOptionReads::kPerChoice, {}, TrayWrites::kEveryTarget};
// Paper sizes outside the paper-size group become "A4" and "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {6, 7, 20, 27, 37, 257, 258, 259};
inline constexpr LONG kSizeGroup2Lacks[] = {6, 7, 31, 43, 73, 259, 269, 271, 272};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 31, 43, 73, 88, 257, 258, 269, 271, 272};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};

#undef RHUDAL_DEVICE_OPTION

// ---- device-option rules

inline constexpr RuleInput kTrayModuleOptionIn[] = {{805}};
inline constexpr Arg kTrayModuleOptionRows[] = {
    0, P,
    1, A,
    2, A,
    3, A,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModuleOptionIn, {},
                                            kTrayModuleOptionRows, 0};

// The mail notice needs an address; the row applies only to an empty address.
bool MailAddressEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kSendMailIn[] = {{1050}, {1051, kAttrString}};
inline constexpr Arg kSendMailRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kSendMailGroups[] = {{0, 0, kSendMailRows, MailAddressEmpty}};
inline constexpr RuleSpec DEVCSR_SENDMAILtoMAILADDRESS{"DEVCSR_SENDMAILtoMAILADDRESS", kOwner, kSendMailIn, {}, {}, 1,
                                                       nullptr, kSendMailGroups};

// The job owner mode 6 is refused on the Windows 9x family.
bool On9xFamily(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOStoJobOwnerIn[] = {{1031}};
inline constexpr Arg kOStoJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleGroup kOStoJobOwnerGroups[] = {{0, 0, kOStoJobOwnerRows, On9xFamily}};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOStoJobOwnerIn, {}, {}, 1, nullptr,
                                              kOStoJobOwnerGroups};

// The job owner mode 7 without an account pop-up needs a name, on the administrator's and the users' side.
int JobOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNameGiven};

}  // namespace rhudal
