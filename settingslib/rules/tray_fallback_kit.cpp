#include "settingslib/rules/tray_fallback_kit.h"

#include <optional>
#include <vector>

int FallBackLackingTrays(CAttrSet* set, const TrayFallbackSpec& spec) {
  if (!set) return 1;
  if (!spec.onlyWhen.empty() && !AttrValueIn(set, spec.optionId, spec.onlyWhen)) return 1;
  std::vector<DWORD> ids;
  for (const FallbackTray& t : spec.trays) {
    if (t.companionId) ids.push_back(t.companionId);
    ids.push_back(t.id);
  }
  CAttrSet local(false);
  if (!GatherTargets(set, ids, local)) return 1;
  if (spec.afterGather) spec.afterGather(set, local);
  // Read once: the option as an integer, or none.
  std::optional<LONG> option;
  if (spec.optionReads == TrayOptionReads::kOnce) {
    CAttrValue* v = FindAttr(set, spec.optionId);
    if (v && v->GetType() == kAttrInt) option = static_cast<CAttrIntValue*>(v)->GetValue();
  }
  bool anyHeld = false;
  for (const LackingTrays& c : spec.choices) {
    const LONG options[] = {c.option, c.orOption};
    const bool holds = spec.optionReads == TrayOptionReads::kOnce
                           ? option && (*option == c.option || (c.orOption != kListEnd && *option == c.orOption))
                           : AttrValueIn(set, spec.optionId, options);
    if (!holds) continue;
    anyHeld = true;
    size_t end = 0;
    for (const FallbackTray& t : spec.trays) {
      end += t.companionId ? 2 : 1;
      if (t.gatheredOnly || !AttrValueIn(set, t.id, c.lacking)) continue;
      // Leading entries kept, this tray (and its companion) written; with every target, the later ones kept too.
      std::vector<Arg> values(spec.writes == TrayWrites::kEveryTarget ? ids.size() : end, Arg(kAnyValue));
      if (t.companionId) values[end - 2] = Arg(t.companionTo);
      values[end - 1] = Arg(t.to);
      AssignAttributeValues(&local, values);
    }
    if (spec.optionReads == TrayOptionReads::kUntilOneHolds) break;
  }
  if (!anyHeld && spec.testsEveryTray && spec.optionReads == TrayOptionReads::kOnce)
    for (const FallbackTray& t : spec.trays)
      if (!t.gatheredOnly) AttrValueIn(set, t.id, {});
  return 1;
}
