// CQvDdmSorquinIII: the III generation of the Sorquin multifunction printers, built on CQvDdmSorquinK, with tab
// printing by tab size, offset stacking by pages or units, the paper colour for automatic selection and an
// address book of 200; and CQvDdmSorquinIII_PL, the same printers from the later driver version on.
#pragma once

#include "settingslib/models/sorquin/sorquink.h"

class CQvDdmSorquinIII : public CQvDdmSorquinK {
 public:
  CQvDdmSorquinIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquinIII() override;

  // The paper colour, tab printing, offset stacking and number in sequence over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The memory option over the base's record; a fax driver's sending options.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts, a fax driver's fax block and the passwords, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  LONG GetMaxFaxAddressCount() override;
};

class CQvDdmSorquinIII_PL : public CQvDdmSorquinIII {
 public:
  CQvDdmSorquinIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);

  // A fax driver's SIP fax and fax unit over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // As the base's, a fax driver's fax block with the SIP fax and the fax unit.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
