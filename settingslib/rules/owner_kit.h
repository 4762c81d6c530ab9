// Tests on the printer object that owns a member.
#pragma once

#include <initializer_list>

#include "settingslib/frame/members.h"

// The owner is a printer object whose driver id (the model id of its registration) is one of `ids`; false for
// an owner that is not a printer object.
bool OwnerDriverIdIn(CMemberLists& owner, std::initializer_list<LONG> ids);

// The owner as a printer object of class T (a family's own class), or null for an owner of another class.
template <typename T>
T* OwnerAs(CMemberLists& owner) {
  return dynamic_cast<T*>(&owner);
}
