// The driver items of a Vantoro fax driver at values that every rule allows: the Tembrol fax line's, card type
// 1, the fax kits and the later device options off, their texts empty; the fixtures of the four fax classes.
#pragma once

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/vantoro/vantoro2fax.h"

namespace modeltest {

inline void VantoroFaxItems() {
  TembrolFaxItems();
  for (DWORD id : {783u,  784u,  785u,  797u,  811u,  812u,  827u,  1026u, 1028u, 1042u, 1046u, 1048u, 1049u,
                   1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1081u, 1087u, 1108u, 1114u, 1115u, 1116u, 1310u})
    SetInt(id, 0);
  SetInt(826, 1);
  for (DWORD id : {1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u, 1117u, 1118u, 1119u})
    SetText(id, "");
}

// A driver of each fax class at its least version.
struct VantoroFaxDriver {
  const char* what;
  std::string name;
  const char* version;
};
inline std::vector<VantoroFaxDriver> VantoroFaxDrivers() {
  return {{"CQvDdmVantoroFAX", catalogue::VantoroFaxDriverName(0), "2.7.0.0"},
          {"CQvDdmVantoro2FAX", catalogue::Vantoro2FaxDriverName(0), "2.7.0.7"},
          {"CQvDdmVantoro2FAXVariant1", catalogue::Vantoro2FaxVariant1DriverName(0), "2.8.0.8"},
          {"CQvDdmVantoro2FAXVariant2", catalogue::Vantoro2FaxVariant2DriverName(0), "2.8.0.2"}};
}

class VantoroFaxTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VantoroFaxDriverName(0), "2.7.0.0", VantoroFaxItems); }
  void InstallDriver(const VantoroFaxDriver& d) { Install(d.name, d.version, VantoroFaxItems); }
};

}  // namespace modeltest
