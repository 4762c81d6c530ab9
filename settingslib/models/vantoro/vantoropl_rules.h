// The constraint rules and the device-option converter of CQvDdmVantoroPL: envelopes as postcards from
// automatic selection and the sixth tray of kind 5, and the envelope paper type of automatic selection among
// the special papers.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/vantoro/vantoro_rules.h"
#include "settingslib/rules/common_rules.h"

namespace vantoro::pl {

inline constexpr const char* kOwner = "CQvDdmVantoroPL";

// ---- paper size against the trays: the Vantoro sizes but the envelopes, then postcards and envelopes

inline constexpr size_t kOtherSizes = 26;
inline constexpr auto kOtherSizeList = [] {
  std::array<LONG, kOtherSizes> sizes{};
  for (size_t i = 0; i < kOtherSizes; ++i) sizes[i] = kTrayTable[i].size;
  if (std::size(kTrayTable) != kOtherSizes + 4 || kTrayTable[kOtherSizes].size != 73)
    throw "the Vantoro tray table ends with the four envelopes";
  return sizes;
}();
constexpr std::array<LONG, 8> TrayAnswers(LONG size) {
  for (const SizeAnswer<8>& s : kTrayTable)
    if (s.size == size) return s.answers;
  throw "a size without its tray answers";
}
// Postcards and envelopes: from Auto only with the sixth tray of kind 5 (810, flag 0, read when the rows reach
// them), else from the bypass and that tray.
inline constexpr LONG kPostcardSizes[] = {43, 73, 71, 30, 28};
constexpr std::array<LONG, 8> PostcardAnswers(LONG) { return {Flag(0), P, P, P, P, A, P, A}; }
inline constexpr auto kOtherSizeRows =
    EffectiveSizeRows<kOtherSizeList, 0, 8>(kSameAsPaperFirst, {}, TrayAnswers);
inline constexpr auto kSizeRows =
    words::Rows(kOtherSizeRows, EffectiveSizeRows<kPostcardSizes, 0, 8>(kSameAsPaperFirst, {}, PostcardAnswers));

// 3. Sizes by paper source.
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSizeRows, 1, nullptr, {}, SixthTrayOfKind5,
                                                     FlagCall::AtFirstFlagRow};
// 4. The OHP insert-sheet tray by the size, while the insert sheets are not off.
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpTraySizeIn,
                                                           kSourceCols, kSizeRows, 1, OhpSheetsOff, {},
                                                           SixthTrayOfKind5, FlagCall::AtFirstFlagRow};

// 5 to 7. A cover or interposer sheet that is on, by the size and its tray; envelopes also from Tray6 of
// kind 5.
constexpr std::array<LONG, 7> CoverTrayAnswersPL(LONG size) {
  for (LONG postcard : kPostcardSizes)
    if (postcard == size) return {P, P, P, P, A, P, A};
  return CoverTrayAnswers(size);
}
inline constexpr auto kCoverTrayRows =
    EffectiveSizeRows<kCoverTraySizes, 1, 7>(kSameAsPaperFirst, {1}, CoverTrayAnswersPL);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTrayRows};

// ---- the envelope paper type of automatic selection (4102 = 26) among the special papers

// 8. One-sided only: the same paper types from the bypass tray and by automatic selection.
inline constexpr auto kDuplexTypeRows = words::Rows(
    LinesOf<6>(kOneSidedBypassTypes, [](LONG t) { return std::array<Arg, 6>{t, X, words::kTray5, A, P, P}; }),
    LinesOf<6>(kOneSidedBypassTypes, [](LONG t) { return std::array<Arg, 6>{X, t, words::kAutoTray, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// The coated paper's rows after the table: the finisher type, read once, picks the row of kind 3 or of kind 4;
// another kind has none.
inline int CoatedRowsOfFinisher(CMemberLists&, CAttrSet& set) {
  const LONG kind = GetAttrInt(&set, 807);
  return kind == 3 ? 0 : kind == 4 ? 1 : -1;
}

// 9. By the folding kind.
using FoldApsTypes = FoldTypeGroups<kFromAuto>;
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{
    "CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsTypeIn, kFoldTypeCols, FoldApsTypes::kRows, 1, nullptr,
    FoldApsTypes::kGroups, NotSaddleStitchedFlag, FlagCall::AtFirstFlagRow, CoatedRowsOfFinisher,
    GroupCall::AfterOwnRows};

// 10. By the finishing bin: the rows as before.
using BinApsTypes = BinTypeGroups<kBinTypes, kFromAuto>;
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{
    "CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kBinApsTypeIn, kFinishingBinCols, BinApsTypes::kRows, 1, nullptr,
    BinApsTypes::kGroups, nullptr, FlagCall::BeforeRows, CoatedRowsOfFinisher, GroupCall::AfterOwnRows};

// 11. Not punched.
inline constexpr auto kPunchApsTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{words::kAutoTray, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};

// 12. Not stapled; the rows apply only with a staple position.
inline constexpr auto kStapleApsTypeRows =
    LinesOf<3>(kUnstapledTypes, [](LONG t) { return std::array<Arg, 3>{words::kAutoTray, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kStapleApsTypeIn, {},
                                                   kStapleApsTypeRows, 1, NoStaple};

// 13. Not Z-folded.
inline constexpr auto kZFoldApsTypeRows =
    LinesOf<4>(kZFoldRefusedTypes, [](LONG t) { return std::array<Arg, 4>{words::kAutoTray, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsTypeIn, {},
                                                      kZFoldApsTypeRows};

// ---- device options

// Without the envelope fuser (9485) envelope paper becomes plain paper, and the envelope paper type of
// automatic selection "Anything".
class DEVAC_FuserTray : public CAttrConverter {
 public:
  explicit DEVAC_FuserTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FuserTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace vantoro::pl
