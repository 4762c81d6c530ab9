// The later drivers of the Talmeq names: registration by version, the converters and rules they change, the
// pseudo alpha blending status, the web-browser option of the maker's model and user forms.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/tests/talmeq_items.h"

namespace {

using namespace modeltest;

class TalmeqPL : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TalmeqDriverName(), "6.3.4.1", TalmeqPLItems); }
};

TEST_F(TalmeqPL, RegistrationByVersion) {
  const std::type_index talmeq = typeid(CQvDdmTalmeq);
  const std::type_index pl = typeid(CQvDdmTalmeqPL);
  RunRegistrationCases(
      {
          {catalogue::TalmeqDriverName(), "6.3.4.0", talmeq, 1002, 1274},
          {catalogue::TalmeqDriverName(), "6.3.4.1", pl, 1002, 1274, kKindPrinter},
          {catalogue::TalmeqDriverName(), "7.0.0.0", pl, 1002, 1274},
          {catalogue::TalmeqOemDriverName(), "6.3.0.0", talmeq, 1002, 4092},
          {catalogue::TalmeqOemDriverName(), "6.3.4.1", pl, 1002, 4092, kKindPrinter},
      },
      TalmeqPLItems);
}

// LongA resets the poster and layout values, 321 from 1 to 0 and 296 from 260 to 514, whereas
// LongB leaves its items untouched. Thick paper for the automatic selection is taken from sources
// 7 and 1 but refused from source 2 even with a module that has that tray, and also when the
// source item is missing.
TEST_F(TalmeqPL, Converters) {
  RunSettings({
      {"PaperSize:LongA", {{8, 308}, {321, 1}, {296, 260}}, 1, {{8, 311}, {321, 0}, {296, 514}}},
      {"PaperSize:LongB", {{8, 9}, {321, 1}, {296, 771}, {16, 2}, {4116, 1}}, 1,
       {{8, 312}, {321, 1}, {296, 771}, {16, 2}, {4116, 1}}},
      {"PaperSize:LongAx3", {}, 1, {{8, 307}, {262, 311}}},
      {"PaperSize:A4", {}, 1, {{8, 9}}},
      {"PaperTypeForAPS:SuperThick", {{265, 7}}, 1, {{4102, 2}}},
      {"PaperTypeForAPS:SuperThick", {{265, 1}}, 1, {{4102, 2}}},
      {"PaperTypeForAPS:SuperThick", {{265, 2}, {805, 2}}, 0},
      {"PaperTypeForAPS:SuperThick", {{265, kAbsent}}, 0},
      {"PaperTypeForAPS:Label", {}, 1, {{4102, 9}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"PseudoAlphablend:Type5", {}, 0},
  }, kWorkingOnly);
}

TEST_F(TalmeqPL, Rules) {
  // The last two rows differ only in item 8: 307 is refused with a separator sheet and 311 passes,
  // though both have 262 at 311. The rule thus looks at the document size, not at the output size.
  RunRules({
      {"Copies:1", {{4102, 2}, {265, 3}, {805, 1}}, "PAPERSOURCEtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 2}, {265, 257}, {805, 3}}, "PAPERSOURCEtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 2}, {265, 1}}, ""},
      {"SeparatorSheet:Tray1", {{8, 307}, {262, 311}, {321, 1}, {296, 259}, {265, 4}, {388, 1}},
       "PAPERSIZEtoSEPARATOR_SHEET"},
      {"SeparatorSheet:Tray1", {{8, 311}, {262, 311}, {265, 4}, {388, 1}}, ""},
  });
  // The base URL is empty, which is why switching the browser on alone is refused. A missing URL
  // item passes, so only a text that is present and empty breaks the rule.
  RunOptionCases({
      {"browser without a URL", {{9488, 1}}, 0, {}, "LAUNCHWEBBROWSERtoSPECIFYURL"},
      {"browser with a URL", {{9488, 1}}, 1, {{9488, 1}}, "", {{9487, "u"}}},
      {"browser with the URL absent", {{9488, 1}, {9487, kAbsent}}, 1, {{9488, 1}}},
  });
}

// Writes no terminating zero and checks no bounds; the field must be zeroed beforehand and the
// text must fit the record.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

TEST_F(TalmeqPL, RecordsByModel) {
  // Both names lead to the same class at this version, so a difference between the two passes
  // comes from the model, not from the class.
  for (bool maker : {true, false}) {
    SCOPED_TRACE(maker ? "maker" : "oem");
    // Replaces the driver that SetUp installed, for the second pass above all.
    Install(maker ? catalogue::TalmeqDriverName() : catalogue::TalmeqOemDriverName(), "6.3.4.1", TalmeqPLItems);
    StartItems();
    Given({{8242, 2}, {9488, 1}});
    SetText(9487, "http://printer/");
    PrintStatus s{};
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    // The blending status does not depend on the model: 8242 at 2 is reported as 3 for both.
    EXPECT_EQ(Word(&s, 1186), 3);
    Close();
    DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
    ASSERT_NE(d, nullptr);
    // Only the maker's model carries the browser option and its URL into the record; the other
    // leaves them 0 and empty although the items are set.
    EXPECT_EQ(Word(d, 1002), maker ? 1 : 0);
    EXPECT_EQ(TextAt(d, 1759, 257), maker ? "http://printer/" : "");
    qvPAPI_DestroyDevice(d);
    // Expected values depend on the model, because the other one ignores the URL field altogether.
    // Only the 257 bytes of that field are cleared for these rows.
    RunDeviceCases(
        {
            {"URL of 256", [](DeviceInfo& d) { d.sLaunchWebBrowser = 1; PutText(d, 1759, std::string(256, 'w')); },
             1, {{9488, maker ? 1 : 0}}, {{9487, maker ? std::string(256, 'w') : ""}}},
            {"URL unterminated",
             [](DeviceInfo& d) {
               // With the maker's model the unterminated URL refuses the record and 771 stays 0.
               // The other model never looks at the URL, so the same record is accepted and 771
               // becomes 1.
               d.sHardDisk = 1;
               d.sMemorySelect = 4;
               PutText(d, 1759, std::string(257, 'w'));
             },
             maker ? 0 : 1, {{771, maker ? 0 : 1}}},
            {"browser off", [](DeviceInfo& d) { d.sLaunchWebBrowser = 2; }, 1, {{9488, 0}}, {}, {{9488, 0}}},
        },
        {}, [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 1759, 0, 257); });
  }
}

TEST_F(TalmeqPL, UserForms) {
  // Each pair steps over the length limit by one: 12000 passes and 12001 fails in unit 1, 4724
  // passes and 4725 fails in unit 2.
  RunUserFormsHJVer6({
      {12000, 2970, 1, true}, {12001, 2970, 1, false}, {4724, 1169, 2, true}, {4725, 1169, 2, false},
  });
}

}  // namespace
