// The rule decisions of CQvDdmMirvash and its sheet-orientation fact.
#include "settingslib/models/mirvash/mirvash_rules.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace mirvash {

using value_tests::OneOf;

int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

bool UserNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

SizeAndType PrintedSizeAndType(const CAttrSet& set) {
  const LONG size = EffectiveOutputSize(&set);
  return {size, GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102)};
}

int PaperTypeAnswer(SizeAndType read) {
  const auto [size, type] = read;
  if ((size >= 262 && size <= 266) || (size >= 287 && size <= 301)) return A;
  if (OneOf(size, {43, 82})) return type == 18 ? A : P;
  if (OneOf(size, {73, 269, 31, 271, 272})) return OneOf(type, {1, 2, 26}) ? A : P;
  return type == 18 ? P : A;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  *result = PaperTypeAnswer(PrintedSizeAndType(set));
  return 1;
}

bool FirstInsertPositionMissing(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 415) == 0; }

bool StampGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 297) > 0; }

bool FormDirectoryOrNameEmpty(CMemberLists&, CAttrSet& set) {
  return GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0;
}

}  // namespace mirvash

int CQvDdmMirvash::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == 1;
  if (result) {
    if (pages == 1 || pages == 4 || pages == 16)
      *result = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = port ? 0 : 1;
  }
  return 1;
}
