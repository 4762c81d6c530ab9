// CQvDdmPesquin: the colour printer of the Pesquin family, and the classes built on it: the Hantrel printer,
// the multifunction printers, the two Welmo printers and the multifunction fax drivers.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmPesquin : public CQvDdmBase {
 public:
  CQvDdmPesquin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPesquin() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  // The options of the device, told apart by the model id of the registration.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // User papers 1 to 20 that the bypass tray feeds (flags set, none cleared).
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int unused1, int unused2);
  // User papers 1 to `count` that print two-sided (flags set, none cleared).
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int unused);
};

// The Hantrel printer: the long paper ("Long", 268) besides the papers of CQvDdmPesquin.
class CQvDdmPesquinHantrel : public CQvDdmPesquin {
 public:
  CQvDdmPesquinHantrel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPesquinHantrel() override;

  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};

// The multifunction printers: stapling, the finisher, the side tray and the high-capacity stacker.
class CQvDdmPesquinMF : public CQvDdmPesquin {
 public:
  CQvDdmPesquinMF(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPesquinMF() override;

  // Two-sided user papers: the longer edge from 148.0 mm.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int unused) override;
  // The staple class of the output paper size: 1 the smaller sizes, 2 the larger ones, 0 any other.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // Whether the double staple position suits the large trays: 0 for the position the page turn excludes.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int unused1, int unused2);
};

// The Welmo printer: its memory options judged by rules of its own.
class CQvDdmWelmo : public CQvDdmPesquinMF {
 public:
  CQvDdmWelmo(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
              LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmWelmo() override;
};

// The later Welmo driver of a second model: the Welmo class under its own model id.
class CQvDdmWelmoVariant1 : public CQvDdmWelmo {
 public:
  CQvDdmWelmoVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmWelmoVariant1() override;
};

// The fax drivers of the five multifunction models.
class CQvDdmPesquinMF_FAX : public CQvDdmPesquin {
 public:
  CQvDdmPesquinMF_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPesquinMF_FAX() override;
};
