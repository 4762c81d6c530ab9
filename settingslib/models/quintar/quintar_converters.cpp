// The hand-written converters of CQvDdmQuintar: the paper size with mixed sizes, the output selection and the
// trimming size.
#include "platform/win/winbase.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/models/quintar/quintar_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintar {

namespace {

using value_tests::Is;
using value_tests::IsAny;

// A condition "not 0" of an attribute read as an integer: an absent one reads -1 and holds; without a set
// it does not.
bool NotZero(const CAttrSet* set, DWORD id) { return set && GetAttrInt(set, id) != 0; }

// A cover or interposer sheet that is on from Tray8.
bool SheetFromTray8(const CAttrSet* set, DWORD on, DWORD tray) { return Is(set, on, 1) && Is(set, tray, 264); }

bool Word(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets first: a set without them is refused with nothing else read.
  CAttrSet targets(false);
  if (set && !GatherTargets(set, kTargets, targets)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&targets, v) : 1;
  };
  const bool unspecified = Word(value, "NotSpecified");
  if (unspecified) {
    if (Is(set, 794, 1) && IsAny(set, 4097, {4, 5})) return write(0, 21);
    if (Is(set, 793, 1) && IsAny(set, 4097, {2, 3})) return write(0, 20);
    if (perfectBinder_ && Is(set, 9501, 1) && Is(set, 8246, 1)) return write(0, 29);
  }
  // The finisher and the stacker, each read once: "not 0" holds for an absent one, not without a set.
  const bool noFinisher = Is(set, 807, 0), finisher = set && !noFinisher;
  const bool noStacker = Is(set, 823, 0), stacker = set && !noStacker;
  const auto finishing = [&] { return NotZero(set, 331) || NotZero(set, 4121) || NotZero(set, 326); };
  if (noFinisher && stacker) {
    if (unspecified) return write(0, 28);
    if (Word(value, "Stacker")) return write(18, 27);
    return CAttrConverter::Convert(keywordId, value, set);
  }
  if (finisher && noStacker) {
    if (unspecified) return write(0, finishing() ? 12 : 23);
    if (Word(value, "HighCapacityStacker")) return write(1, 12);
    return CAttrConverter::Convert(keywordId, value, set);
  }
  if (unspecified) {
    const bool toOutputTray = Is(set, 497, 1) || SheetFromTray8(set, 404, 407) || SheetFromTray8(set, 405, 408) ||
                              SheetFromTray8(set, 406, 409) || Is(set, 4116, 264) || NotZero(set, 344);
    return write(0, toOutputTray ? 23 : finishing() ? 12 : 28);
  }
  if (Word(value, "OutputTray")) return write(14, 23);
  if (Word(value, "HighCapacityStacker")) return write(1, 12);
  if (Word(value, "Stacker")) return write(18, 27);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_TrimmingSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4125};
  if (keywordId != 1413 || !value || !set) return CAttrConverter::Convert(keywordId, value, set);
  // The target is looked up before the unit is asked.
  CAttrSet targets(false);
  if (!GatherTargets(set, kTargets, targets) || !AttrValueIn(set, 828, kOne))
    return CAttrConverter::Convert(keywordId, value, set);
  LONG entered = 0, size = 0;
  CDrvQvBase* object = OwnerObject(owner_);
  // A number past 32 bits is no width.
  if (!object || !ReadNumber(value, &entered) ||
      !object->ClampTrimmingSizeForConverter(kTrimmingMax, kTrimmingMin, kTrimmingDefault, &entered, &size))
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {size};
  return AssignAttributeValues(&targets, values);
}

}  // namespace quintar
