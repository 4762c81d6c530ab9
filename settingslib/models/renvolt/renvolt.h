// CQvDdmRenvolt: the model of the Renvolt multifunction printers, and the base of CQvDdmGlimsa.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmRenvolt : public CQvDdmBase {
 public:
  CQvDdmRenvolt(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRenvolt() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  // The options of the device; the two model pairs read the hard disk and memory differently.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The form-size bits of the field mask follow the custom paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // User papers 1 to 20 that the trays other than Tray5 feed.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int unused1, int unused2);
  // 1 when the custom paper is one those trays feed.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
  // User papers 1 to 20 that print at all.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // User papers 1 to `count` that print two-sided.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int unused);
  // 1 when the custom paper prints two-sided.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // Whether the printed sheet is in portrait (1) or landscape (0); other page counts leave `result`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
  // The staple positions the output paper size permits, as a mask.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The same on the finisher of configuration 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // User papers 1 to 20 that the finisher (`a`) and the output tray (`b`) take.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* a, int* b, int unused);
  // The same for the custom paper, set to 1 where it fits; answers 0.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a,
                                                 int* b, int unused);
  // The punch edges the output paper size permits with the number of holes, as a mask.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // User papers 1 to 20 that fold.
  virtual int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* flags, int unused1, int unused2);
  // 0 when a cover or insert sheet comes from Tray5, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
};
