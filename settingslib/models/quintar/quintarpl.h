// CQvDdmQuintarPL: the later driver generation of the Quintar printers, with the perfect binder that binds a book
// block into a wrap-around cover and trims it.
#pragma once

#include <memory>

#include "settingslib/models/quintar/quintar.h"

class CQvDdmQuintarPL : public CQvDdmQuintar {
 public:
  CQvDdmQuintarPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQuintarPL() override;

  // The Quintar records first, then the perfect binding's fields and option.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;

  // `flag` 1 when the book block's size (8247) is one the binder takes as standard, else 0.
  virtual int LO_CSR_GetBookBlockPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                           int unused1, int unused2);
  // The same for the trimmed size (8250).
  virtual int LO_CSR_GetTrimPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int unused1, int unused2);
  // The same for the cover size (8269).
  virtual int LO_CSR_GetCoverPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                       int unused1, int unused2);
};
