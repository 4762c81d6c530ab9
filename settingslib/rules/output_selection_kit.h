// The output selection whose word "NotSpecified" picks its bin by steps.
#pragma once

#include <span>

#include "settingslib/rules/converter_kit.h"

// An output selection (keyword 1168) whose "NotSpecified" picks the bin by steps that ask each setting only when
// they reach it, where choice tables would ask every table's conditions. Other keywords and words go to the
// choice tables (or what `ConvertOther` does instead). For "NotSpecified" the two targets are looked up first: a
// missing one answers 0 and nothing more is asked; then `Bin` picks the bin and {0, bin} is written to them
// (without a set: 1).
class CStepwiseOutputSelection : public CChoiceConverter {
 public:
  CStepwiseOutputSelection(CMemberLists& owner, const ChoiceSpec& choices, std::span<const DWORD> targets);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) final;

 protected:
  virtual LONG Bin(CAttrSet* set) = 0;
  // The other keywords and words: the choice tables.
  virtual int ConvertOther(LONG keywordId, const char* value, CAttrSet* set);

 private:
  std::span<const DWORD> targets_;
};

// The items the finisher-kind steps ask for staple, punch and fold, and whether kind 3 has a step of its own.
struct FinisherKindStepItems {
  DWORD staple = 320, punch = 341, fold = 4097;
  bool kind3Step = true;
  bool lastStepAsksTheKind = false;  // the last step asks the kind again (neither 3 nor 7, else bin 1) first
};

// The bin by the finisher kind (807), each step asking its settings only when it is reached: kind 10 gives 12;
// kind 7 gives 24 when staple, punch and fold (320, 341, 4097 by default) are all 0, else 12; kind 3 (with its
// step) gives 21 with the booklet tray (794 = 1) in use (4112 not 0), else 24 with neither staple nor punch, 23
// with a punch only, else 12; another kind gives 26 with the centre tray (798 = 1), else 1.
LONG FinisherKindStepsBin(CAttrSet* set, const FinisherKindStepItems& items = {});
