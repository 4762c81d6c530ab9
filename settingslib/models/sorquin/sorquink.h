// CQvDdmSorquinK: the K generation of the Sorquin multifunction printers, built on CQvDdmSorquin, with folding
// by the installed folding options, the Z-fold of mixed sizes, separator sheets, barcode mode and a tab margin
// shift.
#pragma once

#include "settingslib/models/sorquin/sorquin.h"

class CQvDdmSorquinK : public CQvDdmSorquin {
 public:
  CQvDdmSorquinK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquinK() override;

  // The paper colour, separator sheets, barcode mode and tab shift over the base's record, graphic disposal 0.
  int GetStatus(PrintStatus* status) override;
  // The memory option over the base's record; the fax options and the mail-box finisher 0.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts and passwords, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
