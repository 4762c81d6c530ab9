// The rule decisions of CQvDdmQuintarPL that the rows alone cannot express, and the binder's size facts.
#include "settingslib/models/quintar/quintarpl_rules.h"

#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/turn_blocks_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintarpl {

namespace {

using value_tests::Decide;
using value_tests::OneOf;

}  // namespace

int PerfectBindingOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 8246) == 0 ? Decide(result, A) : 0;
}

int CoverPrintOnPaperSize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG paper = GetAttrInt(&set, 8), binding = GetAttrInt(&set, 8246), printing = GetAttrInt(&set, 8268);
  const LONG output = GetAttrInt(&set, 262);
  if (binding == 0 || printing == 0) return Decide(result, A);
  const bool refused = output != words::kSameAsPaperSize || OneOf(paper, {270, 66, 277});
  return Decide(result, refused ? P : A);
}

int BinderSizesFit(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool standardBody = FactAnswer<&CQvDdmQuintarPL::LO_CSR_GetBookBlockPaperSize, 0>(owner, set) != 0;
  const bool standardTrimmed = FactAnswer<&CQvDdmQuintarPL::LO_CSR_GetTrimPaperSize, 0>(owner, set) != 0;
  const bool standardCover = FactAnswer<&CQvDdmQuintarPL::LO_CSR_GetCoverPaperSize, 0>(owner, set) != 0;
  std::span<const CutBlock> blocks;
  switch (GetAttrInt(&set, 8249)) {
    case 0:
      blocks = kAutoBlocks;
      break;
    case 2:
      blocks = k3SideBlocks;
      break;
    case 1:
      blocks = kSmallBlocks;
      break;
    default:
      return Decide(result, A);
  }
  const bool autoCut = blocks.data() == kAutoBlocks;
  // A block's rows read the trimmed size, then, where it matches, the cover; rows of any size read nothing.
  const auto holds = [&](std::span<const Arg> rows) {
    int allowed = 0;
    return turn_blocks::FirstRowResult(set, kBinderSizesIn, rows, &allowed);
  };
  for (const CutBlock& b : blocks) {
    const bool tried = standardBody ? b.body != kAnyBody && GetAttrInt(&set, 8247) == b.body : true;
    if (!tried) continue;
    if (holds(b.pairs)) return Decide(result, A);
    if (autoCut) {
      if (!standardTrimmed && holds(b.covers)) return Decide(result, A);
      if (!standardCover && holds(b.trimmed)) return Decide(result, A);
      if (!standardTrimmed && !standardCover) return Decide(result, A);
    } else {
      if (holds(b.covers) || !standardCover) return Decide(result, A);
    }
  }
  return Decide(result, P);
}

}  // namespace quintarpl

using namespace quintarpl;

namespace {

// The flag of a size fact: whether the attribute holds one of the standard sizes; the scratch rule is freed.
int StandardSizeFlag(const char16_t* name, CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                     DWORD id, std::span<const LONG> sizes) {
  CTraceScope scope(u"", name, nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flag) *flag = value_tests::OneOf(GetAttrInt(set, id), sizes) ? 1 : 0;
  return 1;
}

}  // namespace

int CQvDdmQuintarPL::LO_CSR_GetBookBlockPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flag, int, int) {
  Sleep(0);  // every test slot yields first
  return StandardSizeFlag(u"LO_CSR_GetBookBlockPaperSize", set, std::move(scratch), flag, 8247, kStandardBodySizes);
}

int CQvDdmQuintarPL::LO_CSR_GetTrimPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                             int, int) {
  Sleep(0);  // every test slot yields first
  return StandardSizeFlag(u"LO_CSR_GetTrimPaperSize", set, std::move(scratch), flag, 8250, kStandardTrimmedSizes);
}

int CQvDdmQuintarPL::LO_CSR_GetCoverPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                              int, int) {
  Sleep(0);  // every test slot yields first
  return StandardSizeFlag(u"LO_CSR_GetCoverPaperSize", set, std::move(scratch), flag, 8269, kStandardCoverSizes);
}
