#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

std::string VersionText(unsigned key) {
  return std::to_string(key >> 24) + "." + std::to_string((key >> 16) & 0xFF) + "." +
         std::to_string((key >> 8) & 0xFF) + "." + std::to_string(key & 0xFF);
}

// ---- registrations: each of the 36 driver names chooses its class from its least version on, each name and
// version on a machine of its own.
struct ClassRow {
  std::string (*name)(int);
  unsigned minVersion;
  std::type_index made;
  LONG typeDetail;
  LONG firstModelId;
};
const ClassRow kClassRows[] = {
    {catalogue::KetrovDriverName, catalogue::kKetrovMinVersion, typeid(CQvDdmKetrov), 1019, 1359},
    {catalogue::KetrovFODriverName, catalogue::kKetrovFOMinVersion, typeid(CQvDdmKetrovFO), 1021, 1395},
    {catalogue::Ketrov2DriverName, catalogue::kKetrov2MinVersion, typeid(CQvDdmKetrov2), 1030, 1460},
};
class KetrovRegistrations : public ModelTest {};
TEST_F(KetrovRegistrations, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (const ClassRow& row : kClassRows)
    for (int n = 0; n < catalogue::kKetrovModels; ++n)
      cases.push_back({row.name(n), VersionText(row.minVersion), row.made, row.typeDetail, row.firstModelId + n});
  for (int k = 0; k < 3; ++k) cases.push_back({kClassRows[k].name(k * 5), VersionText(kClassRows[k].minVersion - 1)});
  RunRegistrationCases(cases, KetrovItems);
}

// The derived classes' device reads open their scope around the base class's read.
TEST_F(KetrovRegistrations, DerivedDeviceReadsTraceAroundTheirBase) {
  struct Case {
    const ClassRow& row;
    const char* own;
    const char* base;
  } cases[] = {
      {kClassRows[1], "CQvDdmKetrovFO::GetDeviceInfo()", "CQvDdmKetrov::GetDeviceInfo()"},
      {kClassRows[2], "CQvDdmKetrov2::GetDeviceInfo()", "CQvDdmKetrovFO::GetDeviceInfo()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    Install(c.row.name(0), VersionText(c.row.minVersion), KetrovItems);
    StartItems();
    SinkScope s;
    DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), kLogVerbose);
    ASSERT_NE(d, nullptr);
    qvPAPI_DestroyDevice(d);
    const auto lines = s.sink.Texts();
    const std::string caption = "デバイス情報取得:";
    const auto own = std::find(lines.begin(), lines.end(), caption + c.own + "{");
    const auto base = std::find(lines.begin(), lines.end(), caption + c.base + "{");
    ASSERT_NE(own, lines.end());
    ASSERT_NE(base, lines.end());
    EXPECT_LT(own, base);
  }
}

// ---- member lists of the derived classes: the replaced rules leave their places and stand at the end.
using KetrovFOModel = KetrovFOTest;
using Ketrov2Model = Ketrov2Test;

TEST_F(KetrovFOModel, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 131u);
  const std::vector<std::string> own = {
      "CSR_PAPERSIZEtoSTAPLEPOSITION",  "CSR_4STAPLEtoMIXSIZEPRINT",         "CSR_FOLDINGtoPAPERTYPE",
      "CSR_FOLDINGtoAPSPAPERTYPE",      "CSR_COVERBINtoFOLDING",             "CSR_DUPLEXtoSTAPLEPOSITION",
      "CSR_MARGINSIDEtoSTAPLEPOSITION", "CSR_OUTBINtoSTAPLEPOSITION",        "CSR_STAPLEto3PUNCH",
      "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", "CSR_STAPLEPOSITIONtoPUNCHPOSITION"};
  EXPECT_EQ(std::vector<std::string>(rules.end() - 11, rules.end()), own);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[13], "CSR_PAPERSIZEtoOUTBIN");
  EXPECT_EQ(rules[14], "CSR_PAPERSIZEtoPUNCHPOSITION");  // the staple rule left its place
  EXPECT_EQ(Names(h->object->converters).size(), 186u);
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 13u);
  EXPECT_EQ(Names(h->object->deviceRules).size(), 5u);
}

TEST_F(Ketrov2Model, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 186u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_PaperSource", "AC_OHPInsertSheetBin", "AC_FrontCoverBin", "AC_BackCoverBin",
                                      "AC_InsertSheetInterposerBin", "AC_SeparatorSheet"}));
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 131u);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 12, rules.end()),
            (std::vector<std::string>{
                "CSR_FOLDINGtoPAPERTYPE", "CSR_FOLDINGtoAPSPAPERTYPE", "CSR_COVERBINtoFOLDING",
                "CSR_PAPERSIZEtoSTAPLEPOSITION", "CSR_4STAPLEtoMIXSIZEPRINT", "CSR_DUPLEXtoSTAPLEPOSITION",
                "CSR_MARGINSIDEtoSTAPLEPOSITION", "CSR_OUTBINtoSTAPLEPOSITION", "CSR_STAPLEto3PUNCH",
                "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", "CSR_STAPLEPOSITIONtoPUNCHPOSITION", "CSR_PAPERSIZEtoPAPETYPE"}));
  EXPECT_EQ(rules[12], "CSR_PAPERSIZEtoOUTBIN");  // the paper-type rule left its place
}

// ---- the four-point staple positions and the rules the derived classes replace
TEST_F(KetrovFOModel, FourPointStaplesAndThickPaperFolding) {
  RunRules({
      {"Copies:1", {{326, 2827}, {807, 7}, {266, 12}}, ""},
      {"Copies:1", {{326, 2827}, {807, 10}, {266, 12}, {1058, 0}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2827}, {262, 12}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2313}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      // A user size opens A and B but not the four-point bit.
      {"Copies:1", {{326, 771}, {8, 287}, {266, 12}}, ""},
      {"Copies:1", {{326, 2827}, {8, 287}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 3084}, {498, 1}, {266, 12}}, "4STAPLEtoMIXSIZEPRINT"},
      {"Copies:1", {{326, 3084}, {16, 3}, {266, 12}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2827}, {267, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 3084}, {267, 1}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2827}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      // Two holes: on "A4" the four-point code collides with the punch edge beside it.
      {"Copies:1", {{326, 2827}, {344, 771}, {445, 0}, {266, 12}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{326, 2827}, {344, 771}, {445, 2}, {8, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 2827}, {344, 771}, {445, 1}, {8, 1}, {266, 12}, {1058, 4}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{326, 2827}, {344, 257}, {8, 1}, {266, 12}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{326, 2827}, {497, 1}, {4098, 0}, {266, 12}}, ""},
      {"Copies:1", {{326, 774}, {497, 1}, {4098, 0}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      // Thick paper folds whatever the finisher.
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 1}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 7}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{4097, 5}, {4102, 2}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {388, 2}, {404, 1}, {407, 4}, {266, 21}}, "FOLDINGtoCOVER"},
  });
}

// The four-point masks of "A4" and "8.5X11" stand in their places in the size table: each size is tried once, the
// output sizes first, then the papers on "SameAsPaperSize".
TEST_F(KetrovFOModel, StapleMaskTriesEachSizeOnceInTableOrder) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmKetrovFO>();
  ASSERT_NE(model, nullptr);
  const auto mask = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  const std::vector<ReadTally> tallies = {{"output size", {262}}, {"paper size", {8}}};
  RunCallReads(mask, tallies, {
      {"output A4", {{{8, 13}, {262, 9}, {807, 7}}, 291, {2, 1}}},
      {"output A3", {{{8, 13}, {262, 8}, {807, 7}}, 34, {3, 1}}},
      {"B5 at its size", {{{8, 13}, {262, 267}, {807, 7}}, 1, {19, 4}}},
      {"8.5X11 at its size", {{{8, 1}, {262, 267}, {807, 7}}, 291, {19, 7}}},
      {"a user size on A5", {{{8, 287}, {262, 11}, {807, 7}}, 35, {18, 19}}},
  });
  Close();
}

TEST_F(Ketrov2Model, StapleRulesWithoutFourPointPositions) {
  RunRules({
      {"Copies:1", {{326, 2827}, {807, 7}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 771}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 257}, {267, 5}, {295, 2}, {266, 12}}, ""},
      {"Copies:1", {{326, 2313}, {267, 5}, {295, 2}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      // Folding of thick paper as KetrovFO has it.
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 1}, {266, 21}}, ""},
      // Envelopes only on envelope paper.
      {"Copies:1", {{8, 20}, {265, 4}, {388, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 20}, {265, 4}, {388, 26}}, ""},
      {"Copies:1", {{262, 428}, {265, 4}, {388, 84}, {9502, 1}}, "PAPERSIZEtoPAPETYPE"},
  });
}

// The paper-type rule reads the paper size, the output size, the source and then the type the source names.
TEST_F(Ketrov2Model, PaperTypeRuleReadsBothSizesFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<RuleReadsCase> cases = {
      {{{8, 9}, {262, 20}, {265, 4}, {388, 1}}, 0, {8, 262, 265, 388}},
      {{{8, 20}, {262, 267}, {265, 1}, {4102, 26}}, 1, {8, 262, 265, 4102}},
  };
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", cases);
  Close();
}

TEST_F(Ketrov2Model, TraysKeepTheirCodesWhateverTheTrayOption) {
  RunSettings({
      {"PaperSource:tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
      {"FaceCoverTray:Tray6", {{810, 1}}, 1, {{407, 11}}},
      {"FaceCoverTray:Tray6", {}, 0},
      {"FaceCoverTray:Tray6", {{810, kAbsent}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:MSI", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray5", {}, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
  },
              kWorkingOnly);
}

using KetrovMethods = KetrovTest;

// The device record: the option items, their texts, the colour, copy, tray and name items, then the other texts.
TEST_F(KetrovMethods, DeviceRecordReadsInOrder) {
  RunDeviceReadOrder("CQvDdmKetrov::GetDeviceInfo()", {1082, 1070, 1084, 1106, 9491, 1064, 1119});
}

TEST_F(KetrovMethods, UserFormIndexAndForms) {
  ASSERT_NE(Open(), nullptr);
  for (auto [code, want] : {std::pair{0L, -1}, {1L, 0}, {10000L, 0}, {10001L, -1}, {-5L, 0}})
    EXPECT_EQ(h->object->GetUserFormIndex(code), want) << code;
  EXPECT_EQ(h->object->SetForm(1, 2970, 2100, "Paper", 1), 0);
  Close();
  // Item 9502 1 takes long paper; unit 3 passes the limits and the frame refuses it.
  const std::vector<Item> kShort = {{9502, 0}}, kLong = {{9502, 1}};
  RunUserFormsHJVer6({
      {4830, 3200, 1, true, kShort},   {4831, 3200, 1, false, kShort}, {12000, 3200, 1, true, kLong},
      {12001, 3200, 1, false, kLong},  {979, 890, 1, false, kShort},   {980, 889, 1, false, kShort},
      {1902, 1260, 2, true, kShort},   {1260, 1902, 2, false, kShort}, {4724, 1260, 2, true, kLong},
      {1903, 1260, 2, false, kShort},  {1902, 1260, 3, true, kShort, 0},
  });
}

// The long-paper option is read inside the user-paper operation's own scope, after its opening.
TEST_F(KetrovMethods, UserFormReadsLongPaperInItsScope) {
  SetInt(9502, 1);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetForm_HJVer6(12000, 3200, "Paper", 1, 0), 1);
  EXPECT_EQ(Only(ItemReads(s.sink.Texts(), "CQvDdmKetrov::SetForm_HJVer6()"), {9502}), std::vector<unsigned>{9502});
  Close();
}

// After a settings string the field flags name the paper's edges for the custom size, else its form.
TEST_F(KetrovMethods, FieldFlagsFollowTheCustomSize) {
  RunSettings(
      {
          {"Copies:1", {{8, 256}, {6, 0x10000}}, 1, {{6, 0xC}}},
          {"Copies:1", {{8, 9}, {6, 0xC}}, 1, {{6, 0x10000}}},
          {"Copies:1", {{8, 256}, {6, 0x10003}}, 1, {{6, 0xF}}},
          {"Copies:1", {{8, 77}, {6, 0}}, 1, {{6, 0xC}}},  // a code the paper table lacks counts by its low 16 bits
          {"Copies:1", {{8, 0x1004D}, {6, 0x10000}}, 1, {{6, 0xC}}},
          {"Copies:1", {{8, 0x1004C}, {6, 0xC}}, 1, {{6, 0x10000}}},
          {"Copies:1", {{8, 256}, {6, kAbsent}}, 1, {{6, 0xC}}},  // unreadable flags start from 0
      },
      kWorkingOnly);
}

// The derived classes read a code the paper table lacks by its low 16 bits too.
const std::vector<SettingCase> kLow16FieldFlags = {
    {"Copies:1", {{8, 77}, {6, 0}}, 1, {{6, 0xC}}},
    {"Copies:1", {{8, 0x1004D}, {6, 0x10000}}, 1, {{6, 0xC}}},
    {"Copies:1", {{8, 0x1004C}, {6, 0xC}}, 1, {{6, 0x10000}}},
};
TEST_F(KetrovFOModel, FieldFlagsByTheLow16BitsOfTheCode) { RunSettings(kLow16FieldFlags, kWorkingOnly); }
TEST_F(Ketrov2Model, FieldFlagsByTheLow16BitsOfTheCode) { RunSettings(kLow16FieldFlags, kWorkingOnly); }

// ---- the status record: driver items to the interface's codes; a pair with an item missing keeps the
// base's word.
constexpr SHORT kBase = -32768;
TEST_F(KetrovMethods, StatusWords) {
  struct Case {
    const char* what;
    std::vector<Item> given;
    std::vector<std::pair<size_t, SHORT>> words;
  } cases[] = {
      {"paper, source, output size", {{8, 256}, {265, 4}, {262, 267}}, {{0, 77}, {24, 12}, {2, 1}}},
      {"a code the paper table lacks", {{8, 4242}}, {{0, 0}}},
      {"covers and bins", {{404, 1}, {407, 264}, {266, 24}}, {{252, 1}, {258, 21}, {22, 1}}},
      {"insert positions counted from page 2", {{415, 1}, {416, 2}, {417, 30}}, {{266, 1}, {268, 2}, {264, 2}}},
      {"quality pair", {{293, 2}, {8201, 0}}, {{104, 1}}},
      {"quality pair with one item missing", {{293, 2}, {8201, kAbsent}}, {{104, kBase}}},
      {"pages per sheet with any order", {{295, 1}, {264, 9}}, {{16, 1}, {18, 1}}},
      {"pages per sheet and order", {{295, 9}, {264, 5}}, {{16, 22}, {18, 22}}},
      {"staple upright", {{326, 771}, {7, 1}}, {{94, 4}}},
      {"staple on a turned sheet", {{326, 771}, {7, 1}, {295, 2}}, {{94, 6}}},
      {"punch on a turned sheet", {{344, 514}, {7, 2}, {295, 8}}, {{96, 5}}},
      {"finishing without pages per sheet", {{326, 771}, {295, kAbsent}}, {{94, kBase}, {96, kBase}}},
      {"folding pair", {{4097, 5}, {4112, 2}}, {{352, 8}, {338, 1}}},
      {"media", {{4102, 28}}, {{904, 999}}},
      {"colour and trays", {{270, 6}, {389, 4}, {4116, 262}}, {{98, 4}, {68, 11}, {1112, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    PrintStatus s{}, base{};
    ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
    h->object->CDrvQvBase::GetStatus(&base);
    for (auto [at, value] : c.words) EXPECT_EQ(Word(&s, at), value == kBase ? Word(&base, at) : value) << at;
    EXPECT_EQ(Word(&s, 236), 0);
    Close();
  }
  StartItems();
  SetInt(4124, 70000);
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(pages, 70000);
}

// ---- the device record, read for models of three positions.
struct DeviceReadCase {
  int model;
  LONG finisher;
  SHORT want;
};
class KetrovDeviceRead : public ModelTest, public ::testing::WithParamInterface<DeviceReadCase> {};
TEST_P(KetrovDeviceRead, FinisherByModelPositionAndTheFixedOptions) {
  const DeviceReadCase& c = GetParam();
  Install(catalogue::KetrovDriverName(c.model), "6.8.0.15", KetrovItems);
  StartItems();
  Given({{807, c.finisher}, {1058, 4}, {1031, 7}});
  SetText(1070, "Admin");
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  EXPECT_EQ(d.sFinisherTray, c.want);
  EXPECT_EQ(d.sPanchHoleSetting, 6);
  EXPECT_EQ(Word(&d, 328), 8);
  EXPECT_EQ(TextAt(&d, 1368, 34), "Admin");
  for (size_t at : {270u, 272u, 284u, 286u, 290u}) EXPECT_EQ(Word(&d, at), 1) << at;
  for (size_t at : {282u, 772u}) EXPECT_EQ(Word(&d, at), 0) << at;
}
INSTANTIATE_TEST_SUITE_P(Ketrov, KetrovDeviceRead,
                         ::testing::Values(DeviceReadCase{0, 10, 5}, DeviceReadCase{2, 10, 0},
                                           DeviceReadCase{2, 7, 1}, DeviceReadCase{4, 16, 6},
                                           DeviceReadCase{4, 3, 0}));

// A derived class reads the finisher through its own model's position.
TEST_F(Ketrov2Model, DeviceRecordReadsTheFinisherByItsModel) {
  SetInt(807, 10);
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  EXPECT_EQ(d.sFinisherTray, 0);  // model position 5: no row for 10
  Close();
}

void Put(DeviceInfo& d, size_t at, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + at, text.data(), text.size());
}
// The texts of the five password pairs, as the record read them, emptied.
void ClearPairs(DeviceInfo& d) {
  for (auto [at, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129}, {2145, 129},
                          {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
    std::memset(reinterpret_cast<BYTE*>(&d) + at, 0, size);
}

TEST_F(KetrovMethods, DeviceRecordWritten) {
  RunDeviceCases({
      {"punch unit none", [](DeviceInfo& d) { d.sPanchHoleSetting = 5; }, 1, {{1058, 0}}, {}, {{1058, 2}}},
      {"punch value without a row", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 1, {{1058, 2}}, {},
       {{1058, 2}}},
      {"finisher of the first model", [](DeviceInfo& d) { d.sFinisherTray = 5; }, 1, {{807, 10}}, {},
       {{1058, 0}}},
      {"owner name at its limit", [](DeviceInfo& d) { Put(d, 774, std::string(24, 'u')); }, 1, {},
       {{1033, std::string(24, 'u')}}},
      {"owner name over its limit", [](DeviceInfo& d) { Put(d, 774, std::string(25, 'u')); d.sBigTray = 1; }, 0,
       {{810, 0}}},
      {"an unterminated field", [](DeviceInfo& d) { Put(d, 416, std::string(36, 'a')); }, 0},
      {"a mail address of 128", [](DeviceInfo& d) { Put(d, 550, std::string(128, 'm')); }, 1, {},
       {{1051, std::string(128, 'm')}}},
      {"a tail text filling its field", [](DeviceInfo& d) { Put(d, 2597, std::string(65, 't')); }, 0},
      {"a first password filling its field", [](DeviceInfo& d) { Put(d, 1746, std::string(13, 'p')); }, 0},
      {"a first password over 12", [](DeviceInfo& d) { Put(d, 1428, std::string(13, 'p')); }, 0},
      {"a first password of 12", [](DeviceInfo& d) { Put(d, 1428, std::string(12, 'p')); }, 1, {},
       {{36870, std::string(12, 'p')}}},
      {"stored form only", [](DeviceInfo& d) { Put(d, 804, "stored"); }, 1, {},
       {{1063, "stored"}, {36865, "pw"}}},
      {"all pairs empty", [](DeviceInfo& d) { ClearPairs(d); }, 1, {},
       {{36865, ""}, {1063, ""}, {1034, ""}, {36870, ""}, {1085, ""}, {36871, ""}, {1086, ""}}},
      {"a new password keeps the stored form", [](DeviceInfo& d) { Put(d, 1428, "secret"); }, 1, {},
       {{36870, "secret"}, {1085, "was"}}},
  },
                 [] {
                   for (DWORD id : {1063u, 1034u, 1085u, 1086u}) SetText(id, "was");
                   for (DWORD id : {36865u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
                 });
}

// No staple is allowed once the staple position is read after the inputs; the rows still run, the four-point
// codes after the others on this class.
TEST_F(KetrovFOModel, OutputBinStapleRuleReadsTheStapleFirst) {
  static constexpr LONG kStaples[] = {16, 774, 771, 259, 257, 260, 1028, 516, 514, 515, 1542, 1799,
                                      2827, 2313, 3084, 2570};
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OUTBINtoSTAPLEPOSITION", StapleBinCases(kStaples));
  Close();
}
TEST_F(Ketrov2Model, OutputBinStapleRuleReadsTheStapleFirst) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OUTBINtoSTAPLEPOSITION", StapleBinCases(kFinisherTrayStaples));
  Close();
}

}  // namespace

namespace {

// The tray converters look their target up and then read the high-capacity tray once, whatever the word; the
// tray option is never read.
TEST_F(Ketrov2Model, TraysReadTheHighCapacityTrayAfterTheirTarget) {
  ASSERT_NE(Open(), nullptr);
  std::vector<ConverterReadsCase> cases;
  for (auto [name, keyword, target] : std::vector<std::tuple<const char*, LONG, DWORD>>{
           {"AC_PaperSource", 1000, 265},
           {"AC_OHPInsertSheetBin", 1075, 389},
           {"AC_FrontCoverBin", 1138, 407},
           {"AC_BackCoverBin", 1139, 408},
           {"AC_InsertSheetInterposerBin", 1140, 409},
           {"AC_SeparatorSheet", 1395, 4116}}) {
    const std::vector<Item> items = {{target, 1}, {805, 1}, {810, 1}};
    cases.push_back({name, keyword, "Other", items, 0, {target, 810}});
    cases.push_back({name, keyword, "Tray1", items, 1, {target, 810, target, target}});
    cases.push_back({name, keyword, "Tray6", items, 1, {target, 810, target, target}});
    cases.push_back({name, keyword, "Tray6", {{target, 1}, {810, 0}}, 0, {target, 810}});
  }
  RunConverterReads(*h->object, cases);
  Close();
}

}  // namespace
