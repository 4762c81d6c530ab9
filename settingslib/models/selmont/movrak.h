// CQvDdmMovrak: a black-and-white printer model of the Selmont family, with its own trays, papers and an
// optional high-capacity stacker.
#pragma once

#include <memory>

#include "settingslib/models/selmont/selmont.h"

class CQvDdmMovrak : public CQvDdmSelmontLite {
 public:
  CQvDdmMovrak(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMovrak() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // User papers 1 to 20 in the source range (`flags`); the second array is not used; answers 0.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                   int* unused1, int unused2) override;
  // 1 when the custom paper is in the source range.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* unused1,
                                              int* unused2, int unused3) override;
  // User papers 1 to 20 in the usable range; answers 0.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
  // User papers 1 to `count` in the duplex range; answers 0.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int unused) override;
  // 1 when the custom paper is in the duplex range.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // User papers 1 to 20 in the stacker range; answers 0.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int unused1, int unused2);
  // `fits` set to 1 when the custom paper is in the stacker range; answers 0.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                                 int unused1, int unused2);
};
