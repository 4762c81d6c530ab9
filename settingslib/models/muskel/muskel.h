// CQvDdmMuskel_31: the colour printers of the Muskel family, with the finisher, booklet tray and tray modules
// as device options.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmMuskel_31 : public CQvDdmBase {
 public:
  CQvDdmMuskel_31(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMuskel_31() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a successful set: the finisher's main tray gives way to the printer's for SRA3 and short user papers.
  void SetAttributeTrueFunc() override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The user papers that the trays (`trays`) and the bypass tray (`bypass`) take; 1.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* trays, int* bypass, int unused);
  // The first `count` user papers that print on both sides; 1.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* duplex, int count, int unused);
  // The staple capabilities of the effective paper size: 1 and 2 the sheet's two edges, 16 and 32 the saddle
  // stitch.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The user papers that the high-capacity stacker (`stacker`) and the face-up tray (`faceUp`) take; 1.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* stacker, int* faceUp, int unused);
  // The punch capabilities of the effective paper size by the punch-hole setting: bits 0 and 1.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // 1 when the effective paper size is a user paper with a long edge of 483.1 mm or more, else 0.
  virtual int LO_CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int unused1, int unused2, int unused3);
  // 0 when a front cover, back cover or insert sheet comes from "Tray5"/"MSI", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // Into `fits`: 0 when the staple position lies on the edge that the large trays' sheet direction excludes,
  // else 1; 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                              int unused1, int unused2);
  // The same for the punch position.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                             int unused1, int unused2);
  // The first `count` user papers shorter than 483.1 mm on their long edge, which the finisher takes; 1.
  virtual int LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* allowed, int count, int unused);
  // The user papers of 140.0 mm or more on their long edge, which the finisher's main tray takes; 1.
  virtual int LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* allowed, int unused1, int unused2);
};

// The later type of the family's second driver names; behaves as CQvDdmMuskel_31.
class CQvDdmMuskel_31Variant1 : public CQvDdmMuskel_31 {
 public:
  CQvDdmMuskel_31Variant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The later drivers: the automatic selection's further paper types with ROM version 2, and the ROM version in
// the device record.
class CQvDdmMuskelMainte : public CQvDdmMuskel_31 {
 public:
  CQvDdmMuskelMainte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMuskelMainte() override;

  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};

// The drivers from 2.5.53.2 on: other paper types on long user papers.
class CQvDdmMuskelLow : public CQvDdmMuskelMainte {
 public:
  CQvDdmMuskelLow(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMuskelLow() override;

  int SetDeviceInfo(DeviceInfo* info) override;
};

// The third driver names: the further paper types whatever the ROM version.
class CQvDdmMuskelLowVariant1 : public CQvDdmMuskelLow {
 public:
  CQvDdmMuskelLowVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMuskelLowVariant1() override;
};
