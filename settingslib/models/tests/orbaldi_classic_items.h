// The driver items of a first-generation Orbaldi printer at values that every constraint rule allows: the
// Renvolt family's (A4 portrait one page per sheet from "Auto", no finishing, no option fitted), with the sixth
// tray, the offset units, gradation and page saving off.
#pragma once

#include <string>

#include "settingslib/catalogue/orbaldi_classic_drivers.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/renvolt_items.h"

namespace modeltest {

inline void OrbaldiClassicItems() {
  RenvoltItems();
  for (DWORD id : {810u, 979u, 1032u, 4121u, 4123u, 962u}) SetInt(id, 0);
  SetInt(4122, 2);
  SetInt(4124, 2);
}

// The driver name of printer n (0 to 7) and its model id.
inline std::string OrbaldiClassicName(int n = 0) { return catalogue::OrbaldiClassicDriverName(n); }
inline LONG OrbaldiClassicModelId(int n = 0) { return catalogue::kOrbaldiClassicFirstModelId + n; }

}  // namespace modeltest
