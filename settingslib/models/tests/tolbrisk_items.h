// The driver items of a Tolbrisk printer at values that every constraint rule allows, and those of the III
// generation's printers and fax drivers.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/pontisk_items.h"

namespace modeltest {

// The Pontisk items, and the tray module with trays 3 and 4, no separator sheets, barcode, dashed lines,
// screen adjustment, OHP sheets, stacker, folding or saddle unit, automatic resolution.
inline void TolbriskItems() {
  PontiskItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {805, 1},  {4116, 0}, {4115, 0}, {968, 0}, {4114, 0}, {4118, 0}, {443, 0}, {481, 0}, {444, 0},
           {486, 0},  {488, 0},  {334, 0},  {4097, 0}, {4112, 0}, {4102, 0}, {445, 0}, {1107, 0}})
    SetInt(id, v);
}

// No offset stacking (its page and unit counts at their least), the normal screen, no page save, and the
// account prompts and job type at their first values.
inline void TolbriskIIIItems() {
  TolbriskItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {4121, 0}, {4122, 2}, {4124, 2}, {4123, 0}, {1032, 0}, {812, 0}, {1108, 0}})
    SetInt(id, v);
}

// A fax driver's: the fax options and job settings, the fax and SIP units, and an empty book of 200 records.
inline void TolbriskIIIFaxItems() {
  TolbriskIIIItems();
  GrivoltFaxItems();
  for (DWORD id : {797u, 827u}) SetInt(id, 1);
  SetText(568, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

}  // namespace modeltest
