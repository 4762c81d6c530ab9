// The model kit: what the model families share beyond the converter and rule tables. Derived facts (the
// LO_CSR_ operations), numbers read from setting texts, and the registration of a model class.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "settingslib/frame/exports.h"
#include "settingslib/frame/registry.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

// ---- derived facts

// Rows a fact goes on with when its own rows found no match: they apply when the integer attribute `id`
// holds one of `values` (up to kListEnd; an id of 0 applies always) and, for an `otherwise` group, only when
// no group of its chain (the group before the `otherwise` groups, and those) applied.
struct FactGroup {
  DWORD id;
  std::span<const LONG> values;
  std::span<const Arg> rows;
  bool otherwise = false;
};

// Without a scratch rule a fact answers 0, or evaluates its rows on a rule of its own.
enum class WithoutScratch { Zero, LocalRule };

// A fact that an LO_CSR_ operation answers with a code or mask: inputs (read with the type the set holds; any
// missing input answers 0), optional columns on the last input, rows laid out as rule rows with one answer
// per column (or one answer), tail groups, and the answer when nothing matched.
struct FactSpec {
  const char* name;  // the operation's name, the text of its silent trace scope
  std::span<const RuleInput> inputs;
  std::span<const Arg> columns;
  std::span<const Arg> rows;
  std::span<const FactGroup> tails = {};
  LONG defaultValue = 0;
  WithoutScratch withoutScratch = WithoutScratch::Zero;

  constexpr size_t stride() const {
    return columns.empty() ? inputs.size() + 1 : inputs.size() - 1 + columns.size();
  }
  constexpr FactSpec(const char* n, std::span<const RuleInput> in, std::span<const Arg> cols, std::span<const Arg> r,
                     std::span<const FactGroup> t = {}, LONG def = 0, WithoutScratch without = WithoutScratch::Zero)
      : name(n), inputs(in), columns(cols), rows(r), tails(t), defaultValue(def), withoutScratch(without) {
    if (inputs.empty()) throw "a fact needs an input";
    if (!columns.empty() && inputs.size() < 2) throw "a fact with columns needs at least two inputs";
    if (rows.size() % stride() != 0) throw "fact rows do not fill whole lines";
    for (const FactGroup& g : tails)
      if (g.rows.size() % stride() != 0) throw "fact group rows do not fill whole lines";
  }
};

// The fact's answer for the set, evaluated on the scratch rule, which is freed on every path.
LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec);

// How the rows over the two size inputs are laid out: which input comes first, and which run of rows.
enum class SizeInputs { OutputThenPaper, PaperThenOutput };
enum class SizeRuns { SameAsPaperFirst, OutputFirst };
struct SizeOrder {
  SizeInputs inputs;
  SizeRuns runs;
};
// Lorvan's layout: output size then paper size; "SameAsPaperSize" with each paper size first.
inline constexpr SizeOrder kSameAsPaperFirst{SizeInputs::OutputThenPaper, SizeRuns::SameAsPaperFirst};

// The rows of the effective paper size, over (two size inputs, `Extra` fixed inputs, then one answer per
// column): for each size of `Sizes` one row "SameAsPaperSize" with that paper size, and one row of that
// output size with any paper size, in the order given; `results(size)` gives a size's answers.
template <const auto& Sizes, size_t Extra, size_t Cols, class Results>
constexpr auto EffectiveSizeRows(SizeOrder order, std::array<LONG, Extra> extra, Results results) {
  constexpr size_t kStride = 2 + Extra + Cols;
  std::array<Arg, 2 * std::size(Sizes) * kStride> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run) {
    const bool samePaper = (run == 0) == (order.runs == SizeRuns::SameAsPaperFirst);
    for (LONG size : Sizes) {
      const Arg output = samePaper ? Arg(words::kSameAsPaperSize) : Arg(size);
      const Arg paper = samePaper ? Arg(size) : Arg(rule_values::X);
      rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? output : paper;
      rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? paper : output;
      for (LONG e : extra) rows[at++] = e;
      const std::array<LONG, Cols> r = results(size);
      for (LONG v : r) rows[at++] = v;
    }
  }
  return rows;
}

// One size and its answers, for a fact written as a table of sizes.
template <size_t Cols>
struct SizeAnswer {
  LONG size;
  std::array<LONG, Cols> answers;
};
// The same rows from a table of sizes and their answers.
template <size_t N, size_t Cols>
constexpr auto EffectiveSizeRows(SizeOrder order, const SizeAnswer<Cols> (&table)[N]) {
  constexpr size_t kStride = 2 + Cols;
  std::array<Arg, 2 * N * kStride> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run) {
    const bool samePaper = (run == 0) == (order.runs == SizeRuns::SameAsPaperFirst);
    for (const SizeAnswer<Cols>& s : table) {
      const Arg output = samePaper ? Arg(words::kSameAsPaperSize) : Arg(s.size);
      const Arg paper = samePaper ? Arg(s.size) : Arg(rule_values::X);
      rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? output : paper;
      rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? paper : output;
      for (LONG v : s.answers) rows[at++] = v;
    }
  }
  return rows;
}

// Preset policy of a fact's flag. Where the description of a rule gives the flag's starting value, the rule
// passes it; where it gives none, the flag starts from the orientation (1 when it is portrait, else 0), so
// that a page count the operation leaves open keeps the page's own orientation.
inline constexpr int kByOrientation = -1;
inline int PresetFlag(int preset, const CAttrSet& set) {
  return preset == kByOrientation ? (GetAttrInt(&set, 7) == words::kPortrait ? 1 : 0) : preset;
}

// The LO_CSR_ operations share one shape: (set, scratch rule, flag pointer, 0, 0) for those that write a
// flag, (set, scratch rule, 0, 0, 0) for those that answer through their result.
namespace kit_detail {
template <class S>
struct Slot;
template <class C>
struct Slot<int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int, int)> {
  using Model = C;
  static constexpr bool kFlag = true;
};
template <class C>
struct Slot<int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int)> {
  using Model = C;
  static constexpr bool kFlag = false;
};
}  // namespace kit_detail

// Calls the owner's operation with a fresh scratch rule (and the flag, for a flag-writing one); the
// operation's result, or 0 for an owner that is not that model.
template <auto S>
int CallFact(CMemberLists& owner, CAttrSet& set, int* flag) {
  using Info = kit_detail::Slot<decltype(S)>;
  auto* model = dynamic_cast<typename Info::Model*>(&owner);
  if (!model) return 0;
  auto scratch = std::make_unique<CConstraintRule>(owner, "");
  if constexpr (Info::kFlag)
    return (model->*S)(&set, std::move(scratch), flag, 0, 0);
  else
    return (model->*S)(&set, std::move(scratch), 0, 0, 0);
}

// The answer of a fact operation: its flag (preset by `Preset`) when it writes one, else its result.
template <auto S, int Preset = kByOrientation>
int FactAnswer(CMemberLists& owner, CAttrSet& set) {
  int flag = PresetFlag(Preset, set);
  const int result = CallFact<S>(owner, set, &flag);
  return kit_detail::Slot<decltype(S)>::kFlag ? flag : result;
}

// A row-group test (GroupTest): whether the sheet is in portrait, by the owner's portrait operation.
template <auto S, int Preset = kByOrientation>
bool PortraitTest(CMemberLists& owner, CAttrSet& set) {
  return FactAnswer<S, Preset>(owner, set) != 0;
}

// A rule hook (RuleHook): when the fact's answer is nonzero the rule is decided with `Result`; otherwise
// the rule's rows follow.
template <auto S, int Preset = kByOrientation, int Result = rule_values::A>
int FactHook(CMemberLists& owner, CAttrSet& set, int* result) {
  if (FactAnswer<S, Preset>(owner, set) == 0) return 0;
  *result = Result;
  return 1;
}

// ---- numbers: ReadNumber (framework.h) reads a setting text as atol does and answers false beyond 32 bits;
// LeadingNumber (saturating) stays where a description wants atol.

// ---- registration

// A model class's registration and its row of the supported-driver list, made by one file-static object.
template <class Class>
class RegisterModel {
 public:
  RegisterModel(std::string name, LONG kind, LONG typeDetail, LONG modelId, DWORD minVersion, LONG margin,
                DWORD versionEnd)
      : name_(std::move(name)),
        registration_(name_.c_str(), kind, typeDetail, modelId, minVersion, margin, CreatePrtObj<Class>) {
    AddSupportedDriver({name_.c_str(), 0xFFFFFFFF, minVersion, versionEnd});
  }
  RegisterModel(const RegisterModel&) = delete;
  RegisterModel& operator=(const RegisterModel&) = delete;
  const PrtObjInfo* info() const { return registration_.info(); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  RegisterPrtObjInfo registration_;
};
