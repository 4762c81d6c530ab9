// The members of the Fostrel line's version-up and fax classes, and the fax destinations that the Desprin and
// Fostrel fax classes share.
#pragma once

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/fostrel/fostrel_line.h"
#include "settingslib/models/fostrel/fostrel_print.h"
#include "settingslib/models/fostrel/fostrelkzt6_rules.h"
#include "settingslib/models/palven/palven_print.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/fax_destination.h"

namespace fostrel {

// ---- fax destinations: a book of 50 records whose confidential boxes go to 999; no value text is the empty one

namespace fax {
inline constexpr FaxBookParams kBook{.mailboxMax = 999};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .noneIsEmpty = true};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .noneIsEmpty = true};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .noneIsEmpty = true};
using dumarel::AC_AdjustColorBalance;
}  // namespace fax

// ---- the Dumarel printers' version-up: the same words as CQvDdmFostrel_a, the saddle fold, the second fold
// and the duplex switch only with the second ROM version; no value text is the empty one

namespace vup {
inline constexpr const char* kOwner = "CQvDdmDumarelVup_a";
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr ConvGate kRomVersion2{1029, kTwo};

// "Fold" and "FoldingFolioMulti" also need the second ROM version.
class AC_UseSaddleStapler : public fostrel::AC_UseSaddleStapler {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner) : fostrel::AC_UseSaddleStapler(owner, &kRomVersion2) {}
};
class AC_Folding : public fostrel::AC_Folding {
 public:
  explicit AC_Folding(CMemberLists& owner) : fostrel::AC_Folding(owner, &kRomVersion2) {}
};

inline constexpr WordGate kSwitchGates[] = {{"Yes", "Yes", kRomVersion2}};
inline constexpr ConverterSpec AC_SwitchDuplexInJob =
    NoneAsEmpty({"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, words::kYesNoRows, {}, kSwitchGates});

// The newer generation's paper types by size, the output size read first.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  kzt6::PaperTypeForOutputSize};
}  // namespace vup

// The fax classes restrict no paper type by size.
namespace fax {
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmFostrel_aFAX", {}, {}, {}};
}  // namespace fax
namespace kzt6::fax {
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmFostrelKZT6_FAX", {}, {}, {}};
}  // namespace kzt6::fax
namespace kzt6pl::fax {
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmFostrelKZT6PL_FAX", {}, {}, {}};
// The printer's resolutions but 1200 dots per inch.
inline constexpr ConverterSpec AC_Res = NoneAsEmpty(palven::AC_Res);
}  // namespace kzt6pl::fax

}  // namespace fostrel
