#include "settingslib/rules/model_kit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/device_blocks.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/device_readback_kit.h"
#include "settingslib/rules/record_trace_kit.h"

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

LONG EvaluateFactRows(CConstraintRule* scratch, CAttrSet* set, const FactSpec& spec) {
  CNoOwner noOwner;
  std::unique_ptr<CConstraintRule> local;
  CConstraintRule* rule = scratch;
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

}  // namespace

// The scratch rule is freed as the fact answers, before its scope closes.
LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec) {
  CTraceScope scope(u"", plat::Utf8ToUtf16(spec.name ? spec.name : ""), nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return EvaluateFactRows(freedOnReturn.get(), set, spec);
}

LONG EvaluateFact(std::unique_ptr<CConstraintRule> scratch, CAttrSet* set, const FactSpec& spec,
                  const std::function<LONG()>& noRow) {
  CTraceScope scope(u"", plat::Utf8ToUtf16(spec.name ? spec.name : ""), nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG answer = EvaluateFactRows(freedOnReturn.get(), set, spec);
  return answer == spec.defaultValue && noRow ? noRow() : answer;
}

// ---- user-paper flags

void UserPaperFlags(CDrvQvBase& o, const PaperWindow& w, int flags[20]) {
  for (int n = 1; n <= 20; ++n) {
    LONG x = 0, y = 0;
    char name[64] = {};
    if (!o.GetForm(n, &x, &y, name, sizeof name)) continue;
    const LONG shortEdge = std::min(x, y), longEdge = std::max(x, y);
    if (shortEdge < w.shortMin || shortEdge > w.shortMax || longEdge < w.longMin || longEdge > w.longMax) continue;
    if (w.also && !w.also(shortEdge, longEdge)) continue;
    flags[n - 1] = 1;
  }
}

void UserPaperFlags(CDrvQvBase& o, const PaperWindow& w, int* flags, int count) {
  int all[20] = {};
  UserPaperFlags(o, w, all);
  for (int k = 0; flags && k < std::min(count, 20); ++k)
    if (all[k]) flags[k] = 1;
}

// ---- device records

void ApplyStatusSpec(CDrvQvBase& o, BYTE* record, const StatusSpec& spec) {
  for (const FixedWord& f : spec.fixed) std::memcpy(record + f.offset, &f.value, 2);
  ReadRecordFields(o, record, spec.fields);
  for (const RecordTextField& t : spec.texts) ReadRecordText(o, record, t.offset, t.size, t.id);
  ClearRecordWords(record, spec.clearedWords);
  ClearRecordRanges(record, spec.clearedRanges);
}

int SetDeviceInfoBody(CDrvQvBase& o, DeviceInfo* info, std::u16string_view caption, std::u16string_view detail,
                      std::span<const DeviceSpec> parts, FirstYield yield) {
  YieldFirst(yield);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  if (!info) return 0;
  // The record as it was handed out (a record of the caller's own: as the object reads it now): a text or
  // password pair that still holds it is left alone.
  DeviceInfo readBack{};
  if (std::any_of(parts.begin(), parts.end(),
                  [](const DeviceSpec& part) { return !part.texts.empty() || !part.passwords.empty(); }) &&
      !HandedOutDeviceRecord(info, &readBack) && !o.GetDeviceInfo(&readBack))
    readBack = DeviceInfo{};
  o.Initialize(o.OwnerWindow(), o.GetLogFlags());
  o.CreatePDInfo();
  const BYTE* r = reinterpret_cast<const BYTE*>(info);
  const BYTE* back = reinterpret_cast<const BYTE*>(&readBack);
  bool written = true;
  for (const DeviceSpec& part : parts) {
    if (!written) break;
    if (part.before) part.before(o, scope, info);
    if (part.check && !part.check(o, scope, info)) {
      written = false;
      break;
    }
    WriteDeviceFields(o, scope, r, part.writes);
    written = WriteDeviceTexts(o, r, part.texts, back);
    for (const DevicePassword& p : part.passwords) written = written && WriteDevicePassword(o, r, p, back);
  }
  const int result = written ? o.UpdateComdevInfo() & 1 : 0;
  o.EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

// ---- shared bodies

int SetFormChecked(CDrvQvBase& o, std::u16string_view detail, const LONG mm[4], const LONG inch[4], int n,
                   LONG longEdge, LONG shortEdge, const char* name, int unit, FirstYield yield) {
  return SetFormChecked(o, u"", detail, mm, inch, n, longEdge, shortEdge, name, unit, yield);
}

int SetFormChecked(CDrvQvBase& o, std::u16string_view caption, std::u16string_view detail, const LONG mm[4],
                   const LONG inch[4], int n, LONG longEdge, LONG shortEdge, const char* name, int unit,
                   FirstYield yield) {
  YieldFirst(yield);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised()) return 0;
  if (!o.CheckUserFormSize(1, 20, mm, inch, n, longEdge, shortEdge, unit)) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  const int result = o.CDrvQvBase::SetForm(n, longEdge, shortEdge, name, unit);
  scope.TraceResult(u"Result", result);
  return result;
}

int SetFormHJVer6Checked(CDrvQvBase& o, std::u16string_view detail, const LONG mm[4], const LONG inch[4], LONG length,
                         LONG width, const char* name, int unit, int sharing, FirstYield yield) {
  return SetFormHJVer6Checked(o, u"", detail, mm, inch, length, width, name, unit, sharing, yield);
}

namespace {
template <class Limits>
int SetFormHJVer6Body(CDrvQvBase& o, std::u16string_view caption, std::u16string_view detail, Limits limits,
                      LONG length, LONG width, const char* name, int unit, int sharing,
                      FirstYield yield = FirstYield::Yes) {
  YieldFirst(yield);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised()) return 0;
  const UserFormLimits l = limits(o);
  if (!o.CheckUserFormSize(1, 50, l.mm, l.inch, 1, length, width, unit)) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  const int result = o.CDrvQvBase::SetForm_HJVer6(length, width, name, unit, sharing);
  scope.TraceResult(u"Result", result);
  return result;
}
}  // namespace

int SetFormHJVer6Checked(CDrvQvBase& o, std::u16string_view caption, std::u16string_view detail, const LONG mm[4],
                         const LONG inch[4], LONG length, LONG width, const char* name, int unit, int sharing,
                         FirstYield yield) {
  return SetFormHJVer6Body(
      o, caption, detail, [&](CDrvQvBase&) { return UserFormLimits{mm, inch}; }, length, width, name, unit, sharing,
      yield);
}

int SetFormHJVer6Checked(CDrvQvBase& o, std::u16string_view detail, UserFormLimitsOf limits, LONG length, LONG width,
                         const char* name, int unit, int sharing) {
  return SetFormHJVer6Body(o, u"", detail, limits, length, width, name, unit, sharing);
}

int ForwardGetJobOwnerHJ25(CDrvQvBase& o, std::u16string_view detail, int* mode, char* name, FirstYield yield) {
  YieldFirst(yield);
  CTraceScope scope(u"ジョブオーナー名の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  const int result = o.GetJobOwnerHJ25(mode, name, nullptr, 0);
  scope.TraceResult(u"Result", result);
  return result;
}

int ForwardSetJobOwnerHJ25(CDrvQvBase& o, std::u16string_view detail, int mode, const char* name, FirstYield yield) {
  YieldFirst(yield);
  CTraceScope scope(u"ジョブオーナー名の設定", detail, o.OwnerWindow(), o.GetLogFlags());
  const int result = o.SetJobOwnerHJ25(mode, name, nullptr, 0);
  scope.TraceResult(u"Result", result);
  return result;
}

void PaperFieldFlagsHook(CDrvQvBase& o, CTraceScope& scope, std::span<const ValueMapEntry> paperCodes, LONG userCode,
                         DWORD otherPaperFlags, UnmappedPaper unmapped, UnreadableFlags unreadable,
                         FlagHookReads reads) {
  int flags = 0;
  bool flagsRead = false;
  auto readFlags = [&] {
    flagsRead = o.GetData(&flags, 6) != 0;
    if (!flagsRead) flags = 0;
  };
  if (reads == FlagHookReads::FlagsFirst) {
    readFlags();
    if (!flagsRead && unreadable == UnreadableFlags::Skip) return;
  }
  int paper = 0;
  LONG code = 0;
  if (o.GetData(&paper, 8)) {
    CValueMap map(o.osCode(), paperCodes);
    map.ToInterfaceValue(paper, &code);
    if (reads != FlagHookReads::PaperAgain) {
      if (code == 0 && unmapped == UnmappedPaper::Whole) code = paper;
      if (code == 0 && unmapped == UnmappedPaper::Low16) code = paper & 0xFFFF;
    }
  }
  if (reads != FlagHookReads::FlagsFirst) readFlags();
  if (reads == FlagHookReads::PaperAgain && code == 0 && unmapped != UnmappedPaper::None && o.GetData(&paper, 8))
    code = unmapped == UnmappedPaper::Whole ? paper : paper & 0xFFFF;
  if (!flagsRead && unreadable == UnreadableFlags::Skip) return;
  const bool user = unmapped == UnmappedPaper::Whole ? code == userCode : (code & 0xFFFF) == (userCode & 0xFFFF);
  FormFlagsForPaper(o, scope, user, flags, otherPaperFlags);
}

void FormFlagsForPaper(CDrvQvBase& o, CTraceScope& scope, bool user, int flags, DWORD otherPaperFlags) {
  DWORD f = static_cast<DWORD>(flags);
  if (user)
    f = (f | 0x4 | 0x8) & ~otherPaperFlags;
  else
    f = (f & ~(0x4u | 0x8u)) | otherPaperFlags;
  scope.Trace(u"lFields");
  o.SetLongDataByTable(static_cast<LONG>(f), 6, 0, nullptr, 0);
}

int CInsertSheetPositions::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && spec_.noneIsEmpty) value = "";
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  std::vector<DWORD> targets(static_cast<size_t>(spec_.count));
  for (int i = 0; i < spec_.count; ++i) targets[i] = spec_.firstId + static_cast<DWORD>(i);
  // The positions are looked up once; the value is written to those found.
  CAttrSet local(false);
  if (set && !GatherTargets(set, targets, local)) return CAttrConverter::Convert(keywordId, value, set);
  std::vector<Arg> positions(targets.size(), Arg(0));
  if (*value == 0) return set ? AssignAttributeValues(&local, positions) : 1;
  const LONG page = LeadingNumber(value);
  if (page < spec_.min || page > spec_.max) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  int at = -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    positions[i] = GetAttrInt(set, targets[i]);
    if (positions[i].i <= 0 && at < 0) at = static_cast<int>(i);
  }
  if (at < 0) return CAttrConverter::Convert(keywordId, value, set);
  positions[static_cast<size_t>(at)] = page;
  return AssignAttributeValues(&local, positions);
}
