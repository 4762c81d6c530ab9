// The driver items of the Grivolt language classes at values that every constraint rule allows: those of the
// monochrome printers, with the saddle stapler off, TrueType fonts as outlines, no large-capacity tray and
// ROM version 2.
#pragma once

#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/grivolt_mono_items.h"

namespace modeltest {

inline void GrivoltMonoPLItems() {
  GrivoltMonoItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{4112, 0}, {500, 0}, {810, 0}, {1029, 2}})
    SetInt(id, v);
}

// A fax driver's items on top of its printer's: the fax options, the fax job settings and an empty book of 50
// records.
inline void GrivoltFaxItems() {
  for (DWORD id : {380u, 783u, 784u, 785u, 1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u, 376u, 377u, 379u, 520u,
                   521u, 522u, 523u, 524u, 527u, 528u, 529u, 483u})
    SetInt(id, 0);
  for (DWORD id : {378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 40961u, 40962u}) SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}
inline void GrivoltMonoPLFaxItems() {
  GrivoltMonoPLItems();
  GrivoltFaxItems();
}
inline void GrivoltPLAFaxItems() {
  GrivoltPLAItems();
  GrivoltFaxItems();
}

}  // namespace modeltest
