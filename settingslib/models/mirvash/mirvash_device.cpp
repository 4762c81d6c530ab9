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
