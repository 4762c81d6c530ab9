// CQvDdmCortisk: a printer model sold under two brands, on the model base class; the base of CQvDdmCrondal.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmCortisk : public CQvDdmBase {
 public:
  CQvDdmCortisk(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmCortisk() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers 1 to 20 within the model's paper limits. Takes and destroys the scratch rule;
  // answers 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // Whether the printed sheet is in portrait (1) or landscape (0); other page counts leave `portrait`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                          int unused1, int unused2);
};

// CQvDdmCrondal: the Cortisk class with custom sizes, a screen adjustment, the base class's duplex, page
// composition and booklet settings, a second tray on the tray module, and its own device options.
class CQvDdmCrondal : public CQvDdmCortisk {
 public:
  CQvDdmCrondal(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmCrondal() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
