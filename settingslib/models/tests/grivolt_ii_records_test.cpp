// The status and device records of the Grivolt II classes: the fields read back, and the device record written
// with its memory by model id, finisher rule, mail-box bins, texts, passwords and fax block.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivoltii_vup.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltIIDriverName;

// The offset counts bytes from the start of the record, and the copy takes the closing zero along,
// so 24 characters put at 774 fill 25 bytes. Nothing here stops a longer text from running past
// its field; the over-limit cases rely on that.
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

// The device items a record is written to, at start values, over a class's own items.
void DeviceItems() {
  // Switches and choices start at 0, so a case that expects 1 or 2 afterwards proves that the
  // update wrote the item.
  for (DWORD id : {773u, 1031u, 1028u, 1032u, 1037u, 1026u, 1050u, 1055u, 1042u, 1067u, 1068u, 1072u, 1074u, 1076u,
                   1069u, 1073u, 1075u, 1077u, 1087u, 1082u, 799u, 793u, 1106u, 1058u, 1107u, 1029u, 811u})
    SetInt(id, 0);
  // These two start at 1 instead: 770 so that a written 0 shows, 803 so that a memory value
  // without a row can be seen to leave it alone.
  SetInt(803, 1);
  SetInt(770, 1);
  // The start texts differ from those the cases put in, so finding one again after a refused
  // update means the item was not touched.
  for (DWORD id : {1025u, 1033u, 1051u, 1054u, 1070u, 1083u, 1071u, 1084u}) SetText(id, "was");
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "was-stored");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
}
// The comma runs the class's own items first; DeviceItems must come last, because its start values
// replace theirs where both set the same id.
void IIDevice() { GrivoltIIItems(), DeviceItems(); }
void IIFaxDevice() { GrivoltIIItems(), GrivoltFaxItems(), DeviceItems(); }

// One driver of each class and memory group.
struct Driver {
  const char* what;
  std::string name;
  const char* version;
  void (*items)();
  bool fax = false;
};
// Indices into the list of Drivers(), so both must keep the same order; a row inserted in one
// alone would run cases on the wrong driver.
enum { kII1147, kII1150, kIIFax, kVup1147, kVup1150 };
const std::vector<Driver>& Drivers() {
  static const std::vector<Driver> drivers = {
      {"II 1147", GrivoltIIDriverName(4), "2.6.0.4", IIDevice},
      {"II 1150", GrivoltIIDriverName(1), "2.6.0.4", IIDevice},
      {"II fax 1156", FaxName(GrivoltIIDriverName(1)), "2.6.0.4", IIFaxDevice, true},
      {"II version-up 1147", GrivoltIIDriverName(4), "2.6.9.0", IIDevice},
      {"II version-up 1150", GrivoltIIDriverName(1), "2.6.9.0", IIDevice},
  };
  return drivers;
}

class GrivoltIIRecords : public ModelTest {
 protected:
  void Use(int d) { Install(Drivers()[d].name, Drivers()[d].version, Drivers()[d].items); }
  // Objects made from now on take the version code of that Windows version; TearDown ends it.
  void UseWindows(DWORD major, DWORD minor) {
    plat::MachineInfo info;
    info.major = major;
    info.minor = minor;
    machine.SetMachine(info);
    // Drops a code kept from earlier; without this the next call would return that one and the new
    // version would have no effect.
    ResetOsVersionCodeForTests();
    GetOsVersionCode();
    machine.SetMachine(plat::MachineInfo{});
  }
};

TEST_F(GrivoltIIRecords, StatusFields) {
  // Each case gives the items to set, the byte offset of a field in the status record and the
  // value expected there. Switches come back as 1 for on and 2 for off, so 0 stays free for a
  // field that is not reported or a value with no row: 4114 at 12 gives 4, at 24 gives 6, at 7
  // gives 0.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {kII1147, {{{963, 1}}, 1086, 1}},
      {kII1147, {{{963, 0}}, 1086, 2}},
      {kII1147, {{{4114, 12}}, 1090, 4}},
      {kII1147, {{{4114, 24}}, 1090, 6}},
      {kII1147, {{{4114, 7}}, 1090, 0}},  // no row
      {kII1147, {{{967, 0}}, 1092, 2}},
      {kII1147, {{{265, 7}}, 24, 1}},
      {kII1147, {{{265, 2}}, 24, 4}},
      {kII1147, {{{265, 284}}, 24, 20}},
      {kII1147, {{{265, 5}}, 24, 0}},
      {kII1147, {{{320, 2}, {326, 259}}, 320, 0}},
      {kII1147, {{}, 190, 0}},
      {kII1147, {{}, 198, 0}},
      {kII1147, {{{447, 1}}, 350, 4}},  // the base's fields below
      {kIIFax, {{{967, 1}}, 1092, 1}},
      {kIIFax, {{{265, 262}}, 24, 5}},
      {kVup1150, {{{963, 1}, {506, 1}}, 1086, 1}},
      {kVup1150, {{{506, 1}}, 1050, 1}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<RecordFieldCase>& c) { RunStatusFields(c); });
}

TEST_F(GrivoltIIRecords, DeviceFieldsRead) {
  // The bins are two-byte values that follow item 813 in order: kBins + 6 is bin 3, item 813 + 3 =
  // 816, and kBins + 18 is bin 9, item 822.
  constexpr size_t kBins = offsetof(DeviceInfo, sOutBinCapsMailN);
  // Record values are often not the item's own: 1055 at 0 reads as 2 and at 2 as 3, and 812 at 0
  // reads as 1, while the password length in 811 passes unchanged.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {kII1147, {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 1}},
      {kII1147, {{{772, 0}}, offsetof(DeviceInfo, sMailBoxSorter), 2}},
      {kII1147, {{{1055, 0}}, offsetof(DeviceInfo, sCopyDefaultSource), 2}},
      {kII1147, {{{1055, 2}}, offsetof(DeviceInfo, sCopyDefaultSource), 3}},
      {kII1147, {{{1108, 2}}, offsetof(DeviceInfo, sDefaultJBAType), 3}},
      {kII1147, {{{811, 12}}, offsetof(DeviceInfo, sMinLengthPassword), 12}},
      {kII1147, {{{812, 0}}, offsetof(DeviceInfo, sCustomizeUserPrompt), 1}},
      {kII1147, {{{816, 1}}, kBins + 6, 1}},
      {kII1147, {{{822, 0}}, kBins + 18, 2}},
      {kII1147, {{{1029, 3}}, offsetof(DeviceInfo, sRomVersion), 0}},
      {kII1147, {{{807, 4}}, offsetof(DeviceInfo, sFinisherTray), 4}},  // the base's
      {kII1147, {{}, offsetof(DeviceInfo, sSideTray), 0}},
      {kII1147, {{}, offsetof(DeviceInfo, sStapleFinisher), 0}},
      // A fax driver reports no job box, mail box, copy source, punch unit or half speed.
      {kIIFax, {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 0}},
      {kIIFax, {{{772, 1}}, offsetof(DeviceInfo, sMailBoxSorter), 0}},
      {kIIFax, {{{813, 1}}, kBins, 0}},
      {kIIFax, {{{822, 1}}, kBins + 18, 0}},
      {kIIFax, {{{1055, 1}}, offsetof(DeviceInfo, sCopyDefaultSource), 0}},
      {kIIFax, {{{1058, 2}}, offsetof(DeviceInfo, sPanchHoleSetting), 0}},
      {kIIFax, {{{799, 1}}, offsetof(DeviceInfo, sHalfSpeed), 0}},
      {kIIFax, {{{1108, 2}}, offsetof(DeviceInfo, sDefaultJBAType), 3}},
      {kIIFax, {{{1081, 1}}, offsetof(DeviceInfo, sFaxSendPopUp), 1}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// The option fields written through their tables; the memory by model id.
TEST_F(GrivoltIIRecords, DeviceRecordWritten) {
  // A case holds the edit to the record, the expected return value, the items and texts expected
  // afterwards, and start values that replace the usual ones. Those matter where the expected
  // value equals the usual start: on the 1150 models memory 3 must give 803 = 1, so the item
  // begins at 2. On the 1147 models the same memory 3 leaves 803 at its starting 1, and 4 gives 2.
  const std::vector<OnDriver<DeviceCase>> cases = {
      {kVup1147, {"memory 3 has no row for the first models", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1,
                  {{803, 1}}}},
      {kVup1147, {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 3}}}},
      {kVup1150, {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 1}}, {}, {{803, 2}}}},
      {kVup1150, {"the caller's finisher and trays",
                  [](DeviceInfo& d) {
                    // sMailBoxFinisher has to be 1 here, since with 2 the finisher rule would
                    // throw away the tray 4 and the booklet tray asked for beside it.
                    d.sMailBoxFinisher = 1, d.sFinisherTray = 4, d.sBookletTray = 1, d.sFoldedPaperTray = 1;
                    d.sMailBoxSorter = 2, d.sOutBinCapsMailN[1] = 1;
                  },
                  1, {{807, 4}, {794, 1}, {793, 1}, {772, 0}, {814, 1}}}},
      {kII1147, {"memory 3 has no row for the first models", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1,
                 {{803, 1}}}},
      {kII1147, {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 2}}}},
      {kII1150, {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 1}}, {}, {{803, 2}}}},
      {kII1150, {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 3}}}},
      {kIIFax, {"a fax driver writes no memory", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 2}}, {},
                {{803, 2}}}},
      {kII1147, {"the offset tray's value stands",
                 [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; }, 1, {{770, 0}}}},
      {kII1147, {"copy source, job boxes, prompt and password length",
                 [](DeviceInfo& d) {
                   // The reverse of the reading tables: copy source 3 is stored as 2, box type 3
                   // as 2 and prompt 2 as 1.
                   d.sCopyDefaultSource = 3, d.sEnableJBA = 1, d.sDefaultJBAType = 3, d.sCustomizeUserPrompt = 2;
                   d.sMinLengthPassword = 12;
                 },
                 1, {{1055, 2}, {1107, 1}, {1108, 2}, {812, 1}, {811, 12}}}},
      {kII1147, {"a password length past 12 writes nothing", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1,
                 {{811, 5}}, {}, {{811, 5}}}},
      {kII1147, {"mail-box bins",
                 [](DeviceInfo& d) { d.sOutBinCapsMailN[0] = 1, d.sOutBinCapsMailN[3] = 2, d.sOutBinCapsMailN[9] = 1; },
                 1, {{813, 1}, {816, 0}, {822, 1}}, {}, {{816, 1}}}},
      {kII1147, {"no mail-box finisher: no finisher, booklet tray or punch unit",
                 [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 4, d.sPanchHoleSetting = 1; }, 1,
                 {{773, 0}, {1058, 0}, {807, 0}, {794, 0}}, {}, {{1058, 2}, {807, 4}, {794, 1}}}},
      {kII1147, {"the caller's finisher, punch unit and folded-paper tray",
                 [](DeviceInfo& d) {
                   d.sMailBoxFinisher = 1, d.sFinisherTray = 4, d.sPanchHoleSetting = 1, d.sBookletTray = 1;
                   d.sFoldedPaperTray = 1, d.sHalfSpeed = 1;
                 },
                 1, {{1058, 2}, {807, 4}, {794, 1}, {793, 1}, {799, 1}}}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });
}

// The finisher rule changes the caller's record: without the mail-box finisher it comes back with no finisher,
// booklet tray or punch unit.
TEST_F(GrivoltIIRecords, TheFinisherRuleChangesTheCallersRecord) {
  for (int driver : {kII1147, kIIFax, kVup1150}) {
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    // Filling the record from the object first means the update below differs from the current
    // state just in the four fields changed by hand.
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    d.sMailBoxFinisher = 2, d.sFinisherTray = 4, d.sBookletTray = 1, d.sPanchHoleSetting = 1;
    EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
    // The record and the items use different codes for "none": 2 in the finisher and booklet
    // fields and 3 for the punch unit, against 0 in items 807, 794 and 1058.
    EXPECT_EQ(d.sFinisherTray, 2);
    EXPECT_EQ(d.sBookletTray, 2);
    EXPECT_EQ(d.sPanchHoleSetting, 3);
    EXPECT_EQ(Int(807), 0);
    EXPECT_EQ(Int(794), 0);
    EXPECT_EQ(Int(1058), 0);
    Close();
  }
}

// Texts within their fields and limits, and the password pairs: a text over its limit or without its zero in
// its field, or a password over its limit, refuses the update and nothing is written.
TEST_F(GrivoltIIRecords, TextsAndPasswordsWithinTheirFields) {
  const std::string n32(32, 'n'), n24(24, 'u');
  for (int driver : {kII1147, kIIFax, kVup1147}) {
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    // Where a refusal case also sets sAppLink, item 1028 must stay 0, which shows that the checks
    // run before the first write. Passwords may have 12 characters, 13 refuse. A password at 1746
    // goes with a stored form at 804: with an empty password the stored form is read, and its
    // missing zero refuses the update; with "new" it is skipped, so the same bad bytes do no harm
    // and 1063 keeps its text.
    RunDeviceCases({
        {"texts at their limits", [&](DeviceInfo& d) { PutText(&d, 416, n32), PutText(&d, 774, n24); }, 1, {},
         {{1025, n32}, {1033, n24}}},
        {"a text over its limit", [&](DeviceInfo& d) { PutText(&d, 774, n24 + "u"), d.sAppLink = 1; }, 0,
         {{1028, 0}}, {{1033, "was"}, {36865, "pw"}}},
        {"a text without its zero", [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1368, 'x', 34); },
         0, {}, {{1070, "was"}}},
        {"a password at its limit", [](DeviceInfo& d) { PutText(&d, 715, "123456789012"); }, 1, {},
         {{36867, "123456789012"}, {1065, "was-stored"}}},
        {"a password over its limit", [](DeviceInfo& d) { PutText(&d, 1746, "1234567890123"), d.sAppLink = 1; },
         0, {{1028, 0}}, {{36865, "pw"}}},
        {"a stored form without its zero",
         [](DeviceInfo& d) { PutText(&d, 1746, ""), std::memset(reinterpret_cast<char*>(&d) + 804, 'x', 17); }, 0,
         {}, {{1063, "was-stored"}}},
        {"a stored form not read beside a new password",
         [](DeviceInfo& d) { PutText(&d, 1746, "new"), std::memset(reinterpret_cast<char*>(&d) + 804, 'x', 17); },
         1, {}, {{36865, "new"}, {1063, "was-stored"}}},
    });
  }
}

// The fax block of a fax driver's update; a printer's update leaves the fax items.
TEST_F(GrivoltIIRecords, FaxBlockWritten) {
  for (int driver : {kIIFax, kII1150}) {
    const bool fax = Drivers()[driver].fax;
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    // Serves both as start values and as the printer's expected result. 1310 begins at 7, which
    // neither memory choice writes (66535 for 1, 66036 for 2), and the three items at 5 show
    // whether the missing kit cleared them.
    const std::vector<Item> before = {{783, 1}, {785, 0}, {1310, 7}, {1046, 5}, {1048, 5}, {1049, 5}, {1044, 0}};
    RunDeviceCases({
        {"the larger memory, with the line-extension kit",
         [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1, d.sFaxExtMemory = 1, d.sFaxPrintReport = 3; }, 1,
         fax ? std::vector<Item>{{783, 1}, {785, 1}, {1310, 66535}, {1044, 2}, {1046, 5}} : before, {}, before},
        {"the other memory; without the line-extension kit its items cleared",
         [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2, d.sFaxExtMemory = 2; }, 1,
         fax ? std::vector<Item>{{783, 0}, {1310, 66036}, {1046, 0}, {1048, 0}, {1049, 0}} : before, {}, before},
    });
  }
}

// The version-up class reports no device-mode buffer check on Windows Vista and 7, and not at all when its
// object is not initialised.
TEST_F(GrivoltIIRecords, VersionUpBufferCheckBySystem) {
  // Item 506 is on in every row, so the differing results come from the Windows version alone.
  struct Case {
    DWORD major, minor;
    SHORT want;
  } cases[] = {{6, 1, 0}, {6, 0, 0}, {5, 1, 1}, {10, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
    // Must come before the driver is used, because an object takes its version code when it is
    // made.
    UseWindows(c.major, c.minor);
    Use(kVup1147);
    const PrintStatus s = Status({{506, 1}});
    EXPECT_EQ(Word(&s, 1050), c.want);
    // Ends the pretended version within the turn, so the object built after the loop does not
    // inherit the last row's code.
    ResetOsVersionCodeForTests();
  }
  CQvDdmGrivoltII_Vup object(0, "Model", "D", kKindPrinter, 145, 1147, catalogue::kGrivoltIIVupMinVersion, 46);
  PrintStatus s;
  // The pattern makes an untouched field visible: GetStatus returns 0 and the word still reads
  // 0x1111, which neither a reported 0 nor 1 could give.
  std::memset(&s, 0x11, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 1050), 0x1111);
}

// The version-up class writes no fax option, even on an object made as a fax driver.
TEST_F(GrivoltIIRecords, VersionUpWritesNoFaxBlock) {
  InstallUnregistered<CQvDdmGrivoltII_Vup> fax(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.9.0",
                                               kKindFax, 145, 1150);
  // Set by hand because Use, which would install one of the listed drivers, is not called here.
  startItems = IIFaxDevice;
  // On the fax class the same memory and kit values would write 66036 to 1310 and clear 1046; here
  // they stay at 7 and 5. Item 803 moving to 3 proves the update ran, and that the memory is
  // written although the kind is fax.
  RunDeviceCases({
      {"memory and line-extension kit",
       [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxLineExtentionKit = 2, d.sFaxG4Kit = 1, d.sMemorySelect = 9; },
       1, {{785, 0}, {783, 0}, {784, 0}, {1310, 7}, {1046, 5}, {803, 3}}, {},
       {{785, 0}, {783, 0}, {784, 0}, {1310, 7}, {1046, 5}}},
  });
}

}  // namespace
