// CQvDdmSorquin4: the second generation of the Sorquin multifunction printers, built on CQvDdmVantoro, black and
// white only, with a one- or two-tray high-capacity feeder and the finishers of kinds 3 and 4.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantoro.h"

class CQvDdmSorquin4 : public CQvDdmVantoro {
 public:
  CQvDdmSorquin4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquin4() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The two new keywords and the refused ones over the Vantoro record.
  int GetStatus(PrintStatus* status) override;
  // The fixed options, the feeder and the document-name option over the Vantoro record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The memory size, the options, texts and passwords, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The staple positions the effective size allows (1, 2 and 32); a user paper every one.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // The punch edges the effective size allows with the number of holes (1 and 2); a user paper both.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                      int unused1, int unused2) override;
  // `flag` 0 when the staple position (326) is one along the top or bottom edge (257, 514), else 1. The punch
  // helper answers as the base's does.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int unused1, int unused2) override;
};
