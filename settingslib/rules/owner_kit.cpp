// Tests on the printer object that owns a member.
#include "settingslib/rules/owner_kit.h"

#include <algorithm>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"

bool OwnerDriverIdIn(CMemberLists& owner, std::initializer_list<LONG> ids) {
  CDrvQvBase* object = OwnerObject(owner);
  return object && std::find(ids.begin(), ids.end(), object->RegisteredModelId()) != ids.end();
}
