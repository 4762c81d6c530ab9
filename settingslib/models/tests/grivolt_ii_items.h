// The driver items of the Grivolt production printers' third class at values that every constraint rule
// allows: the second class's items, with no folded-paper tray, no Z-fold, no tab kind, no colour restriction
// and an A4 custom size.
#pragma once

#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"

namespace modeltest {

inline void GrivoltPL2Items() {
  GrivoltPLAItems();
  for (DWORD id : {447u, 497u, 554u, 793u, 1106u, 4098u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{9, 2970}, {10, 2100}, {555, 2100}, {556, 2970}})
    SetInt(id, v);
}

// The same for the second generation: no duplex switching, plain dashed lines, no tab printing, the manual
// tray's paper upright, no mail-box sorter or bins, and neither the default account type nor the user
// prompt that let a job owner go without a name.
inline void GrivoltIIItems() {
  GrivoltPL2Items();
  for (DWORD id : {772u, 812u, 963u, 967u, 1108u, 4114u}) SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  SetInt(438, 1);
}

inline void GrivoltIIFaxItems() {
  GrivoltIIItems();
  GrivoltFaxItems();
}

inline void GrivoltPrinterItems() {
  GrivoltPL2Items();
  for (DWORD id : {799u, 803u}) SetInt(id, 0);
}

inline void GrivoltVupItems() {
  GrivoltIIItems();
  for (DWORD id : {773u, 1031u, 1028u, 1032u, 1037u, 1026u, 1050u, 1055u, 1042u, 1067u, 1068u, 1072u, 1074u, 1076u,
                   1069u, 1073u, 1075u, 1077u, 1087u, 1082u, 799u, 1106u, 1058u, 1107u, 811u, 271u})
    SetInt(id, 0);
  SetInt(803, 1);
  SetInt(1029, 5);
  SetInt(271, 264);
  for (DWORD id : {1025u, 1033u, 1051u, 1054u, 1070u, 1083u, 1071u, 1084u}) SetText(id, "was");
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "was-stored");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
