#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/selmont_items.h"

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
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

class SelmontDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelmontLiteDriverName(), "2.6.0.5", SelmontItems); }
  PrintStatus Status(const std::vector<Item>& given) {
    SelmontItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(SelmontDevice, StatusFields) {
  RunStatusFields({
      {{{555, 1234}}, 1082, 1234},      {{{556, 4321}}, 1084, 4321},  {{{500, 1}}, 228, 1},
      {{{404, 0}}, 252, 2},             {{{407, 261}}, 258, 13},      {{{408, 4}}, 260, 6},
      {{{409, 9}}, 262, 0},             {{{416, 7}}, 268, 7},         {{{498, 1}}, 342, 1},
      {{{4111, 1}}, 1048, 2},           {{{506, 1}}, 1050, 1},        {{{505, 0}}, 1052, 2},
      {{{554, 1}}, 1080, 1},            {{{963, 1}}, 1086, 1},        {{{968, 0}}, 1088, 2},
      {{{4114, 12}}, 1090, 4},          {{{4114, 13}}, 1090, 0},      {{{4116, 283}}, 1112, 9},
      {{{4116, 257}}, 1112, 5},         {{{4118, 3}}, 1114, 4},       {{{4115, 18}}, 1116, 19},
      {{{415, 0}, {416, 1}, {417, 2}, {418, 3}}, 264, 2},
      {{{415, 2}, {434, 9999}}, 264, 2},
      {{{295, 4}}, 6, 0},               {{{511, 1}}, 1094, 0},        {{{4114, kAbsent}}, 1090, 0},
  });
  const PrintStatus plain = Status({});
  EXPECT_TRUE(Zero(&plain, 3598, 3624));
}

// The buffer check is not reported on Windows Vista and Windows 7.
TEST_F(SelmontDevice, StatusBySystem) {
  const PrintStatus later = Status({{506, 1}});
  EXPECT_EQ(Word(&later, 1050), 1);
  EXPECT_EQ(Word(&later, 208), 0);
  UseSystem(2, 6, 1);
  const PrintStatus seven = Status({{506, 1}});
  EXPECT_EQ(Word(&seven, 1050), 0);
}

TEST_F(SelmontDevice, DeviceFieldsRead) {
  SelmontItems();
  Given({{803, 5}, {805, 2}, {1031, 3}, {1082, 7}, {804, 4}, {806, 1}, {1106, 1}, {811, 12}, {1067, 1}, {1074, 1}});
  SetText(1070, "admin-id");
  SetText(1083, "12345678");
  SetText(1063, "plain-1");
  SetText(1086, "plain-5");
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sManualTray, 1);
  EXPECT_EQ(d->sMemorySelect, 10);
  EXPECT_EQ(d->sTrayModuleSelect, 5);
  EXPECT_EQ(d->sJobOwner, 0);  // no row
  EXPECT_EQ(Word(d, 930), 8);
  EXPECT_EQ(d->sPaperSizeGroup, 5);
  EXPECT_EQ(Word(d, 944), 2);
  EXPECT_EQ(Word(d, 952), 1);
  EXPECT_EQ(Word(d, 958), 12);
  EXPECT_EQ(d->sAccountMode, 2);
  EXPECT_EQ(d->sUserIDAsteriskAdmin, 1);
  EXPECT_EQ(TextAt(d, 1368, 34), "admin-id");
  EXPECT_EQ(TextAt(d, 1402, 26), "12345678");
  EXPECT_EQ(TextAt(d, 804, 17), "plain-1");
  EXPECT_EQ(TextAt(d, 1534, 18), "plain-5");
  for (size_t at : {276u, 282u, 294u, 332u, 396u, 408u, 770u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_TRUE(Zero(d, 466, 537));
  qvPAPI_DestroyDevice(d);
}

TEST_F(SelmontDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"memory through its table", [](DeviceInfo& d) { d.sMemorySelect = 10; }, 1, {{803, 5}}},
          {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{803, 2}}},
          {"job owner by name", [](DeviceInfo& d) { d.sJobOwner = 8, PutText(d, 416, "Tanaka"); }, 1, {{1031, 7}},
           {{1025, "Tanaka"}}},
          {"job owner by name without one", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
          {"job owner without a row", [](DeviceInfo& d) { d.sJobOwner = 1; }, 1, {{1031, 0}}},
          {"fields in their order", [](DeviceInfo& d) {
             d.sAppLink = 1, d.sSubstTray = 6, d.sAccountMode = 2, Put(d, 928, 2), Put(d, 956, 3), Put(d, 960, 1);
           },
           1, {{1028, 1}, {1037, 5}, {1067, 1}, {1087, 1}, {1108, 2}, {812, 0}}},
          {"NT-family fields", [](DeviceInfo& d) { d.sMetafileSpooling = 1, d.sHeaderPrintSetting = 2; }, 1,
           {{1026, 1}, {1042, 0}}},
          {"mail address at its limit", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"mail address over it", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); d.sMemorySelect = 10; },
           0, {{803, 2}}},
          {"user text at its limit", [](DeviceInfo& d) { PutText(d, 1402, "12345678"); }, 1, {}, {{1083, "12345678"}}},
          {"user text over it", [](DeviceInfo& d) { PutText(d, 1402, "123456789"); }, 0, {}, {{1083, "stored"}}},
          {"user name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0},
          // Passwords: the new one wins, else the plain text; both empty clear.
          {"password at its limit", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "plain-1"}}},
          {"password over it", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
          {"plain text", [](DeviceInfo& d) { PutText(d, 804, "7777"); }, 1, {}, {{1063, "7777"}, {36865, "pw-1"}}},
          {"plain text at its field's limit", [](DeviceInfo& d) { PutText(d, 1442, std::string(17, 'p')); }, 1, {},
           {{1085, std::string(17, 'p')}}},
          {"plain text over it", [](DeviceInfo& d) { PutText(d, 1442, std::string(18, 'p'), false); }, 0, {},
           {{1085, ""}}},
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36871, ""}, {1086, ""}}},
          // Device rules and the options the update corrects.
          {"mail without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
          {"mail with an address", [](DeviceInfo& d) { d.sSendMail = 1, PutText(d, 550, "a@b"); }, 1, {{1050, 1}}},
          {"no hard disk", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}, {334, 0}}, {}, {{771, 1}, {334, 2}}},
          {"no duplex unit", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 0}, {16, 1}, {321, 0}}, {},
           {{16, 2}, {321, 2}}},
          {"no tray module", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1,
           {{805, 0}, {265, 7}, {389, 7}, {481, 0}, {4116, 0}, {407, 1}}, {},
           {{805, 1}, {265, 3}, {389, 2}, {481, 1}, {4116, 257}, {407, 3}}},
          {"tray module 1", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 1}, {265, 3}, {4116, 0}}, {},
           {{805, 2}, {265, 3}, {4116, 2}}},
          {"paper size group 1", [](DeviceInfo& d) { d.sPaperSizeGroup = 2; }, 1, {{804, 1}, {8, 9}, {327, 8}, {262, 267}},
           {}, {{8, 258}, {262, 6}}},
          {"8K switch", [](DeviceInfo& d) { Put(d, 944, 1); }, 1, {{806, 0}, {8, 9}, {327, 8}}, {}, {{806, 1}, {8, 283}}},
          {"colour restricted", [](DeviceInfo& d) { Put(d, 952, 1); }, 1, {{1106, 1}, {270, 1}, {293, 2}}, {},
           {{270, 0}, {293, 3}}},
          {"secure printing without a user name", [](DeviceInfo&) {}, 1, {{334, 0}}, {}, {{334, 2}, {771, 1}}},
          {"delayed printing without a user name", [](DeviceInfo&) {}, 1, {{334, 4}}, {}, {{334, 4}, {771, 1}}},
      },
      [] {
        Given({{1026, 0}, {1028, 0}, {1037, 0}, {1042, 1}, {1067, 0}, {1087, 0}, {1108, 0}});
        SetText(1083, "stored");
        SetText(1063, "plain-1");
        SetText(1085, "");
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
        for (DWORD id : {1034u, 1052u, 1056u, 1064u, 1065u, 1070u, 1071u, 1084u, 1086u}) SetText(id, "x");
      },
      [](DeviceInfo& d) {
        // No password or plain texts unless a case gives its own.
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The form-size bits of the field mask follow the custom paper; the other bits stay.
TEST_F(SelmontDevice, FieldMaskAfterASetting) {
  RunSettings(
      {
          {"PaperSize:UserSetting", {{6, 0x1}}, 1, {{6, 0xD}}},
          {"PaperSize:A4", {{6, 0xF}}, 1, {{6, 0x3}}},
          {"PaperSize:A4", {{6, 0x10000}}, 1, {{6, 0x10000}}},
          {"PaperSize:UserSetting", {{6, kAbsent}}, 1, {{6, 0xC}}},  // unreadable flags start from 0
          {"Copies:2", {{8, 77}, {6, 0xD}}, 1, {{6, 0x1}}},  // a paper whose own code is 77 is no custom paper
      },
      kWorkingOnly);
}

// A paper that passes the family's limits goes on to the frame's registration, seen by its trace caption.
TEST_F(SelmontDevice, UserFormLimits) {
  RunUserForms({
      {20, 2970, 2100, 1, true},   {21, 2970, 2100, 1, false},  {0, 2970, 2100, 1, false},
      {5, 12000, 3200, 1, true},   {5, 12001, 3000, 1, false},  {5, 980, 890, 1, true},
      {5, 979, 890, 1, false},     {5, 2100, 2970, 1, false},   {5, 1169, 827, 2, true},
      {5, 4724, 1260, 2, true},    {5, 4725, 1260, 2, false},   {5, 386, 349, 2, false},
  });
}

}  // namespace

namespace {

// The option converters look their targets up first, then test the option or the name (one read each), then
// write the targets (two passes over them per write); with a target missing they read no further.
TEST_F(SelmontDevice, OptionConvertersGatherTheirTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    std::vector<Item> items;
    const char* name;  // 1033, when given
    std::vector<DWORD> reads;
    Item written;
  } cases[] = {
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, 0}, {1106, 1}}, nullptr, {270, 293, 1106, 270, 293, 270, 293},
       {293, 2}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, 0}, {1106, 0}}, nullptr, {270, 293, 1106}, {270, 0}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {1106, 1}}, nullptr, {270}, {270, 0}},
      {"DEVAC_ColorModeIcmMode", {{293, 0}, {1106, 1}}, nullptr, {293, 1106, 293, 293}, {293, 2}},
      {"DEVAC_CONFIDENTIALUSERNAME", {{334, 1}}, "", {334, 1033, 334, 334, 334}, {334, 0}},
      {"DEVAC_CONFIDENTIALUSERNAME", {{334, 2}}, "a", {334, 1033}, {334, 2}},
      {"DEVAC_DuplexUnit", {{16, 2}, {321, 2}, {775, 0}}, nullptr, {16, 321, 775, 16, 321, 16, 321, 16, 321}, {321, 0}},
      {"DEVAC_DuplexUnit", {{16, 2}, {775, 0}}, nullptr, {16}, {16, 2}},
      {"DEVAC_HDD", {{334, 1}, {771, 0}}, nullptr, {334, 771, 334, 334}, {334, 0}},
      // The size switch: both sizes written through the one lookup.
      {"DEVAC_SWITCHPAPERSIZE", {{8, 282}, {262, 283}, {327, 0}, {806, 0}}, nullptr,
       {8, 262, 327, 806, 8, 8, 262, 327, 8, 262, 327, 262, 8, 262, 327, 8, 262, 327}, {262, 267}},
      {"DEVAC_SWITCHPAPERSIZE", {{8, 257}, {262, 9}, {327, 0}, {806, 1}}, nullptr,
       {8, 262, 327, 806, 8, 8, 262, 327, 8, 262, 327, 262}, {327, 8}},
      {"DEVAC_SWITCHPAPERSIZE", {{8, 282}, {262, 283}, {327, 0}, {806, 2}}, nullptr, {8, 262, 327, 806}, {8, 282}},
      {"DEVAC_SWITCHPAPERSIZE", {{8, 282}, {262, 283}, {806, 0}}, nullptr, {8, 262}, {8, 282}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const Item& i : c.items) set.Add(i.id, std::make_unique<NotedInt>(i.id, i.value, reads));
    if (c.name) set.Add(1033, std::make_unique<NotedText>(1033, c.name, reads));
    EXPECT_EQ(converter->Convert(0, nullptr, &set), 1) << c.converter;
    EXPECT_EQ(reads, c.reads) << c.converter << " " << ::testing::PrintToString(reads);
    EXPECT_EQ(GetAttrInt(&set, c.written.id), c.written.value) << c.converter;
  }
  Close();
}

// The 8K/16K switch correction reads the switch once for the variant it selects.
TEST_F(SelmontDevice, SizeSwitchReadOnce) {
  ASSERT_NE(Open(), nullptr);
  // Switch, and the paper size after.
  RunConverterCallReads(*h->object, {{"option", {806}}},
                        {
                            {"DEVAC_SWITCHPAPERSIZE", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {327, 8}, {806, 0}}, .answer = 1, .counts = {1}, .after = {{8, 9}}}},
                            {"DEVAC_SWITCHPAPERSIZE", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {327, 8}, {806, 1}}, .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                            {"DEVAC_SWITCHPAPERSIZE", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {327, 8}, {806, 2}}, .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                        });
  Close();
}

}  // namespace
