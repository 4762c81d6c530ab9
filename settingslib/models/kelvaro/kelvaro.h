// CQvDdmKelvaro_a: the printer family with a full finisher (staple, punch, saddle stitching, booklet tray,
// folding), its variant type CQvDdmKelvaro_aVariant1, and the later generations CQvDdmKelvaroEnhance_a (with
// its variant), CQvDdmKelvaroEnhPL, CQvDdmKelvaro90 and CQvDdmKelvaro9000.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmKelvaro_a : public CQvDdmBase {
 public:
  CQvDdmKelvaro_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaro_a() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Rule helpers. Each takes and destroys the scratch rule; the flag arrays hold one entry per user paper
  // (1 to 20) and are only set.
  // User papers that the trays take (A), that fit the window of trays 3, 4, 6 and 7 (B), and both (AB).
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* a, int* b, int* ab);
  // User papers that print on both sides.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int unused);
  // The finisher bits of the effective output size (bit 0 portrait, bit 1 landscape double staples).
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // User papers that the high-capacity stacker takes.
  virtual int LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION(CAttrSet* set,
                                                               std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                               int count, int unused);
  // The punch bits of the effective output size for the number of holes.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // User papers that the folio fold takes.
  virtual int LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flags, int count, int unused);
  // 0 when a cover or insert sheet in use comes from "Tray5", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // The flag 0 for the double staples, or the punch edges, that the sheet's orientation refuses, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                              int unused1, int unused2);
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                             int unused1, int unused2);
};

// The same class under a second type.
class CQvDdmKelvaro_aVariant1 : public CQvDdmKelvaro_a {
 public:
  CQvDdmKelvaro_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The generation with the multi-sheet bi-fold and the fold-only saddle unit.
class CQvDdmKelvaroEnhance_a : public CQvDdmKelvaro_a {
 public:
  CQvDdmKelvaroEnhance_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaroEnhance_a() override;

  // The base's records with the saddle unit's three states, TrueType fonts as bitmaps and the ROM version.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// The same class under a second type.
class CQvDdmKelvaroEnhance_aVariant1 : public CQvDdmKelvaroEnhance_a {
 public:
  CQvDdmKelvaroEnhance_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The generation whose feeder trays follow the high-capacity feeder option (810), with the label papers.
class CQvDdmKelvaroEnhPL : public CQvDdmKelvaroEnhance_a {
 public:
  CQvDdmKelvaroEnhPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaroEnhPL() override;

  // The records with the feeder option in place of the tray option and no largest booklet number written.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The third array: user papers that the feeder of "Tray6" alone takes.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a,
                                                   int* b, int* ab) override;
  // The finisher bits by this generation's sizes; a user paper adds the saddle bits to the staple bits.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
};

// The generation with the mixed-size Z-fold (folding 6).
class CQvDdmKelvaro90 : public CQvDdmKelvaroEnhPL {
 public:
  CQvDdmKelvaro90(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaro90() override;

  // The records with the ROM version first, and none for the printers without one (model id 1198).
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The flag 1 when the sheet is upright (portrait at 1, 4 or 16 pages per sheet, landscape at 2, 8 or 32),
  // 0 when crosswise; another page count leaves the flag as it was.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                          int unused1, int unused2);
  // As the inherited one, with one name buffer for all the reads.
  int LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                             int count, int unused) override;
};

// The fifth product: folding without stapling whatever the ROM version.
class CQvDdmKelvaro9000 : public CQvDdmKelvaro90 {
 public:
  CQvDdmKelvaro9000(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaro9000() override;

  void CreateIgnoreIDTable() override;
};
