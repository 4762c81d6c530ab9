// CQvDvmdRZ: the base of the OEM brand's printer classes. It sits on CDrvQvBase without the common
// converters; it registers user papers by model, converts driver items of three kinds, and reduces a paper
// code to the paper really fed.
#pragma once

#include <memory>

#include "settingslib/frame/printer_object.h"

class CQvDvmdRZ : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  ~CQvDvmdRZ() override;

  // Nothing to reset: the applied settings and the working set stay as they are.
  int ResetAttribute(LONG keywordId) override;
  // User paper (form 100, full access only) within the model's edge bounds, into the model's edge items.
  int SetForm(int n, LONG edge1, LONG edge2, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetUserNameAuthority(void* record) override;
  int SetUserNameAuthority(void* record) override;
  // 1 when initialised; fills nothing.
  int GetStatus(PrintStatus* status) override;
  // Builds the driver data and answers 0.
  int GetDeviceInfo(DeviceInfo* info) override;
  // Applies the current settings; the record is not read.
  int SetDeviceInfo(DeviceInfo* info) override;
  int GetPaperMargin(const char* paperName, SHORT* answer) override;
  // Item kinds 1, 2 and 6 (the last as a plain byte block) only.
  int LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore) override;
  // Value types 1 to 4 as items of kinds 1, 2 and 6; any other as an item of kind 0 without bytes.
  int StoreAttributeSet(CAttrSet* set, DdmItemList* items) override;

  // The code through the paper-name pairs of `pairs` (substitute names), or unchanged.
  virtual LONG LookupUserPaperCode(LONG code, const CAttrValue* pairs);
  // The code of the paper really fed, from the paper size, output paper, layout flag and output allotment.
  virtual LONG GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs);
  virtual int ReservedOperation(LONG a, LONG b);

  // Whether the form-overlay file is there when the overlay is on. Takes and destroys the scratch rule.
  virtual int LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                              int unused3);

  // The base paper size of a set (items 8, 131, 92, 529 and the pair list 530).
  LONG BasePaperSizeOf(const CAttrSet& set);
  // The ignore-ID table of the brand's classes, its scope's text second (no first text) unless told first;
  // a yield first unless told none.
  enum class ScopeText { Second, First };
  enum class TableYield { First, None };
  void InstallRZIgnoreTable(ScopeText text = ScopeText::Second, TableYield yield = TableYield::First);
};
