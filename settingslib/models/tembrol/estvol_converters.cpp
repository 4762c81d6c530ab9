// The hand-written converters and rule of the Estvol printers: the device-option corrections of
// the trays, the print mode and the resolution, and the paper types envelopes and cards take.
#include <algorithm>
#include <initializer_list>

#include "settingslib/models/tembrol/estvol_print.h"
#include "settingslib/models/tembrol/estvol_rules.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::estvol {
namespace {

using value_tests::Is;
using value_tests::OneOf;


}  // namespace

// Each looks its targets up before it reads the ROM version.
int DEVAC_ControllerRomVersion::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {271};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 1029, 1) && Is(set, 271, 257)) t.Write({264});
  return 1;
}

int DEVAC_Resolution::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {14, 20, 21, 443};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 1029, 1) && Is(set, 14, Packed(1200))) t.Write({Packed(600), 600, 600, 0});
  return 1;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {20, 27, 28, 30, 37, 71, 73, 74, 269, 419, 420}))
    *result = type == 26 ? A : P;
  else if (OneOf(size, {43, 82, 278, 279}))
    *result = OneOf(type, {1, 2, 7, 8}) ? A : P;
  else
    *result = A;
  return 1;
}

}  // namespace tembrol::estvol
