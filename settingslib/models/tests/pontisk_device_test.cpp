// The Pontisk device options, status and device records, the device update, the hook after a setting string
// and the fax destinations.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::PontiskFaxDriverName(model) : catalogue::PontiskDriverName(model);
}
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<BYTE*>(record) + offset, text.c_str(), text.size() + 1);
}

class PontiskDevice : public FaxDestinationTest {
 protected:
  // Model 0 is the second series' first printer (1125), 1 its second, 3 the first series' first (1122), 4 its
  // second.
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), "2.6.0.13", PontiskItems); }
};

// Each device converter by the options it reads.
TEST_F(PontiskDevice, DeviceOptions) {
  Use(0);
  RunOptionCases({
      {"no hard disk: no stored printing", {{771, 0}, {334, 1}}, 1, {{334, 0}}},
      {"no hard disk: no offset by set of collated copies", {{771, 0}, {331, 2}, {18, 1}}, 1, {{331, 0}}},
      {"no hard disk: offset by set of single copies stays", {{771, 0}, {331, 2}, {18, 0}, {770, 1}}, 1, {{331, 2}}},
      {"neither offset tray nor finisher", {{770, 0}, {807, 0}, {331, 1}}, 1, {{331, 0}}},
      {"the offset tray keeps offset stacking", {{770, 1}, {807, 0}, {331, 1}}, 1, {{331, 1}}},
      {"no booklet tray: saddle stitching off", {{807, 3}, {794, 0}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {266, 21}},
       1, {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"no booklet tray: folding off", {{807, 3}, {794, 0}, {320, 2}, {4097, 4}, {266, 21}}, 1,
       {{266, 23}, {320, 2}, {4097, 0}}},
      {"no finisher", {{807, 0}, {266, 12}, {320, 2}, {341, 1}, {444, 1}}, 1,
       {{266, 1}, {320, 0}, {341, 0}, {444, 0}}},
      {"finisher 1: no punch, main tray 1", {{807, 1}, {266, 23}, {320, 2}, {341, 1}}, 1,
       {{266, 1}, {320, 2}, {341, 0}}},
      {"finisher 3 keeps all", {{807, 3}, {266, 23}, {320, 2}, {341, 1}, {794, 1}}, 1, {{266, 23}, {341, 1}}},
      {"tray module 1: the large trays go", {{805, 1}, {265, 261}, {407, 262}, {408, 2}, {389, 261}}, 1,
       {{265, 7}, {407, 1}, {408, 2}, {389, 7}}},
      {"tray module 2: trays 3 and 4 go", {{805, 2}, {265, 2}, {409, 257}, {407, 261}}, 1,
       {{265, 7}, {409, 1}, {407, 261}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 1}}, 1, {{270, 1}, {293, 2}}},
      {"a finisher needs the hard disk", {{771, 0}, {807, 1}}, 0, {}, "HDDtoFinisher"},
  });
}

// The hard-disk, offset and booklet-tray corrections look their targets up first, then test the options; their
// writes come in turn (the hard disk's offset by set only when asked, then the print type; the booklet tray's
// saddle stitching, then the folding as it then stands).
TEST_F(PontiskDevice, DeviceOptionsLookTheirTargetsUpFirst) {
  Use(0);
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_HDD", {{334, 1}, {331, 2}, {771, 1}, {18, 1}}, {334, 331, 771}, {{334, 1}, {331, 2}}},
      {"DEVAC_HDD", {{334, 1}, {331, 2}, {771, 0}, {18, 1}},
       {334, 331, 771, 331, 18, 334, 331, 334, 331, 334, 331, 334, 331}, {{334, 0}, {331, 0}}},
      {"DEVAC_HDD", {{334, 1}, {331, 1}, {771, 0}, {18, 1}}, {334, 331, 771, 331, 334, 331, 334, 331},
       {{334, 0}, {331, 1}}},
      {"DEVAC_HDD", {{334, 1}, {331, kAbsent}, {771, 0}}, {334}, {{334, 1}}},
      {"DEVAC_HddToOffset", {{331, 1}, {770, 0}, {807, 0}}, {331, 770, 807, 331, 331}, {{331, 0}}},
      {"DEVAC_HddToOffset", {{331, 1}, {770, 1}, {807, 0}}, {331, 770}, {{331, 1}}},
      {"DEVAC_HddToOffset", {{331, kAbsent}, {770, 0}, {807, 0}}, {}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 5}, {4112, 2}, {4097, 5}, {794, 1}},
       {266, 320, 326, 4112, 4097, 794}, {{266, 21}, {320, 11}, {4097, 5}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 5}, {4112, 2}, {4097, 5}, {794, 0}},
       {266, 320, 326, 4112, 4097, 794, 320, 266, 320, 326, 4112, 4097, 266, 320, 326, 4112, 4097, 4097},
       {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 2}, {326, 5}, {4112, 2}, {4097, 4}, {794, 0}},
       {266, 320, 326, 4112, 4097, 794, 320, 4097, 266, 320, 326, 4112, 4097, 266, 320, 326, 4112, 4097},
       {{266, 23}, {320, 2}, {326, 5}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 5}, {4112, kAbsent}, {4097, 5}, {794, 0}}, {266, 320, 326},
       {{266, 21}, {320, 11}}},
  });
  Close();
}

// The tray-module converter tests module 1, and module 2 only when module 1 does not hold.
TEST_F(PontiskDevice, TrayModuleTestsTheSecondModuleOnlyWithoutTheFirst) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayModuleSelect");
  ASSERT_NE(c, nullptr);
  const std::vector<DWORD> gather = {265, 407, 408, 409, 389}, tests = {265, 407, 408, 409, 389};
  const auto cat = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    LONG module;
    std::vector<DWORD> reads;
  } cases[] = {
      {1, cat({gather, {805}, tests})},
      {2, cat({gather, {805, 805}, tests})},
      {0, cat({gather, {805, 805}})},
  };
  for (const auto& k : cases)
    ExpectCallReads("DEVAC_TrayModuleSelect " + std::to_string(k.module),
                    [&](CAttrSet* set) { return c->Convert(0, nullptr, set); }, {},
                    {{{265, 1}, {407, 1}, {408, 1}, {409, 1}, {389, 1}, {805, k.module}}, 1, {}, k.reads});
  Close();
}

TEST_F(PontiskDevice, StatusRecord) {
  Use(0);
  RunStatusFields({
      {{{4112, 2}}, 338, 1},
      {{{4112, 1}}, 338, 3},
      {{{505, 1}}, 1052, 1},
      {{{404, 1}}, 252, 1},
      {{{406, 0}}, 256, 2},
      {{{407, 261}}, 258, 13},
      {{{408, 4}}, 260, 6},
      {{{409, 9}}, 262, 0},
      {{{415, 12}}, 266, 12},
      {{{434, 7}}, 304, 7},
      {{{415, 5}, {416, 1}, {417, 2}, {418, -3}, {434, 9999}}, 264, 3},
      {{{554, 1}}, 1080, 1},
      {{{963, 0}}, 1086, 2},
      {{{555, 1400}}, 1082, 1400},
      {{{556, 4830}}, 1084, 4830},
      {{}, 90, 0},
      {{}, 92, 0},
  });
}

// The series read or have their options; fax drivers report no printer option, printers no fax option.
TEST_F(PontiskDevice, DeviceRecords) {
  enum { k0, k3, k4, k0Fax };
  const DriverRow drivers[] = {
      {"series 0", DriverOf(0, false), "2.6.0.13", PontiskItems},
      {"series 3", DriverOf(3, false), "2.6.0.13", PontiskItems},
      {"series 4", DriverOf(4, false), "2.6.0.13", PontiskItems},
      {"series 0 fax", DriverOf(0, true), "2.6.0.13", PontiskItems},
  };
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {k0, {{{775, 0}}, 270, 2}},   {k0, {{{775, 0}}, 272, 2}},  {k0, {{{771, 0}}, 290, 2}},
      {k0, {{{770, 1}}, 284, 1}},   {k0, {{{770, 1}}, 286, 1}},  {k0, {{{803, 3}}, 772, 4}},
      {k0, {{{803, 4}}, 772, 0}},   {k3, {{{775, 0}}, 270, 1}},  {k3, {{{771, 0}}, 290, 1}},
      {k3, {{{770, 0}}, 286, 1}},   {k3, {{{803, 4}}, 772, 9}},  {k3, {{{803, 2}}, 772, 0}},
      {k4, {{{805, 2}}, 902, 3}},   {k0, {{{805, 0}}, 902, 0}},  {k0, {{{1106, 1}}, 952, 1}},
      {k0, {{{784, 1}}, 360, 0}},   {k0, {{{785, 1}}, 386, 0}},  {k0, {{{1029, 2}}, 332, 0}},
      {k3, {{}, 294, 0}},           {k0Fax, {{{775, 1}}, 270, 0}},   {k0Fax, {{{805, 2}}, 902, 0}},
      {k0Fax, {{{1106, 1}}, 952, 0}},   {k0Fax, {{{807, 3}}, 336, 0}},   {k0Fax, {{{784, 1}}, 360, 1}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// The device update of each series; the finisher and booklet tray follow the mailbox finisher.
TEST_F(PontiskDevice, DeviceUpdate) {
  for (int model : {0, 3, 4}) {
    SCOPED_TRACE(DriverOf(model, false));
    Use(model);
    const bool second = model == 0;
    RunDeviceCases(
        {
            {"duplex unit removed", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, second ? 0 : 1}}},
            {"hard disk removed", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, second ? 0 : 1}}},
            {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 3}}},
            {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, second ? 2 : 4}}},
            {"tray module 3", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, model == 4 ? 1 : 2}}},
            {"copy default source", [](DeviceInfo& d) { d.sCopyDefaultSource = 1; }, 1, {{1055, 1}}},
            {"colour restricted", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 1}}},
            {"punch unit", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 1, {{1058, 1}}},
            {"finisher 3 with its booklet tray",
             [](DeviceInfo& d) {
               d.sFinisherTray = 3;
               d.sBookletTray = 1;
               d.sMailBoxFinisher = 1;
             },
             1, {{807, 3}, {794, 1}}},
            {"no mailbox finisher: neither finisher nor booklet tray",
             [](DeviceInfo& d) {
               d.sFinisherTray = 3;
               d.sBookletTray = 1;
               d.sMailBoxFinisher = 2;
             },
             1, {{807, 0}, {794, 0}}},
            {"a job owner", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 7}}},
            {"fax fields on a printer", [](DeviceInfo& d) { d.sFaxExtMemory = 1; }, 1, {{785, 0}, {1310, 0}}},
            {"a refusing device rule",
             [](DeviceInfo& d) {
               d.sHardDisk = 2;
               d.sFinisherTray = 1;
               d.sMailBoxFinisher = 1;
             },
             second ? 0 : 1, {{807, second ? 0 : 1}}},
        });
  }
}

// The caller's record keeps the finisher and booklet-tray fields the update gave them, even when it refuses.
TEST_F(PontiskDevice, DeviceUpdateChangesTheCallersRecord) {
  Use(0);
  StartItems();
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  info->sMailBoxFinisher = 2;
  info->sFinisherTray = 3;
  info->sBookletTray = 1;
  std::memset(reinterpret_cast<BYTE*>(info) + 416, 'a', 36);  // no zero inside its field
  EXPECT_EQ(qvPAPI_SetDefaultDevice(info), 0);
  EXPECT_EQ(info->sFinisherTray, 2);
  EXPECT_EQ(info->sBookletTray, 2);
  EXPECT_EQ(Int(807), 0);  // written before the text, but not saved
  qvPAPI_DestroyDevice(info);
}

// Texts and passwords at and over their limits.
TEST_F(PontiskDevice, DeviceTextsAndPasswords) {
  Use(0);
  RunDeviceCases(
      {
          {"an owner of 32", [](DeviceInfo& d) { PutText(&d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"an owner of 33", [](DeviceInfo& d) { PutText(&d, 416, std::string(33, 'o')); }, 0},
          {"an unterminated owner", [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 416, 'o', 36); },
           0},
          {"a mail address of 128", [](DeviceInfo& d) { PutText(&d, 550, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"a user of 24", [](DeviceInfo& d) { PutText(&d, 1402, std::string(24, 'u')); }, 1, {},
           {{1083, std::string(24, 'u')}}},
          {"a user of 25", [](DeviceInfo& d) { PutText(&d, 1402, std::string(25, 'u')); }, 0},
          {"a password of 12", [](DeviceInfo& d) { PutText(&d, 1746, std::string(12, 'p')); }, 1},
          {"a password of 13", [](DeviceInfo& d) { PutText(&d, 1746, std::string(13, 'p')); }, 0},
          {"the second text of a pair", [](DeviceInfo& d) { PutText(&d, 821, "stored"); }, 1, {},
           {{1065, "stored"}}},
          {"an emptied pair clears its items", [](DeviceInfo& d) { PutText(&d, 1746, ""), PutText(&d, 804, ""); }, 1,
           {}, {{1063, ""}, {1034, ""}}, {}},
          {"an unchanged pair keeps its items", [](DeviceInfo&) {}, 1, {}, {{1063, "old"}, {1034, "old"}}, {}},
      },
      [] {
        SetText(1063, "old");
        SetText(1034, "old");
      });
}

// The fax drivers' options: the memory size by the extra memory, the extension line's items.
TEST_F(PontiskDevice, FaxDeviceUpdate) {
  Use(0, true);
  RunDeviceCases(
      {
          {"extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 1; }, 1, {{785, 1}, {1310, 0x103E7}}},
          {"no extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 2; }, 1, {{785, 0}, {1310, 0x101F4}}},
          {"G4 kit", [](DeviceInfo& d) { d.sFaxG4Kit = 1; }, 1, {{784, 1}}},
          {"send marker and report",
           [](DeviceInfo& d) {
             d.sFaxSendMarker = 1;
             d.sFaxPrintReport = 3;
             d.sFaxSendPopUp = 1;
           },
           1, {{1043, 1}, {1044, 2}, {1081, 1}}},
          {"no extension line", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"the extension line keeps its items", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1,
           {{783, 1}, {1046, 5}}},
      },
      [] { SetInt(1046, 5); });
}

// Finisher 3's main tray takes no SRA3 and no short paper; the form flags follow the custom size. User papers
// 3 and 4 are 139.9 and 140.0 mm long.
TEST_F(PontiskDevice, HookAfterASettingString) {
  Use(0);
  const std::vector<Item> mainTray = {{807, 3}, {794, 1}, {266, 23}, {265, 4}, {1313, 1399}, {1323, 1000},
                                      {1314, 1400}, {1324, 1000}};
  auto with = [&](std::vector<Item> extra) {
    extra.insert(extra.begin(), mainTray.begin(), mainTray.end());
    return extra;
  };
  RunSettings({
      {"Copies:1", with({{262, 261}}), 1, {{266, 1}}},
  });
  RunSettings({
      {"Copies:1", with({{8, 264}}), 1, {{266, 1}}},
      {"Copies:1", with({{8, 265}}), 1, {{266, 23}}},
      {"Copies:1", with({{8, 256}, {555, 1000}, {556, 1399}}), 1, {{266, 1}, {6, 0x1C}}},
      {"Copies:1", with({{8, 256}, {555, 1000}, {556, 1400}}), 1, {{266, 23}, {6, 0x1C}}},
      {"Copies:1", with({{8, 9}, {6, 0x1C}}), 1, {{266, 23}, {6, 0x10}}},
      {"Copies:1", {{807, 1}, {266, 23}, {262, 261}, {265, 4}}, 1, {{266, 23}}},
  }, kWorkingOnly);
}

// Destinations into the book of 50: the 50th and the 51st, G4 by the kit, boxes up to 999, and a short text
// over a longer one.
TEST_F(PontiskDevice, FaxDestinations) {
  Use(0, true);
  const FaxDestination number{"0123", "", "", 0, 0, 0, "", 0, 0, ""};
  RunDestinationCases(std::vector<NamedDestinationCase>{
      {"a plain number", {}, "FaxToNumber:0123[G3]", true, number},
      {"G4 without the kit", {{784, 0}}, "FaxToNumber:0123[G4]", false},
      {"G4 with the kit", {{784, 1}}, "FaxToNAISEN:0123[G4]", true, {"0123", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"a box of 999", {}, "FaxToGAISEN:0123[G3,SHINTEN/999/1234]", true,
       {"0123", "", "", 0, 1, 999, "1234", 0, 0, ""}},
      {"a box of 1000", {}, "FaxToNumber:0123[G3,SHINTEN/1000]", false},
      {"the 50th record", {{380, 49}}, "FaxToNumber:0123[G3]", true, number},
      {"the 51st record", {{380, 50}}, "FaxToNumber:0123[G3]", false},
      {"on a printer", {}, "AdjustColorBalance:Yes", false},
  });
  // A short text over a stored record that held a longer one, committed; without a set G4 is refused.
  StartItems();
  GivenFaxBook({{"0123456789", 0}, {"0987654321", 0}});
  SetInt(380, 1);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12[G3]"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  Close();
  ASSERT_NE(StoredFaxRecord(1), nullptr);
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(1), fax_record::kNumber), "12");
  EXPECT_EQ(Int(380), 2);
  ASSERT_NE(Open(), nullptr);
  int plain = 0, g4 = 0;
  for (CAttrConverter* conv : h->object->converters) {
    plain = plain || conv->Convert(1016, "9[G3]", nullptr);
    g4 = g4 || conv->Convert(1016, "9[G4]", nullptr);
  }
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(g4, 0);
  Close();
}

}  // namespace
