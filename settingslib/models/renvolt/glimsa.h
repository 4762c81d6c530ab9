// CQvDdmGlimsa: the black-and-white printers of the Glimsa family on the Renvolt class, and their fax class
// CQvDdmGlimsaFAX.
#pragma once

#include <memory>

#include "settingslib/models/renvolt/renvolt.h"

class CQvDdmGlimsa : public CQvDdmRenvolt {
 public:
  CQvDdmGlimsa(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGlimsa() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // Renvolt's status without the features this family lacks, with the screen setting.
  int GetStatus(PrintStatus* status) override;
  // Renvolt's device record with this family's options; a fax driver reports none of them.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The paper windows of this family: trays, printable sizes, duplex, the finisher and folding.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                   int unused1, int unused2) override;
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3) override;
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int unused) override;
  int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // The staple masks of this family's sizes and user papers.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // User papers 1 to 20 that the finisher takes (`a`; `b` is left).
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a, int* b,
                                              int unused) override;
  // 1 when the finisher takes the custom paper; the flags are left.
  int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a, int* b,
                                         int unused) override;
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                               int unused1, int unused2) override;
};

class CQvDdmGlimsaFAX : public CQvDdmGlimsa {
 public:
  CQvDdmGlimsaFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGlimsaFAX() override;
};
