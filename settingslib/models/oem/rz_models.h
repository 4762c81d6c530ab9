// The OEM brand's first printer classes: CQvDvmdRZ1630N with CQvDvmdRZ1640N and CQvDvmdRZ1170N derived from
// it, and CQvDvmdRZ1170NTMB and CQvDvmdRZ1340N on the brand's base.
#pragma once

#include "settingslib/models/oem/rz_base.h"

class CQvDvmdRZ1630N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1630N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1630N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1640N : public CQvDvmdRZ1630N {
 public:
  CQvDvmdRZ1640N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1640N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Two-sided printing only with the duplex unit, and no "MSI" tray.
class CQvDvmdRZ1610N : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1610N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1610N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Without the duplex unit (541 = 0) two-sided printing goes back to "None"; always 1.
class AC_DefDuplex : public CAttrConverter {
 public:
  explicit AC_DefDuplex(CMemberLists& owner) : CAttrConverter(owner, "AC_DefDuplex") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

class CQvDvmdRZ1170N : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1170N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1170N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1170NTMB : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1170NTMB(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1170NTMB() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1340N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1340N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1340N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
