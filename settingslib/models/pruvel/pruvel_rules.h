// The constraint rules and device-option members of CQvDdmPruvel.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace pruvel {

using namespace rule_values;
using kelvaro::OneOf;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmPruvel";
using Model = CQvDdmPruvel;

// ---- user-paper ranges (short edge, long edge in 0.1 mm)

bool OneTrayFeederAlso(LONG shortEdge, LONG longEdge);
bool StackerAlso(LONG shortEdge, LONG longEdge);
bool StapleAlso(LONG shortEdge, LONG longEdge);
inline constexpr PaperWindow kFeederWindow{1397, 3300, 1820, 4880};
inline constexpr PaperWindow kTwoTrayFeederWindow{1820, 2410, 2970, 3300};
inline constexpr PaperWindow kOneTrayFeederWindow{1820, 3300, 2100, 4880, OneTrayFeederAlso};
inline constexpr PaperWindow kPrintableWindow{1000, 3300, 1480, 4880};
inline constexpr PaperWindow kDuplexWindow{1397, 3300, 1820, 4880};
inline constexpr PaperWindow kHighCapacityStackerWindow{1820, 3300, 1820, 4880};
inline constexpr PaperWindow kStackerWindow{1820, 3300, 2030, 4880, StackerAlso};
inline constexpr PaperWindow kStapleWindow{1820, 2970, 2030, 4320, StapleAlso};
inline constexpr PaperWindow kSaddleWindow{2100, 3300, 2794, 4572};
inline constexpr PaperWindow kFolioWindow{2100, 3300, 2794, 4572};
// Whether the custom paper (555, 556, either order) lies within the window; false with an edge missing.
bool CustomPaperWithin(const CAttrSet* set, const PaperWindow& window);
// The custom paper's short and long edge, each side read once (-1 for one missing).
struct CustomEdges {
  LONG shortEdge, longEdge;
};
CustomEdges CustomPaperEdges(const CAttrSet* set);
bool EdgesWithin(const CustomEdges& edges, const PaperWindow& window);
// The staple bits of the effective output size, a user paper's by the staple window given and the saddle window.
int StapleBits(CDrvQvBase& object, const CAttrSet* set, const PaperWindow& stapleWindow);

// ---- paper size and paper source

// 1. "A1", "A2" and "10X11" only onto another output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE = common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 2. The trays that take each effective output size. Columns "Auto", "Tray1" to "Tray4", "Tray6" and "Tray7"
// of the two-tray feeder, the bypass tray, "Tray6" of the one-tray feeder; a user paper by its flags feeder
// (0), two-tray (20) and one-tray (40), the custom paper by its own (60, 80, 100).
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 273, 268, 4, 274};
inline constexpr LONG kSourceFixedSizes[] = {70,  11,  9,   8,   88,  13,  12,  6,   7,   259, 1,   280, 14,  5,  276,
                                             3,   281, 44,  315, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282, 43,
                                             82,  278, 279};
inline constexpr LONG kAnyTray[] = {9, 13, 7, 1};
inline constexpr LONG kLargeSizes[] = {8, 12, 14, 5, 3, 315, 260, 261, 284, 285, 286, 258, 257, 283, 282};
inline constexpr LONG kSmallSizes[] = {11, 6};
inline constexpr LONG kBypassOnly[] = {70, 88, 280, 276, 281, 44, 43, 82, 278, 279};
inline constexpr int kCustomFlags = 60;
constexpr std::array<LONG, 9> SourceAnswers(LONG size) {
  if (OneOf(size, kAnyTray)) return {A, A, A, A, A, A, A, A, A};
  if (OneOf(size, kLargeSizes)) return {A, P, P, A, A, P, P, A, A};
  if (OneOf(size, kSmallSizes)) return {A, P, P, A, A, P, P, A, P};
  if (size == 314) return {A, P, P, A, A, A, A, A, A};
  if (size == 259) return {A, P, P, P, P, P, P, A, A};
  if (OneOf(size, kBypassOnly)) return {P, P, P, P, P, P, P, A, P};
  const LONG f = UserFlag(size, 0), two = UserFlag(size, 20), one = UserFlag(size, 40);
  return {f, P, P, f, f, two, two, A, one};
}
inline constexpr Arg kCustomSourceRows[] = {
    kSameAsPaperSize, 256, Flag(60), P, P, Flag(60), Flag(60), Flag(80), Flag(80), A, Flag(100),
};
// Rows over the fixed sizes and the user papers: each size at its own size, the custom paper ("UserSetting",
// `custom`) after the fixed sizes and before the user papers; then each size as the output size.
template <const auto& Fixed, auto Answers, size_t Cols, size_t N>
constexpr auto RowsWithCustomBeforeUsers(const Arg (&custom)[N]) {
  constexpr auto fixed = EffectiveSizeRows<Fixed, 0, Cols>(kSameAsPaperFirst, {}, Answers);
  constexpr auto user = EffectiveSizeRows<kUserSizes, 0, Cols>(kSameAsPaperFirst, {}, Answers);
  std::array<Arg, fixed.size() + N + user.size()> rows{};
  size_t at = 0;
  const auto put = [&](const auto& from, size_t first, size_t count) {
    for (size_t i = 0; i < count; ++i) rows[at++] = from[first + i];
  };
  put(fixed, 0, fixed.size() / 2);
  put(custom, 0, N);
  put(user, 0, user.size() / 2);
  put(fixed, fixed.size() / 2, fixed.size() / 2);
  put(user, user.size() / 2, user.size() / 2);
  return rows;
}
// The paper-source rows so.
template <auto Answers, size_t Cols, size_t N>
constexpr auto SourceRowsWithCustom(const Arg (&custom)[N]) {
  return RowsWithCustomBeforeUsers<kSourceFixedSizes, Answers, Cols>(custom);
}
inline constexpr auto kSourceRows = SourceRowsWithCustom<SourceAnswers, 9>(kCustomSourceRows);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols, kSourceRows, P, nullptr, {},
    JoinFlags<ThreeFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<ThreeFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING>, kCustomFlags>>};

// 3. With OHP interleaving on (481), the interleaving tray by the effective output size, as the paper sources;
// not tested while the paper comes from "Tray6" of the one-tray feeder.
int OhpInterleavingChecked(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kOhpSizes[] = {11, 9,  8, 13,  12,  6,   7,   259, 1,   14,  5,  3,
                                     315, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282};
inline constexpr auto kOhpRows = EffectiveSizeRows<kOhpSizes, 0, 9>(kSameAsPaperFirst, {}, SourceAnswers);
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpSizeIn, kTrayCols, kOhpRows,
                                                  P, OhpInterleavingChecked};

// 4. A user paper outside the printable range, as the paper or the output size.
inline constexpr auto kPrintableRows = GeneratedRows<3, 2 * std::size(kUserSizes)>([](auto line) {
  for (LONG size : kUserSizes) line({kSameAsPaperSize, size, UserFlag(size)});
  for (LONG size : kUserSizes) line({size, X, UserFlag(size)});
});
inline constexpr RuleInput kSizeIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kSizeIn, {}, kPrintableRows, A, nullptr, {},
    SlotFlags<&Model::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// ---- duplex, staple position, output and paper type

// 5. One side only for the small papers; a user paper (flags 0 to 19) and the custom paper (flag 20) on both
// sides within the duplex range.
inline constexpr LONG kOneSidedSizes[] = {88, 70, 43, 278, 279};
constexpr std::array<LONG, 3> DuplexAnswers(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  return {A, P, P};
}
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr Arg kCustomDuplexRows[] = {
    kSameAsPaperSize, 256, A, Flag(20), Flag(20),
};
inline constexpr auto kDuplexOutRows = RowsWithCustomBeforeUsers<kOneSidedSizes, DuplexAnswers, 3>(kCustomDuplexRows);
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmKelvaro_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// 6. Corner staples need either staple bit, saddle stitching a saddle bit, both asked at the first corner row;
// once none of those matched, the double staples by the sheet's turn (the portrait operation's flag starts from
// the orientation).
inline constexpr RuleInput kStaplePositionIn[] = {{320}};
inline constexpr Arg kStapleAnyRows[] = {
    0,  A,
    9,  A,
    10, A,
    2,  AnyFlag(0, 1),
    4,  AnyFlag(0, 1),
    8,  AnyFlag(0, 1),
    6,  AnyFlag(0, 1),
    11, AnyFlag(4, 5),
};
// The double staples on an upright sheet: bit 0 for the left and right pair, bit 1 for the upper and bottom
// pair; on a turned sheet the other way round.
inline constexpr Arg kStapleUprightRows[] = {
    1, Flag(0),
    5, Flag(0),
    3, Flag(1),
    7, Flag(1),
};
inline constexpr Arg kStapleTurnedRows[] = {
    1, Flag(1),
    5, Flag(1),
    3, Flag(0),
    7, Flag(0),
};
inline constexpr RuleGroup kStapleSheetGroups[] = {{0, 0, kStapleUprightRows}, {0, 0, kStapleTurnedRows}};
inline constexpr auto kUpright = PortraitTest<&CQvDdmKelvaro90::LO_CSR_IS_PAPER_IN_PORTRAIT>;
inline int StapleSheet(CMemberLists& owner, CAttrSet& set) { return kUpright(owner, set) ? 0 : 1; }
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, {}, kStapleAnyRows, P, nullptr, kStapleSheetGroups,
    MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow, StapleSheet,
    GroupCall::AfterOwnRows};

// 7. The small papers go to no stacker; a user paper by its high-capacity stacker (0) and stacker (20) flags,
// the custom paper by its own (40, 60).
inline constexpr LONG kNoStackerSizes[] = {11, 70, 88, 279, 43, 82, 278, 6};
constexpr std::array<LONG, 4> StackerAnswers(LONG size) {
  if (words::IsUserSize(size)) return {A, A, UserFlag(size), UserFlag(size, 20)};
  return {A, A, P, P};
}
inline constexpr Arg kOutputSelectionCols[] = {0, 14, 1, 18};
inline constexpr Arg kCustomStackerRows[] = {
    kSameAsPaperSize, 256, A, A, Flag(40), Flag(60),
};
inline constexpr auto kOutSelectionRows =
    RowsWithCustomBeforeUsers<kNoStackerSizes, StackerAnswers, 4>(kCustomStackerRows);
inline constexpr RuleInput kOutSelectionIn[] = {{262}, {8}, {444}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{
    "CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kOutSelectionIn, kOutputSelectionCols, kOutSelectionRows, A, nullptr, {},
    JoinFlags<SlotFlags<&Model::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION, 20, 2>,
              FlagsAt<TwoFlagArrays<Model, &Model::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERPAPER>, 40>>};

// 8. Paper types by the effective output size: the postcards and small cards only thick, index paper only
// "A4" and "8.5X11", OHP not on user or custom papers.
int PaperTypeForTheSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeForTheSize};

// 9. and 10. One side only for the special paper types of the bypass tray and of automatic selection; three
// coated papers of automatic selection only without the paper-type limit allowance (824).
inline constexpr LONG kBypassOneSided[] = {22, 2, 3, 68, 58, 54, 55};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<5, std::size(kBypassOneSided)>([](auto line) {
  for (LONG type : kBypassOneSided) line({type, words::kTray5, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
// The limited types, the last of the list, are asked only while the allowance (824) is 0.
inline constexpr LONG kAutoOneSided[] = {22, 54, 2, 3, 68, 58, 55, 29, 63, 65, 24, 66, 67};
inline constexpr size_t kLimitedTypes = 3;
inline constexpr RuleInput kDuplexTypeApsIn[] = {{4102}, {265}, {16}};
template <size_t First, size_t Count>
constexpr auto DuplexTypeApsRows() {
  return GeneratedRows<5, Count>([](auto line) {
    for (size_t i = First; i < First + Count; ++i) line({kAutoOneSided[i], words::kAutoTray, A, P, P});
  });
}
inline constexpr auto kDuplexTypeApsRows = DuplexTypeApsRows<0, std::size(kAutoOneSided) - kLimitedTypes>();
// The coated papers' rows only while the allowance is 0.
inline constexpr auto kDuplexCoatedApsRows =
    DuplexTypeApsRows<std::size(kAutoOneSided) - kLimitedTypes, kLimitedTypes>();
inline constexpr RuleGroup kDuplexCoatedApsGroups[] = {{824, 0, kDuplexCoatedApsRows}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexTypeApsIn, kDuplexCols,
                                                   kDuplexTypeApsRows, A, nullptr, kDuplexCoatedApsGroups, nullptr,
                                                   FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// ---- saddle stitching and tab print

// 11. to 14. With the saddle unit in use (4112), the body, the covers and the insert sheets not from "Tray1",
// "Tray2" or the two-tray feeder.
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 273, 268, 274};
inline constexpr Arg kSaddleSourceRows[] = {
    2, A, P, P, A, A, A, P, P, A,
    1, A, P, P, A, A, A, P, P, A,
};
inline constexpr RuleInput kSaddleSourceIn[] = {{4112}, {265}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleSourceCols,
                                                                kSaddleSourceRows};
inline constexpr Arg kSaddleSheetCols[] = {1, 3, 2, 257, 4, 273, 268, 274};
inline constexpr Arg kSaddleSheetRows[] = {
    2, 1, P, P, A, A, A, P, P, A,
    1, 1, P, P, A, A, A, P, P, A,
};
inline constexpr RuleInput kSaddleFrontIn[] = {{4112}, {404}, {407}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                                                                      kOwner, kSaddleFrontIn, kSaddleSheetCols,
                                                                      kSaddleSheetRows};
inline constexpr RuleInput kSaddleBackIn[] = {{4112}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, kSaddleBackIn, kSaddleSheetCols,
                                                                     kSaddleSheetRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{4112}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kSaddleSheetCols, kSaddleSheetRows};

// 15. to 28. Tab print (967): not from "Tray1", "Tray2" or the two-tray feeder, index paper from the bypass
// tray and by automatic selection, "A4" or "8.5X11", collated, one page per side on one side, and no
// composition, cover, interleaving sheet, staple, mixed-size punch, fold, mailbox print or crosswise bypass feed.
inline constexpr RuleInput kTabSourceIn[] = {{967}, {265}};
inline constexpr Arg kTabSourceRows[] = {
    1, 1,   P,
    1, 3,   P,
    1, 273, P,
    1, 268, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, kTabSourceIn, {}, kTabSourceRows};
inline constexpr RuleInput kTabMailboxIn[] = {{967}, {334}};
inline constexpr Arg kTabMailboxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX{"CSR_TABPRINTtoSHINTENBOX", kOwner, kTabMailboxIn, {},
                                                   kTabMailboxRows};
inline constexpr RuleInput kTabTypeIn[] = {{967}, {265}, {388}, {4102}};
inline constexpr Arg kTabTypeRows[] = {
    1, 4, 54, X,  A,
    1, 4, 55, X,  A,
    1, 4, X,  X,  P,
    1, 7, X,  54, A,
    1, 7, X,  55, A,
    1, 7, X,  X,  P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, kTabTypeIn, {}, kTabTypeRows};
inline constexpr RuleInput kTabCollateIn[] = {{967}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {}, kTabCollateRows};
inline constexpr RuleInput kTabNupIn[] = {{967}, {295}};
inline constexpr Arg kTabNupRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, kTabNupIn, {}, kTabNupRows, P};
inline constexpr RuleInput kTabDuplexIn[] = {{967}, {16}};
inline constexpr Arg kTabDuplexRows[] = {
    1, 2, P,
    1, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, kTabDuplexIn, {}, kTabDuplexRows};
inline constexpr RuleInput kTabComposeIn[] = {{967}, {321}};
inline constexpr Arg kTabComposeRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabComposeRows};
inline constexpr RuleInput kTabCoverIn[] = {{967}, {404}, {405}, {406}};
inline constexpr Arg kTabCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, kTabCoverIn, {}, kTabCoverRows};
inline constexpr RuleInput kTabOhpIn[] = {{967}, {481}};
inline constexpr Arg kTabOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, kTabOhpIn, {},
                                                       kTabOhpRows};
inline constexpr RuleInput kTabStapleIn[] = {{967}, {320}};
inline constexpr Arg kTabStapleRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, kTabStapleIn, {}, kTabStapleRows, P};
inline constexpr RuleInput kTabPunchIn[] = {{967}, {341}};
inline constexpr Arg kTabPunchRows[] = {
    1, 5, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, kTabPunchIn, {}, kTabPunchRows};
inline constexpr RuleInput kTabFoldingIn[] = {{967}, {4097}};
inline constexpr Arg kTabFoldingRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldingIn, {}, kTabFoldingRows,
                                                P};
inline constexpr RuleInput kTabSizeIn[] = {{967}, {8}, {262}};
inline constexpr Arg kTabSizeRows[] = {
    1, 9, kSameAsPaperSize, A,
    1, 1, kSameAsPaperSize, A,
    1, X, 9,                A,
    1, X, 1,                A,
    1, X, X,                P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, kTabSizeIn, {}, kTabSizeRows};
inline constexpr RuleInput kTabMsiIn[] = {{967}, {265}, {438}};
inline constexpr Arg kTabMsiRows[] = {
    1, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabMsiIn, {}, kTabMsiRows};

// ---- folding, custom size and pages per sheet

// 29. The folds of each output size; a user paper folio-folds by its folio flag; any other size (the paper's
// own size included) only without folding and with the Z folds.
inline constexpr Arg kFoldCols7[] = {0, 1, 6, 2, 3, 4, 5};
inline constexpr LONG kFolioSizes[] = {280, 14, 5, 276, 3, 315, 314, 260, 261, 285, 257, 282};
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr auto kOutFoldingRows =
    GeneratedRows<9, 4 + std::size(kFolioSizes) + std::size(kUserSizes)>([](auto line) {
      line({9, X, A, A, A, A, A, A, A});
      line({8, X, A, A, A, P, P, A, A});
      line({12, X, A, A, A, P, P, A, A});
      line({1, X, A, A, A, A, A, A, A});
      for (LONG size : kFolioSizes) line({size, X, A, A, A, P, P, A, A});
      for (LONG size : kUserSizes) line({size, X, A, A, A, P, P, UserFlag(size), UserFlag(size)});
    });
inline constexpr Arg kOutFoldingAnyRows[] = {
    X, X, A, A, A, P, P, P, P,
};
inline constexpr auto kOutFoldingAllRows = words::Rows(kOutFoldingRows, kOutFoldingAnyRows);
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldCols7,
                                                kOutFoldingAllRows, P, nullptr, {},
                                                SlotFlags<&Model::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>};

// 30. The custom paper's short edge not beyond its long edge.
int ShortEdgeBeyondLong(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomEdgesIn, {}, {}, A, ShortEdgeBeyondLong};

// 31. Posters at one page per sheet, booklets up to eight.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kNupComposeRows[] = {
    1,  A, A, A,
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, P};

// ---- covers, interposer and output bins

// 32. and 33. Separator sheets (4116) only without the tri-folds and folio folds, and without OHP
// interleaving sheets.
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldSeparatorRows[] = {
    0, X, A,
    1, X, A,
    6, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kFoldSeparatorRows, P};
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 34. The high-capacity stacker takes no special paper from the bypass tray or by automatic selection.
inline constexpr LONG kBypassNoStacker[] = {2, 68, 58, 55, 3};
inline constexpr LONG kAutoNoStacker[] = {2, 3, 68, 58, 55, 29, 65};
inline constexpr RuleInput kTypeStackerIn[] = {{388}, {4102}, {265}, {444}};
inline constexpr auto kTypeStackerRows =
    GeneratedRows<5, std::size(kBypassNoStacker) + std::size(kAutoNoStacker)>([](auto line) {
      for (LONG type : kBypassNoStacker) line({type, X, words::kTray5, 1, P});
      for (LONG type : kAutoNoStacker) line({X, type, words::kAutoTray, 1, P});
    });
inline constexpr RuleSpec CSR_PAPERTYPEtoOUTPUTSELECTION{"CSR_PAPERTYPEtoOUTPUTSELECTION", kOwner, kTypeStackerIn,
                                                         {}, kTypeStackerRows};

// 35. The same while a cover or insert sheet comes from "Tray5".
using kelvaro::kCoversElsewhere;
inline constexpr RuleInput kCoverTypeStackerIn[] = {{388}, {444}};
inline constexpr auto kCoverTypeStackerRows = GeneratedRows<3, std::size(kBypassNoStacker)>([](auto line) {
  for (LONG type : kBypassNoStacker) line({type, 1, P});
});
inline constexpr RuleSpec CSR_COVERtoPAPERTYPEtoOUTPUTSELECTION{"CSR_COVERtoPAPERTYPEtoOUTPUTSELECTION", kOwner,
                                                                kCoverTypeStackerIn, {}, kCoverTypeStackerRows, A,
                                                                kCoversElsewhere};

// 36. to 39. The interposer ("Tray8") for covers, insert and separator sheets, and mixed sizes, not with the
// stacker.
inline constexpr Arg kInterposerStackerRows[] = {
    1, 264, 18, P,
};
inline constexpr RuleInput kInterposerFrontIn[] = {{404}, {407}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoFRONTCOVER{"CSR_HCStoINTERPOSERtoFRONTCOVER", kOwner,
                                                          kInterposerFrontIn, {}, kInterposerStackerRows};
inline constexpr RuleInput kInterposerBackIn[] = {{405}, {408}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoBACKCOVER{"CSR_HCStoINTERPOSERtoBACKCOVER", kOwner, kInterposerBackIn,
                                                         {}, kInterposerStackerRows};
inline constexpr RuleInput kInterposerInsertIn[] = {{406}, {409}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoINSERTSHEET{"CSR_HCStoINTERPOSERtoINSERTSHEET", kOwner,
                                                           kInterposerInsertIn, {}, kInterposerStackerRows};
inline constexpr RuleInput kInterposerSeparatorIn[] = {{4116}, {444}};
inline constexpr Arg kInterposerSeparatorRows[] = {
    264, 18, P,
};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoSEPARETOR{"CSR_HCStoINTERPOSERtoSEPARETOR", kOwner,
                                                         kInterposerSeparatorIn, {}, kInterposerSeparatorRows};
inline constexpr RuleInput kStackerMixIn[] = {{444}, {498}};
inline constexpr Arg kStackerMixRows[] = {
    18, 1, P,
};
inline constexpr RuleSpec CSR_HCStoMIXSIZE_PRINT{"CSR_HCStoMIXSIZE_PRINT", kOwner, kStackerMixIn, {},
                                                 kStackerMixRows};

// 40. to 42. Staple positions by the special paper types: no staple (0), the positions 1 to 10, saddle
// stitching (11).
struct TypeFinishing {
  LONG type;
  int positions, saddle;
};
template <size_t N, size_t Lead>
constexpr auto TypeStapleRows(const TypeFinishing (&types)[N], std::array<LONG, Lead> lead) {
  std::array<Arg, N * (Lead + 1 + 12)> out{};
  size_t at = 0;
  for (const TypeFinishing& t : types) {
    for (LONG v : lead) out[at++] = v;
    out[at++] = t.type;
    out[at++] = A;
    for (int s = 1; s <= 10; ++s) out[at++] = t.positions;
    out[at++] = t.saddle;
  }
  return out;
}
inline constexpr TypeFinishing kBypassTypeFinishing[] = {{22, A, P}, {2, P, A}, {3, P, P},  {56, A, P},
                                                         {68, P, P}, {58, P, P}, {54, A, P}, {55, P, P}};
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {320}};
inline constexpr auto kOutBinTypeRows = TypeStapleRows(kBypassTypeFinishing, std::array<LONG, 1>{words::kTray5});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kelvaro::kStapleCols,
                                                kOutBinTypeRows};
inline constexpr TypeFinishing kAutoTypeFinishing[] = {
    {22, A, P}, {56, A, P}, {54, A, P}, {2, P, A},  {3, P, P},  {68, P, P}, {58, P, P}, {55, P, P}, {29, P, P},
    {63, A, P}, {65, P, A}};
// The coated papers, tried only while the paper-type limit allowance (824) is 0.
inline constexpr TypeFinishing kAutoCoatedFinishing[] = {{24, P, P}, {66, P, P}, {67, P, P}};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {320}};
inline constexpr auto kOutBinTypeApsRows = TypeStapleRows(kAutoTypeFinishing, std::array<LONG, 1>{words::kAutoTray});
inline constexpr auto kOutBinCoatedApsRows =
    TypeStapleRows(kAutoCoatedFinishing, std::array<LONG, 1>{words::kAutoTray});
inline constexpr RuleGroup kOutBinCoatedApsGroups[] = {{824, 0, kOutBinCoatedApsRows}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn,
                                                   kelvaro::kStapleCols, kOutBinTypeApsRows, A, nullptr,
                                                   kOutBinCoatedApsGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                   GroupCall::AfterOwnRows};
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr auto kCoverTypeStapleRows = TypeStapleRows(kBypassTypeFinishing, std::array<LONG, 0>{});
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn,
                                                  kelvaro::kStapleCols, kCoverTypeStapleRows, A, kCoversElsewhere};

// 43. Staples need the finisher's bin, saddle stitching the booklet tray.
inline constexpr RuleInput kStapleBinIn[] = {{320}, {266}};
inline constexpr Arg kStapleBinRows[] = {
    0,  X,  A,
    1,  12, A,
    2,  12, A,
    3,  12, A,
    4,  12, A,
    5,  12, A,
    6,  12, A,
    7,  12, A,
    8,  12, A,
    9,  12, A,
    10, 12, A,
    11, 21, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kStapleBinIn, {},
                                                     kStapleBinRows, P};

// ---- folding and punch

// 44. Mixed-size staples, punch and Z-fold only from "Auto" and the bypass tray.
inline constexpr LONG kNoMixTrays[] = {1, 3, 2, 257, 273, 268, 274};
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {4097}, {265}};
inline constexpr auto kMixSourceRows = GeneratedRows<5, 4 * std::size(kNoMixTrays)>([](auto line) {
  for (LONG tray : kNoMixTrays) line({9, X, X, tray, P});
  for (LONG tray : kNoMixTrays) line({10, X, X, tray, P});
  for (LONG tray : kNoMixTrays) line({X, 5, X, tray, P});
  for (LONG tray : kNoMixTrays) line({X, X, 6, tray, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// 45. Switched off.
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoINPUTBIN{"CSR_FOLDING_MIXPOSITIONtoINPUTBIN", kOwner, {}, {}, {}};

// 46. "Tray1", "Tray2" and the two-tray feeder do not fold.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    1,   A, P, P, P, P, P, P,
    3,   A, P, P, P, P, P, P,
    273, A, P, P, P, P, P, P,
    268, A, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, kFoldCols7,
                                                kFoldSourceRows};

// 47. The bins of each fold.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, X,  A,
    1, 1,  A,
    1, 12, A,
    6, 1,  A,
    6, 28, A,
    6, 12, A,
    2, 20, A,
    3, 20, A,
    4, 21, A,
    5, 21, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, {}, kFoldBinRows, P};

// 48. The folds of the special paper types from the bypass tray and by automatic selection; two coated papers
// fold only in the folio folds with the paper-type limit allowance (824), three none without it.
inline constexpr Arg kFoldKindCols6[] = {1, 6, 2, 3, 4, 5};
inline constexpr Arg kTypeFoldRows[] = {
    56, X,  4, A, A, A, A, P, P,
    1,  X,  4, P, P, P, P, A, A,
    2,  X,  4, P, P, P, P, A, A,
    68, X,  4, P, P, P, P, P, P,
    58, X,  4, P, P, P, P, P, P,
    54, X,  4, P, P, P, P, P, P,
    55, X,  4, P, P, P, P, P, P,
    3,  X,  4, P, P, P, P, P, P,
    X,  56, 7, A, A, A, A, P, P,
    X,  1,  7, P, P, P, P, A, A,
    X,  2,  7, P, P, P, P, A, A,
    X,  29, 7, P, P, P, P, P, P,
    X,  68, 7, P, P, P, P, P, P,
    X,  58, 7, P, P, P, P, P, P,
    X,  54, 7, P, P, P, P, P, P,
    X,  55, 7, P, P, P, P, P, P,
    X,  3,  7, P, P, P, P, P, P,
    X,  64, 7, P, P, P, P, A, A,
    X,  65, 7, P, P, P, P, A, A,
};
// Without the allowance (824 = 0) 24, 66 and 67 fold in none; with it 24 has no row and 66 and 67 fold in the
// folio folds.
inline constexpr Arg kTypeFoldLimitedRows[] = {
    X, 24, 7, P, P, P, P, P, P,
    X, 66, 7, P, P, P, P, P, P,
    X, 67, 7, P, P, P, P, P, P,
};
inline constexpr Arg kTypeFoldAllowedRows[] = {
    X, 66, 7, P, P, P, P, A, A,
    X, 67, 7, P, P, P, P, A, A,
};
inline constexpr RuleGroup kTypeFoldGroups[] = {{824, 0, kTypeFoldLimitedRows}, {0, 0, kTypeFoldAllowedRows}};
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldKindCols6,
                                                 kTypeFoldRows, A, nullptr, kTypeFoldGroups, nullptr,
                                                 FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 49. to 51. While a cover or insert sheet comes from "Tray5": no fold-only saddle unit and no Z folds on the
// special paper types.
inline constexpr LONG kNoSaddleFoldTypes[] = {56, 68, 58, 54, 55, 3};
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4112}};
inline constexpr auto kCoverFoldRows = GeneratedRows<3, std::size(kNoSaddleFoldTypes)>([](auto line) {
  for (LONG type : kNoSaddleFoldTypes) line({type, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kOwner, kCoverFoldIn, {},
                                                      kCoverFoldRows, A, kCoversElsewhere};
inline constexpr LONG kNoZFoldTypes[] = {1, 2, 68, 58, 54, 55, 3};
inline constexpr Arg kZFoldCols[] = {1, 6};
inline constexpr RuleInput kCoverTypeFoldIn[] = {{388}, {4097}};
inline constexpr auto kCoverTypeFoldRows = GeneratedRows<3, std::size(kNoZFoldTypes)>([](auto line) {
  for (LONG type : kNoZFoldTypes) line({type, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPEtoFOLDING{"CSR_COVERBINtoPAPERTYPEtoFOLDING", kOwner,
                                                           kCoverTypeFoldIn, kZFoldCols, kCoverTypeFoldRows, A,
                                                           kCoversElsewhere};

// 52. Three- and four-hole punch edges that take no corner staple, by the output size and the sheet's
// orientation (the portrait operation's flag starts from the orientation).
struct EdgeStaples {
  LONG size;
  std::array<std::array<LONG, 2>, 4> pairs;  // (punch, staple); a punch of 0 ends the list
};
template <size_t N>
constexpr size_t PairCount(const EdgeStaples (&list)[N]) {
  size_t n = 0;
  for (const EdgeStaples& e : list)
    for (const auto& p : e.pairs) n += p[0] != 0;
  return n;
}
template <size_t Rows, size_t N>
constexpr auto EdgeStapleRows(const EdgeStaples (&list)[N]) {
  std::array<Arg, 4 * Rows> out{};
  size_t at = 0;
  for (const EdgeStaples& e : list)
    for (const auto& p : e.pairs)
      if (p[0] != 0) {
        if (at + 4 > out.size()) throw "more rows than counted";
        out[at++] = e.size;
        out[at++] = p[0];
        out[at++] = p[1];
        out[at++] = P;
      }
  if (at != out.size()) throw "fewer rows than counted";
  return out;
}
// The four pair sets of an edge: left and right with upper and lower corners, and the like.
inline constexpr std::array<std::array<LONG, 2>, 4> kLeftRightBoth{{{1, 2}, {1, 8}, {3, 4}, {3, 6}}};
inline constexpr std::array<std::array<LONG, 2>, 4> kUpperBottomBoth{{{2, 2}, {2, 4}, {4, 8}, {4, 6}}};
inline constexpr std::array<std::array<LONG, 2>, 4> kLeftRightLower{{{1, 8}, {3, 4}, {0, 0}, {0, 0}}};
inline constexpr std::array<std::array<LONG, 2>, 4> kUpperBottomOuter{{{2, 2}, {4, 6}, {0, 0}, {0, 0}}};
inline constexpr EdgeStaples kPortrait3[] = {
    {13, kLeftRightBoth},     {12, kUpperBottomBoth},   {258, kLeftRightLower}, {283, kLeftRightLower},
    {257, kUpperBottomOuter}, {282, kUpperBottomOuter}, {259, kLeftRightBoth},  {7, kLeftRightLower},
};
inline constexpr EdgeStaples kPortrait4[] = {
    {7, kLeftRightBoth},   {3, kUpperBottomOuter}, {276, kUpperBottomOuter}, {1, kLeftRightLower},
    {44, kLeftRightLower}, {258, kLeftRightBoth},  {283, kLeftRightBoth},    {257, kUpperBottomBoth},
    {282, kUpperBottomBoth},
};
inline constexpr EdgeStaples kLandscape3[] = {
    {12, kLeftRightBoth},   {13, kUpperBottomBoth},  {259, kUpperBottomBoth},  {7, kUpperBottomOuter},
    {257, kLeftRightLower}, {282, kLeftRightLower},  {258, kUpperBottomOuter}, {283, kUpperBottomOuter},
};
inline constexpr EdgeStaples kLandscape4[] = {
    {7, kUpperBottomBoth},    {3, kLeftRightLower},    {276, kLeftRightLower}, {1, kUpperBottomOuter},
    {44, kUpperBottomOuter},  {258, kUpperBottomBoth}, {283, kUpperBottomBoth}, {257, kLeftRightBoth},
    {282, kLeftRightBoth},
};
inline constexpr auto kPortrait3Rows = EdgeStapleRows<PairCount(kPortrait3)>(kPortrait3);
inline constexpr auto kPortrait4Rows = EdgeStapleRows<PairCount(kPortrait4)>(kPortrait4);
inline constexpr auto kLandscape3Rows = EdgeStapleRows<PairCount(kLandscape3)>(kLandscape3);
inline constexpr auto kLandscape4Rows = EdgeStapleRows<PairCount(kLandscape4)>(kLandscape4);
static_assert(kPortrait3Rows.size() == 4 * 22 && kPortrait4Rows.size() == 4 * 28);
static_assert(kLandscape3Rows.size() == 4 * 22 && kLandscape4Rows.size() == 4 * 28);
// The sheet's turn asked once (the portrait operation), then the number of holes (445): 2 the three-hole rows, 1
// the four-hole rows, any other none.
inline int SheetAndHoles(CMemberLists& owner, CAttrSet& set) {
  const bool upright = kUpright(owner, set);
  const LONG holes = GetAttrInt(&set, 445);
  if (holes != 1 && holes != 2) return -1;
  return (upright ? 0 : 2) + (holes == 2 ? 0 : 1);
}
inline constexpr RuleGroup kPunchStapleGroups[] = {
    {0, 0, kPortrait3Rows},
    {0, 0, kPortrait4Rows},
    {0, 0, kLandscape3Rows},
    {0, 0, kLandscape4Rows},
};
inline constexpr RuleInput kPunchStapleIn[] = {{262}, {341}, {320}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kPunchStapleIn, {}, {}, A, nullptr,
                                             kPunchStapleGroups, nullptr, FlagCall::BeforeRows, SheetAndHoles};

// 53. and 54. No punch on the special paper types from the bypass tray, nor while a cover or insert sheet
// comes from "Tray5".
inline constexpr LONG kNoPunchTypes[] = {56, 2, 68, 58, 55, 3};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {341}, {388}};
inline constexpr auto kPunchTypeRows = GeneratedRows<4, 1 + std::size(kNoPunchTypes)>([](auto line) {
  line({words::kTray5, 0, X, A});
  for (LONG type : kNoPunchTypes) line({words::kTray5, X, type, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn, {},
                                                       kPunchTypeRows};
inline constexpr RuleInput kCoverPunchIn[] = {{341}, {388}};
inline constexpr auto kCoverPunchRows = GeneratedRows<3, 1 + std::size(kNoPunchTypes)>([](auto line) {
  line({0, X, A});
  for (LONG type : kNoPunchTypes) line({X, type, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn, {},
                                                      kCoverPunchRows, A, kCoversElsewhere};

// 55. Punching needs the finisher or output bin 1.
inline constexpr RuleInput kPunchBinIn[] = {{341}, {266}};
inline constexpr Arg kPunchBinRows[] = {
    0, X,  A,
    X, 12, A,
    X, 1,  A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kPunchBinIn, {},
                                                    kPunchBinRows, P};

// 56. Switched off: no ROM version is compared.
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, {}, {}, {}};

// ---- print mode, barcode and tray positions

// 57. and 58. OHP interleaving sheets not from the fixed trays, nor with offset stacking.
inline constexpr RuleInput kSourceOhpIn[] = {{265}, {481}};
inline constexpr Arg kSourceOhpRows[] = {
    1,   1, P,
    3,   1, P,
    2,   1, P,
    257, 1, P,
    273, 1, P,
    268, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEET{"CSR_INPUTBINtoOHPINSERTSHEET", kOwner, kSourceOhpIn, {},
                                                       kSourceOhpRows};
inline constexpr RuleInput kOffsetOhpIn[] = {{331}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, kOffsetOhpIn,
                                                          {}, kOffsetOhpRows};

// 59. to 65. 1200 dpi not in the normal print mode nor on "A1" and "A2"; barcodes only at the automatic
// resolution and without toner saving, light ink or mailbox printing.
inline constexpr RuleInput kModeResIn[] = {{271}, {443}};
inline constexpr const auto& kModeResRows = common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kModeResIn, {},
                                                    kModeResRows};
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr Arg kBarcodeOnRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBarcodeOnRows};
inline constexpr RuleInput kBarcodeInkIn[] = {{968}, {486}};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeInkIn, {},
                                                   kBarcodeOnRows};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);
inline constexpr RuleInput kBarcodeMailboxIn[] = {{968}, {334}};
inline constexpr Arg kBarcodeMailboxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeMailboxIn, {},
                                                      kBarcodeMailboxRows};

// 66. to 70. From "Tray1", "Tray2" and the two-tray feeder, the double staples and punch edges that the
// sheet's orientation allows (the operations' flag at 0).
inline constexpr auto kStapleEdgeFlag = FactFlag<&CQvDdmKelvaro_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchEdgeFlag = FactFlag<&CQvDdmKelvaro_a::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleInput kSourceEdgeIn[] = {{265}};
inline constexpr Arg kSourceEdgeRows[] = {
    1,   Flag(0),
    3,   Flag(0),
    273, Flag(0),
    268, Flag(0),
};
inline constexpr Arg kSheetEdgeRows[] = {
    1, 1,   Flag(0),
    1, 3,   Flag(0),
    1, 273, Flag(0),
    1, 268, Flag(0),
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceEdgeIn, {},
                                                       kSourceEdgeRows, A, nullptr, {}, kStapleEdgeFlag};
inline constexpr RuleInput kFrontEdgeIn[] = {{404}, {407}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontEdgeIn, {}, kSheetEdgeRows, A, nullptr, {},
                                                             kStapleEdgeFlag};
inline constexpr RuleInput kBackEdgeIn[] = {{405}, {408}};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackEdgeIn,
                                                            {}, kSheetEdgeRows, A, nullptr, {}, kStapleEdgeFlag};
inline constexpr RuleInput kInsertEdgeIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertEdgeIn, {}, kSheetEdgeRows, A, nullptr, {},
                                                              kStapleEdgeFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceEdgeIn, {},
                                                      kSourceEdgeRows, A, nullptr, {}, kPunchEdgeFlag};

// 71. to 75. Switched off.
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_FRONT{"CSR_TABPRINTtoSADDLESTAPLER_FRONT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_BACK{"CSR_TABPRINTtoSADDLESTAPLER_BACK", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET{"CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET", kOwner,
                                                                  {}, {}, {}};
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{"CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                                                                       kOwner, {}, {}, {}};

// ---- device options

inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};

// Trays, covers, interleaving and separator sheets off the trays that the high-capacity feeder (810) does not
// offer; the automatic-selection paper types of the one-tray feeder back to "Anything".
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 protected:
  // The tray codes that feeder option `feeder` does not offer; false for an option that changes nothing.
  virtual bool MissingTrays(LONG feeder, std::span<const LONG>* trays) const;
};
// With ROM version 1 (1029) no copy count above 999 and no offset unit ("DEVAC_ROMVERSION" of the later
// generations).
class RomVersionLimits : public CAttrConverter {
 public:
  explicit RomVersionLimits(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the booklet tray: no saddle stitching or folio folds, and not its bin.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the folded-paper tray: no Z or tri-folds, and not its bin.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the finisher: no staple or punch, and not its bins; with it but without the stacker, not the
// stacker's bins.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The number of punch holes that the punch unit (1058) has.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The paper and output sizes that the paper-size group (804) does not offer, back to "A4" and
// "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 314, 315, 43, 257, 258, 282, 283, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};

// A booklet tray or a folded-paper tray needs the finisher; the finisher or the high-capacity stacker is
// installed.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kTrayWithoutFinisherRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn,
                                                       {}, kTrayWithoutFinisherRows};
inline constexpr RuleInput kFinisherFolderIn[] = {{807}, {793}};
inline constexpr RuleSpec DEVCSR_FINISHERtoFOLDEDPAPERTRAY{"DEVCSR_FINISHERtoFOLDEDPAPERTRAY", kOwner,
                                                           kFinisherFolderIn, {}, kTrayWithoutFinisherRows};
inline constexpr RuleInput kFinisherStackerIn[] = {{807}, {823}};
inline constexpr Arg kNeitherRows[] = {
    0, 0, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoHCS{"DEVCSR_FINISHERtoHCS", kOwner, kFinisherStackerIn, {}, kNeitherRows};

}  // namespace pruvel
