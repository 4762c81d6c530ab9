// Paper-size tables whose page rotation is cleared on mixed sizes.
#pragma once

#include <span>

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

// A paper-size table that asks its conditions in the order its description names them: the targets looked up
// (a missing one refuses and nothing else is read), then each of `asks` reads its item on its own, in order (an
// item named by several conditions, such as a group tested against each of its values, is read once for each);
// then, with `clearsRotation`, mixed-size printing on (498 = 1, read once) clears the rotation, the last target,
// also when the word is then refused; then the words, their gates judged from those reads. Every item a gate
// names is among `asks`; the table names no second items. Without a set every gate fails, as a table's does.
struct AskedPaperSizeSpec {
  const ConverterSpec& table;
  std::span<const DWORD> asks;
  bool clearsRotation;

  constexpr AskedPaperSizeSpec(const ConverterSpec& t, std::span<const DWORD> a, bool clears)
      : table(t), asks(a), clearsRotation(clears) {
    if (!table.ntSecond.empty()) throw "an asked paper-size table names no second items";
    for (const ConvGate& g : table.gates)
      if (!Asked(g.id)) throw "a gate's item is not asked";
    for (const WordGate& w : table.wordGates)
      if (!Asked(w.gate.id)) throw "a word gate's item is not asked";
  }
  constexpr bool Asked(DWORD id) const {
    for (DWORD a : asks)
      if (a == id) return true;
    return false;
  }
};
class CAskedPaperSizeTable : public CTableConverter {
 public:
  CAskedPaperSizeTable(CMemberLists& owner, const AskedPaperSizeSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const AskedPaperSizeSpec& spec_;
};
template <const AskedPaperSizeSpec& S>
CAttrConverter& MakeAskedPaperSize(CMemberLists& owner) {
  return owner.Make<CAskedPaperSizeTable>(S);
}
