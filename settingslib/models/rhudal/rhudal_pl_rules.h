// The constraint rules that CQvDdmRhudalPL adds or replaces.
#pragma once

#include <array>

#include "settingslib/models/rhudal/rhudal_pl.h"
#include "settingslib/models/rhudal/rhudal_pl_print.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace rhudal_pl {

using namespace rule_values;
using namespace rhudal;  // paper codes and shared row helpers

inline constexpr const char* kOwner = "CQvDdmRhudalPL";

// A paper code that only these tray and cover rules name; always prohibited.
inline constexpr LONG kCode277 = 277;

// The three user-paper lists: Tray1 and "Auto" (0), Tray2 to Tray4 (20), Tray5 (40).
inline constexpr int kList1 = 0, kList2 = 20, kList3 = 40;

// The trays of each printed size, whatever the paper-size group.
inline constexpr LONG kTraySizes[] = {
    kA1,    kA2,    kA3,      kB4,    kA4,    kB5,     kA5,    kB6,    kA6,     kHagaki, k16Kai,   k8Kai,
    k85X11, k85X14, k85X13,   k55X85, k725X105, k8X10, k11X17, k12X18, kCode277, kC5,    kCom10,   kDL,
    kMonarch, kYou2, kYou3,   kYou4,  kChou3, kChou3You, kLongAx3, kLongAx4, kLongBx3, kLongBx4, kLongA, kLongB,
    262,    263,    264,      265,    266,    287,     288,    289,    290,     291,     292,      293,
    294,    295,    296,      297,    298,    299,     300,    301};
static_assert(std::size(kTraySizes) == 56);
constexpr Trays PlTrays(LONG size) {
  constexpr Trays kAll{A, A, A, A, A, A}, kNone{P, P, P, P, P, P}, kTray1And5{A, A, P, P, P, A},
      kTray5{P, P, P, P, P, A};
  if (words::IsUserSize(size)) {
    const LONG l1 = UserFlag(size, kList1), l2 = UserFlag(size, kList2), l3 = UserFlag(size, kList3);
    return {l1, l1, l2, l2, l2, l3};
  }
  if (IsIn(size, {kA1, kA2, kCode277})) return kNone;
  if (IsIn(size, {kA3, kB4, kA4, kB5, k16Kai, k8Kai, k85X11, k85X14, k85X13, k11X17})) return kAll;
  if (size == kA5) return kTray1And5;
  return kTray5;
}
// The cover trays: the tray answers without "Auto".
constexpr std::array<LONG, 5> PlCoverTrays(LONG size) {
  const Trays t = PlTrays(size);
  return {t[1], t[2], t[3], t[4], t[5]};
}
inline constexpr auto kTrayRows = EffectiveSizeRows<kTraySizes, 0, 6>(kSameAsPaperFirst, {}, PlTrays);
inline constexpr auto kCoverTrayRows = EffectiveSizeRows<kTraySizes, 0, 5>(kSameAsPaperFirst, {}, PlCoverTrays);
inline constexpr FlagProvider kTrayFlags =
    ThreeFlagArrays<CQvDdmRhudalPL, &CQvDdmRhudalPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>;

inline constexpr RuleInput kSourceIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceIn, kTrayCols,
                                                     kTrayRows, 0, nullptr, {}, kTrayFlags};

// The insert-sheet tray by the same rows, only with insert sheets (481); without them any tray. The user papers'
// flags are taken first, in every case.
inline constexpr RuleHook NoInsertSheets = rule_hooks::AllowedWhenOff<481>;
inline constexpr RuleInput kInsertSheetBinIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           kInsertSheetBinIn, kTrayCols, kTrayRows, 0,
                                                           NoInsertSheets, {}, kTrayFlags, FlagCall::BeforeHook};

// The cover tray, only with a cover (332), as above.
inline constexpr RuleHook NoCover = rule_hooks::AllowedWhenOff<332>;
inline constexpr RuleInput kCoverBinIn[] = {{262}, {8}, {333}};
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverBinIn, kCoverTrayCols,
                                                  kCoverTrayRows, 0, NoCover, {}, kTrayFlags, FlagCall::BeforeHook};

// Duplex by printed size, the long papers included; user papers by this model's duplex window.
inline constexpr LONG kDuplexSizes[] = {
    kA3,    kB4,      kA4,    kB5,     kA5,    kB6,    kA6,     kHagaki, k16Kai,   k8Kai,    k85X11,  k85X14,
    k85X13, k55X85,   k725X105, k8X10, k11X17, k12X18, kC5,     kCom10,  kDL,      kMonarch, kYou2,   kYou3,
    kYou4,  kChou3,   kChou3You, kLongAx3, kLongAx4, kLongBx3, kLongBx4, kLongA, kLongB, 262,    263,     264,
    265,    266,      287,    288,     289,    290,    291,     292,     293,      294,      295,     296,
    297,    298,      299,    300,     301};
static_assert(std::size(kDuplexSizes) == 53);
constexpr Duplexes PlDuplexFor(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  if (IsIn(size, {kA3, kB4, kA4, kB5, kA5, k16Kai, k8Kai, k85X11, k85X14, k85X13, k725X105, k8X10, k11X17}))
    return {A, A, A};
  return {A, P, P};
}
inline constexpr auto kDuplexRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, PlDuplexFor);
inline constexpr RuleInput kDuplexIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexIn, kDuplexCols, kDuplexRows, 0,
                                               nullptr, {},
                                               SlotFlags<&CQvDdmRhudalPL::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// The paper type that Hagaki, envelope and long printed sizes need, decided in code for every paper source.
int PaperTypeForPrintedSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  PaperTypeForPrintedSize};

// The side output bin refuses Hagaki, envelope and long printed sizes, and user papers outside its window.
inline constexpr LONG kSideBinPapers[] = {kHagaki, kC5,    kCom10, kDL,     kMonarch, kYou2,    kYou3,
                                          kYou4,   kChou3, kChou3You, kLongAx3, kLongAx4, kLongBx3, kLongBx4};
inline constexpr LONG kSideBinOutputs[] = {kHagaki, kC5,    kCom10,    kDL,    kMonarch, kYou2,
                                           kYou3,   kYou4,  kChou3,    kChou3You, kLongA, kLongB};
inline constexpr auto kSideBinRows = [] {
  constexpr size_t kLines = std::size(kSideBinPapers) + std::size(kSideBinOutputs) + 2 * std::size(words::kUserSizes);
  std::array<Arg, 4 * kLines> rows{};
  size_t at = 0;
  auto row = [&](LONG output, LONG paper, LONG result) {
    for (Arg v : {Arg(output), Arg(paper), Arg(15), Arg(result)}) rows[at++] = v;
  };
  for (LONG p : kSideBinPapers) row(kSame, p, P);
  for (LONG u : words::kUserSizes) row(kSame, u, UserFlag(u));
  for (LONG o : kSideBinOutputs) row(o, X, P);
  for (LONG u : words::kUserSizes) row(u, X, UserFlag(u));
  if (at != rows.size()) throw "a side-bin row is missing";
  return rows;
}();
inline constexpr RuleInput kOutBinIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinIn, {}, kSideBinRows, 1,
                                                nullptr, {},
                                                SlotFlags<&CQvDdmRhudalPL::LO_CSR_PAPERSIZEtoOUTBIN_USERDEFINITION>};

// The base's rows, traced under this class.
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

inline constexpr Arg kDuplexApsRows[] = {
    48, 7, A, A, A,
    10, 7, A, A, A,
    0,  7, A, A, A,
    11, 7, A, A, A,
    1,  7, A, P, P,
    2,  7, A, P, P,
    3,  7, A, P, P,
    13, 7, A, A, A,
    14, 7, A, A, A,
    15, 7, A, A, A,
    16, 7, A, A, A,
    17, 7, A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsIn, kDuplexCols,
                                                   kDuplexApsRows};

// A booklet needs an output paper size.
inline constexpr RuleInput kComposeOutputIn[] = {{262}, {321}};
inline constexpr Arg kComposeOutputRows[] = {
    kSame, A, A, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kOwner,
                                                               kComposeOutputIn, kComposeCols, kComposeOutputRows};

}  // namespace rhudal_pl
