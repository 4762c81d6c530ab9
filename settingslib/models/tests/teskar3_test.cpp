// The Teskar III printer class CQvDdmTeskarIII: its registrations, member lists, setting converters and device
// options.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar3_items.h"

namespace {

using namespace modeltest;

using TeskarIII = TeskarIIITest;

TEST_F(TeskarIII, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kTeskar3DriverCount; ++n) {
    cases.push_back({catalogue::Teskar3DriverName(n), "2.7.0.4", typeid(CQvDdmTeskarIII), 164,
                     static_cast<LONG>(catalogue::kTeskar3PrinterModelIds[n]), 100});
    cases.push_back({catalogue::Teskar3FaxDriverName(n), "2.7.0.4", typeid(CQvDdmTeskarIIIVariant1), 165,
                     static_cast<LONG>(catalogue::kTeskar3FaxModelIds[n]), 101});
  }
  // Up to the later drivers, which the later-version classes serve.
  cases.push_back({catalogue::Teskar3DriverName(1), "2.7.2.0", typeid(CQvDdmTeskarIII), 164, 1212, 100});
  cases.push_back({catalogue::Teskar3FaxDriverName(3), "2.7.2.0", typeid(CQvDdmTeskarIIIVariant1), 165, 1214, 101});
  cases.push_back({catalogue::Teskar3DriverName(0), "2.7.0.3"});
  cases.push_back({catalogue::Teskar3FaxDriverName(0), "2.6.9.9"});
  RunRegistrationCases(cases, TeskarIIIItems);
}

TEST_F(TeskarIII, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 164u);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_OutBin"), 1);
  EXPECT_EQ(converters[148], "AC_Copies");
  EXPECT_EQ(converters[156], "AC_OutBin");
  EXPECT_EQ(converters.back(), "AC_SpecifyUnits");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 123u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[104], "CSR_FOLDINGtoSEPARATORSHEET");
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoSTAPLEPOSITION");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 12u);
  EXPECT_EQ(devices[7], "DEVAC_Finisher");
  EXPECT_EQ(devices.back(), "DEVAC_TRAYMODULESELECT");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 11u);
  EXPECT_EQ(deviceRules[7], "DEVCSR_HDDtoFINISHER");
  EXPECT_EQ(deviceRules.back(), "DEVCSR_FINISHERtoBOOKLETTRAY");
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:9999"), 1);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(TeskarIII, CopiesTraysAndOffsetCounts) {
  RunSettings(
      {
          {"Copies:9999", {}, 1, {{12, 9999}}},
          {"Copies:10000", {}, 0},
          {"PaperSource:Tray6", {}, 0},
          {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
          {"PaperSource:Tray2", {}, 1, {{265, 3}}},
          {"PaperSource:Tray3", {}, 1, {{265, 2}}},
          {"FaceCoverTray:MSI", {}, 1, {{407, 4}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"ReverceCoverTray:Tray6", {}, 0},
          {"InsertSheetTray:Tray4", {}, 1, {{409, 257}}},
          {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
          {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Tray6", {{810, 1}}, 1, {{4116, 11}}},
          {"SeparatorSheet:Tray6", {}, 0},
          {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
          {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 2}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 1}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole2", {{445, 1}}, 1, {{445, 0}}},
          {"NumOfPunchHoles:PunchHole4", {}, 0},
          {"SpecifyOffsetUnit:Units", {}, 1, {{4121, 2}}},
          {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
          {"SpecifyPages:65001", {}, 0},
          {"SpecifyPages:1", {}, 0},
          {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
          {"SpecifyUnits:10000", {}, 0},
      },
      kWorkingOnly);
}

TEST_F(TeskarIII, StapleAndPunchPositions) {
  RunSettings(
      {
          {"Staple:UpperLeft", {{807, 3}, {7, 2}}, 1, {{320, 2}, {326, 0x0203}, {342, 0}, {7, 2}}},
          {"Staple:UpperLeft", {{807, 3}, {7, 2}, {295, 8}}, 1, {{326, 0x0103}}},
          {"Staple:UpperLeft", {{807, 3}, {295, 2}}, 1, {{326, 0x0103}}},  // only 8 and 32 pages turn
          {"Staple:UpperLeftLAND", {{807, 3}}, 1, {{320, 2}, {326, 0x0203}, {342, 0}, {7, 2}}},
          {"Staple:UpperRightPORT", {{807, 3}, {7, 2}, {295, 32}}, 1, {{326, 0x0103}, {7, 1}}},
          {"Staple:BottomLeftLAND", {{807, 3}}, 0},
          {"Staple:LeftDouble", {{807, 10}}, 0},
          {"Staple:MixSize2", {{807, 10}}, 0},
          {"Staple:MixSize", {{807, 10}}, 1, {{320, 9}, {326, 0x0606}, {342, 1}}},
          {"Staple:BottomLeft", {{807, 10}}, 1, {{320, 8}, {326, 0x0203}}},
          {"Staple:LeftDoubleLAND", {{807, 7}}, 1, {{320, 1}, {326, 0x0202}, {7, 2}}},
          {"Staple:MixSize2", {{807, 7}}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
          {"Staple:UpperLeft", {}, 0},
          {"Staple:SaddleStich", {{807, 3}}, 0},
          {"Staple:SaddleStich", {{794, 1}}, 1, {{320, 11}, {326, 0x0808}, {342, 0}, {4097, 5}, {4112, 2}}},
          {"Staple:None", {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}}, 1,
           {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:None", {{320, 2}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
          {"Punch:Left", {{807, 7}}, 0},
          {"Punch:Left", {{807, 7}, {1058, 1}}, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
          {"Punch:Left", {{807, 3}, {7, 2}}, 1, {{344, 0x0202}}},
          {"Punch:LeftLAND", {{807, 3}}, 1, {{341, 1}, {344, 0x0303}, {343, 0}, {7, 2}}},
          {"Punch:UpperPORT", {{807, 3}, {7, 2}, {295, 8}}, 1, {{344, 0x0303}, {7, 1}}},
          {"Punch:BottomLAND", {{807, 3}}, 0},
          {"Punch:MixSize", {{807, 3}}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
          {"Punch:None", {{341, 2}, {344, 257}, {343, 1}}, 1, {{341, 0}, {344, 0}, {343, 0}}},
      },
      kWorkingOnly);
}

TEST_F(TeskarIII, OutputBinAndSelectionByFinisherType) {
  RunSettings(
      {
          {"OutBin:MainTray", {{807, 3}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 7}, {798, 1}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 10}, {798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
          {"OutBin:Finisher", {{807, 10}, {444, 5}}, 1, {{266, 12}, {444, 5}}},
          {"OutBin:Finisher", {}, 0},
          {"OutBin:OutputTray", {{807, 7}}, 0},
          {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
          {"OutBin:BookletTray", {{807, 3}}, 0},
          {"OutBin:SideJun", {{780, 1}, {807, 3}}, 1, {{266, 15}, {444, 2}}},
          {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:HighCapacityStacker", {{807, 10}}, 0},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {341, 1}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, kAbsent}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}}, 1, {{266, 1}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
          {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:FaceUpTray", {{807, 10}, {780, 1}}, 1, {{444, 2}, {266, 15}}},
          {"OutputSelection:FaceUpTray", {}, 0},
      },
      kWorkingOnly);
}

// Without a set the device tests all fail: the position words are valid, the words needing an option not.
// The output selection asks the staple, punch, folding and booklet settings only for "NotSpecified" with the
// finisher of type 7 or 3, each condition in turn; the other words and finishers do not read them.
TEST_F(TeskarIII, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {794, 1}, {320, 0}, {341, 0}, {4097, 0}, {798, 1}, {780, 1}},
                  {794, 320, 341, 4097},
                  {{"NotSpecified", {}, 1, 2},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"NotSpecified", {{807, 3}, {320, 11}}, 1, 2},
                   {"NotSpecified", {{807, 3}}, 1, 4},
                   {"HighCapacityStacker", {{807, 3}}, 1, 0},
                   {"OutputTray", {{807, 3}}, 1, 0},
                   {"FaceUpTray", {{807, 3}}, 1, 0},
                   {"NotSpecified", {{807, 10}}, 1, 0},
                   {"CenterTray", {{807, 0}}, 1, 0}});
  Close();
}

TEST_F(TeskarIII, ValidityWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_Staple", 1006, "SaddleStich", 0},       {"AC_Staple", 1006, "LeftDoubleLAND", 1},
      {"AC_Punch", 1042, "Left", 0},               {"AC_Punch", 1042, "None", 1},
      {"AC_PaperSource", 1000, "Tray6", 0},        {"AC_PaperSource", 1000, "Tray5", 1},
      {"AC_OutputSelection", 1168, "FaceUpTray", 0}, {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_OutBin", 1001, "MainTray", 1},          {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_Copies", 1059, "0", 0},
  });
}

TEST_F(TeskarIII, DeviceOptions) {
  RunOptionCases({
      {"no finisher", {{266, 23}, {320, 2}, {326, 0x0103}, {341, 1}, {344, 0x0303}, {444, 14}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"tenth type: mixed staple on A3 upright", {{807, 10}, {320, 9}, {326, 0x0606}, {8, 8}, {266, 23}}, 1,
       {{320, 0}, {326, 0}, {266, 12}}},
      {"tenth type: mixed staple on A3 across", {{807, 10}, {320, 9}, {326, 0x0606}, {8, 8}, {7, 2}, {444, 1}}, 1,
       {{320, 9}, {326, 0x0606}, {444, 0}}},
      {"tenth type: double staple", {{807, 10}, {320, 3}, {326, 0x0101}}, 1, {{320, 0}, {326, 0}}},
      {"seventh type, output tray with punch", {{807, 7}, {266, 23}, {341, 1}, {1058, 1}}, 1, {{266, 12}}},
      {"seventh type, output tray without punch", {{807, 7}, {266, 23}, {444, 14}}, 1, {{266, 24}, {444, 0}}},
      {"no booklet tray, second fold", {{4097, 5}, {4112, 1}, {266, 21}, {320, 2}}, 1,
       {{266, 24}, {4097, 0}, {4112, 0}, {320, 0}}},
      {"punch unit of two or four holes, three set", {{807, 7}, {1058, 1}, {445, 2}, {341, 1}}, 1,
       {{445, 0}, {341, 1}}},
      {"punch unit of two or three holes, four set", {{807, 7}, {1058, 2}, {445, 1}}, 1, {{445, 0}}},
      {"no punch unit", {{445, 1}, {341, 1}, {344, 0x0303}, {807, 3}}, 1, {{445, 0}, {341, 0}, {344, 0}}},
      {"no big tray", {{265, 11}, {407, 11}, {4116, 11}, {389, 11}, {481, 1}}, 1,
       {{265, 7}, {407, 1}, {4116, 0}, {389, 7}, {481, 0}}},
      {"the big tray", {{810, 1}, {265, 11}, {4116, 11}}, 1, {{265, 11}, {4116, 11}}},
      {"no tray module", {{265, 257}, {408, 257}, {4116, 257}}, 1, {{265, 7}, {408, 1}, {4116, 0}}},
      {"no tray module, a target missing", {{265, 257}, {4116, kAbsent}}, 1, {{265, 257}}},
      {"the inner tray with the tenth type", {{798, 1}, {807, 10}}, 0, {}, "EXIT2toFINISHER"},
      {"the inner tray without a finisher", {{798, 1}}, 1},
      {"the third type with a punch unit", {{807, 3}, {1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"the seventh type with a punch unit", {{807, 7}, {1058, 2}}, 1},
      {"the booklet tray with the tenth type", {{807, 10}, {794, 1}, {771, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"the booklet tray with the third type", {{807, 3}, {794, 1}, {771, 1}}, 1},
  });
}

// The output bin and selection and the punch holes look their targets up, then read each of their conditions
// once; the staple positions read their six conditions after the targets, before any word, "None" too.
TEST_F(TeskarIII, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112};
  std::vector<DWORD> stapleReads = staple;
  stapleReads.insert(stapleReads.end(), {320, 807, 807, 794, 295, 7});
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 444, 807, 798}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 798}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_Staple", 1006, stapleReads},
  });
  std::vector<Item> items;
  for (DWORD id : staple) items.push_back({id, id == 320 ? 11 : 0});
  items.insert(items.end(), {{807, 3}, {794, 1}, {295, 8}});
  RunConverterReads(*h->object, {{"AC_Staple", 1006, "None", items, 1, Written(stapleReads, staple)}});
  Close();
}

// The staple and punch converters look their targets up once: after the lookup and the conditions an accepted
// word is written through them (each target checked, then set); a refused word reads no target again.
TEST_F(TeskarIII, StapleAndPunchLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, punch = {341, 344, 343, 7};
  const std::vector<DWORD> stapleTests = Then(staple, {320, 807, 807, 794, 295, 7});
  const auto stapleItems = [](LONG kind, LONG stapled) {
    return std::vector<Item>{{320, stapled}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0},
                             {807, kind},    {794, 1}, {295, 8}};
  };
  const auto punchItems = [](LONG kind, LONG unit) {
    return std::vector<Item>{{341, 0}, {344, 0}, {343, 0}, {7, 2}, {807, kind}, {1058, unit}, {295, 1}};
  };
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", stapleItems(3, 11), 1, Written(stapleTests, staple)},
      {"AC_Staple", 1006, "UpperLeft", stapleItems(3, 0), 1, Written(stapleTests, staple)},
      {"AC_Staple", 1006, "LeftDoubleLAND", stapleItems(3, 0), 1, Written(stapleTests, staple)},
      {"AC_Staple", 1006, "MixSize2", stapleItems(3, 0), 1, Written(stapleTests, staple)},
      {"AC_Staple", 1006, "SaddleStich", stapleItems(0, 0), 1, Written(stapleTests, staple)},
      {"AC_Staple", 1006, "LeftDouble", stapleItems(10, 0), 0, stapleTests},
      {"AC_Punch", 1042, "None", punchItems(0, 0), 1, Written(punch, punch)},
      {"AC_Punch", 1042, "Left", punchItems(7, 1), 1, Written(Then(punch, {807, 1058, 295, 7}), punch)},
      {"AC_Punch", 1042, "RightLAND", punchItems(3, 0), 1, Written(Then(punch, {807, 807, 295, 7}), punch)},
      {"AC_Punch", 1042, "MixSize", punchItems(3, 0), 1, Written(Then(punch, {807, 807}), punch)},
      {"AC_Punch", 1042, "Left", punchItems(7, 0), 0, Then(punch, {807, 1058, 807})},
  });
  Close();
}

// The device-option corrections look their targets up once and write each change through them; an item a
// change depends on is read only when the change is reached: the orientation and size only for the mixed-size
// staple, the hole count only for the punch settings that keep some counts, the trays in their own order, and
// nothing is written when no tray is taken back.
TEST_F(TeskarIII, DeviceOptionsLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> finisher = {266, 444, 320, 326, 341, 344}, bins = {266, 444},
                           booklet = {266, 320, 326, 4112, 4097}, punch = {445, 341, 344},
                           trays = {265, 407, 408, 409, 481, 389, 4116};
  const auto set = [](const std::vector<DWORD>& ids, std::vector<Item> values) {
    for (DWORD id : ids)
      if (std::none_of(values.begin(), values.end(), [&](const Item& v) { return v.id == id; }))
        values.push_back({id, 0});
    return values;
  };
  const std::vector<DWORD> trayTests = {265, 407, 408, 409, 389, 4116};
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_Finisher", 0, nullptr,
       {.items = set(finisher, {{807, 0}, {266, 23}, {444, 14}}), .answer = 1,
        .order = Joined({{807}, finisher, {266}, WriteReads(finisher), {444}, WriteReads(finisher), WriteReads(finisher)}),
        .after = {{266, 1}, {444, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = set(finisher, {{807, 10}, {266, 23}, {320, 9}, {7, 1}, {8, 8}}), .answer = 1,
        .order = Joined({{807}, finisher, {266}, WriteReads(finisher), {320, 7, 8}, WriteReads(finisher), WriteReads(finisher)}),
        .after = {{266, 12}, {320, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = set(finisher, {{807, 10}, {266, 1}, {320, 2}, {7, 1}, {8, 8}}), .answer = 1,
        .order = Joined({{807}, finisher, {266}, {320}, WriteReads(finisher)}), .after = {{320, 2}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = set(finisher, {{807, 10}, {320, 9}, {7, 0}, {8, 8}}), .answer = 1,
        .order = Joined({{807}, finisher, {266}, {320, 7}, WriteReads(finisher)}), .after = {{320, 9}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = set(bins, {{807, 7}, {266, 23}, {341, 1}, {444, 14}}), .answer = 1,
        .order = Joined({{807}, bins, {266, 341}, WriteReads(bins), {444}, WriteReads(bins)}), .after = {{266, 12}, {444, 0}}}},
      {"DEVAC_BookletTray", 0, nullptr,
       {.items = set(booklet, {{794, 0}, {320, 11}, {4097, 5}}), .answer = 1,
        .order = Joined({{794}, booklet, {320}, WriteReads(booklet), {4097}}), .after = {{266, 24}, {320, 0}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = set(punch, {{1058, 1}, {445, 2}}), .answer = 1,
        .order = Joined({punch, {1058, 445}, WriteReads(punch)}), .after = {{445, 0}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = set(punch, {{1058, 0}, {445, 2}, {341, 1}}), .answer = 1,
        .order = Joined({punch, {1058}, WriteReads(punch)}), .after = {{445, 0}, {341, 0}}}},
      {"DEVAC_LargeTray", 0, nullptr,
       {.items = set(trays, {{810, 0}, {265, 11}, {389, 11}, {481, 1}}), .answer = 1,
        .order = Joined({{810}, trays, {265}, WriteReads(trays), {407, 408, 409, 389}, WriteReads(trays), {4116}}),
        .after = {{265, 7}, {389, 7}, {481, 0}}}},
      {"DEVAC_TRAYMODULESELECT", 0, nullptr,
       {.items = set(trays, {{805, 0}, {265, 257}, {4116, 257}}), .answer = 1,
        .order = Joined({trays, {805}, {265}, WriteReads(trays), {407, 408, 409, 389, 4116}, WriteReads(trays)}),
        .after = {{265, 7}, {4116, 0}}}},
      {"DEVAC_TRAYMODULESELECT", 0, nullptr,
       {.items = set(trays, {{805, 0}, {265, 1}, {4116, 11}}), .answer = 1, .order = Joined({trays, {805}, trayTests}),
        .after = {{265, 1}, {4116, 11}}}},
  });
  Close();
}

// A tray taken back is tested and written tray by tray in the targets' order, each change in a write of its own
// (the OHP insert-sheet tray with its insert sheets).
TEST_F(TeskarIII, TrayTakeBackWritesEachTrayOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 481, 389, 4116}, write = WriteReads(trays);
  const auto set = [&](std::vector<Item> values) {
    for (DWORD id : trays)
      if (std::none_of(values.begin(), values.end(), [&](const Item& v) { return v.id == id; })) values.push_back({id, 1});
    return values;
  };
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_LargeTray", 0, nullptr,
       {.items = set({{810, 0}, {265, 11}, {407, 11}, {408, 11}, {409, 11}}), .answer = 1,
        .order = Joined({{810}, trays, {265}, write, {407}, write, {408}, write, {409}, write, {389, 4116}}),
        .after = {{265, 7}, {407, 1}, {408, 1}, {409, 1}}}},
      {"DEVAC_LargeTray", 0, nullptr,
       {.items = set({{810, 0}, {389, 11}, {481, 1}, {4116, 11}}), .answer = 1,
        .order = Joined({{810}, trays, {265, 407, 408, 409, 389}, write, {4116}, write}),
        .after = {{389, 7}, {481, 0}, {4116, 0}}}},
      {"DEVAC_TRAYMODULESELECT", 0, nullptr,
       {.items = set({{805, 0}, {407, 257}, {409, 257}, {4116, 257}}), .answer = 1,
        .order = Joined({trays, {805}, {265, 407}, write, {408, 409}, write, {389, 4116}, write}),
        .after = {{407, 1}, {409, 1}, {4116, 0}}}},
      {"DEVAC_TRAYMODULESELECT", 0, nullptr,
       {.items = set({{805, 1}, {407, 257}}), .answer = 1, .order = Joined({trays, {805}}), .after = {{407, 257}}}},
  });
  Close();
}

}  // namespace
