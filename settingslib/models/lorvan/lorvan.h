// CQvDdmLorvan: the multifunction printer of the Lorvan family served in its second printer language, and
// the members that its derived class CQvDdmVorlen shares.
#pragma once

#include <memory>
#include <span>

#include "settingslib/rules/model_base.h"

class CQvDdmLorvan : public CQvDdmBase {
 public:
  CQvDdmLorvan(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmLorvan() override;

  // User-defined paper only through the newer drivers' form, within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;
  // Destination texts in traces, with this family's passwords masked.
  std::string TracedSettingValue(LONG keywordId, const char* value) override;

  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};

namespace lorvan {

// Without a tray module (805 = 0): "Tray2" sources and cover trays move to "Auto" and "Tray1", and the listed
// automatic-selection paper types become "Anything".
class DEVAC_TrayMoculeSelect : public CAttrConverter {
 public:
  DEVAC_TrayMoculeSelect(CMemberLists& owner, std::span<const LONG> apsTypesNeedingModule);
  explicit DEVAC_TrayMoculeSelect(CMemberLists& owner);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  std::span<const LONG> apsTypes_;
};
}  // namespace lorvan
