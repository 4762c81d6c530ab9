// CQvDdmZubrinFAXVariant1: the fax driver of the Drovask printer, the Zubrin fax class under its own
// registration.
#pragma once

#include "settingslib/models/zubrin/zubrinfax.h"

class CQvDdmZubrinFAXVariant1 : public CQvDdmZubrinFAX {
 public:
  CQvDdmZubrinFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmZubrinFAXVariant1() override;

  void CreateIgnoreIDTable() override;
};
