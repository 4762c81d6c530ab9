// CQvDdmFenwil: the universal print driver, one driver for many printer models; the finishing options of the
// printer at hand come from its device items.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmFenwil : public CQvDdmBase {
 public:
  CQvDdmFenwil(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFenwil() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // All print settings the model supports, over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The installed options, over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers: each takes and destroys the scratch rule it is given.
  // Marks the user papers that may be printed (flags[k] for user paper k + 1); 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // The staple positions the effective output size allows, as a mask.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The punch positions the effective output size and the hole setting allow, as a mask.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // Marks the user papers that may be folio-folded; 1.
  virtual int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* flags, int unused1, int unused2);
  // 0 when a cover or insert sheet that is on comes from "Tray5", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
};
