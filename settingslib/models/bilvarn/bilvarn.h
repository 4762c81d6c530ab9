// CQvDdmBilvarn26 and the classes built on it: printers on the model base with up to three module trays,
// covers and insert sheets, long paper and user papers checked against the trays' and the duplex unit's sizes.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace bilvarn {

// Without the duplex unit (775) one-sided printing, and no booklet.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The paper source, OHP insert-sheet tray and cover trays off the trays that the tray module (805) lacks.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4FromOne,
                                                         kSourceOhpCoverTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget};

}  // namespace bilvarn

class CQvDdmBilvarn26 : public CQvDdmBase {
 public:
  CQvDdmBilvarn26(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBilvarn26() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The custom paper's field flags after a setting string was applied.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // Stored user papers within the trays' window (flags only set). Each of these takes and destroys its scratch rule.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int unused);
  // Whether the custom paper (555, 556) lies within the trays' window.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
  // Stored user papers within the long-paper window.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int count, int unused);
  // Stored user papers 1 to `count` within the duplex window.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int unused);
  // Whether the custom paper lies within the duplex window.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // Whether the printed paper is the custom or a user paper longer than 431.8 mm.
  virtual int LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int unused1, int unused2, int unused3);
  // 0 when a cover or insert sheet comes from tray value 4, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);

 protected:
  // Device reads and writes of the duplex and tray-module fields, by model id.
  LONG modelId() const { return modelId_; }
};

class CQvDdmBilvarn26Variant1 : public CQvDdmBilvarn26 {
 public:
  CQvDdmBilvarn26Variant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBilvarn26Variant1() override;
};

class CQvDdmBilvarnII : public CQvDdmBilvarn26Variant1 {
 public:
  CQvDdmBilvarnII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);

  // The Bilvarn26 record with this generation's duplex, tray-module and memory fields.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
