// The fax classes of the Renvolt III generation: CQvDdmRenvoltIIIVariant1 and, from the later driver version
// on, CQvDdmRenvoltIII_PLVariant1, the printer classes with the III generation's fax members.
#pragma once

#include "settingslib/models/renvolt/renvolt3.h"

class CQvDdmRenvoltIIIVariant1 : public CQvDdmRenvoltIII {
 public:
  CQvDdmRenvoltIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRenvoltIIIVariant1() override;
};

class CQvDdmRenvoltIII_PLVariant1 : public CQvDdmRenvoltIII_PL {
 public:
  CQvDdmRenvoltIII_PLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRenvoltIII_PLVariant1() override;
};
