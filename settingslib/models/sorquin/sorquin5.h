// CQvDdmSorquin5: the third generation of the Sorquin multifunction printers, built on CQvDdmSorquin4, with the
// finisher types 16 and 4 (four-point staples and "TrayT1"), booklet rules and the device preview.
#pragma once

#include <memory>

#include "settingslib/models/sorquin/sorquin4.h"

class CQvDdmSorquin5 : public CQvDdmSorquin4 {
 public:
  CQvDdmSorquin5(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquin5() override;

  // The preview, cover and separator trays over the Sorquin4 record.
  int GetStatus(PrintStatus* status) override;
  // The fixed options, finisher, punch unit and the account texts over the Sorquin4 record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, eleven texts and the five password pairs, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The staple flags of the effective size, with the four points along the left or right edge (256) for "A4"
  // and "8.5X11". The paper margins, the portrait and the cover-tray helpers answer as the base's do.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
};
