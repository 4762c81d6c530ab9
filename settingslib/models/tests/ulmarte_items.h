// The driver items of an Ulmarte printer at values that every constraint rule and device rule allows: the
// Ketrov items with the device record's options, texts and passwords, and the fixture that installs a model.
#pragma once

#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/ulmarte/ulmarte.h"

namespace modeltest {

inline void UlmarteItems() {
  KetrovItems();
  for (DWORD id : {806u, 811u, 812u, 1026u, 1028u, 1037u, 1042u, 1055u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u,
                   1077u, 1087u, 1107u, 1108u, 9491u, 391u, 401u, 402u, 403u, 483u, 8201u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u, 1117u,
                   1118u, 1119u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// A printer of one of the four models, at the least driver version.
class UlmarteTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) { Install(catalogue::UlmarteDriverName(n), "6.9.0.6", UlmarteItems); }
  CQvDdmUlmarte* UlmarteObject() { return ObjectAs<CQvDdmUlmarte>(); }
};

}  // namespace modeltest
