// Rules whose rows come in blocks: the block chosen by a count item (such as the holes of the punch unit, read
// once, or once per block tested), its rows common to either turn of the sheet, then only the rows of the turn
// the model's test answers.
#pragma once

#include <span>

#include "settingslib/rules/framework.h"

namespace turn_blocks {

// When a block asks the sheet's turn: before its common rows, or only once none of them matched.
enum class TurnAsked { BeforeCommonRows, AfterCommonRows };

// The block of one count value. Rows are laid out as a rule's rows without columns: one value per input
// (X: any), then the result.
struct TurnBlock {
  LONG count;
  TurnAsked asked;
  std::span<const Arg> common, portrait, landscape;
};

struct TurnBlockRule {
  std::span<const RuleInput> inputs;
  DWORD countItem;
  std::span<const TurnBlock> blocks;
  GroupTest portrait;
  // The rows of a count that no block names (the turn not asked).
  std::span<const Arg> otherRows = {};
  // Each block asks the count item anew (one read per block tested) instead of one read for all.
  bool countEachBlock = false;
};

// The result of the first of `rows` that holds, read as a rule reads its rows (each item in input order up to
// the first that fails; an item not in the set holds); false when none holds.
bool FirstRowResult(const CAttrSet& set, std::span<const RuleInput> inputs, std::span<const Arg> rows,
                    int* result);

// A rule hook deciding by the block of the count item's value: the first row of the block that holds gives the
// result; with no block, the first of the other rows that holds; with no row that holds, the rule's own rows and
// default follow.
int DecideByTurnBlocks(const TurnBlockRule& rule, CMemberLists& owner, CAttrSet& set, int* result);
template <const TurnBlockRule& R>
int TurnBlocksHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return DecideByTurnBlocks(R, owner, set, result);
}

}  // namespace turn_blocks
