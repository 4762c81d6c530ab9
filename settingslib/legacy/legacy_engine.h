// The functions of the legacy engine core: handle creation per family, the driver-type detection, the
// dispatchers by handle family or printer name, the setting-string loops and the handle operations.
#pragma once

#include <string>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

struct DriverInfoRecord;
struct PrintStatus;
struct DeviceInfo;
struct FaxAddressInfo;
struct FaxSendSheet;

// Driver types.
enum : LONG {
  kLegacyTypeVeldPrint = 1,
  kLegacyTypeVeldFax = 2,
  kLegacyTypeRtnPrint = 100,
  kLegacyTypeRtnFax = 101,
  kLegacyTypeZgb = 200,
  kLegacyTypeNone = 1000,
};

// The printer name rule: a non-empty name as given (on Windows 95 at most 32 characters, else 4300 and 1801),
// a null or empty one the default printer. 1 with the name in `out`, or 0.
int ApplyLegacyPrinterName(const char* printerName, DWORD logFlags, std::string* out);
// Makes the handle's layout code, generation, driver type and option values current.
void MakeLegacyHandleCurrent(LegacyPrinterHandle* handle);

// Driver type and identification.
LONG LO_GetDriverType(const char* printerName, DWORD logFlags);
LONG LO_GetDriverType_VELD(const char* printerName, DWORD logFlags);
LONG LO_GetDriverType_RTN(const char* printerName, DWORD logFlags);
LONG LO_GetDriverType_ZGB2(const char* printerName, DWORD logFlags);
LONG LO_GetDriverTypeDetail_RTN(const char* printerName, DWORD logFlags);
LONG LO_GetDriverTypeDetail_ZGB2(const char* printerName, DWORD logFlags);
LONG LO_GetDriverID(const char* printerName, DWORD logFlags);
// The RTN rules by driver class and model code.
LONG RtnDriverTypeOf(int driverClass, int model);
LONG RtnDriverTypeDetailOf(int driverClass, int model);

// Creation and destruction.
LegacyPrinterHandle* LO_CreateDispatch(HWND owner, const char* printerName, DWORD logFlags);
LegacyPrinterHandle* LO_Create(HWND owner, const char* printerName, DWORD logFlags);
LegacyPrinterHandle* LO_Create_RTN(HWND owner, const char* printerName, DWORD logFlags);
LegacyPrinterHandle* LO_Create_ZGB2(HWND owner, const char* printerName, DWORD logFlags);
int LO_DestroyDispatch(LegacyPrinterHandle* handle);
int LO_Destroy(LegacyPrinterHandle* handle);
int LO_Destroy_RTN(LegacyPrinterHandle* handle);
int LO_Destroy_ZGB2(LegacyPrinterHandle* handle);

// Setting strings and reset lists.
int LO_SetDispatch(LegacyPrinterHandle* handle, const char* text);
int LO_Set(LegacyPrinterHandle* handle, const char* text);
int LO_Set_RTN(LegacyPrinterHandle* handle, const char* text);
int LO_Set_ZGB2(LegacyPrinterHandle* handle, const char* text);
int LO_ResetDispatch(LegacyPrinterHandle* handle, const char* list);
int LO_Reset(LegacyPrinterHandle* handle, const char* list);
int LO_Reset_RTN(LegacyPrinterHandle* handle, const char* list);
int LO_Reset_ZGB2(LegacyPrinterHandle* handle, const char* list);
// The slot callers of the loops; 0 for a keyword without a slot of that kind.
int CallEnumSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, LONG value);
int CallYesNoSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, LONG value);
int CallTextSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, const char* text);
int CallSetDefaultSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId);
int CallResetSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId);
int CallResetJobIdSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId);
// The slot of a keyword for a use (-1 when none).
enum class SlotUse { kWord, kYesNo, kText, kReset, kSetDefault };
int FindKeywordSlot(LONG keywordId, SlotUse use);

// Handle operations.
int LO_SetDefaultPrinterDispatch(LegacyPrinterHandle* handle, int showDialog);
int LO_ResetDefaultPrinterDispatch(LegacyPrinterHandle* handle);
HDC LO_CreateDCDispatch(LegacyPrinterHandle* handle);
int LO_ResetDCDispatch(LegacyPrinterHandle* handle, HDC dc);
int LO_DeleteDCDispatch(LegacyPrinterHandle* handle, HDC dc);
int LO_SetDevmodeInfoDispatch(LegacyPrinterHandle* handle, const BYTE* devmode);
int LO_GetDispatch(LegacyPrinterHandle* handle, DriverInfoRecord* record);
int LO_GetStatusDispatch(LegacyPrinterHandle* handle, PrintStatus* status);
int LO_GetStatus_VELDForm(LegacyPrinterHandle* handle, BYTE* record);
HGLOBAL LO_GetDeviceInfoDispatch(const char* printerName, DWORD logFlags);
int LO_FreeDeviceInfo(HGLOBAL block);
int LO_SetDeviceInfoDispatch(DeviceInfo* info);
int LO_SetFormDispatch(const char* printerName, DWORD logFlags, int form, LONG first, LONG second,
                       const char* name, int unit);
int LO_GetJobOwnerDispatch(const char* printerName, int* kind, char* name, DWORD logFlags);
int LO_SetJobOwnerDispatch(const char* printerName, int kind, const char* name, DWORD logFlags);
int LO_GetUserNameAuthority(const char* printerName, void* value, DWORD logFlags);
int LO_SetUserNameAuthority(const char* printerName, void* value, DWORD logFlags);
LONG LO_GetFaxAddressNumDispatch(LegacyPrinterHandle* handle);
int LO_GetFaxAddressInfoDispatch(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index);
int LO_GetFaxSendSheetDispatch(LegacyPrinterHandle* handle, FaxSendSheet* sheet);
int LO_DeleteFaxAddressInfoDispatch(LegacyPrinterHandle* handle);
int LO_SetFaxShowDialog(LegacyPrinterHandle* handle, int flag);
int LO_SetPaperMargin(LegacyPrinterHandle* handle, const char* text);
int LO_GetPaperMargin(LegacyPrinterHandle* handle, const char* paperName, SHORT* record);

// Makes a device mode the printer's default (full access, level 2) and announces the change.
int WritePrinterDevmode(LegacyPrinterHandle* handle, BYTE* devmode);
// The family's device-mode dispatchers by the running system (other systems 1).
int CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags);
int CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* handle);
int CheckDevmodeRtn(const BYTE* devmode, DWORD logFlags);
int CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle);
int CheckDevmodeZgb2(const BYTE* devmode, DWORD logFlags);
int CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle);
int GetDeviceOptionsVeld(HANDLE printer, LegacyPrinterHandle* handle);
