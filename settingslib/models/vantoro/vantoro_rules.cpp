// The rule decisions of CQvDdmVantoro that the rows alone cannot express.
#include "settingslib/models/vantoro/vantoro_rules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "settingslib/rules/converter_kit.h"

namespace vantoro {

namespace {

bool OneOf(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

int Decide(int* result, int value) {
  *result = value;
  return 1;
}

// The paper sizes a mailbox takes.
constexpr LONG kMailboxSizes[] = {8, 12, 9, 13, 283, 282, 258, 257, 1, 14, 5, 44, 276, 3, 281, 7, 259, 280};
bool MailboxSize(LONG size) {
  return std::find(std::begin(kMailboxSizes), std::end(kMailboxSizes), size) != std::end(kMailboxSizes);
}

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = GetAttrInt(&set, 8);
  const LONG out = GetAttrInt(&set, 262);
  if (out != kSameAsPaperSize) size = out;
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (words::IsUserSize(size)) return Decide(result, A);
  if (OneOf(size, {43, 82, 278, 279})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 18}) ? A : P);
  if (OneOf(size, {73, 71, 30, 28})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 26}) ? A : P);
  if (OneOf(type, {54, 55, 98, 99})) return Decide(result, OneOf(size, {9, 1}) ? A : P);
  return Decide(result, A);
}

int FinisherWithBins(CMemberLists&, CAttrSet& set, int* result) {
  return OneOf(GetAttrInt(&set, 807), {3, 4}) ? 0 : Decide(result, A);
}

int MailboxSelectionSizes(CMemberLists&, CAttrSet& set, int* result) {
  const LONG selection = GetAttrInt(&set, 444);
  if (selection < 3 || selection > 12) return Decide(result, A);
  const LONG out = GetAttrInt(&set, 262);
  const LONG size = GetAttrInt(&set, 8);
  // "SameAsPaperSize" takes the user papers as well; an output size only the standard sizes.
  const bool taken = out == kSameAsPaperSize ? MailboxSize(size) || words::IsUserSize(size) : MailboxSize(out);
  return Decide(result, taken ? A : P);
}

}  // namespace vantoro
