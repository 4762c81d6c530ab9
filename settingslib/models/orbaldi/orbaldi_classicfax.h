// CQvDdmOrbaldiFAX: the fax drivers of the first Orbaldi generation, and the class that serves their later
// driver version.
#pragma once

#include "settingslib/models/orbaldi/orbaldi_classic.h"

class CQvDdmOrbaldiFAX : public CQvDdmOrbaldi {
 public:
  CQvDdmOrbaldiFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiFAX() override;
};

// The same fax drivers from driver version 2.7.10.1 on.
class CQvDdmOrbaldiFAXVariant1 : public CQvDdmOrbaldiFAX {
 public:
  CQvDdmOrbaldiFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiFAXVariant1() override;
};
