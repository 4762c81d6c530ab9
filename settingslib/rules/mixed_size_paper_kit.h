// Paper-size tables whose page rotation is cleared on mixed sizes.
#pragma once

#include "settingslib/rules/framework.h"

// With mixed-size printing on (498 = 1, read once) the page rotation, the last of the `count` targets already
// looked up into `gathered`, is cleared to 0, the others kept.
void ClearMixedSizeRotation(CAttrSet* set, CAttrSet& gathered, size_t count);

// A paper-size table that looks its targets up first; then, before the word is compared, mixed-size printing on
// (498 = 1, read once) clears the page rotation, the last target, to 0, also when the word is then refused. A
// missing target refuses without reading 498. The table names no second items.
class CMixedSizePaperTable : public CTableConverter {
 public:
  CMixedSizePaperTable(CMemberLists& owner, const ConverterSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ConverterSpec& table_;
};
