// The driver items of a Dorvel printer at values that every constraint rule allows.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void DorvelItems() {
  FrelskItems();
  for (DWORD id : {337u, 338u, 552u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
  for (DWORD id : {336u, 446u, 500u, 506u, 4106u, 4111u}) SetInt(id, 0);
}

// The maintenance generations' items as well: the saddle stapler off.
inline void DorvelMainteItems() {
  DorvelItems();
  for (DWORD id : {296u, 4112u}) SetInt(id, 0);
}

// The version-up generation's items as well: a custom size of A4 that every window takes, the NIE range,
// the switch of duplex within a job and the colour restriction off, and the form flags.
inline void DorvelVupItems() {
  DorvelMainteItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {9, 2970}, {10, 2100}, {555, 2100}, {556, 2970}, {554, 0}, {963, 0}, {1106, 0}, {6, 0x10}})
    SetInt(id, v);
}

// The substitute tray written by the family's own table, from a stored 9: 5 has no row and writes nothing.
inline std::vector<DeviceCase> SubstituteTrayCases() {
  return {
      {"5 has no row", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 9}}},
      {"6 is driver value 5", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
      {"4 is driver value 3", [](DeviceInfo& d) { d.sSubstTray = 4; }, 1, {{1037, 3}}},
      {"1 is driver value 0", [](DeviceInfo& d) { d.sSubstTray = 1; }, 1, {{1037, 0}}},
  };
}

}  // namespace modeltest
