// The rule decisions of CQvDdmVantoro that the rows alone cannot express, and its staple and punch facts.
#include "settingslib/models/vantoro/vantoro_rules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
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

namespace vantoro {

namespace {

struct PositionBits {
  LONG position;
  LONG bits;
};
constexpr PositionBits kStapleBits[] = {{16, 3},  {774, 3}, {259, 3},  {260, 3}, {515, 3},
                                        {516, 3}, {771, 1}, {1028, 1}, {257, 2}, {514, 2}};
constexpr PositionBits kPunchBits[] = {{771, 1}, {257, 2}, {1028, 1}, {514, 2}};

// Allowed when the fact's answer has a bit the position asks for; a position without a row is prohibited.
int ByBits(LONG position, LONG answer, std::span<const PositionBits> table, int* result) {
  *result = P;
  for (const PositionBits& p : table)
    if (p.position == position) *result = (answer & p.bits) != 0 ? A : P;
  return 1;
}

bool IsMailbox(LONG selection) { return selection >= 3 && selection <= 12; }

}  // namespace

int StaplePositionBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG position = GetAttrInt(&set, 326);
  if (OneOf(position, {0, 1542, 1799})) return 0;
  return ByBits(position, FactAnswer<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set), kStapleBits,
                result);
}

int PunchPositionBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG position = GetAttrInt(&set, 344);
  if (position == 0) return 0;
  if (position == 1542) return Decide(result, IsMailbox(GetAttrInt(&set, 444)) ? P : A);
  return ByBits(position, FactAnswer<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION>(owner, set), kPunchBits,
                result);
}

int ZFoldedUnalignedMixedPages(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 497) == 1 && GetAttrInt(&set, 8232) == 1 ? 0 : Decide(result, A);
}

int NoZFolding(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 497) == 1 ? 0 : Decide(result, A);
}


int TabPrintFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, OneOf(GetAttrInt(&set, 265), {7, 1, 3, 4, 283}) ? A : P);
}

int TabPrintOnIndexPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  const LONG type = source == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (source != words::kAutoTray && source != words::kTray5) return Decide(result, A);
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, OneOf(type, {54, 55, 98, 99}) ? A : P);
}

int TabPrintWithoutCovers(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  for (DWORD cover : {404u, 405u, 406u})
    if (GetAttrInt(&set, cover) != 0) return Decide(result, P);
  return Decide(result, A);
}

int MixedSizesOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 498) == 0 ? Decide(result, A) : 0;
}

int TabPrintOnItsSizes(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = GetAttrInt(&set, 8);
  const LONG out = GetAttrInt(&set, 262);
  if (out != kSameAsPaperSize) size = out;
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, size == 9 || size == 1 || words::IsUserSize(size) ? A : P);
}

}  // namespace vantoro

using namespace vantoro;

int CQvDdmVantoro::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

int CQvDdmVantoro::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  scratch.reset();
  if (flag) *flag = OneOf(GetAttrInt(set, 326), {257, 260, 514, 515}) ? 0 : 1;
  return 1;
}

int CQvDdmVantoro::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  scratch.reset();
  if (flag) *flag = OneOf(GetAttrInt(set, 344), {257, 514}) ? 0 : 1;
  return 1;
}
