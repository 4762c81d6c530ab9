// The rule decisions and device-option converters of CQvDdmTrovin, and its sheet-orientation fact.
#include "settingslib/models/trovin/trovin_rules.h"

#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace trovin {

namespace {

bool OneOf(LONG v, std::initializer_list<LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}

}  // namespace

// The verdict goes to *result, A for accepted or P for refused, while the return value is 1 on
// every path.
int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // The paper type comes from attribute 388 when 265 is 4, otherwise from 4102.
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // User sizes are tested first and pass with any type. After that, size 43 needs type 18, while
  // an unlisted size such as 9 is refused with type 18.
  if (words::IsUserSize(size))
    *result = A;
  else if (OneOf(size, {43, 82}))
    *result = type == 18 ? A : P;
  else if (OneOf(size, {73, 269, 31, 271, 272}))
    *result = OneOf(type, {1, 2, 24, 29, 59, 26}) ? A : P;
  else
    *result = type == 18 ? P : A;
  return 1;
}

int DEVAC_HDDRAMDisk::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  // With 771 and 1429 both 0, a 334 of 1 or 2 goes on to be set to 0; any other value stays as it
  // is.
  if (GetAttrInt(set, 771) != 0 || GetAttrInt(set, 1429) != 0 || !OneOf(GetAttrInt(set, 334), {1, 2})) return 1;
  const Arg values[] = {0};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace trovin

int CQvDdmTrovin::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  // The rule is not consulted here; taking ownership destroys it on return.
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == 1;
  if (result) {
    // Each doubling of the page count turns the sheet: with attribute 7 at 1, 1 page gives 1, 2
    // pages give 0 and 4 give 1 again. An unlisted count leaves *result as the caller set it.
    if (pages == 1 || pages == 4 || pages == 16)
      *result = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = port ? 0 : 1;
  }
  return 1;
}
