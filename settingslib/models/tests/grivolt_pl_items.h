// The driver items of the Grivolt language classes at values that every constraint rule allows: those of the
// monochrome printers, with the saddle stapler off, TrueType fonts as outlines, no large-capacity tray and
// ROM version 2.
#pragma once

#include "settingslib/models/tests/grivolt_mono_items.h"

namespace modeltest {

inline void GrivoltMonoPLItems() {
  GrivoltMonoItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{4112, 0}, {500, 0}, {810, 0}, {1029, 2}})
    SetInt(id, v);
}

}  // namespace modeltest
