// The constraint rules of CQvDdmVantoro2, in the groups the class checks them: paper size, trays and output;
// staple and punch; folding and tab printing; inserted sheets and paper types by output.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/teskar4/teskar4_rules.h"
#include "settingslib/models/vantoro/vantoro2.h"
#include "settingslib/models/vantoro/vantoro_rules.h"
#include "settingslib/rules/common_rules.h"

namespace vantoro::v2 {

inline constexpr const char* kOwner2 = "CQvDdmVantoro2";

// A rule of another class's rows traced as this class's.
constexpr RuleSpec Owned(const RuleSpec& spec) { return common::OwnedBy(spec, kOwner2); }

// ---- paper size, trays and output

// "A1", "A2" and "10X11" on a chosen output paper only.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner2);

// "A1", "A2" and "10X11" only while oversize papers are displayed (8194).
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kOversizeRows[] = {
    270, 0, P,
    66,  0, P,
    45,  0, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner2, kOversizeIn, {},
                                                         kOversizeRows};

// Which trays feed a size: Auto, Tray1, Tray2, Tray3, Tray4, the bypass, Tray6 of kind 1 (11) and of kind 5 (283).
inline constexpr SizeAnswer<8> kTrayTable[] = {
    {70,  {P, P, P, P, P, A, P, P}},
    {11,  {A, A, A, P, P, A, P, P}},
    {8,   {A, A, A, P, P, A, P, A}},
    {88,  {P, P, P, P, P, A, P, P}},
    {12,  {A, A, A, P, P, A, P, A}},
    {6,   {A, A, A, P, P, A, P, P}},
    {259, {A, A, A, P, P, A, P, A}},
    {280, {P, P, P, P, P, A, P, P}},
    {14,  {A, A, A, P, P, A, P, A}},
    {5,   {A, A, A, P, P, A, P, A}},
    {276, {P, P, P, P, P, A, P, P}},
    {3,   {A, A, A, P, P, A, P, A}},
    {281, {P, P, P, P, P, A, P, P}},
    {44,  {P, P, P, P, P, A, P, P}},
    {260, {A, A, P, P, P, A, P, A}},
    {261, {A, A, P, P, P, A, P, A}},
    {285, {A, A, P, P, P, A, P, A}},
    {258, {A, A, A, P, P, A, P, A}},
    {257, {A, A, A, P, P, A, P, A}},
    {283, {A, A, A, P, P, A, P, A}},
    {282, {A, A, A, P, P, A, P, A}},
    {82,  {P, P, P, P, P, A, P, P}},
    {278, {P, P, P, P, P, A, P, P}},
    {279, {P, P, P, P, P, A, P, P}},
};
// The large, postcard and envelope sizes: the bypass and Tray6 of kind 5, and Auto only with that tray.
inline constexpr LONG kSixthTraySizes[] = {286, 284, 43, 73, 71, 30, 28};
constexpr std::array<LONG, 8> SixthTrayAnswers(LONG autoTray) { return {autoTray, P, P, P, P, A, P, A}; }

// Sizes by paper source: the table, then the sizes of the sixth tray by its kind (810, flag 0, read when the rows
// reach them).
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kTrayTable);
inline constexpr auto kSourceSixthTrayRows = words::Rows(
    kSourceSizeRows,
    EffectiveSizeRows<kSixthTraySizes, 0, 8>(kSameAsPaperFirst, {}, [](LONG) { return SixthTrayAnswers(Flag(0)); }));
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner2, kSourceSizeIn,
                                                     kSourceCols, kSourceSixthTrayRows, 1, nullptr, {},
                                                     SixthTrayOfKind5, FlagCall::AtFirstFlagRow};

// A cover or interposer sheet that is on, by the size and its tray (the tray table without Auto).
constexpr std::array<LONG, 7> CoverTrayAnswers(LONG size) {
  for (const SizeAnswer<8>& s : kTrayTable)
    if (s.size == size)
      return {s.answers[1], s.answers[2], s.answers[3], s.answers[4], s.answers[5], s.answers[6], s.answers[7]};
  for (LONG s : kSixthTraySizes)
    if (s == size) return {P, P, P, P, A, P, A};
  throw "a cover tray size without its tray answers";
}
inline constexpr auto kCoverTrayRows = EffectiveSizeRows<kCoverTraySizes, 1, 7>(kSameAsPaperFirst, {1},
                                                                                 CoverTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner2, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner2, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner2,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTrayRows};

inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER = Owned(vantoro::CSR_DUPLEXtoOUTPAPER);

// Postcards, envelopes and index paper as the Vantoro printer judges them; the paper of the first cover,
// interposer or OHP sheet that is on decides when that comes from the bypass tray.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner2, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// The finisher's bins by size with the finisher of type 16 only; the booklet tray also takes "B5",
// "7.25X10.5", "16KAI" and "16KAIW".
int FinisherWithBins(CMemberLists& owner, CAttrSet& set, int* result);
constexpr auto OutBinSizes() {
  std::array<LONG, std::size(kOutBinTable)> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = kOutBinTable[i].size;
  return sizes;
}
inline constexpr auto kOutBinSizes = OutBinSizes();
constexpr std::array<LONG, 3> OutBinAnswers(LONG size) {
  for (const SizeAnswer<3>& s : kOutBinTable)
    if (s.size == size) {
      std::array<LONG, 3> a = s.answers;
      if (size == 13 || size == 7 || size == 258 || size == 283) a[1] = A;
      return a;
    }
  throw "an output bin size without its answers";
}
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows<kOutBinSizes, 0, 3>(kSameAsPaperFirst, {}, OutBinAnswers);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner2, kOutBinSizeIn, kOutBinCols,
                                                kOutBinSizeRows, 1, FinisherWithBins};

// Paper types one-sided only from the bypass tray and by automatic selection.
inline constexpr LONG kOneSidedTypes[] = {22, 7, 8, 84, 85, 92, 93, 96, 97, 18, 26, 25,
                                          30, 59, 60, 68, 58, 87, 54, 55, 98, 99, 3,  6};
inline constexpr auto kDuplexTypeRows =
    words::Rows(LinesOf<6>(kOneSidedTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                LinesOf<6>(kOneSidedTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner2, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = Owned(vantoro::CSR_PRINTMODEtoRESOLUTION);

// ---- staple and punch

// The staple flags of the effective size: the Vantoro printer's, with 33 for "B5", "7.25X10.5", "16KAI" and
// "16KAIW"; a user paper in the paper size takes every position.
constexpr auto StapleSizes() {
  std::array<LONG, std::size(kStapleSizes)> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = kStapleSizes[i].size;
  return sizes;
}
inline constexpr auto kStapleSizeList = StapleSizes();
constexpr std::array<LONG, 1> StapleFlags(LONG size) {
  if (size == 13 || size == 7 || size == 258 || size == 283) return {33};
  for (const SizeAnswer<1>& s : kStapleSizes)
    if (s.size == size) return s.answers;
  throw "a staple size without its flags";
}
inline constexpr auto kStapleFactRows =
    EffectiveSizeRows<kStapleSizeList, 0, 1>(tembrol::kPaperThenOutput, {}, StapleFlags);
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              kStapleFactRows, tembrol::kStapleUserTail};
// The punch flags of the Vantoro printer, with the paper size as the first input.
inline constexpr RuleInput kPunchFactIn[] = {{8}, {262}, {445}};
inline constexpr auto kPunchFactRows = EffectiveSizeRows(tembrol::kPaperThenOutput, kPunchSizes);
inline constexpr FactSpec kPunchPositionFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn,
                                             tembrol::kPunchHoleCols, kPunchFactRows, tembrol::kPunchUserTail};

// Staple positions the effective size allows (flag 0 the bit 1, flag 1 the bit 2); other codes are prohibited.
inline constexpr Arg kStapleBySizeRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  AnyFlag(0, 1),
    260,  AnyFlag(0, 1),
    515,  AnyFlag(0, 1),
    516,  AnyFlag(0, 1),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner2, kStaplePositionIn, {}, kStapleBySizeRows, 0, nullptr, {},
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// Punch positions the effective size and the holes allow, "MixSize" always; other codes are prohibited.
inline constexpr Arg kPunchBySizeRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner2, kPunchPositionIn, {}, kPunchBySizeRows, 0, nullptr, {},
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY =
    Owned(vantoro::CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY =
    Owned(vantoro::CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY =
    Owned(vantoro::CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY);

// Paper types that are not punched: from the bypass, by automatic selection, and while a cover or interposer
// sheet comes from the bypass.
inline constexpr LONG kNoPunchTypes[] = {56, 84, 85, 92, 93, 94, 95, 96, 97, 18, 26, 59, 60, 68, 58, 87, 98, 99, 3, 6};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner2, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr auto kPunchApsTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner2, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner2, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>};

// Mixed staple positions are not judged by the finisher.
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner2, {}, {}, {}};

// The staple and punch positions 257 and 514 that Tray3, Tray4 and Tray6 of kind 1 cannot serve, for the paper
// and for covers and interposer sheets that are on.
inline constexpr auto kStapleTrayFlag = FactFlag<&CQvDdmKetrov::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchTrayFlag = FactFlag<&CQvDdmKetrov::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner2, kSourceTrayIn, {},
                                                       kNarrowTrayRows, 1, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner2,
                                                             kFrontTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                             kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner2,
                                                            kBackTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                            kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner2,
                                                              kInsertTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr,
                                                              {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner2, kSourceTrayIn, {},
                                                      kNarrowTrayRows, 1, nullptr, {}, kPunchTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner2,
                                                            kFrontTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                            kPunchTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner2,
                                                           kBackTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                           kPunchTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner2,
                                                             kInsertTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                             kPunchTrayFlag};

// ---- folding (4097: 4 half fold, 5 booklet finishing, 2 and 3 the tri-folds) and Z-folding (497)

// Half fold and booklet finishing on the listed sizes and user papers, the tri-folds on "A4", "8.5X11" and user
// papers; the rows apply only with folding.
int FoldingOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kFoldSizes[] = {9, 8, 13, 12, 7, 1, 280, 14, 5, 276, 3, 260, 261, 285, 258, 257, 283, 282};
constexpr std::array<LONG, 4> FoldAnswers(LONG size) {
  if (size == 9 || size == 1 || words::IsUserSize(size)) return {A, A, A, A};
  return {A, A, P, P};
}
inline constexpr LONG kFoldSameSizes[] = {9, 8, 13, 12, 7, 1, 280, 14, 5, 276, 3, 260, 261, 285, 258, 257, 282, 283};
inline constexpr auto kFoldSizeRows = words::Rows(
    words::Rows(LinesOf<6>(kFoldSizes,
                           [](LONG s) {
                             const auto a = FoldAnswers(s);
                             return std::array<Arg, 6>{s, X, a[0], a[1], a[2], a[3]};
                           }),
                LinesOf<6>(kFoldSameSizes,
                           [](LONG s) {
                             const auto a = FoldAnswers(s);
                             return std::array<Arg, 6>{267, s, a[0], a[1], a[2], a[3]};
                           })),
    LinesOf<6>(words::kUserSizes, [](LONG s) { return std::array<Arg, 6>{267, s, A, A, A, A}; }));
inline constexpr RuleInput kFoldSizeIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldCols[] = {4, 5, 2, 3};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner2, kFoldSizeIn, kFoldCols,
                                                 kFoldSizeRows, 0, FoldingOff};

// Paper types by folding kind (no folding, 4, 5, 2, 3): from the bypass, by automatic selection, and the paper of
// covers and interposer sheets from the bypass.
struct FoldType {
  LONG type;
  std::array<LONG, 5> answers;
};
inline constexpr FoldType kFoldTypes[] = {
    {56, {A, P, P, A, A}}, {1,  {A, A, A, P, P}}, {7,  {A, A, A, P, P}}, {2,  {A, A, A, P, P}},
    {8,  {A, A, A, P, P}}, {84, {A, P, P, P, P}}, {85, {A, P, P, P, P}}, {92, {A, P, P, P, P}},
    {93, {A, P, P, P, P}}, {94, {A, P, P, P, P}}, {95, {A, P, P, P, P}}, {96, {A, P, P, P, P}},
    {97, {A, P, P, P, P}}, {18, {A, P, P, P, P}}, {26, {A, P, P, P, P}}, {24, {A, A, A, P, P}},
    {25, {A, A, A, P, P}}, {29, {A, A, A, P, P}}, {30, {A, A, A, P, P}}, {59, {A, P, P, P, P}},
    {60, {A, P, P, P, P}}, {68, {A, P, P, P, P}}, {58, {A, P, P, P, P}}, {87, {A, P, P, P, P}},
    {54, {A, P, P, P, P}}, {55, {A, P, P, P, P}}, {98, {A, P, P, P, P}}, {99, {A, P, P, P, P}},
    {3,  {A, P, P, P, P}}, {6,  {A, P, P, P, P}},
};
template <size_t Lead>
constexpr auto FoldTypeRows(std::array<Arg, Lead> lead, size_t typeAt) {
  constexpr size_t kStride = Lead + 1 + 5;
  std::array<Arg, kStride * std::size(kFoldTypes)> rows{};
  size_t at = 0;
  for (const FoldType& f : kFoldTypes) {
    for (size_t i = 0; i <= Lead; ++i) rows[at++] = i == typeAt ? Arg(f.type) : lead[i < typeAt ? i : i - 1];
    for (LONG v : f.answers) rows[at++] = v;
  }
  return rows;
}
inline constexpr Arg kFoldTypeCols[] = {0, 4, 5, 2, 3};
inline constexpr RuleInput kFoldTypeIn[] = {{265}, {388}, {4097}};
inline constexpr auto kFoldTypeRows = FoldTypeRows<1>({4}, 1);
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner2, kFoldTypeIn, kFoldTypeCols,
                                                 kFoldTypeRows};
inline constexpr RuleInput kFoldApsTypeIn[] = {{265}, {4102}, {4097}};
inline constexpr auto kFoldApsTypeRows = FoldTypeRows<1>({7}, 1);
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner2, kFoldApsTypeIn,
                                                    kFoldTypeCols, kFoldApsTypeRows};
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4097}};
inline constexpr auto kCoverFoldRows = FoldTypeRows<0>({}, 0);
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner2, kCoverFoldIn, kFoldTypeCols,
                                                kCoverFoldRows, 1,
                                                FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>};

// Folding and Z-folding not from Tray3, Tray4 and Tray6 of kind 1; into the bin each folding needs.
int FoldingFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner2, {}, {}, {}, 1,
                                                FoldingFromItsTrays};
int FoldingIntoItsBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner2, {}, {}, {}, 1, FoldingIntoItsBin};

// Paper types Z-folding takes neither from the bypass, nor by automatic selection, nor for covers from the
// bypass.
inline constexpr LONG kZFoldTypes[] = {1,  7,  2,  8,  84, 85, 92, 93, 94, 95, 96, 97, 18, 26, 24,
                                       25, 29, 30, 59, 60, 68, 58, 87, 54, 55, 98, 99, 3,  6};
inline constexpr RuleInput kZFoldTypeIn[] = {{265}, {388}, {497}};
inline constexpr auto kZFoldTypeRows = LinesOf<4>(kZFoldTypes, [](LONG t) { return std::array<Arg, 4>{4, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner2, kZFoldTypeIn, {},
                                                   kZFoldTypeRows};
inline constexpr RuleInput kZFoldApsTypeIn[] = {{265}, {4102}, {497}};
inline constexpr auto kZFoldApsTypeRows =
    LinesOf<4>(kZFoldTypes, [](LONG t) { return std::array<Arg, 4>{7, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner2, kZFoldApsTypeIn, {},
                                                      kZFoldApsTypeRows};
inline constexpr RuleInput kCoverZFoldIn[] = {{388}, {497}};
inline constexpr auto kCoverZFoldRows = LinesOf<3>(kZFoldTypes, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner2, kCoverZFoldIn, {},
                                                  kCoverZFoldRows, 1,
                                                  FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>};

// ---- tab printing (4120 not 0): the Vantoro printer's rules; no tray takes index tabs for booklets

inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN = Owned(vantoro::CSR_TABPRINTtoINPUTBIN);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE = Owned(vantoro::CSR_TABPRINTtoPAPERTYPE);
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE = Owned(vantoro::CSR_TABPRINTtoCOLLATE);
inline constexpr RuleSpec CSR_TABPRINTtoNUP = Owned(vantoro::CSR_TABPRINTtoNUP);
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX = Owned(vantoro::CSR_TABPRINTtoDUPLEX);
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE = Owned(vantoro::CSR_TABPRINTtoPAGECOMPOSE);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER = Owned(vantoro::CSR_TABPRINTtoCOVER);
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET = Owned(vantoro::CSR_TABPRINTtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE = Owned(vantoro::CSR_TABPRINTtoSTAPLE);
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH = Owned(vantoro::CSR_TABPRINTtoPUNCH);
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING = Owned(vantoro::CSR_TABPRINTtoFOLDING);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE = Owned(vantoro::CSR_TABPRINTtoPAPERSIZE);
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT = Owned(vantoro::CSR_TABPRINTtoMSIORIENT);
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD = Owned(vantoro::CSR_TABPRINTtoFINISHING_FOLD);
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_FRONT{"CSR_TABPRINTtoFINISHING_FOLD_FRONT", kOwner2, {}, {},
                                                             {}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_BACK{"CSR_TABPRINTtoFINISHING_FOLD_BACK", kOwner2, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET{"CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET",
                                                                   kOwner2, {}, {}, {}};

// ---- OHP insert sheets and paper types by output

// The trays of the OHP insert sheets by size while the sheets are on (481 not 0): the sizes of the tray table
// with the two envelopes, "C4" and "C5" as output sizes only, then the sixth tray's sizes with Auto by its kind
// (810, flag 0, read when the rows reach them).
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr SizeAnswer<8> kOhpEnvelopeSizes[] = {
    {73, {P, P, P, P, P, A, P, P}},
    {71, {P, P, P, P, P, A, P, P}},
};
inline constexpr Arg kOhpEnvelopeOutputRows[] = {
    30, X, P, P, P, P, P, A, P, P,
    28, X, P, P, P, P, P, A, P, P,
};
inline constexpr LONG kOhpSixthTraySizes[] = {286, 284, 43};
constexpr auto OhpSixthTrayRows() {
  std::array<Arg, 2 * std::size(kOhpSixthTraySizes) * 10> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (LONG size : kOhpSixthTraySizes) {
      rows[at++] = run == 0 ? Arg(words::kSameAsPaperSize) : Arg(size);
      rows[at++] = run == 0 ? Arg(size) : Arg(X);
      for (LONG v : SixthTrayAnswers(Flag(0))) rows[at++] = v;
    }
  return rows;
}
// Every "SameAsPaperSize" row of the tray table and the two envelopes, then every output-size row of them, in
// the table's order ("C4" and "C5" follow as output sizes only).
inline constexpr auto kOhpTraySizeRows =
    words::GeneratedRows<10, 2 * (std::size(kTrayTable) + std::size(kOhpEnvelopeSizes))>([](auto line) {
      for (int run = 0; run < 2; ++run) {
        const auto row = [&](const SizeAnswer<8>& s) {
          const auto& a = s.answers;
          line({run == 0 ? Arg(words::kSameAsPaperSize) : Arg(s.size), run == 0 ? Arg(s.size) : Arg(X), a[0], a[1],
                a[2], a[3], a[4], a[5], a[6], a[7]});
        };
        for (const SizeAnswer<8>& s : kTrayTable) row(s);
        for (const SizeAnswer<8>& s : kOhpEnvelopeSizes) row(s);
      }
    });
inline constexpr auto kOhpTrayRows =
    words::Rows(words::Rows(kOhpTraySizeRows, kOhpEnvelopeOutputRows), OhpSixthTrayRows());
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner2, kOhpTrayIn,
                                                           kSourceCols, kOhpTrayRows, 1, OhpSheetsOff, {},
                                                           SixthTrayOfKind5, FlagCall::AtFirstFlagRow};

inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN = Owned(cremlo::CSR_INPUTBINtoOHPINSERTSHEETBIN);
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET = Owned(teskar4::CSR_OFFSETCATCHtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET = Owned(teskar4::CSR_OFFSETUNITtoOHPINSERTSHEET);

// Only the high-capacity stacker excludes OHP insert sheets.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpCols[] = {1, 0};
inline constexpr Arg kSelectionOhpRows[] = {
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner2,
                                                              kSelectionOhpIn, kSelectionOhpCols, kSelectionOhpRows};

// Paper types the high-capacity stacker (444 = 1) does not take from the bypass, by automatic selection or as
// the paper of covers from the bypass; the rows apply only with the finisher of type 16.
int WithoutFinisher16(CMemberLists& owner, CAttrSet& set, int* result);
int CoverNotFromBypassOrWithoutFinisher16(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kStackerTypes[] = {84, 85, 92, 93, 96, 97, 18, 26, 68, 58, 87, 98, 99, 3, 6};
inline constexpr Arg kSelectionCols[] = {0, 1};
inline constexpr RuleInput kSelectionTypeIn[] = {{265}, {388}, {444}};
inline constexpr auto kSelectionTypeRows =
    LinesOf<4>(kStackerTypes, [](LONG t) { return std::array<Arg, 4>{4, t, A, P}; });
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner2, kSelectionTypeIn,
                                                      kSelectionCols, kSelectionTypeRows, 1, WithoutFinisher16};
inline constexpr RuleInput kSelectionApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr auto kSelectionApsTypeRows =
    LinesOf<4>(kStackerTypes, [](LONG t) { return std::array<Arg, 4>{7, t, A, P}; });
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner2,
                                                         kSelectionApsTypeIn, kSelectionCols, kSelectionApsTypeRows,
                                                         1, WithoutFinisher16};
inline constexpr RuleInput kCoverSelectionIn[] = {{388}, {444}};
inline constexpr auto kCoverSelectionRows =
    LinesOf<3>(kStackerTypes, [](LONG t) { return std::array<Arg, 3>{t, A, P}; });
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner2, kCoverSelectionIn,
                                                       kSelectionCols, kCoverSelectionRows, 1,
                                                       CoverNotFromBypassOrWithoutFinisher16};

// Paper types that are not stapled from the bypass, by automatic selection or as the paper of covers from the
// bypass; the rows apply only with a staple position (326 not 0).
int Unstapled(CMemberLists& owner, CAttrSet& set, int* result);
int CoverNotFromBypassOrUnstapled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kNoStapleTypes[] = {84, 85, 92, 93, 96, 97, 18, 26, 59, 60, 68, 58, 87, 98, 99, 6, 3};
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}};
inline constexpr auto kStapleTypeRows = LinesOf<3>(kNoStapleTypes, [](LONG t) { return std::array<Arg, 3>{4, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner2, kStapleTypeIn, {}, kStapleTypeRows,
                                                1, Unstapled};
inline constexpr RuleInput kStapleApsTypeIn[] = {{265}, {4102}};
inline constexpr auto kStapleApsTypeRows =
    LinesOf<3>(kNoStapleTypes, [](LONG t) { return std::array<Arg, 3>{7, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner2, kStapleApsTypeIn, {},
                                                   kStapleApsTypeRows, 1, Unstapled};
inline constexpr RuleInput kCoverStapleIn[] = {{388}};
inline constexpr auto kCoverStapleRows = LinesOf<2>(kNoStapleTypes, [](LONG t) { return std::array<Arg, 2>{t, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner2, kCoverStapleIn, {},
                                                  kCoverStapleRows, 1, CoverNotFromBypassOrUnstapled};

}  // namespace vantoro::v2
