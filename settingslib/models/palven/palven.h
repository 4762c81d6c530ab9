// CQvDdmPalven_15: the copier family's first printer model, and the base of its second printer model and of
// the fax classes of both models.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmPalven_15 : public CQvDdmBase {
 public:
  CQvDdmPalven_15(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPalven_15() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The frame's entry with its box and relay parts cleared.
  int GetFaxAddressInfo(FaxAddressInfo* info, LONG number) override;
};

// The second printer model: an offset-catch setting.
class CQvDdmPalven_15Variant1 : public CQvDdmPalven_15 {
 public:
  CQvDdmPalven_15Variant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPalven_15Variant1() override;
};

// The fax driver of the first model: destinations into the fax address book.
class CQvDdmPalven_15Variant2 : public CQvDdmPalven_15 {
 public:
  CQvDdmPalven_15Variant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPalven_15Variant2() override;
};

// The fax driver of the second model, as the first model's.
class CQvDdmPalven_15Variant3 : public CQvDdmPalven_15Variant2 {
 public:
  CQvDdmPalven_15Variant3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPalven_15Variant3() override;
};
