// CQvDdmTeskarIII: the Teskar III printers on the Fostrel KZT6PL class, with barcode printing, separator
// sheets, offset stacking, the big sixth tray and their own finisher kinds.
#pragma once

#include <memory>

#include "settingslib/models/fostrel/fostrelkzt6.h"

class CQvDdmTeskarIII : public CQvDdmFostrelKZT6PL {
 public:
  CQvDdmTeskarIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskarIII() override;

  void CreateIgnoreIDTable() override;
  // The fax address book holds 200 records.
  LONG GetMaxFaxAddressCount() override;
  // A user paper within the family's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The status record: separator sheets, barcode and offset stacking over the base's.
  int GetStatus(PrintStatus* status) override;
  // The device record: the installed options of the model.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device options updated.
  int SetDeviceInfo(DeviceInfo* info) override;

  // The punch positions 0 to 3 the output size and the number of holes allow.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  // The staple orientations 0 to 3 of the effective output size, for finishers other than the third kind
  // and for the third kind.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // `portrait` 1 when the page lies upright on the sheet, 0 when across; unchanged for other page counts; 1.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                          int unused1, int unused2);
};

// CQvDdmTeskarIIIVariant1: the fax drivers of the Teskar III printers, with their own fax converters.
class CQvDdmTeskarIIIVariant1 : public CQvDdmTeskarIII {
 public:
  CQvDdmTeskarIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskarIIIVariant1() override;
};
