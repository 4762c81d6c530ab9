// CQvDdmDesprin: a colour multifunction family on the Frelsk machinery, and its fax class.
#pragma once

#include <memory>

#include "settingslib/models/frelsk/frelsk.h"

class CQvDdmDesprin : public CQvDdmFrelsk_a {
 public:
  CQvDdmDesprin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDesprin() override;

  // User paper 1 to 20 within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // After a setting string: the paper-size field bits of the device mode follow the custom size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers the printer prints at all. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* flags, int unused1, int unused2);
  // The size class of the effective paper size for double staples: 1, 2 or 0. Takes and destroys the scratch
  // rule.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
};

// The fax drivers: no colour balance, no 1200 dpi, the fax destinations, no paper-type rule by output size, and
// G4 destinations dropped without the G4 kit.
class CQvDdmDesprinFAX : public CQvDdmDesprin {
 public:
  CQvDdmDesprinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDesprinFAX() override;
};
