#include "settingslib/legacy/rtn/rtn_device_info.h"

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_default_upkeep.h"
#include "settingslib/legacy/rtn/rtn_device_fields.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_recovery.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

BYTE* At(DeviceInfo* info, size_t offset) { return reinterpret_cast<BYTE*>(info) + offset; }
using namespace rtninfo;

// ---- the fields a model lacks ----

// Model groups, in the table's column order.
int GroupOf(int model) {
  switch (model) {
    case 1: return 0;
    case 2: return 1;
    case 3: case 114: case 120: return 2;
    case 4: case 5: return 3;
    case 6: return 4;
    case 7: case 8: return 5;
    case 9: case 10: case 11: case 118: return 6;
    case 100: case 101: return 7;
    case 102: case 103: case 110: case 119: return 8;
    case 104: return 9;
    case 105: case 106: return 10;
    case 107: case 108: return 11;
    case 109: case 111: case 112: case 113: return 12;
    case 115: case 116: case 117: return 13;
    case 1000: return 14;
    default: return -1;
  }
}

struct ClearRow {
  uint16_t offset, width;
  const char* groups;  // per group: x cleared, v cleared in the row's case, - kept
};
constexpr ClearRow kClearRows[] = {
    {270, 2, "-------x-------"},  // sDuplexUnit
    {272, 2, "x-x------x-----"},  // sDuplex
    {276, 2, "---x---xx--x-xx"},  // sSideTray
    {278, 2, "--xx-xxxxx-x-xx"},  // sMailBoxSorter
    {280, 2, "-------------x-"},  // field at byte 280
    {282, 2, "-------------x-"},  // sStapleFinisher
    {284, 2, "-------xx--x-x-"},  // sOffsetCatchTray
    {286, 2, "--x----xx--x-v-"},  // sOffsetTray
    {288, 2, "---x--xxx-xxx-x"},  // sManualTray
    {290, 2, "--x----xx--x---"},  // sHardDisk
    {294, 2, "---x-xxxx--x-xx"},  // sBigTray
    {296, 2, "---x---xx--x-xx"},  // sMailBoxFinisher
    {298, 2, "--x----xxx-x-x-"},  // memory of 160 MB or more (byte 298)
    {300, 2, "xxx-x--xxx-x-x-"},  // one-tray unit (byte 300)
    {302, 2, "-------------x-"},  // sTrayModule1
    {304, 2, "-------------x-"},  // field at byte 304
    {314, 2, "xxx-xx-x-x-x-x-"},  // three-tray unit (byte 314)
    {316, 2, "-------------x-"},  // sTrayModule3
    {318, 2, "xxx-xx-x-x-x-x-"},  // three-tray unit, high capacity (byte 318)
    {320, 2, "--xx-xxxxxxxxxx"},  // device-option word (byte 320)
    {324, 2, "-------xxx-x-x-"},  // field at byte 324
    {332, 2, "--vvxx-xxx-x--x"},  // sRomVersion
    {336, 2, "xx-xxxxxxxxxxxx"},  // sFinisherTray
    {338, 2, "xxv----xx--x---"},  // field at byte 338
    {340, 2, "xxx-x--xx--x---"},  // sSubstTray
    {342, 2, "-------vv--x---"},  // sMetafileSpooling
    {344, 2, "xxx-x-xxx-xxxxx"},  // field at byte 344
    {346, 2, "xxx-x--xx--x---"},  // field at byte 346
    {358, 2, "xxxxxxx--xx-xxx"},  // sFaxLineExtentionKit
    {360, 2, "xxxxxxx-vxx-xxx"},  // sFaxG4Kit
    {374, 2, "xxxx-xxxxxxxxxx"},  // image accelerator (byte 374)
    {376, 2, "xx-x-xxxx-xxxxx"},  // sInterposer
    {378, 2, "xxxxx--x------x"},  // sHeaderPrintSetting
    {380, 2, "xxxxxx-xxx-x-xx"},  // memory of 192 MB or more (byte 380)
    {382, 2, "xxxxxx-xxx-x--x"},  // field at byte 382
    {384, 2, "xxxxxx-x------x"},  // sSendMail
    {386, 2, "xxxxxxx--xx-xxx"},  // sFaxExtMemory
    {390, 2, "xxxxxxx--xx-xxx"},  // sFaxPrintReport
    {392, 2, "xxxxxxxxx-xxxxx"},  // sTray4
    {394, 2, "xxxxxxxxx-xxxxx"},  // sMultiTray
    {396, 2, "xxxx-xxxxxxxxxx"},  // sPunchFinisher
    {398, 2, "xxxxxxxxxx-x-xx"},  // sorting tray (byte 398)
    {400, 2, "xxxxxxxxxx-x--x"},  // sCopyDefaultSource
    {402, 2, "xxxxxxxxxxxxv-x"},  // sFewColorPrint
    {404, 2, "xxvxxxxxxxxxxxx"},  // sFoldedPaperTray
    {406, 2, "xxvxxxxxxxxxxxx"},  // sBookletTray
    {408, 2, "xxvxxxxxxxxxxxx"},  // sPanchHoleSetting
    {410, 2, "xxvxxxxxxxxxxxx"},  // tray-size field (byte 410)
    {412, 2, "xxvxxxxxxxxxxxx"},  // tray-size field (byte 412)
    {414, 2, "xxvxxxxxxxxxxxx"},  // tray-size field (byte 414)
    {538, 6, "xxxxxxx--xx-xxx"},  // text 538
    {544, 6, "xxxxxxx--xx-xxx"},  // text 544
    {550, 129, "xxxxxx-x------x"},  // text 550
    {715, 24, "xxxxxxvxvx----x"},  // text 715
    {739, 24, "xxxxxx-xvx----x"},  // text 739
    {764, 2, "xxxxxxxxxxxxxxx"},  // field at byte 764
    {766, 2, "xxxxxxxxxxxxxvx"},  // sRearTray
    {768, 2, "xxxxxxxxxxxxx-x"},  // sTray3Capacity
    {770, 2, "xxxxxxxxxxxxx-x"},  // sTray4Capacity
    {774, 25, "xxx-x--xx--x---"},  // text 774
    {932, 2, "xxvxxxxxxxxxxxx"},  // sMaxBookletNumber
    {1746, 13, "xxx-x--xx--x---"},  // text 1746
};

// The cases of the rows marked v.
bool CaseHolds(const ClearRow& row, int group, int model, int layout, const char* printerName) {
  switch (row.offset) {
    case kOffsetTray:
    case kRearTray: return model == 115;
    case kRomVersion: return group == 2 ? layout <= 4 : model == 4 && layout == 7;
    case kField338: return layout <= 4;
    case 342: {  // metafile spooling of models 100 and 101: by the printer driver's version
      if (group == 8) return layout >= 11;
      char driver[MAX_PATH + 1] = {};
      if (!GetPrinterDriverNameAndVersion(printerName, driver, 0)) return true;
      return IsDriverVersionThirdBelow4(driver) == 0;
    }
    case kFaxG4Kit:
    case 715:
    case 739: return layout < 11;
    case 402: return model == 109 && layout == 600;
    default: return layout < 800;  // the folded-paper and booklet trays, the punch setting, tray sizes, booklets
  }
}

// ---- the option bits of the stores ----

enum class Family { kNone, kLayout1, kLayout5, kLayout7, kLayout9, kModule };

Family FamilyOf(int layout) {
  if (layout >= 1 && layout <= 4) return Family::kLayout1;
  if (layout == 5 || layout == 6 || layout == 400) return Family::kLayout5;
  if (layout == 7 || layout == 8 || layout == 100 || layout == 200) return Family::kLayout7;
  if ((layout >= 9 && layout <= 11) || layout == 300 || layout == 500) return Family::kLayout9;
  switch (layout) {
    case 600: case 601: case 700: case 800: case 850: case 900: case 1000: return Family::kModule;
    default: return Family::kNone;
  }
}

// One bit of the installed-option flags and the record's fields it fills, by family.
struct BitRow {
  DWORD bit;
  size_t fields[2];
  unsigned families;  // 1 << Family
};
constexpr unsigned F(Family f) { return 1u << static_cast<unsigned>(f); }
constexpr unsigned kStores = F(Family::kLayout1) | F(Family::kLayout5) | F(Family::kLayout7) | F(Family::kLayout9);
constexpr unsigned kAll = kStores | F(Family::kModule);
constexpr size_t kNone = 0;
constexpr BitRow kBitRows[] = {
    {0x1, {kBigTray, kNone}, kAll & ~F(Family::kLayout7)},
    {0x2, {kOffsetTray, kOffsetCatchTray}, kAll},
    {0x4, {kHardDisk, kNone}, kAll},
    {0x8, {kMailBoxSorter, kNone}, F(Family::kLayout1) | F(Family::kLayout5) | F(Family::kLayout9) | F(Family::kModule)},
    {0x10, {kMailBoxFinisher, kNone}, kAll & ~F(Family::kLayout1)},
    {0x40, {kDuplexUnit, kDuplex}, kAll},
    {0x80, {kMemory160, kNone}, kAll},
    {0x100, {kOneTray, kTrayModule1}, F(Family::kLayout7) | F(Family::kModule)},
    {0x200, {kThreeTray, kTrayModule3}, F(Family::kLayout7) | F(Family::kLayout9) | F(Family::kModule)},
    {0x400, {kThreeTrayLarge, kNone}, F(Family::kLayout7) | F(Family::kModule)},
    {0x800, {kSideTray, kNone}, F(Family::kLayout7) | F(Family::kLayout9) | F(Family::kModule)},
    {0x1000, {kAccelerator, kNone}, F(Family::kLayout5) | F(Family::kLayout9) | F(Family::kModule)},
    {0x2000, {kInterposer, kNone}, F(Family::kLayout5) | F(Family::kModule)},
    {0x4000, {kFaxLineKit, kNone}, F(Family::kLayout7) | F(Family::kModule)},
    {0x8000, {kFaxG4Kit, kNone}, F(Family::kLayout7) | F(Family::kModule)},
    {0x10000, {kFaxExtMemory, kNone}, F(Family::kLayout7) | F(Family::kModule)},
    {0x20000, {kManualTray, kNone}, F(Family::kLayout7) | F(Family::kLayout9) | F(Family::kModule)},
    {0x40000, {kMultiTray, kNone}, F(Family::kModule)},
    {0x80000, {kPunchFinisher, kNone}, F(Family::kLayout5) | F(Family::kLayout9) | F(Family::kModule)},
    {0x100000, {kMemory192, kNone}, F(Family::kLayout9) | F(Family::kModule)},
    {0x200000, {kSortingTray, kNone}, F(Family::kLayout9)},
    {0x1000000, {kFoldedPaperTray, kNone}, F(Family::kModule)},
    {0x2000000, {kBookletTray, kNone}, F(Family::kModule)},
};

// Layouts 300 to 399 of the layout 9 family keep the fourth tray in the three-tray bit.
bool FourthTrayFromThreeTrayBit(Family f, int layout) { return f == Family::kLayout9 && layout >= 300 && layout <= 399; }

int CurrentLayout(int passed) {
  switch (GetOSType()) {
    case 1: return NT40GetDmLayoutRtn();
    case 3: return W95GetDmLayoutRtn();
    default: return passed;
  }
}

// The data-manager module's job-owner kind (item 1027, 0 to 6) in the record's codes (0 for another kind), and
// back (-1 for a code without a kind: the stored kind stays).
constexpr WORD kModuleOwnerItem = 1027;
constexpr SHORT kModuleOwnerCodes[] = {2, 3, 1, 4, 5, 6, 7};
SHORT ModuleOwnerCode(LONG kind) { return kind >= 0 && kind <= 6 ? kModuleOwnerCodes[kind] : 0; }
long ModuleOwnerKind(SHORT code) {
  for (long kind = 0; kind <= 6; ++kind)
    if (kModuleOwnerCodes[kind] == code) return kind;
  return -1;
}

// The job-owner kind of the printer-data families in the record's codes, and back.
SHORT OwnerCode(int kind, Family f) {
  switch (kind) {
    case 2: return 1;
    case 0: return 2;
    case 1: return 3;
    case 5: return f == Family::kLayout9 ? 6 : 0;
    default: return 0;
  }
}
int OwnerKind(SHORT code, Family f) {
  switch (code) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 1;
    case 6: return f == Family::kLayout9 ? 5 : -1;
    default: return -1;
  }
}

bool Nt() { return GetOSType() == 1; }

std::vector<BYTE> PrinterData(const char* printerName, DWORD* size);

// The installed-option flags of the printer-data families and the job-owner kind; false when a store they are
// kept in cannot be read (its readers would answer 0, which reads as no option installed).
bool ReadStores(const char* printerName, Family f, DWORD* flags, int* owner) {
  (void)f;
  const int layout = Nt() ? 0 : W95GetDmLayoutRtn();
  DWORD size = 0, dmSize = 0;
  if ((Nt() || layout > 4) && PrinterData(printerName, &size).empty()) return false;
  if (!Nt() && layout <= 6 && Win95ReadDefaultDevModeBufferRtn(printerName, &dmSize).empty()) return false;
  *flags = GetDeviceOptionFlagsRtn(printerName);
  if (Nt()) *owner = static_cast<int>(NT40ReadPdField0x10Rtn(printerName));
  else *owner = static_cast<int>(layout <= 6 ? Win95ReadDmField0x2C5Rtn(printerName)
                                             : Win95ReadPdField0xCRtn(printerName));
  return true;
}

// The installed-option flags and the job-owner kind (-1: kept) into the stores' buffers: the printer data, and
// on Windows 95 the default device mode for the first layouts. False when a store the value goes to is missing.
bool PutStores(std::vector<BYTE>& pd, std::vector<BYTE>& dm, DWORD flags, int owner) {
  if (Nt()) {
    if (pd.empty() || !NT40SetPdField0x8ValueRtn(pd.data(), flags)) return false;
    return owner < 0 || NT40SetPdField0x10ValueRtn(pd.data(), static_cast<DWORD>(owner));
  }
  const int layout = W95GetDmLayoutRtn();
  std::vector<BYTE>& flagStore = layout > 4 ? pd : dm;
  if (flagStore.empty() ||
      !(layout > 4 ? W95SetPdField0x6ValueRtn(pd.data(), flags) : W95SetDmField0x1B6ValueRtn(dm.data(), flags)))
    return false;
  if (owner < 0) return true;
  std::vector<BYTE>& ownerStore = layout <= 6 ? dm : pd;
  return !ownerStore.empty() && (layout <= 6 ? W95SetDmField0x2C5ValueRtn(dm.data(), static_cast<DWORD>(owner))
                                             : W95SetPdField0xCValueRtn(pd.data(), static_cast<DWORD>(owner)));
}

// The printer-data items of the record: the field, the accessors of both generations (a null one: the
// generation has none) and how a stored value reads in the record.
enum class Map { kOnOff, kHeader, kShift, kRom };
struct Item {
  size_t field;
  DWORD (*ntGet)(void*);
  int (*ntSet)(void*, DWORD);
  DWORD (*w95Get)(void*);
  int (*w95Set)(void*, DWORD);
  Map map;
  unsigned families = kStores;  // the families that report the item
};
const Item kItems[] = {
    {330, &NT40GetPdField0x376ValueRtn, &NT40SetPdField0x376ValueRtn, &W95GetPdField0x1C0ValueRtn,
     &W95SetPdField0x1C0ValueRtn, Map::kOnOff},  // application link
    {334, &NT40GetPdField0x430ValueRtn, &NT40SetPdField0x430ValueRtn, &W95GetPdField0x22BValueRtn,
     &W95SetPdField0x22BValueRtn, Map::kOnOff},  // page save
    {384, &NT40GetPdField0x4DCValueRtn, &NT40SetPdField0x4DCValueRtn, &W95GetPdField0x299ValueRtn,
     &W95SetPdField0x299ValueRtn, Map::kOnOff},  // send mail
    {400, &NT40GetPdField0x642ValueRtn, &NT40SetPdField0x642ValueRtn, &W95GetPdField0x34FValueRtn,
     &W95SetPdField0x34FValueRtn, Map::kOnOff},  // copy default source
    {342, &NT40GetPdField0x370ValueRtn, &NT40SetPdField0x370ValueRtn, nullptr, nullptr, Map::kOnOff},  // metafile
    {378, &NT40GetPdField0x4ACValueRtn, &NT40SetPdField0x4ACValueRtn, nullptr, nullptr, Map::kHeader},
    {340, &NT40GetPdField0x458ValueRtn, &NT40SetPdField0x458ValueRtn, &W95GetPdField0x243ValueRtn,
     &W95SetPdField0x243ValueRtn, Map::kShift},  // substitute tray
    {kRomVersion, &NT40GetPdField0x378ValueRtn, &NT40SetPdField0x378ValueRtn, &W95GetPdField0x1C2ValueRtn,
     &W95SetPdField0x1C2ValueRtn, Map::kRom, F(Family::kLayout9)},
};

// Whether the current layout's printer data has the item: its reader answers the bytes of a marked buffer.
bool Reaches(DWORD (*get)(void*)) {
  if (!get) return false;
  std::vector<BYTE> marked(4096, 0xFF);
  return get(marked.data()) != 0;
}

SHORT ItemCode(const Item& item, DWORD v) {
  switch (item.map) {
    case Map::kOnOff: return v == 1 ? 1 : 2;
    case Map::kHeader: return v == 1 ? 1 : v == 0 ? 2 : 0;
    case Map::kShift: return v <= 5 ? static_cast<SHORT>(v + 1) : 0;
    case Map::kRom: return v >= 1 && v <= 4 ? static_cast<SHORT>(v) : 0;
  }
  return 0;
}
// The stored value of a record code, or -1 to keep the stored one.
long ItemValue(const Item& item, SHORT code) {
  switch (item.map) {
    case Map::kOnOff:
    case Map::kHeader: return code == 1 ? 1 : code == 2 ? 0 : -1;
    case Map::kShift: return code >= 1 && code <= 6 ? code - 1 : -1;
    case Map::kRom: return code >= 1 && code <= 4 ? code : -1;
  }
  return -1;
}

// The items into the record, or the record's codes into a printer-data buffer.
void ReadItems(const std::vector<BYTE>& pd, DeviceInfo* info, Family f) {
  for (const Item& item : kItems) {
    DWORD (*get)(void*) = Nt() ? item.ntGet : item.w95Get;
    if (!(item.families & F(f)) || !Reaches(get)) continue;
    Put(info, item.field, ItemCode(item, get(const_cast<BYTE*>(pd.data()))));
  }
}
void WriteItems(std::vector<BYTE>& pd, const DeviceInfo* info, Family f) {
  for (const Item& item : kItems) {
    if (!(item.families & F(f))) continue;
    DWORD (*get)(void*) = Nt() ? item.ntGet : item.w95Get;
    int (*set)(void*, DWORD) = Nt() ? item.ntSet : item.w95Set;
    long v = ItemValue(item, Get(info, item.field));
    if (v >= 0 && set && Reaches(get)) set(pd.data(), static_cast<DWORD>(v));
  }
}

// The whole printer data of the printer (padded for every mapped field); empty when it cannot be read.
std::vector<BYTE> PrinterData(const char* printerName, DWORD* size) {
  *size = Nt() ? NT40GetPrinterDataSizeRtn(printerName) : Win95GetPrinterDataSizeRtn(printerName);
  if (*size == 0 || *size > (1u << 20)) return {};
  const DWORD pieces = RtnPrinterDataPieces(*size);
  std::vector<BYTE> pd(std::max<size_t>(pieces * kRtnPrinterDataPiece, 4096), 0);
  if (!(Nt() ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printerName, pd.data(), pieces)) return {};
  return pd;
}

void Report(const DeviceInfo* info, DWORD logFlags, UINT message) {
  (void)info;
  if (logFlags & kLogWarning) ReportMessage(kLevelWarning, message);
}

bool On(const DeviceInfo* info, size_t offset) { return Get(info, offset) == 1; }
bool Off(const DeviceInfo* info, size_t offset) { return Get(info, offset) == 2; }

}  // namespace

void ClearUnsupportedDeviceInfoRtn(DeviceInfo* info, const char* printerName, int layout) {
  if (!info) return;
  const int model = GetCurrentModelCodeRtn();
  const int group = GroupOf(model);
  if (group < 0) return;
  const int current = CurrentLayout(layout);
  for (const ClearRow& row : kClearRows) {
    char mark = row.groups[group];
    if (mark == 'x' || (mark == 'v' && CaseHolds(row, group, model, current, printerName)))
      std::memset(At(info, row.offset), 0, row.width);
  }
}

int CheckDeviceInfoRtn(int layout, DeviceInfo* info, DWORD logFlags) {
  if (!info) return 0;
  auto refuse = [&](UINT message) {
    Report(info, logFlags, message);
    return 0;
  };
  const int driverClass = GetRtnDriverClass();
  const int model = GetCurrentModelCodeRtn();
  const SHORT owner = Get(info, kJobOwner);
  const bool notNt = GetOSType() != 1;
  if (driverClass == 5) {
    if (On(info, kSortingTray)) {
      if (On(info, kMailBoxSorter)) return refuse(4812);
      if (On(info, kMailBoxFinisher)) return refuse(4813);
      if (On(info, kSideTray)) return refuse(4814);
    } else if (On(info, kMailBoxSorter) && On(info, kMailBoxFinisher)) {
      return refuse(4815);
    }
    return 1;
  }
  if (driverClass == 2) {
    if (Off(info, kMemory160) && Off(info, kMemory192) && On(info, kHardDisk)) return refuse(4649);
    if (IsRtnModelGroupB(model)) {
      if (Off(info, kHardDisk) && On(info, kMailBoxFinisher)) return refuse(4618);
      if (Off(info, kMemory192) && On(info, kDuplex)) return refuse(4787);
    } else if (Off(info, kMemory160) && On(info, kDuplex)) {
      return refuse(4650);
    }
    if (On(info, kThreeTray) && On(info, kThreeTrayLarge)) return refuse(4653);
    if (owner == 1 || owner == 4 || owner == 5) return refuse(4639);
    if (model == 4 || model == 5 || model == 1000) {
      if (On(info, kOneTray) && On(info, kThreeTray)) return refuse(4651);
      if (On(info, kOneTray) && On(info, kThreeTrayLarge)) return refuse(4652);
    }
    if (notNt && owner == 6) return refuse(4800);
    return 1;
  }
  if (driverClass == 3) {
    if (owner == 6) return refuse(4639);
    if (On(info, kSideTray) && On(info, kMailBoxFinisher)) return refuse(4766);
    // Without the manual tray the record's byte-338 field is set; the caller's record changes here.
    if (Off(info, kManualTray)) Put(info, kField338, 1);
    return 1;
  }
  if (layout < 300) {
    if (owner == 6) return refuse(4639);
    if (layout < 5 && (owner == 4 || owner == 5)) return refuse(4639);
    if (On(info, kOffsetTray) && On(info, kMailBoxFinisher)) return refuse(4616);
    if (On(info, kMailBoxSorter) && Off(info, kOffsetTray)) return refuse(4615);
    if (On(info, kMailBoxSorter) && On(info, kMailBoxFinisher)) return refuse(4616);
    if (Off(info, kMailBoxSorter) && On(info, kMailBoxFinisher) && Off(info, kHardDisk)) return refuse(4618);
    if (driverClass == 1) {
      if (layout == 4 && Get(info, kRomVersion) != 0) return refuse(4639);
      if (On(info, kInterposer) && Off(info, kMailBoxFinisher)) return refuse(4639);
    }
    return 1;
  }
  if (layout >= 400) {
    if (On(info, kMailBoxSorter) && Off(info, kOffsetTray)) return refuse(4615);
    if (On(info, kMailBoxSorter) && On(info, kMailBoxFinisher)) return refuse(4616);
    if (On(info, kOffsetTray) && On(info, kMailBoxFinisher)) return refuse(4616);
    if (On(info, kPunchFinisher) && Off(info, kOffsetTray)) return refuse(4799);
    if (owner == 6) return refuse(4639);
    return 1;
  }
  // Layout codes 300 to 399.
  if (On(info, kTray4) && On(info, kMultiTray)) return refuse(4639);
  if (On(info, kOffsetTray) && On(info, kMailBoxFinisher)) return refuse(4616);
  if (owner == 1 || owner == 4 || owner == 5) return refuse(4639);
  if (notNt && owner == 6) return refuse(4800);
  return 1;
}

int GetDeviceInfoRtn(const char* printerName, DeviceInfo* info, int layout) {
  if (!info) return 0;
  const int current = CurrentLayout(layout);
  const Family family = FamilyOf(current);
  if (family == Family::kNone) return 0;
  DWORD flags = 0;
  int owner = -1;
  if (family == Family::kModule) {
    DdmDllBinding b;
    if (!BindDdmDll(&b)) return 0;
    if (!DdmOpen(&b, printerName, 1)) {
      UnbindDdmDll(&b);
      return 0;
    }
    const int read = ReadDdmOptionBitsChecked(&b, &flags);
    // The module's job-owner kind; one it does not hand out is not reported.
    LONG kind = -1;
    if (read && b.getValue && b.getValue(b.connection, kModuleOwnerItem, &kind) == kDdmOk)
      Put(info, kJobOwner, ModuleOwnerCode(kind));
    DdmClose(&b);
    UnbindDdmDll(&b);
    if (!read) return 0;
  } else if (!ReadStores(printerName, family, &flags, &owner)) {
    return 0;
  }
  for (const BitRow& row : kBitRows) {
    if (!(row.families & F(family))) continue;
    for (size_t field : row.fields)
      if (field != kNone) Put(info, field, flags & row.bit ? 1 : 2);
  }
  if (family == Family::kLayout1) Put(info, kMailBoxFinisher, flags & 0x200000 ? 1 : 2);
  if (family == Family::kLayout7) Put(info, kBigTray, 2);
  if (family == Family::kLayout1 || family == Family::kLayout7) Put(info, kMemory192, 2);
  if (FourthTrayFromThreeTrayBit(family, current)) Put(info, kTray4, flags & 0x200 ? 1 : 2);
  if (current == 300) {
    Put(info, kDuplexUnit, 1);
    Put(info, kDuplex, 1);
  }
  if (family == Family::kModule && GetRtnDriverClass() == 8) Put(info, kRearTray, flags & 0x8000000 ? 1 : 2);
  if (family != Family::kModule) {
    DWORD size = 0;
    std::vector<BYTE> pd = PrinterData(printerName, &size);
    if (!pd.empty()) ReadItems(pd, info, family);
    Put(info, kJobOwner, OwnerCode(owner, family));
    // The device-option word: on 1, off 3 (driver class 2 has none: off).
    Put(info, kOptionWord, GetDeviceOptionWordRtn(printerName) ? 1 : 3);
  }
  return 1;
}

int SetDeviceInfoRtn(const char* printerName, const DeviceInfo* info, int layout) {
  if (!info) return 0;
  const int current = CurrentLayout(layout);
  const Family family = FamilyOf(current);
  if (family == Family::kNone) return 0;
  // Everything is read first, so that the fields left at 0 keep the printer's values.
  DWORD flags = 0;
  int owner = -1;
  DdmDllBinding b;
  if (family == Family::kModule) {
    if (!BindDdmDll(&b)) return 0;
    if (!DdmOpen(&b, printerName, 1)) {
      UnbindDdmDll(&b);
      return 0;
    }
    // Bits that cannot be read would be written back as options not installed.
    if (!ReadDdmOptionBitsChecked(&b, &flags)) {
      DdmClose(&b);
      UnbindDdmDll(&b);
      return 0;
    }
  } else if (!ReadStores(printerName, family, &flags, &owner)) {
    return 0;
  }
  auto apply = [&](DWORD bit, size_t field) {
    SHORT v = Get(info, field);
    if (v == 1) flags |= bit;
    else if (v == 2) flags &= ~bit;
  };
  // Each field the get fills from the bit, in the row's order: of two that disagree the second holds.
  for (const BitRow& row : kBitRows)
    if (row.families & F(family))
      for (size_t field : row.fields)
        if (field != kNone) apply(row.bit, field);
  if (family == Family::kLayout1) apply(0x200000, kMailBoxFinisher);
  if (FourthTrayFromThreeTrayBit(family, current)) apply(0x200, kTray4);
  if (family == Family::kModule && GetRtnDriverClass() == 8) apply(0x8000000, kRearTray);
  if (family == Family::kModule) {
    int ok = WriteDdmOptionBits(&b, flags);
    // The job-owner kind goes back only to a module that hands one out.
    const long kind = ModuleOwnerKind(Get(info, kJobOwner));
    LONG stored = 0;
    if (kind >= 0 && b.getValue && b.getValue(b.connection, kModuleOwnerItem, &stored) == kDdmOk)
      ok = (b.setValue && b.setValue(b.connection, kModuleOwnerItem, static_cast<LONG>(kind)) == kDdmOk) && ok;
    ok = DdmSaveAndClose(&b) && ok;
    UnbindDdmDll(&b);
    return ok;
  }
  int kind = OwnerKind(Get(info, kJobOwner), family);
  // Every value goes into the buffers first and is checked there; the stores are written only when all of it
  // fits, the default device mode put back when the printer data then fails.
  DWORD size = 0, dmSize = 0;
  std::vector<BYTE> pd = PrinterData(printerName, &size);
  std::vector<BYTE> dm;
  if (!Nt() && (W95GetDmLayoutRtn() <= 4 || (kind >= 0 && W95GetDmLayoutRtn() <= 6)))
    dm = Win95ReadDefaultDevModeBufferRtn(printerName, &dmSize);
  const std::vector<BYTE> dmBefore = dm;
  if (!PutStores(pd, dm, flags, kind >= 0 ? kind : -1)) return 0;
  // The items of the printer data; a field beyond the stored data refuses the whole change.
  if (!pd.empty()) WriteItems(pd, info, family);
  // The device-option word as the get reports it: 1 on, 2 off (driver class 2 has none). NT 4 keeps it in the
  // printer data, Windows 95 in the default device mode of the first layouts.
  if (GetRtnDriverClass() != 2) {
    std::vector<BYTE>& store = Nt() ? pd : dm;
    DWORD (*get)(void*) = Nt() ? &NT40GetPdField0x374ValueRtn : &W95GetDmField0x36CValueRtn;
    int (*set)(void*, DWORD) = Nt() ? &NT40SetPdField0x374ValueRtn : &W95SetDmField0x422ValueRtn;
    const SHORT code = Get(info, kOptionWord);
    if (!store.empty() && (Nt() || W95GetDmLayoutRtn() <= 4) && (code == 1 || code == 2)) {
      const bool on = (get(store.data()) & 0xFFFF) != 0;
      if (code == 1 && !on) set(store.data(), 1);
      else if (code == 2 && on) set(store.data(), 0);
    }
  }
  if (!NothingBeyondStored(pd, size) || !NothingBeyondStored(dm, dmSize)) return 0;
  // Every store read is written back, changed or not; the answer is that of all the writes.
  if (!dm.empty() && !Win95WriteDefaultDevModeValueRtn(printerName, dm.data(), dmSize)) return 0;
  if (pd.empty() ||
      (Nt() ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printerName, pd.data(),
                                                                               RtnPrinterDataPieces(size)))
    return 1;
  if (dm != dmBefore) Win95WriteDefaultDevModeValueRtn(printerName, dmBefore.data(), dmSize);
  return 0;
}

HGLOBAL GetDeviceInfoBlockRtn(const char* printerName, DWORD logFlags) {
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name) || !CheckPrinterOpens(name.c_str()) ||
      !ClassifyPrinterRtn(name.c_str(), logFlags))
    return 0;
  HGLOBAL memory = 0;
  auto* info = static_cast<DeviceInfo*>(AllocGlobalBlock(&memory, sizeof(DeviceInfo)));
  if (!info) {
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  std::memcpy(info->printerName, name.c_str(), std::min(name.size(), sizeof info->printerName - 1));
  RecoverBeforeReadRtn(info, GetRtnLayoutCode());
  if (!GetDeviceInfoRtn(name.c_str(), info, GetRtnLayoutCode())) {
    ReportIf(logFlags, kLevelError, 4302);
    FreeGlobalBlock(memory);
    return 0;
  }
  info->block = memory;
  info->logFlags = static_cast<WORD>(logFlags);
  return memory;
}

int SetDeviceInfoBlockRtn(DeviceInfo* info) {
  if (!info) return 0;
  char name[257] = {};
  std::memcpy(name, info->printerName, 256);
  const DWORD logFlags = info->logFlags;
  char driver[MAX_PATH + 1] = {};
  if (!GetPrinterDriverNameAndVersion(name, driver, logFlags) || !ClassifyPrinterRtn(name, logFlags)) return 0;
  const int layout = CurrentLayout(GetRtnLayoutCode());
  ClearUnsupportedDeviceInfoRtn(info, name, layout);
  // Drivers served by their data-manager module check through it and let it follow the new options.
  const bool module = GetDdmDriverCode(driver) != 0;
  if (!(module ? CheckRtnDeviceInfo(info, logFlags) : CheckDeviceInfoRtn(layout, info, logFlags))) return 0;
  // The default device mode drops what the new options no longer allow (the module does that itself).
  int16_t recovered = 0;
  if (!module && !ApplyDeviceInfoToDefaultDevModeRtn(name, info, &recovered)) {
    if (!Nt()) ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  const bool stored = SetDeviceInfoRtn(name, info, layout) && (!module || UpdateRtnDeviceInfoDdm(name, driver, info));
  BackupAfterStoreRtn(name, GetRtnLayoutCode());
  if (!stored) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  return 1;
}
