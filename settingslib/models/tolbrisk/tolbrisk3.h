// CQvDdmTolbriskIII: the III generation of the Tolbrisk multifunction printers, built on CQvDdmTolbrisk, with
// copies to 9999, offset stacking by pages or units, the screen, 1200 dpi on the printer drivers only, saddle
// stitching kept off the large trays and an address book of 200; and CQvDdmTolbriskIII_PL, the same printers
// from the later driver version on.
#pragma once

#include "settingslib/models/tolbrisk/tolbrisk.h"

class CQvDdmTolbriskIII : public CQvDdmTolbrisk {
 public:
  CQvDdmTolbriskIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolbriskIII() override;

  // Offset stacking and the screen over the base's record; the frame's grey guarantees 0, on Windows Vista and
  // 7 also the device-mode buffer check.
  int GetStatus(PrintStatus* status) override;
  // The fixed options and the hard disk by model over the base's record; a fax driver's printer options 0.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts and passwords; on a fax driver its fax block after them.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  LONG GetMaxFaxAddressCount() override;
};

class CQvDdmTolbriskIII_PL : public CQvDdmTolbriskIII {
 public:
  CQvDdmTolbriskIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);

  // A fax driver's SIP fax and fax unit over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // As the base's, a fax driver's fax block with the SIP fax and the fax unit.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
