// The constraint rules of CQvDdmQT5200LK, the facts of its staple helpers, and its device-option members.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/rules/common_rules.h"

namespace qt5200lk {

using namespace rule_values;
using dumarel::Among;

inline constexpr const char* kOwner = "CQvDdmQT5200LK";

// ---- rule-helper facts: staple classes and flags of the effective paper size

inline constexpr SizeAnswer<1> kStapleClassesB[] = {
    {9, {1}}, {13, {1}}, {7, {1}}, {1, {1}}, {258, {1}}, {283, {1}},
    {8, {2}}, {12, {2}}, {3, {2}}, {257, {2}}, {282, {2}},
};
inline constexpr SizeAnswer<1> kStapleFlagsC[] = {
    {9, {35}},   {1, {35}},   {8, {34}},   {12, {34}},  {280, {34}}, {14, {34}},  {5, {34}},
    {276, {34}}, {3, {34}},   {257, {34}}, {282, {34}}, {13, {1}},   {7, {1}},    {281, {1}},
    {44, {1}},   {258, {1}},  {283, {1}},  {259, {3}},
};
// Each size in turn: its "SameAsPaperSize" row, then its output-size row.
inline constexpr auto kStapleClassRowsB = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesB);
inline constexpr auto kStapleFlagRowsC = EffectiveSizeRows(kEachSizeInTurn, kStapleFlagsC);
inline constexpr FactSpec kStapleClassFactB{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B", dumarel::kStapleClassIn, {},
                                            kStapleClassRowsB};
// No size row matched: a user paper decides (a size input missing gives 0).
inline constexpr LONG kNoStapleFlagRowC = -1;
inline constexpr FactSpec kStapleFlagFactC{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C", dumarel::kStapleClassIn, {},
                                           kStapleFlagRowsC, {}, kNoStapleFlagRowC};
// User papers the saddle stitcher takes, in 0.1 mm.
inline constexpr PaperWindow kSaddleWindow{2100, 2970, 2794, 4320};

// ---- constraint rules

// 18. Saddle stitching of a booklet needs one of these output sizes, or a user paper that prints on both sides.
inline constexpr LONG kSaddleSizes[] = {9, 8, 12, 1, 280, 14, 5, 276, 3, 257, 282};
inline constexpr RuleInput kSaddleOutputIn[] = {{262}, {8}, {321}, {496}};
inline constexpr auto kSaddleOutputRows = [] {
  std::array<Arg, 5 * (3 + std::size(kSaddleSizes) + std::size(words::kUserSizes))> rows{};
  size_t at = 0;
  const Arg first[] = {
      X, X, X, 0, A,
      X, X, 0, 1, A,
      X, X, 1, 1, A,
  };
  for (Arg a : first) rows[at++] = a;
  for (LONG s : kSaddleSizes) rows[at++] = s, rows[at++] = X, rows[at++] = 2, rows[at++] = 1, rows[at++] = A;
  for (LONG u : words::kUserSizes)
    rows[at++] = u, rows[at++] = X, rows[at++] = 2, rows[at++] = 1, rows[at++] = Flag(UserSizeIndex(u));
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kOwner, kSaddleOutputIn, {}, kSaddleOutputRows, P, nullptr, {},
    SlotFlags<&CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// 19. The mixed-size rows first; only when none matches, the finisher kind (807) chooses the rows of the staple
// class (kinds other than 3) or of the staple flags (kind 3) of the effective paper size, which their first row
// asks for; saddle stitching only with the finisher kind 3.
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void StapleFlagsOfKind3(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr LONG kMixedStaples[] = {0, 9, 10};
inline constexpr auto kPairedStapleRows = dumarel::ClassRows(kMixedStaples, {1, 5, 3, 7}, {1, 5});
inline constexpr size_t kMixedStapleArgs = 3 * 4;
inline constexpr auto kMixedStapleRows = [] {
  std::array<Arg, kMixedStapleArgs> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = kPairedStapleRows[i];
  return rows;
}();
inline constexpr auto kFlagStapleRows = [] {
  std::array<Arg, kPairedStapleRows.size() - kMixedStapleArgs + 5 * 4> rows{};
  size_t at = 0;
  for (LONG v : {2, 4, 8, 6}) rows[at++] = v, rows[at++] = X, rows[at++] = AnyFlag(0, 1), rows[at++] = AnyFlag(0, 1);
  rows[at++] = 11, rows[at++] = X, rows[at++] = AnyFlag(4, 5), rows[at++] = AnyFlag(4, 5);
  for (size_t i = kMixedStapleArgs; i < kPairedStapleRows.size(); ++i) rows[at++] = kPairedStapleRows[i];
  return rows;
}();
// Other kinds: the corner staples pass, but only after the class has been asked (the flag that
// StapleClassFlags always sets).
inline constexpr int kStapleClassAsked = 32;
inline constexpr auto kClassStapleRows = [] {
  std::array<Arg, kPairedStapleRows.size() - kMixedStapleArgs + 4 * 4> rows{};
  size_t at = 0;
  for (LONG v : {2, 4, 8, 6})
    rows[at++] = v, rows[at++] = X, rows[at++] = Flag(kStapleClassAsked), rows[at++] = Flag(kStapleClassAsked);
  for (size_t i = kMixedStapleArgs; i < kPairedStapleRows.size(); ++i) rows[at++] = kPairedStapleRows[i];
  return rows;
}();
static_assert(kMixedStapleRows.size() + kClassStapleRows.size() == dumarel::kStapleClassRuleRows.size());
inline constexpr RuleGroup kStapleByFinisherGroups[] = {
    {807, 3, kFlagStapleRows, nullptr, StapleFlagsOfKind3},
    {0, 0, kClassStapleRows, nullptr, StapleClassFlags},
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, dumarel::kStapleClassRuleIn, dumarel::kOrientationCols,
    kMixedStapleRows, P, nullptr, kStapleByFinisherGroups, nullptr, FlagCall::AtFirstFlagRow, nullptr,
    GroupCall::AfterOwnRows};

// 20. With the finisher kind 2 a single corner staple needs one of these output sizes.
int NoCornerStapleOnKind2(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCornerOutputIn[] = {{262}, {8}};
inline constexpr Arg kCornerOutputRows[] = {
    9,   X, A,
    8,   X, A,
    13,  X, A,
    12,  X, A,
    7,   X, A,
    1,   X, A,
    14,  X, A,
    5,   X, A,
    3,   X, A,
    258, X, A,
    257, X, A,
    283, X, A,
    282, X, A,
    X,   X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, kCornerOutputIn, {}, kCornerOutputRows,
                                               A, NoCornerStapleOnKind2};

// 21. The output bins each effective paper size goes to, by the finisher kind; user papers by the stacker,
// output-tray and saddle windows.
inline constexpr LONG kBinAllSizes3[] = {8, 12, 9, 257, 282, 1, 5, 280, 14, 276, 3};
inline constexpr LONG kBinNotSaddleSizes3[] = {13, 258, 283, 7, 259, 44, 281};
inline constexpr LONG kBinFinisherSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 5, 7, 14, 3};
inline constexpr LONG kNoBinSizes[] = {270, 66, 277};
constexpr std::array<LONG, 7> BinResults3(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, A, A, Flag(k), Flag(20 + k), Flag(40 + k), A};
  if (Among(size, kNoBinSizes)) return {P, P, P, P, P, P, P};
  if (Among(size, kBinAllSizes3)) return {A, A, A, A, A, A, A};
  if (Among(size, kBinNotSaddleSizes3)) return {A, A, A, A, A, P, A};
  return {A, A, A, P, P, P, A};
}
constexpr std::array<LONG, 7> BinResults(LONG size) {
  if (Among(size, kNoBinSizes)) return {P, P, P, P, P, P, P};
  if (Among(size, kBinFinisherSizes)) return {A, A, A, A, P, P, A};
  return {A, A, A, P, P, P, A};
}
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 25, 26, 12, 23, 21, 15};
inline constexpr auto kOutBinSizeRows3 = dumarel::SizeRows<dumarel::kSourceSizes, 7>(BinResults3);
inline constexpr auto kOutBinSizeRows = dumarel::SizeRows<dumarel::kSourceSizes, 7>(BinResults);
inline constexpr RuleGroup kOutBinSizeGroups[] = {{807, 3, kOutBinSizeRows3}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{
    "CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn, kOutBinCols, kOutBinSizeRows, P, nullptr, kOutBinSizeGroups,
    ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>};

// 22. Poster and booklet exclude staples; a booklet takes saddle stitching.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0,  A, A, A,
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    9,  A, P, P,
    10, A, P, P,
    11, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, dumarel::kComposeCols,
                                                              kComposeStapleRows, P};

// 23. Saddle stitching and booklet-tray output need the booklet tray.
inline constexpr RuleInput kBookletTrayIn[] = {{794}, {320}, {496}};
inline constexpr Arg kBookletTrayRows[] = {
    1, 11, X, A,
    0, 11, X, P,
    1, X,  1, A,
    0, X,  1, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, kBookletTrayIn, {}, kBookletTrayRows};

// 24. With a cover or insert sheet from the bypass, no booklet-tray booklet on these paper types.
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr Arg kCoverSaddleRows[] = {
    22, 2, 1, P,
    12, 2, 1, P,
    3,  2, 1, P,
    9,  2, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn,
                                                          {}, kCoverSaddleRows, A,
                                                          FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};

// 25. With a cover or insert sheet from the bypass, no saddle stitching on reversed and thin paper, and no
// staple on the other special types.
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {807}, {320}};
inline constexpr Arg kStapleSaddleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kCoverTypeStapleRows[] = {
    22, 3, A, A, A, A, A, A, A, A, A, A, A, P,
    12, 3, A, A, A, A, A, A, A, A, A, A, A, P,
    3,  3, A, P, P, P, P, P, P, P, P, P, P, P,
    9,  3, A, P, P, P, P, P, P, P, P, P, P, P,
    12, X, A, P, P, P, P, P, P, P, P, P, P, P,
    1,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    2,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    3,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    9,  X, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn,
                                                  kStapleSaddleCols, kCoverTypeStapleRows, A,
                                                  FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};

// 26, 27, 35, 41 to 43, 53. The family's staple rules switched off.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPES{"CSR_STAPLEPOSITIONtoPAPERTYPES", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner, {}, {},
                                                             {}};

// 28. No saddle stitching on these paper types from the bypass (by 388) or "Auto" (by 4102).
inline constexpr LONG kNoSaddleTypes[] = {22, 12, 3, 9};
inline constexpr RuleInput kTraySaddleIn[] = {{388}, {4102}, {265}, {320}, {321}, {496}};
inline constexpr auto kTraySaddleRows = [] {
  std::array<Arg, 7 * 4 * std::size(kNoSaddleTypes)> rows{};
  size_t at = 0;
  for (int byAps = 0; byAps < 2; ++byAps)
    for (int booklet = 0; booklet < 2; ++booklet)
      for (LONG t : kNoSaddleTypes) {
        const Arg line[] = {byAps ? Arg(X) : Arg(t), byAps ? Arg(t) : Arg(X), byAps ? 7 : 4,
                            booklet ? Arg(X) : Arg(11), booklet ? Arg(2) : Arg(X), booklet ? Arg(1) : Arg(X), P};
        for (Arg a : line) rows[at++] = a;
      }
  return rows;
}();
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kTraySaddleIn, {}, kTraySaddleRows};

// 29. A booklet-tray booklet within the tray's booklet number.
int BookletNumberWithinTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberWithinTray};

// 30. The family's duplex staple rows with saddle stitching free.
inline constexpr LONG kFreeStaples[] = {0, 9, 10, 2, 4, 8, 6, 11};
inline constexpr auto kDuplexStapleRows = dumarel::DuplexStapleRows(kFreeStaples);
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, dumarel::kDuplexStapleIn,
                                                     dumarel::kOrientationCols, kDuplexStapleRows, P};

// 31. The family's binding-side staples with saddle stitching free.
inline constexpr Arg kBindingStapleFreeRows[] = {
    0, X,  A,
    X, 0,  A,
    X, 11, A,
};
inline constexpr auto kBindingStapleRows = words::Rows(kBindingStapleFreeRows, dumarel::kBindingStaplePairRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner,
                                                         dumarel::kBindingStapleIn, {}, kBindingStapleRows, P};

// 32, 33. Transparencies and labels from "Auto" (by 4102) or the bypass (by 388) go to the finisher's bins only
// with the finisher kind 3, and not to the stacker or the output tray.
inline constexpr Arg kTypeBinCols[] = {1, 25, 26, 15, 12, 23, 21};
template <LONG Tray>
constexpr auto TypeBinRows() {
  std::array<Arg, 10 * 10> rows{};
  size_t at = 0;
  auto line = [&](LONG type, Arg finisher, std::array<Arg, 7> r) {
    rows[at++] = Tray, rows[at++] = type, rows[at++] = finisher;
    for (Arg a : r) rows[at++] = a;
  };
  for (LONG t : {3, 9}) line(t, 3, {A, A, A, A, P, P, A});
  for (LONG t : {12, 1, 2}) line(t, 3, {A, A, A, A, A, A, A});
  for (LONG t : {3, 9, 12, 1, 2}) line(t, X, {A, A, A, A, P, P, P});
  return rows;
}
inline constexpr RuleInput kOutputApsTypeIn[] = {{265}, {4102}, {807}, {266}};
inline constexpr auto kOutputApsTypeRows = TypeBinRows<7>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPE{"CSR_OUTPUTtoPAPERTYPE", kOwner, kOutputApsTypeIn, kTypeBinCols,
                                                kOutputApsTypeRows};
inline constexpr RuleInput kOutputTypeIn[] = {{265}, {388}, {807}, {266}};
inline constexpr auto kOutputTypeRows = TypeBinRows<4>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputTypeIn, kTypeBinCols,
                                                 kOutputTypeRows};

// 34. The family's staple-class rows with saddle stitching free.
inline constexpr auto kStapleClassRows = dumarel::ClassRows(kFreeStaples, {1, 5, 3, 7}, {1, 5});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, dumarel::kStapleClassRuleIn, dumarel::kOrientationCols,
    kStapleClassRows, P, nullptr, {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 36 to 40, 44 to 50, 54. Rules of saddle stitching and folding that allow everything.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                                                                      kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHtoFOLDING{"CSR_PUNCHtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, {}, {}, {}};

// 51. Punching only into the output tray and the finisher bin.
inline constexpr RuleInput kOutBinPunchIn[] = {{341}, {266}};
inline constexpr Arg kPunchBinCols[] = {1, 23, 12, 21, 15, 25, 26};
inline constexpr Arg kOutBinPunchRows[] = {
    0, A, A, A, A, A, A, A,
    1, P, A, A, P, P, P, P,
    2, P, A, A, P, P, P, P,
    3, P, A, A, P, P, P, P,
    4, P, A, A, P, P, P, P,
    5, P, A, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn,
                                                    kPunchBinCols, kOutBinPunchRows};

// 52. No interleaving into the output tray and the finisher's bins.
inline constexpr RuleInput kBinInterleafIn[] = {{266}, {481}};
inline constexpr Arg kBinInterleafRows[] = {
    23, P, A,
    12, P, A,
    21, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kBinInterleafIn, dumarel::kOnOffCols, kBinInterleafRows};

// 55. A booklet with a front cover needs booklet partition "None".
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 0, 1, A,
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows};

// 56. An insert sheet needs a first insert position.
int InsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPositionIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPositionRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner,
                                                          kInsertPositionIn, {}, kInsertPositionRows, A,
                                                          InsertPositionGiven};

// 57. A poster excludes covers and insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 58. Form creation needs a form path and a form name.
int FormPathAndNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormDirectoryIn[] = {{336}, {337, kAttrString}, {338, kAttrString}};
inline constexpr Arg kFormDirectoryRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormDirectoryIn, {},
                                                        kFormDirectoryRows, A, FormPathAndNameGiven};

// ---- device options: the family's option converters and rules switched off, and the booklet tray's

inline constexpr OffDeviceSpec DEVAC_HDD{"DEVAC_HDD"};
inline constexpr OffDeviceSpec DEVAC_TRAYMODULESELECT{"DEVAC_TRAYMODULESELECT"};
inline constexpr OffDeviceSpec DEVAC_Finisher{"DEVAC_Finisher"};
inline constexpr OffDeviceSpec DEVAC_LargeTray{"DEVAC_LargeTray"};
inline constexpr OffDeviceSpec DEVAC_BookletTray{"DEVAC_BookletTray"};
inline constexpr RuleSpec DEVCSR_FINISHERtoEXIT2TRAY{"DEVCSR_FINISHERtoEXIT2TRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_HDDtoBOOKLETTRAY{"DEVCSR_HDDtoBOOKLETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner, {}, {},
                                                               {}};

}  // namespace qt5200lk
