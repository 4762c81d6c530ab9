// The Grivolt version-up classes on the third class's names: the classes by name and version, their members,
// the settings by the ROM version, the ROM adjustment and finisher rule of the device update, and their device
// records.
#include <cstring>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_vup_f.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltPL2DriverName;

// Names 3 to 5 make the class, 0 to 2 its variant, from 2.6.5.5 and from 2.6.11.0; their fax names the fax
// variant from 2.6.5.5 on; below, the third class's own registrations.
class GrivoltVupVersions : public ModelTest {};
TEST_F(GrivoltVupVersions, RegistrationByNameAndVersion) {
  const std::type_index first = typeid(CQvDdmGrivoltVup_f), firstVariant = typeid(CQvDdmGrivoltVup_fVariant1);
  const std::type_index second = typeid(CQvDdmGrivoltVup2_f), secondVariant = typeid(CQvDdmGrivoltVup2_fVariant1);
  const std::type_index fax = typeid(CQvDdmGrivoltII_FAXVariant1);
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < 6; ++n) {
    const bool own = n >= 3;
    const LONG id = catalogue::GrivoltPL2ModelId(n), faxId = catalogue::GrivoltPL2FaxModelId(n);
    cases.push_back({GrivoltPL2DriverName(n), n % 2 ? "2.6.5.5" : "2.6.10.255", own ? first : firstVariant, 124, id,
                     kKindPrinter});
    cases.push_back({GrivoltPL2DriverName(n), n % 2 ? "2.9.0.0" : "2.6.11.0", own ? second : secondVariant, 124, id});
    cases.push_back({FaxName(GrivoltPL2DriverName(n)), n % 2 ? "2.6.5.5" : "2.6.11.0", fax, 134, faxId, kKindFax});
  }
  cases.push_back({GrivoltPL2DriverName(3), "2.6.5.4", typeid(CQvDdmGrivoltPL2_aVariant1), 124, 1064});
  cases.push_back({FaxName(GrivoltPL2DriverName(0)), "2.6.5.4", typeid(CQvDdmGrivoltPL2_aFAX), 134, 1111});
  cases.push_back({GrivoltPL2DriverName(2), "3.0.0.0"});
  RunRegistrationCases(cases, GrivoltVupItems);
}

// One printer of each class: model 1064 (with the mail-box sorter) and model 1066 (without).
struct Driver {
  const char* what;
  // An index for GrivoltPL2DriverName, not a text: 3 selects the class with model 1064 and 0 its
  // variant with model 1066.
  int name;
  const char* version;
  bool second;
};
// The enumerators index kDrivers and also fill the driver column of the OnDriver tables, so their
// order must stay that of the rows below.
enum { kFirst1064, kFirst1066, kSecond1064, kSecond1066 };
const Driver kDrivers[] = {
    {"first 1064", 3, "2.6.5.5", false},
    {"first variant 1066", 0, "2.6.5.5", false},
    {"second 1064", 3, "2.6.11.0", true},
    {"second variant 1066", 0, "2.6.11.0", true},
};

// The same drivers for the runners' driver column.
std::vector<DriverRow> DriverRows() {
  std::vector<DriverRow> rows;
  // Rows keep the order of kDrivers, which is what lets an enumerator such as kSecond1066 select
  // the same printer in the runners.
  for (const Driver& d : kDrivers) rows.push_back({d.what, GrivoltPL2DriverName(d.name), d.version, GrivoltVupItems});
  return rows;
}

class GrivoltVup : public ModelTest {
 protected:
  // The first 1064 printer is only the starting choice. Tests that loop over drivers call Use
  // again, and it replaces the installation before anything is opened.
  void SetUp() override { Use(kFirst1064); }
  void Use(int d) { Install(GrivoltPL2DriverName(kDrivers[d].name), kDrivers[d].version, GrivoltVupItems); }
};

TEST_F(GrivoltVup, MemberLists) {
  for (int d : {kFirst1064, kFirst1066, kSecond1064, kSecond1066}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    GrivoltVupItems();
    ASSERT_NE(Open(), nullptr);
    std::vector<std::string> own = {"AC_Folding", "AC_UseSaddleStapler", "AC_PrintMode", "AC_SwitchDuplexInJob",
                                    "AC_TabPrint"};
    // The second generation puts its additional converter in front of the shared five, so the tail
    // to compare grows from five names to six.
    if (kDrivers[d].second) own.insert(own.begin(), "AC_EnableZFolding");
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<long>(own.size()), converters.end()), own);
    // A set drops repeats, so equal sizes prove that no name occurs twice. A converter added
    // beside the base's one of the same name, instead of taking its place, would leave the list
    // longer than the set. The device converters and device rules are checked in the same way.
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    const auto devices = Names(h->object->deviceConverters), deviceRules = Names(h->object->deviceRules);
    EXPECT_EQ(devices.back(), "DEVAC_ROMVERSION");
    EXPECT_EQ(std::set<std::string>(devices.begin(), devices.end()).size(), devices.size());
    EXPECT_EQ(deviceRules.back(), "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY");
    EXPECT_EQ(std::set<std::string>(deviceRules.begin(), deviceRules.end()).size(), deviceRules.size());
    EXPECT_EQ(Working(19), -1);
  }
}

// The settings by the ROM version (1029) and the trays, for both classes; the Z-fold rows differ.
TEST_F(GrivoltVup, SettingsByTheRomVersion) {
  const std::vector<Item> booklet = {{794, 1}};
  // ROM versions are not simple lower bounds here. HighMinute is refused at 1 and 3 but accepted
  // at 2, and the Fold stapler mode is refused at 3 but accepted at 4. TabPrint and
  // SwitchDuplexInJob pass at 5, with refusals at 4 and 2. For FoldingFolioMulti item 320 matters
  // too: at 11 it passes even on ROM 1 and keeps 4112 at 2, while at 0 it needs a ROM such as 2
  // and sets 4112 to 1. Switching a feature off, as TabPrint:No does, passes on ROM 1.
  const std::vector<SettingCase> shared = {
      {"TabPrint:Yes", {{1029, 5}}, 1, {{967, 1}}},
      {"TabPrint:Yes", {{1029, 4}}, 0},
      {"TabPrint:No", {{1029, 1}, {967, 1}}, 1, {{967, 0}}},
      {"SwitchDuplexInJob:Yes", {{1029, 5}}, 1, {{963, 1}}},
      {"SwitchDuplexInJob:Yes", {{1029, 2}}, 0},
      {"PrintMode:HighMinute", {{1029, 1}}, 0},
      {"PrintMode:HighMinute", {{1029, 3}}, 0},
      {"PrintMode:HighMinute", {{1029, 2}, {20, 300}}, 1, {{271, 257}, {20, 300}}},
      {"PrintMode:Polish", {{799, 1}, {803, 3}, {20, 600}, {350, 0}}, 1, {{271, 1288}, {20, 600}, {350, 0}}},
      {"PrintMode:Polish", {{799, 1}, {803, 2}}, 0},
      {"PrintMode:HighQuality", {{1029, 1}}, 1, {{271, 776}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {1029, 1}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 1}}, 0},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 2}, {4112, 0}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 3}, {1029, 5}, {4112, 0}}, 1, {{4097, 5}, {4112, 0}}},
      {"Folding:FoldingFolioMulti", {{794, 0}, {320, 11}, {1029, 5}}, 0},
      {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {326, 2056}, {4112, 2}}, 1,
       {{4097, 0}, {320, 0}, {326, 0}, {4112, 0}}},
      {"UseSaddleStapler:Fold", With(booklet, {{1029, 3}}), 0},
      {"UseSaddleStapler:Fold", With(booklet, {{1029, 4}}), 1, {{4112, 1}, {320, 0}, {4097, 5}}},
      {"UseSaddleStapler:Yes", With(booklet, {{1029, 1}}), 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:No", {{4112, 0}, {320, 3}}, 1, {{4112, 0}, {320, 3}}},
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}, 1,
       {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
  };
  // One printer of each generation and of each model is enough for the shared rows, because the
  // two differ both in class and in mail-box sorter.
  for (int d : {kFirst1064, kSecond1066}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    RunSettings(shared, kWorkingOnly);
  }
  Use(kFirst1064);
  // On the first generation plain Z folding switches item 497 on and the mixed-size word is
  // refused, so EnableZFolding:Yes settles on 4097 at 1. Item 497 starts at 0 to make the write
  // visible.
  RunSettings({{"Folding:FoldingZ", {{793, 1}, {497, 0}}, 1, {{4097, 1}, {497, 1}}},
               {"Folding:FoldingZMixSize", {{793, 1}}, 0},
               {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}, {4097, 1}}}},
              kWorkingOnly);
  Use(kSecond1064);
  // Here the meaning of 497 is split: FoldingZ clears it, and FoldingZMixSize sets it together
  // with 4097 at 6. EnableZFolding:Yes therefore ends at 6 instead of 1. Item 497 starts at 1 in
  // the first row so that the clearing shows.
  RunSettings({{"Folding:FoldingZ", {{793, 1}, {497, 1}}, 1, {{4097, 1}, {497, 0}}},
               {"Folding:FoldingZMixSize", {{793, 1}}, 1, {{4097, 6}, {497, 1}}},
               {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}, {4097, 6}}}},
              kWorkingOnly);
}

// Applying the device options resets what the ROM cannot do; the finisher rule takes finisher 4 without the
// booklet tray.
TEST_F(GrivoltVup, RomAdjustmentAndFinisherRule) {
  // Everything that the ROM adjustment can take away starts switched on, together with finisher 4
  // and the booklet tray, so a reset shows as a changed item.
  const std::vector<Item> fold = {{4097, 5}, {4112, 1}, {271, 257}, {963, 1}, {967, 1}, {807, 4}, {794, 1}};
  for (int d : {kFirst1064, kSecond1066}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    // ROM 3 loses all five settings, with 271 going from 257 to 264. ROM 1 with 4112 at 2 keeps
    // its folding, because the stapler is not in the Fold mode, but still loses the print mode.
    // ROM 4 loses only 963 and 967, and ROM 5 loses nothing. An absent version clears 963 and 967
    // and leaves the fold alone. The last two rows must be refused with the finisher rule's name.
    RunOptionCases({
        {"ROM 3", With(fold, {{1029, 3}}), 1, {{4097, 0}, {4112, 0}, {271, 264}, {963, 0}, {967, 0}}},
        {"ROM 1, the saddle stapler not folding", With(fold, {{1029, 1}, {4112, 2}}), 1,
         {{4097, 5}, {4112, 2}, {271, 264}, {963, 0}}},
        {"ROM 4", With(fold, {{1029, 4}}), 1, {{4097, 5}, {4112, 1}, {271, 257}, {963, 0}, {967, 0}}},
        {"ROM 5", With(fold, {{1029, 5}}), 1, {{4097, 5}, {4112, 1}, {271, 257}, {963, 1}, {967, 1}}},
        {"no ROM version", With(fold, {{1029, kAbsent}}), 1, {{4112, 1}, {963, 0}, {967, 0}}},
        {"finisher 4 without the booklet tray", {{807, 4}, {794, 0}}, 1},
        {"finisher 3 with the folded-paper tray", {{807, 3}, {794, 1}, {793, 1}}, 0, {},
         "FINISHERtoOPTION_BOOKLET_TRAY"},
        {"no finisher, folded-paper tray", {{807, 0}, {794, 0}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
    });
  }
}

// The ROM adjustment looks its five targets up, then asks the ROM version once for each of its two steps.
TEST_F(GrivoltVup, RomAdjustmentAsksTheVersionOncePerStep) {
  const std::vector<Item> fold = {{4097, 5}, {4112, 1}, {271, 257}, {963, 1}, {967, 1}};
  // The expected opening order of reads: the five targets, and only then the ROM version.
  const std::vector<DWORD> first = {4097, 4112, 271, 963, 967, 1029};
  for (int d : {kFirst1064, kSecond1066}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    GrivoltVupItems();
    ASSERT_NE(Open(), nullptr);
    CAttrConverter* rom = ConverterNamed(h->object->deviceConverters, "DEVAC_ROMVERSION");
    ASSERT_NE(rom, nullptr);
    // The count of 2 for item 1029 holds for all five versions, including 5, where nothing is
    // reset. Each of the two steps, fold with print mode and duplex with tab print, asks for
    // itself.
    for (LONG version : {1, 2, 3, 4, 5}) {
      ExpectCallReads("ROM " + std::to_string(version), [&](CAttrSet* set) { return rom->Convert(0, nullptr, set); },
                      {{"1029", {1029}}}, {.items = With(fold, {{1029, version}}), .answer = 1, .counts = {2},
                                           .first = first});
    }
    // With item 1029 absent the expected count is 0 and the answer is still 1. The missing version
    // counts as too old for 963 and 967, but not as a reason to reset the fold or the print mode.
    ExpectCallReads("no ROM version", [&](CAttrSet* set) { return rom->Convert(0, nullptr, set); }, {{"1029", {1029}}},
                    {.items = fold, .answer = 1, .counts = {0}, .after = {{4097, 5}, {4112, 1}, {271, 257}, {963, 0}, {967, 0}}});
    Close();
  }
}

TEST_F(GrivoltVup, DeviceFieldsRead) {
  // The bin fields are two bytes wide and follow items 813 to 822 in order. Item 816 is therefore
  // at offset (816 - 813) * 2 = 6 and item 822 at 18, the offsets added to kBins below.
  constexpr size_t kSorter = offsetof(DeviceInfo, sMailBoxSorter), kBins = offsetof(DeviceInfo, sOutBinCapsMailN);
  constexpr size_t kRom = offsetof(DeviceInfo, sRomVersion);
  // A ROM version of 6 is outside the known range and is reported as 0. On the 1066 printers the
  // sorter and the bins are reported as 0 even when their items are 1, while the 1064 printers
  // pass them through.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {kFirst1064, {{{1029, 5}}, kRom, 5}},
      {kFirst1064, {{{1029, 6}}, kRom, 0}},
      {kSecond1066, {{{1029, 3}}, kRom, 3}},
      {kFirst1064, {{{772, 1}}, kSorter, 1}},
      {kFirst1064, {{{816, 1}}, kBins + 6, 1}},
      {kFirst1066, {{{772, 1}}, kSorter, 0}},
      {kFirst1066, {{{813, 1}}, kBins, 0}},
      {kSecond1066, {{{822, 1}}, kBins + 18, 0}},
      {kSecond1064, {{{822, 1}}, kBins + 18, 1}},
      {kSecond1066, {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 1}},
  };
  RunOnDrivers(DriverRows(), cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

TEST_F(GrivoltVup, DeviceRecordWritten) {
  // The sorter needs finisher 3 with the booklet tray.
  std::vector<Item> bins = {{807, 3}, {794, 1}, {772, 1}};
  // All ten bins start at 1, so a bin that the record switches off stands out, and its neighbours
  // show whether anything else was touched.
  for (DWORD id = 813; id <= 822; ++id) bins.push_back({id, 1});
  // Record values are not plain copies of the items. Index 3 of the bin array is item 813 + 3 =
  // 816, and the value 2 there means off, so 816 becomes 0 while 815 stays 1. Numbers out of range
  // are skipped without refusing the update: ROM version 6 leaves 2 in place, and password length
  // 13 leaves 4, although lengths 0 and 12 are both written.
  const std::vector<OnDriver<DeviceCase>> cases = {
      {kFirst1064, {"sorter and bins", [](DeviceInfo& d) { d.sMailBoxSorter = 1, d.sOutBinCapsMailN[3] = 2; }, 1,
                    {{772, 1}, {816, 0}, {815, 1}}, {}, bins}},
      {kSecond1066, {"no sorter written", [](DeviceInfo& d) { d.sMailBoxSorter = 2, d.sOutBinCapsMailN[3] = 2; },
                     1, bins, {}, bins}},
      {kFirst1066, {"ROM version 5", [](DeviceInfo& d) { d.sRomVersion = 5; }, 1, {{1029, 5}}, {}, {{1029, 2}}}},
      {kFirst1066, {"ROM version 6 writes nothing", [](DeviceInfo& d) { d.sRomVersion = 6; }, 1, {{1029, 2}}, {},
                    {{1029, 2}}}},
      {kSecond1064, {"password length 12", [](DeviceInfo& d) { d.sMinLengthPassword = 12; }, 1, {{811, 12}}}},
      {kSecond1064, {"password length 13 writes nothing", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1,
                     {{811, 4}}, {}, {{811, 4}}}},
      {kFirst1064, {"password length 0", [](DeviceInfo& d) { d.sMinLengthPassword = 0; }, 1, {{811, 0}}, {},
                    {{811, 4}}}},
      {kFirst1064, {"copy source, memory, job boxes",
                    [](DeviceInfo& d) {
                      // These seven fields, in this order, lead to the seven items expected below.
                      // Some values shift on the way: 3 in sCopyDefaultSource becomes 2 in item
                      // 1055, 9 in sMemorySelect becomes 3 in 803, and 2 in sDefaultJBAType
                      // becomes 1 in 1108.
                      d.sCopyDefaultSource = 3, d.sMemorySelect = 9, d.sEnableJBA = 1, d.sDefaultJBAType = 2;
                      d.sCustomizeUserPrompt = 3, d.sRestrictColorMode = 1, d.sMetafileSpooling = 1;
                    },
                    1, {{1055, 2}, {803, 3}, {1107, 1}, {1108, 1}, {812, 2}, {1106, 1}, {1026, 1}}}},
      {kSecond1066, {"no mail-box finisher: no finisher, booklet tray or punch unit",
                     [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 4, d.sPanchHoleSetting = 1; }, 1,
                     {{1058, 0}, {807, 0}, {794, 0}}, {}, {{1058, 2}, {807, 4}, {794, 1}}}},
  };
  RunOnDrivers(DriverRows(), cases, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });
}

// On the Windows 9x family neither the colour restriction nor metafile spooling nor the header setting is
// written.
TEST_F(GrivoltVup, NtFieldsOnTheNtFamilyOnly) {
  // The family is switched before any driver is installed, so installation and update both run
  // under it.
  Use9xFamily();
  for (int d : {kFirst1064, kSecond1066}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    // The same two fields for colour and metafile write 1 in DeviceRecordWritten, so the zeros
    // here come from the system family alone. Inside the lambda, d is the record and hides the
    // loop's driver index.
    RunDeviceCases({
        {"colour, metafile, header",
         [](DeviceInfo& d) { d.sRestrictColorMode = 1, d.sMetafileSpooling = 1, d.sHeaderPrintSetting = 1; }, 1,
         {{1106, 0}, {1026, 0}, {1042, 0}, {803, 1}}},
    });
  }
}

// Texts and passwords over their limits refuse the update.
TEST_F(GrivoltVup, TextsAndPasswordsWithinTheirFields) {
  for (int d : {kFirst1066, kSecond1064}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    // Unlike a number out of range, a text that does not fit refuses the whole update with 0, and
    // the old text stays. The unterminated text fills 26 bytes from 1494, that is up to 1520,
    // where the last row's password begins. For the passwords, 12 characters plus the zero make 13
    // bytes and pass, while 13 characters plus the zero make 14 and are refused.
    RunDeviceCases({
        {"a text over its limit",
         [](DeviceInfo& r) {
           // The offset is a raw byte position in the record, so it must follow a change in the
           // layout of DeviceInfo. The 34 bytes are 33 letters and the closing zero, which makes
           // the text too long rather than unterminated.
           std::memcpy(reinterpret_cast<char*>(&r) + 416, std::string(33, 'n').c_str(), 34);
           // This field is valid on its own. Item 1028 staying at 0 shows that the refused text
           // keeps it from being written as well.
           r.sAppLink = 1;
         },
         0, {{1028, 0}}, {{1025, "was"}}},
        {"a text without its zero", [](DeviceInfo& r) { std::memset(reinterpret_cast<char*>(&r) + 1494, 'x', 26); },
         0, {}, {{1084, "was"}}},
        {"a password at its limit",
         [](DeviceInfo& r) { std::memcpy(reinterpret_cast<char*>(&r) + 739, "123456789012", 13); }, 1, {},
         {{36866, "123456789012"}}},
        {"a password over its limit",
         [](DeviceInfo& r) { std::memcpy(reinterpret_cast<char*>(&r) + 1520, "1234567890123", 14); }, 0, {},
         {{36871, "pw"}}},
    });
  }
}

// The folding and saddle-stapler rows of both generations are tried in order after the targets, each row asking
// its condition only when its word is the value.
TEST_F(GrivoltVup, RowsAskTheirConditionsWithTheirWords) {
  for (int d : {kFirst1064, kSecond1064}) {
    SCOPED_TRACE(kDrivers[d].what);
    Use(d);
    GrivoltVupItems();
    ASSERT_NE(Open(), nullptr);
    ExpectRefusedWordReads(*h->object, {
        {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
        {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097}},
    });
    const std::vector<DWORD> folding = {4097, 4112, 320, 326, 497}, saddle = {4112, 320, 326, 4097};
    // FoldingFolioMulti has three rows, which explains the repeated reads. With 794 at 1, 320 at 0
    // and ROM 1, the first row asks 794 and 320 and fails, then the other two each ask 794 and
    // 1029 and fail as well. The result is 0 with nothing written. Fold asks the ROM version only
    // after 794 has passed.
    RunConverterReads(*h->object, {
        {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 1}, {1029, 1}}), 0,
         Then(folding, {794, 320, 794, 1029, 794, 1029})},
        {"AC_Folding", 1172, "FoldingZ", AtZero(folding, {{793, 0}}), 0, Then(folding, {793})},
        {"AC_UseSaddleStapler", 1165, "Fold", AtZero(saddle, {{794, 1}, {1029, 3}}), 0, Then(saddle, {794, 1029})},
        {"AC_UseSaddleStapler", 1165, "Yes", AtZero(saddle, {{794, 0}}), 0, Then(saddle, {794})},
    });
    Close();
  }
}

}  // namespace
