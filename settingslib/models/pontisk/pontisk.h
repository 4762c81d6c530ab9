// CQvDdmPontisk_a: the Pontisk multifunction printers on the Dorvel class, with their fax and variant classes
// and the later driver generations PontiskPL and PontiskPL2.
#pragma once

#include <memory>

#include "settingslib/models/dorvel/dorvel.h"

class CQvDdmPontisk_a : public CQvDdmDorvel_a {
 public:
  CQvDdmPontisk_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPontisk_a() override;

  // User paper 1 to 20 within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // After a setting string: SRA3 and short user or custom papers go to output bin 1 from the main tray of
  // finisher 3, and the form flags follow the paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Flags the user papers that fit the standard trays. Takes and destroys the scratch rule; answers 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flags, int count, int unused) override;
  // Flags the first `count` user papers that fit two-sided printing. Takes and destroys the scratch rule;
  // answers 1.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                             int count, int unused) override;
  // 0 when a front, back or insert-sheet cover comes from Tray5, else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                 int unused2, int unused3) override;
  // Whether the custom size fits the standard trays: 1 or 0. Takes and destroys the scratch rule.
  virtual int PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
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
  // Whether the double staple fits the page's turn and orientation, written to `allowed`; answers 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* allowed, int unused1, int unused2);
};

// The fax drivers: destinations into the fax book, no colour balance, the output-paper paper-type rule
// switched off.
class CQvDdmPontisk_aFAX : public CQvDdmPontisk_a {
 public:
  CQvDdmPontisk_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The variant registrations; the model id alone tells the device methods which product they serve.
class CQvDdmPontisk_aVariant1 : public CQvDdmPontisk_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmPontisk_aVariant1.
  CQvDdmPontisk_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                            LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmPontisk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmPontisk_a::CreateIgnoreIDTable();
  }
};
class CQvDdmPontisk_aFAXVariant1 : public CQvDdmPontisk_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmPontisk_aFAXVariant1.
  CQvDdmPontisk_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmPontisk_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmPontisk_a::CreateIgnoreIDTable();
  }
};

// The driver generation from 2.6.9.1 on: the same members, more memory sizes, a third copy default source and
// the JBA switch in the device record.
class CQvDdmPontiskPL : public CQvDdmPontisk_a {
 public:
  CQvDdmPontiskPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPontiskPL() override;

  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Its fax drivers: the fax members of CQvDdmPontisk_aFAX.
class CQvDdmPontiskPLFAX : public CQvDdmPontiskPL {
 public:
  CQvDdmPontiskPLFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The driver generation from 2.6.14.1 on: the mailbox sorter with ten bins, 1200 dpi, dashed lines and a second
// form name, with the rules and device options that keep them consistent.
class CQvDdmPontiskPL2 : public CQvDdmPontiskPL {
 public:
  CQvDdmPontiskPL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPontiskPL2() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The punch class of the effective size into a mailbox bin: 1 or 0. Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
};

// Its fax drivers: the fax members, and the resolution without 1200 dpi.
class CQvDdmPontiskPL2FAX : public CQvDdmPontiskPL2 {
 public:
  CQvDdmPontiskPL2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
