// The fax classes of the Tolbrisk III generation: CQvDdmTolbriskIIIVariant1 and, from the later driver version
// on, CQvDdmTolbriskIII_PLVariant1, the printer classes with the III generation's fax members.
#pragma once

#include "settingslib/models/tolbrisk/tolbrisk3.h"

class CQvDdmTolbriskIIIVariant1 : public CQvDdmTolbriskIII {
 public:
  CQvDdmTolbriskIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolbriskIIIVariant1() override;
};

class CQvDdmTolbriskIII_PLVariant1 : public CQvDdmTolbriskIII_PL {
 public:
  CQvDdmTolbriskIII_PLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolbriskIII_PLVariant1() override;
};
