// The device-option converters of CQvDdmQuintar.
#include "settingslib/models/quintar/quintar_device.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/models/quintar/quintar_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintar {

namespace {

using value_tests::IsAny;

// Every target is in the set (else the converter changes nothing).
bool Present(const CAttrSet* set, std::initializer_list<DWORD> ids) {
  if (!set) return false;
  for (DWORD id : ids)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}

void Put(CAttrSet* set, DWORD id, LONG value) {
  const DWORD target[] = {id};
  const Arg v[] = {value};
  WriteTargets(set, target, v);
}

// Each of `ids` holding one of `values` becomes `to`.
void Move(CAttrSet* set, std::initializer_list<DWORD> ids, std::initializer_list<LONG> values, LONG to) {
  for (DWORD id : ids)
    if (IsAny(set, id, values)) Put(set, id, to);
}
void Move(CAttrSet* set, std::initializer_list<DWORD> ids, std::span<const LONG> values, LONG to) {
  for (DWORD id : ids)
    if (IsAny(set, id, values)) Put(set, id, to);
}

// The bin that takes over from a special tray: the output tray without the stacker, else the main tray.
LONG BinWithoutTray(const CAttrSet* set) { return IsAny(set, 823, {0}) ? 23 : 28; }

}  // namespace

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {265, 481, 389, 407, 408, 409, 4102, 4116})) return 1;
  if (IsAny(set, 810, {0, 2}) &&
      IsAny(set, 4102, {2, 3, 68, 58, 55, 24, 66, 67, 29, 111, 107, 109, 61, 63, 62, 64, 65}))
    Put(set, 4102, 48);
  // The feeder's tray codes each type lacks.
  static constexpr LONG kNone[] = {274, 268, 273, 275, 276};
  static constexpr LONG kType2[] = {273, 275, 276};
  static constexpr LONG kType3[] = {274, 268, 275, 276};
  static constexpr LONG kType4[] = {274, 268, 273};
  // The feeder type chooses the codes, read once.
  const std::optional<LONG> feeder = value_tests::IntIn(set, 810);
  std::span<const LONG> lacking;
  if (feeder == 0)
    lacking = kNone;
  else if (feeder == 2)
    lacking = kType2;
  else if (feeder == 3)
    lacking = kType3;
  else if (feeder == 4)
    lacking = kType4;
  else
    return 1;
  Move(set, {265}, lacking, 7);
  if (IsAny(set, 389, lacking)) {
    Put(set, 389, 7);
    Put(set, 481, 0);
  }
  Move(set, {407, 408, 409}, lacking, 1);
  Move(set, {4116}, lacking, 0);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // With a finisher (not 0) or without one (0), the finisher read once; an absent one is neither.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  if (finisher && *finisher != 0) {
    if (*finisher != 4 || !IsAny(set, 823, {0}) || !Present(set, {266, 444})) return 1;
    Move(set, {266}, {28, 27}, 23);
    Move(set, {444}, {14, 18}, 0);
    return 1;
  }
  if (finisher != 0 || !Present(set, {266, 444, 407, 408, 409, 4116, 447, 326, 344, 4112, 4097, 331})) return 1;
  Move(set, {266}, {12, 23}, 28);
  Move(set, {444}, {14, 1}, 0);
  Move(set, {407, 408, 409}, {264}, 1);
  Move(set, {4116}, {264}, 0);
  Move(set, {447}, {1}, 0);
  for (DWORD id : {326u, 344u, 4112u, 4097u, 331u}) Put(set, id, 0);
  return 1;
}

int DEVAC_HCS::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {266, 444})) return 1;
  if (IsAny(set, 823, {0})) {
    Move(set, {266}, {28, 27}, 23);
    Move(set, {444}, {14, 18}, 0);
  } else if (IsAny(set, 807, {0}) && IsAny(set, 823, {1})) {
    Move(set, {266}, {12, 23}, 28);
    Move(set, {444}, {14, 1}, 0);
  }
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {445, 344})) return 1;
  // The punch unit read once for its choice.
  const std::optional<LONG> unit = value_tests::IntIn(set, 1058);
  if (unit == 2) {
    Move(set, {445}, {2}, 0);
  } else if (unit == 3) {
    Put(set, 445, 2);
  } else {
    Put(set, 445, 0);
    Put(set, 344, 0);
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!IsAny(set, 794, {0}) || !Present(set, {266, 4112, 4097})) return 1;
  if (IsAny(set, 4097, {4, 5})) {
    Put(set, 4097, 0);
    Put(set, 4112, 0);
  }
  Move(set, {266}, {21}, BinWithoutTray(set));
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!IsAny(set, 793, {0}) || !Present(set, {266, 4097, 497})) return 1;
  if (IsAny(set, 4097, {1, 2, 3})) {
    Put(set, 4097, 0);
    Put(set, 497, 0);
  }
  Move(set, {266}, {20}, BinWithoutTray(set));
  return 1;
}

int DEVAC_TRIMMER_SQUAREFOLD::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!Present(set, {974, 4125, 975, 4126}) || !IsAny(set, 828, {0})) return 1;
  Put(set, 974, 0);
  Put(set, 4125, kTrimmingDefault);
  Put(set, 975, 0);
  Put(set, 4126, 2);
  CDrvQvBase* object = OwnerObject(owner_);
  SHORT amount = 0;
  SHORT size = static_cast<SHORT>(GetAttrInt(set, 4125));
  if (object && object->CheckTrimmingSizeForRule(200, 20, 80, &amount, &size) == 1) return 1;
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace quintar
