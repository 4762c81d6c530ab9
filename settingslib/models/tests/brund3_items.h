// The driver items of a Brund3 printer at values that every constraint rule and device rule allows: the
// Ketrov items with the hard disk, a type-1 tray module and the finisher, and the device record's texts.
#pragma once

#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void Brund3Items() {
  KetrovItems();
  for (DWORD id : {772u, 794u, 798u, 804u, 806u, 810u, 811u, 812u, 1026u, 1028u, 1037u, 1042u, 1055u, 1067u,
                   1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1107u, 1108u, 1429u, 9491u, 391u, 401u,
                   402u, 403u, 483u})
    SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{771, 1}, {775, 1}, {805, 1}, {807, 16}, {1058, 2}})
    SetInt(id, v);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u, 1117u,
                   1118u, 1119u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
