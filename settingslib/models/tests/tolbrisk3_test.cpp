// CQvDdmTolbriskIII and CQvDdmTolbriskIII_PL: registrations by version, member lists, converters, constraint
// rules and the status and device records.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/renvolt3_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tolbrisk_items.h"
#include "settingslib/models/tolbrisk/tolbrisk3.h"

namespace {

using namespace modeltest;

class TolbriskIII : public ModelTest {
 protected:
  void SetUp() override { Use(0); }
  // The version code is reset after the base teardown because StatusRecord switches the machine to
  // 6.1. Without the reset, that test's version code could carry over into the next one.
  void TearDown() override {
    ModelTest::TearDown();
    ResetOsVersionCodeForTests();
  }
  // The default version is the first that NameAndVersionChooseTheClass expects to find a class
  // for. Both classes run on the same item set, so a test can change the version without changing
  // its item numbers.
  void Use(int model, const std::string& version = "2.7.0.4") {
    Install(catalogue::TolbriskIIIDriverName(model), version, TolbriskIIIItems);
  }
  // All rows run against one opened object. ASSERT_NE returns from this helper alone: if Open
  // fails, the rows and Close are skipped, but the calling test carries on with its next
  // statement.
  void CheckRules(const std::vector<RuleAnswerCase>& cases) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
    Close();
  }
};

TEST_F(TolbriskIII, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kTolbriskModels; ++n) {
    const std::string name = catalogue::TolbriskIIIDriverName(n);
    cases.push_back({name, "2.7.0.4", typeid(CQvDdmTolbriskIII), 171, 1242 + n, kKindPrinter});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmTolbriskIII_PL), 171, 1242 + n, kKindPrinter});
  }
  const std::string name = catalogue::TolbriskIIIDriverName(0);
  // One step below the first supported version; the row names no class, so none is expected.
  cases.push_back({name, "2.7.0.3"});
  cases.push_back({name, "2.7.2.4", typeid(CQvDdmTolbriskIII), 171, 1242, kKindPrinter});
  cases.push_back({name, "4.0.0.0", typeid(CQvDdmTolbriskIII_PL), 171, 1242, kKindPrinter});
  RunRegistrationCases(cases, TolbriskIIIItems);
}

// The new and replacing members stand at the ends of their lists in declaration order, each name once; the
// Pontisk front-cover rule stays beside the new one.
TEST_F(TolbriskIII, MemberListsAndIgnoredItems) {
  for (const char* version : {"2.7.0.4", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    Use(0, version);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    // The total and the uniqueness check work together. If a replacing converter left the
    // inherited entry in place, the list would still look right at its end, but the set of names
    // would be smaller than the list.
    EXPECT_EQ(converters.size(), 166u + 6u);
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    // Only the last six names are compared in order; the 166 before them are covered by the count
    // and the uniqueness check.
    EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
              (std::vector<std::string>{"AC_Copies", "AC_SpecifyOffsetUnit", "AC_SpecifyPages", "AC_SpecifyUnits",
                                        "AC_SpecifyScreen", "AC_Res"}));
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.size(), 135u + 11u);
    EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
    EXPECT_EQ(std::vector<std::string>(rules.end() - 11, rules.end()),
              (std::vector<std::string>{
                  "CSR_STAPLEPOSITIONtoCOLLATE", "CSR_FOLDINGtoCOLLATE", "CSR_OFFSETUNITTtoCOLLATE",
                  "CSR_OFFSETUNITTtoNUP", "CSR_OFFSETUNITTtoPAGECOMPOSE", "CSR_OFFSETUNITtoOHPINSERTSHEET",
                  "CSR_OFFSETUNITtoCOVER", "CSR_PAGESAVEtoOFFSETUNIT", "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                  "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"}));
    // Searching before the last eleven proves that the inherited rule is still there and was not
    // displaced by the similarly named FRONTCOVERTRAY rule.
    EXPECT_EQ(std::count(rules.begin(), rules.end() - 11, "CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN"), 1);
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);
    Close();
  }
}

// A row holds the setting text, the items changed beforehand, the result and the items expected
// afterwards. Words match in any case, as "pAGES" storing 1 shows, and a number is read up to its
// first non-digit, so "12x" stores 12.
TEST_F(TolbriskIII, Converters) {
  // The rows sit on the edges of the ranges: 9999 copies pass while 0 and 10000 fail, and pages
  // run from 2 to 65000. "Auto" resolves to 300 when 271 is 264 and 440 is 0, and to 600 when
  // either differs, while 443 stays 0 in all three rows. In the last row a known word is refused
  // because its target item is absent.
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:-1", {}, 0},
      {"Copies:12x", {}, 1, {{12, 12}}},
      {"SpecifyOffsetUnit:pAGES", {}, 1, {{4121, 1}}},
      {"SpecifyOffsetUnit:units", {{18, 0}}, 1, {{4121, 2}}},
      {"SpecifyOffsetUnit:No", {{4121, 1}}, 1, {{4121, 0}}},
      {"SpecifyOffsetUnit:Yes", {}, 0},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyPages:2", {{4124, 9}}, 1, {{4124, 2}}},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:65001", {}, 0},
      {"SpecifyUnits:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"SpecifyUnits:10000", {}, 0},
      {"SpecifyScreen:rop", {}, 1, {{4123, 1}}},
      {"SpecifyScreen:AUTO", {}, 1, {{4123, 2}}},
      {"SpecifyScreen:normal", {{4123, 2}}, 1, {{4123, 0}}},
      {"SpecifyScreen:Fine", {}, 0},
      {"Res:1200", {{271, 257}}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 257}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"SpecifyScreen:Rop", {{4123, kAbsent}}, 0},
  });
}

// The resolution looks its three targets up, then asks the print mode and the guarantee once, whatever the word.
TEST_F(TolbriskIII, ResolutionAsksTheModeAndTheGuaranteeOnceAfterTheTargets) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 0}};
  // The lists give the exact order of item reads. "Other" is refused only after all five lookups;
  // "200" makes the same five and then six more on the targets, eleven in total. In the third row
  // 271 is 257, which settles the matter, so 440 is not read.
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "Other", items, 0, {20, 21, 443, 271, 440}},
      {"AC_Res", 1007, "200", items, 1, {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "Auto", {{20, 0}, {21, 0}, {443, 0}, {271, 257}}, 1,
       {20, 21, 443, 271, 20, 21, 443, 20, 21, 443}},
  });
  Close();
}

// Without a set the words alone decide; "1200" is a printer's.
TEST_F(TolbriskIII, WordsWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // No row supplies items, so "Auto" passes with no mode to consult. "Off" is refused because the
  // word that switches the offset off is "No".
  RunConverterChecks(*h->object, {
      {"AC_Res", 1007, "1200", 1},
      {"AC_Res", 1007, "Auto", 1},
      {"AC_SpecifyScreen", 1406, "rOp", 1},
      {"AC_SpecifyScreen", 1406, "Depth", 0},
      {"AC_SpecifyOffsetUnit", 1402, "UNITS", 1},
      {"AC_SpecifyOffsetUnit", 1402, "Off", 0},
  });
  Close();
}

TEST_F(TolbriskIII, CollationAndOffsetStacking) {
  // An answer of 1 allows the combination and 0 prohibits it. Value 1 of item 4121 clashes with
  // 295 at 2, with the cover items and with 1032, whereas value 2 clashes with collation. For page
  // composition both values clash, but with different settings: 2 with 321 at 2 is prohibited, and
  // 2 with 321 at 1 is allowed.
  CheckRules({
      {"CSR_STAPLEPOSITIONtoCOLLATE", {{320, 1}, {18, 0}}, 1},
      {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 0}}, 1},
      {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 1}}, 0},
      {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 2}}, 0},
      {"CSR_FOLDINGtoCOLLATE", {{18, 1}, {4112, 2}}, 1},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 1}, {4121, 2}}, 0},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 1}, {4121, 1}}, 1},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 0}, {4121, 2}}, 1},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 2}}, 0},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 1}}, 1},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 2}, {295, 4}}, 1},
      {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 1}, {321, 1}}, 0},
      {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 2}, {321, 2}}, 0},
      {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 2}, {321, 1}}, 1},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 2}, {481, 1}}, 0},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 0}, {481, 1}}, 1},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 1}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 1}, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 2}, {404, 1}, {405, 1}, {406, 1}}, 1},
      {"CSR_PAGESAVEtoOFFSETUNIT", {{4121, 1}, {1032, 1}}, 0},
      {"CSR_PAGESAVEtoOFFSETUNIT", {{4121, 2}, {1032, 1}}, 1},
  });
  // Without the offset unit every offset rule prohibits.
  const std::vector<Item> noOffset = {{18, 1},  {295, 1}, {321, 0}, {481, 0},
                                      {404, 0}, {405, 0}, {406, 0}, {1032, 0}};
  std::vector<RuleAnswerCase> absent;
  // The companion items hold harmless values, so the missing 4121 alone has to cause the 0. With
  // 295 at 1, for instance, the N-up rule allowed 4121 at 1 in the table above.
  for (const char* rule : {"CSR_OFFSETUNITTtoCOLLATE", "CSR_OFFSETUNITTtoNUP", "CSR_OFFSETUNITTtoPAGECOMPOSE",
                           "CSR_OFFSETUNITtoOHPINSERTSHEET", "CSR_OFFSETUNITtoCOVER", "CSR_PAGESAVEtoOFFSETUNIT"})
    absent.push_back({rule, noOffset, 0});
  CheckRules(absent);
}

// On both generations that carry these members: no value text compares as the empty one, after the targets
// are looked up; the collation rule tries its columns 0, 1, 2 in turn.
TEST_F(TolbriskIII, NoTextIsEmptyAndCollationTriesEachColumn) {
  // The resolution flag tells whether the AC_Res case applies; it is false for the second driver,
  // which is then tested with the five shared converters.
  struct Generation {
    std::string driver;
    void (*items)();
    bool resolution;
  };
  for (const Generation& g : {Generation{catalogue::TolbriskIIIDriverName(0), TolbriskIIIItems, true},
                              Generation{catalogue::RenvoltIIIDriverName(0), RenvoltIIIItems, false}}) {
    SCOPED_TRACE(g.driver);
    // Install is called directly because Use is tied to this family's driver names and items.
    Install(g.driver, "2.7.0.4", g.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    std::vector<NoValueTextCase> cases = {
        {"AC_Copies", 1059, {12}},         {"AC_SpecifyOffsetUnit", 1402, {4121}}, {"AC_SpecifyPages", 1403, {4124}},
        {"AC_SpecifyUnits", 1404, {4122}}, {"AC_SpecifyScreen", 1406, {4123}},
    };
    if (g.resolution) cases.push_back({"AC_Res", 1007, {20, 21, 443}});
    ExpectNoValueTextReadsTheTargets(*h->object, cases);
    // The first 18, 4112 pair is the lookup, and each column tried adds another. With 4112 at 2,
    // three columns are tried before the last one matches and prohibits; at 3 none matches and the
    // rule allows. With 18 at 1 each column fails on its first item, so 4112 is not read again.
    RunRuleReads(*h->object, "CSR_FOLDINGtoCOLLATE",
                 {
                     {{{18, 0}, {4112, 0}}, 1, {18, 4112, 18, 4112}},
                     {{{18, 0}, {4112, 1}}, 0, {18, 4112, 18, 4112, 18, 4112}},
                     {{{18, 0}, {4112, 2}}, 0, {18, 4112, 18, 4112, 18, 4112, 18, 4112}},
                     {{{18, 0}, {4112, 3}}, 1, {18, 4112, 18, 4112, 18, 4112, 18, 4112}},
                     {{{18, 1}, {4112, 2}}, 1, {18, 4112, 18, 18, 18}},
                 });
    Close();
  }
}

// Covers and insert sheets off the large trays 3 and 4 when folding a folio with the large-tray module.
TEST_F(TolbriskIII, SaddleStitchingTrays) {
  const auto front = [](LONG module, LONG folding, LONG cover, LONG tray) {
    std::vector<Item> items{{4097, folding}, {404, cover}, {407, tray}};
    // An absent module is left out of the list instead of being stored as a value, so the rule
    // meets a set without item 805.
    if (module != kAbsent) items.push_back({805, module});
    return items;
  };
  // Prohibition needs all four conditions: module 2, folding 4 or 5, the cover or sheet switched
  // on, and tray value 261 or 262. Most passing rows break just one of them. Tray values 3 and 4
  // pass, so they must not be confused with the large trays. Absence works both ways: a missing
  // module allows, a missing tray item prohibits.
  CheckRules({
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(1, 5, 1, 261), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(kAbsent, 5, 1, 261), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 5, 1, 261), 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 4, 1, 262), 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 5, 1, 4), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 5, 1, 3), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 0, 1, 261), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", front(2, 5, 0, 261), 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", {{805, 2}, {4097, 5}, {404, 1}}, 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{805, 2}, {4097, 4}, {405, 1}, {408, 262}}, 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{805, 1}, {4097, 4}, {405, 1}, {408, 262}}, 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", {{805, 2}, {4097, 5}, {406, 1}, {409, 261}}, 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", {{805, 2}, {4097, 5}, {406, 1}, {409, 1}}, 1},
  });
}

// The rules in the setting flow: collation off without folding passes, the offset and folding rules refuse.
TEST_F(TolbriskIII, InTheSettingFlow) {
  // The last column names the refusing rule without its CSR_ prefix, and an empty text means the
  // setting is accepted. Both "Collate:No" rows set 450 to 1, so 4112 alone makes the difference.
  RunRules({
      {"SpecifyOffsetUnit:Pages", {}, ""},
      {"SpecifyOffsetUnit:Units", {{18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages", {{295, 2}}, "OFFSETUNITTtoNUP"},
      {"SpecifyOffsetUnit:Pages", {{1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"Collate:No", {{450, 1}, {4112, 1}}, "FOLDINGtoCOLLATE"},
      {"Collate:No", {{450, 1}}, ""},
  });
}

TEST_F(TolbriskIII, StatusRecord) {
  // Several fields are translated and not copied: 4121 at 2 is reported as 3 and 4114 at 12 as 4,
  // while 4122 passes its 99 through unchanged.
  RunStatusFields({
      {{{4121, 2}}, 1136, 3},
      {{{4122, 99}}, 1138, 99},
      {{{4123, 2}}, 1142, 3},
      {{{4114, 12}}, 1090, 4},
      {{{458, 1}}, 52, 0},
      {{{479, 1}}, 200, 0},
      {{{474, 1}}, 190, 0},
      {{{506, 1}}, 1050, 1},
  });
  // 70000 does not fit in 16 bits and would come back as 4464 if cut short, so the field is read
  // as a full LONG. It also lies above the converter's limit of 65000, which shows that the record
  // does not apply that limit.
  const PrintStatus s = Status({{4124, 70000}});
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, sizeof pages);
  EXPECT_EQ(pages, 70000);
  // Not on Windows Vista or 7.
  plat::MachineInfo info;
  info.major = 6;
  info.minor = 1;
  machine.SetMachine(info);
  // The reset has to follow SetMachine so that the version code is worked out again for 6.1, which
  // is Windows 7. Item 506 at 1, reported as 1 above, is then reported as 0.
  ResetOsVersionCodeForTests();
  RunStatusFields({{{{506, 1}}, 1050, 0}});
}

TEST_F(TolbriskIII, DeviceRecord) {
  RunDeviceFields({
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 1},
      {{}, offsetof(DeviceInfo, sDuplex), 1},
      {{{805, 2}}, offsetof(DeviceInfo, sTrayModuleSelect), 3},
      {{{812, 2}}, offsetof(DeviceInfo, sCustomizeUserPrompt), 3},
  });
  // The same item value reads differently by model: 771 at 0 gives 1 on model 0 but 2 on model 1.
  Use(1);
  RunDeviceFields({
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
  });
}

// What the device update stores: the hard disk only on model 1243, the family's value tables, texts within
// their fields, and no fax item on a printer.
TEST_F(TolbriskIII, DeviceUpdate) {
  // The last list in a row, where present, holds the items before the update. Memory 11 is stored
  // as 4 and tray module 3 as 2, while a punch value without a row leaves 1058 at 5. The refused
  // rows also set memory 11, so 803 staying at 0 shows that a bad text keeps the valid field from
  // being stored too.
  const std::vector<DeviceCase> cases = {
      {"user prompt 3", [](DeviceInfo& d) { d.sCustomizeUserPrompt = 3; }, 1, {{812, 2}}},
      {"memory 11, tray module 3, finisher 3",
       [](DeviceInfo& d) { d.sMemorySelect = 11, d.sTrayModuleSelect = 3, d.sFinisherTray = 3; }, 1,
       {{803, 4}, {805, 2}, {807, 3}}},
      {"punch 1 has no row", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{1058, 5}}, {}, {{1058, 5}}},
      {"booklet tray and side tray",
       [](DeviceInfo& d) { d.sFinisherTray = 3, d.sBookletTray = 1, d.sSideTray = 2; }, 1,
       {{807, 3}, {794, 1}, {780, 0}}},
      {"job owner name over its limit",
       [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'a', 33), d.jobOwnerName[33] = 0, d.sMemorySelect = 11; }, 0,
       {{803, 0}}, {}, {{803, 0}}},
      {"unterminated user name",
       [](DeviceInfo& d) { std::memset(d.text774, 'u', sizeof d.text774), d.sMemorySelect = 11; }, 0, {{803, 0}}, {},
       {{803, 0}}},
      {"new password of 13",
       [](DeviceInfo& d) { std::memcpy(d.text1746, "1234567890123", 13), d.sMemorySelect = 11; }, 0, {{803, 0}}, {},
       {{803, 0}}},
      {"a printer writes no fax item", [](DeviceInfo& d) { d.sFaxSendMarker = 1, d.sFaxExtMemory = 1; }, 1,
       {{1043, 0}, {1310, 5}}, {}, {{1043, 0}, {1310, 5}}},
  };
  RunDeviceCases(cases);
  // Both models start from 771 at 1 and get the same change, so the stored 0 on model 1243 comes
  // from the model alone.
  const auto hardDisk = [](DeviceInfo& d) { d.sHardDisk = 2; };
  RunDeviceCases({{"model 1242 keeps the hard disk", hardDisk, 1, {{771, 1}}, {}, {{771, 1}}}});
  Use(1);
  RunDeviceCases({{"model 1243 writes it", hardDisk, 1, {{771, 0}}, {}, {{771, 1}}}});
}

// The later driver version converts, checks and writes alike.
TEST_F(TolbriskIII, LaterDriverVersion) {
  // Model 1 is needed here because the hard disk is stored on that model and not on 1242.
  Use(1, "2.7.2.5");
  RunSettings({{"Copies:9999", {}, 1, {{12, 9999}}}, {"Res:1200", {{271, 257}}, 1, {{443, 4}}}});
  CheckRules({{"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 2}}, 0}});
  // Memory 9 becomes 3 and the hard disk goes from 1 to 0, while 797 and 827 keep their 0 although
  // the record asks for 1.
  RunDeviceCases({{"memory and hard disk, no fax item",
                   [](DeviceInfo& d) { d.sMemorySelect = 9, d.sHardDisk = 2, d.sFaxUnit = 1, d.sSipFax = 1; }, 1,
                   {{803, 3}, {771, 0}, {797, 0}, {827, 0}}, {}, {{771, 1}, {797, 0}, {827, 0}}}});
}

}  // namespace
