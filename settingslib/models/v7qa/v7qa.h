// CQvDdmV7QA: the printer of the V7QA family with its finisher, hard disk and tray modules, and its version
// variant CQvDdmV7QA_rc, whose trays know no multi-tray positions.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmV7QA : public CQvDdmBase {
 public:
  CQvDdmV7QA(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
             LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmV7QA() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper, user papers 1 to 10 included.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Flags (n - 1) * stride to + 2 set for user paper n up to `count` that the multi-tray module's three trays
  // take (flags are only set). Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int stride);
  // The orientation code of double staples and punches (bit 0 portrait, bit 1 landscape) by the printed size
  // or the paper source; 0 without a scratch rule or an input.
  virtual int LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int, int, int);
  virtual int LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int);
  virtual int LO_CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                              int, int, int);
};

class CQvDdmV7QA_rc : public CQvDdmV7QA {
 public:
  CQvDdmV7QA_rc(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmV7QA_rc() override;
};

namespace v7qa {

#define V7QA_DEVICE_OPTION(Name)                                            \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// Without the duplex unit (775): no duplex, and no booklet.
V7QA_DEVICE_OPTION(DEVAC_DuplexUnit)
// Without the hard disk (771): no print type that stores the job.
V7QA_DEVICE_OPTION(DEVAC_HDD)
// Without the finisher (773): the main tray for its bin, no staples and no punches.
V7QA_DEVICE_OPTION(DEVAC_Finisher)
// The trays of the multi-tray module (787) without it, or "Tray2" with it, become "Auto" and "Tray1".
V7QA_DEVICE_OPTION(DEVAC_MultiTray)
// Without the large-capacity tray (769) a "Tray6" paper source becomes "Auto", its cover tray "Tray1".
V7QA_DEVICE_OPTION(DEVAC_BigTray)

#undef V7QA_DEVICE_OPTION

}  // namespace v7qa
