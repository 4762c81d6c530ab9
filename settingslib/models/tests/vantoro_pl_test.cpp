// The later Vantoro drivers: registrations, envelopes by automatic selection and from the sixth tray of kind 5,
// confidential boxes up to 500, and the records under the class's own captions.
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/vantoro/vantoropl.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

class VantoroPL : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VantoroDriverName(2), "6.4.5.1", VantoroItems); }
  // The named rule's answer on the working set of a fresh printer.
};

// The Vantoro names: the earlier class below 6.4.5.1, this one from there on.
TEST_F(VantoroPL, Registrations) {
  const std::type_index vantoro = typeid(CQvDdmVantoro), pl = typeid(CQvDdmVantoroPL);
  const LONG first = catalogue::kVantoroFirstModelId;
  RunRegistrationCases(
      {
          {catalogue::VantoroDriverName(0), "6.4.5.0", vantoro, 1005, first},
          {catalogue::VantoroDriverName(0), "6.4.5.1", pl, 1005, first, kKindPrinter},
          {catalogue::VantoroDriverName(3), "6.4.0.0", vantoro, 1005, first + 3},
          {catalogue::VantoroDriverName(3), "6.4.5.2", pl, 1005, first + 3},
          {catalogue::VantoroDriverName(5), "7.0.0.0", pl, 1005, first + 5},
      },
      VantoroItems);
}

TEST_F(VantoroPL, MemberLists) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 185u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_PaperTypeForAPS", "AC_SintenBoxNumber"}));
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 152u);
  const std::vector<std::string> own = {
      "CSR_PAPERSOURCEtoPAPERSIZE",     "CSR_PAPERSIZEtoOHPINSERTSHEETBIN", "CSR_PAPERSIZEtoFRONTCOVERTRAY",
      "CSR_PAPERSIZEtoBACKCOVERTRAY",   "CSR_PAPERSIZEtoINSERTSHEETTRAY",   "CSR_DUPLEXtoPAPERTYPE",
      "CSR_FOLDINGtoAPSPAPERTYPE",      "CSR_OUTPUTSELECTtoPAPERTYPEAPS",   "CSR_PUNCHtoAPSPAPERTYPE",
      "CSR_OUTBINtoPAPERTYPEAPS",       "CSR_Z_FOLDINGtoAPSPAPERTYPE",
  };
  EXPECT_EQ(std::vector<std::string>(rules.end() - own.size(), rules.end()), own);
  EXPECT_EQ(rules[60], "CSR_OHPPRINTtoCOPIES");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 14u);
  EXPECT_EQ(devices.back(), "DEVAC_FuserTray");
  EXPECT_EQ(Working(19), -1);  // ignored
}

// "Envelope" by automatic selection with the sixth tray of kind 5 and the envelope fuser; boxes 1 to 500.
TEST_F(VantoroPL, Converters) {
  RunSettings(
      {
          {"PaperTypeForAPS:envelope", {{810, 5}, {9485, 1}}, 1, {{4102, 26}}},
          {"PaperTypeForAPS:Envelope", {{810, 5}, {9485, 0}}, 0},
          {"PaperTypeForAPS:Envelope", {{810, 1}, {9485, 1}}, 0},
          {"PaperTypeForAPS:Hagaki", {{810, 5}, {9485, 0}}, 1, {{4102, 18}}},
          {"PaperTypeForAPS:SuperThick3", {{810, 1}}, 0},
          {"PaperTypeForAPS:TackFilm", {{810, 1}}, 0},
          {"PaperTypeForAPS:User5", {{810, 1}}, 1, {{4102, 17}}},
          {"PaperTypeForAPS:Normal", {{4102, kAbsent}}, 0},
          {"SintenBoxNumber:500", {}, 1},
          {"SintenBoxNumber: 42", {}, 1},
          {"SintenBoxNumber:12abc", {}, 1},
          {"SintenBoxNumber:501", {}, 0},
          {"SintenBoxNumber:0", {}, 0},
          {"SintenBoxNumber:abc", {}, 0},
      },
      kWorkingOnly);
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperTypeForAPS", 1182, "User5", 1},
      {"AC_PaperTypeForAPS", 1182, "TackFilm", 0},
      {"AC_PaperTypeForAPS", 1182, "Envelope", 0},
      {"AC_SintenBoxNumber", 1158, "300", 1},
  });
}

// Envelopes as postcards from automatic selection and the sixth tray of kind 5; the envelope paper type of
// automatic selection among the special papers.
TEST_F(VantoroPL, Rules) {
  const std::vector<Item> envelopes = {{265, 7}, {4102, 26}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = envelopes;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRules({
      {"PaperSize:C5", with({{810, 5}}), ""},
      {"PaperSize:C5", with({{810, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:C5", {{265, 283}, {810, 5}, {4102, 26}}, ""},
      {"PaperSize:C5", {{265, 1}, {4102, 26}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,OutPaper:C5", with({{810, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4", {{265, 2}}, ""},
      {"PaperSize:C4,FaceCover:Yes", with({{810, 5}, {407, 283}}), ""},
      {"PaperSize:C4,FaceCover:Yes", with({{810, 5}, {407, 1}}), "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", with({{16, 2}}), "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Envelope", {{9485, 1}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", with({{4097, 4}, {266, 21}}), "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", with({{344, 771}, {266, 1}}), "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", with({{326, 259}, {266, 12}}), "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", with({{497, 1}, {266, 1}}), "Z_FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 24}, {4097, 5}, {4112, 2}, {18, 1}, {266, 21}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 24}, {4097, 5}, {4112, 1}, {18, 1}, {266, 21}}, ""},
      {"Copies:1", {{265, 7}, {4102, 24}, {4097, 4}, {266, 21}, {807, 3}}, "FOLDINGtoAPSPAPERTYPE"},
  });
  RunWorkingRuleAnswers({
      {"CSR_OUTBINtoPAPERTYPEAPS", {{326, 259}, {265, 7}, {4102, 26}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{326, 0}, {265, 7}, {4102, 26}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 28}, {481, 1}, {389, 7}, {810, 5}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 28}, {481, 1}, {389, 7}, {810, 1}}, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 28}, {481, 1}, {389, 283}, {810, 1}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 70}, {481, 0}, {389, 1}}, 1},
      {"CSR_PAPERSIZEtoBACKCOVERTRAY", {{8, 30}, {405, 1}, {408, 283}}, 1},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{8, 71}, {406, 1}, {409, 3}}, 0},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{8, 30}, {404, kAbsent}, {407, 1}}, 0},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{8, 30}, {404, 0}, {407, 1}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{8, 70}, {265, 264}}, 1},
  });
}

// The coated paper's rows follow the paper-type table: the finisher type is read only when no row of the table
// matched, once, to pick the row of kind 3 or of kind 4, and the saddle-stitch setting only for the row of kind 4.
TEST_F(VantoroPL, CoatedPaperRowsReadTheFinisherAfterTheTable) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  struct Case {
    const char* rule;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // of 807 and 4112, in order
  };
  const std::vector<Case> cases = {
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 1}, {4097, 2}, {807, 4}, {4112, 2}}, 0, {}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 24}, {4097, 5}, {807, 4}, {4112, 2}}, 0, {807, 4112}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 24}, {4097, 5}, {807, 4}, {4112, 1}}, 1, {807, 4112}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 24}, {4097, 4}, {807, 3}, {4112, 2}}, 0, {807}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 0}, {4097, 2}, {807, 3}, {4112, 2}}, 1, {807}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 0}, {4097, 2}, {807, 4}, {4112, 2}}, 1, {807, 4112}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 24}, {4097, 2}, {807, 2}, {4112, 2}}, 1, {807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {266, 20}, {807, 3}}, 0, {}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 21}, {807, 4}}, 1, {807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 21}, {807, 3}}, 0, {807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 0}, {266, 21}, {807, 3}}, 1, {807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 20}, {807, 2}}, 1, {807}},
  };
  for (const Case& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    int answer = -1;
    std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    std::erase_if(reads, [](DWORD id) { return id != 807 && id != 4112; });
    const std::string from = std::string(c.rule) + " 4102=" + std::to_string(c.items[1].value) + " 807=" +
                             std::to_string(c.items[3].value);
    EXPECT_EQ(reads, c.reads) << from;
    EXPECT_EQ(answer, c.answer) << from;
  }
}

// The sixth tray's kind (810) decides only the postcard and envelope rows, the last of the size rules: it is
// read when the rows reach them, not for a size an earlier row judged.
TEST_F(VantoroPL, SixthTrayKindReadAtThePostcardRows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<ReadTally> tallies = {{"sixth tray kind", {810}}};
  for (const char* name : {"CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoOHPINSERTSHEETBIN"}) {
    SCOPED_TRACE(name);
    CConstraintRule* rule = RuleNamed(*h->object, name);
    ASSERT_NE(rule, nullptr);
    const DWORD tray = std::string(name) == "CSR_PAPERSOURCEtoPAPERSIZE" ? 265 : 389;
    const auto items = [&](LONG out, LONG size, LONG from, LONG kind) {
      return std::vector<Item>{{262, out}, {8, size}, {tray, from}, {481, 1}, {810, kind}};
    };
    RunCallReads([&](CAttrSet* set) { return rule->Check(set); }, tallies,
                 {
                     {"A6 from Tray1", {items(267, 70, 1, 5), 0, {0}}},
                     {"A4 out as A3 from Tray6 of kind 5", {items(8, 9, 283, 5), 1, {0}}},
                     {"A4, no row", {items(267, 9, 7, 5), 1, {1}}},
                     {"C5 from Auto, kind 5", {items(267, 28, 7, 5), 1, {1}}},
                     {"C5 from Auto, kind 1", {items(267, 28, 7, 1), 0, {1}}},
                     {"Hagaki out from Tray1", {items(43, 9, 1, 5), 0, {1}}},
                     {"C4 out from Tray6 of kind 5", {items(30, 9, 283, 1), 1, {1}}},
                 });
  }
}

// Without the envelope fuser envelope paper becomes plain and the envelope type of automatic selection
// "Anything"; without a bypass paper type nothing changes.
TEST_F(VantoroPL, FuserTray) {
  RunOptionCases({
      {"no envelope fuser", {{9485, 0}, {388, 26}, {4102, 26}}, 1, {{388, 0}, {4102, 48}}},
      {"envelope fuser", {{9485, 1}, {388, 26}, {4102, 26}}, 1, {{388, 26}, {4102, 26}}},
      {"no bypass paper type", {{9485, 0}, {388, kAbsent}, {4102, 26}}, 1, {{4102, 26}}},
  });
}

// The fuser correction looks both paper types up once, first (the bypass one must be there, the one for
// automatic selection may be missing), then asks the fuser, then tests and writes each through its look-up.
TEST_F(VantoroPL, FuserTrayLooksBothPaperTypesUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> first = {388, 4102, 9485, 388};
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_FuserTray", {{388, 26}, {4102, 26}, {9485, 0}}, Then(Written(first, {388}), Written({4102}, {4102})),
       {{388, 0}, {4102, 48}}},
      {"DEVAC_FuserTray", {{388, 26}, {4102, 1}, {9485, 0}}, Then(Written(first, {388}), {4102}),
       {{388, 0}, {4102, 1}}},
      {"DEVAC_FuserTray", {{388, 26}, {4102, kAbsent}, {9485, 0}}, Written({388, 9485, 388}, {388}), {{388, 0}}},
      {"DEVAC_FuserTray", {{388, 1}, {4102, 26}, {9485, 0}}, Then(first, Written({4102}, {4102})),
       {{388, 1}, {4102, 48}}},
      {"DEVAC_FuserTray", {{388, 26}, {4102, 26}, {9485, 1}}, {388, 4102, 9485}, {{388, 26}, {4102, 26}}},
      {"DEVAC_FuserTray", {{388, kAbsent}, {4102, 26}, {9485, 0}}, {}, {{4102, 26}}},
  });
  Close();
}

// The Vantoro records: the status fields, the options read and the device record applied.
TEST_F(VantoroPL, Records) {
  VantoroItems();
  Given({{266, 21}, {810, 5}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus status{};
  EXPECT_EQ(qvPAPI_GetStatus(h, &status), 1);
  EXPECT_EQ(Word(&status, 22), 29);
  Close();
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sBigTray, 3);
  EXPECT_EQ(d->sHardDisk, 1);
  qvPAPI_DestroyDevice(d);
  RunDeviceCases(
      {
          {"big tray", [](DeviceInfo& i) { i.sBigTray = 1; }, 1, {{810, 1}, {1428, 2048}}},
          {"name of 33", [](DeviceInfo& i) { std::memset(reinterpret_cast<BYTE*>(&i) + 416, 'n', 33), i.sBigTray = 1; },
           0, {{810, 5}, {1428, 0}}},
      },
      [] { Given({{810, 5}, {1428, 0}}); });
}

TEST_F(VantoroPL, UninitialisedObject) {
  CQvDdmVantoroPL object(0, "Model", "D", kKindPrinter, 1005, catalogue::kVantoroFirstModelId,
                         catalogue::kVantoroPLMinVersion, 46);
  PrintStatus s{};
  EXPECT_EQ(object.GetStatus(&s), 0);
  DeviceInfo d{};
  EXPECT_EQ(object.GetDeviceInfo(&d), 1);
  EXPECT_EQ(d.sDuplexUnit, 1);
}

}  // namespace
