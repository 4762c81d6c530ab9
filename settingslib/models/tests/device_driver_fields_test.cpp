// The status and device records of these classes choose their fields by the object's own kind and model id:
// reading and applying a record asks no traced driver question.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

class DeviceDriverFields : public EveryClassTest {};

TEST_F(DeviceDriverFields, NoDriverQuestionInTheDeviceRecords) {
  const std::vector<std::string> classes = {
      "CQvDdmQuorvel",      "CQvDdmGrivoltII",     "CQvDdmGrivoltII_Vup", "CQvDdmGrivoltMonoPL_a",
      "CQvDdmGrivoltPL_a",  "CQvDdmGrivoltPL2_a",  "CQvDdmGrivoltVup_f",  "CQvDdmGrivoltVup2_f",
      "CQvDdmGrivoltIII",   "CQvDdmGrivoltIII_PL", "CQvDdmSorquin",       "CQvDdmTalmeqPL",
      "CQvDdmTalmeq2",      "CQvDdmTalmeqA4",      "CQvDdmDorvel_a",      "CQvDdmDorvelMainte",
      "CQvDdmDorvelVup",
      // Classes whose bases ask the same way are covered through them.
      "CQvDdmOrbaldi",      "CQvDdmOrbaldiPL_uKRW", "CQvDdmOrbaldi2",     "CQvDdmOrbaldi2FAX",
      "CQvDdmOrbaldi2_PL2", "CQvDdmOrbaldiP_Low",  "CQvDdmTeskar4",       "CQvDdmTeskar4FAX",
      "CQvDdmTeskarIII_PL", "CQvDdmPesquin",       "CQvDdmFostrelKZT6PL", "CQvDdmDumarelPL_a",
      "CQvDdmVantoro2",     "CQvDdmZubrinFAX",     "CQvDdmQuintar",       "CQvDdmQuintarPL",
      "CQvDdmRenvolt",      "CQvDdmGlimsaFAX",     "CQvDdmPontisk_aFAX",  "CQvDdmPontiskPL2FAX",
      "CQvDdmQT5200LK",     "CQvDdmQT5200LK_Type2", "CQvDdmCasdro4Me",    "CQvDdmMirvash",
      "CQvDdmTolvar",       "CQvDdmZimeko",        "CQvDdmDesprinFAX"};
  std::set<std::string> seen;
  for (const RegisteredClass& c : EveryClass()) {
    if (std::find(classes.begin(), classes.end(), c.className) == classes.end() || c.win9x ||
        !seen.insert(c.className).second)
      continue;
    SCOPED_TRACE(c.Label());
    if (!InstallClass(c)) continue;
    StartItems();
    AddDeviceItems(4);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    PrintStatus st{};
    h->object->GetStatus(&st);
    DeviceInfo d{};
    h->object->GetDeviceInfo(&d);
    h->object->SetDeviceInfo(&d);
    for (const std::string& l : s.sink.Texts())
      EXPECT_TRUE(l.find("GetDriverID()") == std::string::npos && l.find("GetDriverType()") == std::string::npos)
          << l;
    Close();
  }
  EXPECT_EQ(seen.size(), classes.size());
}

}  // namespace
}  // namespace modeltest
