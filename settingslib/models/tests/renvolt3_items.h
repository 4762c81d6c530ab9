// The driver items of a Renvolt III printer and fax driver at values that every constraint rule allows: the
// Renvolt items with no offset stacking (its page and unit counts at their least), the normal screen, no
// page save and the device record's items; a fax driver's fax options, job settings, fax and SIP units and an
// empty book of 200 records.
#pragma once

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/renvolt_items.h"

namespace modeltest {

inline void RenvoltIIIItems() {
  RenvoltItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {4121, 0}, {4122, 2}, {4124, 2}, {4123, 0}, {1032, 0}, {812, 0}, {1108, 0}, {450, 1}})
    SetInt(id, v);
  for (DWORD id : {1026u, 1028u, 1037u, 1042u, 1055u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1107u,
                   811u, 1043u, 1044u, 1081u, 1310u})
    SetInt(id, 0);
  for (DWORD id : {374u, 375u, 1070u, 1071u, 1083u, 1084u}) SetText(id, "");
}

inline void RenvoltIIIFaxItems() {
  RenvoltIIIItems();
  GrivoltFaxItems();
  for (DWORD id : {797u, 827u}) SetInt(id, 1);
  SetText(568, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

}  // namespace modeltest
