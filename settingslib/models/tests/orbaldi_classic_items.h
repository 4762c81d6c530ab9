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

// The printer's items, card type 1, the fax kits off, the fax texts empty and an empty book of 200 records.
inline void OrbaldiClassicFaxItems() {
  OrbaldiClassicItems();
  for (DWORD id : {376u, 377u, 379u, 380u, 520u, 521u, 522u, 523u, 524u, 527u, 528u, 529u, 783u, 784u, 785u, 827u,
                   1043u, 1044u, 1081u})
    SetInt(id, 0);
  SetInt(826, 1);
  for (DWORD id : {378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 568u, 40961u, 40962u}) SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * fax_record::kSize, 0)};
}

}  // namespace modeltest
