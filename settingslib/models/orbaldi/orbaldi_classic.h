// CQvDdmOrbaldi: the printer of the first Orbaldi generation, and the class that serves its later driver
// version.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmOrbaldi : public CQvDdmBase {
 public:
  CQvDdmOrbaldi(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi() override;

  // A user paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // Keeps the length and width flags of the device mode in step with the custom paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;
  // The address book holds 200 records.
  LONG GetMaxFaxAddressCount() override;

  // The user papers the trays take: `a` those "Tray1" takes, `b` those the other trays take.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* a, int* b, int unused);
  // The same for the custom size, as two flags.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* a, int* b, int unused);
  // The user papers that may be printed at all.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* fits, int unused1, int unused2);
  // The first `count` user papers that print on both sides.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* fits, int count, int unused);
  // Whether the custom size prints on both sides.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused0, int unused1, int unused2);
  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
  // The staple edges the output size allows (bits 0 and 1) and saddle stitching (bits 4 and 5).
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                               int unused1, int unused2);
  // The same for the finisher of kind 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused0, int unused1, int unused2);
  // The user papers the finisher bin (`f`) and the output tray (`t`) take.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* f,
                                                      int* t, int unused);
  // The same for the custom size, as two flags; answers 0.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* f,
                                                 int* t, int unused);
  // The punch edges the output size allows with the number of holes.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                              int unused1, int unused2);
  // The user papers that may be folded.
  virtual int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* fits, int unused1, int unused2);
  // 0 when a cover or insert sheet that is on comes from "Tray5" or "MSI", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                         int unused1, int unused2);
  // Whether the staple position suits paper from "Tray6", by the sheet's direction in the tray.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* verdict,
                                              int unused1, int unused2);
  // Whether the punch position suits paper from "Tray6".
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* verdict,
                                             int unused1, int unused2);
};

// The same printer from driver version 2.7.10.1 on.
class CQvDdmOrbaldiVariant1 : public CQvDdmOrbaldi {
 public:
  CQvDdmOrbaldiVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                        LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiVariant1() override;
  void CreateIgnoreIDTable() override;
};
