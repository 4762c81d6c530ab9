// CQvDdmZubrinFAX: the fax driver of the Zubrin printer, on the Ketrov fax class with fewer papers, no custom
// paper sizes, a smaller user-paper window and without the missing options in its records.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrovfax.h"

class CQvDdmZubrinFAX : public CQvDdmKetrovFAX {
 public:
  CQvDdmZubrinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmZubrinFAX() override;

  // Forms 1 to 20 within the fax's user-paper window.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The Ketrov fax class's status without the print features the device lacks.
  int GetStatus(PrintStatus* status) override;
  // The Ketrov fax class's device record without the paper-size group, 8K/16K size, SIP fax and fax card.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The Ketrov fax class's device update without the items of the missing options.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The user papers within the fax's window.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
