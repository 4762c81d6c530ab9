// The fallback printer object for printers whose driver matches no model registration.
#pragma once

#include "settingslib/frame/printer_object.h"

struct LegacyPrinterHandle;

// The 212-byte header and footer record of the clients.
#pragma pack(push, 1)
struct HeaderFooterInfo {
  struct Element {
    SHORT enabled;   // 1 on, 2 off
    SHORT position;  // 1 to 6
  } elements[6];
  BYTE reserved[147];
  char text[33];
  SHORT size;     // 5 to 24
  SHORT weight;   // 1 bold, 2 normal
  SHORT second;   // 1 on, 2 off
  SHORT colour;   // 1 to 7
};
#pragma pack(pop)
static_assert(sizeof(HeaderFooterInfo) == 212);

// Serves its printer through the legacy engine: each operation goes to the dispatcher of the handle's driver
// family or, for operations on a printer name, of the printer's driver type.
class CQvOldPrinters : public CDrvQvBase {
 public:
  CQvOldPrinters(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvOldPrinters() override;

  int Initialize(HWND owner, DWORD logFlags) override;
  int GetDriverInfo(DriverInfoRecord* record) override;
  // 1, 2 VELD; 100, 101 RTN; 200 ZGB; 1000 anything else.
  LONG GetDriverType() override;
  LONG GetDriverTypeDetail() override;
  LONG GetDriverID() override;
  int SetAttribute(LONG keywordId, const char* value) override;
  int ResetAttribute(LONG keywordId) override;
  int SetDefaultPrinter(int dialog) override;
  int ResetDefaultPrinter() override;
  int CreatePrinterDC(HDC* dc) override;
  int ResetPrinterDC(HDC dc) override;
  int DeletePrinterDC(HDC dc, int deleteFiles) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetUserNameAuthority(void* record) override;
  int SetUserNameAuthority(void* record) override;
  int GetStatus(PrintStatus* status) override;
  int SetDevmode(const DEVMODEA* devmode) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetPaperMargin(const char* paperName, const SHORT* margins) override;
  int GetPaperMargin(const char* paperName, SHORT* answer) override;
  int GetHeaderFooter(void* record) override;
  int SetHeaderFooter(void* record) override;
  int GetLegacyStatus(void* record) override;
  LONG GetFaxAddressNum() override;
  int GetFaxAddressInfo(FaxAddressInfo* info, LONG number) override;
  int GetFaxSendSheet(FaxSendSheet* sheet) override;
  int DeleteFaxAddressInfo() override;
  int SetFaxShowDialog(int show) override;

  LegacyPrinterHandle* legacyHandle() const { return handle_; }

 private:
  LegacyPrinterHandle* handle_ = nullptr;
};
