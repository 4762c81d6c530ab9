// The later driver version of the second Orbaldi generation: long paper as paper and output size, its rules,
// device options, user papers, margins and records.
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldi2pl2.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// With the long-paper option.
void Orbaldi2PL2LongItems() {
  Orbaldi2Items();
  SetInt(9502, 1);
}

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

class Orbaldi2PL2 : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(0), "6.6.0.6", Orbaldi2PL2Items); }
  template <class T>
  static std::vector<std::string> Tail(const std::vector<T*>& list, size_t n) {
    const auto names = Names(list);
    return std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
  }
};

// From 6.6.0.6 on the same eight names choose the long-paper classes; below it the earlier ones.
TEST_F(Orbaldi2PL2, RegistrationByNameAndVersion) {
  RunRegistrationCases({{Orbaldi2Name(0), "6.6.0.6", typeid(CQvDdmOrbaldi2_PL2), 1013, 1328, kKindPrinter},
                        {Orbaldi2Name(0), "6.6.0.5", typeid(CQvDdmOrbaldi2), 1013, 1328, kKindPrinter},
                        {Orbaldi2Name(1), "6.6.0.6", typeid(CQvDdmOrbaldi2_PL2_QK47), 1013, 1329, kKindPrinter},
                        {Orbaldi2Name(1), "6.6.0.5", typeid(CQvDdmOrbaldi2_QK47), 1013, 1329, kKindPrinter},
                        {Orbaldi2Name(7), "7.0.0.0", typeid(CQvDdmOrbaldi2_PL2), 1013, 1335, kKindPrinter}},
                       Orbaldi2PL2Items);
}

TEST_F(Orbaldi2PL2, MemberLists) {
  Orbaldi2PL2Items();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 183u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(Tail(h->object->converters, 2), (std::vector<std::string>{"AC_PaperSize2", "AC_OutPaperSize"}));
  ASSERT_EQ(h->object->rules.size(), 118u);
  EXPECT_EQ(Names(h->object->rules)[108], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(Tail(h->object->rules, 1), std::vector<std::string>{"CSR_PAPERSIZEtoDISPLAYOVERSIZE"});
  ASSERT_EQ(h->object->deviceConverters.size(), 13u);
  EXPECT_EQ(Tail(h->object->deviceConverters, 3),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_LongPaperSupport", "DEVAC_FinisherA"}));
  EXPECT_EQ(h->object->deviceRules.size(), 5u);

  Install(Orbaldi2Name(1), "6.6.0.6", Orbaldi2PL2Items);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->converters.size(), 183u);
  EXPECT_EQ(Tail(h->object->converters, 7)[0], "AC_OutPaperSize");
  EXPECT_EQ(Tail(h->object->converters, 1), std::vector<std::string>{"AC_SeparatorSheet"});
  EXPECT_EQ(h->object->deviceConverters.size(), 14u);
  EXPECT_EQ(Tail(h->object->deviceConverters, 1), std::vector<std::string>{"DEVAC_TrayModuleSelect"});
  EXPECT_EQ(Tail(h->object->deviceRules, 2),
            (std::vector<std::string>{"DEVCSR_TRAYMODULEtoFINISHER", "DEVCSR_TRAYMODULEtoBIGTRAY"}));
}

// Long paper as paper size with group 1 or 2 and the option; as output size also only without a finisher.
TEST_F(Orbaldi2PL2, LongPaperWords) {
  RunSettings({
      {"PaperSize:Long", {{804, 1}, {9502, 1}, {327, 5}}, 1, {{8, 427}, {327, 5}}},
      {"PaperSize:longb", {{804, 2}, {9502, 1}}, 1, {{8, 429}}},
      {"PaperSize:Long", {{804, 1}, {9502, 0}}, 0},
      {"PaperSize:Long", {{804, 0}, {9502, 1}}, 0},
      {"PaperSize:A4", {{804, 1}, {9502, 1}}, 1, {{8, 9}}},
      {"OutPaper:LongA", {{804, 2}, {9502, 1}, {807, 0}}, 1, {{262, 428}}},
      {"OutPaper:LongA", {{804, 2}, {9502, 1}, {807, 10}}, 0},
      {"OutPaper:LongA", {{804, 3}, {9502, 1}, {807, 0}}, 0},
      {"OutPaper:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"OutPaper:16KAIW", {{804, 2}, {806, 1}}, 1, {{262, 283}}},
      {"OutPaper:B4", {{804, 3}}, 0},
      {"OutPaper:Hagaki", {{804, 1}}, 1, {{262, 43}}},
  }, kWorkingOnly);
  // Printed from "Tray5" on thick paper without a finisher, with the oversize display, it is stored.
  RunSettings({{"PaperSize:LongB,PaperSource:Tray5,PaperType:Thick", {{804, 1}, {9502, 1}, {807, 0}, {8194, 1}}, 1,
                {{8, 429}, {265, 4}, {388, 1}}}});
  // A long word on mixed sizes clears the rotation even where it is refused.
  StartItems();
  Given({{498, 1}, {437, 2}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->SetAttribute(1041, "LongA"), 0);
  EXPECT_EQ(Working(437), 0);
  Close();
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSize2", 1041, "Long", 0},
      {"AC_OutPaperSize", 1002, "B4", 0},
      {"AC_OutPaperSize", 1002, "SRA3", 1},
  });
}

TEST_F(Orbaldi2PL2, LongPaperRules) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 427}, {265, 4}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 427}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 429}, {8, 9}, {265, 7}}, 0},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 428}, {404, 1}, {407, 4}}, 1},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 428}, {404, 1}, {407, 1}}, 0},
      // An explicit "C5" output size takes insert sheets from any tray, "SameAsPaperSize" with C5 only "Tray5".
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 28}, {8, 9}, {406, 1}, {409, 1}}, 1},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 267}, {8, 28}, {406, 1}, {409, 1}}, 0},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 267}, {8, 28}, {406, 1}, {409, 4}}, 1},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 427}, {8, 9}, {406, 1}, {409, 3}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 427}, {16, 1}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 427}, {16, 2}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 427}, {265, 4}, {388, 7}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 427}, {265, 4}, {388, 8}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 427}, {265, 7}, {4102, 2}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 420}, {265, 7}, {4102, 26}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 26}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 427}, {266, 12}, {807, 10}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 427}, {266, 23}, {807, 3}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 427}, {266, 12}, {807, 0}}, 1},
      // Long paper is printed at its own size only without a finisher (an absent one counts as one).
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 428}, {262, 267}, {807, 10}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 428}, {262, 267}, {807, 0}}, 1},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 428}, {262, 267}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 428}, {262, 9}, {807, 10}}, 1},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 261}, {262, 267}, {807, 10}, {780, 0}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 261}, {262, 267}, {807, 10}, {780, 1}}, 1},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 267}, {807, 0}}, 0},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 429}, {8194, 0}}, 0},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 429}, {8194, 1}}, 1},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 260}, {8194, 0}, {807, 10}, {780, 0}}, 0},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 260}, {8194, 0}, {807, 7}, {780, 0}}, 1},
  });
}

// The device options keep long paper to the long-paper option and off the finisher.
TEST_F(Orbaldi2PL2, LongPaperOptions) {
  const Item kNoFinisher{807, 0}, kNoBooklet{794, 0}, kNoPunch{1058, 0};
  RunOptionCases({
      {"no option", {{9502, 0}, {8, 429}, {262, 429}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"a finisher keeps the paper", {{9502, 1}, {8, 427}, {262, 428}}, 1, {{8, 427}, {262, 267}}},
      {"no finisher keeps both", {{9502, 1}, kNoFinisher, kNoBooklet, kNoPunch, {8, 427}, {262, 428}}, 1,
       {{8, 427}, {262, 428}}},
      {"group 0 lacks long paper", {{9502, 1}, {804, 0}, {8, 428}}, 1, {{8, 9}, {327, 8}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"kind 10 without SRA3 output", {{807, 10}, kNoBooklet, kNoPunch, {262, 261}, {444, 13}, {388, 85}}, 1,
       {{262, 267}, {388, 0}}},
  });
}

// The long-paper and finisher corrections look their targets up first (a missing one stops them before any
// test), then test and write each change through them. The long-paper correction asks the option again for its
// second step; the finisher correction asks the finisher, then the output size, then the paper type.
TEST_F(Orbaldi2PL2, DeviceCorrectionsLookTheirTargetsUpOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> sizes = {8, 262, 327}, finisher = {262, 388};
  const auto longItems = [](LONG paper, LONG output, LONG option) {
    return std::vector<Item>{{8, paper}, {262, output}, {327, 5}, {9502, option}, {807, 1}};
  };
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = longItems(429, 429, 0), .answer = 1,
        .order = Then(Written(Then(Written(Then(sizes, {9502, 8}), sizes), {262}), sizes), {9502}),
        .after = {{8, 9}, {262, 267}, {327, 8}}}},
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = longItems(9, 9, 0), .answer = 1, .order = Then(sizes, {9502, 8, 262, 9502}),
        .after = {{8, 9}, {262, 9}, {327, 5}}}},
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = longItems(427, 428, 1), .answer = 1, .order = Written(Then(sizes, {9502, 9502, 807, 262}), sizes),
        .after = {{8, 427}, {262, 267}, {327, 5}}}},
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = {{8, 427}, {262, 428}, {327, 5}, {9502, 1}, {807, 0}}, .answer = 1,
        .order = Then(sizes, {9502, 9502, 807}), .after = {{8, 427}, {262, 428}, {327, 5}}}},
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = longItems(427, 428, 2), .answer = 1, .order = Then(sizes, {9502, 9502}),
        .after = {{8, 427}, {262, 428}, {327, 5}}}},
      {"DEVAC_LongPaperSupport", 0, nullptr,
       {.items = {{8, 429}, {262, 429}, {327, kAbsent}, {9502, 0}}, .answer = 1, .order = std::vector<DWORD>{8, 262},
        .after = {{8, 429}, {262, 429}}}},
      {"DEVAC_FinisherA", 0, nullptr,
       {.items = {{262, 261}, {388, 84}, {807, 10}}, .answer = 1,
        .order = Written(Then(Written(Then(finisher, {807, 262}), finisher), {388}), finisher),
        .after = {{262, 267}, {388, 0}}}},
      {"DEVAC_FinisherA", 0, nullptr,
       {.items = {{262, 9}, {388, 85}, {807, 10}}, .answer = 1, .order = Written(Then(finisher, {807, 262, 388}), finisher),
        .after = {{262, 9}, {388, 0}}}},
      {"DEVAC_FinisherA", 0, nullptr,
       {.items = {{262, 9}, {388, 1}, {807, 10}}, .answer = 1, .order = Then(finisher, {807, 262, 388}),
        .after = {{262, 9}, {388, 1}}}},
      {"DEVAC_FinisherA", 0, nullptr,
       {.items = {{262, 261}, {388, 84}, {807, 0}}, .answer = 1, .order = Then(finisher, {807}),
        .after = {{262, 261}, {388, 84}}}},
      {"DEVAC_FinisherA", 0, nullptr,
       {.items = {{262, 261}, {388, kAbsent}, {807, 10}}, .answer = 1, .order = std::vector<DWORD>{262},
        .after = {{262, 261}}}},
  });
  Close();
}

// User papers up to 1200 mm long with the option; margins against the long papers too.
TEST_F(Orbaldi2PL2, UserPapersAndMargins) {
  RunUserFormsHJVer6({{4830, 3200, 1, true},
                      {4831, 3200, 1, false},
                      {9000, 2970, 1, false},
                      {2000, 2500, 1, false},
                      {1902, 1260, 2, true},
                      {1903, 1260, 2, false}});
  Install(Orbaldi2Name(0), "6.6.0.6", Orbaldi2PL2LongItems);
  RunUserFormsHJVer6({{9000, 2970, 1, true},
                      {12000, 890, 1, true},
                      {12001, 890, 1, false},
                      {4724, 350, 2, true},
                      {4725, 350, 2, false}});
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"LongB", {0, 500, 0, 500}, 1},
      {"longa", {500, 0, 500, 0}, 1},
      {"Long", {0, 0, 501, 0}, 0},
      {"LongC", {0, 0, 0, 0}, 0},
      {"You4", {0, 0, 0, 0}, 1},
      {"User21", {0, 0, 0, 0}, 0},
  });
}

// The long-paper option is read once, inside the user-paper scope and after the initialised test.
TEST_F(Orbaldi2PL2, UserPaperReadsTheOptionInItsScope) {
  Install(Orbaldi2Name(0), "6.6.0.6", Orbaldi2PL2LongItems);
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  const size_t before = s.sink.Texts().size();
  EXPECT_EQ(h->object->SetForm_HJVer6(9000, 2970, "Long", 1, 0), 1);
  const auto texts = s.sink.Texts();
  std::vector<std::string> order;
  for (size_t i = before; i < texts.size(); ++i) {
    if (texts[i].find("CQvDdmOrbaldi2_PL2::SetForm_HJVer6()") != std::string::npos) order.push_back("scope");
    if (texts[i].find("(0x0000251e)") != std::string::npos) order.push_back("9502");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"scope", "9502"}));
}

// The paper sizes through the class's map, the long-paper option read and written, the form flags.
TEST_F(Orbaldi2PL2, RecordsAndFormFlags) {
  RunStatusFields({
      {{{8, 428}}, 0, 221},
      {{{8, 268}}, 0, 0},
      {{{8, 9}}, 0, 4},
      {{{262, 427}}, 2, 37},
      {{{553, 1}}, 1062, 2},  // the earlier class's fields stay
  });
  RunDeviceFields({{{{9502, 0}}, 1016, 2}, {{{9502, 1}}, 1016, 1}, {{{807, 10}}, 336, 5}});
  RunDeviceCases({
      {"long paper on", [](DeviceInfo& d) { Put(d, 1016, 1); }, 1, {{9502, 1}}},
      {"long paper off", [](DeviceInfo& d) { Put(d, 1016, 2); }, 1, {{9502, 0}}},
      {"no row writes nothing", [](DeviceInfo& d) { Put(d, 1016, 3); }, 1, {{9502, 0}}},
      {"application name", [](DeviceInfo& d) { Put(d, 1014, 1); }, 1, {{9491, 1}}},
  });
  for (auto [paper, before, after] : std::initializer_list<std::tuple<LONG, LONG, LONG>>{
           {256, 0x10000, 0xC}, {9, 0xC, 0x10000}, {428, 0x1000C, 0x10000}}) {
    SCOPED_TRACE(paper);
    StartItems();
    Given({{8, paper}, {6, before}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    h->object->SetAttributeTrueFunc();
    EXPECT_EQ(Working(6), after);
    Close();
  }
}

// The output size and the long sizes look their targets up, then read each of their conditions once.
TEST_F(Orbaldi2PL2, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutPaperSize", 1002, {262, 804}},
      // The long sizes look their targets up once, then ask the mixed-size setting, then the group.
      {"AC_PaperSize2", 1041, {8, 327, 437, 498, 804}},
  });
  Close();
}

// The output size compares the sizes every group has, then asks the paper-size group once and compares that
// group's sizes (group 2 asking the 16K kind after its own), then, in groups 1 and 2, the long-paper option and
// the finisher before the long sizes.
TEST_F(Orbaldi2PL2, OutputSizeAsksTheGroupAfterTheCommonSizes) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG group, LONG kind, LONG longPaper, LONG finisher) {
    return std::vector<Item>{{262, 9}, {804, group}, {806, kind}, {9502, longPaper}, {807, finisher}};
  };
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_OutPaperSize");
  ASSERT_NE(converter, nullptr);
  const struct {
    const char* word;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // before the write
    LONG output;
  } cases[] = {
      {"A3", items(2, 0, 1, 0), 1, {262}, 8},
      {"Hagaki", items(1, 0, 0, 0), 1, {262, 804}, 43},
      {"B4", items(2, 0, 0, 0), 1, {262, 804}, 12},
      {"16KAI", items(2, 0, 0, 0), 1, {262, 804, 806}, 258},
      {"16KAIW", items(2, 1, 0, 0), 1, {262, 804, 806}, 283},
      {"16KAIW", items(2, 0, 0, 0), 0, {262, 804, 806, 9502}, 9},
      {"LongA", items(2, 0, 1, 0), 1, {262, 804, 806, 9502, 807}, 428},
      {"LongA", items(1, 0, 1, 10), 0, {262, 804, 9502, 807}, 9},
      {"LongA", items(3, 0, 1, 0), 0, {262, 804}, 9},
      {"8X10", items(4, 0, 0, 0), 1, {262, 804}, 259},
      {"B4", items(5, 0, 0, 0), 0, {262, 804}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in group " + std::to_string(c.items[1].value));
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const Item& i : c.items) set.Add(i.id, std::make_unique<NotedInt>(i.id, i.value, reads));
    EXPECT_EQ(converter->Convert(1002, c.word, &set), c.answer);
    ASSERT_GE(reads.size(), c.reads.size());
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + c.reads.size()), c.reads);
    if (!c.answer) {
      EXPECT_EQ(reads, c.reads);
    }
    EXPECT_EQ(GetAttrInt(&set, 262), c.output);
  }
  Close();
}

}  // namespace
