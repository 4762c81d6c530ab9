// CQvDdmQT5200LK: the printer of the QT5200LK model of the Dumarel family, base of its fax and second-type
// classes and of the QT5270LK; its fax class and the second type's classes.
#pragma once

#include <memory>

#include "settingslib/models/dumarel/dumarel.h"

class CQvDdmQT5200LK : public CQvDdmDumarel_a {
 public:
  CQvDdmQT5200LK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5200LK() override;

  // User papers 1 to 20 within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: the second collate flag on, and the sheet direction from the orientation.
  void SetAttributeTrueFunc() override;

  // The user papers the stacker, the output tray and the saddle stitcher take (A, B, C); 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* stacker,
                                              int* outputTray, int* saddle) override;
  // 0 when a front cover, back cover or insert sheet that is on comes from the bypass tray, else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;
  // The staple class 1 or 2 of the effective paper size, 0 for other sizes.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The staple flags of the effective paper size with the finisher kind 3: bits 0 and 1 the orientation
  // classes, bits 4 and 5 saddle stitching (48 for a user paper the saddle stitcher takes).
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
};

// CQvDdmQT5200LKFAX: the fax driver of the QT5200LK; its records follow the fax branches of its base.
class CQvDdmQT5200LKFAX : public CQvDdmQT5200LK {
 public:
  CQvDdmQT5200LKFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5200LKFAX() override;
};

// CQvDdmQT5200LK_Type2: the second type's printer; its records keyed on the second type's model ids.
class CQvDdmQT5200LK_Type2 : public CQvDdmQT5200LK {
 public:
  CQvDdmQT5200LK_Type2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5200LK_Type2() override;

  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void SetAttributeTrueFunc() override;
};

// CQvDdmQT5200LK_Type2FAX: the second type's fax driver.
class CQvDdmQT5200LK_Type2FAX : public CQvDdmQT5200LK_Type2 {
 public:
  CQvDdmQT5200LK_Type2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5200LK_Type2FAX() override;
};
