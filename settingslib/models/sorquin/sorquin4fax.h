// CQvDdmSorquin4FAX: the fax drivers of the second Sorquin generation, built on CQvDdmTembrolFAXVariant1: their
// papers and user-paper limits, the destination book by the fax card, and the fax card and kit options.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrolfax_variant1.h"

class CQvDdmSorquin4FAX : public CQvDdmTembrolFAXVariant1 {
 public:
  CQvDdmSorquin4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquin4FAX() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The base's record as it stands.
  int GetStatus(PrintStatus* status) override;
  // The hard disk, the fax card type by the model and the fax kits over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The card type, options, texts and fax options, the card's kits, the passwords, then the device update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // Marks the stored user papers within the family's limits; 1.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int count, int reserved) override;
};
