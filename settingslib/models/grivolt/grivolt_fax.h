// The fax classes of the Grivolt family: CQvDdmGrivoltMonoPL_aFAX on the monochrome language class and
// CQvDdmGrivoltPL_aFAX on the production printers' second class, each with the destination book, the fax job
// settings, the paper-type rule switched off and the G4 purge; and their variant classes, which change nothing
// but the class a group of registrations creates.
#pragma once

#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"

class CQvDdmGrivoltMonoPL_aFAX : public CQvDdmGrivoltMonoPL_a {
 public:
  CQvDdmGrivoltMonoPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltMonoPL_aFAX() override;
};

class CQvDdmGrivoltMonoPL_aFAXVariant1 : public CQvDdmGrivoltMonoPL_aFAX {
 public:
  CQvDdmGrivoltMonoPL_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMonoPL_aFAXVariant3 : public CQvDdmGrivoltMonoPL_aFAX {
 public:
  CQvDdmGrivoltMonoPL_aFAXVariant3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMonoPL_aFAXVariant2 : public CQvDdmGrivoltMonoPL_aFAXVariant3 {
 public:
  CQvDdmGrivoltMonoPL_aFAXVariant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltPL_aFAX : public CQvDdmGrivoltPL_a {
 public:
  CQvDdmGrivoltPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPL_aFAX() override;
};

class CQvDdmGrivoltPL_aFAXVariant1 : public CQvDdmGrivoltPL_aFAX {
 public:
  CQvDdmGrivoltPL_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The production printers' second class for its variant's registrations.
class CQvDdmGrivoltPL_aVariant1 : public CQvDdmGrivoltPL_a {
 public:
  CQvDdmGrivoltPL_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
