// The converters and rules of CQvDdmTalmeq2: the Talmeq tables without the long papers, "SuperThick" from any
// tray, and no separator-sheet restriction.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/talmeq/talmeq_print.h"
#include "settingslib/models/talmeq/talmeq_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/mixed_size_paper_kit.h"

namespace talmeq::two {

inline constexpr const char* kOwner = "CQvDdmTalmeq2";

// ---- paper sizes

// Rows {word, size, paired size, rotation left alone}.
template <const auto& Words>
constexpr auto SizeRowsKeepingRotation() {
  std::array<Arg, 4 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
    rows[at++] = w.paired;
    rows[at++] = X;
  }
  return rows;
}
inline constexpr DWORD kPaperSizeT[] = {8, 327, 437};
inline constexpr auto kPaperSizeRows = words::Rows(SizeRowsKeepingRotation<kStandardSizes>(),
                                                   SizeRowsKeepingRotation<tembrol::kUserSizeWords>());
static_assert(kPaperSizeRows.size() == 4 * 46);
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared before the word is
// matched, whether or not it is taken.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize) {}
};

// No long papers.
inline constexpr RefusedSpec AC_PaperSize2{"AC_PaperSize2", 1041};
inline constexpr RefusedSpec AC_PaperSize3{"AC_PaperSize3", 1041};

// The output sizes without "LongA" and "LongB".
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kShortOutPaperSizeRows};

// ---- rules

// 6. The small and special sizes come from "Tray5" only.
inline constexpr auto kSourceSizeRows = SizeRows<kSmallSizes, kSmallSizes, 0, 6>({}, {P, P, P, P, P, A});
static_assert(kSourceSizeRows.size() == 30 * 8);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 7 to 9. Their covers and insert sheets too, while switched on.
inline constexpr auto kCoverTraySizeRows = SizeRows<kSmallSizes, kSmallSizes, 1, 5>({1}, {P, P, P, P, A});
static_assert(kCoverTraySizeRows.size() == 30 * 8);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 10. The thirteen simplex sizes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kSmallSimplexSizes, kSmallSimplexSizes, 0, 3>({}, {A, P, P});
static_assert(kDuplexOutRows.size() == 26 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 11. Envelopes and postcards only on their paper types.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperTypeBySizeWithoutLong};

// 12. No 1200 dpi on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 13. Separator sheets with every size.
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, {}, {}, {}};

}  // namespace talmeq::two
