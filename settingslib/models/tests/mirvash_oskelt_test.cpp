// The MirvashOskelt printer: its registration, the long papers in converters, rules and margins, print types
// on the RAM disk alone, and its device record as the larger Mirvash printers of memory variant A.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/mirvash_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks the Oskelt printer class beside the Mirvash class: its member lists, the settings it
// takes and the item combinations its rules refuse. A test puts its own item values over the
// fixture's starting ones, and the object opened after that supplies the converters and rules
// under test. Tables go to shared runners, where a settings row holds the input, the items preset
// for it, the expected answer and the items expected afterwards. The disks in 771 and 1429 and the
// sizes in 8 and 262 recur throughout.
TEST_F(MirvashOskeltTest, RegistrationFromItsLeastVersion) {
  RunRegistrationCases(
      {
          {catalogue::MirvashOskeltDriverName(), "6.4.1.0"},
          {catalogue::MirvashOskeltDriverName(), "6.4.1.1", typeid(CQvDdmMirvashOskelt), 1037, 1538, 100},
          // The Mirvash names keep their class.
          {catalogue::MirvashDriverName(0), "6.4.1.1", typeid(CQvDdmMirvash), 1015, 1353, 100},
      },
      MirvashItems);
  // The last registration case names a Mirvash driver, so the Oskelt driver is installed again
  // before its items are read.
  Install(catalogue::MirvashOskeltDriverName(), "6.4.1.1", MirvashItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Replacing a member moves it to the end of its list. In the Mirvash list
// AC_ConfidentialDocumentName is last at index 149; with four converters moved behind it, it
// slides to 145. Six rules move the same way, so the last Mirvash rule slides from 31 to 25, while
// the totals stay at 150 and 32.
TEST_F(MirvashOskeltTest, ReplacedMembersAtTheEnd) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 150u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 4, converters.end()),
            (std::vector<std::string>{"AC_SPL_SetDefault", "AC_PaperSize", "AC_OutPaperSize", "AC_PrintType"}));
  EXPECT_EQ(converters[145], "AC_ConfidentialDocumentName");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 32u);
  EXPECT_EQ(rules[25], "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(std::vector<std::string>(rules.end() - 6, rules.end()),
            (std::vector<std::string>{"CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoFRONTCOVERTRAY",
                                      "CSR_PAPERSIZEtoBACKCOVERTRAY", "CSR_PAPERSIZEtoINSERTSHEETTRAY",
                                      "CSR_PAPERSIZEtoPAPETYPE", "CSR_DUPLEXtoOUTPAPER"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_RAMDisktoHDD", "DEVCSR_JobOwnerName", "DEVCSR_RAMDisktoMEMORY"}));
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayModuleSelect", "DEVAC_HDDRAMDisk", "DEVAC_CONFIDENTIALUSERNAME"}));
}

// Size names match in either letter case: OskeltX and oskeltx both write 431. Genpin gives 305 as
// paper size and as output size alike, while A3 stays refused as an output size.
TEST_F(MirvashOskeltTest, LongPapers) {
  RunSettings({
      {"PaperSize:OskeltX", {}, 1, {{8, 431}}},
      {"PaperSize:oskeltx", {}, 1, {{8, 431}}},
      {"PaperSize:Genpin", {}, 1, {{8, 305}}},
      {"PaperSize:11X15,OutPaper:A4,DisplayOversizePaper:Yes", {}, 1, {{8, 276}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:Genpin", {}, 1, {{262, 305}}},
      {"OutPaper:GenpinL", {}, 1, {{262, 306}}},
      {"OutPaper:7.25X10.5", {}, 1, {{262, 7}}},
      {"OutPaper:A3", {}, 0},
      {"SetDefault:", {{8, 303}, {262, 304}, {265, 1}, {334, 0}}, 1, {{8, 9}, {262, 267}, {265, 7}, {271, 264}}},
  });
}

// Yes and SamplePrint need a disk, but either one will do, and the memory value in 803 has no say.
// With 1429 at 1 and 803 at 0, SamplePrint is taken here and refused by the Mirvash class.
TEST_F(MirvashOskeltTest, PrintTypesOnEitherDisk) {
  RunSettings(
      {
          {"PrintType:SamplePrint", {{1429, 1}, {771, 0}, {803, 0}}, 1, {{334, 2}, {336, 0}}},
          {"PrintType:Yes", {{1429, 1}, {803, 0}}, 1, {{334, 1}}},
          {"PrintType:Yes", {{771, 1}}, 1, {{334, 1}}},
          {"PrintType:SamplePrint", {{1429, 0}, {771, 0}, {803, 3}}, 0},
          {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      },
      kWorkingOnly);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PrintType", 1131, "Yes"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PrintType", 1131, "SamplePrint"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PrintType", 1131, "No"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PrintType", 1131, "CreateForm"), 1);
}

// The replaced paper sizes and print type look their targets up for no value text, then refuse it.
TEST_F(MirvashOskeltTest, NoValueTextLooksTheTargetsUpBeforeItIsRefused) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsTheTargets(*h->object, {
      {"AC_PaperSize", 1041, {8}},
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_PrintType", 1131, {334, 336}},
  }, kMirvashDisksFitted);
}

// A row's last text names the refusing rule without its CSR_ prefix; an empty one expects no
// refusal. Item 805 is preset where the tray word needs it, as Tray4 needs 3. Long sizes pass
// where envelopes fail: GenpinL goes through LongEdge duplex, JENVCHOU3 does not.
TEST_F(MirvashOskeltTest, LongPapersFromEveryTrayOnEveryType) {
  RunRules({
      {"PaperSize:OskeltL,OutPaper:SameAsPaperSize,PaperSource:Auto", {}, ""},
      {"PaperSize:OskeltL,OutPaper:SameAsPaperSize,PaperSource:Tray1", {}, ""},
      {"PaperSize:OskeltL,OutPaper:SameAsPaperSize,PaperSource:Tray4", {{805, 3}}, ""},
      {"PaperSize:A4,OutPaper:Genpin,PaperSource:Tray3", {{805, 2}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperTypeForAPS:Hagaki", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Oskelt,FaceCover:Yes,FaceCoverTray:Tray2", {{805, 1}}, ""},
      {"PaperSize:You3,PaperSource:Tray5,PaperType:Envelope,FaceCover:Yes,FaceCoverTray:Tray2", {{805, 1}},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:GenpinL,ReverceCover:Yes,ReverceCoverTray:Tray1", {}, ""},
      {"PaperSize:OskeltX,InsertSheetCover:Yes,InsertSheetTray:Tray1,InsertPaperPos:3", {}, ""},
      {"PaperSize:GenpinL,Duplex:LongEdge", {}, ""},
      {"PaperSize:JENVCHOU3,PaperSource:Tray5,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Oskelt,PaperTypeForAPS:Hagaki", {}, ""},
      {"PaperSize:Oskelt,PaperTypeForAPS:Normal", {}, ""},
      {"PaperSize:Genpin,PaperSource:Tray5,PaperType:Hagaki", {}, ""},
      {"PaperSize:A4,PaperTypeForAPS:Hagaki", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, "PAPERSIZEtoPAPETYPE"},
  });
  // The long output size decides over the paper size.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Output size 306 is GenpinL and settles the answer, so type 18 passes though item 8 says A4. At
  // 267 the output follows the paper size, A4 decides, and the same type is refused.
  RunRuleAnswers(*h->object, {
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 306}, {8, 9}, {265, 7}, {4102, 18}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 9}, {265, 7}, {4102, 18}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 0},
                             });
}

// The paper-type rule reads the printed size and the paper type once, for the Mirvash decision and the long
// sizes both.
TEST_F(MirvashOskeltTest, PaperTypeRuleReadsTheSizeAndTheTypeOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Item 8 is read only when 262 is 267, so the first row skips it. The source in 265 picks the
  // type item: 7 leads to 4102, 4 leads to 388.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{262, 306}, {8, 9}, {265, 7}, {4102, 18}}, 1, {262, 265, 4102}},
      {{{262, 267}, {8, 305}, {265, 4}, {388, 18}, {4102, 0}}, 1, {262, 8, 265, 388}},
      {{{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 0, {262, 8, 265, 4102}},
  });
}

TEST_F(MirvashOskeltTest, DeviceRules) {
  RunOptionCases({
      {"RAM disk with the smallest memory", {{1429, 1}, {803, 0}}, 1, {{1429, 1}}},
      {"RAM disk without a memory item", {{1429, 1}, {803, kAbsent}}, 1},
      {"RAM disk and hard disk", {{1429, 1}, {771, 1}}, 0, {}, "RAMDisktoHDD"},
      {"sample print on the RAM disk stays", {{334, 2}, {1429, 1}, {803, 0}}, 1, {{334, 2}}, {}, {{1033, "u"}}},
  });
}

TEST_F(MirvashOskeltTest, PaperMargins) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Opposite margins are also judged together: OskeltX takes 500 with 499 and refuses 500 with
  // 500. C5 is refused even at zero margins.
  RunMarginCases({
      {"OskeltX", {500, 0, 499, 0}, 1},
      {"OskeltX", {500, 0, 500, 0}, 0},
      {"genpin", {0, 500, 0, 500}, 1},
      {"GenpinL", {500, 0, 500, 0}, 1},
      {"OskeltL", {500, 0, 450, 0}, 0},
      {"A4", {500, 500, 500, 500}, 1},
      {"C5", {0, 0, 0, 0}, 0},
  });
}

TEST_F(MirvashOskeltTest, UserPapers) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The upper length is tried on both sides in each unit: 3556 and 3557 in unit 1, 1400 and 1401
  // in unit 2. It is one limit, since 1400 and 850 times 2.54 give 3556 and 2159.
  RunUserFormsHJVer6(
      {
          {3556, 2159, 1, true},
          {3557, 2159, 1, false},
          {1270, 1270, 1, true},
          {1400, 850, 2, true},
          {1401, 850, 2, false},
      },
      true);
}

// Always the larger printer of memory variant A, whatever the model id.
TEST_F(MirvashOskeltTest, DeviceRecordReads) {
  // Record codes differ from item values: a hard disk item of 0 reads as 2, and 805 at 3 reads as
  // 5. Item 780 is set, yet the side tray still reads 0.
  RunDeviceFields({
      {{{805, 3}}, offsetof(DeviceInfo, sTrayModuleSelect), 5},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2},
      {{{803, 1}, {1428, 1024}}, offsetof(DeviceInfo, sMemorySelect), 137},
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{1055, 2}}, offsetof(DeviceInfo, sCopyDefaultSource), 3},
      {{{780, 1}}, offsetof(DeviceInfo, sSideTray), 0},
  });
  StartItems();
  GivenTexts({{1063, "form-1"}, {1065, "form-2"}});
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  // The two form names lie side by side in 17-byte fields, so the second starts at 804 + 17 = 821.
  EXPECT_EQ(TextAt(d, 804, 17), "form-1");
  EXPECT_EQ(TextAt(d, 821, 17), "form-2");
  qvPAPI_DestroyDevice(d);
}

TEST_F(MirvashOskeltTest, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"a memory size of variant B changes neither item", [](DeviceInfo& d) { d.sMemorySelect = 123; }, 1,
           {{803, 0}, {1428, 256}}},
          {"768", [](DeviceInfo& d) { d.sMemorySelect = 136; }, 1, {{803, 0}, {1428, 768}}},
          {"hard disk and three tray modules", [](DeviceInfo& d) { d.sHardDisk = 1, d.sTrayModuleSelect = 5; }, 1,
           {{771, 1}, {805, 3}}},
          {"the RAM disk with the smallest memory", [](DeviceInfo& d) { d.sRAMDisk = 1, d.sMemorySelect = 136; }, 1,
           {{1429, 1}, {803, 0}}},
          {"a job-owner name of 33 characters", [](DeviceInfo& d) {
             // The hard disk changes in the same record, so 771 staying at 0 shows that a refused
             // name keeps the rest from being written.
             d.sHardDisk = 1;
             std::memset(d.jobOwnerName, 'a', 33);
           },
           0, {{771, 0}}, {{1025, ""}}},
      });
}

// The job owner through the HJ25 forms, by the account mode: 0 reads 1031 with 1025, others 1082 with 1054.
TEST_F(MirvashOskeltTest, JobOwner) {
  // Mode -5 and name x are in the outputs beforehand. With 1031 at 3 the call answers 0 and leaves
  // -5, yet the name comes back empty.
  RunJobOwners(
      {
          {{{1067, 0}, {1031, 7}}, {}, 1, 7, "admin"},
          {{{1067, 0}, {1031, 0}}, {}, 1, 1, ""},
          {{{1067, 0}, {1031, 3}}, {}, 0, -5, ""},
          {{{1067, 1}, {1082, 7}, {1031, 0}}, {}, 1, 7, "user"},
      },
      {.onObject = true,
       .mode = -5,
       .name = "x",
       .texts = {{1025, "admin"}, {1054, "user"}},
       .traced = "CQvDdmMirvashOskelt::GetJobOwner()"});
}

// Its six rules trace under its own class, the 26 it keeps under the Mirvash class.
TEST_F(MirvashOskeltTest, RuleTraceNames) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  const auto lines = s.sink.Texts();
  // Whole lines are counted, one per rule, so 6 and 26 must add up to the 32 rules of the list.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "禁則:CQvDdmMirvashOskelt{"), 6);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "禁則:CQvDdmMirvash{"), 26);
}

}  // namespace
