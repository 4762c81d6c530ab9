// CQvDdmGrivoltIII: the third generation of the Grivolt production printers, built on CQvDdmGrivoltII, with
// barcode mode, separator sheets, offset units, screen selection, the Z-fold of mixed sizes, tab paper by
// size and label-paper rules; its fax class CQvDdmGrivoltIIIVariant1.
#pragma once

#include "settingslib/models/grivolt/grivoltii.h"

class CQvDdmGrivoltIII : public CQvDdmGrivoltII {
 public:
  CQvDdmGrivoltIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltIII() override;

  // The status record and the device record of this generation, and the device update.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The address book holds 200 records.
  LONG GetMaxFaxAddressCount() override;
};

// The fax drivers of the generation: the III fax members, the address book of 200 records weighed to 600.
class CQvDdmGrivoltIIIVariant1 : public CQvDdmGrivoltIII {
 public:
  CQvDdmGrivoltIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltIIIVariant1() override;
};

// The later drivers' printer class (from 2.7.2.5): the fax unit and SIP fax options of a fax driver's device
// record.
class CQvDdmGrivoltIII_PL : public CQvDdmGrivoltIII {
 public:
  CQvDdmGrivoltIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltIII_PL() override;

  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};

// The later drivers' fax class: SIP destinations and senders, destinations gated and the book pruned by the fax
// unit and the SIP fax option.
class CQvDdmGrivoltIII_PLVariant1 : public CQvDdmGrivoltIII_PL {
 public:
  CQvDdmGrivoltIII_PLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltIII_PLVariant1() override;
};
