// CQvDdmKetrov: the multifunction printers of the Ketrov family, the base of the family's later classes and of
// the families built on them.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmKetrov : public CQvDdmBase {
 public:
  CQvDdmKetrov(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrov() override;

  // No user paper is registered by form number: 0.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // A user paper within the family's edges (longer with long-paper support), then the base's registration.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The job owner through the default job-owner table.
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The device mode's field flags follow whether the paper is the custom size.
  void SetAttributeTrueFunc() override;
  // The print settings as the interface's codes.
  int GetStatus(PrintStatus* status) override;
  // The device options and texts as the interface's codes.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device options, texts and passwords written and checked by the device rules.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers: each takes and destroys the scratch rule it is given.
  // 0 when a cover or the insert sheets that are on come from "Tray5", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // The staple positions the effective output size allows, as a mask.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The same for finisher type 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The punch positions the effective output size and the hole count allow, as a mask.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // Whether the printed sheet is upright (1) or not (0), from the pages per sheet and the orientation; other
  // page counts leave `result`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
  // 0 when the staple position is 257 or 514, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int unused1, int unused2);
  // 0 when the punch position is 257 or 514, else 1.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                             int unused1, int unused2);
};

// CQvDdmKetrovFO: the Ketrov printers with the four-point staple positions.
class CQvDdmKetrovFO : public CQvDdmKetrov {
 public:
  CQvDdmKetrovFO(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrovFO() override;

  void CreateIgnoreIDTable() override;
  void SetAttributeTrueFunc() override;
  // The finisher of this class's models read through their maps.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The staple mask, with the four-point bit for "A4" and "8.5X11".
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
};

// CQvDdmKetrov2: the later Ketrov printers, with fixed tray codes and without the four-point staple positions.
class CQvDdmKetrov2 : public CQvDdmKetrovFO {
 public:
  CQvDdmKetrov2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrov2() override;

  void CreateIgnoreIDTable() override;
  void SetAttributeTrueFunc() override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};
