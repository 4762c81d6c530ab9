// CQvDdmPruvel: the production printer of the Pruvel family on the Kelvaro chain, and its later driver
// generations CQvDdmPruvelPL and CQvDdmPruvelPL2.
#pragma once

#include <memory>

#include "settingslib/models/kelvaro/kelvaro.h"

class CQvDdmPruvel : public CQvDdmKelvaro90 {
 public:
  CQvDdmPruvel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPruvel() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The paper-length and paper-width bits of the field mask follow the custom paper size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // User papers that the feeder trays take (feeder), that the two-tray feeder takes, and that the one-tray
  // feeder takes.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* feeder, int* twoTray, int* oneTray) override;
  // The staple bits of the effective output size (bits 0 and 1 the double and single staples, 0x30 saddle).
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // User papers that the high-capacity stacker takes, at flags 0 to count - 1, and with `perSize` 2 those
  // that the stacker takes, at count to 2 * count - 1.
  int LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* flags, int count, int perSize) override;
  int LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                             int count, int unused) override;
  // The custom paper's feeder ranges, as the three flags of the user papers; answers 0.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* feeder, int* twoTray, int* oneTray);
  // User papers within the printable range.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // 1 when the custom paper prints on both sides.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The custom paper's high-capacity stacker and stacker flags; answers 0.
  virtual int LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int* highCapacity, int* stacker, int unused);
  // As the chain's, without its yield: this family's rule operations do not yield.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int unused) override;
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int unused1,
                                  int unused2) override;
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int unused1, int unused2) override;
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int unused1,
                                     int unused2) override;
};

// The second generation: job offset, sequence numbering and the screen choice, tab paper in place of the tab
// print switch, the copy limit by the ROM version, and the ROM version in the device record.
class CQvDdmPruvelPL : public CQvDdmPruvel {
 public:
  CQvDdmPruvelPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPruvelPL() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The staple bits with the user papers' staple range up to a long edge of 297.0 mm.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
};

// The third generation: the trimmer and square-fold unit, a third high-capacity feeder (trays 275 and 276),
// and the copy and document-name limits by the ROM version.
class CQvDdmPruvelPL2 : public CQvDdmPruvelPL {
 public:
  CQvDdmPruvelPL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPruvelPL2() override;

  // The base's record with the trimmer unit's settings; 0 when the trimming size cannot be checked.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // Called with one block of 80 flags (the other pointers null): user papers in the feeder, two-tray,
  // one-tray and two-tray A3 feeder ranges, 20 each; with three arrays, as the base.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* block, int* twoTray, int* oneTray) override;
  // Called with one block of 4 flags: the custom paper in the same four ranges; with three flags, as the base.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* block,
                                                int* twoTray, int* oneTray) override;
};
