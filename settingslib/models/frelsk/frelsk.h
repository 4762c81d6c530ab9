// CQvDdmFrelsk_a: the first driver generation of the Frelsk colour multifunction family, its fax and variant
// classes, and the later generation CQvDdmFrelskPL2_a with its own fax and variant classes.
#pragma once

#include <memory>
#include <string_view>

#include "settingslib/rules/model_base.h"

class CQvDdmFrelsk_a : public CQvDdmBase {
 public:
  CQvDdmFrelsk_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFrelsk_a() override;

  // User paper 1 to 20 within this generation's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers that fit the standard trays. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int unused);
  // Flags the user papers that fit two-sided printing. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flags, int count, int unused);
  // The size class of the effective paper size for double staples: 1, 2 or 0. Takes and destroys the scratch
  // rule.
  virtual int LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                              int unused1, int unused2, int unused3);
  // The source class of the paper source for double staples: 3, 1 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);

 protected:
};

// The fax drivers: the output-paper paper-type rule switched off.
class CQvDdmFrelsk_aFAX : public CQvDdmFrelsk_a {
 public:
  CQvDdmFrelsk_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The second product series; the model id alone tells the device methods which product they serve.
class CQvDdmFrelsk_aVariant1 : public CQvDdmFrelsk_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFrelsk_aVariant1.
  CQvDdmFrelsk_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                           LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFrelsk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFrelsk_a::CreateIgnoreIDTable();
  }
};
class CQvDdmFrelsk_aFAXVariant1 : public CQvDdmFrelsk_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFrelsk_aFAXVariant1.
  CQvDdmFrelsk_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                              LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFrelsk_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFrelsk_a::CreateIgnoreIDTable();
  }
};

class CQvDdmFrelskPL2_a : public CQvDdmFrelsk_a {
 public:
  CQvDdmFrelskPL2_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFrelskPL2_a() override;

  // User paper 1 to 20 within this generation's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: SRA3 and short user papers go to output bin 1 from the main tray of finisher 3.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers that fit the finisher. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* flags, int count, int unused);
  // Flags the user papers that fit the top tray of finisher 3. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flags, int count, int unused);
  // The size class by the finisher as well.
  int LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3) override;
  int LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  // The punch class of the effective size by the punch unit setting: 1, 2 or 0. Takes and destroys the
  // scratch rule.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // Whether the double staple fits a cover from a large tray (0 on the edge the page's turn and orientation
  // refuse), written to `allowed`; answers 1.
  virtual int LO_CSR_COVERBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* allowed,
                                              int unused1, int unused2);
  // 0 for a cover from Tray5, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);

 protected:
  // The body of the hook after a setting string, inside its trace scope.
  void ShortPapersToBin1();
};

// The fax drivers: the output-paper paper-type rule switched off, and G4 destinations dropped without the
// G4 kit.
class CQvDdmFrelskPL2_aFAX : public CQvDdmFrelskPL2_a {
 public:
  CQvDdmFrelskPL2_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

class CQvDdmFrelskPL2_aVariant1 : public CQvDdmFrelskPL2_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFrelskPL2_aVariant1.
  CQvDdmFrelskPL2_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                              LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFrelskPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFrelskPL2_a::CreateIgnoreIDTable();
  }
};
class CQvDdmFrelskPL2_aFAXVariant1 : public CQvDdmFrelskPL2_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFrelskPL2_aFAXVariant1.
  CQvDdmFrelskPL2_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                                 LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFrelskPL2_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFrelskPL2_a::CreateIgnoreIDTable();
  }
};
