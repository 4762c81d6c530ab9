// CQvDdmFostrel_a: the multifunction printers on the DumarelPL class, with custom paper sizes, the
// three-valued saddle stapler and the second fold; the base of the Fostrel KZT6 classes.
#pragma once

#include <memory>

#include "settingslib/models/dumarel/dumarelpl.h"

class CQvDdmFostrel_a : public CQvDdmDumarelPL_a {
 public:
  CQvDdmFostrel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrel_a() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Every item written here, the duplex unit and hard disk by model id; the caller's finisher fields follow the
  // mailbox finisher.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The paper length and width flags of the field mask with the user-defined size.
  void SetAttributeTrueFunc() override;

  // The user papers the trays take, into `trays`; the other arrays are not used; 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* trays, int* unused1, int* unused2) override;
  // The staple orientations 0 to 3 that the effective output size allows with the third finisher kind.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // The user papers of the printer's whole paper window; 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // Whether the custom paper size fits the trays.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
  // Whether the custom paper size prints on both sides.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                                 int unused2, int unused3);
  // Whether the custom paper size fits the finisher, its output tray and the booklet tray.
  virtual int LO_CSR_USERPAPER_FINISHER_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                          int unused2, int unused3);
  virtual int LO_CSR_USERPAPER_TOPTRAY(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3);
  virtual int LO_CSR_USERPAPER_BOOKLET_TRAY(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                            int unused2, int unused3);
};
