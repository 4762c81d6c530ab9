// CQvDdmTolbrisk: the Tolbrisk multifunction printers on the second Pontisk generation, with separator sheets,
// 1200 dpi, barcode mode, dashed lines, screen adjustment and the large trays of the tray module.
#pragma once

#include <memory>

#include "settingslib/models/pontisk/pontisk.h"

class CQvDdmTolbrisk : public CQvDdmPontiskPL {
 public:
  CQvDdmTolbrisk(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolbrisk() override;

  // Paper colour, separator sheets, barcode, dashed lines and screen over the base's record; the grey
  // guarantees and graphic disposal 0.
  int GetStatus(PrintStatus* status) override;
  // The fixed options, the hard disk by model, the tray module, memory and account prompts.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts and passwords; on a fax driver its fax block after them.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers 1 to 20 within the user-paper range in `flags` (the second array is not used);
  // answers 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int* unused1, int unused2) override;
  // Whether the custom size is within the user-paper range: 1 or 0.
  int LO_CSR_USERPAPER_RANGE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                             int unused3) override;
  // Whether the sheet is in portrait by pages per sheet and orientation, written to `portrait` (left as it is
  // for other page counts); answers 1.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                          int unused1, int unused2);
};
