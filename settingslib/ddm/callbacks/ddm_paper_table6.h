// The version-6 family paper table and its form rules.
#pragma once

#include "platform/spool/winspool.h"
#include "settingslib/ddm/callbacks/ddm_paper_forms.h"

namespace ddmcb {
const PaperFormRules& PaperRules6();
}  // namespace ddmcb
