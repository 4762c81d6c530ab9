// CQvDdmPontiskPL2FAXVariant1: the Tolbrisk fax drivers, served as the third Pontisk generation's fax class
// under their own type detail and model ids.
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tolbrisk/pontiskpl2faxvariant1.h"

namespace {

using namespace modeltest;

// The Pontisk items, and no mailbox sorter, JBA, user prompt, dashed lines or second form name.
void TolbriskFaxItems() {
  PontiskItems();
  for (DWORD id : {1107u, 1108u, 772u, 811u, 812u, 4114u, 1041u}) SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  for (DWORD id : {4115u, 340u}) SetText(id, "");
}

class TolbriskFax : public ModelTest {};

TEST_F(TolbriskFax, RegistrationsByNameAndVersion) {
  RunRegistrationCases(
      {
          {catalogue::TolbriskFaxDriverName(0), "2.6.0.4", typeid(CQvDdmPontiskPL2FAXVariant1), 158, 1194, kKindFax},
          {catalogue::TolbriskFaxDriverName(1), "2.6.0.4", typeid(CQvDdmPontiskPL2FAXVariant1), 158, 1195, kKindFax},
          {catalogue::TolbriskFaxDriverName(1), "2.9.0.0", typeid(CQvDdmPontiskPL2FAXVariant1), 158, 1195, kKindFax},
          {catalogue::TolbriskFaxDriverName(0), "2.6.0.3"},
      },
      TolbriskFaxItems);
}

// The same member lists, settings and status as the Pontisk fax class; only the type detail differs.
TEST_F(TolbriskFax, BehavesAsThePontiskFaxClass) {
  struct Seen {
    std::vector<std::string> converters, rules, deviceConverters, deviceRules;
    std::vector<int> answers;
    LONG typeDetail = 0;
    LONG ignored = 0;
  };
  const std::vector<std::string> settings = {"Res:600", "Res:1200", "FaxToNumber:0123[G3]", "AdjustColorBalance:Yes",
                                             "Copies:2"};
  const auto see = [&](const std::string& name, const char* version) {
    Install(name, version, TolbriskFaxItems);
    StartItems();
    Seen s;
    EXPECT_NE(Open(), nullptr);
    if (!h) return s;
    s.converters = Names(h->object->converters);
    s.rules = Names(h->object->rules);
    s.deviceConverters = Names(h->object->deviceConverters);
    s.deviceRules = Names(h->object->deviceRules);
    for (const std::string& setting : settings) s.answers.push_back(qvPAPI_SetEX(h, setting.c_str()));
    s.typeDetail = h->object->GetDriverTypeDetail();
    s.ignored = Working(19);
    Close();
    return s;
  };
  const Seen variant = see(catalogue::TolbriskFaxDriverName(0), "2.6.0.4");
  const Seen base = see(catalogue::PontiskFaxDriverName(0), "2.6.14.1");
  EXPECT_EQ(variant.converters, base.converters);
  EXPECT_EQ(variant.rules, base.rules);
  EXPECT_EQ(variant.deviceConverters, base.deviceConverters);
  EXPECT_EQ(variant.deviceRules, base.deviceRules);
  EXPECT_EQ(variant.answers, base.answers);
  EXPECT_EQ(variant.answers, (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_EQ(variant.typeDetail, 158);
  EXPECT_EQ(base.typeDetail, 140);
  EXPECT_EQ(variant.ignored, -1);
}

}  // namespace
