// The fax classes of the Sorquin III generation: CQvDdmSorquinIIIVariant1 and, from the later driver version
// on, CQvDdmSorquinIII_PLVariant1, the printer classes with the III generation's fax members.
#pragma once

#include "settingslib/models/sorquin/sorquin3.h"

class CQvDdmSorquinIIIVariant1 : public CQvDdmSorquinIII {
 public:
  CQvDdmSorquinIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquinIIIVariant1() override;
};

class CQvDdmSorquinIII_PLVariant1 : public CQvDdmSorquinIII_PL {
 public:
  CQvDdmSorquinIII_PLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquinIII_PLVariant1() override;
};
