/*
 * While attribute 784 is the integer 0, runs the fax books of the set and the master set through
 * one purge and stores the resulting count on the object.
 */
#include "settingslib/rules/g4fax_kit.h"

#include <algorithm>

#include "settingslib/rules/fax_destination.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"

int CG4FaxStoredPurge::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kZero[] = {0, kListEnd};
  static constexpr FaxPurge kDropG4[] = {{784, fax_record::kMode, 2}};
  CDrvQvBase* object = OwnerObject(owner_);
  if (!object || !AttrValueIn(set, 784, kZero)) return 1;
  int count = 0;
  if (!object->GetData(&count, kCommonFaxBook.countId)) return 1;
  auto bookOf = [](CAttrSet* s) {
    CAttrValue* v = FindAttr(s, kCommonFaxBook.bookId);
    return v && v->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(v) : nullptr;
  };
  CAttrRecordArray* stored = bookOf(set);
  CAttrRecordArray* master = bookOf(&object->masterSet());
  if (!stored && !master) return 1;
  LONG left = count;
  // The count is held to the records present: 5 with 3 stored passes 3, a negative one 0.
  if (stored) left = PurgeFaxBook(*stored, std::clamp<LONG>(count, 0, stored->count()), set, kDropG4);
  // When both sets yield the same array, it is purged once.
  if (master && master != stored) {
    const LONG fromMaster = PurgeFaxBook(*master, std::clamp<LONG>(count, 0, master->count()), set, kDropG4);
    // The master's result counts only when the set has no book.
    if (!stored) left = fromMaster;
  }
  object->SetData(static_cast<long>(left), kCommonFaxBook.countId);
  return 1;
}
