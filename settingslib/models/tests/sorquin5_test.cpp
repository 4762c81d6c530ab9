// CQvDdmSorquin5: its registrations and member lists, the converters it draws anew, its staple, booklet and
// output rules, device options, status and device records.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "settingslib/models/sorquin/sorquin5.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquin4_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class Sorquin5 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Sorquin5DriverName(0), "6.9.0.6", Sorquin5Items); }
};

TEST_F(Sorquin5, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    cases.push_back({catalogue::Sorquin5DriverName(n), "6.9.0.6", typeid(CQvDdmSorquin5), 1028, 1447 + n,
                     kKindPrinter});
  cases.push_back({catalogue::Sorquin5DriverName(0), "6.9.0.5"});
  RunRegistrationCases(cases, Sorquin5Items);
}

TEST_F(Sorquin5, MemberLists) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquin5>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 188u);
  EXPECT_EQ(converters[138], "AC_PaperSize");
  EXPECT_EQ(converters[175], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[176], "AC_OutBin");
  EXPECT_EQ(converters.back(), "AC_PreviewDevice");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 158u);
  EXPECT_EQ(rules[152], "CSR_STAPLEto3PUNCH");
  EXPECT_EQ(rules.back(), "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup",
                                      "DEVAC_OptionHCFSelect", "DEVAC_HddToOffset", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_RestrictColorMode", "DEVAC_POLISH",
                                      "DEVAC_MailBox", "DEVAC_MailBoxBinN", "DEVAC_FuserTray", "DEVAC_Finisher",
                                      "DEVAC_EXIT2TRAY", "DEVAC_PunchHoleStatusToPunchHole"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_OFFSETTRAYtoFINISHER", "DEVCSR_EXIT2toFINISHER"}));
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Sorquin5, Converters) {
  RunSettings({
      {"SetDefault:", {{807, 16}, {8, 12}, {266, 12}, {4097, 5}}, 1, {{8, 9}, {266, 23}, {4097, 0}, {271, 264}}},
      {"SetDefault:", {{807, 0}, {1058, 0}, {266, 12}}, 1, {{266, 1}, {4102, 48}}},
      {"SetDefault:Yes", {}, 0},
      {"OutBin:Finisher", {{807, 0}}, 0},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:BookletTray", {{807, 16}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:FoldedPaperTray", {{807, 4}, {793, 0}}, 0},
      {"OffsetCatch:Job", {{807, 16}}, 1, {{331, 1}, {4121, 0}}},
      {"OffsetCatch:Units", {{807, 0}, {770, 1}}, 1, {{331, 0}, {4121, 2}}},
      {"OffsetCatch:Set", {{807, 0}, {770, 0}}, 0},
      {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{326, 259}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 1}}, 1, {{326, 515}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:LeftQuad", {{807, 16}}, 0},
      {"Staple:LeftQuad", {{807, 4}, {1058, 3}}, 1, {{326, 2827}}},
      {"Staple:LeftQuadPORT", {{807, 4}, {1058, 3}}, 1, {{326, 2827}, {7, 1}}},
      {"Staple:LeftQuadLAND", {{807, 4}, {1058, 3}}, 0},
      {"Staple:TopLeft", {{7, 2}}, 1, {{326, 774}}},
      {"Staple:TopLeft", {{807, 0}, {1058, 0}}, 0},
      {"ColorMode:Color", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"FaceCoverTray:TrayT1", {{807, 16}}, 0},
      {"FaceCoverTray:TrayT1", {{807, 4}, {1058, 3}}, 1, {{407, 264}}},
      {"ReverceCoverTray:MSI", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray7", {{810, 1}}, 0},
      {"InsertSheetTray:Tray7", {{810, 2}}, 1, {{409, 268}}},
      {"SeparatorSheet:TrayT1", {{807, 4}, {1058, 3}}, 1, {{4116, 264}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {794, 1}, {4097, 5}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 16}, {326, 0}, {331, 0}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {326, 259}}, 1, {{266, 12}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
      {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 0},
      {"Folding:FoldingNone", {{4097, 5}, {326, 259}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {326, 259}}, 1, {{4097, 0}, {326, 259}}},
      {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:Folding3Inside", {{793, 0}}, 0},
      {"PreviewByDevice:Yes", {}, 1, {{8277, 2}}},
      {"PreviewByDevice:PrinterSetting", {{8277, 2}}, 1, {{8277, 0}}},
  }, kWorkingOnly);
}

// Folding asks whether the fold was a booklet fold only for "FoldingNone", the word that clears the staple;
// the other words ask the trays alone, so 4097 is read as often as the variant beside it.
TEST_F(Sorquin5, FoldingAsksItsOwnItemOnlyToClear) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 4097, 4112, {{4097, 0}, {4112, 2}, {326, 0}, {794, 1}, {793, 1}},
                       {{"FoldingNone", 5, 1}, {"FoldingNone", 2, 1}, {"FoldingFolio", 5, 0},
                        {"FoldingSaddleStich", 0, 0}, {"Folding3Inside", 5, 0}});
  Close();
}

TEST_F(Sorquin5, StapleRules) {
  RunRules({
      {"Copies:1", {{326, 2827}, {266, 12}}, ""},
      {"Copies:1", {{326, 2313}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 2827}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 771}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 257}, {266, 12}}, ""},
      {"PaperSize:8X10,PaperSource:MSI", {{326, 771}, {266, 12}, {804, 3}}, ""},
      {"PaperSize:12X18", {{326, 259}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User2", {{326, 2827}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User2", {{326, 514}, {266, 12}}, ""},
      {"Copies:1", {{498, 1}, {326, 3084}, {266, 12}}, "4STAPLEtoMIXSIZEPRINT"},
      {"Copies:1", {{16, 2}, {326, 514}, {266, 12}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 3}, {326, 514}, {266, 12}}, ""},
      {"Copies:1", {{267, 1}, {326, 260}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 1}, {326, 774}, {266, 12}}, ""},
      {"Copies:1", {{326, 259}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{497, 1}, {793, 1}, {326, 515}, {4098, 1}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 1}, {793, 1}, {326, 515}, {4098, 0}, {266, 12}}, ""},
      {"Copies:1", {{497, 0}, {326, 515}, {4098, 1}, {266, 12}}, ""},
      {"Copies:1", {{344, 771}, {326, 259}, {266, 12}}, ""},
      {"Copies:1", {{344, 1028}, {326, 774}, {266, 12}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {326, 2827}, {445, 2}, {1058, 4}, {807, 4}, {266, 12}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{344, 771}, {326, 2827}, {445, 0}, {266, 12}}, "STAPLEto3PUNCH"},
  });
}

TEST_F(Sorquin5, OutputAndBookletRules) {
  RunRules({
      {"Copies:1", {{266, 12}}, ""},
      {"PaperSize:A5", {{266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5", {{266, 23}}, ""},
      {"PaperSize:B5", {{266, 21}, {794, 1}, {4097, 4}}, ""},
      {"PaperSize:B5", {{266, 21}, {794, 1}, {4097, 4}, {807, 4}, {1058, 3}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:8X10,PaperSource:MSI", {{266, 21}, {794, 1}, {4097, 4}, {804, 3}, {18, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:User4", {{266, 20}, {793, 1}, {4097, 2}}, ""},
      {"PaperSize:A4,OutPaper:A5", {{266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A4", {{266, 12}, {807, 0}, {1058, 0}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSource:MSI,PaperType:Label", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}}, "PAPERTYPEtoBOOKLETFINISHING"},
      {"PaperSource:MSI,PaperType:Normal", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}}, ""},
      {"PaperSource:MSI,PaperType:NormalReverce", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}}, ""},
      {"PaperSource:MSI,PaperType:NormalReverce", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}, {807, 4}, {1058, 3}},
       "PAPERTYPEtoBOOKLETFINISHING"},
      {"PaperSource:MSI,PaperType:NormalReverce", {{4097, 5}, {4112, 1}, {794, 1}, {266, 21}, {18, 1}, {807, 4}, {1058, 3}},
       ""},
      {"FaceCover:Yes,FaceCoverTray:Tray5,PaperType:Label", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}},
       "COVERtoPAPERTYPEtoBOOKLETFINISHING"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Label", {{4097, 5}, {4112, 2}, {794, 1}, {266, 21}, {18, 1}}, ""},
      {"Collate:Yes,SeparatorSheet:Tray1", {}, "COLLATEtoSEPARATORSHEET"},
      {"Collate:No,SeparatorSheet:Tray1", {}, ""},
      {"PaperSource:MSI,PaperType:Label", {{266, 12}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", {{266, 21}, {794, 1}, {4097, 0}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Index2", {{266, 12}}, ""},
      {"PaperSource:MSI,PaperType:Index2", {{266, 12}, {807, 4}, {1058, 3}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{4112, 2}, {4097, 0}, {266, 12}, {18, 1}}, "OUTBINtoBOOKLETFINISHING"},
  });
}

TEST_F(Sorquin5, DeviceOptions) {
  RunOptionCases({
      {"no finisher", {{807, 0}, {1058, 0}, {794, 0}, {770, 1}, {266, 21}, {326, 259}, {407, 264}, {447, 1}, {331, 2}},
       1, {{266, 1}, {326, 0}, {407, 1}, {447, 0}, {331, 2}}},
      {"finisher 16 clears four points", {{807, 16}, {1058, 2}, {326, 2827}}, 1, {{326, 0}}},
      {"finisher 16 keeps a corner", {{807, 16}, {1058, 2}, {326, 259}}, 1, {{326, 259}}},
      {"unit 3 takes three holes", {{807, 4}, {1058, 3}, {445, 0}}, 1, {{445, 2}}},
      {"finisher 16 with unit 3", {{807, 16}, {1058, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 4 without a unit", {{807, 4}, {1058, 0}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"offset tray with finisher 4", {{807, 4}, {1058, 3}, {770, 1}}, 0, {}, "OFFSETTRAYtoFINISHER"},
      {"offset tray without finisher", {{807, 0}, {1058, 0}, {794, 0}, {770, 1}}, 1},
      {"booklet tray without finisher", {{807, 0}, {1058, 0}, {794, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
  });
}

// The device rules refuse finisher 4 with punch unit 4 before the converters run; called alone the finisher
// converter brings the unit to 2 and clears three holes with their position.
TEST_F(Sorquin5, FinisherConverterAlone) {
  Sorquin5Items();
  Given({{807, 4}, {1058, 4}, {445, 2}, {344, 257}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  CAttrSet& set = h->object->masterSet();
  int found = 0;
  for (CAttrConverter* c : h->object->deviceConverters)
    if (c->name() == "DEVAC_Finisher") found += c->Convert(0, "", &set);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(GetAttrInt(&set, 344), 0);
  EXPECT_EQ(GetAttrInt(&set, 1058), 2);
  EXPECT_EQ(GetAttrInt(&set, 445), 0);
}

// The finisher converter writes each of its changes on its own: without a finisher the output bin, then the
// cleared finishing; with finisher 4 and punch unit 4 the punch position (three holes only), then the unit, then
// the number of holes. The finisher is asked in each of its steps.
TEST_F(Sorquin5, FinisherWritesEachChangeOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116, 447};
  const auto withTargets = [&](std::vector<Item> options) {
    std::vector<Item> items = {{266, 21}, {444, 2}, {326, 259}, {344, 5}, {4112, 1}, {4097, 3}, {331, 2},
                               {1058, 4}, {445, 2}, {407, 1}, {408, 2}, {409, 3}, {4116, 1}, {447, 0}};
    for (const Item& o : options) {
      auto at = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == o.id; });
      if (at != items.end()) *at = o; else items.push_back(o);
    }
    return items;
  };
  const auto reads = [&](std::vector<DWORD> steps) { return Joined({targets, steps}); };
  const DWORD W = kWriteMark;
  const ClassDeviceConverterCase cases[] = {
      {"", "DEVAC_Finisher", targets, withTargets({{807, 0}, {770, 1}}),
       reads({807, W, W, 770, 407, 408, 409, 4116, 447}),
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {1058, 0}, {445, 0}}},
      {"", "DEVAC_Finisher", targets, withTargets({{807, 0}, {770, 0}, {407, 264}}),
       reads({807, W, W, 770, W, 407, W, 408, 409, 4116, 447}),
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {1058, 0}, {445, 0}, {331, 0}, {407, 1}}},
      {"", "DEVAC_Finisher", targets, withTargets({{807, 4}, {1058, 4}, {445, 2}}),
       reads({807, 807, 807, 1058, 445, W, W, W}), {{344, 0}, {1058, 2}, {445, 0}}},
      {"", "DEVAC_Finisher", targets, withTargets({{807, 4}, {1058, 4}, {445, 1}}),
       reads({807, 807, 807, 1058, 445, W, W}), {{1058, 2}, {445, 0}}},
      {"", "DEVAC_Finisher", targets, withTargets({{807, 16}, {1058, 3}, {326, 2827}}),
       reads({807, 807, 1058, W, 326, W, 407, 408, 409, 4116, 447}), {{344, 0}, {1058, 0}, {445, 0}, {326, 0}}},
  };
  for (const ClassDeviceConverterCase& c : cases) RunDeviceConverterReads(*h->object, {ReadsCaseOf(c)});
  Close();
}

// The hole-count converter looks its targets up before it asks the punch unit; a missing target ends it
// before anything else is read.
TEST_F(Sorquin5, PunchHoleConverterLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_PunchHoleStatusToPunchHole");
  ASSERT_NE(converter, nullptr);
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> first;  // the reads the call starts with
  } cases[] = {
      {{{1058, 2}, {445, 2}, {344, 257}}, {445, 344, 1058}},
      {{{1058, 0}, {445, 1}, {344, 257}}, {445, 344, 1058}},
      {{{1058, 3}, {445, kAbsent}, {344, 257}}, {}},
      {{{1058, 3}, {445, 0}, {344, kAbsent}}, {445}},
  };
  for (const auto& c : cases) {
    // Short starts read nothing else.
    CallReadsCase want{c.items, 1};
    (c.first.size() < 3 ? want.order : want.first) = c.first;
    ExpectCallReads("DEVAC_PunchHoleStatusToPunchHole",
                    [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {}, want);
  }
  Close();
}

// The number of holes asks the punch unit in each step it reaches, the holes where a step asks them, and
// writes only where a value changes.
TEST_F(Sorquin5, PunchHolesWriteOnlyWhatTheUnitChanges) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {445, 344};
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 2}}, {445, 344, 1058, 445},
       {{445, 1}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 5}, {1058, 2}}, Written({445, 344, 1058, 445}, targets),
       {{445, 0}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 5}, {1058, 4}}, {445, 344, 1058, 1058, 445},
       {{445, 2}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 4}},
       Written({445, 344, 1058, 1058, 445}, targets), {{445, 0}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 3}},
       Written({445, 344, 1058, 1058, 1058}, targets), {{445, 2}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 0}},
       Written({445, 344, 1058, 1058, 1058}, targets), {{445, 0}, {344, 0}}},
  });
  Close();
}

TEST_F(Sorquin5, Records) {
  RunStatusFields({
      {{{8277, 2}}, 1192, 3},
      {{{407, 264}}, 258, 21},
      {{{4116, 264}}, 1112, 12},
      {{{408, 7}}, 260, 0},
  });
  RunDeviceFields({
      {{{807, 16}}, offsetof(DeviceInfo, sFinisherTray), 6},
      {{{807, 3}}, offsetof(DeviceInfo, sFinisherTray), 0},
      {{{1058, 1}}, offsetof(DeviceInfo, sPanchHoleSetting), 0},
      {{{1058, 4}}, offsetof(DeviceInfo, sPanchHoleSetting), 6},
      {{}, offsetof(DeviceInfo, sDuplex), 1},
  });
}

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

TEST_F(Sorquin5, DeviceRecordWriter) {
  RunDeviceCases({
      {"finisher 6 is 16", [](DeviceInfo& d) { d.sFinisherTray = 6, d.sPanchHoleSetting = 1; }, 1,
       {{807, 16}, {1058, 2}, {1428, 5}}},
      {"finisher 3 has no row", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 3; }, 1,
       {{807, 16}, {1058, 2}}},
      {"password 2 of 128", [](DeviceInfo& d) { PutText(d, 2016, std::string(128, 'p')); }, 1, {},
       {{36867, std::string(128, 'p')}}},
      {"password 2 of 129", [](DeviceInfo& d) { PutText(d, 2016, std::string(129, 'p')); }, 0, {}, {{36867, "pw-2"}}},
      {"password 1 of 13", [](DeviceInfo& d) { PutText(d, 1746, std::string(13, 'p')); }, 0},
      {"text 1117 of 65", [](DeviceInfo& d) { PutText(d, 2532, std::string(65, 't')); }, 0, {}, {{1117, ""}}},
      {"text 1117 of 64", [](DeviceInfo& d) { PutText(d, 2532, std::string(64, 't')); }, 1, {},
       {{1117, std::string(64, 't')}}},
  }, [] {
    Given({{1428, 5}, {1087, 0}});
    SetText(1117, "");
    SetText(36867, "pw-2", kDdmClassWriteOnlyText);
  });
}

TEST_F(Sorquin5, PaperMargins) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({{"JENVKAKU6", {0, 0, 0, 0}, 1}, {"Hagaki", {499, 0, 500, 0}, 1}, {"SRA3", {0, 0, 0, 0}, 0}});
}

using CCountingSorquin5 = PortraitCounted<CQvDdmSorquin5>;

// The Z-fold staple rule asks the sheet's turn once on every check whose inputs are there, Z-folding on or off.
TEST_F(Sorquin5, ZFoldStapleAsksTheTurnFirst) {
  InstallUnregistered<CCountingSorquin5> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.9.0.6",
                                               kKindPrinter, 1028, 1447);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    std::vector<Item> items;
    int answer, portraits;
  } cases[] = {
      {{{497, 0}, {326, 2313}, {4098, 0}}, 1, 1},
      {{{497, 1}, {326, 2313}, {4098, 0}}, 0, 1},
      {{{497, 1}, {326, 771}, {4098, 0}}, 1, 1},
      {{{497, 1}, {326, 774}, {4098, 1}}, 1, 1},
      {{{497, 1}, {326, 774}, {4098, 0}}, 0, 1},
      {{{497, 0}, {4098, 0}}, 0, 0},
  };
  std::vector<CountedRuleCase> counted;
  for (const auto& c : cases) {
    std::vector<Item> items = c.items;
    items.insert(items.end(), {{7, 1}, {295, 1}});
    counted.push_back({"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", items, c.answer, {c.portraits}});
  }
  RunCountedRuleAnswers(*h->object, {&CCountingSorquin5::portraits}, counted);
  Close();
}

// The Z-fold staple rule calls the portrait operation right after its inputs, with nothing read before it (the
// orientation read again only where the pages per sheet leave the flag open), then the Z-folding.
TEST_F(Sorquin5, ZFoldStapleReadsNothingBeforeTheTurn) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {
      {{{326, 2313}, {4098, 0}, {497, 0}, {295, 1}, {7, 1}}, 1, {326, 4098, 295, 7, 497}},
      {{{326, 2313}, {4098, 0}, {497, 0}, {295, 3}, {7, 1}}, 1, {326, 4098, 295, 7, 7, 497}},
  });
  Close();
}

// The staple and punch rule asks this class's own sheet turn: three holes first of all, four holes only when
// no collision of every sheet holds; two holes never.
TEST_F(Sorquin5, StaplePunchAsksItsOwnTurn) {
  InstallUnregistered<CCountingSorquin5> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.9.0.6",
                                               kKindPrinter, 1028, 1447);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    LONG holes, size, punch, staple, nup;
    int answer, portraits;
  } cases[] = {
      {2, 8, 514, 774, 1, 0, 1},  // upright A3: "TopLeft" beside the bottom punch refused
      {2, 8, 514, 774, 2, 1, 1},  // two pages per sheet turn the sheet: allowed
      {2, 12, 257, 774, 1, 0, 1}, // refused on every sheet, the turn asked first all the same
      {1, 7, 771, 774, 1, 0, 0},  // a collision of every sheet: no turn asked
      {1, 8, 514, 774, 1, 0, 1},
      {1, 8, 514, 774, 2, 1, 1},
      {0, 9, 771, 2827, 1, 0, 0},
  };
  std::vector<CountedRuleCase> counted;
  for (const auto& c : cases)
    counted.push_back({"CSR_STAPLEto3PUNCH",
                       {{8, 9}, {262, c.size}, {344, c.punch}, {326, c.staple}, {445, c.holes}, {7, 1}, {295, c.nup}},
                       c.answer,
                       {c.portraits}});
  RunCountedRuleAnswers(*h->object, {&CCountingSorquin5::portraits}, counted);
  Close();
}

// The staple and punch rule reads the number of holes once; each list's rows as output sizes, then as paper
// sizes at their own size; three holes ask the turn before their rows, four holes only after theirs, two
// holes never.
TEST_F(Sorquin5, StaplePunchRowsInTheirLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto sheet = [](LONG holes, LONG size, LONG punch, LONG staple) {
    return std::vector<Item>{{8, size}, {262, 267}, {344, punch}, {326, staple}, {445, holes}, {7, 1}, {295, 1}};
  };
  const std::vector<ReadTally> tallies = {{"holes", {445}}, {"turn", {295}}};
  const std::vector<DWORD> inputs = {8, 262, 344, 326, 445};
  const auto after = [&](std::vector<DWORD> reads) {
    reads.insert(reads.begin(), inputs.begin(), inputs.end());
    return reads;
  };
  const CallReadsCase cases[] = {
      {sheet(2, 9, 771, 259), 1, {1, 1}, std::nullopt, after({295, 7, 262, 262})},
      {sheet(2, 9, 771, 2827), 0, {1, 1}},
      {sheet(1, 9, 771, 259), 1, {1, 1}, std::nullopt, after({262, 262})},
      {sheet(1, 7, 771, 774), 0, {1, 0}},
      {sheet(1, 8, 514, 774), 0, {1, 1}},
      {sheet(0, 9, 771, 259), 1, {1, 0},
       after({262, 262, 262, 262, 8, 8, 8, 262, 344, 326, 8, 262, 344})},
      {sheet(0, 1, 771, 2827), 0, {1, 0}},
  };
  for (const CallReadsCase& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
  Close();
}

}  // namespace

namespace {

// The finisher kind (807) read by the rules of the fourth and fifth Sorquin classes, and their answers.
struct FinisherKindReads {
  const char* name;
  std::vector<Item> items;
  int answer, kindReads;
  DWORD next = 0;  // when not 0, the read that follows the three inputs'
  long afterKind = -1;  // when not -1, how many reads follow the kind's last read
};
struct FinisherKindClass {
  std::string driver;
  const char* version;
  void (*items)();
  std::vector<FinisherKindReads> cases;
};

class SorquinFinisherKind : public ModelTest {};

// Sorquin4's bin rules read the finisher kind only when their rows reach super-thick paper: kind 3 tries its
// row, and when that row did not match the kind is read again for the kind-4 row; another kind has no row.
// Sorquin5's read it once the common rows did not match, and not at all when one of those matched; a kind
// without rows of its own reads nothing more. Its output-bin rule tries its user-paper rows (a row's 262 read
// after the inputs), then the main trays, then reads the kind once.
TEST_F(SorquinFinisherKind, ReadOnlyWhereTheRowsReachTheKind) {
  const std::vector<Item> noCover = {{404, 0}, {405, 0}, {406, 1}, {409, 4}};
  const auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const FinisherKindClass classes[] = {
      {catalogue::Sorquin4DriverName(0), "6.5.0.6", Sorquin4Items,
       {
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 56}, {266, 21}, {807, 3}}, 0, 0},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 12}, {807, 3}}, 0, 1},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 12}, {807, 4}}, 1, 2},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 20}, {807, 4}}, 0, 2},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 20}, {807, 0}}, 1, 2, 0, 0},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 1}, {807, 3}}, 1, 2, 0, 0},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 3}, {266, 12}, {807, 3}}), 0, 0},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 2}, {266, 21}, {807, 3}}), 1, 1},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 2}, {266, 12}, {807, 3}}), 0, 1},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 2}, {266, 1}, {807, 3}}), 1, 2, 0, 0},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 2}, {266, 12}, {807, 16}}), 1, 2, 0, 0},
       }},
      {catalogue::Sorquin5DriverName(0), "6.9.0.6", Sorquin5Items,
       {
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 264}, {266, 12}, {807, 4}}, 1, 0, 262},
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 9}, {8, 9}, {266, 1}, {807, 4}}, 1, 0, 262},
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 13}, {8, 9}, {266, 21}, {807, 16}}, 1, 1, 262},
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 13}, {8, 9}, {266, 21}, {807, 4}}, 0, 1, 262},
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 9}, {8, 9}, {266, 12}, {807, 0}}, 0, 1, 262},
           {"CSR_PAPERTYPEtoBOOKLETFINISHING", {{265, 4}, {388, 9}, {4102, 0}, {4112, 2}, {807, 4}}, 0, 0},
           {"CSR_PAPERTYPEtoBOOKLETFINISHING", {{265, 4}, {388, 22}, {4102, 0}, {4112, 2}, {807, 4}}, 0, 1, 0, 3},
           {"CSR_PAPERTYPEtoBOOKLETFINISHING", {{265, 4}, {388, 22}, {4102, 0}, {4112, 2}, {807, 16}}, 1, 1, 0, 0},
           {"CSR_PAPERTYPEtoBOOKLETFINISHING", {{265, 4}, {388, 0}, {4102, 0}, {4112, 2}, {807, 4}}, 1, 1},
           {"CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING", with(noCover, {{388, 9}, {4112, 2}, {807, 4}}), 0, 0},
           {"CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING", with(noCover, {{388, 22}, {4112, 2}, {807, 4}}), 0, 1},
           {"CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING", with(noCover, {{388, 22}, {4112, 1}, {807, 4}}), 1, 1},
           {"CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING", with(noCover, {{388, 22}, {4112, 2}, {807, 16}}), 1, 1, 0, 0},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {266, 12}, {807, 16}}, 0, 0},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 55}, {266, 12}, {807, 16}}, 1, 1},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 55}, {266, 12}, {807, 4}}, 0, 1},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 55}, {266, 21}, {807, 16}}, 0, 1},
           {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 55}, {266, 21}, {807, 0}}, 1, 1, 0, 0},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 3}, {266, 12}, {807, 16}}), 0, 0},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 55}, {266, 20}, {807, 16}}), 0, 1},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 55}, {266, 12}, {807, 4}}), 0, 1},
           {"CSR_COVERtoOUTBINtoPAPERTYPE", with(noCover, {{388, 55}, {266, 12}, {807, 0}}), 1, 1, 0, 0},
       }},
  };
  for (const FinisherKindClass& k : classes) {
    SCOPED_TRACE(k.driver);
    Install(k.driver, k.version, k.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto rule = [&](const char* name) {
      CConstraintRule* r = RuleNamed(*h->object, name);
      EXPECT_NE(r, nullptr) << name;
      return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
    };
    for (const FinisherKindReads& c : k.cases) {
      int answer = -1;
      const std::vector<DWORD> reads = ReadsOf(c.items, rule(c.name), &answer);
      const std::string described = std::string(c.name) + " " + ::testing::PrintToString(reads);
      EXPECT_EQ(answer, c.answer) << described;
      EXPECT_EQ(std::count(reads.begin(), reads.end(), 807), c.kindReads) << described;
      if (c.next) {
        EXPECT_EQ(reads.size() > 3 ? reads[3] : 0, c.next) << described;
      }
      if (c.afterKind >= 0) {
        const auto last = std::find(reads.rbegin(), reads.rend(), 807);
        EXPECT_EQ(last - reads.rbegin(), c.afterKind) << described;
      }
    }
    Close();
  }
}

// The staple position rule tries its rows without a size first (each reads the position), then ask
// the size operation at the first position row and tries the position rows in order. The set holds only the
// position, so the size operations read nothing noted.
TEST_F(Sorquin5, PositionRulesTryTheUnsizedRowsBeforeTheSizeOperation) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const auto reads = [](DWORD id, size_t n) { return std::vector<DWORD>(n, id); };
  const auto staple = check("CSR_PAPERSIZEtoSTAPLEPOSITION");
  ExpectCallReads("staple None", staple, {}, {{{326, 0}}, 1, {}, reads(326, 2)});
  ExpectCallReads("staple UpperLeft", staple, {}, {{{326, 259}}, 0, {}, reads(326, 7)});
  ExpectCallReads("staple four on the right", staple, {}, {{{326, 3084}}, 0, {}, reads(326, 16)});
  Close();
}

// The defaults, offset, tray and punch-hole converters look their targets up, then read each of their
// conditions once; the defaults ask the finisher only once their empty value matched.
// The staple converter tests the finisher once "None" did not match (none fitted: nothing else), then once more
// before the four-point words (type 4 only), whatever the word; a position word reads the sheet it needs.
TEST_F(Sorquin5, StapleTestsTheFinisherInItsSteps) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {326, 342, 7, 4097}, write = {326, 342, 7, 4097, 326, 342, 7, 4097};
  auto reads = [&](std::vector<DWORD> middle, bool written) {
    std::vector<DWORD> all = targets;
    all.insert(all.end(), middle.begin(), middle.end());
    if (written) all.insert(all.end(), write.begin(), write.end());
    return all;
  };
  auto items = [](LONG finisher) {
    return std::vector<Item>{{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, finisher}, {295, 1}};
  };
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", items(16), 1, reads({}, true)},
      {"AC_Staple", 1006, "Sepia", items(16), 0, reads({807, 807}, false)},
      {"AC_Staple", 1006, "Sepia", items(0), 0, reads({807}, false)},
      {"AC_Staple", 1006, "UpperLeft", items(0), 0, reads({807}, false)},
      {"AC_Staple", 1006, "TopLeft", items(16), 1, reads({807}, true)},
      {"AC_Staple", 1006, "LeftQuad", items(16), 0, reads({807, 807}, false)},
      {"AC_Staple", 1006, "LeftQuad", items(4), 1, reads({807, 807, 295, 7}, true)},
      {"AC_Staple", 1006, "LeftQuadPORT", items(4), 1, reads({807, 807, 295}, true)},
  });
  Close();
}

TEST_F(Sorquin5, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 334, 331, 444, 266,
                                   4102, 388, 341, 344, 4097, 271, 4112}},
      {"AC_OutBin", 1001, {266, 444, 807}},
      {"AC_OffsetCatch", 1055, {331, 4121, 807, 770}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_SeparatorSheet", 1395, {4116}},
      {"AC_OutputSelection", 1168, {444, 266, 807}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
  });
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339,
                                       334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  std::vector<Item> defaultItems;
  for (DWORD id : defaults) defaultItems.push_back({id, 0});
  defaultItems.push_back({807, 0});
  std::vector<DWORD> defaultReads = defaults;
  defaultReads.push_back(807);
  for (int pass = 0; pass < 2; ++pass) defaultReads.insert(defaultReads.end(), defaults.begin(), defaults.end());
  RunConverterReads(*h->object, {{"AC_SPL_SetDefault", 1134, "", defaultItems, 1, defaultReads}});
  // With a finisher the output bin asks it again for its own words, and the booklet and folded-paper trays only
  // at their words; the selection
  // tests its cases in turn, the first that holds deciding; the trays ask the feeder and the finisher at the
  // words that need them.
  const std::vector<Item> selection = {{444, 0}, {266, 0}, {807, 16}, {794, 1}, {4097, 4}, {793, 1}, {326, 0}, {331, 0}};
  auto with = [](std::vector<Item> items, std::vector<Item> more) {
    for (const Item& m : more)
      for (Item& i : items)
        if (i.id == m.id) i.value = m.value;
    return items;
  };
  auto then = [](std::vector<DWORD> reads) {
    for (DWORD id : {444, 266, 444, 266}) reads.push_back(id);
    return reads;
  };
  const std::vector<Item> cover = {{407, 0}, {810, 2}, {807, 4}};
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "FoldedPaperTray", {{266, 1}, {444, 0}, {807, 4}, {794, 0}, {793, 1}}, 1,
       {266, 444, 807, 807, 793, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "Finisher", {{266, 1}, {444, 0}, {807, 4}, {794, 0}, {793, 1}}, 1,
       {266, 444, 807, 807, 266, 444, 266, 444}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(selection, {{807, 0}}), 1, then({444, 266, 807})},
      {"AC_OutputSelection", 1168, "NotSpecified", selection, 1, then({444, 266, 807, 794, 4097})},
      {"AC_OutputSelection", 1168, "NotSpecified", with(selection, {{794, 0}, {4097, 2}}), 1,
       then({444, 266, 807, 794, 793, 4097})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", with(selection, {{794, 0}, {793, 0}, {326, 5}}), 1,
       then({444, 266, 807, 794, 793, 326})},
      {"AC_FrontCoverBin", 1138, "Tray1", cover, 1, {407, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", cover, 1, {407, 810, 810, 407, 407}},
      {"AC_BackCoverBin", 1139, "Tray7", {{408, 0}, {810, 2}, {807, 4}}, 1, {408, 810, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "TrayT1", {{409, 0}, {810, 2}, {807, 4}}, 1, {409, 807, 409, 409}},
      {"AC_SeparatorSheet", 1395, "Off", {{4116, 0}, {810, 2}, {807, 4}}, 1, {4116, 4116, 4116}},
  });
  Close();
}

// Each case of the output selection asks its own items when it is reached, so the folding type named by the
// booklet case and by the folded-paper case is read by each; the offset tray is asked only when the finisher
// does not allow offset stacking.
TEST_F(Sorquin5, SelectionAndOffsetAskEachCaseWhenReached) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  auto selection = [](LONG booklet, LONG folding, LONG folded, LONG staple) {
    return std::vector<Item>{{444, 0}, {266, 0}, {807, 16}, {794, booklet}, {4097, folding},
                             {793, folded}, {326, staple}, {331, 0}};
  };
  auto offset = [](LONG finisher, LONG tray) {
    return std::vector<Item>{{331, 5}, {4121, 5}, {807, finisher}, {770, tray}};
  };
  const std::vector<DWORD> selWrite = {444, 266, 444, 266}, offsetWrite = {331, 4121, 331, 4121};
  auto then = [](std::vector<DWORD> reads, const std::vector<DWORD>& write) {
    reads.insert(reads.end(), write.begin(), write.end());
    return reads;
  };
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", selection(1, 2, 1, 0), 1,
       then({444, 266, 807, 794, 4097, 793, 4097}, selWrite)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", selection(1, 3, 0, 0), 1,
       then({444, 266, 807, 794, 4097, 793, 326, 331}, selWrite)},
      {"AC_OutputSelection", 1168, "NotSpecified", selection(1, 0, 1, 1), 1,
       then({444, 266, 807, 794, 4097, 793, 4097, 326}, selWrite)},
      {"AC_OffsetCatch", 1055, "Job", offset(16, 1), 1, then({331, 4121, 807}, offsetWrite)},
      {"AC_OffsetCatch", 1055, "Units", offset(4, 0), 1, then({331, 4121, 807}, offsetWrite)},
      {"AC_OffsetCatch", 1055, "Set", offset(0, 1), 1, then({331, 4121, 807, 770}, offsetWrite)},
      {"AC_OffsetCatch", 1055, "Pages", offset(0, 0), 0, {331, 4121, 807, 770}},
  });
  Close();
}

// The output bin asks the finisher in each of its two steps: once for the main tray alone, again for the
// finisher's words. Folding asks the booklet tray in its second step and the folded-paper tray in its third,
// whatever word reaches them.
TEST_F(Sorquin5, OutputBinAndFoldingAskTheirConditionsInEachStep) {
  Sorquin5Items();
  ASSERT_NE(Open(), nullptr);
  auto bin = [](LONG finisher, LONG booklet = 0) {
    return std::vector<Item>{{266, 5}, {444, 0}, {807, finisher}, {794, booklet}, {793, 0}};
  };
  auto folding = [](LONG booklet, LONG folded) {
    return std::vector<Item>{{4097, 0}, {4112, 0}, {326, 0}, {794, booklet}, {793, folded}};
  };
  // A write checks and sets the targets found by the lookup, without looking them up again.
  const std::vector<DWORD> binWrite = {266, 444, 266, 444}, foldWrite = {4097, 4112, 326, 4097, 4112, 326};
  auto then = [](std::vector<DWORD> reads, const std::vector<DWORD>& write) {
    reads.insert(reads.end(), write.begin(), write.end());
    return reads;
  };
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", bin(0), 1, then({266, 444, 807}, binWrite)},
      {"AC_OutBin", 1001, "Finisher", bin(0), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "MainTray", bin(16), 1, then({266, 444, 807, 807}, binWrite)},
      {"AC_OutBin", 1001, "Finisher", bin(4), 1, then({266, 444, 807, 807}, binWrite)},
      {"AC_OutBin", 1001, "Sepia", bin(16), 0, {266, 444, 807, 807}},
      {"AC_OutBin", 1001, "BookletTray", bin(16), 0, {266, 444, 807, 807, 794}},
      {"AC_OutBin", 1001, "BookletTray", bin(4, 1), 1, then({266, 444, 807, 807, 794}, binWrite)},
      {"AC_Folding", 1172, "FoldingFolio", folding(1, 0), 1, then({4097, 4112, 326, 794}, foldWrite)},
      {"AC_Folding", 1172, "FoldingFolio", folding(0, 1), 0, {4097, 4112, 326, 794, 793}},
      {"AC_Folding", 1172, "Folding3Outside", folding(0, 1), 1, then({4097, 4112, 326, 794, 793}, foldWrite)},
      {"AC_Folding", 1172, "Folding3Inside", folding(1, 1), 1, then({4097, 4112, 326, 794, 793}, foldWrite)},
      {"AC_Folding", 1172, "Folding3Inside", folding(1, 0), 0, {4097, 4112, 326, 794, 793}},
      {"AC_Folding", 1172, "Sepia", folding(1, 1), 0, {4097, 4112, 326, 794, 793}},
      {"AC_Folding", 1172, "FoldingNone", folding(0, 0), 1, then({4097, 4112, 326, 4097}, foldWrite)},
  });
  Close();
}

// The finisher converter asks the finisher once in each of its steps in turn: without one, kind 16, kind 4.
TEST_F(Sorquin5, FinisherConverterAsksTheFinisherOncePerStep) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(finisher, nullptr);
  const std::vector<Item> finishing = {{266, 12},  {444, 1},  {326, 2827}, {344, 5},   {4112, 1},
                                       {4097, 5},  {331, 2},  {1058, 4},   {445, 1},   {407, 264},
                                       {408, 2},   {409, 2},  {4116, 2},   {447, 2},   {770, 1}};
  auto fitted = [&](LONG kind) { return With(finishing, {{807, kind}}); };
  const std::vector<std::pair<LONG, CallReadsCase>> kFinishers = {
      {0, {.items = fitted(0), .answer = 1, .counts = {1}, .after = {{266, 1}, {326, 0}, {1058, 0}, {407, 1}, {331, 2}}}},
      {16, {.items = fitted(16), .answer = 1, .counts = {2}, .after = {{326, 0}, {1058, 4}, {407, 1}}}},
      {4, {.items = fitted(4), .answer = 1, .counts = {3}, .after = {{344, 5}, {1058, 2}, {445, 0}, {407, 264}}}},
      {5, {.items = fitted(5), .answer = 1, .counts = {3}, .after = {{326, 2827}, {1058, 4}, {407, 264}}}},
  };
  for (const auto& [kind, c] : kFinishers)
    ExpectCallReads("finisher " + std::to_string(kind), [&](CAttrSet* set) { return finisher->Convert(0, nullptr, set); },
                    {{"finisher", {807}}}, c);
  Close();
}

}  // namespace
