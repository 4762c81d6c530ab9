// CQvDdmRenvoltIII and CQvDdmRenvoltIII_PL: registrations by version, member lists, the Tolbrisk III settings
// and rules under this class, and the status and device records.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/renvolt/renvolt3.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/renvolt3_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Writes text at a byte offset of the record, with no check against the field's length, so the
// caller must keep offset and size inside the record. With terminated false the byte after the
// text keeps its value, which lets a test fill a field to its end without touching the next one.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// No finisher and no punch unit, as the device rules want them together, and no passwords.
void Plain(DeviceInfo& d) {
  d.sFinisherTray = 2;
  // Runs before a case's own change, so a case that sets only the finisher, such as finisher 5,
  // still carries punch value 5.
  d.sPanchHoleSetting = 5;
}

class RenvoltIII : public ModelTest {
 protected:
  void SetUp() override { Use(0); }
  void Use(int model, const std::string& version = "2.7.0.3") {
    Install(catalogue::RenvoltIIIDriverName(model), version, RenvoltIIIItems);
  }
};

TEST_F(RenvoltIII, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // Model ids follow the name's index: index 3 gives 1246 + 3 = 1249, the id used in the single
  // cases below. The id does not change with the version, only the class does.
  for (int k = 0; k < catalogue::kRenvoltIIIModels; ++k) {
    const std::string name = catalogue::RenvoltIIIDriverName(k);
    cases.push_back({name, "2.7.0.3", typeid(CQvDdmRenvoltIII), 173, 1246 + k, kKindPrinter});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmRenvoltIII_PL), 173, 1246 + k, kKindPrinter});
  }
  const std::string name = catalogue::RenvoltIIIDriverName(3);
  cases.push_back({name, "2.7.0.2"});
  cases.push_back({name, "2.7.2.4", typeid(CQvDdmRenvoltIII), 173, 1249, kKindPrinter});
  cases.push_back({name, "4.0.0.0", typeid(CQvDdmRenvoltIII_PL), 173, 1249, kKindPrinter});
  RunRegistrationCases(cases, RenvoltIIIItems);
}

TEST_F(RenvoltIII, MemberListsAndIgnoredItems) {
  // Both classes must show the same lists, so a converter or rule added to only one of them fails
  // here.
  for (const char* version : {"2.7.0.3", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    Use(0, version);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(converters.size(), 163u + 5u);
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    // The last five are compared in order, so a converter appended after them, or a change in
    // their sequence, fails even when the total stays 168.
    EXPECT_EQ(std::vector<std::string>(converters.end() - 5, converters.end()),
              (std::vector<std::string>{"AC_Copies", "AC_SpecifyOffsetUnit", "AC_SpecifyPages", "AC_SpecifyUnits",
                                        "AC_SpecifyScreen"}));
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.size(), 98u + 8u);
    EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
    // The eight rules at the end are held to their order as well, after 98 others.
    EXPECT_EQ(std::vector<std::string>(rules.end() - 8, rules.end()),
              (std::vector<std::string>{"CSR_STAPLEPOSITIONtoCOLLATE", "CSR_FOLDINGtoCOLLATE",
                                        "CSR_OFFSETUNITTtoCOLLATE", "CSR_OFFSETUNITTtoNUP",
                                        "CSR_OFFSETUNITTtoPAGECOMPOSE", "CSR_OFFSETUNITtoOHPINSERTSHEET",
                                        "CSR_OFFSETUNITtoCOVER", "CSR_PAGESAVEtoOFFSETUNIT"}));
    // The address limit is 200 even though the installed driver is a printer.
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);
    Close();
  }
}

TEST_F(RenvoltIII, SettingsAndRules) {
  // A refused word answers 0. Copies end at 9999, 65000 pages pass while 1 page is too few, and
  // 10000 units are too many.
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyUnits:10000", {}, 0},
      {"SpecifyOffsetUnit:Pages", {}, 1, {{4121, 1}}},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Asks each rule directly, without setting a keyword: 1 allows the combination and 0 forbids it.
  // The cover rule allows 4121 at 2 even with 404, 405 and 406 all set, and the staple rule allows
  // position 1 with item 18 at 0.
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLEPOSITIONtoCOLLATE", {{320, 1}, {18, 0}}, 1},
                                 {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 1}}, 0},
                                 {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 2}}, 0},
                                 {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 2}, {321, 2}}, 0},
                                 {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 2}, {481, 1}}, 0},
                                 {"CSR_OFFSETUNITtoCOVER", {{4121, 2}, {404, 1}, {405, 1}, {406, 1}}, 1},
                                 {"CSR_PAGESAVEtoOFFSETUNIT", {{1032, 1}}, 0},
                             });
  Close();
  // The same kind of conflict reached through a keyword, with the name of the rule that refuses
  // it. The empty name in the last case means no rule objects: Pages is refused only once 295 is
  // 2.
  RunRules({
      {"SpecifyOffsetUnit:Units", {{18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages", {{295, 2}}, "OFFSETUNITTtoNUP"},
      {"SpecifyOffsetUnit:Pages", {}, ""},
  });
}

// The rules trace under this class's name, also on the later driver version.
TEST_F(RenvoltIII, RulesTraceTheirClass) {
  for (const char* version : {"2.7.0.3", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    Use(0, version);
    StartItems();
    // Offset by pages together with 295 at 2 breaks the NUP rule, so setting the default printer
    // must answer 0 and trace the refusal.
    Given({{4121, 1}, {295, 2}});
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
    const auto texts = s.sink.Texts();
    const auto refused = std::find(texts.begin(), texts.end(), "OFFSETUNITTtoNUP:False");
    ASSERT_NE(refused, texts.end());
    // The line before the refusal is read next, so the refusal must not be the first text.
    ASSERT_NE(refused, texts.begin());
    EXPECT_EQ(*(refused - 1), "禁則:CQvDdmRenvoltIII{");
    Close();
  }
}

TEST_F(RenvoltIII, StatusRecord) {
  // Each row gives the items, the byte offset in the record and the value expected there. Some
  // values are shifted, as 4121 at 2 is stored as 3, while the count in 4122 is stored unchanged.
  RunStatusFields({
      {{{4121, 2}}, 1136, 3},
      {{{4122, 99}}, 1138, 99},
      {{{4123, 1}}, 1142, 2},
      {{{4114, 12}}, 1090, 4},
      {{{476, 1}}, 194, 0},
  });
  // 70000 does not fit in 16 bits, so the page count is read as a whole LONG; a field cut to a
  // WORD would give 4464.
  const PrintStatus s = Status({{4124, 70000}});
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, sizeof pages);
  EXPECT_EQ(pages, 70000);
}

// The hard disk by model, the memory by the generation's table, the options always fitted.
TEST_F(RenvoltIII, DeviceRecord) {
  const DriverRow drivers[] = {
      {"model 0", catalogue::RenvoltIIIDriverName(0), "2.7.0.3", RenvoltIIIItems},
      {"model 1", catalogue::RenvoltIIIDriverName(1), "2.7.0.3", RenvoltIIIItems},
      {"model 2", catalogue::RenvoltIIIDriverName(2), "2.7.0.3", RenvoltIIIItems},
      {"model 3", catalogue::RenvoltIIIDriverName(3), "2.7.0.3", RenvoltIIIItems},
  };
  // The leading number of each case is an index into the drivers above. Item 771 at 0 reads as 1
  // on model 0 but as 2 on model 3, so the disk item counts only on the latter. Finisher item 10
  // becomes 5, the reverse of the update tested below.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {0, {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 1}},
      {3, {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2}},
      {3, {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1}},
      {0, {{{803, 2}}, offsetof(DeviceInfo, sMemorySelect), 0}},
      {2, {{{803, 4}}, offsetof(DeviceInfo, sMemorySelect), 11}},
      {1, {{{803, 1}}, offsetof(DeviceInfo, sMemorySelect), 3}},
      {0, {{}, offsetof(DeviceInfo, sDuplex), 1}},
      {0, {{}, offsetof(DeviceInfo, sOffsetCatchTray), 1}},
      {0, {{{807, 10}}, offsetof(DeviceInfo, sFinisherTray), 5}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// What the device update stores: the hard disk only on models 1248 and 1249, the memory of every model, the
// family's settings and texts, and no fax item on a printer.
TEST_F(RenvoltIII, DeviceUpdate) {
  // Item 803 starts at 1, so a case can tell a stored memory from an untouched one: memory 9
  // stores 3, while memory 4 has no row and leaves the 3 that case starts with. The overlong name
  // and password cases also ask for memory 9 but expect 803 to be 1 still, so a refused text must
  // stop the update before the memory is stored.
  RunDeviceCases({
      {"model 1246 keeps the hard disk", [](DeviceInfo& d) { d.sHardDisk = 2, d.sMemorySelect = 9; }, 1,
       {{771, 1}, {803, 3}}},
      {"memory 4 has no row", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 3}}, {}, {{803, 3}}},
      {"finisher 5", [](DeviceInfo& d) { d.sFinisherTray = 5; }, 1, {{807, 10}}},
      {"finisher 3 and punch 3", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 3; }, 1,
       {{807, 3}, {1058, 1}}},
      {"punch 4 has no row", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 4; }, 1, {{1058, 1}}, {},
       {{1058, 1}}},
      {"prompt, account type and inner tray",
       [](DeviceInfo& d) { d.sCustomizeUserPrompt = 3, d.sDefaultJBAType = 2, d.sInnerOutputTray = 1; }, 1,
       {{812, 2}, {1108, 1}, {798, 1}}},
      {"user name of 24", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
       {{1033, std::string(24, 'u')}}},
      {"user name of 25", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); d.sMemorySelect = 9; }, 0,
       {{803, 1}}, {{1033, ""}}},
      {"new password of 13", [](DeviceInfo& d) { PutText(d, 1428, "1234567890123"); d.sMemorySelect = 9; }, 0,
       {{803, 1}}},
      {"a printer writes no fax item", [](DeviceInfo& d) { d.sFaxSendMarker = 1, d.sSipFax = 1; }, 1,
       {{1043, 0}, {1310, 0}}},
  }, [] { Given({{803, 1}}); }, Plain);
  // Hard disk value 2 stores 0 in item 771 on this model, matching the device record, where 0
  // reads back as 2. Model 1246 left the item at 1 for the same input.
  Use(3);
  RunDeviceCases({{"model 1249 writes it", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}}}}, {}, Plain);
}

}  // namespace
