// CQvDdmRenvoltIII: the III generation of the Renvolt multifunction printers, built on CQvDdmRenvolt, with
// copies to 9999, offset stacking by pages or units, the screen, collation in the device mode of its device
// contexts and an address book of 200; and CQvDdmRenvoltIII_PL, the same printers from the later driver
// version on.
#pragma once

#include "settingslib/models/renvolt/renvolt.h"

class CQvDdmRenvoltIII : public CQvDdmRenvolt {
 public:
  CQvDdmRenvoltIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRenvoltIII() override;

  // The fax work files, the printer update, then a device context from the driver data's device mode with
  // collation flagged, each attempt counted; 1 when the files were written (else they are deleted), 0 at once
  // when the update fails (the files are kept).
  int CreatePrinterDC(HDC* dc) override;
  // The printer update, then the context reset with collation and the paper source flagged and the device
  // mode handed back to the driver data; 0 when the update fails, else 1 (a refused reset is reported).
  int ResetPrinterDC(HDC dc) override;
  // Offset stacking and the screen over the base's record; the frame's grey guarantees 0.
  int GetStatus(PrintStatus* status) override;
  // The fixed options, the hard disk by model and the memory over the base's record; a fax driver's printer
  // options 0.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The disk by model, memory, options and texts, a fax driver's fax block, then the passwords.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  LONG GetMaxFaxAddressCount() override;
};

class CQvDdmRenvoltIII_PL : public CQvDdmRenvoltIII {
 public:
  CQvDdmRenvoltIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);

  // A fax driver's SIP fax and fax unit over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // As the base's, a fax driver's fax block with the SIP fax and the fax unit.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
