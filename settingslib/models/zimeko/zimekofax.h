// CQvDdmZimekoFAX: the fax drivers of the Zimeko printers, the Tolvar fax class with its own device records.
#pragma once

#include "settingslib/models/tolvar/tolvarfax.h"

class CQvDdmZimekoFAX : public CQvDdmTolvarFAX {
 public:
  CQvDdmZimekoFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmZimekoFAX() override;

  // The Tolvar fax record with the metafile spooling, without the G4 kit, the extended memory and their texts.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts, fax options and passwords written (no G4 kit, extended memory or first pair), then
  // the device update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
