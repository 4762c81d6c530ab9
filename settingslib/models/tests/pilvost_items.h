// The driver items of a Pilvost fax driver at values that every rule allows: the Tembrol fax line's items with
// this model's device and text items.
#pragma once

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void PilvostItems() {
  TembrolFaxItems();
  for (DWORD id : {572u,  783u,  797u,  811u,  812u,  826u,  827u,  1026u, 1028u, 1042u, 1046u, 1048u, 1049u,
                   1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1081u, 1087u, 1108u, 1114u, 1115u, 1116u,
                   1310u})
    SetInt(id, 0);
  for (DWORD id : {340u, 1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u, 1117u,
                   1118u, 1119u})
    SetText(id, "");
  for (DWORD id : {36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
