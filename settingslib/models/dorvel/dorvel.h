// CQvDdmDorvel_a: the Dorvel printers on the later Frelsk generation, with their fax and variant classes.
#pragma once

#include <memory>

#include "settingslib/models/frelsk/frelsk.h"

class CQvDdmDorvel_a : public CQvDdmFrelskPL2_a {
 public:
  CQvDdmDorvel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDorvel_a() override;

  // User paper 1 to 20 within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: SRA3 and short user papers go to output bin 1 from the main tray of finisher 3.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers that fit the standard trays, whatever the count. Takes and destroys the scratch rule;
  // answers 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flags, int count, int unused) override;
  // Flags the user papers within the family's paper limits. Takes and destroys the scratch rule; answers 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* flags, int count, int unused);
};

// The fax drivers: the output-paper paper-type rule switched off, and G4 destinations dropped without the
// G4 kit.
class CQvDdmDorvel_aFAX : public CQvDdmDorvel_a {
 public:
  CQvDdmDorvel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The variant registrations; the model id alone tells the device methods which product they serve.
class CQvDdmDorvel_aVariant1 : public CQvDdmDorvel_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDorvel_aVariant1.
  CQvDdmDorvel_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                           LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDorvel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDorvel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmDorvel_aFAXVariant1 : public CQvDdmDorvel_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDorvel_aFAXVariant1.
  CQvDdmDorvel_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                              LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDorvel_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDorvel_a::CreateIgnoreIDTable();
  }
};

// The maintenance generation: saddle stapler and folding by the booklet tray and the controller version, its
// finishing and tray rules, and the saddle stapler and the fourth controller version in its records.
class CQvDdmDorvelMainte : public CQvDdmDorvel_a {
 public:
  CQvDdmDorvelMainte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDorvelMainte() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: SRA3 and short user papers go to output bin 1 from the main tray of finisher 3.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;
};

// The maintenance printers of type 115: the mailbox print type, draw quality, saddle folding and multi-sheet
// folding by other controller versions.
class CQvDdmDorvelMainteVariant1 : public CQvDdmDorvelMainte {
 public:
  CQvDdmDorvelMainteVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The maintenance fax drivers: destinations into the fax book, no colour balance, the output-paper paper-type
// rule switched off.
class CQvDdmDorvelMainteFAX : public CQvDdmDorvelMainte {
 public:
  CQvDdmDorvelMainteFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                        LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
class CQvDdmDorvelMainteFAXVariant1 : public CQvDdmDorvelMainteFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDorvelMainteFAXVariant1.
  CQvDdmDorvelMainteFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                                  LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDorvelMainteFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDorvelMainte::CreateIgnoreIDTable();
  }
};

// The version-up generation: custom sizes, the switch of duplex within a job and the restricted colour mode,
// its own paper, tray, duplex, stapling and output-tray rules, and these in its records.
class CQvDdmDorvelVup : public CQvDdmDorvelMainte {
 public:
  CQvDdmDorvelVup(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDorvelVup() override;

  // User paper 1 to 20 within this generation's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: SRA3 and short user or custom papers go to output bin 1 from the main tray of
  // finisher 3, and the form flags follow the paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Whether the custom size fits the standard trays: 1 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
  // Whether the custom size fits two-sided printing: 1 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The staple class of the effective paper size: 1, 2 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The staple mask of the effective paper size with finisher 3. Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // Flags the user papers that fit the finisher (A) and its main tray (B). Takes and destroys the scratch
  // rule; answers 1.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* finisherFlags, int* mainTrayFlags, int unused);
  // Whether the custom size fits the finisher: 1 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_USERPAPER_RANGE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                     int unused2, int unused3);
};

// The version-up fax drivers: destinations into the fax book, no colour balance, the output-paper paper-type
// rule switched off.
class CQvDdmDorvelVup_FAX : public CQvDdmDorvelVup {
 public:
  CQvDdmDorvelVup_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
