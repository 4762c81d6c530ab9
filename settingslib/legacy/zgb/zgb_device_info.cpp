/*
 * Translates between the 16-bit fields of a DeviceInfo block and the items stored for a printer,
 * going through a table of reader and writer functions chosen by GetOSType. In the on/off fields 1
 * means on and 2 means off, while 0 means the item is not offered. Filling a block decodes the
 * stored items, and storing a block encodes them back. Clearing and conflict checking touch just
 * the block and depend on the driver type and model. Clearing before storing matters, because a 0
 * leaves most items alone while a 2 switches them off. The functions at the end pick the NT 4 or
 * Windows 95 routine for one job and answer 0 on other systems.
 */
#include "settingslib/legacy/zgb/zgb_device_info.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_entry.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

namespace {

using namespace zgbinfo;

// The item readers and writers of one generation.
struct Items {
  // The tables below fill these members by position, and many members share a signature, so two
  // swapped entries would still compile. A new member needs its entry at the same place in both
  // tables.
  DWORD (*options)(const char*);
  int (*setOptions)(const char*, DWORD);
  DWORD (*pageSave)(const char*);
  int (*setPageSave)(const char*, DWORD);
  DWORD (*timer)(const char*);
  int (*setTimer)(const char*, DWORD);
  DWORD (*onOff1)(const char*);
  int (*setOnOff1)(const char*, DWORD);
  DWORD (*onOff2)(const char*);
  int (*setOnOff2)(const char*, DWORD);
  DWORD (*three1)(const char*);
  int (*setThree1)(const char*, DWORD);
  DWORD (*ownerMode)(const char*);
  int (*setOwnerMode)(const char*, DWORD);
  // The text readers are given no buffer length; callers here pass 260 bytes and shorten the
  // result with CopyText.
  int (*ownerName)(const char*, char*);
  int (*setOwnerName)(const char*, const char*);
  DWORD (*three2)(const char*);
  int (*setThree2)(const char*, DWORD);
  int (*text1)(const char*, char*);
  int (*setText1)(const char*, const char*);
  DWORD (*three3)(const char*);
  int (*setThree3)(const char*, DWORD);
  int (*text2)(const char*, char*);
  int (*setText2)(const char*, const char*);
  DWORD (*onOff3)(const char*);
  int (*setOnOff3)(const char*, DWORD);
  DWORD (*metafile)(const char*);
  int (*setMetafile)(const char*, DWORD);
};

constexpr Items kNt = {
    &NT40ReadOptionFlagsZgb2, &NT40WriteOptionFlagsZgb2, &NT40ReadPageSaveZgb2, &NT40WritePageSaveZgb2,
    &NT40ReadPdField0x384Zgb2, &NT40WritePdField0x384Zgb2, &NT40ReadPdField0x3D0Zgb2, &NT40WritePdField0x3D0Zgb2,
    &NT40ReadPdField0x3D2Zgb2, &NT40WritePdField0x3D2Zgb2, &NT40ReadPdField0x12Zgb2, &NT40WritePdField0x12Zgb2,
    &NT40ReadJobOwnerModeZgb2, &NT40WriteJobOwnerModeZgb2, &NT40ReadJobOwnerNameZgb2, &NT40WriteJobOwnerNameZgb2,
    &NT40ReadPdField0x37CZgb2, &NT40WritePdField0x37CZgb2, &NT40ReadPdText0x22AZgb2, &NT40WritePdText0x22AZgb2,
    &NT40ReadPdField0x386Zgb2, &NT40WritePdField0x386Zgb2, &NT40ReadPdText0x388Zgb2, &NT40WritePdText0x388Zgb2,
    &NT40ReadPdField0x380Zgb2, &NT40WritePdField0x380Zgb2, &NT40ReadMetafileSpoolingZgb2,
    &NT40WriteMetafileSpoolingZgb2};
// The closing null pair means there is no metafile item here, so callers test those two pointers
// before calling through them.
constexpr Items k95 = {
    &W95ReadOptionFlagsZgb2, &W95WriteOptionFlagsZgb2, &W95ReadPageSaveZgb2, &W95WritePageSaveZgb2,
    &W95ReadDmField0x6B4Zgb2, &W95WriteDmField0x6B4Zgb2, &W95ReadDmField0x6DBZgb2, &W95WriteDmField0x6DBZgb2,
    &W95ReadDmField0x6DDZgb2, &W95WriteDmField0x6DDZgb2, &W95ReadDmField0x4F6Zgb2, &W95WriteDmField0x4F6Zgb2,
    &W95ReadJobOwnerModeZgb2, &W95WriteJobOwnerModeZgb2, &W95ReadJobOwnerNameZgb2, &W95WriteJobOwnerNameZgb2,
    &W95ReadDmField0x6B0Zgb2, &W95WriteDmField0x6B0Zgb2, &W95ReadDmText0x603Zgb2, &W95WriteDmText0x603Zgb2,
    &W95ReadDmField0x6B6Zgb2, &W95WriteDmField0x6B6Zgb2, &W95ReadDmText0x6B8Zgb2, &W95WriteDmText0x6B8Zgb2,
    &W95ReadDmField0x6B2Zgb2, &W95WriteDmField0x6B2Zgb2, nullptr, nullptr};

// Null on any other system, which callers must test before using the table.
const Items* ItemsOfSystem() {
  switch (GetOSType()) {
    case 1: return &kNt;
    case 3: return &k95;
    default: return nullptr;
  }
}

// A timer field is the index here plus one, so field 1 is 0 minutes, field 5 is 60 and field 9 is
// 300. Field 0 stays free to mean "leave".
constexpr DWORD kMinutes[9] = {0, 15, 30, 45, 60, 120, 180, 240, 300};

// On these models option bits 0x1000 to 0x8000 stand for the four tray 2 and tray 3 fields, and
// the module fields read as 2.
bool TrayModels(int model) { return model == 1 || model == 2 || model == 9 || model == 10; }
SHORT Bit(DWORD word, DWORD bit) { return (word & bit) ? 1 : 2; }

// `room` counts the terminator and must be at least 1: with 33, at most 32 characters are copied.
// The source is not read beyond room - 1 characters, so it may lack a terminator within that
// range.
void CopyText(char* to, size_t room, const char* from) {
  size_t n = strnlen(from, room - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

// Field value 1 sets the bit, 2 clears it, any other leaves it.
void Drive(DWORD* word, SHORT field, DWORD bit) {
  if (field == 1) *word |= bit;
  if (field == 2) *word &= ~bit;
}

// In SetDeviceInfoZgb2 a 0 matches neither the set nor the clear case of Drive, so the stored bit
// survives.
void Zero(DeviceInfo* info, std::initializer_list<size_t> fields) {
  for (size_t at : fields) Put(info, at, 0);
}

// The store the items are read from can be read: the printer data on NT 4, the default device mode on
// Windows 95. Its readers answer 0 otherwise, which would read as options not installed.
bool StoreReadable(const char* printerName) {
  if (GetOSType() == 1) {
    const DWORD size = GetPrinterDataSizeZgb2(printerName);
    // Bounds the allocation and keeps the rounding below from overflowing.
    if (size > (1u << 20)) return false;
    // The reader takes a count of 768-byte chunks, so the buffer is rounded up to whole chunks,
    // with at least one: size 1000 gives 2 chunks, or 1536 bytes, and size 0 gives 1.
    std::vector<BYTE> buffer((size / 768 + 1) * 768, 0);
    return ReadPrinterDataChunksZgb2(printerName, buffer.data(), size / 768 + 1) != 0;
  }
  // Must be the same size that ReadDefaultDevModeZgb2 passes on as the capacity, since that
  // function is not told how large this buffer is.
  const int capacity = W95GetDmTotalSizeZgb2();
  if (capacity <= 0) return false;
  std::vector<BYTE> dm(static_cast<size_t>(capacity), 0);
  DWORD read = 0;
  return ReadDefaultDevModeZgb2(printerName, dm.data(), &read) != 0;
}

// Returns false so that a check can report and answer 0 in one return statement.
bool Warn(DWORD logFlags, UINT id) {
  ReportIf(logFlags, kLevelWarning, id);
  return false;
}

}  // namespace

// The caller must have set info->printerName. A null block or an unsupported system also answers
// 1, with nothing filled in, so 1 alone does not prove that the block holds data.
int GetDeviceInfoZgb2(DeviceInfo* info, DWORD) {
  const Items* it = ItemsOfSystem();
  if (!info || !it) return 1;
  const char* name = info->printerName;
  // Comes before the first Put, so that a failure leaves the block as it was.
  if (!StoreReadable(name)) return 0;
  const int model = GetCurrentModelCodeZgb2();
  const int type = GetDriverTypeZgb2();
  const DWORD w = it->options(name);
  SHORT duplex = Bit(w, 0x40);
  // Type 5 reports duplex whatever the bit says, and the setter leaves the bit alone for that
  // type. Model 7 is tested last and therefore wins over type 5.
  if (type == 5) duplex = 1;
  if (model == 7) duplex = 2;
  // Both fields get the same value, but SetDeviceInfoZgb2 reads back just kDuplex. The twin tray
  // fields below are likewise output only.
  Put(info, kDuplexUnit, duplex);
  Put(info, kDuplex, duplex);
  Put(info, kHardDisk, Bit(w, 0x4));
  Put(info, kSorter, model == 7 ? 2 : Bit(w, 0x8));
  Put(info, kMemory, Bit(w, 0x80));
  Put(info, kA3Tray, Bit(w, 0x800));
  // The meaning of the high bits depends on the model: 0x4000 is kTwoStage on model 7 but
  // kTray3Of250 on a tray model. Other models use 0x100 and 0x200 for the two modules.
  SHORT one = TrayModels(model) ? 2 : Bit(w, model == 7 ? 0x1000 : 0x100);
  SHORT two = TrayModels(model) ? 2 : Bit(w, model == 7 ? 0x4000 : 0x200);
  Put(info, kTrayModule1, one);
  Put(info, kTrayModule1Twin, one);
  Put(info, kTwoStage, two);
  Put(info, kTrayModule3, Bit(w, 0x400));
  Put(info, kTrayModule3Twin, Bit(w, 0x400));
  const size_t four[4] = {kTray2Of250, kTray2Of500, kTray3Of250, kTray3Of500};
  // The shift yields 0x1000, 0x2000, 0x4000 and 0x8000 in the order of the array, which must match
  // the one in SetDeviceInfoZgb2.
  for (int i = 0; i < 4; ++i) Put(info, four[i], TrayModels(model) ? Bit(w, 0x1000u << i) : 2);
  Put(info, kPageSave, it->pageSave(name) == 1 ? 1 : 2);
  // Stored modes 2, 0 and 1 become fields 1, 2 and 3; an unknown mode leaves the field as it was.
  switch (it->ownerMode(name)) {
    case 2: Put(info, kJobOwner, 1); break;
    case 0: Put(info, kJobOwner, 2); break;
    case 1: Put(info, kJobOwner, 3); break;
    default: break;
  }
  char text[260] = {};
  if (it->ownerName(name, text)) CopyText(Text(info, kJobOwnerName), 33, text);
  // These two items store 2 for on, unlike page save and kOnOff3, which store 1.
  Put(info, kOnOff1, it->onOff1(name) == 2 ? 1 : 2);
  Put(info, kOnOff2, it->onOff2(name) == 2 ? 1 : 2);
  switch (it->three1(name)) {
    case 0: Put(info, kThreeState1, 2); break;
    case 1: Put(info, kThreeState1, 3); break;
    case 2: Put(info, kThreeState1, 1); break;
    default: break;
  }
  for (auto [at, read] : {std::pair{kThreeState2, it->three2}, std::pair{kThreeState3, it->three3}}) {
    DWORD v = read(name);
    // Stored 0 to 2 become 1 to 3, keeping 0 free for "not offered". The value is unsigned, so a
    // larger one, including a negative code turned into a DWORD, leaves the field alone.
    if (v <= 2) Put(info, at, static_cast<SHORT>(v + 1));
  }
  // Emptied before each read so that the previous item's text cannot be carried into the next
  // field.
  text[0] = 0;
  if (it->text1(name, text)) CopyText(Text(info, kText1), kText1Room, text);
  text[0] = 0;
  if (it->text2(name, text)) CopyText(Text(info, kText2), kText2Room, text);
  const DWORD minutes = it->timer(name);
  // Minutes that are not in the table, such as 90, leave kTimer unchanged.
  for (int i = 0; i < 9; ++i)
    if (kMinutes[i] == minutes) Put(info, kTimer, static_cast<SHORT>(i + 1));
  Put(info, kOnOff3, it->onOff3(name) == 1 ? 1 : 2);
  if (it->metafile) Put(info, kMetafileSpooling, it->metafile(name) == 1 ? 1 : 2);
  return 1;
}

// Unlike the getter, this answers 0 for a null block or an unsupported system. The model comes
// from the caller while the driver type is looked up, and the model must match the one the block
// was filled for, since it selects the tray bits.
int SetDeviceInfoZgb2(DeviceInfo* info, int model) {
  const Items* it = ItemsOfSystem();
  if (!info || !it) return 0;
  const SHORT timer = Get(info, kTimer);
  if (timer < 0 || timer > 9) return 0;
  const char* name = info->printerName;
  const int type = GetDriverTypeZgb2();
  // Starts from the stored word so that bits not driven below keep their value.
  DWORD w = it->options(name);
  if (type != 5) Drive(&w, Get(info, kDuplex), 0x40);
  Drive(&w, Get(info, kHardDisk), 0x4);
  Drive(&w, Get(info, kSorter), 0x8);
  Drive(&w, Get(info, kMemory), 0x80);
  Drive(&w, Get(info, kA3Tray), 0x800);
  Drive(&w, Get(info, kTrayModule1), model == 7 ? 0x1000 : 0x100);
  Drive(&w, Get(info, kTwoStage), model == 7 ? 0x4000 : 0x200);
  Drive(&w, Get(info, kTrayModule3), 0x400);
  const size_t four[4] = {kTray2Of250, kTray2Of500, kTray3Of250, kTray3Of500};
  // Runs after the module fields and shares bits 0x1000 and 0x4000 with model 7. There the four
  // fields must be 0, as clearing leaves them for types 1 and 7; a 2 would erase the module bits
  // just set.
  for (int i = 0; i < 4; ++i) Drive(&w, Get(info, four[i]), 0x1000u << i);
  char ownerName[34] = {}, text1[kText1Room + 1] = {}, text2[kText2Room + 1] = {};
  CopyText(ownerName, 33, Text(info, kJobOwnerName));
  CopyText(text1, kText1Room, Text(info, kText1));
  CopyText(text2, kText2Room, Text(info, kText2));
  // A field holding 0 (not offered, or cleared for the driver type) leaves its item as stored: the layouts
  // without the item could not take it.
  auto value = [&](size_t at, int (*set)(const char*, DWORD), std::initializer_list<DWORD> map) {
    SHORT field = Get(info, at);
    // A field past the end of the map also counts as success and writes nothing, for example 3
    // with a two-entry map.
    if (field < 1 || static_cast<size_t>(field) > map.size()) return 1;
    // The field selects by position: with {2, 1}, field 1 writes 2 and field 2 writes 1.
    return set(name, *(map.begin() + (field - 1)));
  };
  const SHORT owner = Get(info, kJobOwner);
  // The chain stops at the first failing write, and items already written stay written. The timer
  // is skipped for 0, and field 5 writes 60 minutes. The owner name and both texts are written
  // even when empty.
  int ok = it->setOptions(name, w) && value(kPageSave, it->setPageSave, {1, 0}) &&
           (!timer || it->setTimer(name, kMinutes[timer - 1])) && value(kOnOff1, it->setOnOff1, {2, 1}) &&
           value(kOnOff2, it->setOnOff2, {2, 1}) && value(kThreeState1, it->setThree1, {0, 0, 1}) &&
           (owner != 2 && owner != 3 ? 1 : it->setOwnerMode(name, owner == 2 ? 0 : 1)) &&
           it->setOwnerName(name, ownerName) && value(kThreeState2, it->setThree2, {0, 1, 2}) &&
           it->setText1(name, text1) && value(kThreeState3, it->setThree3, {0, 1, 2}) &&
           it->setText2(name, text2) && value(kOnOff3, it->setOnOff3, {1, 0});
  // Metafile spooling is written whatever the field holds: 1 stays 1, anything else is 0.
  if (ok && it->setMetafile) ok = it->setMetafile(name, Get(info, kMetafileSpooling) == 1 ? 1 : 0);
  return ok ? 1 : 0;
}

void ClearUnsupportedDeviceInfoZgb2(DeviceInfo* info, int model) {
  if (!info) return;
  const size_t four[4] = {kTray2Of250, kTray2Of500, kTray3Of250, kTray3Of500};
  auto zeroFour = [&] {
    for (size_t at : four) Put(info, at, 0);
  };
  switch (GetDriverTypeZgb2()) {
    case 1:
    case 7:
      Zero(info, {kA3Tray, kHardDisk, kSorter, kTrayModule3, kOnOff3, kThreeState3});
      if (TrayModels(model)) Zero(info, {kTrayModule1, kTwoStage});
      // The getter reports duplex as 2 on model 7, which would clear the stored bit 0x40 if it
      // reached the setter.
      if (model == 7) {
        Zero(info, {kDuplex});
        zeroFour();
      }
      // Here 0 does not preserve the item: where the system has a metafile writer,
      // SetDeviceInfoZgb2 writes 0 for it.
      Zero(info, {kMetafileSpooling});
      break;
    case 3:
      Zero(info, {kDuplex, kSorter, kTrayModule1, kJobOwner, kOnOff1, kOnOff2, kThreeState1, kMetafileSpooling});
      zeroFour();
      // The empty text is still written by SetDeviceInfoZgb2, so it replaces the stored one.
      Text(info, kText1)[0] = 0;
      break;
    case 2:
      if (model == 3) Zero(info, {kSorter});
      if (model == 4) Zero(info, {kTrayModule1, kTwoStage});
      // Other models of type 2 keep their fields as they are.
      if (model == 3 || model == 4) {
        Zero(info, {kTrayModule3, kOnOff1, kOnOff2});
        zeroFour();
        Zero(info, {kMetafileSpooling});
      }
      break;
    case 6:
      Zero(info, {kSorter, kTrayModule3, kOnOff1, kOnOff2, kOnOff3, kThreeState3});
      zeroFour();
      break;
    case 5:
      Zero(info, {kA3Tray, kSorter, kOnOff3, kThreeState3, kTrayModule1, kTrayModule3, kOnOff1, kOnOff2});
      zeroFour();
      break;
    default:
      break;
  }
}

// A null block answers 0 without a message. Driver types without a rule answer 1.
int CheckDeviceInfoConflictsZgb2(const DeviceInfo* info, int model, DWORD logFlags) {
  if (!info) return 0;
  auto on = [&](size_t at) { return Get(info, at) == 1; };
  // Off is exactly 2, so a field cleared to 0 is neither on nor off and cannot take part in a
  // conflict.
  auto off = [&](size_t at) { return Get(info, at) == 2; };
  switch (GetDriverTypeZgb2()) {
    case 1:
    case 7:
      if (off(kMemory) && on(kOnOff2)) return Warn(logFlags, 4407);
      if (TrayModels(model)) {
        if (on(kTray2Of250) && on(kTray2Of500)) return Warn(logFlags, 4621);
        // Tray 3 needs one of the tray 2 fields: 2 and 2 with kTray3Of250 at 1 gives 4623. The
        // test for two tray 3 choices comes later, so 4623 wins when both apply.
        if (off(kTray2Of250) && off(kTray2Of500) && (on(kTray3Of250) || on(kTray3Of500))) return Warn(logFlags, 4623);
        if (on(kTray3Of250) && on(kTray3Of500)) return Warn(logFlags, 4622);
      }
      if (model == 7 && on(kTrayModule1) && on(kTwoStage)) return Warn(logFlags, 4624);
      return 1;
    case 3:
      return on(kTwoStage) && on(kTrayModule3) ? Warn(logFlags, 4620) : 1;
    case 2:
    case 6:
      return on(kTrayModule1) && on(kTwoStage) ? Warn(logFlags, 4624) : 1;
    default:
      return 1;
  }
}

// `mode` and `name` may each be null to skip that output; `name` needs room for 33 bytes. An
// unknown stored mode leaves *mode untouched, and a null block or unsupported system answers 1
// with nothing written.
int GetJobOwnerZgb2(const DeviceInfo* info, int* mode, char* name) {
  const Items* it = ItemsOfSystem();
  if (!info || !it) return 1;
  if (!StoreReadable(info->printerName)) return 0;
  char text[260] = {};
  if (name && it->ownerName(info->printerName, text)) CopyText(name, 33, text);
  // This numbering differs from the kJobOwner field: stored 0 is mode 1 here but 2 in the block.
  switch (it->ownerMode(info->printerName)) {
    case 0: if (mode) *mode = 1; break;
    case 1: if (mode) *mode = 2; break;
    case 2: if (mode) *mode = 0; break;
    default: break;
  }
  return 1;
}

int SetJobOwnerZgb2(const DeviceInfo* info, int mode, const char* name) {
  const Items* it = ItemsOfSystem();
  if (!info || !it || !name || std::strlen(name) > 32 || (mode != 1 && mode != 2)) return 0;
  // The mode is written first, so it stays changed if writing the name then fails.
  if (!it->setOwnerMode(info->printerName, mode == 1 ? 0 : 1)) return 0;
  return it->setOwnerName(info->printerName, name);
}

// ---- dispatchers ----

int GetDeviceOptionsZgb2(HANDLE printer, LegacyPrinterHandle* handle) {
  switch (GetOSType()) {
    case 1: return NT40GetDeviceOptionsZgb2(printer, handle) ? 1 : 0;
    case 3: return ReturnTrue(nullptr, nullptr, 0, nullptr);
    default: return 0;
  }
}

// The 0 for an unsupported system looks the same as a word with no options set.
DWORD ReadDeviceOptionFlagsZgb2(const char* printerName) {
  switch (GetOSType()) {
    case 1: return NT40ReadOptionFlagsZgb2(printerName);
    case 3: return W95ReadOptionFlagsZgb2(printerName);
    default: return 0;
  }
}

// `buffer` must hold the total device mode size of the running system, because that size is passed
// on as its capacity.
int ReadDefaultDevModeZgb2(const char* printerName, BYTE* buffer, DWORD* size) {
  switch (GetOSType()) {
    case 1:
      return NT40ReadDefaultDevModeFromRegistryZgb2(printerName, buffer, static_cast<DWORD>(NT40GetDmTotalSizeZgb2()),
                                                    size);
    case 3:
      return ReadDefaultDevModeFromRegistryZgb2(printerName, buffer, static_cast<DWORD>(W95GetDmTotalSizeZgb2()), size);
    default: return 0;
  }
}

int SaveDefaultDevModeZgb2(LegacyPrinterHandle* handle, BYTE* devmode) {
  if (!handle) return 0;
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  switch (GetOSType()) {
    case 1: return NT40SetPrinterDefaultDevModeZgb2(handle->printerName, dm, handle->owner, handle->logFlags);
    case 3: return W95SetPrinterDefaultDevModeZgb2(handle->printerName, dm, handle->logFlags);
    default: return 0;
  }
}

int WriteDefaultDevModeZgb2(const char* printerName, const BYTE* data, DWORD size) {
  switch (GetOSType()) {
    case 1: return NT40WriteDefaultDevModeToRegistryZgb2(printerName, data, size);
    case 3: return WriteDefaultDevModeToRegistry(printerName, data, size);
    default: return 0;
  }
}

int UpdateDevModeForDeviceInfoZgb2(const char* printerName, int model, const DeviceInfo* info) {
  switch (GetOSType()) {
    case 1: return NT40AdjustDefaultDevModeToOptionsZgb2(printerName, model, info);
    case 3: return W95AdjustDefaultDevModeToOptionsZgb2(printerName, model, info);
    default: return 0;
  }
}

// On success the caller owns the block in *memory and must free it; on failure both outputs are
// null once the pointer check has passed.
int ReadPrinterDevModeZgb2(const char* printerName, HGLOBAL* memory, BYTE** devmode, DWORD logFlags) {
  if (!memory || !devmode) return 0;
  *memory = 0;
  *devmode = nullptr;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  int result = 0;
  // With mode 0 the call returns the bytes needed, including the driver's private data behind
  // DEVMODEA, or a negative value on error.
  LONG size = DocumentPropertiesA(nullptr, printer, printerName, nullptr, nullptr, 0);
  // The cast keeps the comparison signed; against an unsigned sizeof, a result of -1 would pass as
  // a huge size.
  if (size < static_cast<LONG>(sizeof(DEVMODEA))) {
    ReportIf(logFlags, kLevelError, 4303);
  } else if (BYTE* dm = static_cast<BYTE*>(AllocGlobalBlock(memory, static_cast<SIZE_T>(size))); !dm) {
    ReportIf(logFlags, kLevelError, 4302);
  } else if (DocumentPropertiesA(nullptr, printer, printerName, reinterpret_cast<DEVMODEA*>(dm), nullptr,
                                 DM_OUT_BUFFER) != IDOK) {
    ReportIf(logFlags, kLevelError, 4303);
    // Frees through the handle before it is zeroed, so the caller is not left with a half-filled
    // block.
    FreeGlobalBlock(*memory);
    *memory = 0;
  } else {
    *devmode = dm;
    result = 1;
  }
  // Every path after a successful open comes through here, so the printer handle is closed on
  // failure too.
  ClosePrinter(printer);
  return result;
}
