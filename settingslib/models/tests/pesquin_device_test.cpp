// The device methods of the Pesquin family: the status record, the device record read and applied per model
// group, and the fax drivers' fields.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/read_order.h"

namespace {

using namespace modeltest;
using namespace catalogue;

// Writes a two-byte field by its byte offset in the record. The cases use it as Put(d, 298, 1), so
// the offsets have to follow any change in the layout of DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// Writes the text at a byte offset without checking it against the field's size, which lets a case
// go past the limit on purpose. The zero goes right behind the text: 31 characters at 416 put it
// at 447. With terminated set to false no zero is written.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// There is no SetUp here because one test often goes through several drivers; a test calls Use
// before the cases of each driver.
class PesquinDevice : public ModelTest {
 protected:
  void Use(const std::string& name, void (*items)() = PesquinItems, const char* version = kPesquinVersion) {
    Install(name, version, items);
  }
};

TEST_F(PesquinDevice, StatusFields) {
  // The three drivers must give the same status fields from the same items; only the starting
  // items differ, chosen by the " FAX" ending of the name.
  for (const std::string& name : {PesquinDriverName(), WelmoDriverName(), PesquinMFFaxDriverName(2)}) {
    SCOPED_TRACE(name);
    Use(name, name.ends_with(" FAX") ? PesquinFaxItems : PesquinItems);
    // A row gives the items, the byte offset in the record and the value expected there. Two-state
    // items do not all map the same way: 508 at 1 gives 1 and at 0 gives 2, whereas 4111 at 1
    // gives 2 and at 0 gives 1. A value without a match reads as 0, as with 500 at 7.
    RunStatusFields({
        {{{271, 769}}, 102, 1}, {{{271, 1}}, 102, 2},   {{{271, 513}}, 102, 3}, {{{271, 264}}, 102, 0},
        {{{4111, 1}}, 1048, 2}, {{{4111, 0}}, 1048, 1}, {{{506, 1}}, 1050, 1},  {{{508, 0}}, 1064, 2},
        {{{508, 1}}, 1064, 1},  {{{500, 1}}, 228, 1},   {{{500, 7}}, 228, 0},
    });
  }
}

TEST_F(PesquinDevice, PrinterRecordFields) {
  Use(PesquinDriverName());
  // One item can feed several fields: 803 at 3 gives memory 160 at offset 772 and 1 at 298, while
  // 803 at 0 gives 32 and 2. At 5 the memory is 0 on this driver, though 298 still reads 1. Rows
  // expecting 0 with an item at 1, such as 780 or 807, pin options that this driver leaves out of
  // the record.
  RunDeviceFields({
      {{{803, 3}}, 772, 160}, {{{803, 3}}, 298, 1},  {{{803, 0}}, 772, 32},  {{{803, 0}}, 298, 2},
      {{{803, 5}}, 772, 0},   {{{803, 5}}, 298, 1},  {{{1029, 3}}, 332, 3},  {{{805, 1}}, 300, 1},
      {{{805, 1}}, 302, 1},   {{{805, 1}}, 314, 2},  {{{805, 2}}, 314, 1},   {{{805, 2}}, 316, 1},
      {{{805, 3}}, 318, 1},   {{{805, 3}}, 300, 2},  {{{805, 4}}, 300, 0},   {{{780, 1}}, 276, 0},
      {{{807, 1}}, 296, 0},   {{{773, 1}}, 282, 0},  {{{1050, 1}}, 384, 0},  {{{803, 0}}, 380, 0},
      {{{783, 1}}, 358, 0},   {{{794, 1}}, 406, 0},  {{{1067, 1}}, 910, 2},  {{{1067, 0}}, 910, 1},
      {{{1031, 7}}, 328, 8},  {{{1082, 0}}, 930, 2}, {{{775, 1}}, 270, 1},   {{{771, 0}}, 290, 2},
  });
  Use(PesquinHantrelDriverName());
  // The memory values are the reverse of the previous driver's here: 803 at 5 gives 256 and at 3
  // gives 0. The ROM version differs too, as 3 reads as 0.
  RunDeviceFields({
      {{{803, 5}}, 772, 256}, {{{803, 3}}, 772, 0}, {{{1029, 3}}, 332, 0}, {{{1029, 2}}, 332, 2},
      {{{805, 1}}, 300, 1},   {{{783, 1}}, 358, 0},
  });
}

TEST_F(PesquinDevice, MultifunctionRecordFields) {
  Use(PesquinMFDriverName(0));
  // On this group 803 is spread over three fields: 2 gives memory 128 with 1 at 298 and 2 at 380,
  // and 5 gives 1 in both. A value without a memory size, such as 3, still fills the other two.
  // The tray kinds sit at 314 and 318, so 805 at 2 gives 1 and 2 there.
  RunDeviceFields({
      {{{803, 3}}, 772, 0},  {{{803, 3}}, 298, 2},  {{{803, 3}}, 380, 2},  {{{803, 2}}, 772, 128},
      {{{803, 2}}, 298, 1},  {{{803, 2}}, 380, 2},  {{{803, 5}}, 298, 1},  {{{803, 5}}, 380, 1},
      {{{803, 1}}, 772, 64}, {{{803, 1}}, 298, 2},  {{{1029, 3}}, 332, 0}, {{{805, 2}}, 314, 1},
      {{{805, 2}}, 316, 1},  {{{805, 2}}, 318, 2},  {{{805, 3}}, 318, 1},  {{{805, 1}}, 314, 0},
      {{{805, 1}}, 300, 0},  {{{805, 1}}, 302, 0},  {{{780, 1}}, 276, 1},  {{{807, 1}}, 296, 1},
      {{{807, 0}}, 296, 2},  {{{783, 1}}, 358, 0},  {{{784, 1}}, 360, 0},  {{{1081, 1}}, 908, 0},
  });
  Use(PesquinMFDriverName(1));
  // The ROM version is known to this driver, where 3 reads as 3, but reads as 0 on the first one
  // of the group.
  RunDeviceFields({{{{1029, 3}}, 332, 3}, {{{1029, 1}}, 332, 0}});
  for (const std::string& welmo : {WelmoDriverName(), WelmoVariant1DriverName()}) {
    Use(welmo, PesquinItems, "2.5.22.1");
    // The tray fields do not follow 805 on these drivers: 314 and 316 are 1 even with 805 at 0,
    // and 318 is 0 even with 805 at 3.
    RunDeviceFields({
        {{{805, 0}}, 314, 1}, {{{805, 0}}, 316, 1}, {{{805, 3}}, 318, 0}, {{{803, 1}}, 772, 0},
        {{{803, 2}}, 772, 128}, {{{803, 8}}, 380, 1}, {{{1029, 3}}, 332, 0},
    });
  }
}

TEST_F(PesquinDevice, FaxRecordFields) {
  Use(PesquinMFFaxDriverName(0), PesquinFaxItems);
  // Printer options such as 775 and 771 read as 0 although their items are set, and the fax items
  // fill their own fields instead. The print report is stored one lower than the record shows it,
  // so 1044 at 2 reads as 3.
  RunDeviceFields({
      {{{783, 0}}, 358, 1},  {{{775, 1}}, 270, 0},   {{{775, 1}}, 272, 0},  {{{803, 5}}, 772, 0},
      {{{803, 5}}, 298, 0},  {{{805, 2}}, 314, 0},   {{{771, 1}}, 290, 0},  {{{1037, 2}}, 340, 0},
      {{{1044, 2}}, 390, 3}, {{{1044, 0}}, 390, 1},  {{{1043, 1}}, 388, 1}, {{{1081, 0}}, 908, 2},
      {{{784, 1}}, 360, 1},  {{{1067, 1}}, 910, 2},
  });
}

TEST_F(PesquinDevice, PrinterRecordApplied) {
  Use(PesquinDriverName());
  // A case changes the record as it was read and gives the expected result, then the items and
  // texts afterwards, and last the items to start from if they differ. Starting 803 at 0 proves
  // that the expansion field really writes 3. A field value without a row is no error: memory 256
  // returns 1 and leaves 803 at 3. A result of 0 must leave the items alone, so the tray field set
  // beside the nine-character name does not reach 805.
  RunDeviceCases({
      {"as read", [](DeviceInfo&) {}, 1, {{803, 3}, {805, 0}, {775, 0}, {1031, 0}}},
      {"memory 160", [](DeviceInfo& d) { d.sMemorySelect = 160; }, 1, {{803, 3}}},
      {"memory 32", [](DeviceInfo& d) { d.sMemorySelect = 32; }, 1, {{803, 0}}},
      {"memory by the first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 1); }, 1, {{803, 3}},
       {}, {{803, 0}}},
      {"no first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 2); }, 1, {{803, 0}}},
      {"memory 256 has no row", [](DeviceInfo& d) { d.sMemorySelect = 256; }, 1, {{803, 3}}},
      {"tray module 1", [](DeviceInfo& d) { Put(d, 300, 1); }, 1, {{805, 1}}},
      {"tray module 3", [](DeviceInfo& d) { Put(d, 318, 1); }, 1, {{805, 3}}},
      {"two tray modules", [](DeviceInfo& d) { Put(d, 300, 1), Put(d, 314, 1); }, 1, {{805, 2}}, {}, {{805, 2}}},
      {"duplex unit, the later field wins", [](DeviceInfo& d) { d.sDuplexUnit = 2, d.sDuplex = 1; }, 1, {{775, 1}}},
      {"job owner by name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 7}}},
      {"job owner without a row", [](DeviceInfo& d) { d.sJobOwner = 3; }, 1, {{1031, 0}}},
      {"substitute tray 4", [](DeviceInfo& d) { d.sSubstTray = 4; }, 1, {{1037, 3}}},
      {"substitute tray 5 has no row", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 1}}, {}, {{1037, 1}}},
      {"header print setting", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 1}}},
      {"account mode", [](DeviceInfo& d) { d.sAccountMode = 2, d.sJobOwnerUser = 8; }, 1, {{1067, 1}, {1082, 7}}},
      {"ROM version 3", [](DeviceInfo& d) { d.sRomVersion = 3; }, 1, {{1029, 3}}},
      {"names at their limits",
       [](DeviceInfo& d) {
         // The limits count characters without the ending zero: 31 for the two names, 4 for the
         // text at 1746 and 8 for the one at 774. The cases below go one character over three of
         // these and are refused.
         PutText(d, 416, std::string(31, 'o')), PutText(d, 679, std::string(31, 'u'));
         PutText(d, 1746, "abcd"), PutText(d, 774, std::string(8, 'c'));
       },
       1, {}, {{1025, std::string(31, 'o')}, {1054, std::string(31, 'u')}, {1034, "abcd"}, {1033, "cccccccc"}}},
      {"job owner name over its limit", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 0, {},
       {{1025, ""}}},
      {"short text over its limit", [](DeviceInfo& d) { PutText(d, 1746, "abcde"); }, 0, {}, {{1034, ""}}},
      {"short text unterminated", [](DeviceInfo& d) { PutText(d, 1746, std::string(13, 'a'), false); }, 0},
      {"confidential name of 9", [](DeviceInfo& d) { PutText(d, 774, std::string(9, 'c')), Put(d, 300, 1); }, 0,
       {{805, 0}}, {{1033, ""}}},
      {"memory 0 with a hard disk", [](DeviceInfo& d) { d.sMemorySelect = 32, d.sHardDisk = 1; }, 0,
       {{803, 3}, {771, 0}}},
  });
  Use(PesquinHantrelDriverName());
  // The same fields lead to other items on this driver: with memory 0 and a first expansion 803
  // becomes 5, not 3, and memory 160 is now the value without a row.
  RunDeviceCases({
      {"memory 256", [](DeviceInfo& d) { d.sMemorySelect = 256; }, 1, {{803, 5}}},
      {"memory 160 has no row", [](DeviceInfo& d) { d.sMemorySelect = 160; }, 1, {{803, 3}}},
      {"memory by the first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 1); }, 1, {{803, 5}}},
      {"no first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 2); }, 1, {{803, 0}}},
      {"ROM version 3 has no row", [](DeviceInfo& d) { d.sRomVersion = 3; }, 1, {{1029, 1}}},
      {"confidential name of 9", [](DeviceInfo& d) { PutText(d, 774, std::string(9, 'c')); }, 0},
  });
}

TEST_F(PesquinDevice, HeaderPrintSettingOnlyOnTheNtFamily) {
  // Chosen before the driver is installed. The update still returns 1, but 1042 stays at 0, where
  // the same change stores 1 in the printer cases above.
  Use9xFamily();
  Use(PesquinDriverName());
  RunDeviceCases({{"header print setting", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 0}}}});
}

TEST_F(PesquinDevice, MultifunctionRecordApplied) {
  Use(PesquinMFDriverName(0), PesquinMFItems);
  // With memory 0 the fields at 298 and 380 decide together: 2 and 1 give 803 as 4, 2 and 2 give
  // 1, and 1 and 2 give 2. The finisher field sets both 773 and 807 and is refused without a hard
  // disk, leaving both at 0. Mail is refused in the same way while there is no address at 550.
  RunDeviceCases({
      {"as read", [](DeviceInfo&) {}, 1, {{803, 4}, {805, 0}, {773, 0}, {807, 0}}},
      {"memory by the expansions", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 2), Put(d, 380, 1); }, 1,
       {{803, 4}}, {}, {{803, 0}}},
      {"no expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 2), Put(d, 380, 2); }, 1, {{803, 1}}},
      {"first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 1), Put(d, 380, 2); }, 1, {{803, 2}}},
      {"memory 512", [](DeviceInfo& d) { d.sMemorySelect = 512; }, 1, {{803, 8}}},
      {"second tray module kind", [](DeviceInfo& d) { Put(d, 314, 1), Put(d, 318, 2); }, 1, {{805, 2}}},
      {"third tray module kind", [](DeviceInfo& d) { Put(d, 314, 2), Put(d, 318, 1); }, 1, {{805, 3}}},
      {"no tray module kind", [](DeviceInfo& d) { Put(d, 314, 2), Put(d, 318, 2); }, 1, {{805, 1}}, {}, {{805, 1}}},
      {"finisher with a hard disk", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sHardDisk = 1; }, 1,
       {{773, 1}, {807, 1}, {771, 1}}},
      {"finisher without a hard disk", [](DeviceInfo& d) { d.sMailBoxFinisher = 1; }, 0, {{773, 0}, {807, 0}}},
      {"side tray and mail", [](DeviceInfo& d) { d.sSideTray = 1, d.sSendMail = 1, PutText(d, 550, "a@b"); }, 1,
       {{780, 1}, {1050, 1}}, {{1051, "a@b"}}},
      {"mail without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
      {"texts at their limits",
       [](DeviceInfo& d) {
         // The text at 774 may hold 24 characters on this driver, against 8 on the printer driver,
         // and the mail address 128.
         PutText(d, 774, std::string(24, 'c')), PutText(d, 550, std::string(128, 'm'));
         PutText(d, 715, std::string(12, 'x')), PutText(d, 739, std::string(12, 'y'));
       },
       1, {},
       {{1033, std::string(24, 'c')}, {1051, std::string(128, 'm')}, {1052, std::string(12, 'x')},
        {1056, std::string(12, 'y')}}},
      {"confidential name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'c'), false); }, 0},
      {"text 715 over its limit", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'x')); }, 0},
      {"mail address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0},
  });
  Use(PesquinMFDriverName(2), PesquinMFItems);
  // ROM version 1 has no row, so the update succeeds and 1029 keeps the 1 it started with.
  RunDeviceCases({
      {"ROM version 4", [](DeviceInfo& d) { d.sRomVersion = 4; }, 1, {{1029, 4}}},
      {"ROM version 1 has no row", [](DeviceInfo& d) { d.sRomVersion = 1; }, 1, {{1029, 1}}},
  });
  for (const std::string& welmo : {WelmoDriverName(), WelmoVariant1DriverName()}) {
    SCOPED_TRACE(welmo);
    Use(welmo, PesquinMFItems, "2.5.22.1");
    // Tray and ROM fields are ignored here, so 805 and 1029 keep their values while the update
    // returns 1. Both expansions together give 803 as 4, proved by starting from 0. Memory 64 has
    // no row and leaves 803 at 4.
    RunDeviceCases({
        {"as read", [](DeviceInfo&) {}, 1, {{803, 4}, {805, 0}}},
        {"no second expansion kind", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 2), Put(d, 380, 1); }, 1,
         {{803, 4}}},
        {"both expansions", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 1), Put(d, 380, 1); }, 1,
         {{803, 4}}, {}, {{803, 0}}},
        {"first expansion", [](DeviceInfo& d) { d.sMemorySelect = 0, Put(d, 298, 1), Put(d, 380, 2); }, 1,
         {{803, 2}}},
        {"memory 64 has no row", [](DeviceInfo& d) { d.sMemorySelect = 64; }, 1, {{803, 4}}},
        {"tray module fields", [](DeviceInfo& d) { Put(d, 314, 2), Put(d, 318, 1); }, 1, {{805, 0}}},
        {"ROM version", [](DeviceInfo& d) { d.sRomVersion = 3; }, 1, {{1029, 1}}},
    });
  }
}

TEST_F(PesquinDevice, FaxRecordApplied) {
  Use(PesquinMFFaxDriverName(1), PesquinMFFaxItems);
  // The closing lambda puts 1046, 1048 and 1049 at 5, so that the case without the line extension
  // kit shows them being reset to 0 and the first case shows them untouched. The print report goes
  // back one lower than in the record, 3 becoming 1044 at 2, and 4 has no row.
  RunDeviceCases({
      {"as read", [](DeviceInfo&) {}, 1, {{803, 4}, {1046, 5}, {1048, 5}, {1049, 5}}},
      {"fax fields", [](DeviceInfo& d) { d.sFaxG4Kit = 1, Put(d, 908, 1), d.sFaxSendMarker = 1, d.sFaxPrintReport = 3; },
       1, {{784, 1}, {1081, 1}, {1043, 1}, {1044, 2}}},
      {"no line extension kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
       {{1046, 0}, {1048, 0}, {1049, 0}}},
      {"fax print report without a row", [](DeviceInfo& d) { d.sFaxPrintReport = 4; }, 1, {{1044, 1}}, {},
       {{1044, 1}}},
  },
  [] { Given({{1046, 5}, {1048, 5}, {1049, 5}}); });
}

// Without the G4 kit the G4 destinations leave the stored book through the device record as well.
TEST_F(PesquinDevice, G4KitRemovedThroughTheRecord) {
  Use(PesquinMFFaxDriverName(0), PesquinMFFaxItems);
  StartItems();
  // The second value of each entry is its mode, and 2 marks the G4 destination. It stands between
  // two others so that its removal has to move a record.
  GivenFaxBook({{"1", 0}, {"2", 2}, {"3", 0}});
  SetInt(784, 1);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sFaxG4Kit = 2; }), 1);
  EXPECT_EQ(Int(784), 0);
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(0), fax_record::kNumber), "1");
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(1), fax_record::kNumber), "3");
  // The last destination moved up from this slot, so the slot must be emptied as well; lowering
  // the count alone would leave a second copy of "3" behind.
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(2), fax_record::kNumber), "");
}

// A refused update on one object leaves what it wrote out of the next update's save.
TEST_F(PesquinDevice, RefusedUpdateThenAnother) {
  Use(PesquinDriverName());
  StartItems();
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(Open(), nullptr);
  // Both copies are taken before the record is destroyed, and both start from the same stored
  // state, so the second does not carry the first one's changes.
  DeviceInfo refused = *info, next = *info;
  qvPAPI_DestroyDevice(info);
  // The hard disk and page save values are meant to be written before the five-character text, one
  // over its limit, makes the update fail.
  refused.sHardDisk = 1, refused.sPageSave = 1;
  PutText(refused, 1746, "abcde");
  EXPECT_EQ(h->object->SetDeviceInfo(&refused), 0);
  EXPECT_EQ(Int(771), 0);
  // This goes through the same object as the refused update, which is the point of the test:
  // values still waiting there would be saved now, and 771 or 1032 would no longer be 0.
  next.sOffsetTray = 1;
  EXPECT_EQ(h->object->SetDeviceInfo(&next), 1);
  EXPECT_EQ(Int(770), 1);
  EXPECT_EQ(Int(771), 0);
  EXPECT_EQ(Int(1032), 0);
}

// The device record's own reads, in order, all within the method's scope: the owner settings, then each
// model group's options and, on a fax driver, its fax settings last.
TEST_F(PesquinDevice, DeviceRecordReadsWithinTheScope) {
  const std::vector<unsigned> owner{1067, 1031, 1082};
  // The printer drivers are expected to read 805 five times in a row, so keeping its value from
  // one read would change the list.
  const std::vector<unsigned> trays{805, 805, 805, 805, 805};
  // Each list starts from a copy of the owner reads, so a new read common to all drivers belongs
  // in owner and a new model option in the driver's own part.
  auto with = [&](std::vector<std::vector<unsigned>> parts) {
    std::vector<unsigned> all = owner;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const auto on = [&](const std::string& driver, const char* version, void (*items)(), std::vector<unsigned> reads) {
    return DeviceScopeCase{driver, Installs(driver, version, items), items, std::move(reads)};
  };
  // The lists match what the field tests show: the second multifunction driver reads 1029 first
  // while the first never does, and the Welmo variant reads neither 805 nor 1029, which have no
  // effect on its record. The fax settings 1081, 1043 and 1044 come after the options.
  RunDeviceScopeReads(
      "CQvDdmPesquin::GetDeviceInfo()",
      {
          on(PesquinDriverName(), kPesquinVersion, PesquinItems, with({{803, 1029}, trays})),
          on(PesquinHantrelDriverName(), kPesquinVersion, PesquinItems, with({{803, 1029}, trays})),
          on(PesquinMFDriverName(0), kPesquinVersion, PesquinItems, with({{805, 805, 805, 803, 780, 807}})),
          on(PesquinMFDriverName(1), "2.5.21.0", PesquinItems, with({{1029, 805, 805, 805, 803, 780, 807}})),
          on(WelmoVariant1DriverName(), "2.5.22.1", PesquinItems, with({{803, 780, 807}})),
          on(WelmoFaxDriverName(), kPesquinVersion, PesquinFaxItems,
             with({{805, 805, 805, 803, 780, 807}, {1081, 1043, 1044}})),
      });
}

}  // namespace
