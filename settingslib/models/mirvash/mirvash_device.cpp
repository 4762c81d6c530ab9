// The device-option members of CQvDdmMirvash and its user-paper and job-owner methods.
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/models/mirvash/mirvash_records.h"
#include "settingslib/models/mirvash/mirvash_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace mirvash {

using value_tests::OneOf;

int DEVAC_TrayModuleSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  // The trays each module count lacks; more modules lack none.
  static constexpr LONG kLacking[3][4] = {{3, 2, 257, kListEnd}, {2, 257, kListEnd}, {257, kListEnd}};
  const LONG modules = GetAttrType(set, 805) == kAttrInt ? GetAttrInt(set, 805) : -1;
  if (modules < 0 || modules > 2) return 1;
  auto lacking = [&](DWORD id) {
    const LONG tray = GetAttrInt(set, id);
    for (const LONG* t = kLacking[modules]; *t != kListEnd; ++t)
      if (*t == tray) return true;
    return false;
  };
  const Arg values[] = {lacking(265) ? Arg(7) : Arg(kAnyValue), lacking(407) ? Arg(1) : Arg(kAnyValue),
                        lacking(408) ? Arg(1) : Arg(kAnyValue), lacking(409) ? Arg(1) : Arg(kAnyValue)};
  AssignAttributeValues(&local, values);
  return 1;
}

int RamDiskMemory(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!OwnerDriverIdIn(owner, {1353, 1355, 4099, 4101})) {
    *result = A;
    return 1;
  }
  if (GetAttrType(&set, 1429) == 0 || GetAttrType(&set, 803) == 0)
    *result = P;
  else
    *result = GetAttrInt(&set, 1429) == 1 && GetAttrInt(&set, 803) == 0 ? P : A;
  return 1;
}


int NoNumberedForms(CDrvQvBase& o, std::u16string_view detail) {
  Sleep(0);
  CTraceScope scope(u"", detail, o.OwnerWindow(), o.GetLogFlags());
  if (o.initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

}  // namespace mirvash

using mirvash::kFormInch;
using mirvash::kFormMm;

int CQvDdmMirvash::SetForm(int, LONG, LONG, const char*, int) {
  return mirvash::NoNumberedForms(*this, u"ユーザー定義用紙の登録 CQvDdmMirvash::SetForm()");
}

int CQvDdmMirvash::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmMirvash::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmMirvash::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmMirvash::GetJobOwner()", mode, name);
}

int CQvDdmMirvash::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmMirvash::SetJobOwner()", mode, name);
}
