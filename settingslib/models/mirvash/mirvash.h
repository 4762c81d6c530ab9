// CQvDdmMirvash: the PCL 6 printers of the Mirvash family, of the maker and of the Zorvek brand, with up to
// three tray modules, stored print types on the hard disk or the RAM disk, and no colour settings.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmMirvash : public CQvDdmBase {
 public:
  CQvDdmMirvash(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMirvash() override;

  // No numbered user papers; user papers through the newer drivers' form within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The common record first, then this family's features; those it does not offer cleared.
  int GetStatus(PrintStatus* status) override;
  // The options by printer group (model id) and memory variant, over the common record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // Initialises the object itself; a text too long for its item (or its field) stores nothing.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;

  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
