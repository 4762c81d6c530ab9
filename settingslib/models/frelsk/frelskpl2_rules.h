// The constraint rules and device-option members of CQvDdmFrelskPL2_a, and the fax classes' G4 member.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace frelsk::pl2 {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmFrelskPL2_a";

// ---- output bins against the output paper and paper types

// Bins MainTray, SideJun, Finisher, top tray of finisher 3, BookletTray.
inline constexpr Arg kBinCols[] = {1, 15, 12, 23, 21};
inline constexpr LONG kEveryBinSizes[] = {8, 12, 9, 257, 1, 5, 14, 3};
inline constexpr LONG kNoBookletSizes[] = {13, 258, 259, 260};
inline constexpr LONG kFinisherSizes[] = {8, 12, 9, 13, 258, 257, 1, 5, 259, 14, 3};
// Results by the effective size with finisher 3 (user papers by their fit to the finisher, flags 0 to 19, and
// to the top tray, flags 20 to 39), and with any other finisher.
constexpr std::array<LONG, 5> Finisher3BinResults(LONG size) {
  if (frelsk::OneOf(size, kEveryBinSizes)) return {A, A, A, A, A};
  if (frelsk::OneOf(size, kNoBookletSizes)) return {A, A, A, A, P};
  if (size == 261) return {A, P, P, A, P};
  if (words::IsUserSize(size)) return {A, A, UserFlag(size), UserFlag(size, 20), P};
  return {A, A, P, A, P};
}
constexpr std::array<LONG, 5> OtherFinisherBinResults(LONG size) {
  if (size == 261) return {A, P, P, P, P};
  if (frelsk::OneOf(size, kFinisherSizes)) return {A, A, A, P, P};
  return {A, A, P, P, P};
}
inline constexpr RuleInput kOutBinPaperIn[] = {{262}, {8}, {807}, {266}};
inline constexpr auto kOutBinPaperRows = words::Rows(
    EffectiveSizeRows<frelsk::kRowSizes, 1, 5>(kSameAsPaperFirst, {3}, Finisher3BinResults),
    EffectiveSizeRows<frelsk::kRowSizes, 1, 5>(kSameAsPaperFirst, {X}, OtherFinisherBinResults));
// The finisher's fits at flags 0 to 19, the top tray's at 20 to 39.
inline constexpr FlagProvider FinisherAndTopTrayFits =
    JoinFlags<SlotFlags<&CQvDdmFrelskPL2_a::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<SlotFlags<&CQvDdmFrelskPL2_a::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION>, 20>>;
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinPaperIn, kBinCols,
                                               kOutBinPaperRows, P, nullptr, {}, FinisherAndTopTrayFits};

// Paper types by automatic selection, and from Tray5, against the bins by the finisher.
inline constexpr LONG kNotToFinisherRow[] = {A, A, P, A, P};
inline constexpr LONG kToFinisherRow[] = {A, A, A, A, P};
template <size_t N>
constexpr auto BinTypeRows(LONG source, const std::pair<LONG, bool> (&types)[N], LONG finisher) {
  std::array<Arg, N * 8> rows{};
  size_t at = 0;
  for (const auto& [type, toFinisher] : types) {
    rows[at++] = source;
    rows[at++] = type;
    rows[at++] = finisher;
    for (LONG r : toFinisher ? kToFinisherRow : kNotToFinisherRow) rows[at++] = r;
  }
  return rows;
}
inline constexpr std::pair<LONG, bool> kApsFinisher3Types[] = {
    {12, false}, {31, true}, {1, true},  {3, false}, {45, true}, {24, true}, {32, true},
    {33, true},  {34, true}, {35, true}, {36, true}, {37, true}, {38, true}, {39, true}};
inline constexpr std::pair<LONG, bool> kApsOtherTypes[] = {
    {12, false}, {1, false},  {3, false},  {24, false}, {32, false}, {33, false}, {34, false},
    {35, false}, {36, false}, {37, false}, {38, false}, {39, false}};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {807}, {266}};
inline constexpr auto kOutBinTypeApsRows =
    words::Rows(BinTypeRows(words::kAutoTray, kApsFinisher3Types, 3), BinTypeRows(words::kAutoTray, kApsOtherTypes, X));
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn, kBinCols,
                                                   kOutBinTypeApsRows};
inline constexpr std::pair<LONG, bool> kTray5Finisher3Types[] = {
    {1, true},  {2, true},  {3, false},  {7, true},  {8, true},  {9, false},
    {12, false}, {24, true}, {25, true}, {29, false}, {30, false}};
inline constexpr std::pair<LONG, bool> kTray5OtherTypes[] = {
    {1, false},  {2, false},  {3, false},  {7, false},  {8, false},  {9, false},
    {12, false}, {24, false}, {25, false}, {29, false}, {30, false}};
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {807}, {266}};
inline constexpr auto kOutBinTypeRows =
    words::Rows(BinTypeRows(words::kTray5, kTray5Finisher3Types, 3), BinTypeRows(words::kTray5, kTray5OtherTypes, X));
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kBinCols,
                                                kOutBinTypeRows};

// ---- folding

// Folded sheets not from the large trays.
inline constexpr RuleInput kFoldingSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldingSourceRows[] = {
    7,   4, A,
    1,   4, A,
    3,   4, A,
    2,   4, A,
    257, 4, A,
    261, 4, P,
    262, 4, P,
    4,   4, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldingSourceIn, {},
                                                kFoldingSourceRows};

// Folded sheets go to the booklet tray only.
inline constexpr RuleInput kFoldingBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldingBinRows[] = {
    4, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldingBinIn, kBinCols, kFoldingBinRows};

// Folding excludes stapling and punching.
inline constexpr RuleInput kFoldingStapleIn[] = {{4097}, {320}};
inline constexpr RuleInput kFoldingPunchIn[] = {{4097}, {341}};
inline constexpr Arg kFoldingAloneRows[] = {
    4, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLEPOSITION{"CSR_FOLDINGtoSTAPLEPOSITION", kOwner, kFoldingStapleIn, {},
                                                      kFoldingAloneRows, P};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCHPOSITION{"CSR_FOLDINGtoPUNCHPOSITION", kOwner, kFoldingPunchIn, {},
                                                     kFoldingAloneRows, P};

// Folding needs an explicit output size of the listed ones.
inline constexpr LONG kFoldingSizes[] = {8, 12, 9, 257, 1, 5, 14, 3, 260};
inline constexpr RuleInput kOutPaperFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldingCols[] = {0, 4};
inline constexpr auto kOutPaperFoldingRows = [] {
  std::array<Arg, 2 * std::size(frelsk::kRowSizes) * 4> rows{};
  size_t at = 0;
  for (LONG size : frelsk::kRowSizes)
    for (const Arg& a : {Arg(words::kSameAsPaperSize), Arg(size), Arg(A), Arg(P)}) rows[at++] = a;
  for (LONG size : frelsk::kRowSizes)
    for (const Arg& a : {Arg(size), Arg(X), Arg(A), Arg(frelsk::OneOf(size, kFoldingSizes) ? A : P)}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutPaperFoldingIn, kFoldingCols,
                                                kOutPaperFoldingRows, P};

// Folded sheets from Tray5 (or by automatic selection) only on plain types.
inline constexpr LONG kFoldingRowTypes[] = {0,  1,  2,  3,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 22, 24, 25,
                                            29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
inline constexpr LONG kFoldablePlainTypes[] = {0, 10, 11, 13, 14, 15, 16, 17, 22};
constexpr auto FoldingTypeRows(LONG source) {
  std::array<Arg, std::size(kFoldingRowTypes) * 4> rows{};
  size_t at = 0;
  for (LONG type : kFoldingRowTypes)
    for (const Arg& a : {Arg(type), Arg(source), Arg(A), Arg(frelsk::OneOf(type, kFoldablePlainTypes) ? A : P)})
      rows[at++] = a;
  return rows;
}
inline constexpr RuleInput kFoldingTypeIn[] = {{388}, {265}, {4097}};
inline constexpr RuleInput kFoldingTypeApsIn[] = {{4102}, {265}, {4097}};
inline constexpr auto kFoldingTypeRows = FoldingTypeRows(words::kTray5);
inline constexpr auto kFoldingTypeApsRows = FoldingTypeRows(words::kAutoTray);
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldingTypeIn, kFoldingCols,
                                                 kFoldingTypeRows};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPEAPS{"CSR_FOLDINGtoPAPERTYPEAPS", kOwner, kFoldingTypeApsIn,
                                                    kFoldingCols, kFoldingTypeApsRows};

// ---- staple and punch positions, saddle stitching

// With finisher 3 a cover from Tray5 goes with any staple.
inline constexpr RuleInput kCoverBinStapleIn[] = {{332}, {333}, {320}};
inline constexpr Arg kCoverBinStapleRows[] = {
    1, 4, 0, A,
    2, 4, 0, A,
    1, 4, X, P,
    2, 4, X, P,
};
inline constexpr RuleGroup kCoverBinStapleGroups[] = {{807, 3, {}}, {0, 0, kCoverBinStapleRows}};
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kOwner,
                                                              kCoverBinStapleIn, {}, {}, A, nullptr,
                                                              kCoverBinStapleGroups};

// Positions that pass without a class: none, single corners, mixed sizes and saddle stitching.
inline constexpr LONG kFreePositions[] = {0, 9, 10, 2, 4, 8, 6, 11};
inline constexpr auto kDuplexStapleRows = frelsk::DuplexStapleRows(kFreePositions);
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, frelsk::kDuplexStapleIn,
                                                     frelsk::kOrientationCols, kDuplexStapleRows, P};

// Punching with two-sided printing: on the edge that the duplex mode flips on.
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr auto kDuplexPunchRows = [] {
  std::array<Arg, 6 * std::size(frelsk::kNups) * 3 * 5> rows{};
  size_t at = 0;
  for (LONG punch = 0; punch <= 5; ++punch)
    for (LONG nup : frelsk::kNups)
      for (LONG duplex = 1; duplex <= 3; ++duplex) {
        rows[at++] = punch;
        rows[at++] = nup;
        rows[at++] = duplex;
        if (punch == 0 || punch == 5 || duplex == 1) {
          rows[at++] = A;
          rows[at++] = A;
          continue;
        }
        // Left and Right punch like the side double staples.
        const LONG asStaple = punch == 1 || punch == 3 ? 1 : 3;
        for (LONG r : frelsk::DuplexStapleResults(duplex, asStaple, frelsk::Turned(nup))) rows[at++] = r;
      }
  if (at != rows.size()) throw "punch rows do not fill the table";
  return rows;
}();
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, frelsk::kOrientationCols,
    kDuplexPunchRows, P};

// Stapling, saddle stitching and punching exclude poster and booklet.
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
    11, A, P, P,
    9,  A, P, P,
    10, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, frelsk::kComposeCols,
                                                              kComposeStapleRows, P};
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
using common::kComposePunchRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, frelsk::kComposeCols, kComposePunchRows,
                                                             P};

// Saddle stitching with the saddle stapler needs the booklet tray and finisher 3.
inline constexpr RuleInput kBookletOptionSaddleIn[] = {{794}, {807}, {320}, {496}};
inline constexpr Arg kBookletOptionSaddleRows[] = {
    1, 3, 11, 1, A,
    0, 0, 11, 1, P,
    0, 1, 11, 1, P,
    0, 3, 11, 1, P,
    1, 0, 11, 1, P,
    1, 1, 11, 1, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, kBookletOptionSaddleIn, {}, kBookletOptionSaddleRows};

// Every row allows: only a missing input refuses.
inline constexpr RuleInput kSourceSaddleIn[] = {{388}, {265}, {321}, {496}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kSourceSaddleIn, {}, {}};

// With the saddle stapler a booklet holds at most the printer's largest number of sheets.
int BookletNumberFits(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberFits};

// With finisher 1 paper from Tray5 is not stapled.
inline constexpr RuleInput kManualStapleIn[] = {{265}, {807}, {320}};
inline constexpr Arg kManualStapleRows[] = {
    4, 1, 0, A,
    4, 1, X, P,
};
inline constexpr RuleSpec CSR_MANUAL_BINtoSTAPLEPOSITION{"CSR_MANUAL_BINtoSTAPLEPOSITION", kOwner, kManualStapleIn, {},
                                                         kManualStapleRows};

// Edge staples and saddle stitching need an output paper size, mixed sizes "SameAsPaperSize".
inline constexpr auto kStapleOutputRows = [] {
  std::array<Arg, 12 * 2 * 3> rows{};
  size_t at = 0;
  for (LONG s = 0; s <= 11; ++s) {
    const LONG withSame = s == 0 || s == 9 || s == 10 ? A : P;
    const LONG withOther = s == 9 || s == 10 ? P : A;
    for (const Arg& a : {Arg(s), Arg(267), Arg(withSame), Arg(s), Arg(X), Arg(withOther)}) rows[at++] = a;
  }
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           frelsk::kStapleOutputIn, {}, kStapleOutputRows};

// Stapled output goes to the finisher bin, saddle-stitched output to the booklet tray.
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kNoStapleAnyBin[] = {
    0, A, A, A, A, A,
};
inline constexpr Arg kSaddleToBooklet[] = {
    11, P, P, P, P, A,
};
inline constexpr auto kOutBinStapleRows =
    words::Rows(words::Rows(kNoStapleAnyBin, frelsk::StapleRows<5>({P, P, A, P, P})), kSaddleToBooklet);
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn, kBinCols,
                                                     kOutBinStapleRows};

// Saddle-stitched sheets and their covers not from the large trays.
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {321}, {496}, {265}};
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, X, A, A, A, A, A, P, P, A,
    0,  2, 1, A, A, A, A, A, P, P, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, frelsk::kPaperSourceCols,
                                                                kSaddleSourceRows};
inline constexpr RuleInput kSaddleCoverIn[] = {{320}, {321}, {496}, {332}, {333}};
inline constexpr Arg kSaddleCoverRows[] = {
    11, X, X, 1, 261, P,
    11, X, X, 1, 262, P,
    11, X, X, 2, 261, P,
    11, X, X, 2, 262, P,
    0,  2, 1, 1, 261, P,
    0,  2, 1, 1, 262, P,
    0,  2, 1, 2, 261, P,
    0,  2, 1, 2, 262, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN{"CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN", kOwner,
                                                                kSaddleCoverIn, {}, kSaddleCoverRows};

// A booklet with the saddle stapler goes to the booklet tray.
inline constexpr RuleInput kSaddleStaplerBinIn[] = {{321}, {496}, {266}};
inline constexpr Arg kSaddleStaplerBinRows[] = {
    2, 1, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_USE_SADDLESTAPLERtoOUTBIN{"CSR_USE_SADDLESTAPLERtoOUTBIN", kOwner, kSaddleStaplerBinIn,
                                                        kBinCols, kSaddleStaplerBinRows};

// Stapling needs collation.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, frelsk::kStapleCollateIn,
                                                      frelsk::kCollateCols, frelsk::kStapleCollateRows, P};

// Double staples by the size class (with the finisher) and the source class; punching by the source class.
inline constexpr auto kStapleClassRows = frelsk::StapleClassRows(kFreePositions);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, frelsk::kStapleNupIn, frelsk::kOrientationCols,
    kStapleClassRows, P, nullptr, {}, MaskFlags<&CQvDdmFrelsk_a::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION", kOwner, frelsk::kStapleNupIn, frelsk::kOrientationCols,
    kStapleClassRows, P, nullptr, {}, MaskFlags<&CQvDdmFrelsk_a::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleInput kPunchNupIn[] = {{341}, {295}, {7}};
inline constexpr auto kPunchClassRows = [] {
  std::array<Arg, (2 + 4 * std::size(frelsk::kNups)) * 4> rows{};
  size_t at = 0;
  for (LONG p : {0, 5})
    for (const Arg& a : {Arg(p), Arg(X), Arg(A), Arg(A)}) rows[at++] = a;
  for (LONG p = 1; p <= 4; ++p)
    for (LONG nup : frelsk::kNups) {
      rows[at++] = p;
      rows[at++] = nup;
      // Left and Right as the side double staples.
      for (LONG r : frelsk::DoubleStapleResults(p == 1 || p == 3 ? 1 : 3, frelsk::Turned(nup))) rows[at++] = r;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION", kOwner, kPunchNupIn, frelsk::kOrientationCols, kPunchClassRows, P,
    nullptr, {}, MaskFlags<&CQvDdmFrelsk_a::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

// A binding margin takes the staples on its own edge, and saddle stitching.
inline constexpr Arg kSaddleWithMargin[] = {
    X, 11, A,
};
inline constexpr auto kMarginStapleRows =
    words::Rows(words::Rows(frelsk::kMarginStapleFreeRows, kSaddleWithMargin), frelsk::kMarginStapleEdgeRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner,
                                                         frelsk::kMarginStapleIn, {}, kMarginStapleRows, P};

// ---- punching, mixed sizes, folding, insert sheets and installed options

// The punch class of the effective size by the punch unit setting: 1 for A4, B5, 8.5X11 and 16KAI, 2 for A3,
// B4, 11X17 and 8KAI; B5 and B4 none with the setting 1.
inline constexpr RuleInput kPunchSizeIn[] = {{262}, {8}, {1058}};
inline constexpr Arg kPunchUnitCols[] = {0, 1};
inline constexpr SizeAnswer<2> kPunchClasses[] = {
    {9, {1, 1}}, {8, {2, 2}}, {13, {1, 0}}, {12, {2, 0}}, {1, {1, 1}}, {3, {2, 2}}, {258, {1, 1}}, {257, {2, 2}},
};
inline constexpr auto kPunchSizeRows = [] {
  std::array<Arg, std::size(kPunchClasses) * 2 * 4> rows{};
  size_t at = 0;
  for (const SizeAnswer<2>& s : kPunchClasses)
    for (const Arg& a : {Arg(267), Arg(s.size), Arg(s.answers[0]), Arg(s.answers[1]), Arg(s.size), Arg(X),
                         Arg(s.answers[0]), Arg(s.answers[1])})
      rows[at++] = a;
  return rows;
}();
inline constexpr FactSpec kPunchSize{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchSizeIn, kPunchUnitCols, kPunchSizeRows};

inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchNupIn, frelsk::kOrientationCols, kPunchClassRows, P,
    nullptr, {}, MaskFlags<&CQvDdmFrelskPL2_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// The rows of a mixed-size position against the output size: "SameAsPaperSize" allowed, any other size refused.
inline constexpr size_t kOutputSizeCount = std::size(frelsk::kRowSizes);
constexpr auto MixOutputRows(LONG position) {
  std::array<Arg, (1 + kOutputSizeCount) * 3> rows{};
  size_t at = 0;
  for (const Arg& a : {Arg(position), Arg(267), Arg(A)}) rows[at++] = a;
  for (LONG size : frelsk::kRowSizes)
    for (const Arg& a : {Arg(position), Arg(size), Arg(P)}) rows[at++] = a;
  return rows;
}

// Mixed-size stapling follows the page size.
inline constexpr RuleInput kStapleMixOutputIn[] = {{320}, {262}};
inline constexpr auto kStapleMixOutputRows = words::Rows(MixOutputRows(9), MixOutputRows(10));
inline constexpr RuleSpec CSR_STAPLEPOSITION_STAPLE_MIXSIZEtoOUTPAPER{"CSR_STAPLEPOSITION_STAPLE_MIXSIZEtoOUTPAPER",
                                                                      kOwner, kStapleMixOutputIn, {},
                                                                      kStapleMixOutputRows};

// Mixed-size stapling needs one of the eight mixable sizes.
inline constexpr RuleInput kStapleMixSizeIn[] = {{262}, {8}, {320}};
inline constexpr Arg kStapleMixSizeRows[] = {
    X,   X,   0,  A,
    X,   X,   1,  A,
    X,   X,   5,  A,
    X,   X,   3,  A,
    X,   X,   7,  A,
    X,   X,   2,  A,
    X,   X,   4,  A,
    X,   X,   8,  A,
    X,   X,   6,  A,
    X,   X,   11, A,
    267, 8,   X,  A,
    267, 9,   X,  A,
    267, 12,  X,  A,
    267, 13,  X,  A,
    267, 1,   X,  A,
    267, 3,   X,  A,
    267, 258, X,  A,
    267, 257, X,  A,
};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kStapleMixSizeIn, {},
                                                        kStapleMixSizeRows, P};

// Mixed-size punching needs one of the eight mixable sizes; B4 and B5 not with the punch unit setting 1.
inline constexpr RuleInput kPunchMixSizeIn[] = {{262}, {8}, {341}, {1058}};
inline constexpr Arg kPunchMixSizeRows[] = {
    X,   X,   0, A, A,
    X,   X,   1, A, A,
    X,   X,   2, A, A,
    X,   X,   3, A, A,
    X,   X,   4, A, A,
    267, 8,   X, A, A,
    267, 9,   X, A, A,
    267, 12,  X, A, P,
    267, 13,  X, A, P,
    267, 1,   X, A, A,
    267, 3,   X, A, A,
    267, 258, X, A, A,
    267, 257, X, A, A,
};
inline constexpr RuleSpec CSR_PUNCH_MIXSIZEtoPAPERSIZE{"CSR_PUNCH_MIXSIZEtoPAPERSIZE", kOwner, kPunchMixSizeIn,
                                                       kPunchUnitCols, kPunchMixSizeRows, P};

// Mixed-size positions need mixed-size printing.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);

// Mixed-size positions need one page per sheet.
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {295}};
inline constexpr LONG kMoreThanOnePage[] = {2, 4, 8, 16, 32};
inline constexpr auto kMixNupRows = common::MixPositionRows(kMoreThanOnePage);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  kMixNupIn, {}, kMixNupRows};

// MixSize2 stapling and MixSize punching: not long-edge on the large mixable sizes, not short-edge on the
// small ones, not on the other sizes.
inline constexpr LONG kLargeMixSizes[] = {8, 12, 257, 3};
inline constexpr LONG kSmallMixSizes[] = {9, 13, 258, 1};
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr auto kMixDuplexRows = [] {
  std::array<Arg, 2 * kOutputSizeCount * 6> rows{};
  size_t at = 0;
  for (const auto& [staple, punch] : {std::pair<Arg, Arg>{10, X}, std::pair<Arg, Arg>{X, 5}})
    for (LONG size : frelsk::kRowSizes) {
      const Arg duplex = frelsk::OneOf(size, kLargeMixSizes)   ? Arg(2)
                         : frelsk::OneOf(size, kSmallMixSizes) ? Arg(3)
                                                               : Arg(X);
      for (const Arg& a : {staple, punch, Arg(X), Arg(size), duplex, Arg(P)}) rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, {}, kMixDuplexRows};

// Mixed-size positions from Auto or Tray5 only.
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {265}};
inline constexpr LONG kTraySources[] = {1, 3, 2, 257, 261, 262};
inline constexpr auto kMixSourceRows = common::MixPositionRows(kTraySources);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// Mixed-size positions with a binding margin only on their own edge.
inline constexpr RuleInput kMixMarginIn[] = {{320}, {341}, {267}};
inline constexpr Arg kMixMarginRows[] = {
    9,  X, 2, P,
    9,  X, 3, P,
    9,  X, 7, P,
    9,  X, 5, P,
    9,  X, 6, P,
    9,  X, 8, P,
    10, X, 1, P,
    10, X, 2, P,
    10, X, 7, P,
    10, X, 4, P,
    10, X, 5, P,
    10, X, 8, P,
    X,  5, 1, P,
    X,  5, 3, P,
    X,  5, 7, P,
    X,  5, 4, P,
    X,  5, 6, P,
    X,  5, 8, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE", kOwner,
                                                                   kMixMarginIn, {}, kMixMarginRows};

// Mixed-size stapling not with edge punching, mixed-size punching not with edge stapling.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH, kOwner);

// Edge punching needs an output paper size of its own.
inline constexpr RuleInput kPunchOutputIn[] = {{341}, {262}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER = common::OwnedBy(dumarel::CSR_PUNCHPOSITIONtoOUTPAPER, kOwner);

// Mixed-size punching follows the page size.
inline constexpr auto kPunchMixOutputRows = MixOutputRows(5);
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER_{"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER_",
                                                                     kOwner, kPunchOutputIn, {}, kPunchMixOutputRows};

// A binding margin takes punching on its own edge.
inline constexpr RuleInput kMarginPunchIn[] = {{341}, {267}};
inline constexpr Arg kMarginPunchRows[] = {
    1, 2, P,
    1, 3, P,
    1, 7, P,
    1, 5, P,
    1, 6, P,
    1, 8, P,
    2, 1, P,
    2, 2, P,
    2, 7, P,
    2, 4, P,
    2, 5, P,
    2, 8, P,
    3, 1, P,
    3, 3, P,
    3, 7, P,
    3, 4, P,
    3, 6, P,
    3, 8, P,
    4, 1, P,
    4, 2, P,
    4, 3, P,
    4, 4, P,
    4, 5, P,
    4, 6, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, kMarginPunchIn, {},
                                                        kMarginPunchRows};

// Punching and stapling on the same edge only.
inline constexpr RuleInput kStaplePunchIn[] = {{341}, {320}};
inline constexpr Arg kStaplePunchRows[] = {
    1, 3, P,
    1, 4, P,
    1, 5, P,
    1, 6, P,
    1, 7, P,
    2, 1, P,
    2, 5, P,
    2, 6, P,
    2, 7, P,
    2, 8, P,
    3, 1, P,
    3, 2, P,
    3, 3, P,
    3, 7, P,
    3, 8, P,
    4, 1, P,
    4, 2, P,
    4, 3, P,
    4, 4, P,
    4, 5, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kStaplePunchIn, {}, kStaplePunchRows};

// Folding excludes poster and booklet.
inline constexpr RuleInput kComposeFoldingIn[] = {{321}, {4097}};
inline constexpr Arg kComposeFoldingRows[] = {
    0, 4, A,
    1, 4, P,
    2, 4, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFOLDING{"CSR_PAGECOMPOSETYPEtoFOLDING", kOwner, kComposeFoldingIn, {},
                                                       kComposeFoldingRows};

// Saddle stitching excludes punching.
inline constexpr RuleInput kSaddlePunchIn[] = {{320}, {341}};
inline constexpr Arg kSaddlePunchRows[] = {
    11, 0, A,
    11, 1, P,
    11, 2, P,
    11, 3, P,
    11, 4, P,
    11, 5, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION",
                                                                     kOwner, kSaddlePunchIn, {}, kSaddlePunchRows};

// Insert sheets exclude stapling (not saddle stitching), punching and folding.
inline constexpr RuleInput kStapleInsertIn[] = {{320}, {481}};
inline constexpr Arg kStapleInsertRows[] = {
    0,  1, A,
    9,  1, P,
    10, 1, P,
    2,  1, P,
    4,  1, P,
    8,  1, P,
    6,  1, P,
    1,  1, P,
    5,  1, P,
    3,  1, P,
    7,  1, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleInsertIn, {}, kStapleInsertRows};
inline constexpr RuleInput kPunchInsertIn[] = {{341}, {481}};
inline constexpr Arg kPunchInsertRows[] = {
    0, 1, A,
    1, 1, P,
    2, 1, P,
    3, 1, P,
    4, 1, P,
    5, 1, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchInsertIn,
                                                            {}, kPunchInsertRows};
inline constexpr RuleInput kFoldingInsertIn[] = {{4097}, {481}};
inline constexpr Arg kFoldingInsertRows[] = {
    4, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldingInsertIn, {},
                                                      kFoldingInsertRows};

// Stapling needs a finisher; finisher 1 does not saddle-stitch.
inline constexpr RuleInput kFinisherStapleIn[] = {{807}, {320}};
inline constexpr Arg kFinisherStapleRows[] = {
    0, 0,  A,
    0, 1,  P,
    0, 2,  P,
    0, 3,  P,
    0, 4,  P,
    0, 5,  P,
    0, 6,  P,
    0, 7,  P,
    0, 8,  P,
    0, 9,  P,
    0, 10, P,
    0, 11, P,
    1, 11, P,
};
inline constexpr RuleSpec CSR_FINISHERtoSTAPLE{"CSR_FINISHERtoSTAPLE", kOwner, kFinisherStapleIn, {},
                                               kFinisherStapleRows};

// The stacker needs a finisher, the face-up tray the side tray.
inline constexpr RuleInput kExtDischargeIn[] = {{807}, {780}, {444}};
inline constexpr Arg kExtDischargeRows[] = {
    0, 0, 1, P,
    1, 0, 1, A,
    3, 0, 1, A,
    0, 1, 1, P,
    1, 1, 1, A,
    3, 1, 1, A,
    0, 0, 2, P,
    1, 0, 2, P,
    3, 0, 2, P,
    0, 1, 2, A,
    1, 1, 2, A,
    3, 1, 2, A,
    0, 0, 0, A,
    1, 0, 0, A,
    3, 0, 0, A,
    0, 1, 0, A,
    1, 1, 0, A,
    3, 1, 0, A,
};
inline constexpr RuleSpec CSR_FINISHERorSIDETRAYtoEXTDISCHARGE{"CSR_FINISHERorSIDETRAYtoEXTDISCHARGE", kOwner,
                                                               kExtDischargeIn, {}, kExtDischargeRows};

// Only finisher 3 punches.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {341}};
inline constexpr Arg kFinisherPunchRows[] = {
    3, X, A,
    0, 0, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_FINISHERtoPUNCH{"CSR_FINISHERtoPUNCH", kOwner, kFinisherPunchIn, {}, kFinisherPunchRows,
                                              P};

// Folding needs the booklet tray and finisher 3.
inline constexpr RuleInput kBookletFoldingIn[] = {{794}, {807}, {4097}};
inline constexpr Arg kBookletFoldingRows[] = {
    0, X, 4, P,
    X, 0, 4, P,
    X, 1, 4, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoFOLDING{"CSR_OPTION_BOOKLET_TRAYtoFOLDING", kOwner,
                                                           kBookletFoldingIn, {}, kBookletFoldingRows};

// Offset stacking needs the offset catch tray or a finisher.
inline constexpr RuleInput kOffsetOptionIn[] = {{770}, {807}, {331}};
inline constexpr Arg kOffsetOptionRows[] = {
    0, 0, 1, P,
    0, 0, 2, P,
};
inline constexpr RuleSpec CSR_OPTIONtoOFFSETCATCH{"CSR_OPTIONtoOFFSETCATCH", kOwner, kOffsetOptionIn, {},
                                                  kOffsetOptionRows};

// With finisher 1, paper or covers from Tray5 do not go to the stacker.
inline constexpr RuleInput kManualOutputIn[] = {{265}, {333}, {807}, {444}};
inline constexpr Arg kManualOutputRows[] = {
    4, X, 1, A, P, A,
    X, 4, 1, A, P, A,
    4, X, 3, A, A, A,
    X, 4, 3, A, A, A,
};
inline constexpr RuleSpec CSR_MANUAL_BINtoOUTPUT_SELECTION{"CSR_MANUAL_BINtoOUTPUT_SELECTION", kOwner, kManualOutputIn,
                                                           frelsk::kOutputCols, kManualOutputRows};

// ---- paper sources and covers

// The later generation feeds 5.5X8.5 and 8X10 from the standard trays in groups 0, 2 and 3 (in group 2 not
// from Tray5), B4 in group 2 and A5 in group 4.
constexpr frelsk::SourcePattern LaterSourcePattern(LONG size, LONG group, frelsk::SourcePattern first) {
  const bool smallLetter = size == 6 || size == 259;
  if (smallLetter && (group == 0 || group == 3)) return frelsk::kStandard;
  if (smallLetter && group == 2) return frelsk::kStandardNoTray5;
  if ((size == 12 && group == 2) || (size == 11 && group == 4)) return frelsk::kStandard;
  return first;
}
inline constexpr auto kPaperSourceSizeRows = frelsk::PaperSourceSizeRows(LaterSourcePattern);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, frelsk::kPaperSourceSizeIn, frelsk::kPaperSourceCols, kPaperSourceSizeRows, P,
    nullptr, {}, SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// A cover from a large tray: no double staple along the edge the page's turn and orientation give (flag 0,
// the operation called with 0 and 0 after it).
inline constexpr RuleInput kCoverBinIn[] = {{332}, {333}};
inline constexpr Arg kCoverBinStapleEdgeRows[] = {
    1, 261, Flag(0),
    2, 261, Flag(0),
    1, 262, Flag(0),
    2, 262, Flag(0),
};
inline constexpr RuleSpec CSR_COVERBINtoSTAPLEPOSITION{
    "CSR_COVERBINtoSTAPLEPOSITION", kOwner, kCoverBinIn, {}, kCoverBinStapleEdgeRows, A, nullptr, {},
    SlotFlags<&CQvDdmFrelskPL2_a::LO_CSR_COVERBINtoSTAPLEPOSITION, 0>};

// A cover from Tray5: heavy, thin, transparent and coated types limit stapling (with finisher 3), saddle
// stitching and punching; the rows apply only with such a cover.
inline constexpr RuleHook kCoverTray5 = FactHook<&CQvDdmFrelskPL2_a::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kCoverTypeStapleRows[] = {
    12, A, P, P, P, P, P, P, P, P, P, P, P,
    1,  A, A, A, A, A, A, A, A, A, A, A, P,
    2,  A, A, A, A, A, A, A, A, A, A, A, P,
    7,  A, A, A, A, A, A, A, A, A, A, A, P,
    8,  A, A, A, A, A, A, A, A, A, A, A, P,
    3,  A, P, P, P, P, P, P, P, P, P, P, P,
    9,  A, P, P, P, P, P, P, P, P, P, P, P,
    24, A, A, A, A, A, A, A, A, A, A, A, P,
    25, A, A, A, A, A, A, A, A, A, A, A, P,
    29, A, P, P, P, P, P, P, P, P, P, P, P,
    30, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleGroup kFinisher3Rows[] = {{807, 3, kCoverTypeStapleRows}, {0, 0, {}}};
inline constexpr RuleSpec CSR_COVERTYPEtoSTAPLEPOSITION{"CSR_COVERTYPEtoSTAPLEPOSITION", kOwner, kCoverTypeStapleIn,
                                                        kStapleCols, {}, A, kCoverTray5, kFinisher3Rows};

inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr Arg kCoverSaddleRows[] = {
    12, 2, 1, P,
    1,  2, 1, P,
    2,  2, 1, P,
    7,  2, 1, P,
    8,  2, 1, P,
    3,  2, 1, P,
    9,  2, 1, P,
    24, 2, 1, P,
    25, 2, 1, P,
    29, 2, 1, P,
    30, 2, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn, {},
                                                          kCoverSaddleRows, A, kCoverTray5};

inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kCoverPunchRows[] = {
    12, A, P, P, P, P, P,
    2,  A, P, P, P, P, P,
    8,  A, P, P, P, P, P,
    3,  A, P, P, P, P, P,
    9,  A, P, P, P, P, P,
    29, A, P, P, P, P, P,
    30, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn, kPunchCols,
                                                      kCoverPunchRows, A, kCoverTray5};

// ---- device rules

// A finisher of either kind needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 0, A,
    0, 1, P,
    0, 3, P,
    1, 0, A,
    1, 1, A,
    1, 3, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFinisher{"DEVCSR_HDDtoFinisher", kOwner, kHddFinisherIn, {}, kHddFinisherRows,
                                               P};

// The booklet tray needs finisher 3.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    3, 1, A,
    0, 1, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherBookletIn, {}, kFinisherBookletRows};

// A job owner of kind 7 without an account pop-up needs the owner's name: the owner's name, then its row; only
// when that did not refuse, the user's name, then its row. A row counts only while its name text is present and
// empty.
bool AdminOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
bool UserOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A,
                                              JobOwnerNamesGiven};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

// Three punch holes with the punch unit setting, else two.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the booklet tray: no saddle stitching or folding, the output to the finisher's main tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a finisher: its bin and stacker back to the main tray, no stapling or punching; finisher 1 does
// not punch.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace frelsk::pl2
