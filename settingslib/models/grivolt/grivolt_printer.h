// CQvDdmGrivoltPrinter: the production printers' third class for one printer driver, without the confidential
// box, Z-folding and tab kinds, with a reduced print-type list, folding, saddle stapling and the polish print
// mode by the installed options, and no ROM-version restrictions.
#pragma once

#include "settingslib/models/grivolt/grivoltpl2_a.h"

class CQvDdmGrivoltPrinter : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltPrinter(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPrinter() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The tab kind, which this printer does not have, cleared over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The folded-paper tray and the ROM version, which this printer does not have, cleared over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
