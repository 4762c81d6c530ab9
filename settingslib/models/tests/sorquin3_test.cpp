// CQvDdmSorquinIII and CQvDdmSorquinIII_PL: registrations by version, member lists, converters, constraint
// rules and the status and device records.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquink_items.h"

namespace {

using namespace modeltest;

class SorquinIII : public SorquinIIIModel {};

class SorquinIIIVersions : public ModelTest {};
TEST_F(SorquinIIIVersions, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n) {
    const std::string name = catalogue::SorquinIIIDriverName(n);
    cases.push_back({name, "2.7.0.2", typeid(CQvDdmSorquinIII), 169, 1235 - n, kKindPrinter});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmSorquinIII_PL), 169, 1235 - n, kKindPrinter});
  }
  const std::string name = catalogue::SorquinIIIDriverName(0);
  cases.push_back({name, "2.7.0.1"});
  cases.push_back({name, "2.7.2.4", typeid(CQvDdmSorquinIII), 169, 1235, kKindPrinter});
  cases.push_back({name, "5.0.0.0", typeid(CQvDdmSorquinIII_PL), 169, 1235, kKindPrinter});
  RunRegistrationCases(cases, SorquinKItems);
}

TEST_F(SorquinIII, MemberListsAndIgnoredItems) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquinIII>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 171u + 8u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - 8, converters.end()),
            (std::vector<std::string>{"AC_Copies", "AC_Res", "AC_TabPrint", "AC_PaperColorAPS",
                                      "AC_SpecifyOffsetUnit", "AC_SpecifyPages", "AC_SpecifyUnits",
                                      "AC_NumberInSequence"}));
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 125u + 26u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[125], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[127], "CSR_OFFSETUNITTtoCOLLATE");
  EXPECT_EQ(rules.back(), "CSR_ZFOLDMIXtoOUTBIN");
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 11u);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(SorquinIII, Converters) {
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:auto", {{443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {443, 2}}},
      {"TabPrint:Custom", {}, 1, {{4120, 3}}},
      {"TabPrint:Yes", {}, 0},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Ivory", {}, 1, {{4115, 5}}},
      {"SpecifyOffsetUnit:Units", {}, 1, {{4121, 2}}},
      {"SpecifyPages:2", {}, 1, {{4124, 2}}},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyPages:65001", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"SpecifyUnits:10000", {}, 0},
      {"NumberInSequence:254", {}, 1, {{4119, 254}}},
      {"NumberInSequence:255", {}, 0},
      {"SpecifyUnits:5", {{4122, kAbsent}}, 0},
  }, kWorkingOnly);
}

class SorquinIIIRules : public SorquinIIIModel {
 protected:
  void Check(const std::vector<RuleAnswerCase>& cases) {
    SorquinKItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
  }
};

TEST_F(SorquinIIIRules, PageCompositionCollationAndOffsetStacking) {
  Check({
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 8}, {321, 2}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 16}, {321, 2}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 2}, {321, 1}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 1}, {321, 1}}, 1},
      {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 2}}, 0},
      {"CSR_FOLDINGtoCOLLATE", {{18, 1}, {4112, 2}}, 1},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 1}, {4121, 2}}, 0},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 0}, {4121, 2}}, 1},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 1}}, 1},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 2}}, 0},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 2}, {295, 2}}, 1},
      {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 1}, {321, 2}}, 0},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 1}, {481, 1}}, 0},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 1}, {404, 0}, {405, 1}, {406, 0}}, 0},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 2}, {404, 1}, {405, 1}, {406, 1}}, 1},
      {"CSR_PAGESAVEtoOFFSETUNIT", {{4121, 1}, {1032, 1}}, 0},
      {"CSR_PAGESAVEtoOFFSETUNIT", {{1032, 1}}, 0},
      {"CSR_OFFSETCATCHtoOHPINSERTSHEET", {}, 1},
      {"CSR_STAPLEPOSITIONtoCOLLATE", {}, 1},
  });
}

TEST_F(SorquinIIIRules, TabPrintingAndZFoldOfMixedSizes) {
  const Item tab{4120, 2};
  Check({
      {"CSR_TABPRINTtoINPUTBIN", {tab, {265, 2}}, 0},
      {"CSR_TABPRINTtoINPUTBIN", {tab, {265, 3}}, 1},
      {"CSR_TABPRINTtoINPUTBIN", {{265, 2}}, 0},
      {"CSR_TABPRINTtoINPUTBIN", {{4120, 0}, {265, 2}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {tab, {265, 7}, {4102, 55}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {tab, {265, 4}, {388, 0}, {4102, 55}}, 0},
      {"CSR_TABPRINTtoPAPERTYPE", {tab, {265, 4}, {388, 54}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {tab, {265, 1}, {388, 0}}, 1},
      {"CSR_TABPRINTtoSHINTENBOX", {tab, {334, 3}}, 0},
      {"CSR_TABPRINTtoCOLLATE", {tab, {18, 0}}, 0},
      {"CSR_TABPRINTtoNUP", {tab, {295, 2}}, 0},
      {"CSR_TABPRINTtoNUP", {tab, {295, 1}}, 1},
      {"CSR_TABPRINTtoDUPLEX", {tab, {16, 2}}, 0},
      {"CSR_TABPRINTtoPAGECOMPOSE", {tab, {321, 2}}, 1},
      {"CSR_TABPRINTtoPAGECOMPOSE", {tab, {321, 1}}, 0},
      {"CSR_TABPRINTtoCOVER", {tab, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_TABPRINTtoCOVER", {tab, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_TABPRINTtoCOVER", {tab, {404, 0}, {405, 0}}, 0},
      {"CSR_TABPRINTtoSTAPLE", {tab, {320, 1}}, 0},
      {"CSR_TABPRINTtoPUNCH", {tab, {341, 0}}, 1},
      {"CSR_TABPRINTtoFOLDING", {tab, {4097, 1}}, 0},
      {"CSR_TABPRINTtoFOLDING", {{4097, 0}}, 0},
      {"CSR_TABPRINTtoPAPERSIZE", {tab, {262, 267}, {8, 9}}, 1},
      {"CSR_TABPRINTtoPAPERSIZE", {tab, {262, 12}, {8, 9}}, 0},
      {"CSR_TABPRINTtoPAPERSIZE", {tab, {262, 1}, {8, 12}}, 1},
      {"CSR_TABPRINTtoMSIORIENT", {tab, {265, 4}, {438, 2}}, 0},
      {"CSR_TABPRINTtoMSIORIENT", {tab, {265, 1}, {438, 2}}, 1},
      {"CSR_TABPRINTtoMSIORIENT", {{4120, 0}, {265, 4}, {438, 2}}, 1},
      {"CSR_TABPRINTtoOHPINSERTSHEET", {}, 1},
      {"CSR_TABPRINTtoOUTBIN", {}, 1},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 6}, {266, 21}}, 0},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 6}, {266, 23}}, 1},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 6}, {266, 12}}, 1},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 2}, {266, 20}}, 1},
  });
}

// The tab paper-size rule reads the paper size, the output size, then the tab setting.
TEST_F(SorquinIIIRules, TabPaperSizeReadsBothSizesThenTheTabSetting) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_TABPRINTtoPAPERSIZE", {
      {{{8, 9}, {262, 267}, {4120, 2}}, 1, {8, 262, 4120}},
      {{{8, 9}, {262, 12}, {4120, 2}}, 0, {8, 262, 4120}},
      {{{8, 12}, {262, 1}, {4120, 0}}, 1, {8, 262, 4120}},
  });
  Close();
}

TEST_F(SorquinIIIRules, InTheSettingFlow) {
  RunRules({
      {"SpecifyOffsetUnit:Pages", {}, ""},
      {"SpecifyOffsetUnit:Units", {{18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages", {{1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"TabPrint:A4", {{8, 9}, {262, 267}, {18, 1}, {265, 1}}, ""},
      {"TabPrint:A4", {{8, 12}, {262, 267}, {18, 1}, {265, 1}}, "TABPRINTtoPAPERSIZE"},
  });
}

TEST_F(SorquinIII, StatusRecord) {
  RunStatusFields({
      {{{4115, 3}}, 1116, 4},
      {{{4120, 3}}, 1092, 5},
      {{{4121, 2}}, 1136, 3},
      {{{4122, 99}}, 1138, 99},
      {{{4119, 254}}, 1140, 254},
      {{{4116, 11}}, 1112, 9},
  });
  const PrintStatus s = Status({{4124, 70000}});
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, sizeof pages);
  EXPECT_EQ(pages, 70000);
}

TEST_F(SorquinIII, DeviceRecord) {
  RunDeviceFields({
      {{{803, 2}}, offsetof(DeviceInfo, sMemorySelect), 3},
      {{{803, 4}}, offsetof(DeviceInfo, sMemorySelect), 9},
      {{{1043, 1}}, offsetof(DeviceInfo, sFaxSendMarker), 0},
  });
}

// The memory option by the model's product line, the two offset fields on one item, and no fax item written.
TEST_F(SorquinIII, DeviceRecordWriter) {
  const auto memory3 = [](DeviceInfo& d) { d.sMemorySelect = 3; };
  Install(catalogue::SorquinIIIDriverName(4), "2.7.0.2", SorquinKItems);  // model 1231
  RunDeviceCases({{"model 1231: memory 3 has no row", memory3, 1, {{803, 4}}, {}, {{803, 4}}}});
  Install(catalogue::SorquinIIIDriverName(1), "2.7.0.2", SorquinKItems);  // model 1234
  RunDeviceCases({
      {"model 1234: memory 3", memory3, 1, {{803, 2}}},
      {"offset catch and offset tray", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; }, 1,
       {{770, 0}}},
      {"offset tray without a row", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 7; }, 1,
       {{770, 1}}},
      {"no finisher", [](DeviceInfo& d) { d.sFinisherTray = 2, d.sBookletTray = 1, d.sPanchHoleSetting = 2; }, 1,
       {{807, 0}, {794, 0}, {1058, 0}}},
      {"a printer writes no fax item", [](DeviceInfo& d) { d.sFaxSendMarker = 1, d.sSipFax = 1; }, 1,
       {{1043, 0}, {827, 0}, {1310, 5}}},
  }, [] { Given({{1043, 0}, {827, 0}, {1310, 5}}); });
}

TEST_F(SorquinIII, HeaderSettingOnTheNtFamilyOnly) {
  const auto header = [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; };
  RunDeviceCases({{"NT family", header, 1, {{1042, 1}}, {}, {{1042, 0}}}});
  Use9xFamily();
  RunDeviceCases({{"Windows 9x family", header, 1, {{1042, 0}}, {}, {{1042, 0}}}});
}

// The later driver version converts and checks alike and writes the same record.
TEST_F(SorquinIII, LaterDriverVersion) {
  Install(catalogue::SorquinIIIDriverName(1), "2.7.2.5", SorquinKItems);
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquinIII_PL>(), nullptr);
  EXPECT_EQ(Names(h->object->converters).size(), 179u);
  EXPECT_EQ(Names(h->object->rules).size(), 151u);
  EXPECT_EQ(Working(19), -1);
  Close();
  RunSettings({{"Res:1200", {}, 1, {{443, 4}}}, {"Copies:9999", {}, 1, {{12, 9999}}}}, kWorkingOnly);
  RunDeviceCases({{"model 1234: memory 3, no fax item", [](DeviceInfo& d) { d.sMemorySelect = 3, d.sFaxUnit = 1; },
                   1, {{803, 2}, {797, 0}}}},
                 [] { Given({{797, 0}}); });
}

}  // namespace
