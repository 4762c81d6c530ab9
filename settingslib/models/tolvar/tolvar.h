// CQvDdmTolvar: the multifunction printers of the Tolvar generation, built on the later Ketrov printers.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrov.h"

class CQvDdmTolvar : public CQvDdmKetrov2 {
 public:
  CQvDdmTolvar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolvar() override;

  // The Ketrov status record without the OHP interleaf, the form make and the custom paper edges.
  int GetStatus(PrintStatus* status) override;
  // The finisher, tray module and envelope tray of the model.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device options, texts and passwords written and checked by the device rules.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The device mode's field flags follow whether the paper is the custom size.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;

  // 0 when a cover or the insert sheets that are on come from the bypass tray, else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;
  // The staple positions the effective output size allows, as a mask.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // The same for finisher type 11.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // Whether the page lies upright on the sheet (1) or not (0); other page counts leave `result`.
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                  int unused1, int unused2) override;
};
