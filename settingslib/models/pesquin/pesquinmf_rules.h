// The constraint rules of CQvDdmPesquinMF, numbered in their construction order, and the facts of its rule
// helpers.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/pesquin/pesquin_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace pesquin::mf {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPesquinMF";

// Two-sided user papers: the longer edge from 148.0 mm.
inline constexpr PaperWindow kDuplexWindow{1400, 2970, 1480, 4320};

// The staple class of the output paper size (262): 1 for B5, 8.5X11 and A4, 2 for 8.5X13, 8.5X14, B4,
// 11X17 and A3.
inline constexpr RuleInput kStapleClassIn[] = {{262}};
inline constexpr Arg kStapleClassRows[] = {
    13, 1,
    1,  1,
    9,  1,
    14, 2,
    5,  2,
    12, 2,
    3,  2,
    8,  2,
};
inline constexpr FactSpec kStapleClassFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kStapleClassIn, {}, kStapleClassRows};

// 1. A sample print of one copy is prohibited.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. Two-sided printing by effective paper size; user papers within the duplex window.
inline constexpr LONG kDuplexSizesFixed[] = {1, 3, 5, 8, 9, 11, 12, 13, 14, 43, 70, 73, 88, 260};
inline constexpr auto kDuplexSizes = words::Rows(kDuplexSizesFixed, words::kUserSizes);
inline constexpr auto kDuplexOutRows =
    EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, pesquin::DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmPesquinMF::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// 3. OHP insert sheets from the large trays only on A4 and 8.5X11, from the other trays also on A3, B4 and
// 11X17; every other size is listed with all trays closed, A2, A1 and 277 as "SameAsPaperSize" only, last; no
// check without insert sheets.
int WithoutInsertSheets(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kInsertSizes[] = {1, 9, 3, 8, 12};
inline constexpr LONG kInsertRefusedSizes[] = {5, 11, 13, 14, 43, 70, 73, 88, 260};
inline constexpr LONG kInsertRefusedAsPaperOnly[] = {66, 270, 277};
constexpr std::array<Arg, 7> InsertResults(LONG size) {
  if (size == 1 || size == 9) return {A, A, A, A, A, A, A};
  if (size == 3 || size == 8 || size == 12) return {A, A, A, A, A, P, P};
  return {P, P, P, P, P, P, P};
}
// One row: "SameAsPaperSize" with the paper size, or the output size with any paper size, then the trays.
template <bool SamePaper>
constexpr std::array<Arg, 9> InsertRow(LONG size) {
  const std::array<Arg, 7> r = InsertResults(size);
  return {SamePaper ? Arg(words::kSameAsPaperSize) : Arg(size), SamePaper ? Arg(size) : Arg(X), r[0], r[1], r[2], r[3],
          r[4], r[5], r[6]};
}
inline constexpr RuleInput kInsertSizeIn[] = {{262}, {8}, {389}};
inline constexpr Arg kInsertBinCols[] = {7, 1, 3, 2, 257, 261, 262};
inline constexpr auto kInsertSizeRows = words::Rows(
    words::Rows(words::Rows(words::LinesOf<9>(kInsertSizes, InsertRow<true>), words::LinesOf<9>(kInsertRefusedSizes, InsertRow<true>)),
                words::Rows(words::LinesOf<9>(words::kUserSizes, InsertRow<true>),
                            words::LinesOf<9>(kInsertRefusedAsPaperOnly, InsertRow<true>))),
    words::Rows(words::Rows(words::LinesOf<9>(kInsertSizes, InsertRow<false>), words::LinesOf<9>(kInsertRefusedSizes, InsertRow<false>)),
                words::LinesOf<9>(words::kUserSizes, InsertRow<false>)));
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{"CSR_OHPINSERTSHEETBINtoPAPERSIZE", kOwner,
                                                           kInsertSizeIn, kInsertBinCols, kInsertSizeRows, P,
                                                           WithoutInsertSheets};

// Flags of the staple rules from the staple class F: 0 the corners (F 1 or 2), 1 the "P" double positions
// (F 1), 2 the "L" ones (F 2).
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// Rows over (staple position, pages per sheet, orientation columns): 0 free, then the corners as `corners`.
constexpr auto StapleFreeRows(Arg corners) {
  std::array<Arg, 4 * 5> rows{};
  size_t at = 0;
  const auto put = [&](Arg s, Arg portrait, Arg landscape) {
    rows[at++] = s, rows[at++] = X, rows[at++] = portrait, rows[at++] = landscape;
  };
  put(0, A, A);
  for (LONG s : {2, 4, 8, 6}) put(s, corners, corners);
  return rows;
}
// The double positions 1 and 5 [P, L] on pages 1, 4 and 16 and [L, P] on 2 and 8, positions 3 and 7 the other
// way.
constexpr auto StapleDoubleRows() {
  constexpr LONG kTurnPages[] = {1, 4, 16, 2, 8};
  std::array<Arg, 4 * 4 * 5> rows{};
  size_t at = 0;
  for (LONG s : {1, 5, 3, 7})
    for (LONG n : kTurnPages) {
      const bool upright = n == 1 || n == 4 || n == 16;
      const bool side = s == 1 || s == 5;
      rows[at++] = s, rows[at++] = n;
      rows[at++] = upright == side ? Flag(1) : Flag(2), rows[at++] = upright == side ? Flag(2) : Flag(1);
    }
  return rows;
}
inline constexpr RuleInput kStaplePagesIn[] = {{320}, {295}, {7}};
inline constexpr auto kStapleDoubleRows = StapleDoubleRows();

// 4. Staple positions by the staple class of the output paper size, pages per sheet and orientation: the
// free position, the corners (the class asked there), then no double staple on 8.5X13 and 8.5X14.
int DoubleOnLegalSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr auto kStapleSizeRows = StapleFreeRows(Flag(0));
inline constexpr RuleGroup kStapleSizeDoubles[] = {{0, 0, kStapleDoubleRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePagesIn, kOrientationCols, kStapleSizeRows, P,
    DoubleOnLegalSizes, kStapleSizeDoubles, StapleClassFlags, FlagCall::AtFirstFlagRow, nullptr,
    GroupCall::AfterOwnRowsAndHook};

// 5. The outputs each effective paper size goes to (columns: not specified, stacker, face-up tray).
// The envelope's row comes after the user papers'.
inline constexpr LONG kOutputSizesFixed[] = {1, 3, 5, 8, 9, 12, 13, 14, 11, 43, 70, 88, 260};
inline constexpr LONG kOutputSizesLast[] = {73};
inline constexpr auto kOutputSizes = words::Rows(words::Rows(kOutputSizesFixed, words::kUserSizes), kOutputSizesLast);
constexpr std::array<LONG, 3> OutputResults(LONG size) {
  if (size == 73) return {A, P, P};
  if (size == 11 || size == 43 || size == 70 || size == 88 || size == 260 || words::IsUserSize(size)) return {A, P, A};
  return {A, A, A};
}
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {444}};
inline constexpr Arg kOutputCols[] = {0, 1, 2};
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows<kOutputSizes, 0, 3>(kSameAsPaperFirst, {}, OutputResults);
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{"CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn, kOutputCols,
                                                kOutBinSizeRows, P};

// 6. Poster and booklet exclude stapling.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
    6, A, P, P,
    7, A, P, P,
    8, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 7. Double staples on two-sided sheets follow the duplex edge, the pages per sheet and the orientation.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr auto kDuplexStapleRows = [] {
  constexpr LONG kTurnPages[] = {1, 4, 16, 2, 8};
  std::array<Arg, 5 * (6 + 2 * 4 * 5)> rows{};
  size_t at = 0;
  const auto put = [&](Arg d, Arg s, Arg n, Arg portrait, Arg landscape) {
    rows[at++] = d, rows[at++] = s, rows[at++] = n, rows[at++] = portrait, rows[at++] = landscape;
  };
  put(1, X, X, A, A);
  put(X, 0, X, A, A);
  for (LONG s : {2, 4, 8, 6}) put(X, s, X, A, A);
  for (LONG d : {2, 3})
    for (LONG s : {1, 5, 3, 7})
      for (LONG n : kTurnPages) {
        const bool upright = n == 1 || n == 4 || n == 16;
        const bool portrait = upright == ((s == 1 || s == 5) == (d == 2));
        put(d, s, n, portrait ? A : P, portrait ? P : A);
      }
  return rows;
}();
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 8. A binding margin side takes the staples of its edge.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 9. From the bypass tray thin, thick, super-thick, OHP and label paper do not go to the stacker.
inline constexpr RuleInput kOutputTypeIn[] = {{265}, {388}, {444}};
inline constexpr Arg kOutputTypeRows[] = {
    4, 10, A, A, A,
    4, 0,  A, A, A,
    4, 11, A, A, A,
    4, 13, A, A, A,
    4, 14, A, A, A,
    4, 15, A, A, A,
    4, 16, A, A, A,
    4, 17, A, A, A,
    4, 12, A, P, A,
    4, 1,  A, P, A,
    4, 7,  A, P, A,
    4, 2,  A, P, A,
    4, 8,  A, P, A,
    4, 3,  A, P, A,
    4, 9,  A, P, A,
    X, X,  A, A, A,
};
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputTypeIn, kOutputCols,
                                                 kOutputTypeRows, P};

// 10. Stapling only with offset catching by set, or none.
inline constexpr RuleInput kOffsetStapleIn[] = {{320}, {331}};
inline constexpr Arg kOffsetStapleRows[] = {
    0, X, A,
    X, 2, A,
};
inline constexpr RuleSpec CSR_OFFSETOUTtoSTAPLEPOSITION{"CSR_OFFSETOUTtoSTAPLEPOSITION", kOwner, kOffsetStapleIn,
                                                        {}, kOffsetStapleRows, P};

// 11. Every staple position needs collation.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);

// 12. The double positions by staple class as in rule 4, the corners free and every output size; the class
// asked at the first double row.
inline constexpr auto kStapleClassRuleRows = words::Rows(StapleFreeRows(A), kStapleDoubleRows);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStaplePagesIn, kOrientationCols, kStapleClassRuleRows, P,
    nullptr, {}, StapleClassFlags, FlagCall::AtFirstFlagRow};

// 13. No stapling with the output paper size "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutputRows[] = {
    0, 267, A,
    0, X,   A,
    1, 267, P,
    1, X,   A,
    2, 267, P,
    2, X,   A,
    3, 267, P,
    3, X,   A,
    4, 267, P,
    4, X,   A,
    5, 267, P,
    5, X,   A,
    6, 267, P,
    6, X,   A,
    7, 267, P,
    7, X,   A,
    8, 267, P,
    8, X,   A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows};

// 14. From the bypass tray thin, thick, super-thick, OHP and label paper are not stapled.
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr Arg kStapleTypeRows[] = {
    4, 12, A, P, P, P, P, P, P, P, P,
    4, 1,  A, P, P, P, P, P, P, P, P,
    4, 7,  A, P, P, P, P, P, P, P, P,
    4, 2,  A, P, P, P, P, P, P, P, P,
    4, 8,  A, P, P, P, P, P, P, P, P,
    4, 3,  A, P, P, P, P, P, P, P, P,
    4, 9,  A, P, P, P, P, P, P, P, P,
    X, X,  A, A, A, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, kStapleTypeIn,
                                                        kStapleCols, kStapleTypeRows, P};

// 15, 16. Stapled sheets go to the finisher, not to the face-up tray.
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 12, 15};
inline constexpr Arg kOutBinStapleRows[] = {
    0, A, A, A,
    1, P, A, P,
    2, P, A, P,
    3, P, A, P,
    4, P, A, P,
    5, P, A, P,
    6, P, A, P,
    7, P, A, P,
    8, P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinCols, kOutBinStapleRows};
inline constexpr RuleInput kOutputStapleIn[] = {{320}, {444}};
inline constexpr Arg kOutputStapleRows[] = {
    0, A, A, A,
    1, A, A, P,
    2, A, A, P,
    3, A, A, P,
    4, A, A, P,
    5, A, A, P,
    6, A, A, P,
    7, A, A, P,
    8, A, A, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoSTAPLEPOSITION{"CSR_OUTPUTtoSTAPLEPOSITION", kOwner, kOutputStapleIn,
                                                     kOutputCols, kOutputStapleRows};

// 17. The large trays take only the double position the page turn allows (asked first); then, with a staple,
// the bypass tray none.
int WithoutStaple(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInputStapleIn[] = {{265}};
inline constexpr Arg kInputStapleRows[] = {
    261, Flag(0),
    262, Flag(0),
};
inline constexpr Arg kBypassStapleRows[] = {
    4, P,
};
inline constexpr RuleGroup kBypassStaple[] = {{0, 0, kBypassStapleRows}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{
    "CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kInputStapleIn, {}, kInputStapleRows, A, WithoutStaple, kBypassStaple,
    FactFlag<&CQvDdmPesquinMF::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>, FlagCall::BeforeRows, nullptr,
    GroupCall::AfterOwnRowsAndHook};

// 18. Covers from the bypass tray are not stapled.
inline constexpr RuleInput kCoverStapleIn[] = {{332}, {333}};
inline constexpr Arg kCoverStapleRows[] = {
    1, 4, P,
    2, 4, P,
};
inline constexpr RuleSpec CSR_COVERBINtoSTAPLEPOSITION{"CSR_COVERBINtoSTAPLEPOSITION", kOwner, kCoverStapleIn, {},
                                                       kCoverStapleRows, A, WithoutStaple};

// 19 to 22. The stacker not from the bypass tray nor without the finisher, the face-up tray not without the
// side tray, a sample print not without collation.
inline constexpr RuleInput kInputOutputIn[] = {{265}, {444}};
inline constexpr Arg kInputOutputRows[] = {
    4, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoOUTPUTSELECT{"CSR_INPUTBINtoOUTPUTSELECT", kOwner, kInputOutputIn, {},
                                                     kInputOutputRows};
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECT = common::OwnedBy(dumarel::CSR_FINISHERtoOUTPUTSELECT, kOwner);
inline constexpr RuleSpec CSR_OPTIONSIDETRAYtoOUTPUTSELECT =
    common::OwnedBy(dumarel::CSR_OPTIONSIDETRAYtoOUTPUTSELECT, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kOwner);

// 23. The kept job and the sample print need a user name, unless the application value is 2; the rows are
// tried with a name too.
inline constexpr Arg kPrintTypeNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeNamedRows, UserNameGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, pesquin::kPrintTypeUserIn, {},
                                                  {}, A, ApplicationTwo, kPrintTypeUserGroups};

// 24. Both need the hard disk.
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, pesquin::kHddIn, kHddCols, kHddRows, P};

// 25. Offset catching needs the offset tray or the finisher.
inline constexpr RuleInput kOffsetTrayIn[] = {{770}, {807}, {331}};
inline constexpr Arg kOffsetTrayRows[] = {
    0, 0, A, P, P,
};
inline constexpr RuleSpec CSR_OFFSETTRAYtoOFFSETOUT{"CSR_OFFSETTRAYtoOFFSETOUT", kOwner, kOffsetTrayIn, kOffsetCols,
                                                    kOffsetTrayRows};

// 26, 27. OHP insert sheets without stapling and not to the stacker.
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr Arg kStapleOhpRows[] = {
    0, A, A,
    1, P, A,
    2, P, A,
    3, P, A,
    4, P, A,
    5, P, A,
    6, P, A,
    7, P, A,
    8, P, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, kOhpCols, kStapleOhpRows, P};
inline constexpr RuleInput kOutputOhpIn[] = {{444}, {481}};
inline constexpr Arg kOutputOhpRows[] = {
    0, A, A,
    1, P, A,
    2, A, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kOutputOhpIn, kOhpCols, kOutputOhpRows, P};

}  // namespace pesquin::mf
