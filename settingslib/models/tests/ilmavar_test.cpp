// The Ilmavar printer class: registration, member lists, trays by the feeder's two kinds, its rules, device
// options and records.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/ilmavar_items.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

TEST_F(IlmavarTest, RegistrationAndMembers) {
  RunRegistrationCases({{catalogue::IlmavarDriverName(), "6.7.0.3", typeid(CQvDdmIlmavar), 1018, 1358, kKindPrinter},
                        {catalogue::IlmavarDriverName(), "8.0.0.0", typeid(CQvDdmIlmavar), 1018, 1358},
                        {catalogue::IlmavarDriverName(), "6.7.0.2"}},
                       IlmavarItems);
  Install(catalogue::IlmavarDriverName(), "6.7.0.3", IlmavarItems);
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 223u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
            (std::vector<std::string>{"AC_AdjustLineWeight", "AC_PerfectBndCoverPaperType", "AC_PerfectBndCoverBin"}));
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 190u);
  EXPECT_EQ(rules.back(), "CSR_ADJUST_LINEWEIGHTtoIMAGEENHANCE");
  for (const auto* list : {&converters, &rules}) {
    auto sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(devices.end() - 2, devices.end()),
            (std::vector<std::string>{"DEVAC_OptionHCFSelect", "DEVAC_OptionHCFSelect_Kurumi"}));
}

// The trays and paper types by the feeder's two kinds (810), Tray8 by the finisher (807), the line weight.
TEST_F(IlmavarTest, Settings) {
  RunSettings(
      {
          {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 274}}},
          {"PaperSource:Tray7", {{810, 4}}, 1, {{265, 276}}},
          {"PaperSource:Tray6", {{810, 3}}, 0},
          {"PaperSource:Tray6", {{810, 0}}, 0},
          {"PaperSource:Tray6", {{810, kAbsent}}, 0},
          {"PaperSource:Tray2", {}, 1, {{265, 3}}},
          {"PaperSource:MSI", {}, 1, {{265, 4}}},
          {"PaperSource:Tray8", {}, 0},
          {"OHPInsertSheetBin:Tray7", {{810, 2}}, 1, {{389, 268}}},
          {"OHPInsertSheetBin:Tray8", {}, 0},
          {"FaceCoverTray:Tray8", {}, 1, {{407, 264}}},
          {"FaceCoverTray:Tray8", {{807, 0}}, 0},
          {"ReverceCoverTray:Tray6", {{810, 4}}, 1, {{408, 275}}},
          {"InsertSheetTray:Tray6", {{810, 3}}, 0},
          {"SeparatorSheet:Tray8", {}, 1, {{4116, 264}}},
          {"SeparatorSheet:Off", {{4116, 2}}, 1, {{4116, 0}}},
          {"PaperTypeForAPS:CoatedPaper", {{810, 2}}, 0},
          {"PaperTypeForAPS:CoatedPaper", {{810, 3}}, 0},
          {"PaperTypeForAPS:CoatedPaper", {{810, 4}}, 1, {{4102, 24}}},
          {"PaperTypeForAPS:Anything", {}, 1, {{4102, 48}}},
          {"AdjustLineWeight:-2", {}, 1, {{8278, -2}}},
          {"AdjustLineWeight:2", {}, 1, {{8278, 2}}},
          {"AdjustLineWeight:3", {}, 0},
          {"AdjustLineWeight:-3", {}, 0},
          {"AdjustLineWeight:abc", {{8278, 1}}, 1, {{8278, 0}}},
          {"PerfectBndCoverPaperType:SuperThick", {{810, 3}}, 0},
          {"PerfectBndCoverPaperType:SuperThick", {{810, 4}}, 1, {{8270, 2}}},
          {"PerfectBndCoverBin:Tray6", {{810, 3}}, 0},
          {"PerfectBndCoverBin:Tray7", {{810, 4}}, 1, {{8272, 276}}},
      },
      kWorkingOnly);
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  for (auto [keyword, value] : std::vector<std::pair<LONG, const char*>>{
           {1000, "Tray6"}, {1000, "Tray7"}, {1138, "Tray8"}, {1182, "CoatedPaper"}}) {
    int taken = 0;
    for (CAttrConverter* m : h->object->converters) taken = taken || m->Convert(keyword, value, nullptr);
    EXPECT_EQ(taken, 0) << value;
  }
}

// The sizes by paper source, OHP insert-sheet tray and cover trays, booklet covers by tray, the line weight.
TEST_F(IlmavarTest, Rules) {
  RunRules({
      {"PaperSize:A3,OutPaper:SameAsPaperSize,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A3,PaperSource:Tray6", {{810, 4}}, ""},
      {"PaperSize:A3,PaperSource:Tray6", {{810, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Auto", {{810, 4}, {4102, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Auto", {{810, 2}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray3,FaceCover:Yes,FaceCoverTray:Tray1", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A4,PaperSource:Tray3,FaceCover:Yes,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"AdjustLineWeight:1,ImageEnhancement:Yes", {}, "ADJUST_LINEWEIGHTtoIMAGEENHANCE"},
      {"AdjustLineWeight:0,ImageEnhancement:Yes", {}, ""},
      {"AdjustLineWeight:-2,ImageEnhancement:No", {}, ""},
  });
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object,
                 {
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 4}, {481, 1}}, 0},
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 4}, {481, 0}}, 1},
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {389, 7}, {481, 1}, {810, 2}}, 1},
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 43}, {8, 9}, {389, 274}, {481, 1}}, 0},
                     {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 8}, {265, 273}}, 1},
                     {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 267}, {8, 315}, {406, 1}, {409, 264}}, 0},
                     {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 267}, {8, 280}, {406, 1}, {409, 264}}, 1},
                     // Saddle stitching with covers: the base's finishing-fold rule refuses covers first in the flow.
                     {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{4097, 5}, {405, 1}, {408, 268}}, 0},
                     {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{4097, 5}, {405, 1}, {408, 275}}, 1},
                     {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", {{4097, 5}, {404, 1}, {407, 3}}, 0},
                     {"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", {{4097, 4}, {404, 1}, {407, 3}}, 1},
                 });
}

// The paper-source rule asks for the feeder's kind (810) only at the postcard rows, after every other row.
TEST_F(IlmavarTest, SourceRuleAsksTheFeederKindAtThePostcardRows) {
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  // A4 at the same size has no row of its own and reaches the postcard rows; as the output size it has one.
  const struct {
    LONG output, size, kind;
    int answer;
    size_t reads;
  } cases[] = {{9, 8, 4, 1, 0}, {267, 8, 2, 1, 0}, {267, 70, 4, 0, 0}, {267, 9, 2, 1, 1}, {267, 43, 4, 1, 1},
               {267, 43, 2, 0, 1}, {43, 9, 2, 0, 1}};
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : {std::pair<DWORD, LONG>{262, c.output}, {8, c.size}, {265, 7}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    AddNotedInts(set, {{810, c.kind}}, reads);
    EXPECT_EQ(rule->Check(&set), c.answer) << c.output << " " << c.size << " " << c.kind;
    EXPECT_EQ(reads.size(), c.reads) << c.output << " " << c.size;
  }
}

// The OHP insert-sheet tray rule runs only with OHP insert sheets on: 481 is read first, and off allows at once,
// inputs or not.
TEST_F(IlmavarTest, OhpTrayRuleAsksTheInsertSheetsFirst) {
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {
      {{{481, 0}}, 1, {481}},
      {{{481, 0}, {262, 267}, {8, 70}, {389, 4}}, 1, {481}},
      {{{481, 1}, {8, 70}, {389, 4}}, 0, {481}},
      // then the rule from its input check on, reading the row items at each row up to A6's
      {{{481, 1}, {262, 267}, {8, 70}, {389, 4}}, 0, {481, 262, 8, 389, 262, 8, 389, 262, 8, 389, 262, 8, 389, 262,
                                                      8, 389, 262, 8, 389, 262, 8, 389}},
  });
  Close();
}

// The paper-source and OHP tray rules try their sizes in the order of their size table, the sizes that allow
// every tray in their places among the output sizes, the postcard among the OHP tray's sizes: the reads of the
// output size (262) and the paper size (8) count the rows tried.
TEST_F(IlmavarTest, SourceRulesTryTheSizesInTableOrder) {
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<ReadTally> tallies = {{"output size", {262}}, {"paper size", {8}}};
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  RunCallReads(rule("CSR_PAPERSOURCEtoPAPERSIZE"), tallies, {
      {"output A5 from Auto", {{{262, 11}, {8, 70}, {265, 7}}, 1, {292, 1}}},
      {"output A4 from Tray1", {{{262, 9}, {8, 70}, {265, 1}}, 1, {303, 1}}},
      {"A3 at its size from Tray1", {{{262, 267}, {8, 8}, {265, 1}}, 0, {23, 23}}},
      {"output 8KAIW from Tray1", {{{262, 282}, {8, 9}, {265, 1}}, 0, {563, 1}}},
      {"postcard at its size, second kind", {{{262, 267}, {8, 43}, {265, 7}, {810, 4}}, 1, {602, 282}}},
      {"A4 at its size, first kind", {{{262, 267}, {8, 9}, {265, 7}, {810, 2}}, 1, {621, 291}}},
  });
  RunCallReads(rule("CSR_PAPERSIZEtoOHPINSERTSHEETBIN"), tallies, {
      {"output postcard from Auto", {{{481, 1}, {262, 43}, {8, 9}, {389, 7}}, 1, {582, 1}}},
      {"postcard at its size from Tray5", {{{481, 1}, {262, 267}, {8, 43}, {389, 4}}, 1, {257, 257}}},
      {"output B5 from Tray1", {{{481, 1}, {262, 13}, {8, 70}, {389, 1}}, 1, {343, 1}}},
      {"5.5X8.5 at its size from Tray3", {{{481, 1}, {262, 267}, {8, 6}, {389, 2}}, 1, {55, 55}}},
  });
  Close();
}

// The ignore-ID table's scope carries its text as the caption, so the plain trace shows it.
TEST_F(IlmavarTest, IgnoreTableTracesItsCaption) {
  StartItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  ExpectIgnoreTableTrace(*h->object, {"無視IDテーブル生成{", "}"});
  EXPECT_EQ(Working(19), -1);
}

// The settings back to the feeder's kind.
TEST_F(IlmavarTest, DeviceOptions) {
  RunOptionCases({
      {"feeder removed", {{810, 0}, {265, 275}, {4116, 276}, {407, 274}}, 1, {{265, 7}, {4116, 0}, {407, 1}}},
      {"second kind to the first", {{810, 2}, {4102, 110}, {389, 276}, {481, 1}, {265, 274}}, 1,
       {{4102, 48}, {389, 7}, {481, 0}, {265, 274}}},
      {"second kind", {{810, 4}, {4102, 110}, {265, 268}, {408, 276}}, 1, {{4102, 110}, {265, 7}, {408, 276}}},
      {"third kind left alone", {{810, 3}, {265, 274}, {4102, 110}}, 1, {{265, 274}, {4102, 110}}},
      {"cover without the second kind", {{810, 2}, {8270, 65}, {8272, 276}}, 1, {{8270, 48}, {8272, 7}}},
      {"cover with the second kind", {{810, 4}, {8270, 65}, {8272, 276}}, 1, {{8270, 65}, {8272, 276}}},
  });
}

// The records: the line weight, the model's options, and the device update with 2048, the two kinds and texts.
TEST_F(IlmavarTest, Records) {
  RunStatusFields({{{{8278, -2}}, 1194, -2}, {{{8246, 1}}, 1196, 1}});
  RunDeviceFields({
      {{{810, 4}}, offsetof(DeviceInfo, sBigTray), 5},
      {{{810, 3}}, offsetof(DeviceInfo, sBigTray), 0},
      {{{810, 0}}, offsetof(DeviceInfo, sBigTray), 2},
      {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 2},
      {{{9501, 0}}, offsetof(DeviceInfo, sPerfectBinder), 2},
      {{{823, 1}}, offsetof(DeviceInfo, sHCS), 1},
  });
  RunDeviceCases(
      {
          {"feeder of the second kind", [](DeviceInfo& d) { d.sBigTray = 5, d.sPerfectBinder = 2; }, 1,
           {{810, 4}, {9501, 0}, {1428, 2048}}},
          {"no third kind", [](DeviceInfo& d) { d.sBigTray = 3, d.sHCS = 1; }, 1, {{810, 0}, {823, 1}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sBigTray = 5; }, 0,
           {{810, 0}, {1428, 1024}}, {{1025, "owner"}}},
          {"second text only", [](DeviceInfo& d) { PutText(d, 1442, "4444"); }, 1, {}, {{1085, "4444"}}},
          {"password of 13", [](DeviceInfo& d) { PutText(d, 1520, "1234567890123"); }, 0, {}, {{36871, "pw-5"}}},
      },
      [] {
        SetText(1025, "owner");
        SetInt(1428, 1024);
        for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1083u, 1085u, 1086u}) SetText(id, "x");
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u, 1428u, 1442u, 1520u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

TEST_F(IlmavarTest, MarginsAndUserForms) {
  IlmavarItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A6", {500, 0, 500, 0}, 1},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"C5", {0, 0, 0, 0}, 0},
  });
  Close();
  RunUserFormsHJVer6({{4880, 3300, 1, true},
                      {4881, 3300, 1, false},
                      {2000, 999, 1, false},
                      {2000, 2100, 1, false},
                      {1921, 1299, 2, true},
                      {1921, 1299, 3, true}},
                     true);
}

// The feeder converter takes its settings into its local set once, then drops the paper type, then reads the
// fitted kind once for the trays it lacks and tests them.
TEST_F(IlmavarTest, FeederConverterGathersItsSettingsOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_OptionHCFSelect");
  ASSERT_NE(c, nullptr);
  ExpectCallReads("DEVAC_OptionHCFSelect", [&](CAttrSet* set) { return c->Convert(0, nullptr, set); }, {},
                  {{{265, 1}, {481, 0}, {389, 1}, {407, 1}, {408, 1}, {409, 1}, {4102, 0}, {4116, 0}, {810, 4}},
                   1,
                   {},
                   std::vector<DWORD>{265, 481, 389, 407, 408, 409, 4102, 4116, 810, 810, 265, 389, 407, 408, 409,
                                      4116}});
  Close();
}

// The converters look their target up, then read the options they consult (the feeder's kind, then the
// finisher's tray) once each, before any word.
TEST_F(IlmavarTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810, 807}},
      {"AC_BackCoverBin", 1139, {408, 810, 807}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810, 807}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810, 807}},
      {"AC_PerfectBndCoverPaperType", 1466, {8270, 810}},
      {"AC_PerfectBndCoverBin", 1468, {8272, 810}},
  });
  const std::vector<Item> items = {{407, 1}, {810, 2}, {807, 4}};
  RunConverterReads(*h->object, {
      {"AC_FrontCoverBin", 1138, "Tray1", items, 1, {407, 810, 807, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray8", items, 1, {407, 810, 807, 407, 407}},
      {"AC_PaperTypeForAPS", 1182, "Normal", {{4102, 1}, {810, 4}}, 1, {4102, 810, 4102, 4102}},
  });
  Close();
}

// The cover correction looks its two targets up once and writes each of them on its own through them.
TEST_F(IlmavarTest, CoverCorrectionWritesThroughItsTargets) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> cover = {8270, 8272};
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_OptionHCFSelect_Kurumi", 0, nullptr,
       {.items = {{8270, 2}, {8272, 275}, {810, 0}}, .answer = 1,
        .order = Written(Then(Written(Then(cover, {810, 8270}), cover), {8272}), cover), .after = {{8270, 48}, {8272, 7}}}},
      {"DEVAC_OptionHCFSelect_Kurumi", 0, nullptr,
       {.items = {{8270, 0}, {8272, 276}, {810, 2}}, .answer = 1, .order = Written(Then(cover, {810, 8270, 8272}), cover),
        .after = {{8270, 0}, {8272, 7}}}},
      {"DEVAC_OptionHCFSelect_Kurumi", 0, nullptr,
       {.items = {{8270, 2}, {8272, 275}, {810, 4}}, .answer = 1, .order = Then(cover, {810}),
        .after = {{8270, 2}, {8272, 275}}}},
  });
  Close();
}

// The feeder correction writes the paper type, then each lacking tray, through the settings it gathered first,
// one value for every setting.
TEST_F(IlmavarTest, FeederCorrectionWritesThroughItsSettings) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> settings = {265, 481, 389, 407, 408, 409, 4102, 4116};
  const auto items = [](LONG feeder, LONG type, LONG source, LONG ohpTray, LONG insertTray) {
    return std::vector<Item>{{265, source}, {481, 1}, {389, ohpTray}, {407, 1}, {408, 1}, {409, insertTray},
                             {4102, type}, {4116, 0}, {810, feeder}};
  };
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = items(2, 110, 275, 1, 1), .answer = 1,
        .order = Then(Written(Then(Written(Then(settings, {810, 4102}), settings), {810, 265}), settings),
                      {389, 407, 408, 409, 4116}),
        .after = {{4102, 48}, {265, 7}, {481, 1}, {389, 1}}}},
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = items(0, 1, 1, 274, 268), .answer = 1,
        .order = Then(Written(Then(Written(Then(settings, {810, 4102, 810, 265, 389}), settings), {407, 408, 409}),
                              settings), {4116}),
        .after = {{4102, 1}, {265, 1}, {481, 0}, {389, 7}, {409, 1}}}},
  });
  Close();
}

// The feeder's fallback reads the fitted kind for the paper type, then once for the trays, and tests each tray
// setting in turn, also when the kind lacks no tray or is not in the set: nothing is written then.
TEST_F(IlmavarTest, FeederFallbackTestsEachTrayWhateverTheKind) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 4102, 4116};
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409, 4116};
  const std::vector<Item> trays = {{265, 274}, {481, 1}, {389, 268}, {407, 275}, {408, 276},
                                   {409, 274}, {4102, 110}, {4116, 275}};
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect", with({810, 1}), Joined({targets, {810, 810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, 3}), Joined({targets, {810, 810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace
