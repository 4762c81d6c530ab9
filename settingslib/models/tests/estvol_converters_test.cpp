// The Estvol printer classes: which class a driver's name and version make, their member lists, and their
// converters' setting strings.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/estvol_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// ---- registrations

// Each version on a machine of its own; the Estvol name makes the first class up to 6.9.2.1 and the later
// one from there.
class EstvolRegistrations : public ModelTest {};
TEST_F(EstvolRegistrations, ClassByNameAndVersion) {
  const std::string estvol = catalogue::EstvolDriverName(), estvol2 = catalogue::Estvol2DriverName();
  RunRegistrationCases(
      {
          {estvol, "6.9.0.0"},
          {estvol, "6.9.0.1", typeid(CQvDdmEstvol), 1032, 1496},
          {estvol, "6.9.2.0", typeid(CQvDdmEstvol), 1032, 1496},
          {estvol, "6.9.2.1", typeid(CQvDdmEstvolEnh), 1032, 1496},
          {estvol, "7.0.0.0", typeid(CQvDdmEstvolEnh), 1032, 1496},
          {estvol2, "6.9.0.2"},
          {estvol2, "6.9.0.3", typeid(CQvDdmEstvol2), 1042, 1544},
          {estvol2, "6.9.2.1", typeid(CQvDdmEstvol2), 1042, 1544},
      },
      EstvolItems);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// ---- member lists

struct ListTails {
  std::vector<std::string> converters, deviceConverters, rules, deviceRules;
};

template <class T>
void ExpectTail(const std::vector<T*>& list, const std::vector<std::string>& tail, const char* what) {
  SCOPED_TRACE(what);
  const auto names = Names(list);
  ASSERT_GE(names.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - tail.size(), names.end()), tail);
  for (const std::string& name : tail) EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

using EstvolMembers = EstvolTest;
TEST_P(EstvolMembers, ReplacedMembersComeOnceAtTheEnd) {
  const std::vector<std::string> trays = {"AC_PaperSource", "AC_FrontCoverBin", "AC_BackCoverBin",
                                          "AC_InsertSheetInterposerBin", "AC_SeparatorSheet"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  ListTails want;
  switch (GetParam().kind) {
    case kEstvol:
      want = {join({"AC_PaperSize", "AC_OutPaperSize", "AC_SintenBoxNumber", "AC_Res", "AC_AdjusutSharpness",
                    "AC_PreviewDevice"},
                   trays),
              {"DEVAC_SIDETRAY", "DEVAC_TrayModuleSelect"},
              {"CSR_DUALCOLORtoBARCODE", "CSR_PAPERSIZEtoPAPETYPE", "CSR_SHARPNESStoGUARANTEEDOCPROP"},
              {"DEVCSR_TRAYMODLEtoFINISHER"}};
      break;
    case kEnh:
      want = {join(join({"AC_PaperSize", "AC_OutPaperSize", "AC_SintenBoxNumber", "AC_AdjusutSharpness",
                         "AC_PreviewDevice"},
                        trays),
                   {"AC_Res", "AC_PrintMode"}),
              {"DEVAC_TrayModuleSelect", "DEVAC_ControllerRomVersion", "DEVAC_Resolution"},
              {"CSR_PAPERSIZEtoPAPETYPE", "CSR_SHARPNESStoGUARANTEEDOCPROP", "CSR_PRINTMODEtoRESOLUTION"},
              {"DEVCSR_TRAYMODLEtoFINISHER"}};
      break;
    case kEstvol2:
      want = {join(join({"AC_PaperSize", "AC_OutPaperSize", "AC_AdjusutSharpness", "AC_PreviewDevice"}, trays),
                   {"AC_Res", "AC_PrintMode", "AC_SintenBoxNumber", "AC_ColorModePriorityWhenBlackandWhite"}),
              {"DEVAC_TrayModuleSelect", "DEVAC_ControllerRomVersion", "DEVAC_Resolution"},
              {"CSR_PAPERSIZEtoPAPETYPE", "CSR_SHARPNESStoGUARANTEEDOCPROP", "CSR_PRINTMODEtoRESOLUTION"},
              {"DEVCSR_TRAYMODLEtoFINISHER"}};
      break;
  }
  EstvolItems();
  ASSERT_NE(Open(), nullptr);
  ExpectTail(h->object->converters, want.converters, "converters");
  ExpectTail(h->object->deviceConverters, want.deviceConverters, "device converters");
  ExpectTail(h->object->rules, want.rules, "rules");
  ExpectTail(h->object->deviceRules, want.deviceRules, "device rules");
  // The Tembrol 2 members these classes keep.
  const auto converters = Names(h->object->converters);
  for (const char* kept : {"AC_PaperType", "AC_SPL_SetColorMode", "AC_DualColorMode", "AC_ScalingVertical"})
    EXPECT_EQ(std::count(converters.begin(), converters.end(), kept), 1) << kept;
}
INSTANTIATE_TEST_SUITE_P(Printer, EstvolMembers, ::testing::ValuesIn(kEstvolDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- setting strings

// One case, with its answer on each class; the items written where it is taken.
struct ClassCase {
  std::string settings;
  std::vector<Item> given;
  int estvol, enh, estvol2;
  std::vector<Item> written = {};
};

class EstvolConverters : public EstvolTest {
 protected:
  void Run(const std::vector<ClassCase>& cases, bool stored = true) {
    std::vector<SettingCase> runs;
    for (const ClassCase& c : cases) {
      const int result = ByKind(c.estvol, c.enh, c.estvol2);
      runs.push_back({c.settings, c.given, result, result ? c.written : std::vector<Item>{}});
    }
    RunSettings(runs, stored);
  }
};

TEST_P(EstvolConverters, TraysByTheTrayModule) {
  Run({
      {"PaperSource:Tray2", {{805, 0}}, 0, 0, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, 1, 1, {{265, 3}}},
      {"PaperSource:tray2", {{805, 2}}, 1, 1, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 4}}, 0, 0, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0, 0, 0},
      {"PaperSource:Tray3", {{805, 2}}, 0, 0, 0},
      {"PaperSource:Tray3", {{805, 3}}, 1, 1, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 3}}, 1, 1, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, 1}}, 0, 0, 0},
      {"PaperSource:Auto", {{265, 3}}, 1, 1, 1, {{265, 7}}},
      {"PaperSource:MSI", {{805, 0}}, 1, 1, 1, {{265, 4}}},
      {"PaperSource:Tray1", {{805, 0}, {265, 4}}, 1, 1, 1, {{265, 1}}},
      {"FaceCoverTray:Auto", {}, 0, 0, 0},
      {"FaceCoverTray:Tray2", {{805, 1}}, 1, 1, 1, {{407, 3}}},
      {"ReverceCoverTray:Tray3", {}, 1, 1, 1, {{408, 2}}},
      {"InsertSheetTray:Tray4", {{805, 2}}, 0, 0, 0},
      {"InsertSheetTray:Tray5", {{805, 0}}, 1, 1, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, 1, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray4", {}, 1, 1, 1, {{4116, 257}}},
      {"SeparatorSheet:Auto", {}, 0, 0, 0},
  });
}

TEST_P(EstvolConverters, ResolutionAndPrintMode) {
  constexpr LONG k600 = 600 * 65537, k1200 = 1200 * 65537;
  Run({
      {"Res:Auto", {{443, 1}}, 1, 1, 1, {{14, k600}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:300", {}, 1, 1, 1, {{14, 300 * 65537}, {20, 300}, {21, 300}, {443, 1}}},
      {"Res:1200", {{271, 257}}, 0, 1, 1, {{14, k1200}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:2400", {}, 0, 0, 0},
      {"PrintMode:HighMinute", {}, 0, 1, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 3}}, 0, 1, 1, {{271, 257}, {350, 300}, {20, 300}, {21, 300}}},
      {"PrintMode:HighQuality", {}, 1, 1, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{271, 776}, {443, 3}, {20, 600}}, 1, 1, 1, {{271, 264}, {350, 200}, {20, 600}}},
  });
}

TEST_P(EstvolConverters, SharpnessPreviewAndColourPriority) {
  Run({
      {"AdjustSharpness:High", {}, 1, 1, 1, {{553, 3}}},
      {"AdjustSharpness:none", {{553, 2}}, 1, 1, 1, {{553, 0}}},
      {"AdjustSharpness:Max", {}, 0, 0, 0},
      {"PreviewByDevice:Yes", {}, 1, 1, 1, {{8277, 2}}},
      {"PreviewByDevice:PrinterSetting", {{8277, 1}}, 1, 1, 1, {{8277, 0}}},
      {"PreviewByDevice:Maybe", {}, 0, 0, 0},
      {"ColorModePriorityWhenBlackandWhite:yes", {}, 0, 0, 1, {{988, 1}}},
      {"ColorModePriorityWhenBlackandWhite:No", {{988, 1}}, 0, 0, 1, {{988, 0}}},
  });
}

// Box numbers to 500 on the Estvol drivers, to 200 again on the Estvol 2 driver; the text itself is stored.
TEST_P(EstvolConverters, BoxNumbers) {
  // The number taken up to 500 or up to 200, and the text it leaves.
  const auto box = [&](const char* number, bool to500, bool to200, const char* stored) {
    const bool taken = kind_ == kEstvol2 ? to200 : to500;
    return SettingCase{std::string("SintenBoxNumber:") + number, {}, taken ? 1 : 0, {}, {}, {{435, taken ? stored : ""}}};
  };
  RunSettings({
      box("1", true, true, "1"),          box("200", true, true, "200"),     box("201", true, false, "201"),
      box("500", true, false, "500"),     box("501", false, false, ""),      box("0", false, false, ""),
      box("abc", false, false, ""),       box("12abc", true, true, "12abc"), box("4294967297", false, false, ""),
  });
}

// The box number looks its target up before it reads the number, also for a number it refuses; an accepted
// number's text is written through that one lookup (checked, then set).
TEST_P(EstvolConverters, BoxNumberLooksItsTargetUpFirst) {
  EstvolItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_SintenBoxNumber");
  ASSERT_NE(converter, nullptr);
  for (const char* value : {"0", "501", "x"})
    EXPECT_EQ(ReadsOf({{435, 0}}, [&](CAttrSet* set) { return converter->Convert(1158, value, set); }),
              std::vector<DWORD>{435})
        << value;
  const auto accepted = [](const char* word) {
    return ConverterCallCase{"AC_SintenBoxNumber", 1158, word,
                             {{}, 1, {}, Written({435}, {435}), {}, 0, {}, {{435, "3"}}}};
  };
  RunConverterCallReads(*h->object, {}, {accepted("1"), accepted("200"), accepted(" 12abc")});
  Close();
}

// Without a set only the words that need no device option are taken.
TEST_P(EstvolConverters, ValidityCheckWithoutASet) {
  EstvolItems();
  ASSERT_NE(Open(), nullptr);
  // ByKind: the answers of Estvol, EstvolEnh and Estvol 2.
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Auto", 1}, {"AC_PaperSource", 1000, "Tray1", 1},
      {"AC_PaperSource", 1000, "Tray5", 1}, {"AC_PaperSource", 1000, "MSI", 1},
      {"AC_PaperSource", 1000, "Tray2", 0}, {"AC_PaperSource", 1000, "Tray3", 0},
      {"AC_SeparatorSheet", 1395, "Off", 1}, {"AC_SeparatorSheet", 1395, "Tray4", 0},
      {"AC_Res", 1007, "Auto", 1}, {"AC_Res", 1007, "1200", ByKind(0, 1, 1)},
      {"AC_PrintMode", 1078, "HighMinute", ByKind(0, 1, 1)}, {"AC_SintenBoxNumber", 1158, "500", ByKind(1, 1, 0)},
      {"AC_SintenBoxNumber", 1158, "0", 0}, {"AC_AdjusutSharpness", 1371, "Mid", 1},
      {"AC_PreviewDevice", 1439, "No", 1}, {"AC_Res", 1078, "Auto", 0},
  });
}
INSTANTIATE_TEST_SUITE_P(Printer, EstvolConverters, ::testing::ValuesIn(kEstvolDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// The choices look their targets up, then read each condition once; the defaults ask theirs only once the
// empty value matched.
TEST_P(EstvolConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_OutBin", 1001, {266, 444, 807, 798}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 798}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_EnableMixsizePrint", 1167, {498, 437, 8232}},
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498}},
  });
  Close();
}

// The mailbox number refuses no value text before it looks its target up, with a set and without one.
TEST_P(EstvolConverters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsNothing(*h->object, {{"AC_SintenBoxNumber", 1158}}, 2000);
  Close();
}

}  // namespace
