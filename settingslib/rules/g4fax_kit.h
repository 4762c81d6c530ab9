// The G4 purge of a fax address book that also reaches the book being stored.
#pragma once

#include "settingslib/rules/framework.h"

// Device converter named "DEVAC_G4FAX": without the G4 kit (784 = 0) the G4 destinations (mode 2) leave the
// book of the given set (the one a device update stores) and the owner's master book alike, each walk held to
// the records its book has, and the count (380) follows. Always 1.
class CG4FaxStoredPurge : public CAttrConverter {
 public:
  explicit CG4FaxStoredPurge(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_G4FAX") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
