// CQvDdmZubrinFAXVariant1: the Drovask printer's fax driver, registered on its own and answering as the Zubrin
// fax class does.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/zubrin/zubrinfaxvariant1.h"

namespace {

using namespace modeltest;

// Checks that the variant's driver name selects its own class and registration numbers, and that
// this class gives the same results as the Zubrin fax class. SetUp installs the variant; the
// comparison test records a full run under that name, installs the other name and records the same
// run again. Both installs share one version and one item function, so a difference between the
// two records points to the class.
class ZubrinFaxVariant1Test : public ModelTest {
 protected:
  void SetUp() override { InstallVariant(); }
  void InstallVariant() { Install(catalogue::ZubrinFaxVariant1DriverName(), "2.8.0.7", VantoroFaxItems); }
  void InstallZubrinFax() { Install(catalogue::ZubrinFaxDriverName(), "2.8.0.7", VantoroFaxItems); }
};

TEST_F(ZubrinFaxVariant1Test, NameAndVersionChooseTheClass) {
  const std::string name = catalogue::ZubrinFaxVariant1DriverName();
  RunRegistrationCases(
      {
          {name, "2.8.0.7", typeid(CQvDdmZubrinFAXVariant1), 194, 1437, kKindFax},
          {name, "3.0.0.0", typeid(CQvDdmZubrinFAXVariant1), 194, 1437, kKindFax},
          {name, "2.8.0.6"},
          {catalogue::ZubrinFaxDriverName(), "2.8.0.7", typeid(CQvDdmZubrinFAX), 193, 1435, kKindFax},
      },
      VantoroFaxItems);
}

// Members, settings, status and device record as the Zubrin fax class gives them.
TEST_F(ZubrinFaxVariant1Test, AnswersAsTheZubrinFaxClass) {
  struct Seen {
    std::vector<std::string> converters, rules, deviceConverters, deviceRules;
    std::vector<int> answers;
    std::vector<LONG> values;
    std::vector<BYTE> status, device;
    LONG ignored = 0, book = 0;
  };
  const char* settings[] = {"PaperSize:A4", "PaperSize:Hagaki", "PaperSize:User21", "FaxToNumber:123[G3]",
                            "FaxToNumber:123[G3,SHINTEN/1000]", "Copies:2"};
  // The settings go to one open handle in turn, so a later value may depend on the earlier ones;
  // both runs must keep the same order.
  auto seen = [&] {
    Seen s;
    StartItems();
    EXPECT_NE(Open(), nullptr);
    s.converters = Names(h->object->converters);
    s.rules = Names(h->object->rules);
    s.deviceConverters = Names(h->object->deviceConverters);
    s.deviceRules = Names(h->object->deviceRules);
    s.ignored = Working(19);
    for (const char* setting : settings) {
      s.answers.push_back(qvPAPI_SetEX(h, setting));
      s.values.push_back(Working(8));
    }
    s.book = Working(380);
    Close();
    const PrintStatus st = Status({{8, 43}});
    s.status.assign(reinterpret_cast<const BYTE*>(&st), reinterpret_cast<const BYTE*>(&st) + sizeof st);
    s.device = Device({{805, 1}});
    if (s.device.size() >= 260) std::memset(s.device.data() + 256, 0, 4);  // the record's own block handle
    return s;
  };
  const Seen variant = seen();
  // Two empty lists would also compare equal, so the variant must have members.
  EXPECT_NE(variant.converters.size(), 0u);
  InstallZubrinFax();
  const Seen zubrin = seen();
  EXPECT_EQ(variant.converters, zubrin.converters);
  EXPECT_EQ(variant.rules, zubrin.rules);
  EXPECT_EQ(variant.deviceConverters, zubrin.deviceConverters);
  EXPECT_EQ(variant.deviceRules, zubrin.deviceRules);
  EXPECT_EQ(variant.answers, zubrin.answers);
  EXPECT_EQ(variant.values, zubrin.values);
  EXPECT_EQ(variant.book, zubrin.book);
  EXPECT_EQ(variant.status, zubrin.status);
  EXPECT_EQ(variant.device, zubrin.device);
  EXPECT_EQ(variant.ignored, -1);
  // Index 3 is "FaxToNumber:123[G3]"; its acceptance shows that the matching answers are not just
  // refusals.
  EXPECT_EQ(variant.answers[3], 1);
}

}  // namespace
