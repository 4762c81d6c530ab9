// The driver items of a Talmeq-family printer at values that every constraint rule allows: the Tembrol
// printer's items, A4 to the main tray, the duplex unit fitted, no hard disk, RAM disk or tray module, the
// least memory, eco printing and gradation enhancement off.
#pragma once

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void TalmeqItems() {
  TembrolItems();
  for (DWORD id : {382u, 449u, 453u, 771u, 803u, 805u, 979u, 1428u, 1429u, 8224u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{266, 1}, {775, 1}, {14, 0x02580258},
                                                                    {20, 600}, {21, 600}})
    SetInt(id, v);
}

// The later drivers and the sister models add pseudo alpha blending and the web-browser option, off, without a
// URL.
inline void TalmeqLaterItems() {
  TalmeqItems();
  for (DWORD id : {8242u, 9488u}) SetInt(id, 0);
  SetText(9487, "");
}

inline void TalmeqPLItems() {
  TalmeqItems();
  for (DWORD id : {8242u, 9488u}) SetInt(id, 0);
  SetText(9487, "");
}

}  // namespace modeltest
