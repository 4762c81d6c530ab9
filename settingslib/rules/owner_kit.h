// Tests on the printer object that owns a member.
#pragma once

#include <initializer_list>

#include "settingslib/frame/members.h"

// The owner is a printer object whose driver id (the model id of its registration) is one of `ids`; false for
// an owner that is not a printer object.
bool OwnerDriverIdIn(CMemberLists& owner, std::initializer_list<LONG> ids);
