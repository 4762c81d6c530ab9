// CQvDdmGrivoltMonoPL_a: the language class of the Grivolt monochrome printers, with the saddle stapler's three
// modes, multi-sheet folio folding and the ROM version; and its three variant classes, which change nothing
// but the class a group of registrations creates.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivolt_mono.h"

class CQvDdmGrivoltMonoPL_a : public CQvDdmGrivoltMono_a {
 public:
  CQvDdmGrivoltMonoPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                        LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltMonoPL_a() override;

  // The saddle stapler and TrueType setting over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The ROM version and the large tray over the base's record; a fax driver's fax options.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // Marks in `flags` the stored user papers, among the first `count` (at most 20), that may be folded; takes
  // and destroys the scratch rule; 1.
  virtual int LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flags, int count, int reserved);
};

class CQvDdmGrivoltMonoPL_aVariant1 : public CQvDdmGrivoltMonoPL_a {
 public:
  CQvDdmGrivoltMonoPL_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMonoPL_aVariant3 : public CQvDdmGrivoltMonoPL_a {
 public:
  CQvDdmGrivoltMonoPL_aVariant3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMonoPL_aVariant2 : public CQvDdmGrivoltMonoPL_aVariant3 {
 public:
  CQvDdmGrivoltMonoPL_aVariant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
