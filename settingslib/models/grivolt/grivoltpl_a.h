// CQvDdmGrivoltPL_a: the second class of the Grivolt production printers, built on CQvDdmGrivolt_a. Its
// registrations, record operations and fax class belong to the Grivolt language and fax classes.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivolt_a.h"

class CQvDdmGrivoltPL_a : public CQvDdmGrivolt_a {
 public:
  CQvDdmGrivoltPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPL_a() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The print mode, saddle stapler and TrueType setting over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The large tray and the ROM version over the base's record; a fax driver's fax options.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers this class judges in its own way; each frees the scratch rule it is given.
  // Marks the stored user papers that fit the first tray window, the second and the third; 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* first, int* second, int* third) override;
  // The staple code of the effective output size, for a user paper by the staple position.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                       int reserved2, int reserved3) override;
  // Marks in `saddle` the stored user papers that may go to the booklet tray, leaving the other two lists
  // (filled by a later generation); 1.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* saddle, int* second, int* third);
  // Writes to `flag` whether the punch position is outside the pair a tray other than the usual ones excludes; 1.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                             int reserved1, int reserved2);
};
