// Owner tests by the whole system code the printer object keeps (not only its family bits), for the
// converters that refuse their words on one system.
#pragma once

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"

// True for a printer object whose system code is not `Code`; false for member lists that are no printer
// object.
template <DWORD Code>
bool IsNotOsCodeOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && o->osCode() != Code;
}
