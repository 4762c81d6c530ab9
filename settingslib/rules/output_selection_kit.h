// The output selection whose word "NotSpecified" picks its bin by steps.
#pragma once

#include <span>

#include "settingslib/rules/converter_kit.h"

// An output selection (keyword 1168) whose "NotSpecified" picks the bin by steps that ask each setting only when
// they reach it, where choice tables would ask every table's conditions. Other keywords and words go to the
// choice tables. For "NotSpecified" the two targets are looked up first: a missing one answers 0 and nothing
// more is asked; then `Bin` picks the bin and {0, bin} is written to them (without a set: 1).
class CStepwiseOutputSelection : public CChoiceConverter {
 public:
  CStepwiseOutputSelection(CMemberLists& owner, const ChoiceSpec& choices, std::span<const DWORD> targets);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) final;

 protected:
  virtual LONG Bin(CAttrSet* set) = 0;

 private:
  std::span<const DWORD> targets_;
};
