// CQvDdmZimeko: the multifunction printers of the Zimeko generation, built on the Tolvar printers.
#pragma once

#include <memory>

#include "settingslib/models/tolvar/tolvar.h"

class CQvDdmZimeko : public CQvDdmTolvar {
 public:
  CQvDdmZimeko(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmZimeko() override;

  // The Tolvar status record with the folding choice and the colour priority in black and white.
  int GetStatus(PrintStatus* status) override;
  // The finisher (type 17 among them) and the tray module of the model.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device options, texts and passwords written and checked by the device rules.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The device mode's field flags follow whether the paper is the custom size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // The staple positions the effective output size allows, as a mask, with the sizes of finisher type 17.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // The punch positions the effective output size and the hole count allow, as a mask.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  // 0 when two staples lie along the upper or bottom edge (with or without staples), else 1.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                      int unused1, int unused2) override;
};
