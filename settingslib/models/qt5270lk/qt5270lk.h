// CQvDdmQT5270LK: the printer of the QT5270LK model, on the QT5200LK; base of later models of the family. Its
// fax driver.
#pragma once

#include <memory>

#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/rules/model_base.h"

class CQvDdmQT5270LK : public CQvDdmQT5200LK {
 public:
  CQvDdmQT5270LK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5270LK() override;

  // User papers 1 to 20 (and the newer drivers' forms) within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: the second collate flag on, and the sheet direction from the orientation.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;
};

// CQvDdmQT5270LKFAX: the fax driver of the QT5270LK, on the model base, with a 200-record address book and
// its two facts.
class CQvDdmQT5270LKFAX : public CQvDdmBase {
 public:
  CQvDdmQT5270LKFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5270LKFAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  LONG GetMaxFaxAddressCount() override;
  void CreateIgnoreIDTable() override;
  // Forms 1 to 20 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void SetAttributeTrueFunc() override;

  // Sets flags[n - 1] for each user paper n whose edges the fax takes; clears none. Takes and destroys the
  // scratch rule.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
