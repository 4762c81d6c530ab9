// CQvDdmBandrel: the printer of the Bandrel family, sold under the maker's and an OEM brand, on the model base.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace bandrel {

// Without the hard disk (771) no print type that stores the job.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The paper source, OHP interleaving tray and cover tray off the trays that the tray module (805) lacks.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4FromOne,
                                                         kSourceOhpCoverSheetTrays, nullptr, TrayOptionReads::kOnce,
                                                         {}, TrayWrites::kEveryTarget};
// The paper and output sizes that the paper-size group (804) does not offer, back to "A4" and
// "SameAsPaperSize"; each group has a list of paper sizes and one of output sizes.
inline constexpr LONG kGroup1Paper[] = {258, 257, 6, 7, 259, 20, 27, 37, kListEnd};
inline constexpr LONG kGroup1Output[] = {7, 20, 27, 37, kListEnd};
inline constexpr LONG kGroup2Paper[] = {43, 31, 271, 272, 73, 269, 6, 7, 259, kListEnd};
inline constexpr LONG kGroup2Output[] = {43, 31, 271, 272, 269, 7, kListEnd};
inline constexpr LONG kGroup034Paper[] = {12, 88, 43, 31, 271, 272, 73, 269, 258, 257, kListEnd};
inline constexpr LONG kGroup034Output[] = {43, 31, 271, 272, 269, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {{size_groups::k1, kGroup1Paper, kGroup1Output},
                                                                 {size_groups::k2, kGroup2Paper, kGroup2Output},
                                                                 {size_groups::k034, kGroup034Paper, kGroup034Output}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks};

}  // namespace bandrel

class CQvDdmBandrel : public CQvDdmBase {
 public:
  CQvDdmBandrel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBandrel() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // User papers that the bypass tray takes (the flags are only set). Takes and destroys the scratch rule.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int unused1, int unused2);
};
