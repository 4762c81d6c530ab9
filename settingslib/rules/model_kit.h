// The model kit: what the model families share beyond the converter and rule tables. Derived facts (the
// LO_CSR_ operations), the registration of a model class, user-paper flags, the bodies of the status and
// device-record operations, and the bodies that many models repeat.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/win/winbase.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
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

// The fact's answer for the set, evaluated on the scratch rule, which is freed on every path, last, before the
// fact's scope closes.
LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec);
// The same, but when the rows give the fact's default answer, `noRow` answers instead, still inside the
// operation's scope (so a user paper it reads is read there); the scratch rule is freed after it.
LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec,
                  const std::function<LONG()>& noRow);

// How the rows over the two size inputs are laid out: which input comes first, and which run of rows.
enum class SizeInputs { OutputThenPaper, PaperThenOutput };
// The two rows of each size as runs (every "SameAsPaperSize" row, then every output-size row, or the reverse),
// or each size in turn (its "SameAsPaperSize" row, then its output-size row).
enum class SizeRuns { SameAsPaperFirst, OutputFirst, EachSizeInTurn };
struct SizeOrder {
  SizeInputs inputs;
  SizeRuns runs;
};
// Lorvan's layout: output size then paper size; "SameAsPaperSize" with each paper size first.
inline constexpr SizeOrder kSameAsPaperFirst{SizeInputs::OutputThenPaper, SizeRuns::SameAsPaperFirst};
// Output size then paper size; each size's "SameAsPaperSize" row, then its output-size row.
inline constexpr SizeOrder kEachSizeInTurn{SizeInputs::OutputThenPaper, SizeRuns::EachSizeInTurn};

// The rows of the effective paper size, over (two size inputs, `Extra` fixed inputs, then one answer per
// column): for each size of `Sizes` one row "SameAsPaperSize" with that paper size, and one row of that
// output size with any paper size, in the order given; `results(size)` gives a size's answers.
template <const auto& Sizes, size_t Extra, size_t Cols, class Results>
constexpr auto EffectiveSizeRows(SizeOrder order, std::array<LONG, Extra> extra, Results results) {
  constexpr size_t kStride = 2 + Extra + Cols;
  std::array<Arg, 2 * std::size(Sizes) * kStride> rows{};
  size_t at = 0;
  const auto row = [&](LONG size, bool samePaper) {
    const Arg output = samePaper ? Arg(words::kSameAsPaperSize) : Arg(size);
    const Arg paper = samePaper ? Arg(size) : Arg(rule_values::X);
    rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? output : paper;
    rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? paper : output;
    for (LONG e : extra) rows[at++] = e;
    const std::array<LONG, Cols> r = results(size);
    for (LONG v : r) rows[at++] = v;
  };
  if (order.runs == SizeRuns::EachSizeInTurn) {
    for (LONG size : Sizes) row(size, true), row(size, false);
    return rows;
  }
  for (int run = 0; run < 2; ++run) {
    const bool samePaper = (run == 0) == (order.runs == SizeRuns::SameAsPaperFirst);
    for (LONG size : Sizes) row(size, samePaper);
  }
  return rows;
}

// The same with the output-size run in the order of `OutputSizes` (the same sizes, listed otherwise).
template <const auto& Sizes, const auto& OutputSizes, size_t Extra, size_t Cols, class Results>
constexpr auto EffectiveSizeRows(SizeOrder order, std::array<LONG, Extra> extra, Results results) {
  static_assert(std::size(Sizes) == std::size(OutputSizes), "both runs hold the same sizes");
  constexpr size_t kHalf = std::size(Sizes) * (2 + Extra + Cols);
  const auto same = EffectiveSizeRows<Sizes, Extra, Cols>(order, extra, results);
  const auto output = EffectiveSizeRows<OutputSizes, Extra, Cols>(order, extra, results);
  if (order.runs == SizeRuns::EachSizeInTurn) throw "two orders need the runs apart";
  const bool sameFirst = order.runs == SizeRuns::SameAsPaperFirst;
  std::remove_const_t<decltype(same)> rows{};
  for (size_t k = 0; k < kHalf; ++k) {
    rows[k] = sameFirst ? same[k] : output[k];
    rows[kHalf + k] = sameFirst ? output[kHalf + k] : same[kHalf + k];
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
  const auto row = [&](const SizeAnswer<Cols>& s, bool samePaper) {
    const Arg output = samePaper ? Arg(words::kSameAsPaperSize) : Arg(s.size);
    const Arg paper = samePaper ? Arg(s.size) : Arg(rule_values::X);
    rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? output : paper;
    rows[at++] = order.inputs == SizeInputs::OutputThenPaper ? paper : output;
    for (LONG v : s.answers) rows[at++] = v;
  };
  if (order.runs == SizeRuns::EachSizeInTurn) {
    for (const SizeAnswer<Cols>& s : table) row(s, true), row(s, false);
    return rows;
  }
  for (int run = 0; run < 2; ++run) {
    const bool samePaper = (run == 0) == (order.runs == SizeRuns::SameAsPaperFirst);
    for (const SizeAnswer<Cols>& s : table) row(s, samePaper);
  }
  return rows;
}

// Preset policy of a fact's flag. Where the description of a rule gives the flag's starting value, the rule
// passes it; where it gives none, the operation gets an unset flag with nothing read before it, and only a
// flag it leaves unset (a page count it does not answer) is taken from the orientation (1 when it is
// portrait, else 0), read after the operation.
inline constexpr int kByOrientation = -1;
inline int PresetFlag(int preset, const CAttrSet& set) {
  return preset == kByOrientation ? (GetAttrInt(&set, 7) == words::kPortrait ? 1 : 0) : preset;
}

// The LO_CSR_ operations share one shape: (set, scratch rule, flag pointer, 0, 0) for those that write a
// flag, (set, scratch rule, 0, 0, 0) for those that answer through their result. An operation that takes
// three arrays where its base did but answers through its result is called with null arrays.
namespace kit_detail {
template <class S>
struct Slot;
template <class C>
struct Slot<int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int, int)> {
  using Model = C;
  static constexpr bool kFlag = true;
  static constexpr bool kArrays = false;
};
template <class C>
struct Slot<int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int)> {
  using Model = C;
  static constexpr bool kFlag = false;
  static constexpr bool kArrays = false;
};
template <class C>
struct Slot<int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int*, int*)> {
  using Model = C;
  static constexpr bool kFlag = false;
  static constexpr bool kArrays = true;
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
  else if constexpr (Info::kArrays)
    return (model->*S)(&set, std::move(scratch), nullptr, nullptr, nullptr);
  else
    return (model->*S)(&set, std::move(scratch), 0, 0, 0);
}

// The answer of a fact operation: its flag (preset by `Preset`) when it writes one, else its result; an
// operation that answers through its result has no flag to preset, so nothing is read before it.
template <auto S, int Preset = kByOrientation>
int FactAnswer(CMemberLists& owner, CAttrSet& set) {
  if constexpr (kit_detail::Slot<decltype(S)>::kFlag) {
    if constexpr (Preset == kByOrientation) {
      constexpr int kUnset = std::numeric_limits<int>::min();
      int flag = kUnset;
      CallFact<S>(owner, set, &flag);
      return flag == kUnset ? PresetFlag(kByOrientation, set) : flag;
    }
    int flag = PresetFlag(Preset, set);
    CallFact<S>(owner, set, &flag);
    return flag;
  } else {
    return CallFact<S>(owner, set, nullptr);
  }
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

// The driver versions a name is supported from (included) and to (excluded). The generations of a family
// that register one driver name with rising version keys each name the family's whole window, so the row
// that the supported-driver check meets first answers the same whatever order the rows were added in.
struct SupportedWindow {
  DWORD first, end;
};

// What a creator does once the constructor has run: nothing more, or build the class's own ignore-ID table
// again (creators that give the object its class only after the constructor).
enum class AfterConstruction { Nothing, IgnoreTable };

// The creator of a registration: the object from its constructor, then the step `After`; null when the
// memory cannot be had.
template <class Model, AfterConstruction After>
CDrvQvBase* CreateModel(HWND owner, DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                        LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin) {
  CDrvQvBase* object =
      CreatePrtObj<Model>(owner, logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin);
  if constexpr (After == AfterConstruction::IgnoreTable)
    if (object) static_cast<Model*>(object)->Model::CreateIgnoreIDTable();
  return object;
}

// A model class's registration and its row of the supported-driver list, asked for by one file-static object
// and made at the registry's first use.
template <class Class, AfterConstruction After = AfterConstruction::Nothing>
class RegisterModel : CDeferredRegistration {
 public:
  RegisterModel(std::string name, LONG kind, LONG typeDetail, LONG modelId, DWORD minVersion, LONG margin,
                DWORD versionEnd)
      : RegisterModel(std::move(name), kind, typeDetail, modelId, minVersion, margin,
                      SupportedWindow{minVersion, versionEnd}) {}
  RegisterModel(std::string name, LONG kind, LONG typeDetail, LONG modelId, DWORD minVersion, LONG margin,
                SupportedWindow window)
      : name_(std::move(name)),
        kind_(kind),
        typeDetail_(typeDetail),
        modelId_(modelId),
        minVersion_(minVersion),
        margin_(margin),
        window_(window) {
    Defer([](CDeferredRegistration& r) { static_cast<RegisterModel&>(r).Make(); });
  }
  const PrtObjInfo* info() const {
    MakeDeferredRegistrations();
    return info_;
  }
  const std::string& name() const { return name_; }

 private:
  void Make() {
    info_ = RegisterPrtObjInfo(name_.c_str(), kind_, typeDetail_, modelId_, minVersion_, margin_,
                               CreateModel<Class, After>).info();
    AddSupportedDriver({name_.c_str(), 0xFFFFFFFF, window_.first, window_.end});
  }

  std::string name_;
  LONG kind_, typeDetail_, modelId_;
  DWORD minVersion_;
  LONG margin_;
  SupportedWindow window_;
  const PrtObjInfo* info_ = nullptr;
};

// ---- user-paper flags

// The index 0 to 19 of a user-paper code ("User1" to "User5" = 262 to 266, "User6" to "User20" = 287 to 301),
// or -1 for any other code.
constexpr int UserSizeIndex(LONG code) {
  for (size_t i = 0; i < std::size(words::kUserSizes); ++i)
    if (words::kUserSizes[i] == code) return static_cast<int>(i);
  return -1;
}

// Edges of a user paper in 0.1 mm, both bounds included.
struct PaperWindow {
  LONG shortMin, shortMax, longMin, longMax;
  bool (*also)(LONG shortEdge, LONG longEdge) = nullptr;  // a further condition, where one is named
};
// Sets flags[k] to 1 for each user paper k + 1 that GetForm gives within the window; clears none.
void UserPaperFlags(CDrvQvBase& object, const PaperWindow& window, int flags[20]);
// The same read of all twenty papers, the flags then set only below `count` (held to 20); without flags the
// papers are still read.
void UserPaperFlags(CDrvQvBase& object, const PaperWindow& window, int* flags, int count);

// Flag providers (RuleSpec::flags) through the owner's LO_CSR_ operations:
// the bits of the answer of an operation that answers a mask (flag k = bit k);
template <auto S>
void MaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  static_assert(!kit_detail::Slot<decltype(S)>::kFlag, "the operation answers its mask as its result");
  const int mask = CallFact<S>(owner, set, nullptr);
  for (size_t k = 0; k < 32 && k < flags.size(); ++k) flags[k] = (mask >> k) & 1;
}
// the array of an operation called with (set, scratch, flags, Count, PerSize), as the user-paper operations
// are; with PerSize above 1 the operation writes PerSize entries per paper, Count * PerSize in all;
template <auto S, int Count = 20, int PerSize = 0>
void SlotFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  using Info = kit_detail::Slot<decltype(S)>;
  static_assert(Info::kFlag, "the operation takes a flag array");
  static_assert(Count >= 0 && PerSize >= 0, "counts are not negative");
  auto* model = dynamic_cast<typename Info::Model*>(&owner);
  if (model && flags.size() >= static_cast<size_t>(Count) * static_cast<size_t>(PerSize > 1 ? PerSize : 1))
    (model->*S)(&set, std::make_unique<CConstraintRule>(owner, ""), flags.data(), Count, PerSize);
}
// the three arrays of an operation called with (set, scratch, A, B, AB): A at flags 0 to 19, B at 20 to 39,
// AB at 40 to 59.
template <class C>
using ThreeFlagSlot = int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int*, int*);
template <class C, ThreeFlagSlot<C> S>
void ThreeFlagArrays(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  auto* model = dynamic_cast<C*>(&owner);
  if (model && flags.size() >= 60)
    (model->*S)(&set, std::make_unique<CConstraintRule>(owner, ""), flags.data(), flags.data() + 20,
                flags.data() + 40);
}
// the two arrays of an operation called with (set, scratch, A, B, 0): A at flags 0 to 19, B at 20 to 39, and
// whether it answered nonzero at flag 40;
template <class C>
using TwoFlagSlot = int (C::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int*, int);
template <class C, TwoFlagSlot<C> S>
void TwoFlagArrays(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  auto* model = dynamic_cast<C*>(&owner);
  if (model && flags.size() >= 41)
    flags[40] =
        (model->*S)(&set, std::make_unique<CConstraintRule>(owner, ""), flags.data(), flags.data() + 20, 0) != 0;
}
// whether a fact's answer (FactAnswer) is nonzero, at flag 0;
template <auto S, int Preset = kByOrientation>
void FactFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = FactAnswer<S, Preset>(owner, set) != 0;
}
// the flags of another provider from flag `Offset` on;
template <FlagProvider P, size_t Offset>
void FlagsAt(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (flags.size() > Offset) P(owner, set, flags.subspan(Offset));
}
// the flags of several providers, called in order over the same flags.
template <FlagProvider... P>
void JoinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  (P(owner, set, flags), ...);
}
// The flag of user size `code` in array `base` (0, 20 or 40) as a row result.
constexpr int UserFlag(LONG code, int base = 0) {
  const int k = UserSizeIndex(code);
  if (k < 0) throw "not a user size";
  return rule_values::Flag(base + k);
}

// ---- device records

// A text item read into a record field of `size` bytes.
struct RecordTextField {
  size_t offset;
  int size;
  DWORD id;
};
// A 16-bit word set to a fixed value.
struct FixedWord {
  size_t offset;
  SHORT value;
};
// What a status or device-information read writes over the base's record, in this order: fixed words,
// fields (16- or 32-bit, single items or pairs), texts, cleared words, cleared ranges.
struct StatusSpec {
  std::span<const RecordField> fields;
  std::span<const RecordTextField> texts = {};
  std::span<const size_t> clearedWords = {};
  std::span<const ByteRange> clearedRanges = {};
  std::span<const FixedWord> fixed = {};
};
void ApplyStatusSpec(CDrvQvBase& object, BYTE* record, const StatusSpec& spec);

// A step of the model's own that a device update runs before a part's fields: it may write items and change
// the caller's record, which the part's fields then read.
using DeviceStep = void (*)(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
// A check of the model's own that a device update runs after a part's step, before its fields: it may write
// items; false refuses the update, so neither the part's fields nor the later parts are written.
using DeviceCheck = bool (*)(CDrvQvBase& object, CTraceScope& scope, const DeviceInfo* info);

// What a device update writes: its step, fields through their tables (each traced), then texts, then
// passwords; the first refused text or password refuses the update.
struct DeviceSpec {
  std::span<const DeviceField> writes;
  std::span<const DeviceText> texts = {};
  std::span<const DevicePassword> passwords = {};
  DeviceStep before = nullptr;
  DeviceCheck check = nullptr;
};

// Whether a device method yields the processor before it opens its scope (most do; some models' methods
// open their scope at once).
enum class FirstYield { Yes, No };
inline void YieldFirst(FirstYield yield) {
  if (yield == FirstYield::Yes) Sleep(0);
}

// The body of GetStatus: the scope with the caption texts; 0 when not initialised or without a record; the
// base's record first (`base`, a call of the base class's GetStatus), then the StatusSpec over it; 1, or 0 when
// the frame's reader under the base found that the driver data could not be built.
template <class Base>
int StatusBody(CDrvQvBase& o, PrintStatus* status, std::u16string_view caption, std::u16string_view detail,
               Base base, const StatusSpec& spec, FirstYield yield = FirstYield::Yes) {
  YieldFirst(yield);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  o.clearDriverDataFailed();
  base(status);
  ApplyStatusSpec(o, reinterpret_cast<BYTE*>(status), spec);
  return o.driverDataFailed() ? 0 : 1;
}
// The body of GetDeviceInfo: as GetStatus, without the initialised test.
template <class Base>
int DeviceInfoBody(CDrvQvBase& o, DeviceInfo* info, std::u16string_view caption, std::u16string_view detail,
                   Base base, const StatusSpec& spec, FirstYield yield = FirstYield::Yes) {
  YieldFirst(yield);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  if (!info) return 0;
  o.clearDriverDataFailed();
  base(info);
  ApplyStatusSpec(o, reinterpret_cast<BYTE*>(info), spec);
  return o.driverDataFailed() ? 0 : 1;
}
// The body of SetDeviceInfo: the scope; 0 without a record; the object initialised and its data built; the
// parts in order (each its step and its check first) until one refuses; the device data committed when none did; then EndFunction on every path,
// which releases both data objects, so what a refused update wrote is read again from the stored items and
// no rollback is needed; the result traced.
int SetDeviceInfoBody(CDrvQvBase& o, DeviceInfo* info, std::u16string_view caption, std::u16string_view detail,
                      std::span<const DeviceSpec> parts, FirstYield yield = FirstYield::Yes);

// ---- shared bodies

// GetUserFormIndex of a model without a user-paper table: -1 for 0 and codes above 10000, else 0.
constexpr int UserFormIndexNone(LONG code) { return code == 0 || code > 10000 ? -1 : 0; }
// GetMaxFaxAddressCount of the models whose address book holds 200 records.
constexpr LONG MaxFaxAddress200() { return 200; }

// SetForm with the model's size limits ({least, greatest long edge, least, greatest short edge} in 0.1 mm and
// in 0.01 inch): the scope with `detail` and no purpose text; 0 when not initialised; a form number outside 1
// to 20 (unless the type detail is 1000 or more) or a size outside the limits traces "Result" 0 and answers 0;
// otherwise the frame's SetForm, its answer traced.
int SetFormChecked(CDrvQvBase& object, std::u16string_view detail, const LONG mm[4], const LONG inch[4], int n,
                   LONG longEdge, LONG shortEdge, const char* name, int unit, FirstYield yield = FirstYield::Yes);

// SetForm_HJVer6 with the model's size limits ({least, greatest long edge, least, greatest short edge} in
// 0.1 mm and in 0.01 inch): the scope with `detail`; 0 when not initialised; a size outside the limits traces
// "Result" 0 and answers 0; otherwise the base's answer, traced.
int SetFormHJVer6Checked(CDrvQvBase& object, std::u16string_view detail, const LONG mm[4], const LONG inch[4],
                         LONG length, LONG width, const char* name, int unit, int sharing,
                         FirstYield yield = FirstYield::Yes);
// The same with limits that depend on the driver data (an option that lengthens the paper): `limits` is asked
// once, inside the scope, after the initialised test.
struct UserFormLimits {
  const LONG* mm;
  const LONG* inch;
};
using UserFormLimitsOf = UserFormLimits (*)(CDrvQvBase& object);
int SetFormHJVer6Checked(CDrvQvBase& object, std::u16string_view detail, UserFormLimitsOf limits, LONG length,
                         LONG width, const char* name, int unit, int sharing);

// GetJobOwner and SetJobOwner forwarded to the HJ25 forms with the default job-owner table, traced with
// their purpose texts and `detail` ("<class>::GetJobOwner()"), and "Result".
int ForwardGetJobOwnerHJ25(CDrvQvBase& object, std::u16string_view detail, int* mode, char* name,
                           FirstYield yield = FirstYield::Yes);
int ForwardSetJobOwnerHJ25(CDrvQvBase& object, std::u16string_view detail, int mode, const char* name,
                           FirstYield yield = FirstYield::Yes);

// What the paper size (8) counts as when `paperCodes` has no row for it: its whole value, its low 16 bits
// (0x1004D is 77), or nothing (0). With Low16 and None the paper is a 16-bit code, a row's code included.
enum class UnmappedPaper { Whole, Low16, None };
// Flags (6) that cannot be read: start from 0 and write, or leave them unwritten.
enum class UnreadableFlags { FromZero, Skip };

// The order of the hook's reads: the paper size (8), then the flags (6); the flags first; or the paper size,
// the flags, and when the first read gave no code the paper size once more, taken as `unmapped` says.
enum class FlagHookReads { PaperFirst, FlagsFirst, PaperAgain };

// SetAttributeTrueFunc's form flags: the paper size (8) through `paperCodes` (driver -> interface code; an
// unmapped size as `unmapped` says, an unreadable one 0) decides the field-selection flags (6): a code of
// `userCode` sets bits 0x4 and 0x8 and clears `otherPaperFlags`, any other clears 0x4 and 0x8 and sets
// `otherPaperFlags` (0: the other bits stay); "lFields" is traced and the flags written back.
void PaperFieldFlagsHook(CDrvQvBase& object, CTraceScope& scope, std::span<const ValueMapEntry> paperCodes,
                         LONG userCode = 77, DWORD otherPaperFlags = 0x10000,
                         UnmappedPaper unmapped = UnmappedPaper::Whole,
                         UnreadableFlags unreadable = UnreadableFlags::FromZero,
                         FlagHookReads reads = FlagHookReads::PaperFirst);

// The hook's last step with the paper already decided and the flags (6) already read.
void FormFlagsForPaper(CDrvQvBase& object, CTraceScope& scope, bool userPaper, int flags, DWORD otherPaperFlags);

// The insert-sheet page positions: `count` integer items from `firstId`. The empty value clears all; a page
// (read as a leading decimal number: blanks and a sign first) within [min, max] goes into the first position
// not above 0, so a gap in the list is filled and no stored page is overwritten; a full list refuses.
struct InsertSheetPositions {
  const char* name;
  LONG keywordId;
  DWORD firstId;
  int count;
  LONG min, max;
  bool noneIsEmpty = false;  // no value text clears the list as the empty one does
};
class CInsertSheetPositions : public CAttrConverter {
 public:
  CInsertSheetPositions(CMemberLists& owner, const InsertSheetPositions& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const InsertSheetPositions& spec_;
};
template <const InsertSheetPositions& S>
CAttrConverter& MakeInsertSheetPositions(CMemberLists& owner) {
  return owner.Make<CInsertSheetPositions>(S);
}
