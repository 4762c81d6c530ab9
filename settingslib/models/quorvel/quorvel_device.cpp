// The device-option converters of CQvDdmQuorvel.
#include "settingslib/models/quorvel/quorvel_device.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quorvel {

namespace {

using value_tests::IsAny;

// The targets looked up once; each step writes its values through them, leaving the other targets.
class Gathered {
 public:
  // `ids` is held as a span, not copied, so the caller's array must outlive this object. The
  // lookup happens here, and callers test the object before their first write.
  Gathered(CAttrSet* set, std::span<const DWORD> ids) : set_(set), ids_(ids), targets_(set, ids) {}
  explicit operator bool() const { return static_cast<bool>(targets_); }

  void Write(std::initializer_list<std::pair<DWORD, LONG>> values) {
    // Values are placed by id, not by position: with targets {266, 444}, Write({{444, 0}}) sends
    // {X, 0}. An id outside the target list matches no slot and is dropped silently, so a
    // converter must list each item its steps write.
    std::array<Arg, kMaxTargets> v;
    v.fill(X);
    for (auto [id, value] : values)
      for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) v[i] = value;
    targets_.Write(std::span<const Arg>(v.data(), ids_.size()));
  }
  // Each of `ids` holding one of `trays` becomes `to`, each a step of its own.
  void Move(std::initializer_list<DWORD> ids, std::initializer_list<LONG> trays, LONG to) {
    // The set is read again for each id, so a step sees what earlier steps wrote.
    for (DWORD id : ids)
      if (IsAny(set_, id, trays)) Write({{id, to}});
  }

 private:
  // Matches the longest target list, the nine of DEVAC_OptionHCFSelect. Write indexes an array of
  // this size by target position, so a longer list needs a larger value here.
  static constexpr size_t kMaxTargets = 9;
  CAttrSet* set_;
  std::span<const DWORD> ids_;
  value_tests::Targets targets_;
};

// The trays of an option not installed go: the paper source to Auto, the OHP insert sheets off, covers and
// insert sheets to Tray1, separator sheets off.
void WithdrawTrays(CAttrSet* set, Gathered& t, std::initializer_list<LONG> trays) {
  t.Move({265}, trays, 7);
  // Both values go in one write after the test: once 389 holds 7 it no longer matches `trays`, and
  // a later test would leave 481 on.
  if (IsAny(set, 389, trays)) t.Write({{481, 0}, {389, 7}});
  t.Move({407, 408, 409}, trays, 1);
  t.Move({4116}, trays, 0);
}

// The output bin of a removed tray goes to the output tray, or to the main tray with the stacker.
void MoveBinOff(CAttrSet* set, Gathered& t, LONG bin) {
  if (IsAny(set, 266, {bin})) t.Write({{266, IsAny(set, 823, {0}) ? 23 : 28}});
}

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 437, 326, 344};
  Gathered t(set, kTargets);
  if (!t) return 1;
  // The size kind read once for the pair it excludes.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  // An empty optional differs from both values, so an unreadable 806 also ends here with the sizes
  // untouched.
  if (kind != 0 && kind != 1) return 1;
  const bool wide = kind == 0;
  auto excluded = [&](DWORD id) { return wide ? IsAny(set, id, {282, 283}) : IsAny(set, id, {257, 258}); };
  if (excluded(8)) {
    t.Write({{8, 9}, {327, 8}});
    // Must run before the output size changes, because the step below can itself write 267. With
    // 806 = 0, paper 283, output 267 and staple 1542, the paper becomes 9, its partner 8, and 437,
    // 326 and 344 become 0. With output 9 the staple stays.
    if (IsAny(set, 262, {267}) && (IsAny(set, 326, {1799, 1542}) || IsAny(set, 344, {1542})))
      t.Write({{437, 0}, {326, 0}, {344, 0}});
  }
  if (excluded(262)) t.Write({{262, 267}, {326, 0}, {344, 0}});
  return 1;
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4102, 4116, 388};
  Gathered t(set, kTargets);
  if (!t) return 1;
  // The same codes as the rows "SuperThick" to "CoatedPaper4" of kPaperTypeForApsRows, which
  // AC_PaperTypeForAPS accepts only with 810 at 3 or 4. Keep the two lists in step.
  static constexpr std::initializer_list<LONG> kBigTrayTypes = {2,  84, 92,  3,   24,  29,  59,  130, 66,  67,
                                                                68, 58, 55,  61,  63,  62,  64,  65,  110, 111,
                                                                107, 109, 131, 133, 136, 135, 132, 134, 137};
  if (IsAny(set, 810, {0, 2})) {
    if (IsAny(set, 4102, kBigTrayTypes)) t.Write({{4102, 48}});
    if (IsAny(set, 810, {0})) {
      WithdrawTrays(set, t, {274, 268, 273, 275, 276});
    } else {
      // AC_PaperType accepts these four types with 810 = 0, so the branch above leaves 388 alone
      // and only the nonzero settings reset it.
      if (IsAny(set, 388, {84, 92, 131, 132})) t.Write({{388, 0}});
      WithdrawTrays(set, t, {273, 275, 276});
    }
  } else if (IsAny(set, 810, {3})) {
    if (IsAny(set, 388, {84, 92, 131, 132})) t.Write({{388, 0}});
    // The types that kApsTypesByBigTray opens for 810 = 4 alone; the other large-tray types stay
    // valid with 3.
    if (IsAny(set, 4102, {92, 137, 132, 134, 130})) t.Write({{4102, 48}});
    WithdrawTrays(set, t, {274, 268, 275, 276});
  } else if (IsAny(set, 810, {4})) {
    if (IsAny(set, 388, {84, 92, 131, 132})) t.Write({{388, 0}});
    WithdrawTrays(set, t, {274, 268, 273});
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // The finisher read once for both cases.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  if (finisher == 0) {
    static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331};
    Gathered t(set, kTargets);
    if (!t) return 1;
    t.Move({266}, {12, 23}, 28);
    t.Move({444}, {14, 1}, 0);
    t.Write({{326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {331, 0}});
  } else if (finisher == 12 && IsAny(set, 823, {0})) {
    static constexpr DWORD kTargets[] = {266, 444};
    Gathered t(set, kTargets);
    if (!t) return 1;
    t.Move({266}, {28, 27}, 23);
    t.Move({444}, {14, 18}, 0);
  }
  return 1;
}

int DEVAC_HCS::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  Gathered t(set, kTargets);
  if (!t) return 1;
  // The stacker read once for both cases.
  const std::optional<LONG> stacker = value_tests::IntIn(set, 823);
  // Unlike the matching case in DEVAC_Finisher, this one does not ask 807. With 807 = 12 and 823 =
  // 1 neither case applies and the bin stays.
  if (stacker == 0) {
    t.Move({266}, {28, 27}, 23);
    t.Move({444}, {14, 18}, 0);
  } else if (IsAny(set, 807, {0}) && stacker == 1) {
    t.Move({266}, {12, 23}, 28);
    t.Move({444}, {14, 1}, 0);
  }
  return 1;
}

int DEVAC_INTERPOSER::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {407, 408, 409, 4116, 447};
  Gathered t(set, kTargets);
  if (!t || !IsAny(set, 782, {0})) return 1;
  t.Move({407, 408, 409}, {264}, 1);
  t.Move({4116}, {264}, 0);
  t.Move({447}, {1}, 0);
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  Gathered t(set, kTargets);
  if (!t) return 1;
  // The punch unit read once for its choice.
  const std::optional<LONG> unit = value_tests::IntIn(set, 1058);
  // 445 holds a code, not a count: 2 is "PunchHole3" and 1 is "PunchHole4". Unit 2 therefore loses
  // three holes and unit 4 loses four, the reverse of the gates in kPunchHoleUnits.
  if (unit == 2) {
    t.Move({445}, {2}, 0);
  } else if (unit == 4) {
    t.Move({445}, {1}, 0);
  } else {
    // An empty optional also lands here, so an unreadable unit clears punching too.
    t.Write({{445, 0}, {344, 0}});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4112, 4097};
  if (!IsAny(set, 794, {0})) return 1;
  Gathered t(set, kTargets);
  if (!t) return 1;
  // Kinds 2 and 3 stay, since they depend on the folded-paper tray and DEVAC_FoldedPaperTray
  // handles them.
  if (IsAny(set, 4097, {4, 5, 7})) t.Write({{4112, 0}, {4097, 0}});
  MoveBinOff(set, t, 21);
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  if (!IsAny(set, 793, {0})) return 1;
  Gathered t(set, kTargets);
  if (!t) return 1;
  t.Move({4097}, {2, 3}, 0);
  t.Write({{497, 0}});
  MoveBinOff(set, t, 20);
  return 1;
}

int DEVAC_TRIMMER_SQUAREFOLD::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {974, 4125, 975, 4126};
  Gathered t(set, kTargets);
  if (!t || !IsAny(set, 828, {0})) return 1;
  // Written before the check, which reads 4125 back and so judges the 80 just stored, not the old
  // width. These writes remain even when the check does not return 1.
  t.Write({{974, 0}, {4125, 80}, {975, 0}, {4126, 2}});
  CDrvQvBase* object = OwnerObject(owner_);
  SHORT offset = 0;
  SHORT size = static_cast<SHORT>(GetAttrInt(set, 4125));
  if (object && object->CheckTrimmingSizeForRule(200, 20, 80, &offset, &size) == 1) return 1;
  return CAttrConverter::Convert(keywordId, value, set);
}

namespace {

// The one target goes to 0 when the gate holds.
void ClearWhen(CAttrSet* set, DWORD target, const std::function<bool()>& gate) {
  // Declared before `t`, which only views it. The gate is asked only after the lookup has
  // succeeded.
  const DWORD ids[] = {target};
  Gathered t(set, ids);
  if (t && gate()) t.Write({{target, 0}});
}

}  // namespace

int DEVAC_FOLDFIRMLY::Convert(LONG, const char*, CAttrSet* set) {
  ClearWhen(set, 987, [set] { return IsAny(set, 794, {0}) || IsAny(set, 834, {0}); });
  return 1;
}

int DEVAC_CREASE::Convert(LONG, const char*, CAttrSet* set) {
  ClearWhen(set, 4135, [set] { return IsAny(set, 834, {0}); });
  return 1;
}

int DEVAC_CREASEORIENTATION::Convert(LONG, const char*, CAttrSet* set) {
  ClearWhen(set, 4136, [set] { return IsAny(set, 834, {0}); });
  return 1;
}

int DEVAC_DIRECTIONZCREASE::Convert(LONG, const char*, CAttrSet* set) {
  ClearWhen(set, 4137, [set] { return IsAny(set, 834, {0}); });
  return 1;
}

}  // namespace quorvel
