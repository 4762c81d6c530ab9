// The constraint rules of CQvDdmVantoro2PL: the tab tray for covers, output by the finisher of type 4 and the
// mailbox bins, punching into a mailbox, folding by the finisher, and the device rules on the finisher, the
// punch unit and the mailbox sorter.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/vantoro/vantoro2_device.h"
#include "settingslib/models/vantoro/vantoro2_rules.h"
#include "settingslib/models/vantoro/vantoro2pl.h"

namespace vantoro::v2pl {

using namespace vantoro::v2;

inline constexpr const char* kOwnerPL = "CQvDdmVantoro2PL";

constexpr RuleSpec OwnedPL(const RuleSpec& spec) { return common::OwnedBy(spec, kOwnerPL); }

// ---- covers and interposer sheets by size, the tab tray (264) as a further column

constexpr std::array<LONG, 8> CoverTrayT1Answers(LONG size) {
  const std::array<LONG, 7> a = v2::CoverTrayAnswers(size);
  constexpr LONG kTabTraySizes[] = {8, 12, 259, 280, 14, 5, 276, 3, 281, 44, 258, 257, 283, 282};
  LONG tab = P;
  for (LONG s : kTabTraySizes)
    if (s == size) tab = A;
  return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], tab};
}
inline constexpr Arg kCoverTrayT1Cols[] = {1, 3, 2, 257, 4, 11, 283, 264};
inline constexpr auto kCoverTrayT1Rows =
    EffectiveSizeRows<kCoverTraySizes, 1, 8>(kSameAsPaperFirst, {1}, CoverTrayT1Answers);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwnerPL, kFrontCoverTrayIn,
                                                        kCoverTrayT1Cols, kCoverTrayT1Rows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwnerPL, kBackCoverTrayIn,
                                                       kCoverTrayT1Cols, kCoverTrayT1Rows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwnerPL,
                                                         kInsertSheetTrayIn, kCoverTrayT1Cols, kCoverTrayT1Rows};

// ---- paper types by output: the high-capacity stacker by the finisher's type (807), the mailbox bins

int CoverNotFromBypass(CMemberLists& owner, CAttrSet& set, int* result);
// The finisher's type read once: 16 the first rows, 4 the second, any other none.
int FinisherType16Or4(CMemberLists& owner, CAttrSet& set);
// The stacker's paper types with the finisher of type 4.
inline constexpr LONG kStackerTypes4[] = {18, 26, 68, 58, 87, 98, 99, 3, 6};
inline constexpr auto kSelectionType4Rows =
    LinesOf<4>(kStackerTypes4, [](LONG t) { return std::array<Arg, 4>{4, t, A, P}; });
inline constexpr RuleGroup kSelectionTypeGroups[] = {{0, 0, kSelectionTypeRows}, {0, 0, kSelectionType4Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwnerPL, kSelectionTypeIn,
                                                      kSelectionCols, {}, 1, nullptr, kSelectionTypeGroups, nullptr,
                                                      FlagCall::BeforeRows, FinisherType16Or4};
inline constexpr auto kSelectionApsType4Rows =
    LinesOf<4>(kStackerTypes4, [](LONG t) { return std::array<Arg, 4>{7, t, A, P}; });
inline constexpr RuleGroup kSelectionApsTypeGroups[] = {{0, 0, kSelectionApsTypeRows}, {0, 0, kSelectionApsType4Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwnerPL,
                                                         kSelectionApsTypeIn, kSelectionCols, {}, 1, nullptr,
                                                         kSelectionApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                         FinisherType16Or4};
inline constexpr auto kCoverSelection4Rows =
    LinesOf<3>(kStackerTypes4, [](LONG t) { return std::array<Arg, 3>{t, A, P}; });
inline constexpr RuleGroup kCoverSelectionGroups[] = {{0, 0, kCoverSelectionRows}, {0, 0, kCoverSelection4Rows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwnerPL, kCoverSelectionIn,
                                                       kSelectionCols, {}, 1, CoverNotFromBypass,
                                                       kCoverSelectionGroups, nullptr, FlagCall::BeforeRows,
                                                       FinisherType16Or4};

// A mailbox bin (444: 3 to 12) takes the plain, recycled, user and punched paper types only, from the bypass
// or by automatic selection, and as the paper of a cover from the bypass.
int MailBinPaperTypes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE{"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", kOwnerPL, {}, {},
                                                              {}, 1, MailBinPaperTypes};
int MailBinCoverPaperTypes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPUTSELECT_MAILBINtoCOVERPAPERTYPE{"CSR_OUTPUTSELECT_MAILBINtoCOVERPAPERTYPE",
                                                                   kOwnerPL, {}, {}, {}, 1, MailBinCoverPaperTypes};

// The finisher's bins by size with the finisher of type 16 or 4; "B5", "7.25X10.5", "16KAI" and "16KAIW" into
// the booklet tray with type 16 only.
constexpr std::array<LONG, 3> OutBinPlainAnswers(LONG size) {
  for (const SizeAnswer<3>& s : kOutBinTable)
    if (s.size == size) return s.answers;
  throw "an output bin size without its answers";
}
inline constexpr LONG kOutBinSizesC5[] = {70,  11,  8,   88,  12,  6,   259, 280, 14, 5,  276, 3,  281, 44, 260,
                                          261, 284, 285, 286, 257, 282, 43,  82,  278, 279, 73, 71, 30, 28};
inline constexpr LONG kOutBinSmallSizes[] = {13, 7, 258, 283};
inline constexpr auto kOutBinPlainRows =
    EffectiveSizeRows<kOutBinSizesC5, 0, 3>(kSameAsPaperFirst, {}, OutBinPlainAnswers);
inline constexpr auto kOutBin16Rows =
    words::Rows(kOutBinPlainRows, EffectiveSizeRows<kOutBinSmallSizes, 0, 3>(
                                      kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, A, P}; }));
inline constexpr auto kOutBin4Rows =
    words::Rows(kOutBinPlainRows, EffectiveSizeRows<kOutBinSmallSizes, 0, 3>(
                                      kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; }));
inline constexpr RuleGroup kOutBinGroups[] = {{0, 0, kOutBin16Rows}, {0, 0, kOutBin4Rows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwnerPL, kOutBinSizeIn, kOutBinCols, {}, 1,
                                                nullptr, kOutBinGroups, nullptr, FlagCall::BeforeRows,
                                                FinisherType16Or4};

// A mailbox bin takes these effective sizes only. The bin, read once, chooses its rows, each of which names it;
// any other output selection allows without a row.
int MailBinRows(CMemberLists& owner, CAttrSet& set);
inline constexpr LONG kMailBinSizes[] = {8, 12, 9, 13, 283, 282, 258, 257, 1, 14, 5, 44, 276, 3, 281, 7, 259, 280};
template <LONG Bin>
constexpr auto MailBinSizeRows() {
  constexpr Arg kOtherRow[] = {X, X, Bin, P};
  return words::Rows(
      words::Rows(
          words::Rows(LinesOf<4>(kMailBinSizes, [](LONG s) { return std::array<Arg, 4>{267, s, Bin, A}; }),
                      LinesOf<4>(words::kUserSizes, [](LONG s) { return std::array<Arg, 4>{267, s, Bin, A}; })),
          LinesOf<4>(kMailBinSizes, [](LONG s) { return std::array<Arg, 4>{s, X, Bin, A}; })),
      kOtherRow);
}
inline constexpr auto kMailBin3Rows = MailBinSizeRows<3>();
inline constexpr auto kMailBin4Rows = MailBinSizeRows<4>();
inline constexpr auto kMailBin5Rows = MailBinSizeRows<5>();
inline constexpr auto kMailBin6Rows = MailBinSizeRows<6>();
inline constexpr auto kMailBin7Rows = MailBinSizeRows<7>();
inline constexpr auto kMailBin8Rows = MailBinSizeRows<8>();
inline constexpr auto kMailBin9Rows = MailBinSizeRows<9>();
inline constexpr auto kMailBin10Rows = MailBinSizeRows<10>();
inline constexpr auto kMailBin11Rows = MailBinSizeRows<11>();
inline constexpr auto kMailBin12Rows = MailBinSizeRows<12>();
inline constexpr RuleGroup kMailBinGroups[] = {
    {0, 0, kMailBin3Rows}, {0, 0, kMailBin4Rows}, {0, 0, kMailBin5Rows},  {0, 0, kMailBin6Rows},
    {0, 0, kMailBin7Rows}, {0, 0, kMailBin8Rows}, {0, 0, kMailBin9Rows},  {0, 0, kMailBin10Rows},
    {0, 0, kMailBin11Rows}, {0, 0, kMailBin12Rows}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwnerPL, kOutputSelectionIn,
                                                        {}, {}, 1, nullptr, kMailBinGroups, nullptr,
                                                        FlagCall::BeforeRows, MailBinRows};

// Punch positions by the size and the holes. With punching on the output selection is read once: a mailbox
// bin takes no "MixSize" and punches by the mailbox sizes, any other bin by the plain punch fact.
int MailBinOrOtherBin(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kNoPunchRows[] = {
    0, A,
};
inline constexpr Arg kMailBinPunchRows[] = {
    1542, P,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr Arg kOtherBinPunchRows[] = {
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
// The mailbox bins' punch flags of the effective size; a user paper in the paper size takes every position.
inline constexpr SizeAnswer<3> kMailBinPunchSizes[] = {
    {9,   {1, 1, 1}}, {13,  {1, 1, 0}}, {7,   {1, 1, 1}}, {259, {1, 1, 0}},
    {1,   {1, 1, 1}}, {258, {1, 1, 1}}, {283, {1, 1, 1}},
};
inline constexpr auto kMailBinPunchFactRows =
    words::Rows(EffectiveSizeRows(tembrol::kPaperThenOutput, kMailBinPunchSizes),
                LinesOf<5>(words::kUserSizes, [](LONG u) { return std::array<Arg, 5>{u, 267, 3, 3, 3}; }));
inline constexpr FactSpec kMailBinPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX", kPunchFactIn,
                                            tembrol::kPunchHoleCols, kMailBinPunchFactRows};
inline constexpr RuleGroup kPunchGroups[] = {
    {0, 0, kMailBinPunchRows, nullptr, MaskFlags<&CQvDdmVantoro2PL::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX>},
    {0, 0, kOtherBinPunchRows, nullptr, MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION>},
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwnerPL, kPunchPositionIn, {}, kNoPunchRows, 1, nullptr, kPunchGroups, nullptr,
    FlagCall::AtFirstFlagRow, MailBinOrOtherBin, GroupCall::AfterOwnRows};

// ---- folding by paper type: the heavier and coated third types by the finisher's type

inline constexpr LONG kFinisherFoldTypes[] = {84, 85, 92, 93, 59, 60};
template <size_t Lead>
constexpr auto FoldTypeRowsPL(std::array<Arg, Lead> lead, size_t typeAt, LONG finisher) {
  constexpr size_t kStride = Lead + 1 + 5;
  std::array<Arg, kStride * (std::size(v2::kFoldTypes) - std::size(kFinisherFoldTypes))> common{};
  std::array<Arg, kStride * std::size(kFinisherFoldTypes)> tail{};
  size_t at = 0, tailAt = 0;
  auto put = [&](auto& rows, size_t& i, LONG type, const std::array<LONG, 5>& answers) {
    for (size_t k = 0; k <= Lead; ++k) rows[i++] = k == typeAt ? Arg(type) : lead[k < typeAt ? k : k - 1];
    for (LONG v : answers) rows[i++] = v;
  };
  for (const FoldType& f : v2::kFoldTypes) {
    bool byFinisher = false;
    for (LONG t : kFinisherFoldTypes) byFinisher = byFinisher || t == f.type;
    if (!byFinisher) put(common, at, f.type, f.answers);
  }
  for (LONG t : kFinisherFoldTypes)
    put(tail, tailAt, t,
        finisher == 4 ? std::array<LONG, 5>{A, A, A, P, P} : std::array<LONG, 5>{A, P, P, P, P});
  std::array<Arg, common.size() + tail.size()> rows{};
  for (size_t i = 0; i < common.size(); ++i) rows[i] = common[i];
  for (size_t i = 0; i < tail.size(); ++i) rows[common.size() + i] = tail[i];
  return rows;
}
inline constexpr auto kFoldType16Rows = FoldTypeRowsPL<1>({4}, 1, 16);
inline constexpr auto kFoldType4Rows = FoldTypeRowsPL<1>({4}, 1, 4);
// The rows of the types every finisher shares, then the rows of the finisher's types by its type.
template <const auto& With16, const auto& With4, size_t Stride>
struct FoldRowParts {
  static constexpr size_t kCommon = With16.size() - Stride * std::size(kFinisherFoldTypes);
  static constexpr std::span<const Arg> kCommonRows{With16.data(), kCommon};
  static constexpr RuleGroup kGroups[] = {{0, 0, std::span<const Arg>(With16).subspan(kCommon)},
                                          {0, 0, std::span<const Arg>(With4).subspan(kCommon)}};
};
// The finisher's type, asked once none of the shared rows matched: 16 the first group, 4 the second, any other
// no further rows.
int FinisherFoldRows(CMemberLists& owner, CAttrSet& set);
using FoldTypeParts = FoldRowParts<kFoldType16Rows, kFoldType4Rows, 7>;
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwnerPL, v2::kFoldTypeIn, v2::kFoldTypeCols,
                                                 FoldTypeParts::kCommonRows, 1, nullptr, FoldTypeParts::kGroups,
                                                 nullptr, FlagCall::BeforeRows, FinisherFoldRows,
                                                 GroupCall::AfterOwnRows};
inline constexpr auto kFoldApsType16Rows = FoldTypeRowsPL<1>({7}, 1, 16);
inline constexpr auto kFoldApsType4Rows = FoldTypeRowsPL<1>({7}, 1, 4);
using FoldApsTypeParts = FoldRowParts<kFoldApsType16Rows, kFoldApsType4Rows, 7>;
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwnerPL, v2::kFoldApsTypeIn,
                                                    v2::kFoldTypeCols, FoldApsTypeParts::kCommonRows, 1, nullptr,
                                                    FoldApsTypeParts::kGroups, nullptr, FlagCall::BeforeRows,
                                                    FinisherFoldRows, GroupCall::AfterOwnRows};
inline constexpr auto kCoverFold16Rows = FoldTypeRowsPL<0>({}, 0, 16);
inline constexpr auto kCoverFold4Rows = FoldTypeRowsPL<0>({}, 0, 4);
using CoverFoldParts = FoldRowParts<kCoverFold16Rows, kCoverFold4Rows, 6>;
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwnerPL, v2::kCoverFoldIn, v2::kFoldTypeCols,
                                                CoverFoldParts::kCommonRows, 1, CoverNotFromBypass,
                                                CoverFoldParts::kGroups, nullptr, FlagCall::BeforeRows,
                                                FinisherFoldRows, GroupCall::AfterOwnRows};

// ---- punching into a bin, stapling by paper type, OHP insert sheets and the mailbox choice

// Punching only into the finisher's main tray, the finisher or a mailbox bin; nothing else is allowed.
inline constexpr RuleInput kBinPunchIn[] = {{344}, {266}};
inline constexpr Arg kBinPunchRows[] = {
    0, X,  A,
    X, 23, A,
    X, 12, A,
    X, 2,  A,
    X, 3,  A,
    X, 4,  A,
    X, 5,  A,
    X, 6,  A,
    X, 7,  A,
    X, 8,  A,
    X, 9,  A,
    X, 10, A,
    X, 11, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwnerPL, kBinPunchIn, {},
                                                    kBinPunchRows, 0};

// Paper types that are not stapled, by the finisher's type: all seventeen with type 16, nine otherwise.
inline constexpr LONG kNoStapleTypesOther[] = {18, 26, 68, 58, 87, 98, 99, 6, 3};
inline constexpr auto kStapleTypeOtherRows =
    LinesOf<3>(kNoStapleTypesOther, [](LONG t) { return std::array<Arg, 3>{4, t, P}; });
inline constexpr RuleGroup kStapleTypeGroups[] = {{807, 16, v2::kStapleTypeRows}, {0, 0, kStapleTypeOtherRows}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwnerPL, v2::kStapleTypeIn, {}, {}, 1, Unstapled,
                                                kStapleTypeGroups};
inline constexpr auto kStapleApsTypeOtherRows =
    LinesOf<3>(kNoStapleTypesOther, [](LONG t) { return std::array<Arg, 3>{7, t, P}; });
inline constexpr RuleGroup kStapleApsTypeGroups[] = {{807, 16, v2::kStapleApsTypeRows}, {0, 0, kStapleApsTypeOtherRows}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwnerPL, v2::kStapleApsTypeIn, {}, {}, 1,
                                                   Unstapled, kStapleApsTypeGroups};
inline constexpr auto kCoverStapleOtherRows =
    LinesOf<2>(kNoStapleTypesOther, [](LONG t) { return std::array<Arg, 2>{t, P}; });
inline constexpr RuleGroup kCoverStapleGroups[] = {{807, 16, kCoverStapleRows}, {0, 0, kCoverStapleOtherRows}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwnerPL, kCoverStapleIn, {}, {}, 1,
                                                  CoverNotFromBypassOrUnstapled, kCoverStapleGroups};

// The high-capacity stacker and the mailbox bins exclude OHP insert sheets.
inline constexpr Arg kSelectionOhpRows[] = {
    1,  P, A,
    3,  P, A,
    4,  P, A,
    5,  P, A,
    6,  P, A,
    7,  P, A,
    8,  P, A,
    9,  P, A,
    10, P, A,
    11, P, A,
    12, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwnerPL,
                                                              v2::kSelectionOhpIn, kSelectionOhpCols, kSelectionOhpRows};

// The system chooses the mailbox bin only with the mailbox sorter (772).
inline constexpr RuleInput kMailboxIn[] = {{972}, {772}};
inline constexpr Arg kMailboxCols[] = {1, 0};
inline constexpr Arg kMailboxRows[] = {
    0, A, A,
    1, A, P,
};
inline constexpr RuleSpec CSR_MAILBOX{"CSR_MAILBOX", kOwnerPL, kMailboxIn, kMailboxCols, kMailboxRows};

// Index tabs from the tab tray (264) as a cover or interposer sheet only without folding or saddle stitching.
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_FRONT = OwnedPL(vantoro::CSR_TABPRINTtoFINISHING_FOLD_FRONT);
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_BACK = OwnedPL(vantoro::CSR_TABPRINTtoFINISHING_FOLD_BACK);
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET =
    OwnedPL(vantoro::CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET);

// ---- device rules: the booklet and folded-paper trays, the punch unit and the mailbox sorter by the finisher

inline constexpr Arg kFinisherTraysRows[] = {
    0, 1, X, P,
    0, X, 1, P,
    4, 0, X, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwnerPL, v2::kFinisherTraysIn,
                                                       {}, kFinisherTraysRows};
inline constexpr Arg kFinisherPunchRows[] = {
    0,  2, P,
    0,  3, P,
    0,  4, P,
    16, 3, P,
    4,  0, P,
    4,  4, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwnerPL, v2::kFinisherPunchIn, {},
                                                     kFinisherPunchRows};
inline constexpr RuleInput kFinisherMailboxIn[] = {{807}, {794}, {772}};
inline constexpr Arg kFinisherMailboxRows[] = {
    4,  X, 1, P,
    16, 0, 1, P,
    0,  0, 0, A,
    0,  X, X, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwnerPL,
                                                          kFinisherMailboxIn, {}, kFinisherMailboxRows};

}  // namespace vantoro::v2pl
