// CQvDdmRenvoltFAX: the fax drivers of the Renvolt printers, CQvDdmRenvolt with its own resolutions, the
// destination numbers on a book of 50, no colour balance and no paper-type rule.
#pragma once

#include "settingslib/models/renvolt/renvolt.h"

class CQvDdmRenvoltFAX : public CQvDdmRenvolt {
 public:
  CQvDdmRenvoltFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRenvoltFAX() override;
};
