#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tembrol/estvolfax.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// The driver's name and version choose the class; each version on a machine of its own.
struct VersionCase {
  bool second;  // the Estvol 2 fax name, else the Estvol one
  const char* version;
  bool made;
};
class EstvolFaxVersions : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};
TEST_P(EstvolFaxVersions, FaxClassFromItsLeastVersion) {
  const VersionCase& c = GetParam();
  const std::string name = c.second ? catalogue::Estvol2FaxDriverName() : catalogue::EstvolFaxDriverName();
  Install(name, c.version, TembrolFaxItems);
  TembrolFaxItems();
  Open();
  if (!c.made) {
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(PrtObjInfoList().FindEntry(name.c_str(), VersionKey(c.version)), nullptr);
    return;
  }
  ASSERT_NE(h, nullptr);
  EXPECT_NE(ObjectAs<CQvDdmEstvolFAX>(), nullptr);
  EXPECT_EQ(ObjectAs<CQvDdmEstvol2FAX>() != nullptr, c.second);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), c.second ? 205 : 199);
  EXPECT_EQ(h->object->GetDriverID(), c.second ? 1545 : 1497);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  const std::vector<std::string> last =
      c.second ? std::vector<std::string>{"AC_ClipCoordinate", "AC_PaperSize", "AC_OutPaperSize"}
               : std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_Rotate", "AC_ClipCoordinate"};
  EXPECT_EQ(converters.size(), 134u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - last.size(), converters.end()), last);
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_PaperSizeGroup");
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
}
INSTANTIATE_TEST_SUITE_P(Fax, EstvolFaxVersions,
                         ::testing::Values(VersionCase{false, "2.9.0.0", false}, VersionCase{false, "2.9.0.1", true},
                                           VersionCase{false, "2.9.1.0", true}, VersionCase{true, "2.9.0.2", false},
                                           VersionCase{true, "2.9.0.3", true}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.second ? "second_v" : "v") + info.param.version;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

class EstvolFaxConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::EstvolFaxDriverName(), "2.9.0.1", TembrolFaxItems); }
};
class Estvol2FaxConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Estvol2FaxDriverName(), "2.9.0.3", TembrolFaxItems); }
};

// The Estvol fax reads its texts after its base's record and before its card type and kits.
TEST_F(EstvolFaxConverters, DeviceRecordReadsInOrder) {
  RunDeviceReadOrder("CQvDdmEstvolFAX::GetDeviceInfo()", {826, 1117, 1119},
                     std::vector<unsigned>{826, 1117, 1119, 826});
}


TEST_F(EstvolFaxConverters, SizesRotationAndClipCoordinate) {
  RunSettings({
      {"PaperSize:A4", {{8, 11}, {804, kAbsent}}, 1, {{8, 9}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}}},
      {"PaperSize:C4", {{804, 0}}, 1, {{8, 30}}},
      {"PaperSize:C4", {{804, 2}}, 1, {{8, 30}}},
      {"PaperSize:C5", {{804, 1}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 0}}, 0},
      {"PaperSize:JENVKAKU2", {{804, 1}}, 0},
      {"PaperSize:JENVKAKU2", {{804, 2}}, 0},
      {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:SRA3", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:12X18", {}, 0},
      {"OutPaper:COM10", {{804, 4}}, 1, {{262, 20}}},
      {"Rotate:portlait", {}, 1, {{437, 2}}},
      {"Rotate:Landscape", {}, 1, {{437, 1}}},
      {"Rotate:Portland", {}, 0},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"ClipCoordinate:Maybe", {}, 0},
  });
  // User sizes as output size, in the working set only (no form of that number is registered).
  RunSettings({{"OutPaper:User7", {}, 1, {{262, 288}}}, {"PaperSize:user20", {}, 1, {{8, 301}}}}, kWorkingOnly);
}

TEST_F(Estvol2FaxConverters, TwoMoreSizes) {
  RunSettings({
      {"PaperSize:12X18", {}, 1, {{8, 260}}},
      {"PaperSize:SRA3", {{804, kAbsent}}, 1, {{8, 261}}},
      {"OutPaper:SRA3", {}, 1, {{262, 261}}},
      {"OutPaper:12X18", {{804, 0}}, 1, {{262, 260}}},
      {"PaperSize:C4", {{804, 1}}, 0},
      {"Rotate:Portland", {}, 0},
      {"ClipCoordinate:No", {{8235, 1}}, 1, {{8235, 0}}},
  });
}

// The fax paper sizes look their target up, then ask a word's conditions only when that word is the value: the
// group (804), for the 8K/16K pairs then their kind (806).
void ExpectSizeWordReads(CDrvQvBase& object) {
  const std::vector<Item> sizes = {{8, 9}, {262, 9}, {804, 2}, {806, 0}};
  RunConverterReads(object, {
      {"AC_PaperSize", 1041, "A4", sizes, 1, {8, 8, 8}},
      {"AC_PaperSize", 1041, "B4", sizes, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "16KAIW", sizes, 0, {8, 804, 806}},
      {"AC_OutPaperSize", 1002, "8KAI", sizes, 1, {262, 804, 806, 262, 262}},
  });
}
TEST_F(EstvolFaxConverters, PaperSizesAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  ExpectSizeWordReads(*h->object);
  Close();
}
TEST_F(Estvol2FaxConverters, PaperSizesAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  ExpectSizeWordReads(*h->object);
  Close();
}

}  // namespace
