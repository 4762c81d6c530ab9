// CQvDdmSelmontLite: the base model of the Selmont printer family, and the base of CQvDdmMovrak.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmSelmontLite : public CQvDdmBase {
 public:
  CQvDdmSelmontLite(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSelmontLite() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The form-size bits of the field mask follow the custom paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // User papers 1 to 20 in the narrow (`narrow`) and the wide (`wide`) source range.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* narrow, int* wide, int unused);
  // The custom paper in the narrow and the wide source range, set to 1 where it fits; answers 0.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* narrow, int* wide, int unused);
  // User papers 1 to 20 in the usable range.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // User papers 1 to `count` in the duplex range.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int unused);
  // 1 when the custom paper is in the duplex range.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                                 int unused2, int unused3);
  // 1 when the effective size is a long paper (longer edge above 4830).
  virtual int LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int unused1, int unused2, int unused3);
  // 0 when a cover or insert sheet comes from Tray5, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // Whether the printed sheet is in portrait (1) or landscape (0); other page counts leave `result`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
