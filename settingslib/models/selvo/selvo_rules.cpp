// The rule decisions and the tray-module device converter of CQvDdmSelvoPOrnish.
#include "settingslib/models/selvo/selvo_rules.h"

#include <span>

#include "settingslib/frame/attr.h"
#include "settingslib/models/selvo/selvo_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace selvo {

namespace {

using value_tests::OneOf;

}  // namespace

int UserNameNotEmptyText(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1033) == 0) return 0;
  *result = A;
  return 1;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kMsi ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {20, 27, 31, 37, 73, 74, 271, 272, 419}))
    *result = type == 26 ? A : P;
  else if (OneOf(size, {70, 88}))
    *result = OneOf(type, {56, 69, 71}) ? P : A;
  else
    *result = A;
  return 1;
}

namespace {

// The tray values each tray-module configuration 0 to 6 lacks.
constexpr LONG kLacks0[] = {3, 2, 257, 277, 285, 286};
constexpr LONG kLacks1[] = {2, 257, 277, 285, 286};
constexpr LONG kLacks2[] = {257, 277, 285, 286};
constexpr LONG kLacks3[] = {277, 285, 286};
constexpr LONG kLacks4[] = {285, 286};
constexpr LONG kLacks5[] = {3, 2, 257, 277, 286};
constexpr LONG kLacks6[] = {2, 257, 277, 285};
constexpr std::span<const LONG> kLackedTrays[] = {kLacks0, kLacks1, kLacks2, kLacks3, kLacks4, kLacks5, kLacks6};

bool In(LONG v, std::span<const LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}

}  // namespace

namespace {

struct ModuleTrayWord {
  const char* word;
  LONG value;
};
constexpr ModuleTrayWord kModule1[] = {{"Tray2", 3}};
constexpr ModuleTrayWord kModule2[] = {{"Tray2", 3}, {"Tray3", 2}};
constexpr ModuleTrayWord kModule3[] = {{"Tray2", 3}, {"Tray3", 2}, {"Tray4", 257}};
constexpr ModuleTrayWord kModule4[] = {{"Tray2", 3}, {"Tray3", 2}, {"Tray4", 257}, {"Tray5", 277}};
constexpr ModuleTrayWord kModule5[] = {{"Tray2HCF", 285}};
constexpr ModuleTrayWord kModule6[] = {{"Tray2", 3}, {"Tray3HCF", 286}};
constexpr std::span<const ModuleTrayWord> kModuleTrays[] = {kModule1, kModule2, kModule3,
                                                            kModule4, kModule5, kModule6};

}  // namespace

int CModuleTrayConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  const auto refuse = [&] { return CAttrConverter::Convert(keywordId, value, set); };
  if (keywordId != spec_.keywordId || !value) return refuse();
  const DWORD targets[] = {spec_.target};
  CAttrSet local(false);
  if (set && !GatherTargets(set, targets, local)) return refuse();
  const auto accept = [&](LONG tray) {
    if (!set) return 1;
    const Arg values[] = {tray};
    return AssignAttributeValues(&local, values);
  };
  if (spec_.withAuto && lstrcmpiA(value, "Auto") == 0) return accept(words::kAutoTray);
  if (lstrcmpiA(value, "Tray1") == 0) return accept(words::kTray1);
  if (lstrcmpiA(value, "MSI") == 0) return accept(words::kMsi);
  for (LONG module = 1; module <= static_cast<LONG>(std::size(kModuleTrays)); ++module) {
    const LONG is[] = {module, kListEnd};
    if (!AttrValueIn(set, 805, is)) continue;
    for (const ModuleTrayWord& t : kModuleTrays[module - 1])
      if (lstrcmpiA(value, t.word) == 0) return accept(t.value);
    break;
  }
  return refuse();
}

int DEVAC_TrayMoculeSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  const LONG module = GetAttrInt(set, 805);
  if (module < 0 || module >= static_cast<LONG>(std::size(kLackedTrays))) return 1;
  const std::span<const LONG> lacked = kLackedTrays[module];
  // Each tray in turn, written on its own through the trays found above.
  if (In(GetAttrInt(set, 265), lacked)) t.WriteAt({{0, words::kAutoTray}});
  if (In(GetAttrInt(set, 407), lacked)) t.WriteAt({{1, words::kTray1}});
  if (In(GetAttrInt(set, 408), lacked)) t.WriteAt({{2, words::kTray1}});
  if (In(GetAttrInt(set, 409), lacked)) t.WriteAt({{3, words::kTray1}});
  return 1;
}

}  // namespace selvo
