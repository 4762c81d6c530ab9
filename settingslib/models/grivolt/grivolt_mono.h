// CQvDdmGrivoltMono_a: the monochrome printers of the Grivolt family, and its three variant classes, which
// change nothing but the class a group of registrations creates.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmGrivoltMono_a : public CQvDdmBase {
 public:
  CQvDdmGrivoltMono_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltMono_a() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The finishing and cover settings over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The installed options and account settings over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers: each takes and destroys the scratch rule it is given, and marks in `flags` the stored
  // user papers (flags[k] for user paper k + 1) within its window; 1.
  // Papers that may be printed at all.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int count, int reserved);
  // Papers that may be fed from the trays.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int reserved);
  // Papers that may be printed on both sides, among the first `count` (at most 20).
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int reserved);
  // The staple positions the effective output size allows, as a mask.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                               int reserved1, int reserved2, int reserved3);
  // Papers that may be saddle-stitched, among the first `count` (at most 20).
  virtual int LO_CSR_OUTPAPERtoSADDLESTICH(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                           int count, int reserved);
  // The punch positions the effective output size and the punch-hole setting allow, as a mask.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int reserved1, int reserved2, int reserved3);
  // 0 when a cover or insert sheet that is on comes from the manual feed (tray code 4), else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                         int reserved2, int reserved3);
  // Whether the double-staple position fits the sheet's direction, into `fits`; 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                              int reserved1, int reserved2);
  // Whether the punch position fits the sheet's direction, into `fits`; 1.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                             int reserved1, int reserved2);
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
