// The device-option converters of CQvDdmQuorvel.
#include "settingslib/models/quorvel/quorvel_device.h"

#include <initializer_list>
#include <optional>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quorvel {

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

// Each of `ids` holding one of the trays of `trays` becomes `to`.
void MoveTrays(CAttrSet* set, std::initializer_list<DWORD> ids, std::initializer_list<LONG> trays, LONG to) {
  for (DWORD id : ids)
    if (IsAny(set, id, trays)) Put(set, id, to);
}

// The trays of an option not installed go: the paper source to Auto, the OHP insert sheets off, covers and
// insert sheets to Tray1, separator sheets off.
void WithdrawTrays(CAttrSet* set, std::initializer_list<LONG> trays) {
  MoveTrays(set, {265}, trays, 7);
  if (IsAny(set, 389, trays)) {
    Put(set, 481, 0);
    Put(set, 389, 7);
  }
  MoveTrays(set, {407, 408, 409}, trays, 1);
  MoveTrays(set, {4116}, trays, 0);
}

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {8, 262, 327, 437, 326, 344})) return 1;
  // The size kind read once for the pair it excludes.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  if (kind != 0 && kind != 1) return 1;
  const bool wide = kind == 0;
  auto excluded = [&](DWORD id) { return wide ? IsAny(set, id, {282, 283}) : IsAny(set, id, {257, 258}); };
  if (excluded(8)) {
    Put(set, 8, 9);
    Put(set, 327, 8);
    if (IsAny(set, 262, {267}) && (IsAny(set, 326, {1799, 1542}) || IsAny(set, 344, {1542})))
      for (DWORD id : {437, 326, 344}) Put(set, id, 0);
  }
  if (excluded(262)) {
    Put(set, 262, 267);
    Put(set, 326, 0);
    Put(set, 344, 0);
  }
  return 1;
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {265, 481, 389, 407, 408, 409, 4102, 4116, 388})) return 1;
  static constexpr std::initializer_list<LONG> kBigTrayTypes = {2,  84, 92,  3,   24,  29,  59,  130, 66,  67,
                                                                68, 58, 55,  61,  63,  62,  64,  65,  110, 111,
                                                                107, 109, 131, 133, 136, 135, 132, 134, 137};
  if (IsAny(set, 810, {0, 2})) {
    if (IsAny(set, 4102, kBigTrayTypes)) Put(set, 4102, 48);
    if (IsAny(set, 810, {0})) {
      WithdrawTrays(set, {274, 268, 273, 275, 276});
    } else {
      if (IsAny(set, 388, {84, 92, 131, 132})) Put(set, 388, 0);
      WithdrawTrays(set, {273, 275, 276});
    }
  } else if (IsAny(set, 810, {3})) {
    if (IsAny(set, 388, {84, 92, 131, 132})) Put(set, 388, 0);
    if (IsAny(set, 4102, {92, 137, 132, 134, 130})) Put(set, 4102, 48);
    WithdrawTrays(set, {274, 268, 275, 276});
  } else if (IsAny(set, 810, {4})) {
    if (IsAny(set, 388, {84, 92, 131, 132})) Put(set, 388, 0);
    WithdrawTrays(set, {274, 268, 273});
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (IsAny(set, 807, {0})) {
    if (!Present(set, {266, 444, 326, 344, 4112, 4097, 331})) return 1;
    MoveTrays(set, {266}, {12, 23}, 28);
    MoveTrays(set, {444}, {14, 1}, 0);
    for (DWORD id : {326, 344, 4112, 4097, 331}) Put(set, id, 0);
  } else if (IsAny(set, 807, {12}) && IsAny(set, 823, {0})) {
    if (!Present(set, {266, 444})) return 1;
    MoveTrays(set, {266}, {28, 27}, 23);
    MoveTrays(set, {444}, {14, 18}, 0);
  }
  return 1;
}

int DEVAC_HCS::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {266, 444})) return 1;
  if (IsAny(set, 823, {0})) {
    MoveTrays(set, {266}, {28, 27}, 23);
    MoveTrays(set, {444}, {14, 18}, 0);
  } else if (IsAny(set, 807, {0}) && IsAny(set, 823, {1})) {
    MoveTrays(set, {266}, {12, 23}, 28);
    MoveTrays(set, {444}, {14, 1}, 0);
  }
  return 1;
}

int DEVAC_INTERPOSER::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {407, 408, 409, 4116, 447}) || !IsAny(set, 782, {0})) return 1;
  MoveTrays(set, {407, 408, 409}, {264}, 1);
  MoveTrays(set, {4116}, {264}, 0);
  MoveTrays(set, {447}, {1}, 0);
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, {445, 344})) return 1;
  // The punch unit read once for its choice.
  const std::optional<LONG> unit = value_tests::IntIn(set, 1058);
  if (unit == 2) {
    MoveTrays(set, {445}, {2}, 0);
  } else if (unit == 4) {
    MoveTrays(set, {445}, {1}, 0);
  } else {
    Put(set, 445, 0);
    Put(set, 344, 0);
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!IsAny(set, 794, {0}) || !Present(set, {266, 4112, 4097})) return 1;
  if (IsAny(set, 4097, {4, 5, 7})) {
    Put(set, 4112, 0);
    Put(set, 4097, 0);
  }
  MoveTrays(set, {266}, {21}, IsAny(set, 823, {0}) ? 23 : 28);
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!IsAny(set, 793, {0}) || !Present(set, {266, 4097, 497})) return 1;
  MoveTrays(set, {4097}, {2, 3}, 0);
  Put(set, 497, 0);
  MoveTrays(set, {266}, {20}, IsAny(set, 823, {0}) ? 23 : 28);
  return 1;
}

int DEVAC_TRIMMER_SQUAREFOLD::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!Present(set, {974, 4125, 975, 4126}) || !IsAny(set, 828, {0})) return 1;
  Put(set, 974, 0);
  Put(set, 4125, 80);
  Put(set, 975, 0);
  Put(set, 4126, 2);
  CDrvQvBase* object = OwnerObject(owner_);
  SHORT offset = 0;
  SHORT size = static_cast<SHORT>(GetAttrInt(set, 4125));
  if (object && object->CheckTrimmingSizeForRule(200, 20, 80, &offset, &size) == 1) return 1;
  return CAttrConverter::Convert(keywordId, value, set);
}

int DEVAC_FOLDFIRMLY::Convert(LONG, const char*, CAttrSet* set) {
  if (Present(set, {987}) && (IsAny(set, 794, {0}) || IsAny(set, 834, {0}))) Put(set, 987, 0);
  return 1;
}

int DEVAC_CREASE::Convert(LONG, const char*, CAttrSet* set) {
  if (Present(set, {4135}) && IsAny(set, 834, {0})) Put(set, 4135, 0);
  return 1;
}

int DEVAC_CREASEORIENTATION::Convert(LONG, const char*, CAttrSet* set) {
  if (Present(set, {4136}) && IsAny(set, 834, {0})) Put(set, 4136, 0);
  return 1;
}

int DEVAC_DIRECTIONZCREASE::Convert(LONG, const char*, CAttrSet* set) {
  if (Present(set, {4137}) && IsAny(set, 834, {0})) Put(set, 4137, 0);
  return 1;
}

}  // namespace quorvel
