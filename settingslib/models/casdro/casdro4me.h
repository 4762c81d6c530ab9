// CQvDdmCasdro4Me: the smaller office printer on the QT5270LK: trays 1 and 5 and an optional tray module,
// stored print types only with a hard disk or a RAM disk, long papers from the bypass, user papers up to
// 900 mm.
#pragma once

#include <memory>

#include "settingslib/models/qt5270lk/qt5270lk.h"

class CQvDdmCasdro4Me : public CQvDdmQT5270LK {
 public:
  CQvDdmCasdro4Me(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmCasdro4Me() override;

  // User papers within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The QT5270LK records first, then toner saving, memory, disks, duplex unit and tray module.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
