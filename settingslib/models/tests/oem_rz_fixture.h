// The OEM brand's first five classes on a fixture printer of either system family, and setting cases that
// say per class what a setting writes (classes not named refuse it).
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/oem_drivers.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/tests/oem_rz_items.h"
#include "settingslib/models/tests/os_family.h"
#include "settingslib/models/tests/read_order.h"

namespace modeltest {

enum class RZ { k1630N, k1640N, k1170N, k1170NTMB, k1340N, k1420N, k1910N, k1910NTMB, k2070N, k1680CWRSL };
// The first five classes, which the shared tables of cases name.
inline constexpr RZ kAllRZ[] = {RZ::k1630N, RZ::k1640N, RZ::k1170N, RZ::k1170NTMB, RZ::k1340N};
// The later classes.
inline constexpr RZ kLaterRZ[] = {RZ::k1420N, RZ::k1910N, RZ::k1910NTMB, RZ::k2070N};
inline const char* RZName(RZ m) {
  switch (m) {
    case RZ::k1630N: return "RZ1630N";
    case RZ::k1640N: return "RZ1640N";
    case RZ::k1170N: return "RZ1170N";
    case RZ::k1170NTMB: return "RZ1170NTMB";
    case RZ::k1340N: return "RZ1340N";
    case RZ::k1420N: return "RZ1420N";
    case RZ::k1910N: return "RZ1910N";
    case RZ::k1910NTMB: return "RZ1910NTMB";
    case RZ::k2070N: return "RZ2070N";
    case RZ::k1680CWRSL: return "RZ1680CWRSL";
  }
  return "";
}

// Per class, the items a setting writes; a class not named refuses the setting.
using Writes = std::map<RZ, std::vector<Item>>;
inline Writes On(std::initializer_list<RZ> models, const std::vector<Item>& items) {
  Writes w;
  for (RZ m : models) w[m] = items;
  return w;
}
inline Writes OnAll(const std::vector<Item>& items) { return On({RZ::k1630N, RZ::k1640N, RZ::k1170N, RZ::k1170NTMB, RZ::k1340N}, items); }
inline Writes Join(Writes a, const Writes& b) {
  for (const auto& [m, items] : b) a[m] = items;
  return a;
}
struct RZCase {
  std::string settings;
  Writes writes;
  std::vector<Item> given = {};
};

// An object of the class whose OS flags hold neither family bit.
template <class C>
class WithoutFamilyBits : public C {
 public:
  explicit WithoutFamilyBits(LONG modelId) : C(0, "Model", "Driver", kKindOem, 301, modelId, 0x01000000, 0) {
    this->osCode_ = 0;
  }
};

class OemRZTest : public TwoFamilyTest {
 protected:
  // A printer of the class on the family, by the class's driver name (the same on both families).
  void InstallRZ(RZ m, Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    switch (m) {
      case RZ::k1630N:
        Install(catalogue::NameOf(catalogue::RZ1630NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1640N:
        Install(catalogue::NameOf(catalogue::RZ1640NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1170N:
        Install(catalogue::NameOf(catalogue::RZ1170NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1170NTMB:
        Install(catalogue::NameOf(catalogue::RZ1170NTMBDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1340N:
        Install(catalogue::NameOf(catalogue::RZ1340NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1420N:
        Install(catalogue::NameOf(catalogue::RZ1420NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1910N:
        Install(catalogue::NameOf(catalogue::RZ1910NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1910NTMB:
        Install(catalogue::NameOf(catalogue::RZ1910NTMBDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k2070N:
        Install(catalogue::NameOf(catalogue::RZ2070NDriverNames()[0]), "1.0.0.0", OemRZItems);
        break;
      case RZ::k1680CWRSL:
        Install(catalogue::NameOf(catalogue::RZ1680CWRSLDriverNames()[0]), "1.0.0.0", OemRZCWRSLItems);
        break;
    }
  }

  // Each case on each class on the family: accepted with its writes, or refused.
  void RunRZCases(Family f, const std::vector<RZCase>& cases, bool stored = true) { RunRZCases(kAllRZ, f, cases, stored); }
  // The same on the given classes.
  void RunRZCases(std::span<const RZ> models, Family f, const std::vector<RZCase>& cases, bool stored = true) {
    for (RZ m : models) {
      SCOPED_TRACE(std::string(RZName(m)) + " on the " + FamilyName(f));
      InstallRZ(m, f);
      std::vector<SettingCase> settings;
      for (const RZCase& c : cases) {
        auto it = c.writes.find(m);
        settings.push_back({c.settings, c.given, it != c.writes.end() ? 1 : 0,
                            it != c.writes.end() ? it->second : std::vector<Item>{}});
      }
      RunSettings(settings, stored);
    }
  }
  void RunRZCasesOnBoth(const std::vector<RZCase>& cases) {
    RunRZCases(Family::Nt, cases);
    RunRZCases(Family::W9x, cases);
  }

  // Rule cases on one class and family.
  void RunRZRules(RZ m, Family f, const std::vector<RuleCase>& cases) {
    SCOPED_TRACE(std::string(RZName(m)) + " on the " + FamilyName(f));
    InstallRZ(m, f);
    RunRules(cases);
  }
};

}  // namespace modeltest
