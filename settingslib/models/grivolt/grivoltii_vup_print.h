// The converters of CQvDdmGrivoltII_Vup: Z-folding on selects the Z-fold of mixed sizes, and folding offers it
// beside the other folds; the device-option converter that cancels folds without the folded-paper tray.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltpl2_a_print.h"
#include "settingslib/models/grivolt3/grivolt3_print.h"

namespace grivolt::ii::vup {

using rule_values::X;

// Z-fold on (497) with the Z-fold of mixed sizes (4097); only with the folded-paper tray.
using grivolt::iii::kEnableZFoldRows;
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, pl2::kEnableZFoldT, kEnableZFoldRows, {},
                                                 pl2::kZFoldGate};

// Folding (4097), the saddle stapler's use (4112), staple position and code, Z-fold of mixed sizes (497): as the
// third generation's.
using grivolt::iii::AC_Folding;

// Without the folded-paper tray (793 = 0) the Z-folds and tri-folds are cancelled and the output goes to the
// main tray of the finisher (23 with finisher 3, 1 with finisher 4).
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace grivolt::ii::vup
