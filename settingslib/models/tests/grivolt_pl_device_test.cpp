// The device methods of the Grivolt language classes, the production printers' second and third classes and
// the printer class: user papers, the job owner, the status and device records read back, and the device
// record written with its texts, passwords and fax block.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_fax.h"
#include "settingslib/models/grivolt/grivolt_printer.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltPL2DriverName;

// Copies the text with its terminating zero to a byte offset of the record. Nothing here checks
// the field's size, so a text over its limit can run on into the bytes that follow; the caller
// must keep the copy inside the record.
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

// The device items a record is written to, at start values, over a class's own items.
void DeviceItems() {
  // The loop sets 1062 and 803 to 0 along with the rest, and the lines after it give them their
  // real start values. Ahead of the loop those values would be lost.
  for (DWORD id : {773u, 1031u, 1028u, 1032u, 1037u, 1026u, 1050u, 1055u, 1062u, 803u, 1042u, 1067u, 1068u, 1072u,
                   1074u, 1076u, 1069u, 1073u, 1075u, 1077u, 1087u, 1082u, 799u, 793u, 1106u, 1058u})
    SetInt(id, 0);
  // Starts at 10 so that a class without a booklet count shows: its update asks for 25 and must
  // still find 10 here, while MonoPL ends at 25.
  SetInt(1062, 10);
  SetInt(803, 1);
  SetInt(770, 1);
  // Recognisable old texts, since an empty one could not show whether a refused update left the
  // item alone or cleared it.
  for (DWORD id : {1025u, 1033u, 1051u, 1054u, 1070u, 1083u, 1071u, 1084u}) SetText(id, "was");
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "was-stored");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
}
// The comma operator fixes the order in these helpers: the class's own items first, DeviceItems
// last, so that the start values win where both set the same item.
void MonoPLDevice() { GrivoltMonoPLItems(), DeviceItems(); }
void MonoPLFaxDevice() { GrivoltMonoPLFaxItems(), DeviceItems(); }
void PLDevice() { GrivoltPLAItems(), DeviceItems(); }
void PLFaxDevice() { GrivoltPLAFaxItems(), DeviceItems(); }
void PL2Device() { GrivoltPL2Items(), DeviceItems(); }
void PL2FaxDevice() { GrivoltPL2Items(), GrivoltFaxItems(), DeviceItems(); }

// One driver of each class with device methods of its own, printer and fax.
struct Driver {
  const char* what;
  std::string name;
  const char* version;
  void (*items)();
  // FaxBlockWritten uses this to choose between fax items that are written and fax items that keep
  // their start values.
  bool fax = false;
};
// These are indexes into Drivers(), so both lists must keep the same order: kPL2 is 4 and has to
// find the "PL2" row as the fifth entry. A row inserted in one list alone would run the later
// cases on another class without a compile error.
enum { kMonoPL, kMonoPLFax, kPL, kPLFax, kPL2, kPL2Fax, kPrinter };
const std::vector<Driver>& Drivers() {
  static const std::vector<Driver> drivers = {
      {"MonoPL", catalogue::GrivoltMonoDriverName(0), "2.5.38.1", MonoPLDevice},
      {"MonoPL fax", catalogue::GrivoltMonoFaxDriverName(3), "2.5.40.0", MonoPLFaxDevice, true},
      {"PL", GrivoltPL2DriverName(0), "2.5.47.1", PLDevice},
      {"PL fax", FaxName(GrivoltPL2DriverName(4)), "2.5.47.1", PLFaxDevice, true},
      {"PL2", GrivoltPL2DriverName(2), "2.6.0.4", PL2Device},
      {"PL2 fax", FaxName(GrivoltPL2DriverName(1)), "2.6.0.4", PL2FaxDevice, true},
      {"Printer", catalogue::GrivoltPrinterDriverName(), "2.6.0.4", PL2Device},
  };
  return drivers;
}

class GrivoltPLDevice : public ModelTest {
 protected:
  void Use(int d) { Install(Drivers()[d].name, Drivers()[d].version, Drivers()[d].items); }
};

// A case gives the items to set, the offset of a status field and the value expected there. Item
// 4112 at 0, 1 and 2 must give 2, 3 and 1, so it is translated, while 555 at 2100 comes through
// unchanged. Item 447 at 1 gives 4 on PL2 but 0 on Printer, so the field at 350 tells the two
// classes apart.
TEST_F(GrivoltPLDevice, StatusFields) {
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {kMonoPL, {{{4112, 1}}, 338, 3}},
      {kMonoPL, {{{4112, 2}}, 338, 1}},
      {kMonoPL, {{{4112, 0}}, 338, 2}},
      {kMonoPL, {{{500, 1}}, 228, 1}},
      {kMonoPLFax, {{{500, 0}}, 228, 2}},
      {kPL, {{{271, 1288}}, 102, 7}},
      {kPL, {{{271, 776}}, 102, 5}},
      {kPL, {{{271, 100}}, 102, 0}},  // no row
      {kPL, {{{4112, 1}}, 338, 3}},
      {kPLFax, {{{500, 1}}, 228, 1}},
      {kPL2, {{{447, 1}}, 350, 4}},
      {kPL2, {{{4098, 1}}, 354, 2}},
      {kPL2, {{{497, 1}}, 340, 1}},
      {kPL2, {{{554, 0}}, 1080, 2}},
      {kPL2, {{{555, 2100}}, 1082, 2100}},
      {kPL2Fax, {{{556, 2970}}, 1084, 2970}},
      {kPL2, {{{271, 257}}, 102, 6}},  // the second class's fields below
      {kPrinter, {{{447, 1}}, 350, 0}},
      {kPrinter, {{{497, 1}}, 340, 1}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<RecordFieldCase>& c) { RunStatusFields(c); });
}

// Each class's status reader ends with its answer as a "Result" line.
TEST_F(GrivoltPLDevice, StatusTracesItsResult) {
  for (size_t d = 0; d < Drivers().size(); ++d) {
    SCOPED_TRACE(Drivers()[d].what);
    Use(static_cast<int>(d));
    StartItems();
    // Opened before the sink scope begins, so that the lines of opening the driver stay out of the
    // comparison.
    ASSERT_NE(Open(kLogTrace), nullptr);
    {
      SinkScope s;
      const int depth = TraceDepth();
      PrintStatus status{};
      EXPECT_EQ(h->object->GetStatus(&status), 1);
      // The whole list is compared, so an extra line of the reader's own or a missing closing
      // brace fails as much as a wrong result does.
      EXPECT_EQ(OwnTraceLines(s.sink, depth),
                (std::vector<std::string>{"サポート可能な全印刷情報の取得{", "Result:True", "}"}));
    }
    Close();
  }
}

// Items such as 783 and 784 come back as 1 for on and 2 for off, and 1044 comes back one higher, 2
// as 3. An expected 0 has two causes: a value the class has no row for, as 1029 at 3 on MonoPL, or
// a field the class does not fill, as the finisher on a fax driver.
TEST_F(GrivoltPLDevice, DeviceFieldsRead) {
  constexpr size_t kRom = offsetof(DeviceInfo, sRomVersion), kBig = offsetof(DeviceInfo, sBigTray);
  constexpr size_t kFinisher = offsetof(DeviceInfo, sFinisherTray), kFolded = offsetof(DeviceInfo, sFoldedPaperTray);
  constexpr size_t kPunch = offsetof(DeviceInfo, sPanchHoleSetting);
  constexpr size_t kColour = offsetof(DeviceInfo, sRestrictColorMode);
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {kMonoPL, {{{1029, 1}}, kRom, 1}},
      {kMonoPL, {{{1029, 3}}, kRom, 0}},
      {kMonoPL, {{{810, 1}}, kBig, 1}},
      {kMonoPL, {{{810, 0}, {769, 1}}, kBig, 2}},
      {kMonoPL, {{}, offsetof(DeviceInfo, sDuplex), 1}},
      {kMonoPL, {{{1081, 1}}, offsetof(DeviceInfo, sFaxSendPopUp), 0}},  // no fax block for a printer
      // A fax driver: its fax options, and no printer fields.
      {kMonoPLFax, {{{1081, 1}}, offsetof(DeviceInfo, sFaxSendPopUp), 1}},
      {kMonoPLFax, {{{1043, 0}}, offsetof(DeviceInfo, sFaxSendMarker), 2}},
      {kMonoPLFax, {{{1044, 2}}, offsetof(DeviceInfo, sFaxPrintReport), 3}},
      {kMonoPLFax, {{{783, 1}}, offsetof(DeviceInfo, sFaxLineExtentionKit), 1}},
      {kMonoPLFax, {{{784, 0}}, offsetof(DeviceInfo, sFaxG4Kit), 2}},
      {kMonoPLFax, {{{785, 1}}, offsetof(DeviceInfo, sFaxExtMemory), 1}},
      {kMonoPLFax, {{}, offsetof(DeviceInfo, sDuplex), 0}},
      {kMonoPLFax, {{}, offsetof(DeviceInfo, sHardDisk), 0}},
      {kMonoPLFax, {{{810, 1}}, kBig, 0}},
      {kMonoPLFax, {{{1029, 2}}, kRom, 0}},
      {kMonoPLFax, {{{807, 3}}, kFinisher, 0}},
      {kPL, {{{810, 3}}, kBig, 3}},
      {kPL, {{{810, 1}}, kBig, 1}},
      {kPL, {{{1029, 4}}, kRom, 4}},
      {kPLFax, {{{1044, 1}}, offsetof(DeviceInfo, sFaxPrintReport), 2}},
      {kPLFax, {{{1029, 4}}, kRom, 0}},
      {kPL2, {{{807, 4}}, kFinisher, 4}},
      {kPL2, {{{807, 0}}, kFinisher, 2}},
      {kPL2, {{{1058, 0}}, kPunch, 3}},
      {kPL2, {{{1058, 2}}, kPunch, 1}},
      {kPL2, {{{793, 1}}, kFolded, 1}},
      {kPL2, {{{1106, 0}}, kColour, 2}},
      {kPL2, {{{1029, 3}}, kRom, 3}},
      {kPL2Fax, {{{807, 4}}, kFinisher, 0}},
      {kPL2Fax, {{{793, 1}}, kFolded, 0}},
      {kPL2Fax, {{{1106, 1}}, kColour, 0}},
      {kPL2Fax, {{{1081, 1}}, offsetof(DeviceInfo, sFaxSendPopUp), 1}},
      {kPrinter, {{{793, 1}}, kFolded, 0}},
      {kPrinter, {{{1029, 4}}, kRom, 0}},
      {kPrinter, {{{807, 4}}, kFinisher, 4}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// The option fields each class writes, through its own tables and finisher fields.
TEST_F(GrivoltPLDevice, DeviceRecordWritten) {
  // A case holds its description, the change to the record, the expected answer, the items and
  // texts expected afterwards and, last, items set beforehand. That last list matters where 0 is
  // expected: on PL2 the items 1058, 807 and 794 start at 2, 4 and 1, so finding 0 proves that
  // they were cleared although the record asks for finisher 4 and punch setting 1.
  const std::vector<OnDriver<DeviceCase>> cases = {
      {kMonoPL, {"ROM version and large tray", [](DeviceInfo& d) { d.sRomVersion = 1, d.sBigTray = 1; }, 1,
                 {{1029, 1}, {810, 1}}}},
      {kMonoPL, {"ROM version 4 has no row", [](DeviceInfo& d) { d.sRomVersion = 4; }, 1, {{1029, 2}}}},
      {kMonoPL, {"no mail-box finisher", [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 3; }, 1,
                 {{807, 0}, {794, 0}}}},
      {kMonoPL, {"booklets", [](DeviceInfo& d) { d.sMaxBookletNumber = 25; }, 1, {{1062, 25}}}},
      {kPL, {"large tray kind 3 and ROM version 4", [](DeviceInfo& d) { d.sBigTray = 3, d.sRomVersion = 4; }, 1,
             {{810, 3}, {1029, 4}}}},
      {kPL, {"half speed", [](DeviceInfo& d) { d.sHalfSpeed = 1; }, 1, {{799, 1}}}},
      {kPL, {"no booklet count", [](DeviceInfo& d) { d.sMaxBookletNumber = 25; }, 1, {{1062, 10}}}},
      {kPL2, {"no mail-box finisher: no finisher, booklet tray or punch unit",
              [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 4, d.sPanchHoleSetting = 1; }, 1,
              {{1058, 0}, {807, 0}, {794, 0}}, {}, {{1058, 2}, {807, 4}, {794, 1}}}},
      {kPL2, {"the caller's finisher and punch unit",
              [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 4, d.sPanchHoleSetting = 1; }, 1,
              {{1058, 2}, {807, 4}}}},
      {kPL2, {"folded-paper tray on finisher kind 4, colour restriction and ROM version 3",
              [](DeviceInfo& d) {
                // With finisher kind 4 the tray is accepted and 793 becomes 1. The next case asks
                // for the same tray with kind 3 and gets 0, with 793 and 807 both at 0, so a
                // refusal leaves no half-made change.
                d.sMailBoxFinisher = 1, d.sFinisherTray = 4, d.sFoldedPaperTray = 1, d.sRestrictColorMode = 1;
                d.sRomVersion = 3;
              },
              1, {{807, 4}, {793, 1}, {1106, 1}, {1029, 3}}}},
      {kPL2, {"the folded-paper tray refused without finisher kind 4",
              [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sFoldedPaperTray = 1; }, 0,
              {{793, 0}, {807, 0}}}},
      {kPrinter, {"no mail-box finisher: the punch unit has no row and keeps its item",
                  [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sPanchHoleSetting = 2; }, 1,
                  {{1058, 1}, {807, 0}, {794, 0}}, {}, {{1058, 1}, {807, 3}, {794, 1}}}},
      {kPrinter, {"a finisher is kind 3", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 4; }, 1,
                  {{807, 3}}}},
      {kPrinter, {"no ROM version and no folded-paper tray",
                  [](DeviceInfo& d) {
                    // Here the tray is no reason to refuse: the answer is 1 and 793 is simply 0
                    // afterwards. ROM version 4 leaves 1029 at its start value 2, and punch
                    // setting 2 ends as 1058 at 1.
                    d.sMailBoxFinisher = 1, d.sRomVersion = 4, d.sFoldedPaperTray = 1, d.sPanchHoleSetting = 2;
                  },
                  1,
                  {{1029, 2}, {793, 0}, {1058, 1}}, {}, {{1029, 2}}}},
  };
  RunOnDrivers(Drivers(), cases, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });
}

// Texts within their fields and limits, and the password pairs, for every class: a text over its limit or
// without its zero in its field, or a password over its limit, refuses the update and nothing is written.
TEST_F(GrivoltPLDevice, TextsAndPasswordsWithinTheirFields) {
  const std::string n32(32, 'n'), n24(24, 'u');
  for (int driver : {kMonoPL, kMonoPLFax, kPL, kPLFax, kPL2, kPL2Fax, kPrinter}) {
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    // The missing zero is made with memset because PutText adds one: 25 bytes of 'x' at 774 leave
    // the field without an end. Two refusals also set sAppLink, and 1028 must stay 0, since
    // writing other fields before the texts are checked would leave a partial update.
    RunDeviceCases({
        {"texts at their limits", [&](DeviceInfo& d) { PutText(&d, 416, n32), PutText(&d, 1494, n24); }, 1, {},
         {{1025, n32}, {1084, n24}}},
        {"a text over its limit", [&](DeviceInfo& d) { PutText(&d, 679, n32 + "n"), d.sAppLink = 1; }, 0,
         {{1028, 0}}, {{1054, "was"}}},
        {"a text without its zero", [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 774, 'x', 25); },
         0, {}, {{1033, "was"}}},
        {"a password at its limit", [](DeviceInfo& d) { PutText(&d, 1428, "123456789012"); }, 1, {},
         {{36870, "123456789012"}}},
        {"a password over its limit", [](DeviceInfo& d) { PutText(&d, 1746, "1234567890123"), d.sAppLink = 1; },
         0, {{1028, 0}}, {{36865, "pw"}}},
        {"a stored form without its zero",
         [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1442, 'x', 18); }, 0, {}, {{1085, "was-stored"}}},
    });
  }
}

// The fax block of a fax driver's update; a printer's update leaves the fax items.
TEST_F(GrivoltPLDevice, FaxBlockWritten) {
  for (int driver : {kMonoPLFax, kPLFax, kPL2Fax, kMonoPL, kPL2}) {
    const bool fax = Drivers()[driver].fax;
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    // Start values that differ from the results, so that both a write and a clearing can be seen.
    // For the printer classes the same list is also the expected outcome.
    const std::vector<Item> before = {{783, 1}, {1310, 7}, {1046, 5}, {1048, 5}, {1049, 5}, {1081, 0}, {1044, 0}};
    // Item 1310 is expected in two halves: 0x103E7 is 1 in the high word and 999 in the low one
    // for sFaxExtMemory 1, and 0x101F4 is 1 and 500 for 2. The value 3 leaves the 7 it started
    // with.
    RunDeviceCases({
        {"kits, memory, marker, pop-up and report",
         [](DeviceInfo& d) {
           // Marker 2 must end as 1043 at 0 and report 3 as 1044 at 2, the same pairs that
           // DeviceFieldsRead checks in the other direction, so a change to one mapping needs the
           // other changed too.
           d.sFaxLineExtentionKit = 1, d.sFaxG4Kit = 1, d.sFaxExtMemory = 1, d.sFaxSendMarker = 2;
           d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3;
         },
         1,
         fax ? std::vector<Item>{{783, 1}, {784, 1}, {785, 1}, {1043, 0}, {1310, 0x103E7}, {1081, 1}, {1044, 2},
                                 {1046, 5}}
             : before,
         {}, before},
        {"the other memory; without the line-extension kit its items cleared",
         [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2, d.sFaxExtMemory = 2; }, 1,
         fax ? std::vector<Item>{{783, 0}, {1310, 0x101F4}, {1046, 0}, {1048, 0}, {1049, 0}} : before, {}, before},
        {"a memory value without a row writes no setting", [](DeviceInfo& d) { d.sFaxExtMemory = 3; }, 1,
         {{1310, 7}}, {}, before},
    });
  }
}

// User papers: the second class takes a short edge of 13 inches, the others refuse it.
TEST_F(GrivoltPLDevice, UserPapersAndJobOwner) {
  // With unit 2 the edges are in hundredths of an inch, so 1300 is 13 inches; with unit 1 they are
  // in tenths of a millimetre, so 3300 is 330 mm. The cases sit on the bounds: PL takes 1300 and
  // refuses 1301, Printer takes 1299 and refuses 1300.
  const std::vector<OnDriver<std::vector<UserFormCase>>> forms = {
      {kPL, {{3, 1921, 1300, 2, true}, {3, 1921, 1301, 2, false}, {3, 1480, 1000, 1, true}}},
      {kPLFax, {{3, 4881, 3300, 1, false}, {20, 4880, 3300, 1, true}}},
      {kPL2, {{3, 1921, 1300, 2, false}, {3, 4880, 3300, 1, true}, {21, 2970, 2100, 1, false}}},
      {kPrinter, {{3, 1921, 1300, 2, false}, {3, 1921, 1299, 2, true}}},
      {kMonoPL, {{3, 1921, 1300, 2, false}}},
  };
  RunOnDrivers(Drivers(), forms, [&](const std::vector<UserFormCase>& c) { RunUserForms(c); });
  for (int driver : {kPL, kPL2, kPrinter}) {
    SCOPED_TRACE(Drivers()[driver].what);
    Use(driver);
    RunJobOwners({{{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"}}, {.given = {{1067, 0}}});
  }
}

}  // namespace
