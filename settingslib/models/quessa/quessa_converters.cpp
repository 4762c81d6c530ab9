// CQvDdmQuessa: the paper size with its assignments ahead of the words, and the scales.
#include "settingslib/models/quessa/quessa_print.h"

namespace quessa {

AC_PaperSize::AC_PaperSize(CMemberLists& owner)
    : CAttrConverter(owner, "AC_PaperSize"), words_(std::make_unique<CTableConverter>(owner, kPaperSizeWords)) {}

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  // No text is refused before anything is read or cleared.
  if (keywordId != kPaperSizeWords.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // Without a set there is nothing to prepare, and the word goes straight to the table converter.
  if (set) {
    CAttrSet local(false);
    if (!GatherTargets(set, kPaperSizeT, local)) return CAttrConverter::Convert(keywordId, value, set);
    static constexpr LONG kLongPapers[] = {307, 308, kListEnd};
    const bool clearRotation = AttrValueIn(set, 8232, kZero) && AttrValueIn(set, 498, kOne);
    // Has to be read before words_ runs, because the words overwrite attribute 8 with the new
    // size.
    const bool afterLongPaper = AttrValueIn(set, 8, kLongPapers);
    if (clearRotation) {
      // Values stand in the order of kPaperSizeT and X leaves a target alone, so this writes only
      // 437.
      const Arg values[] = {X, X, X, X, 0};
      AssignAttributeValues(&local, values);
    }
    if (afterLongPaper) {
      const Arg values[] = {X, X, 0, 514, X};
      AssignAttributeValues(&local, values);
    }
  }
  return words_->Convert(keywordId, value, set);
}

int CScaleConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != keywordId_ || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The target first, whatever the number.
  const DWORD targets[] = {target_};
  CAttrSet local(false);
  // A missing target returns 0 at once, ahead of any complaint about the number.
  if (set && !GatherTargets(set, targets, local)) return 0;
  LONG n = 0;
  // Both ends are included: 2500 (25 %) and 40000 (400 %) pass, 2499 and 40001 do not.
  if (!ReadNumber(value, &n) || n < 2500 || n > 40000) return CAttrConverter::Convert(keywordId, value, set);
  // Without a set the call only tests the text.
  if (!set) return 1;
  const Arg values[] = {n};
  return AssignAttributeValues(&local, values);
}

}  // namespace quessa
