#include "settingslib/rules/model_kit.h"

#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"

namespace {

// The owner of a fact's own rule: it is never a printer object and logs nothing.
class CNoOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

bool GroupApplies(const CAttrSet* set, const FactGroup& g) {
  return g.id == 0 || AttrValueIn(set, g.id, g.values);
}

// The first matching line of `rows`, its answer in *answer.
bool EvaluateLines(CConstraintRule& rule, CAttrSet* set, std::span<const Arg> rows, size_t stride, LONG* answer) {
  for (size_t at = 0; at + stride <= rows.size(); at += stride) {
    int r = 0;
    if (rule.EvaluateRow(set, &r, rows.subspan(at, stride)) == 1) {
      *answer = r;
      return true;
    }
  }
  return false;
}

}  // namespace

LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec) {
  Sleep(0);
  CTraceScope scope(u"", plat::Utf8ToUtf16(spec.name ? spec.name : ""), nullptr, 0);
  CNoOwner noOwner;
  std::unique_ptr<CConstraintRule> local;
  CConstraintRule* rule = scratch.get();
  if (!rule && spec.withoutScratch == WithoutScratch::LocalRule) {
    local = std::make_unique<CConstraintRule>(noOwner, "");
    rule = local.get();
  }
  if (!rule || !set) return 0;
  rule->ClearInputs();
  for (const RuleInput& in : spec.inputs) {
    const DWORD type = GetAttrType(set, in.id);
    if (type == 0) return 0;
    rule->AddInput(in.id, type);
  }
  if (!spec.columns.empty()) rule->SetColumns(spec.columns);
  const size_t stride = spec.stride();
  LONG answer = 0;
  if (EvaluateLines(*rule, set, spec.rows, stride, &answer)) return answer;
  bool chainApplied = false;  // a group of the current chain (a group and the `otherwise` ones after it)
  for (const FactGroup& g : spec.tails) {
    const bool applies = !(g.otherwise && chainApplied) && GroupApplies(set, g);
    chainApplied = g.otherwise ? chainApplied || applies : applies;
    if (applies && EvaluateLines(*rule, set, g.rows, stride, &answer)) return answer;
  }
  return spec.defaultValue;
}
