// The later driver generations of the production printers' third-class names on the Grivolt II classes:
// CQvDdmGrivoltVup_f (on CQvDdmGrivoltII) and CQvDdmGrivoltVup2_f (on CQvDdmGrivoltII_Vup, with the Z-fold of
// mixed sizes) make folding, the saddle stapler, print modes, duplex switching and tab printing depend on the
// printer's ROM version; their variants and the fax class of those names add nothing.
#pragma once

#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltii_vup.h"

class CQvDdmGrivoltVup_f : public CQvDdmGrivoltII {
 public:
  CQvDdmGrivoltVup_f(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltVup_f() override;

  // The base's record with the ROM version; no mail-box sorter for the models that have none.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record of the generation written to the device items, the fax block of a fax driver.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivoltVup_fVariant1 : public CQvDdmGrivoltVup_f {
 public:
  CQvDdmGrivoltVup_fVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltVup_fVariant1() override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivoltVup2_f : public CQvDdmGrivoltII_Vup {
 public:
  CQvDdmGrivoltVup2_f(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltVup2_f() override;

  // As CQvDdmGrivoltVup_f's.
  int GetDeviceInfo(DeviceInfo* info) override;
  // As CQvDdmGrivoltVup_f's, without the fax block.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivoltVup2_fVariant1 : public CQvDdmGrivoltVup2_f {
 public:
  CQvDdmGrivoltVup2_fVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltVup2_fVariant1() override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivoltII_FAXVariant1 : public CQvDdmGrivoltII_FAX {
 public:
  CQvDdmGrivoltII_FAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltII_FAXVariant1() override;
};
