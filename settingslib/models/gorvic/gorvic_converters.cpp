// The hand-written converters of CQvDdmGorvic: the job defaults.
#include "platform/win/winbase.h"
#include "settingslib/models/gorvic/gorvic_print.h"

namespace gorvic {

int AC_SPL_SetDefault::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388};
  if (keywordId != 1134 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; the defaults are written through them.
  CAttrSet local(false);
  if ((set && !GatherTargets(set, kTargets, local)) || lstrcmpiA(value, "") != 0)
    return CAttrConverter::Convert(keywordId, value, set);
  const bool module = AttrValueIn(set, 808, kEitherKindCode);
  const bool special = AttrValueIn(set, 388, kSpecialPaperTypes);
  const Arg values[] = {9, 267, module ? 7 : 4, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, special ? Arg(0) : Arg(kAnyValue)};
  return set ? AssignAttributeValues(&local, values) : 1;
}

}  // namespace gorvic
