// ZGB device information: the fields of the device block the family fills from its printer data, the get,
// set, clearing and conflict rules, the job owner, and the dispatchers of the running generation.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/win/types.h"
#include "settingslib/frame/records.h"

struct LegacyPrinterHandle;

// Byte positions of the device block's fields; the family's own fields without a library name sit in
// positions no other family uses.
namespace zgbinfo {
inline constexpr size_t kDuplexUnit = 270, kDuplex = 272, kSorter = 278, kHardDisk = 290, kA3Tray = 294;
inline constexpr size_t kTrayModule1 = 302, kTwoStage = 304, kTray2Of250 = 306, kTray2Of500 = 308,
                        kTray3Of250 = 310, kTray3Of500 = 312, kTrayModule1Twin = 314, kTrayModule3 = 316,
                        kTrayModule3Twin = 318;
inline constexpr size_t kJobOwner = 328, kPageSave = 334, kMetafileSpooling = 342;
inline constexpr size_t kThreeState1 = 374, kThreeState2 = 380, kThreeState3 = 398;
inline constexpr size_t kOnOff1 = 410, kOnOff2 = 412, kOnOff3 = 414;
inline constexpr size_t kJobOwnerName = offsetof(DeviceInfo, jobOwnerName);  // 33 bytes
inline constexpr size_t kText2 = 452, kText2Room = 33, kText1 = 550, kText1Room = 129;
inline constexpr size_t kTimer = 764, kMemory = 772;

inline SHORT Get(const DeviceInfo* info, size_t at) {
  SHORT v = 0;
  std::memcpy(&v, reinterpret_cast<const BYTE*>(info) + at, 2);
  return v;
}
inline void Put(DeviceInfo* info, size_t at, SHORT v) { std::memcpy(reinterpret_cast<BYTE*>(info) + at, &v, 2); }
inline char* Text(DeviceInfo* info, size_t at) { return reinterpret_cast<char*>(info) + at; }
inline const char* Text(const DeviceInfo* info, size_t at) { return reinterpret_cast<const char*>(info) + at; }
}  // namespace zgbinfo

// The device block from the printer data of the running generation (current model code and driver type); 1, or
// 0 with the block untouched when that store cannot be read.
int GetDeviceInfoZgb2(DeviceInfo* info, DWORD logFlags);
// The block's options and values into the printer data; 1 when every write succeeded. A timer value outside
// 1-9 (0: leave) is refused before anything is written.
int SetDeviceInfoZgb2(DeviceInfo* info, int model);
// Zeroes the fields the driver type (and model) does not offer.
void ClearUnsupportedDeviceInfoZgb2(DeviceInfo* info, int model);
// 1, or 0 after the warning of the first conflict.
int CheckDeviceInfoConflictsZgb2(const DeviceInfo* info, int model, DWORD logFlags);
// Job owner of the printer data: modes 0, 1, 2 read as 1, 2, 0 (get: 0 when the store cannot be read); set takes
// 1 or 2 and a name of at most 32 characters.
int GetJobOwnerZgb2(const DeviceInfo* info, int* mode, char* name);
int SetJobOwnerZgb2(const DeviceInfo* info, int mode, const char* name);

// Dispatchers of the running generation (1 NT 4, 3 Windows 95; 0 elsewhere).
int GetDeviceOptionsZgb2(HANDLE printer, LegacyPrinterHandle* handle);
DWORD ReadDeviceOptionFlagsZgb2(const char* printerName);
int ReadDefaultDevModeZgb2(const char* printerName, BYTE* buffer, DWORD* size);
int SaveDefaultDevModeZgb2(LegacyPrinterHandle* handle, BYTE* devmode);
int WriteDefaultDevModeZgb2(const char* printerName, const BYTE* data, DWORD size);
int UpdateDevModeForDeviceInfoZgb2(const char* printerName, int model, const DeviceInfo* info);
// The printer's device mode in a movable global block (handle and pointer out); 1, or 0 after 4301/4303/4302.
int ReadPrinterDevModeZgb2(const char* printerName, HGLOBAL* memory, BYTE** devmode, DWORD logFlags);
