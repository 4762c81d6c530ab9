// The status and device records of CQvDdmGrivoltIII and its fax class, and their device update.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/models/tests/grivolt3_items.h"

namespace {

using namespace modeltest;

// The text is copied to a raw byte offset from the start of the record, with a zero byte after it
// unless `terminated` is false. No length is checked here, so offset, text and zero must fit
// inside DeviceInfo. Twenty-four characters at 774 fill bytes 774 to 797, and the zero lands at
// 798.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}
class GrivoltIIIRecords : public GrivoltIIITest {
 protected:
  // Printer name `n` (model id 1223 - n).
  void InstallPrinter(int n) { Install(catalogue::GrivoltIIIDriverName(n), "2.7.0.4", GrivoltIIIItems); }
};

// A row gives the items, a byte offset in the record and the value expected there. A value without
// an entry in its map comes out as 0: item 4118 gives 6 for 5 but 0 for 6, and item 388 gives 0
// for 9.
TEST_F(GrivoltIIIRecords, StatusFields) {
  RunStatusFields({
      // Separator-sheet trays: Tray6 of either kind is 9, Tray2 3 and Tray3 4.
      {{{4116, 273}}, 1112, 9},
      {{{4116, 11}}, 1112, 9},
      {{{4116, 2}}, 1112, 4},
      {{{4116, 3}}, 1112, 3},
      {{{4116, 5}}, 1112, 0},
      {{{388, 48}}, 62, 32},
      {{{388, 16}}, 62, 100},
      {{{388, 9}}, 62, 0},
      {{{4102, 68}}, 904, 80},
      {{{968, 1}}, 1088, 1},
      {{{968, 0}}, 1088, 2},
      {{{4120, 3}}, 1092, 5},
      {{{4120, 0}}, 1092, 2},
      {{{4118, 5}}, 1114, 6},
      {{{4118, 6}}, 1114, 0},
      {{{4115, 18}}, 1116, 19},
      {{{4117, 150}}, 1118, 150},
      {{{4121, 2}}, 1136, 3},
      {{{4122, 9999}}, 1138, 9999},
      {{{4119, 254}}, 1140, 254},
      {{{4123, 2}}, 1142, 3},
      {{{972, 1}}, 1144, 2},
      // The base's fields stay where this generation writes nothing.
      {{{555, 1234}}, 1082, 1234},
  });
  // This count is wider than the fields above: 65000 read as a signed 16-bit number would be -536,
  // so four bytes are copied out and compared unsigned.
  const PrintStatus s = Status({{4124, 65000}});
  DWORD pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(pages, 65000u);
  // A missing item leaves the base's value.
  const PrintStatus missing = Status({{4116, kAbsent}});
  EXPECT_EQ(Word(&missing, 1112), 0);
}

TEST_F(GrivoltIIIRecords, DeviceFieldsByModelAndKind) {
  InstallPrinter(3);  // 1220: no finisher 4
  // A finisher value unknown to the model gives 0, while the stored value 0 gives 2, so the two
  // cases stay apart in the record.
  RunDeviceFields({{{{807, 4}}, offsetof(DeviceInfo, sFinisherTray), 0},
                   {{{807, 3}}, offsetof(DeviceInfo, sFinisherTray), 3},
                   {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 2}});
  InstallPrinter(5);  // 1218
  RunDeviceFields({{{{807, 4}}, offsetof(DeviceInfo, sFinisherTray), 4}});
  // The printer's record is taken as bytes before InstallFax changes the driver. It uses the same
  // two items as the first fax row, so the last check compares like with like: 1 for the fax, 0
  // for the printer.
  const std::vector<BYTE> printer = Device({{784, 1}, {785, 0}});
  // Word reads at an offset from data(), so an empty record has to stop the test here.
  ASSERT_FALSE(printer.empty());
  InstallFax();
  RunDeviceFields({{{{784, 1}, {785, 0}}, offsetof(DeviceInfo, sFaxExtMemory), 1},
                   {{{784, 1}}, offsetof(DeviceInfo, sFaxG4Kit), 0},
                   {{{783, 1}}, offsetof(DeviceInfo, sFaxLineExtentionKit), 0},
                   {{{797, 1}}, offsetof(DeviceInfo, sFaxUnit), 0},
                   // The fax model ids are not those without finisher 4.
                   {{{807, 4}}, offsetof(DeviceInfo, sFinisherTray), 4}});
  // The printer leaves the fax fields as the base wrote them.
  EXPECT_EQ(Word(printer.data(), offsetof(DeviceInfo, sFaxExtMemory)), 0);
}

TEST_F(GrivoltIIIRecords, DeviceUpdate) {
  // A row holds an edit of the record, the answer of the update and the items expected afterwards.
  // One text over its limit refuses the whole update: with 25 characters at 774, item 803 keeps 7
  // although sMemorySelect was changed as well.
  RunDeviceCases(
      {
          {"fields through their tables",
           [](DeviceInfo& d) {
             // The fields hold table codes, not the item values: sMemorySelect 9 is saved as 3 in
             // item 803, and sEnableJBA 2 is saved as 0 in item 1107. The password length 12 goes
             // through as 12.
             d.sMemorySelect = 9, d.sCopyDefaultSource = 3, d.sMailBoxSorter = 2, d.sMinLengthPassword = 12,
             d.sOutBinCapsMailN[9] = 2, d.sDefaultJBAType = 3, d.sEnableJBA = 2, d.sBigTray = 1;
           },
           1, {{803, 3}, {1055, 2}, {772, 0}, {811, 12}, {822, 0}, {1108, 2}, {1107, 0}, {810, 1}}, {},
           {{772, 1}, {822, 1}, {1107, 1}}},
          {"values without a row", [](DeviceInfo& d) { d.sMemorySelect = 5, d.sMinLengthPassword = 13; }, 1,
           {{803, 7}, {811, 4}}},
          // Model 1223 has no finisher 4: its table has no row for it.
          {"finisher 4 on a model without it", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 4; },
           1, {{807, 3}}},
          {"no mail-box finisher", [](DeviceInfo& d) {
             // With sMailBoxFinisher at 2 the tray, booklet and punch items are saved as 0,
             // whatever the three dependent fields ask for.
             d.sMailBoxFinisher = 2, d.sFinisherTray = 3, d.sBookletTray = 1, d.sPanchHoleSetting = 1;
           }, 1, {{807, 0}, {794, 0}, {1058, 0}}},
          {"a printer has no fax block", [](DeviceInfo& d) { d.sFaxSendMarker = 1, d.sFaxPrintReport = 3; }, 1,
           {{1043, 9}, {1044, 9}, {1310, 9}}},
          {"a user name at its limit", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"a user name over it: nothing saved",
           [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u')), d.sMemorySelect = 9, d.sEnableJBA = 1; }, 0,
           {{803, 7}, {1107, 0}}, {{1033, "stored"}}},
          {"a mail address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0,
           {}, {{1051, ""}}},
          {"password at its limit", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"password over it", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
          {"stored form of group 2", [](DeviceInfo& d) { PutText(d, 821, "form"); }, 1, {},
           {{1065, "form"}, {36867, "pw-2"}, {1052, "other"}}},
          {"group 2 emptied", [](DeviceInfo& d) { PutText(d, 715, ""), PutText(d, 821, ""); }, 1, {},
           {{36867, ""}, {1065, ""}, {1052, ""}}},
          {"group 4 emptied keeps no further item", [](DeviceInfo& d) { PutText(d, 1428, ""), PutText(d, 1442, ""); },
           1, {}, {{36870, ""}, {1085, ""}}},
          {"unchanged: every group kept", [](DeviceInfo&) {}, 1, {},
           {{36867, "pw-2"}, {1065, "old"}, {1052, "other"}, {36865, "pw-1"}, {36870, "pw-4"}, {1085, "form-4"}}},
      },
      [] {
        // The starting values differ from what the edits would save, so an item that was skipped
        // can be told from one that was written. Items 803 and 811 must still read 7 and 4 when a
        // field value has no row.
        Given({{803, 7}, {811, 4}, {1043, 9}, {1044, 9}, {1310, 9}, {807, 3}, {1055, 0}, {1107, 0}});
        SetText(1033, "stored");
        SetText(1065, "old");
        // Item 1052 goes with group 2. It is emptied together with 36867 and 1065 when both texts
        // are cleared, and stays "other" when just the stored form is replaced.
        SetText(1052, "other");
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36870, "pw-4", kDdmClassWriteOnlyText);
        SetText(1085, "form-4");
      });
}

// The update adjusts the record it is given before it checks the texts. A refused call therefore
// leaves the items as they were but the caller's fields already changed.
TEST_F(GrivoltIIIRecords, DeviceUpdateChangesTheCallersRecord) {
  StartItems();
  Given({{807, 3}, {794, 1}});
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  info->sMailBoxFinisher = 2, info->sFinisherTray = 4, info->sBookletTray = 1, info->sPanchHoleSetting = 1;
  PutText(*info, 774, std::string(25, 'u'));  // refused after the finisher fields
  EXPECT_EQ(qvPAPI_SetDefaultDevice(info), 0);
  // These are the record's codes for a missing option: 4, 1 and 1 were set above and have become
  // 2, 2 and 3, because sMailBoxFinisher is 2.
  EXPECT_EQ(info->sFinisherTray, 2);
  EXPECT_EQ(info->sBookletTray, 2);
  EXPECT_EQ(info->sPanchHoleSetting, 3);
  qvPAPI_DestroyDevice(info);
  EXPECT_EQ(Int(807), 3);  // nothing saved
  EXPECT_EQ(Int(794), 1);
}

TEST_F(GrivoltIIIRecords, FaxDeviceUpdate) {
  InstallFax();
  // Item 1310 receives 0x107D0, which is 67536, along with the block, though the edit sets no
  // field for it. In the second row items 827 and 797 still read 1 although both fields were set
  // to 2.
  RunDeviceCases(
      {
          {"the fax block", [](DeviceInfo& d) { d.sFaxSendMarker = 1, d.sFaxSendPopUp = 2, d.sFaxPrintReport = 3; },
           1, {{1043, 1}, {1081, 0}, {1044, 2}, {1310, 0x107D0}}},
          {"no fax units written", [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; }, 1, {{827, 1}, {797, 1}}},
      });
}

// The fax driver's fixed 32-bit value goes to item 1310 as a long item without a map.
TEST_F(GrivoltIIIRecords, FaxFixedValueIsALongItem) {
  InstallFax();
  StartItems();
  SinkScope s;
  // The type of a write shows just in the log text, so the object is opened with trace and verbose
  // logging while the sink is in place.
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  // The record is filled from the driver first, so the update that follows starts from its own
  // values and not from zeros.
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  h->object->SetDeviceInfo(&d);
  int writes = 0;
  // The log prints the item number in hexadecimal: 0x51e is 1310.
  for (const std::string& line : s.sink.Texts())
    if (line.find("(0x0000051e)=67536") != std::string::npos) {
      ++writes;
      // Searching backwards from position 0 can match at the start of the line alone, so this is a
      // prefix test for the long overload.
      EXPECT_EQ(line.rfind("CDrvQvBase::SetData( long )", 0), 0u) << line;
    }
  // The count also fails the test when no line matched, in which case the check inside the loop
  // would never have run.
  EXPECT_EQ(writes, 1);
  Close();
}

}  // namespace
