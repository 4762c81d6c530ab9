// CQvDdmGrivoltMono_a: the monochrome printers of the Grivolt family, and its three variant classes, which
// change nothing but the class a group of registrations creates.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmGrivoltMono_a : public CQvDdmBase {
 public:
  CQvDdmGrivoltMono_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltMono_a() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivoltMono_aVariant1 : public CQvDdmGrivoltMono_a {
 public:
  CQvDdmGrivoltMono_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMono_aVariant2 : public CQvDdmGrivoltMono_a {
 public:
  CQvDdmGrivoltMono_aVariant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmGrivoltMono_aVariant3 : public CQvDdmGrivoltMono_aVariant2 {
 public:
  CQvDdmGrivoltMono_aVariant3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
