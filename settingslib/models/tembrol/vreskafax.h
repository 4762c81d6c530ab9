// CQvDdmVreskaFAX and CQvDdmPrazelFAX: the fax drivers of the Vreska and Prazel printers, on the first class of
// the Tembrol fax line with their own paper sizes and, from the Vreska fax on, SIP destinations.
#pragma once

#include "settingslib/models/tembrol/tembrolfax.h"

class CQvDdmVreskaFAX : public CQvDdmTembrolFAX {
 public:
  CQvDdmVreskaFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVreskaFAX() override;

  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};

class CQvDdmPrazelFAX : public CQvDdmVreskaFAX {
 public:
  CQvDdmPrazelFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPrazelFAX() override;

  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
