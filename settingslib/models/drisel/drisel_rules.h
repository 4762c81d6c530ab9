// The constraint rules of CQvDdmDrisel_40.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/palven/palven_rules.h"
#include "settingslib/models/rhudal/rhudal_pl_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace drisel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDrisel_40";

// A rule of the Rhudal family with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) { return common::OwnedBy(base, kOwner); }

// A rule of the Palven family with its inputs and rows under another name, traced under this class.
constexpr RuleSpec Renamed(const RuleSpec& base, const char* name) {
  RuleSpec spec = Traced(base);
  spec.name = name;
  return spec;
}

// Staple positions, punch positions and page counts.
inline constexpr LONG kLeftDouble = 1, kUpperLeft = 2, kUpperDouble = 3, kUpperRight = 4, kRightDouble = 5;
inline constexpr LONG kBottomRight = 6, kBottomDouble = 7, kBottomLeft = 8, kMixSize = 9, kMixSize2 = 10;
inline constexpr LONG kDoubleStaples[] = {kLeftDouble, kRightDouble, kUpperDouble, kBottomDouble};
inline constexpr LONG kNupNumbers[] = {1, 2, 4, 8, 16, 32};
inline constexpr Arg kComposeCols[] = {0, 1, 2};   // None, Poster, Booklet
inline constexpr Arg kOrientationCols[] = {1, 2};  // Port, Land
constexpr bool TurnsPages(LONG nup) { return nup == 2 || nup == 8 || nup == 32; }
constexpr bool SideEdge(LONG staple) { return staple == kLeftDouble || staple == kRightDouble; }

// ---- copy, layout and staple rules

inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = Traced(rhudal::CSR_PRINTTYPEtoCOPIES);
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE = Traced(rhudal::CSR_OUTPUTPAPERSIZEtoPAPERSIZE);
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = Traced(rhudal::CSR_NUPtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_NUPtoFORM = Traced(rhudal::CSR_NUPtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = Traced(rhudal::CSR_PAGECOMPOSETYPEtoORIGIN);
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = Traced(rhudal::CSR_DUPLEXtoPAGECOMPOSETYPE);

// Posters and booklets are not stapled.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0,             A, A, A,
    kLeftDouble,   A, P, P,
    kUpperLeft,    A, P, P,
    kUpperDouble,  A, P, P,
    kUpperRight,   A, P, P,
    kRightDouble,  A, P, P,
    kBottomRight,  A, P, P,
    kBottomDouble, A, P, P,
    kBottomLeft,   A, P, P,
    kMixSize,      A, P, P,
    kMixSize2,     A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = Traced(rhudal::CSR_PAGECOMPOSETYPEtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoCOVERTYPE);

// Posters and booklets are not punched.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
using common::kComposePunchRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, kComposeCols, kComposePunchRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    Traced(rhudal_pl::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    Traced(rhudal::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoMARGINSIDE);

// On two-sided printing a double staple lies on the edge the pages turn on: the corners, mixed sizes and
// one-sided printing pass, then each double staple with each page count against the orientation.
inline constexpr Arg kDuplexStapleOpenRows[] = {
    1, X,            X, A, A,
    X, 0,            X, A, A,
    X, kMixSize,     X, A, A,
    X, kMixSize2,    X, A, A,
    X, kUpperLeft,   X, A, A,
    X, kUpperRight,  X, A, A,
    X, kBottomLeft,  X, A, A,
    X, kBottomRight, X, A, A,
};
inline constexpr auto kDuplexStapleEdgeRows = words::GeneratedRows<5, 48>([](auto row) {
  for (LONG duplex : {2L, 3L})
    for (LONG staple : kDoubleStaples)
      for (LONG nup : kNupNumbers) {
        // Long-edge duplex turns on the side edges of an upright page, short-edge on the upper and bottom ones.
        const bool portrait = (duplex == 2) == SideEdge(staple) ? !TurnsPages(nup) : TurnsPages(nup);
        row({duplex, staple, nup, portrait ? A : P, portrait ? P : A});
      }
});
inline constexpr auto kDuplexStapleRows = words::Rows(kDuplexStapleOpenRows, kDuplexStapleEdgeRows);
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, 0};

// With a binding margin the staples lie on the margin's edge.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X,             A,
    X, 0,             A,
    4, kUpperLeft,    A,
    4, kLeftDouble,   A,
    4, kBottomLeft,   A,
    1, kUpperLeft,    A,
    1, kLeftDouble,   A,
    1, kBottomLeft,   A,
    5, kUpperRight,   A,
    5, kRightDouble,  A,
    5, kBottomRight,  A,
    2, kUpperRight,   A,
    2, kRightDouble,  A,
    2, kBottomRight,  A,
    6, kUpperLeft,    A,
    6, kUpperDouble,  A,
    6, kUpperRight,   A,
    3, kUpperLeft,    A,
    3, kUpperDouble,  A,
    3, kUpperRight,   A,
    8, kBottomLeft,   A,
    8, kBottomDouble, A,
    8, kBottomRight,  A,
    7, kBottomLeft,   A,
    7, kBottomDouble, A,
    7, kBottomRight,  A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         {}, kMarginStapleRows, 0};

inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION = Traced(rhudal::CSR_MARGINSIDEtoNUP_ORIENTATION);

// Stapled sets need collation ("Yes", "No").
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kCollateCols[] = {1, 0};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn,
                                                      kCollateCols, kStapleCollateRows, 0};

// A staple at one position needs an output size; mixed-size stapling needs "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutputRows[] = {
    0,             words::kSameAsPaperSize, A,
    0,             X,                       A,
    kLeftDouble,   words::kSameAsPaperSize, P,
    kLeftDouble,   X,                       A,
    kUpperLeft,    words::kSameAsPaperSize, P,
    kUpperLeft,    X,                       A,
    kUpperDouble,  words::kSameAsPaperSize, P,
    kUpperDouble,  X,                       A,
    kUpperRight,   words::kSameAsPaperSize, P,
    kUpperRight,   X,                       A,
    kRightDouble,  words::kSameAsPaperSize, P,
    kRightDouble,  X,                       A,
    kBottomRight,  words::kSameAsPaperSize, P,
    kBottomRight,  X,                       A,
    kBottomDouble, words::kSameAsPaperSize, P,
    kBottomDouble, X,                       A,
    kBottomLeft,   words::kSameAsPaperSize, P,
    kBottomLeft,   X,                       A,
    kMixSize,      words::kSameAsPaperSize, A,
    kMixSize,      X,                       P,
    kMixSize2,     words::kSameAsPaperSize, A,
    kMixSize2,     X,                       P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows};

// Stapled sets go to the finisher ("MainTray", "Finisher", "OutputTray").
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 12, 23};
inline constexpr Arg kOutBinStapleRows[] = {
    0,             A, A, A,
    kLeftDouble,   P, A, P,
    kUpperLeft,    P, A, P,
    kUpperDouble,  P, A, P,
    kUpperRight,   P, A, P,
    kRightDouble,  P, A, P,
    kBottomRight,  P, A, P,
    kBottomDouble, P, A, P,
    kBottomLeft,   P, A, P,
    kMixSize,      P, A, P,
    kMixSize2,     P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinCols, kOutBinStapleRows};

// The double staples that the paper source allows: bit 0 the staples along the edge of an upright page's
// turn, bit 1 the others.
inline constexpr RuleInput kSourceIn[] = {{265}};
inline constexpr Arg kSourceDoubleStapleRows[] = {
    7,   3,
    1,   3,
    3,   3,
    2,   3,
    257, 3,
    261, 1,
    262, 1,
    4,   3,
    11,  1,
};
inline constexpr FactSpec kSourceDoubleStaples{"LO_CSR_INPUTBIN_NUP_ORIENTATION", kSourceIn, {},
                                               kSourceDoubleStapleRows};
// The corners and mixed sizes pass; each double staple with each page count takes the fact's bits.
inline constexpr Arg kSourceStapleOpenRows[] = {
    0,            X, A, A,
    kMixSize,     X, A, A,
    kMixSize2,    X, A, A,
    kUpperLeft,   X, A, A,
    kUpperRight,  X, A, A,
    kBottomLeft,  X, A, A,
    kBottomRight, X, A, A,
};
inline constexpr auto kSourceStapleEdgeRows = words::GeneratedRows<4, 24>([](auto row) {
  for (LONG staple : kDoubleStaples)
    for (LONG nup : kNupNumbers) {
      const bool bit0Portrait = SideEdge(staple) != TurnsPages(nup);
      row({staple, nup, Flag(bit0Portrait ? 0 : 1), Flag(bit0Portrait ? 1 : 0)});
    }
});
inline constexpr auto kSourceStapleRows = words::Rows(kSourceStapleOpenRows, kSourceStapleEdgeRows);
inline constexpr RuleInput kSourceStapleIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION", kOwner, kSourceStapleIn, kOrientationCols, kSourceStapleRows, 0,
    nullptr, {}, MaskFlags<&CQvDdmDrisel_40::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = Traced(rhudal::CSR_PRINTTYPEtoUSERNAME);

// A blank cover without collation only for one copy.
inline constexpr RuleInput kCoverCopiesIn[] = {{332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    0, 1, X, A,
    0, 0, X, A,
    1, 1, X, A,
    1, 0, X, A,
    2, 1, X, A,
    2, 0, 1, A,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kOwner, kCoverCopiesIn, {}, kCoverCopiesRows,
                                                0};

// The trays of each tray module (none, two-tray, large two-tray).
inline constexpr RuleInput kTrayModuleIn[] = {{805}, {265}};
inline constexpr Arg kTrayModuleRows[] = {
    0, 261, P,
    0, 262, P,
    0, 2,   P,
    0, 257, P,
    1, 261, P,
    1, 262, P,
    2, 2,   P,
    2, 257, P,
};
inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN{"CSR_TRAYMODULEtoINPUTBIN", kOwner, kTrayModuleIn, {},
                                                   kTrayModuleRows};

// Every print type but "No" needs the hard disk (installed, not installed).
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kHddCols, kHddRows, 0};

// The stacker and the output tray need the finisher.
inline constexpr RuleInput kFinisherSelectionIn[] = {{773}, {444}};
inline constexpr Arg kFinisherSelectionRows[] = {
    0, 14, P,
    1, 14, A,
    0, 1,  P,
    1, 1,  A,
    0, 0,  A,
    1, 0,  A,
};
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECTION{"CSR_FINISHERtoOUTPUTSELECTION", kOwner, kFinisherSelectionIn,
                                                        {}, kFinisherSelectionRows};

// ---- paper source, output and paper type rules

// Paper codes the size rules name.
inline constexpr LONG kA3 = 8, kB4 = 12, kA4 = 9, kB5 = 13, kA5 = 11, kB6 = 88, kA6 = 70, kHagaki = 43;
inline constexpr LONG kChou3You = 269, kC4 = 30, kC5 = 28, k16Kai = 258, k8Kai = 257, k16KaiW = 283, k8KaiW = 282;
inline constexpr LONG k85X11 = 1, k85X14 = 5, k4X6 = 278, k5X7 = 279, k55X85 = 6, k725X105 = 7, k8X10 = 259;
inline constexpr LONG k846X124 = 280, k85X13 = 14, k9X11 = 44, k10X11 = 45, k11X15 = 276, k11X17 = 3;
inline constexpr LONG kA4Cover = 281, kOhhukuYoko = 82, kCom10 = 20, kDL = 27, kMonarch = 37;
inline constexpr LONG kSame = words::kSameAsPaperSize;

constexpr bool IsIn(LONG v, std::initializer_list<LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// The sizes the size rules name, in their order, the user papers last.
inline constexpr LONG kNamedSizes[] = {kA3,    kB4,      kA4,      kB5,     kA5,    kB6,    kA6,     kHagaki, kChou3You,
                                       kC4,    kC5,      k16Kai,   k8Kai,   k16KaiW, k8KaiW, k85X11, k85X14,  k4X6,
                                       k5X7,   k55X85,   k725X105, k8X10,   k846X124, k85X13, k9X11,  k10X11,  k11X15,
                                       k11X17, kA4Cover, kOhhukuYoko, kCom10, kDL,    kMonarch};
inline constexpr auto kSizes = words::Rows(kNamedSizes, words::kUserSizes);
static_assert(std::size(kSizes) == 53);

// The trays of each printed size by the paper-size group: "Auto", "Tray1" to "Tray4", "Tray3Large",
// "Tray4Large", "Tray5", "Tray6"; user papers by the trays' window, always from "Tray5" and never from the
// large trays.
using SourceTrays = std::array<LONG, 9>;
constexpr SourceTrays SourceTraysOf(LONG size, int group) {
  constexpr SourceTrays kAll{A, A, A, A, A, A, A, A, A}, kStandard{A, A, A, A, A, P, P, A, P},
      kBypass{P, P, P, P, P, P, P, A, P}, kNone{P, P, P, P, P, P, P, P, P};
  if (words::IsUserSize(size)) {
    const LONG f = UserFlag(size);
    return {f, f, f, f, f, P, P, A, P};
  }
  const bool wide = group == 0 || group == 3 || group == 4;
  if (IsIn(size, {kA4, kB5, k85X11})) return kAll;
  if (IsIn(size, {kA3, kA5, k85X14, k85X13, k11X17})) return kStandard;
  if (IsIn(size, {kA6, kC4, kC5, k5X7, k9X11, k11X15, kA4Cover})) return kBypass;
  if (size == kB4) return wide ? kNone : kStandard;
  if (size == kB6) return wide ? kNone : kBypass;
  if (IsIn(size, {kHagaki, kChou3You, kOhhukuYoko})) return group == 1 ? kBypass : kNone;
  if (IsIn(size, {k16Kai, k8Kai, k16KaiW, k8KaiW})) return group == 2 ? kStandard : kNone;
  if (IsIn(size, {k4X6, kCom10, kDL, kMonarch})) return group == 1 ? kNone : kBypass;
  if (size == k55X85) return wide ? kStandard : kNone;
  if (size == k725X105) return wide ? kAll : kNone;
  if (IsIn(size, {k8X10, k846X124})) return wide ? kBypass : kNone;
  return kNone;
}
// Group by group: each size "SameAsPaperSize" with that paper size, then each size as the output size.
inline constexpr auto kSourceSizeRows = words::GeneratedRows<12, 530>([](auto row) {
  for (int group = 0; group <= 4; ++group)
    for (bool samePaper : {true, false})
      for (LONG size : kSizes) {
        const SourceTrays t = SourceTraysOf(size, group);
        row({group, samePaper ? Arg(kSame) : Arg(size), samePaper ? Arg(size) : Arg(X), t[0], t[1], t[2], t[3], t[4],
             t[5], t[6], t[7], t[8]});
      }
});
inline constexpr RuleInput kSourceSizeIn[] = {{804}, {262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols, kSourceSizeRows, 0, nullptr, {},
    SlotFlags<&CQvDdmDrisel_40::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};
static_assert(std::size(kSourceSizeRows) / CSR_PAPERSOURCEtoPAPERSIZE.stride() == 530);

// The finisher takes the larger sizes only ("MainTray", "Finisher", "OutputTray"); "10X11" has no row.
inline constexpr auto kOutBinSizes = [] {
  std::array<LONG, std::size(kSizes) - 1> sizes{};
  size_t at = 0;
  for (LONG s : kSizes)
    if (s != k10X11) sizes[at++] = s;
  return sizes;
}();
constexpr std::array<LONG, 3> OutBinsOf(LONG size) {
  if (words::IsUserSize(size) ||
      IsIn(size, {kA5, kB6, kA6, kHagaki, kChou3You, kC4, kC5, k5X7, k55X85, kOhhukuYoko, kCom10, kDL, kMonarch}))
    return {A, P, A};
  return {A, A, A};
}
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows<kOutBinSizes, 0, 3>(kSameAsPaperFirst, {}, OutBinsOf);
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinSizeIn, kOutBinCols,
                                               kOutBinSizeRows, 0};
static_assert(std::size(kOutBinSizeRows) / CSR_OUTBINtoOUTPAPER.stride() == 104);

// Duplex by printed size ("None", "LongEdge", "ShortEdge"); user papers by the duplex unit's window.
constexpr std::array<LONG, 3> DuplexOf(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  if (IsIn(size, {kA6, kHagaki, kChou3You, kC4, kC5, k4X6, k5X7, kOhhukuYoko, kCom10, kDL, kMonarch})) return {A, P, P};
  return {A, A, A};
}
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexOf);
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 0, nullptr, {},
                                               SlotFlags<&CQvDdmDrisel_40::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// Postcard, envelope and small photo sizes from the bypass tray only on thick papers: for each size and
// each other paper type a "SameAsPaperSize" row and an output-size row.
inline constexpr LONG kThickOnlySizes[] = {kHagaki, kOhhukuYoko, k4X6, k5X7, kChou3You, kC4, kC5, kCom10, kDL, kMonarch};
inline constexpr LONG kThinnerTypes[] = {0, 22, 11, 12, 3, 9, 13, 14, 15, 16, 17};
inline constexpr auto kThickOnlyRows = words::GeneratedRows<5, 220>([](auto row) {
  for (LONG size : kThickOnlySizes)
    for (LONG type : kThinnerTypes) {
      row({kSame, size, words::kTray5, type, P});
      row({size, X, words::kTray5, type, P});
    }
});
inline constexpr RuleInput kOutPaperTypeIn[] = {{262}, {8}, {265}, {388}};
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, kOutPaperTypeIn, {},
                                                  kThickOnlyRows};

// Transparencies and labels from the bypass tray, or by automatic selection, never go to the finisher.
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr Arg kOutBinTypeRows[] = {
    4, 0,  A, A, A,
    4, 1,  A, A, A,
    4, 2,  A, A, A,
    4, 3,  A, P, A,
    4, 9,  A, P, A,
    4, 11, A, A, A,
    4, 12, A, A, A,
    4, 13, A, A, A,
    4, 14, A, A, A,
    4, 15, A, A, A,
    4, 16, A, A, A,
    4, 17, A, A, A,
    4, 22, A, A, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kOutBinCols,
                                                kOutBinTypeRows};

inline constexpr RuleInput kOutBinApsIn[] = {{265}, {4102}, {266}};
inline constexpr Arg kOutBinApsRows[] = {
    7, 0,  A, A, A,
    7, 1,  A, A, A,
    7, 2,  A, A, A,
    7, 3,  A, P, A,
    7, 9,  A, P, A,
    7, 11, A, A, A,
    7, 12, A, A, A,
    7, 13, A, A, A,
    7, 14, A, A, A,
    7, 15, A, A, A,
    7, 16, A, A, A,
    7, 17, A, A, A,
    7, 22, A, A, A,
    7, 28, A, A, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinApsIn, kOutBinCols,
                                                   kOutBinApsRows};

// Thick, transparent, label and reverse-side papers print one-sided only, from the bypass tray and by
// automatic selection.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    0,  4, A, A, A,
    1,  4, A, P, P,
    2,  4, A, P, P,
    3,  4, A, P, P,
    9,  4, A, P, P,
    11, 4, A, A, A,
    12, 4, A, A, A,
    13, 4, A, A, A,
    14, 4, A, A, A,
    15, 4, A, A, A,
    16, 4, A, A, A,
    17, 4, A, A, A,
    22, 4, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

inline constexpr RuleInput kDuplexApsIn[] = {{4102}, {265}, {16}};
inline constexpr Arg kDuplexApsRows[] = {
    0,  7, A, A, A,
    1,  7, A, P, P,
    2,  7, A, P, P,
    3,  7, A, P, P,
    9,  7, A, P, P,
    11, 7, A, A, A,
    12, 7, A, A, A,
    13, 7, A, A, A,
    14, 7, A, A, A,
    15, 7, A, A, A,
    16, 7, A, A, A,
    17, 7, A, A, A,
    22, 7, A, P, P,
    28, 7, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsIn, kDuplexCols,
                                                   kDuplexApsRows};

// ---- staple, punch and cover rules

// The edges of a printed size that take double staples and punches: bit 0 the side edges of an upright
// page, bit 1 the upper and bottom edges.
inline constexpr SizeAnswer<1> kStapleEdges[] = {
    {kB5, {1}},     {k85X11, {3}}, {kA4, {3}},     {kB4, {2}},     {k11X17, {2}},  {kA3, {2}},
    {k16Kai, {1}},  {k8Kai, {2}},  {k16KaiW, {1}}, {k8KaiW, {2}},  {k85X13, {2}},  {k85X14, {2}},
};
inline constexpr SizeAnswer<1> kPunchEdges[] = {
    {kA4, {3}},     {kA3, {2}},    {kB5, {1}},     {kB4, {2}},     {k85X11, {3}},  {k85X14, {1}},
    {k11X17, {2}},  {k16Kai, {1}}, {k8Kai, {2}},   {k16KaiW, {1}}, {k8KaiW, {2}},
};
inline constexpr SizeAnswer<1> kPunchEdgesNoLegal[] = {
    {kA4, {3}},     {kA3, {2}},    {kB5, {1}},     {kB4, {2}},     {k85X11, {3}},
    {k11X17, {2}},  {k16Kai, {1}}, {k8Kai, {2}},   {k16KaiW, {1}}, {k8KaiW, {2}},
};
inline constexpr auto kStapleEdgeRows = EffectiveSizeRows(kSameAsPaperFirst, kStapleEdges);
inline constexpr auto kPunchEdgeRows = EffectiveSizeRows(kSameAsPaperFirst, kPunchEdges);
inline constexpr auto kPunchEdgeNoLegalRows = EffectiveSizeRows(kSameAsPaperFirst, kPunchEdgesNoLegal);
inline constexpr RuleInput kPrintedSizeIn[] = {{262}, {8}};
inline constexpr FactSpec kStapleEdgesBySize{"LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kPrintedSizeIn, {},
                                             kStapleEdgeRows};
inline constexpr FactSpec kStapleEdgesByPaper{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kPrintedSizeIn, {},
                                              kStapleEdgeRows};
inline constexpr FactSpec kPunchEdgesByPaper{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPrintedSizeIn, {}, kPunchEdgeRows};
inline constexpr FactSpec kPunchEdgesBySize{"LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION", kPrintedSizeIn, {},
                                            kPunchEdgeNoLegalRows};

// The corners and mixed sizes pass; each double staple with each page count takes the edges' bits, as the
// paper source's.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kSourceStapleIn, kOrientationCols, kSourceStapleRows, 0,
    nullptr, {}, MaskFlags<&CQvDdmDrisel_40::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES = Traced(rhudal::CSR_OHPINSERTSHEETtoCOPIES);

// The size lists of insert sheets, covers and mixed-size stapling.
inline constexpr LONG kSpecialSizes[] = {kB6,    kA6,      kHagaki,     kChou3You, k4X6, k5X7,   k8X10, k846X124, k9X11,
                                         k11X15, kA4Cover, kOhhukuYoko, kC4,       kC5,  kCom10, kDL,   kMonarch};
static_assert(std::size(kSpecialSizes) == 17);
inline constexpr LONG kInsertLargeTrayNamed[] = {kA3,    kB4,      kA5,      kB6,      kA6,         k8Kai,  k16Kai,
                                                 k8KaiW, k16KaiW,  kHagaki,  kChou3You, k85X14,     k4X6,   k5X7,
                                                 k55X85, k8X10,    k846X124, k85X13,   k9X11,       k11X15, k11X17,
                                                 kA4Cover, kOhhukuYoko, kC4, kC5,    kCom10,      kDL,    kMonarch};
inline constexpr auto kInsertLargeTraySizes = words::Rows(kInsertLargeTrayNamed, words::kUserSizes);
static_assert(std::size(kInsertLargeTraySizes) == 48);
inline constexpr LONG kCoverLargeTrayNamed[] = {kA3,     kB4,      kA5,    kB6,      kA6,    kHagaki,  kChou3You, k16Kai,
                                                k8Kai,   k16KaiW,  k8KaiW, k85X14,   k4X6,   k5X7,     k55X85,    k725X105,
                                                k8X10,   k846X124, k85X13, k9X11,    k10X11, k11X15,   k11X17,    kA4Cover,
                                                kOhhukuYoko, kC4,  kC5,    kCom10,   kDL,    kMonarch};
inline constexpr auto kCoverLargeTraySizes = words::Rows(kCoverLargeTrayNamed, words::kUserSizes);
static_assert(std::size(kCoverLargeTraySizes) == 50);
inline constexpr LONG kMixStapleNamed[] = {kA5,    kB6,      kA6,      kHagaki,  kChou3You, kC4,   kC5,    k85X14,
                                           k4X6,   k5X7,     k55X85,   k725X105, k8X10,     k846X124, k85X13, k9X11,
                                           k10X11, k11X15,   kA4Cover, kOhhukuYoko, kCom10, kDL,   kMonarch};
inline constexpr auto kMixStapleSizes = words::Rows(kMixStapleNamed, words::kUserSizes);
static_assert(std::size(kMixStapleSizes) == 43);
constexpr std::array<LONG, 1> Refused(LONG) { return {P}; }

// Insert sheets from "Auto" or the bypass tray refuse the special sizes from the standard trays and the
// large-tray exclusions from the large trays.
bool InsertSheetsFromStandardTray(CMemberLists& owner, CAttrSet& set);
bool InsertSheetsFromLargeTray(CMemberLists& owner, CAttrSet& set);
inline constexpr auto kInsertSpecialRows =
    EffectiveSizeRows<kSpecialSizes, 3, 1>(kSameAsPaperFirst, {X, X, 1}, Refused);
inline constexpr auto kInsertLargeTrayRows =
    EffectiveSizeRows<kInsertLargeTraySizes, 3, 1>(kSameAsPaperFirst, {X, X, 1}, Refused);
inline constexpr RuleGroup kInsertSheetGroups[] = {{0, 0, kInsertSpecialRows, InsertSheetsFromStandardTray},
                                                   {0, 0, kInsertLargeTrayRows, InsertSheetsFromLargeTray}};
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {265}, {389}, {481}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{
    "CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kInsertSheetSizeIn, {}, {}, 1, nullptr, kInsertSheetGroups};

inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kSourceStapleIn, kOrientationCols, kSourceStapleRows, 0, nullptr, {},
    MaskFlags<&CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// "None" and mixed-size punching pass; each punch edge with each page count takes the edges' bits.
inline constexpr Arg kPunchOpenRows[] = {
    0, X, A, A,
    5, X, A, A,
};
inline constexpr auto kPunchEdgeBitRows = words::GeneratedRows<4, 24>([](auto row) {
  for (LONG punch : {1L, 2L, 3L, 4L})
    for (LONG nup : kNupNumbers) {
      const bool bit0Portrait = (punch == 1 || punch == 3) != TurnsPages(nup);
      row({punch, nup, Flag(bit0Portrait ? 0 : 1), Flag(bit0Portrait ? 1 : 0)});
    }
});
inline constexpr auto kPunchRows = words::Rows(kPunchOpenRows, kPunchEdgeBitRows);
inline constexpr RuleInput kPunchSizeIn[] = {{341}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchSizeIn,
                                                       kOrientationCols, kPunchRows, 0, nullptr, {},
                                                       MaskFlags<&CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

inline constexpr RuleSpec CSR_8K16K_PAPERSIZE = Traced(palven::CSR_8K16K_PAPERSIZE);

// A cover from the standard trays refuses the special sizes, from the large trays the cover large-tray
// exclusions; "None" and the bypass tray pass.
inline constexpr auto kCoverSpecialRows = EffectiveSizeRows<kSpecialSizes, 2, 1>(kSameAsPaperFirst, {X, X}, Refused);
inline constexpr auto kCoverLargeTrayRows =
    EffectiveSizeRows<kCoverLargeTraySizes, 2, 1>(kSameAsPaperFirst, {X, X}, Refused);
inline constexpr RuleGroup kCoverBinGroups[] = {
    {332, 0, {}},
    {333, words::kTray1, kCoverSpecialRows},
    {333, words::kTray2, kCoverSpecialRows},
    {333, words::kTray3, kCoverSpecialRows},
    {333, words::kTray4, kCoverSpecialRows},
    {333, 261, kCoverLargeTrayRows},
    {333, 262, kCoverLargeTrayRows},
    {333, words::kTray6, kCoverLargeTrayRows},
};
inline constexpr RuleInput kCoverBinIn[] = {{262}, {8}, {332}, {333}};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverBinIn, {}, {}, 1, nullptr,
                                                  kCoverBinGroups};

inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = Traced(rhudal::CSR_MARGINSIDEtoMIXSIZEPRINT);

// On two-sided printing a punch lies on the edge the pages turn on.
inline constexpr auto kDuplexPunchRows = words::GeneratedRows<5, 108>([](auto row) {
  for (LONG punch : {0L, 1L, 2L, 3L, 4L, 5L})
    for (LONG nup : kNupNumbers)
      for (LONG duplex : {1L, 2L, 3L}) {
        if (punch == 0 || punch == 5 || duplex == 1) {
          row({punch, nup, duplex, A, A});
          continue;
        }
        const bool side = punch == 1 || punch == 3;
        const bool portrait = (duplex == 2) == side ? !TurnsPages(nup) : TurnsPages(nup);
        row({punch, nup, duplex, portrait ? A : P, portrait ? P : A});
      }
});
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, kOrientationCols, kDuplexPunchRows, 0};

// With a binding margin a punch lies on the margin's edge.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION = Traced(rhudal::CSR_MARGINSIDEtoPRINTPOSITION);
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE = Traced(rhudal::CSR_MARGINSIDEtoPAGECOMPOSETYPE);

// Collated sets offset by set need the hard disk.
inline constexpr RuleInput kCollateOffsetIn[] = {{18}, {771}, {331}};
inline constexpr Arg kCollateOffsetRows[] = {
    1, 0, 2, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoCOLLATE{"CSR_MARGINSIDEtoCOLLATE", kOwner, kCollateOffsetIn, {},
                                                  kCollateOffsetRows};

inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchSizeIn, kOrientationCols, kPunchRows, 0, nullptr, {},
    MaskFlags<&CQvDdmDrisel_40::LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

// Mixed-size stapling and punching refuse the mixed-staple exclusions as paper sizes with "SameAsPaperSize".
inline constexpr auto kMixStapleRows = words::GeneratedRows<5, 3 * 43>([](auto row) {
  for (LONG size : kMixStapleSizes) row({kSame, size, kMixSize, X, P});
  for (LONG size : kMixStapleSizes) row({kSame, size, kMixSize2, X, P});
  for (LONG size : kMixStapleSizes) row({kSame, size, X, 5, P});
});
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {320}, {341}};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixStapleIn, {},
                                                        kMixStapleRows};

// Mixed-size stapling and punching need mixed-size printing.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    kMixSize,  X, 0, P,
    kMixSize2, X, 0, P,
    X,         5, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, kMixPrintIn, {}, kMixPrintRows};

// ---- mixed-position, insert-sheet and option rules

inline constexpr LONG kTurnedNups[] = {2, 4, 8, 16, 32};
inline constexpr LONG kPunchSides[] = {1, 2, 3, 4};

// Mixed positions need 1-up.
inline constexpr auto kMixNupRows = words::GeneratedRows<4, 15>([](auto row) {
  for (LONG nup : kTurnedNups) row({kMixSize, X, nup, P});
  for (LONG nup : kTurnedNups) row({kMixSize2, X, nup, P});
  for (LONG nup : kTurnedNups) row({X, 5, nup, P});
});
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {295}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                 kMixNupIn, {}, kMixNupRows};

// The second mixed staple and the mixed punch exclude these papers with these duplex modes, printed at their
// own size.
struct SizeDuplex {
  LONG size, duplex;
};
inline constexpr SizeDuplex kMixedDuplexPairs[] = {{kA3, 2},    {kB4, 2},     {kA4, 3},     {kB5, 3},     {k16Kai, 3},
                                                   {k8Kai, 2},  {k16KaiW, 3}, {k8KaiW, 2},  {k85X11, 3},  {k11X17, 2}};
inline constexpr auto kMixDuplexRows = words::GeneratedRows<6, 20>([](auto row) {
  for (const SizeDuplex& p : kMixedDuplexPairs) row({kMixSize2, X, kSame, p.size, p.duplex, P});
  for (const SizeDuplex& p : kMixedDuplexPairs) row({X, 5, kSame, p.size, p.duplex, P});
});
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                              kMixDuplexIn, {}, kMixDuplexRows};

// Mixed positions take paper from "Auto" or the bypass tray only.
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 261, 262, 11};
inline constexpr auto kMixSourceRows = words::GeneratedRows<4, 21>([](auto row) {
  for (LONG tray : kFixedTrays) row({kMixSize, X, tray, P});
  for (LONG tray : kFixedTrays) row({kMixSize2, X, tray, P});
  for (LONG tray : kFixedTrays) row({X, 5, tray, P});
});
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {265}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                kMixSourceIn, {}, kMixSourceRows};

// A mixed staple takes no punch edge, a mixed punch no staple at one position.
inline constexpr auto kMixStaplePunchRows = words::GeneratedRows<3, 16>([](auto row) {
  for (LONG punch : kPunchSides) row({kMixSize, punch, P});
  for (LONG punch : kPunchSides) row({kMixSize2, punch, P});
  for (LONG staple = kLeftDouble; staple <= kBottomLeft; ++staple) row({staple, 5, P});
});
inline constexpr RuleInput kMixStaplePunchIn[] = {{320}, {341}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", kOwner,
                                                                    kMixStaplePunchIn, {}, kMixStaplePunchRows};

// A punch edge needs an output size, the mixed punch "SameAsPaperSize".
inline constexpr RuleInput kPunchOutputIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutputRows[] = {
    1, kSame, P,
    2, kSame, P,
    3, kSame, P,
    4, kSame, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kOwner, kPunchOutputIn, {},
                                                      kPunchOutputRows};
inline constexpr auto kMixPunchOutputRows = words::GeneratedRows<3, 53>([](auto row) {
  for (LONG size : kSizes) row({5, size, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{
    "CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", kOwner, kPunchOutputIn, {}, kMixPunchOutputRows};

// Punched sets never go to the main tray.
inline constexpr RuleInput kPunchBinIn[] = {{266}, {341}};
inline constexpr Arg kPunchBinRows[] = {
    1, 1, P,
    1, 2, P,
    1, 3, P,
    1, 4, P,
    1, 5, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPUTBIN{"CSR_PUNCHPOSITIONtoOUTPUTBIN", kOwner, kPunchBinIn, {},
                                                       kPunchBinRows};

// A punch edge takes staples on its own edge only.
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr Arg kPunchStapleRows[] = {
    1, kUpperDouble,  P,
    1, kUpperRight,   P,
    1, kRightDouble,  P,
    1, kBottomRight,  P,
    1, kBottomDouble, P,
    2, kLeftDouble,   P,
    2, kRightDouble,  P,
    2, kBottomRight,  P,
    2, kBottomDouble, P,
    2, kBottomLeft,   P,
    3, kLeftDouble,   P,
    3, kUpperLeft,    P,
    3, kUpperDouble,  P,
    3, kBottomDouble, P,
    3, kBottomLeft,   P,
    4, kLeftDouble,   P,
    4, kUpperLeft,    P,
    4, kUpperDouble,  P,
    4, kUpperRight,   P,
    4, kRightDouble,  P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, {}, kPunchStapleRows};

inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET = Traced(rhudal::CSR_PAPERTYPEtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = Traced(rhudal::CSR_OHPINSERTSHEETBINtoPAPERTYPE);
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = Traced(rhudal::CSR_DUPLEXtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN = Traced(palven::CSR_INPUTBINtoOHPINSERTSHEETBIN);

inline constexpr RuleInput kComposeInsertIn[] = {{321}, {481}};
inline constexpr Arg kComposeInsertRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOHPINSERTSHEET{"CSR_PAGECOMPOSETYPEtoOHPINSERTSHEET", kOwner,
                                                              kComposeInsertIn, {}, kComposeInsertRows};

// Stapled, punched and stacked sets take no insert sheets ("Yes", "No").
inline constexpr Arg kInsertCols[] = {1, 0};
inline constexpr RuleInput kStapleInsertIn[] = {{320}, {481}};
inline constexpr Arg kStapleInsertRows[] = {
    0,             A, A,
    kLeftDouble,   P, A,
    kUpperLeft,    P, A,
    kUpperDouble,  P, A,
    kUpperRight,   P, A,
    kRightDouble,  P, A,
    kBottomRight,  P, A,
    kBottomDouble, P, A,
    kBottomLeft,   P, A,
    kMixSize2,     P, A,
    kMixSize,      P, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleInsertIn, kInsertCols, kStapleInsertRows, 0};
inline constexpr RuleInput kPunchInsertIn[] = {{341}, {481}};
inline constexpr Arg kPunchInsertRows[] = {
    0, A, A,
    4, P, A,
    2, P, A,
    3, P, A,
    1, P, A,
    5, P, A,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner,
                                                            kPunchInsertIn, kInsertCols, kPunchInsertRows, 0};
inline constexpr RuleInput kSelectionInsertIn[] = {{444}, {481}};
inline constexpr Arg kSelectionInsertRows[] = {
    0,  A, A,
    1,  P, A,
    14, A, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionInsertIn, kInsertCols, kSelectionInsertRows,
                                                              0};

// A booklet with a cover is not partitioned.
inline constexpr RuleInput kCoverPartitionIn[] = {{332}, {321}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    1, 2, 1, P,
    2, 2, 1, P,
    1, 2, 2, P,
    2, 2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

inline constexpr RuleSpec CSR_COVERBINtoOHPINSERTSHEETBIN = Traced(palven::CSR_COVERBINtoOHPINSERTSHEETBIN);

// Settings that need an installed option: duplex, "Tray6", staples and punches.
inline constexpr RuleInput kOptionDuplexIn[] = {{775}, {16}};
inline constexpr Arg kOptionDuplexRows[] = {
    0, A, P, P,
    1, A, A, A,
};
inline constexpr RuleSpec CSR_OPTIONDUPLEXtoDUPLEX{"CSR_OPTIONDUPLEXtoDUPLEX", kOwner, kOptionDuplexIn, kDuplexCols,
                                                   kOptionDuplexRows, 0};
inline constexpr RuleInput kOptionFeederIn[] = {{769}, {265}};
inline constexpr Arg kOptionFeederRows[] = {
    0, words::kTray6, P,
    1, words::kTray6, A,
};
inline constexpr RuleSpec CSR_OPTIONHCFtoINPUTBIN{"CSR_OPTIONHCFtoINPUTBIN", kOwner, kOptionFeederIn, {},
                                                  kOptionFeederRows};
inline constexpr RuleInput kOptionStapleIn[] = {{773}, {320}};
inline constexpr Arg kOptionStapleRows[] = {
    0, 0,             A,
    0, kLeftDouble,   P,
    0, kUpperLeft,    P,
    0, kUpperDouble,  P,
    0, kUpperRight,   P,
    0, kRightDouble,  P,
    0, kBottomRight,  P,
    0, kBottomDouble, P,
    0, kBottomLeft,   P,
    0, kMixSize2,     P,
    0, kMixSize,      P,
};
inline constexpr RuleSpec CSR_OPTIONSTAPLEtoSTAPLEPOSITION{"CSR_OPTIONSTAPLEtoSTAPLEPOSITION", kOwner,
                                                           kOptionStapleIn, {}, kOptionStapleRows};
inline constexpr RuleInput kOptionPunchIn[] = {{773}, {341}};
inline constexpr Arg kOptionPunchRows[] = {
    0, 0, A,
    0, 1, P,
    0, 2, P,
    0, 3, P,
    0, 4, P,
    0, 5, P,
};
inline constexpr RuleSpec CSR_OPTIONSTAPLEtoPUNCHPOSITION{"CSR_OPTIONSTAPLEtoPUNCHPOSITION", kOwner, kOptionPunchIn,
                                                          {}, kOptionPunchRows};

inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = Traced(rhudal::CSR_PRINTTYPEtoCOLLATE);

// Punched paper from the bypass tray, or by automatic selection, is not super-thick, transparent or labels: the
// punch position is read once, and only a position other than "None" meets the rows, each holding it.
inline constexpr DWORD kPunchRead[] = {341};
inline constexpr auto kPunched = [](std::span<const LONG> v) { return v[0] != 0; };
inline constexpr Arg kPunchRead0 = rule_hooks::ReadValue(0);
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr Arg kPunchTypeRows[] = {
    4, 2, kPunchRead0, P,
    4, 3, kPunchRead0, P,
    4, 9, kPunchRead0, P,
};
inline constexpr rule_hooks::RowsOverRead kPunchTypes{kPunchRead, kPunched, kPunchTypeIn, {}, kPunchTypeRows};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn, {}, {},
                                                       1, rule_hooks::RowsOverReadHook<kPunchTypes>};
inline constexpr RuleInput kPunchApsIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kPunchApsRows[] = {
    7, 2, kPunchRead0, P,
    7, 3, kPunchRead0, P,
    7, 9, kPunchRead0, P,
};
inline constexpr rule_hooks::RowsOverRead kPunchApsTypes{kPunchRead, kPunched, kPunchApsIn, {}, kPunchApsRows};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kPunchApsIn, {},
                                                          {}, 1, rule_hooks::RowsOverReadHook<kPunchApsTypes>};

inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = Traced(rhudal::CSR_FORMDIRECTORY_REGFORMNAME);
inline constexpr RuleSpec CSR_FORMOVERLAYtoUSEFORMNAME =
    Renamed(palven::CSR_FORMOVERLAY_REGFORMNAME, "CSR_FORMOVERLAYtoUSEFORMNAME");

// ---- device-option converters: each changes its targets only when all are present, and answers 1.

#define DRISEL_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// Without the hard disk: no stored print, no finisher, no offset stacking.
DRISEL_DEVICE_OPTION(DEVAC_HDD)
// Without the finisher: the main tray for its bins, and no staples or punches.
DRISEL_DEVICE_OPTION(DEVAC_Finisher)
// Trays the tray module does not have become "Auto" (paper and insert sheets) and "Tray1" without covers.
DRISEL_DEVICE_OPTION(DEVAC_TrayModule)
// Without the high-capacity feeder the same for "Tray6".
DRISEL_DEVICE_OPTION(DEVAC_HCF)
// Sizes outside the paper-size group become "A4" and "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {k55X85, k725X105, kCom10, kDL,      kMonarch, k8Kai,
                                            k16Kai, k8X10,    k4X6,   k846X124, k8KaiW,   k16KaiW};
inline constexpr LONG kSizeGroup2Lacks[] = {k55X85, k725X105, kHagaki, kOhhukuYoko, k8X10, kChou3You, k846X124};
inline constexpr LONG kSizeGroup034Lacks[] = {kB4,    kHagaki,   kOhhukuYoko, kB6,    k8Kai,
                                              k16Kai, kChou3You, k8KaiW,      k16KaiW};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};
// The sizes of the 8K/16K set the machine does not have become "A4" and "SameAsPaperSize", without staples.
DRISEL_DEVICE_OPTION(DEVAC_8K16K)
// Stored and sample prints without a user name become plain prints.
DRISEL_DEVICE_OPTION(DEVAC_CONFIDENTIALUSERNAME)

#undef DRISEL_DEVICE_OPTION

// ---- device-option rules

inline constexpr RuleInput kMemoryHddIn[] = {{803}, {771}};
inline constexpr Arg kMemoryHddRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_MemorytoHDD{"DEVCSR_MemorytoHDD", kOwner, kMemoryHddIn, {}, kMemoryHddRows};

// The high-capacity feeder and the finisher need a tray module.
inline constexpr RuleInput kFeederModuleIn[] = {{769}, {805}};
inline constexpr Arg kNeedsModuleRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_HCFtoTrayModule{"DEVCSR_HCFtoTrayModule", kOwner, kFeederModuleIn, {},
                                                 kNeedsModuleRows};
inline constexpr RuleInput kFinisherModuleIn[] = {{773}, {805}};
inline constexpr RuleSpec DEVCSR_FinishertoTrayModule{"DEVCSR_FinishertoTrayModule", kOwner, kFinisherModuleIn, {},
                                                      kNeedsModuleRows};

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {773}};
inline constexpr Arg kHddFinisherRows[] = {
    1, 1, A,
    1, 0, A,
    0, 1, P,
    0, 0, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFinisher{"DEVCSR_HDDtoFinisher", kOwner, kHddFinisherIn, {}, kHddFinisherRows, 0};

inline constexpr RuleInput kTrayModuleOptionIn[] = {{805}};
inline constexpr Arg kTrayModuleOptionRows[] = {
    0, A,
    1, A,
    2, A,
    3, P,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModuleOptionIn, {},
                                            kTrayModuleOptionRows, 0};

inline constexpr RuleSpec DEVCSR_OStoJobOwner = Traced(rhudal::DEVCSR_OStoJobOwner);
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    Traced(palven::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS);
inline constexpr RuleSpec DEVCSR_JobOwnerName = Traced(rhudal::DEVCSR_JobOwnerName);

}  // namespace drisel
