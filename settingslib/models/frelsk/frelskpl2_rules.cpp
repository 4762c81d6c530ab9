// The hooks of CQvDdmFrelskPL2_a's rules, its device-option converters and the fax classes' G4 member.
#include "settingslib/models/frelsk/frelskpl2_rules.h"

#include <algorithm>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/fax_destination.h"

namespace frelsk::pl2 {

namespace {
bool TextEmpty(const CAttrSet& set, DWORD id) { return GetAttrStringLength(&set, id) == 0; }
}  // namespace

bool AdminOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1025); }
bool UserOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1054); }
bool BothOwnerNamesEmpty(CMemberLists& owner, CAttrSet& set) {
  return AdminOwnerNameEmpty(owner, set) && UserOwnerNameEmpty(owner, set);
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  if (!set) return 1;
  if (!Is(set, 1058, 0)) {
    const Arg values[] = {2};
    return Correct(set, kTargets, values);
  }
  const Arg values[] = {Is(set, 445, 2) ? 0 : kAnyValue};
  return Correct(set, kTargets, values);
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 496, 4097};
  if (!Is(set, 794, 0)) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // Each step sees the values the steps before it wrote.
  if (Is(set, 320, 11)) {
    const Arg v[] = {23, 0, 0, 0, kAnyValue};
    AssignAttributeValues(&local, v);
  }
  if (Is(set, 496, 1)) {
    const Arg v[] = {23, kAnyValue, kAnyValue, 0, kAnyValue};
    AssignAttributeValues(&local, v);
  }
  if (Is(set, 4097, 4)) {
    const Arg v[] = {23, kAnyValue, kAnyValue, kAnyValue, 0};
    AssignAttributeValues(&local, v);
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (Is(set, 807, 0)) {
    static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
    const Arg values[] = {Is(set, 266, 12) ? 1 : kAnyValue, 0, 0, 0, 0, Is(set, 444, 1) ? 0 : kAnyValue};
    return Correct(set, kTargets, values);
  }
  if (Is(set, 807, 1)) {
    static constexpr DWORD kTargets[] = {341, 344};
    const Arg values[] = {0, 0};
    return Correct(set, kTargets, values);
  }
  return 1;
}

int DEVAC_G4FAX::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr FaxPurge kDropG4[] = {{784, fax_record::kMode, 2}};
  CDrvQvBase* object = OwnerObject(owner_);
  if (!object || !Is(set, 784, 0)) return 1;
  int count = 0;
  if (!object->GetData(&count, 380)) return 1;
  // The book of the set being stored, and the owner's master book, lose the same records, so the stored count
  // and records agree; the count is held to each book's records.
  auto bookOf = [](CAttrSet* s) {
    CAttrValue* v = FindAttr(s, 52994);
    return v && v->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(v) : nullptr;
  };
  CAttrRecordArray* stored = bookOf(set);
  CAttrRecordArray* master = bookOf(&object->masterSet());
  if (!stored && !master) return 1;
  LONG left = count;
  if (stored) left = PurgeFaxBook(*stored, std::clamp<LONG>(count, 0, stored->count()), set, kDropG4);
  if (master && master != stored) {
    const LONG fromMaster = PurgeFaxBook(*master, std::clamp<LONG>(count, 0, master->count()), set, kDropG4);
    if (!stored) left = fromMaster;
  }
  object->SetData(static_cast<long>(left), 380);
  return 1;
}

}  // namespace frelsk::pl2
