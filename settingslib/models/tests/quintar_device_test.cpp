// The Quintar printer's device options, device update and status and device records.
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "settingslib/models/tests/quintar_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// The option rules, then the settings brought into line with the options.
TEST_F(QuintarTest, DeviceOptions) {
  // Without the booklet tray the trimmer goes too (it needs the tray).
  const std::vector<Item> noBooklet = {{794, 0}, {828, 0}};
  auto with = [](std::vector<Item> items, const std::vector<Item>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  RunOptionCases({
      {"booklet tray without a finisher", {{807, 0}, {823, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"folded-paper tray without a finisher", with(noBooklet, {{807, 0}, {823, 1}, {793, 1}}), 0, {},
       "FINISHERtoOPTION_FOLDEDPAPERTRAY"},
      {"neither finisher nor stacker", with(noBooklet, {{807, 0}}), 0, {}, "FINISHERtoHCS"},
      {"trimmer without the booklet tray", {{794, 0}}, 0, {}, "TRIMMER_SQUAREFOLDtoBOOKLETTRAY"},
      {"stacker alone", with(noBooklet, {{807, 0}, {823, 1}, {266, 12}, {444, 1}, {407, 264}, {447, 1}, {326, 259}}),
       1, {{266, 28}, {444, 0}, {407, 1}, {447, 0}, {326, 0}}},
      {"finisher without the stacker", {{266, 27}, {444, 18}}, 1, {{266, 23}, {444, 0}}},
      {"finisher and stacker", {{823, 1}, {266, 27}, {444, 18}}, 1, {{266, 27}, {444, 18}}},
      {"feeder of type 3", {{810, 3}, {265, 274}, {407, 268}, {408, 273}, {389, 276}, {481, 1}, {4116, 275}}, 1,
       {{265, 7}, {407, 1}, {408, 273}, {389, 7}, {481, 0}, {4116, 0}}},
      {"feeder of type 2 and coated paper", {{810, 2}, {4102, 24}, {265, 274}}, 1, {{4102, 48}, {265, 274}}},
      {"feeder of type 4 and coated paper", {{810, 4}, {4102, 24}, {265, 273}}, 1, {{4102, 24}, {265, 7}}},
      {"no booklet tray", with(noBooklet, {{4097, 5}, {4112, 2}, {266, 21}}), 1, {{4097, 0}, {4112, 0}, {266, 23}}},
      {"no booklet tray with the stacker", with(noBooklet, {{823, 1}, {4097, 4}, {266, 21}}), 1,
       {{4097, 0}, {266, 28}}},
      {"no folded-paper tray", {{4097, 3}, {497, 1}, {266, 20}}, 1, {{4097, 0}, {497, 0}, {266, 23}}},
      {"two-or-four-hole unit", {{445, 2}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"two-or-three-hole unit", {{1058, 3}, {445, 1}}, 1, {{445, 2}}},
      {"no punch unit", {{1058, 0}, {445, 1}, {344, 771}}, 1, {{445, 0}, {344, 0}}},
      {"no trimmer", {{828, 0}, {974, 1}, {4125, 30}, {975, 1}, {4126, 0}}, 1,
       {{974, 0}, {4125, 80}, {975, 0}, {4126, 2}}},
      {"paper-size group 2", {{804, 2}, {8, 315}, {327, 0}, {262, 43}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"paper-size group 0", {{804, 0}, {8, 12}, {262, 8}}, 1, {{8, 9}, {262, 8}}},
  });
  // The base's booklet rule refuses a booklet tray without a finisher first; this model's answers alike.
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", {{807, 0}, {794, 1}}, 0},
      {"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", {{807, 4}, {794, 1}}, 1},
      {"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", {{807, 0}, {794, 0}}, 1},
  });
}

// The device record through the model's tables, its texts and passwords; a refused record stores nothing.
TEST_F(QuintarTest, DeviceUpdate) {
  RunDeviceCases(
      {
          {"options through their tables",
           [](DeviceInfo& d) {
             d.sBigTray = 5, d.sHCS = 1, Put(d, 994, 2), Put(d, 408, 2), d.sPaperSizeGroup = 3, d.s8K16KSize = 2;
             Put(d, 984, 2), d.sJobOwner = 8, d.sSubstTray = 6;
           },
           1,
           {{810, 4}, {823, 1}, {828, 0}, {1058, 3}, {804, 2}, {806, 1}, {824, 0}, {1031, 7}, {1037, 5},
            {1428, 2048}}},
          {"finisher without its table row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 4}}},
          {"booklet tray without a finisher", [](DeviceInfo& d) { d.sFinisherTray = 2, d.sHCS = 1; }, 0,
           {{807, 4}, {823, 0}}},
          {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
           {{1025, std::string(32, 'n')}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sBigTray = 3; }, 0,
           {{810, 0}}, {{1025, "owner"}}},
          {"user name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0, {},
           {{1033, "user"}}},
          {"account text of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"account text of 13 after a name", [](DeviceInfo& d) {
             PutText(d, 416, "new owner");
             PutText(d, 1746, "1234567890123");
           },
           0, {}, {{36865, "pw-1"}, {1025, "owner"}}},
          {"stored text", [](DeviceInfo& d) { PutText(d, 1534, "7777"); }, 1, {}, {{1086, "7777"}, {36871, "pw-5"}}},
      },
      [] {
        SetText(1025, "owner");
        SetInt(1428, 1024);
        SetInt(1037, 0);
        for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1083u, 1085u, 1086u}) SetText(id, "x");
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u, 1428u, 1442u, 1520u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// Model 1344 reports the finisher of kind 4 and keeps the record's finisher value under item 4; its feeder
// table has no type 4.
TEST_F(QuintarTest, DeviceOfModel1344) {
  UseModel(0);
  RunDeviceFields({
      {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 4},
      {{{810, 3}}, offsetof(DeviceInfo, sBigTray), 3},
      {{{810, 4}}, offsetof(DeviceInfo, sBigTray), 0},
      {{{823, 1}}, offsetof(DeviceInfo, sHCS), 0},
  });
  RunDeviceCases(
      {
      {"finisher value and feeder", [](DeviceInfo& d) { d.sFinisherTray = 2, d.sBigTray = 5, d.sHCS = 1; }, 1,
       {{4, 2}, {807, 4}, {810, 0}, {823, 0}}},
      {"feeder of type 3", [](DeviceInfo& d) { d.sBigTray = 3; }, 1, {{810, 3}}},
      },
      [] { SetInt(4, 0); });
}

TEST_F(QuintarTest, DeviceRecord) {
  RunDeviceFields({
      {{{810, 4}}, offsetof(DeviceInfo, sBigTray), 5},
      {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 2},
      {{{828, 1}}, offsetof(DeviceInfo, sTrimmerSquareFold), 1},
      {{{823, 0}}, offsetof(DeviceInfo, sHCS), 2},
      {{{1058, 3}}, offsetof(DeviceInfo, sPanchHoleSetting), 2},
      {{{824, 0}}, offsetof(DeviceInfo, sAllowPaperTypeLimit), 2},
      {{{9485, 1}}, offsetof(DeviceInfo, sEnvelopeFuser), 0},
      {{{770, 1}}, offsetof(DeviceInfo, sOffsetTray), 0},
      {{{813, 1}}, offsetof(DeviceInfo, sOutBinCapsMailN), 0},
      {{}, offsetof(DeviceInfo, sHardDisk), 1},
  });
}

// The trimming amount, the model's settings and the features it does not report.
TEST_F(QuintarTest, StatusRecord) {
  RunStatusFields({
      {{{974, 1}}, 1146, 1},
      {{{975, 0}}, 1150, 2},
      {{{4128, 120}}, 1158, 120},
      {{{4126, 4}}, 1152, 5},
      {{{4127, 2}}, 1156, 3},
      {{{8234, 2}}, 1184, 5},
      {{{8242, 3}}, 1186, 4},
      // A4 is 297.0 mm long: half of it less the trimming size, or less 80 without the booklet tray.
      {{{4125, 30}}, 1148, 1485 - 30},
      {{{4125, 30}, {794, 0}}, 1148, 1485 - 80},
      {{{8, 8}, {4125, 50}}, 1148, 2100 - 50},
      {{{270, 1}}, 98, 0},
      {{{979, 1}}, 1162, 0},
  });
  // A trimming size the check refuses, or no paper length, fails the record.
  for (const std::vector<Item>& given : {std::vector<Item>{{4125, 201}}, std::vector<Item>{{4125, 19}},
                                         std::vector<Item>{{8, 999}}}) {
    QuintarItems();
    Given(given);
    ASSERT_NE(Open(), nullptr);
    PrintStatus s{};
    EXPECT_EQ(qvPAPI_GetStatus(h, &s), 0) << given[0].id;
    Close();
  }
}

// The device converters ask each option once per step: the feeder once for the paper type and once for the
// codes it lacks, the finisher once for "with or without", the punch unit once for its choice.
TEST_F(QuintarTest, DeviceConvertersAskEachOptionOncePerStep) {
  ASSERT_NE(Open(), nullptr);
  auto convert = [&](const char* name) {
    CAttrConverter* c = ConverterNamed(h->object->deviceConverters, name);
    EXPECT_NE(c, nullptr) << name;
    return [c](CAttrSet* set) { return c ? c->Convert(0, nullptr, set) : -1; };
  };
  const std::vector<Item> trays = {{265, 274}, {481, 0}, {389, 1}, {407, 1}, {408, 1}, {409, 1}, {4102, 24}, {4116, 0}};
  // Feeder, its reads, and the paper source and automatic-selection type after.
  for (const auto& [kind, reads, source, type] :
       {std::tuple{0, 2, 7, 48}, {1, 2, 274, 24}, {2, 2, 274, 48}, {3, 2, 7, 24}, {4, 2, 7, 24}})
    ExpectCallReads("feeder " + std::to_string(kind), convert("DEVAC_OptionHCFSelect"), {{"feeder", {810}}},
                    {.items = With(trays, {{810, kind}}), .answer = 1, .counts = {reads},
                     .after = {{265, source}, {4102, type}}});
  const std::vector<Item> finishing = {{823, 0}, {266, 28}, {444, 14}, {407, 264}, {408, 1}, {409, 1}, {4116, 0},
                                       {447, 0}, {326, 259}, {344, 0}, {4112, 0}, {4097, 0}, {331, 0}};
  // Finisher, and the output bin after.
  RunConverterCallReads(*h->object, {{"option", {807}}},
                        {
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 0}}), .answer = 1, .counts = {1}, .after = {{266, 28}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 3}}), .answer = 1, .counts = {1}, .after = {{266, 28}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 4}}), .answer = 1, .counts = {1}, .after = {{266, 23}}}},
                        });
  // Punch unit, and the number of holes after.
  RunConverterCallReads(*h->object, {{"option", {1058}}},
                        {
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 2}}, .answer = 1, .counts = {1}, .after = {{445, 1}}}},
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 3}}, .answer = 1, .counts = {1}, .after = {{445, 2}}}},
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 0}}, .answer = 1, .counts = {1}, .after = {{445, 0}}}},
                        });
  Close();
}

// The device corrections write each change through the targets they looked up (no second lookup): one write
// per clause, the clauses joined by "and" or "with" in one; the booklet and folded-paper trays ask the stacker
// only for their own bin. The trimmer's default size meets no known output length in a bare set, so the update
// would stop there.
TEST_F(QuintarTest, DeviceCorrectionsWriteThroughTheirTargets) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bins = {266, 444}, trays = {265, 481, 389, 407, 408, 409, 4102, 4116},
                           holes = {445, 344}, booklet = {266, 4112, 4097}, folded = {266, 4097, 497},
                           trimmer = {974, 4125, 975, 4126},
                           finishing = {266, 444, 407, 408, 409, 4116, 447, 326, 344, 4112, 4097, 331};
  const auto trayItems = [](LONG feeder, LONG source, LONG ohpTray) {
    return std::vector<Item>{{265, source}, {481, 1}, {389, ohpTray}, {407, 1}, {408, 1}, {409, 1},
                             {4102, 1}, {4116, 0}, {810, feeder}};
  };
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_HCS", 0, nullptr,
       {.items = {{266, 28}, {444, 14}, {823, 0}}, .answer = 1,
        .order = Written(Then(Written(Then(bins, {823, 266}), bins), {444}), bins), .after = {{266, 23}, {444, 0}}}},
      {"DEVAC_HCS", 0, nullptr,
       {.items = {{266, 12}, {444, 0}, {823, 0}}, .answer = 1, .order = Then(bins, {823, 266, 444}),
        .after = {{266, 12}, {444, 0}}}},
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = trayItems(3, 1, 274), .answer = 1,
        .order = Then(Written(Then(trays, {810, 810, 265, 389}), trays), {407, 408, 409, 4116}),
        .after = {{389, 7}, {481, 0}, {265, 1}}}},
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = trayItems(4, 275, 1), .answer = 1, .order = Then(trays, {810, 810, 265, 389, 407, 408, 409, 4116}),
        .after = {{389, 1}, {481, 1}, {265, 275}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{807, 0}, {266, 21}, {444, 0}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}, {447, 0}, {326, 259},
                  {344, 257}, {4112, 0}, {4097, 5}, {331, 1}},
        .answer = 1, .order = Written(Then(Then({807}, finishing), {266, 444, 407, 408, 409, 4116, 447}), finishing),
        .after = {{266, 21}, {326, 0}, {344, 0}, {4097, 0}, {331, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{807, 4}, {823, 0}, {266, 27}, {444, 18}}, .answer = 1,
        .order = Written(Then({807, 823}, Then(bins, {266, 444})), bins), .after = {{266, 23}, {444, 0}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = {{445, 1}, {344, 771}, {1058, 0}}, .answer = 1, .order = Written(Then(holes, {1058}), holes),
        .after = {{445, 0}, {344, 0}}}},
      {"DEVAC_BookletTray", 0, nullptr,
       {.items = {{794, 0}, {266, 12}, {4112, 2}, {4097, 5}, {823, 0}}, .answer = 1,
        .order = Then(Written(Then(Then({794}, booklet), {4097}), booklet), {266}),
        .after = {{266, 12}, {4112, 0}, {4097, 0}}}},
      {"DEVAC_BookletTray", 0, nullptr,
       {.items = {{794, 0}, {266, 21}, {4112, 0}, {4097, 0}, {823, 1}}, .answer = 1,
        .order = Written(Then(Then({794}, booklet), {4097, 266, 823}), booklet), .after = {{266, 28}}}},
      {"DEVAC_FoldedPaperTray", 0, nullptr,
       {.items = {{793, 0}, {266, 20}, {4097, 3}, {497, 1}, {823, 0}}, .answer = 1,
        .order = Written(Then(Written(Then(Then({793}, folded), {4097}), folded), {266, 823}), folded),
        .after = {{266, 23}, {4097, 0}, {497, 0}}}},
      {"DEVAC_TRIMMER_SQUAREFOLD", 0, nullptr,
       {.items = {{974, 1}, {4125, 30}, {975, 1}, {4126, 0}, {828, 0}}, .answer = 0,
        .first = Then(Written(Then(trimmer, {828}), trimmer), {4125}),
        .after = {{974, 0}, {4125, 80}, {975, 0}, {4126, 2}}}},
  });
  Close();
}

}  // namespace
