#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/device_readback_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/model_base.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"

CDrvQvBase* OwnerObject(CMemberLists& owner) { return dynamic_cast<CDrvQvBase*>(&owner); }

uintptr_t OwnerApplicationValue(CMemberLists& owner) {
  const auto* model = dynamic_cast<const CQvDdmBase*>(&owner);
  return model ? model->ApplicationValue() : 0;
}

bool IsFaxOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && o->RegisteredKind() == kKindFax;
}

LONG OwnerModelId(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o ? o->RegisteredModelId() : 0;
}

bool IsNotNt4Owner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return !o || o->osCode() != 514;
}

bool Is9xFamilyOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && (o->osCode() & 0x100) != 0;
}

bool IsNtFamilyOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && (o->osCode() & 0x200) != 0;
}

bool IsNotVistaOr7Owner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && o->osCode() != 544 && o->osCode() != 576;
}

bool IsNotVistaTo81Owner(CMemberLists& owner) { return IsNotVistaOr7Owner(owner) && OwnerObject(owner)->osCode() != 640; }

bool AllTargetsPresent(const CAttrSet* set, std::span<const DWORD> targets) {
  if (!set) return true;
  for (DWORD id : targets)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}

int WriteTargets(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  if (!set) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, targets, local)) return 0;
  return AssignAttributeValues(&local, values);
}

void ClearRotationForMixedSizes(LONG keywordId, CAttrSet* set, std::span<const DWORD> targets) {
  if (keywordId != 1041 || targets.empty()) return;
  CAttrSet local(false);
  if (GatherTargets(set, targets, local)) ClearMixedSizeRotation(set, local, targets.size());
}

bool SplitBracketValue(const char* text, BracketValue& out) {
  if (!text) return false;
  const char* open = std::strchr(text, '[');
  const char* close = std::strchr(text, ']');
  if (!open || !close) return false;
  out.word.assign(text, open);
  out.number = LeadingNumber(open + 1);
  return true;
}

int CFaxOnlyConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  return CTableConverter::Convert(keywordId, value, set);
}

CChoiceConverter::CChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {
  for (const ConverterChoice& c : spec_.choices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

void CAskedItems::Ask(DWORD id, bool again) {
  const bool readBefore = std::find(read_.begin(), read_.end(), id) != read_.end();
  if (readBefore && !again) return;
  if (!readBefore) read_.push_back(id);
  // Each ask reads the value (its type), the first keeps it.
  const CAttrValue* v = FindAttr(set_, id);
  const bool isInt = v && v->GetType() == kAttrInt;
  if (readBefore || !isInt) return;
  asked_.Add(id, std::make_unique<CAttrIntValue>(static_cast<const CAttrIntValue*>(v)->GetValue()));
}

int CChoiceConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && spec_.missingValueAsEmpty) value = "";
  // No text is no value: refused before the targets and the gates, nothing read.
  if (!value) return CAttrConverter::Convert(keywordId, value, set);
  auto serves = [&](const ConverterChoice& c) {
    return keywordId == c.table->keywordId && (!c.test || c.test(owner_));
  };
  // Targets first: they are looked up, then each gate item of the keyword's choices is read once, in order,
  // and the gates are judged from those reads (or, in turn, the gates asked of the set itself, or in turn with
  // each item read once).
  CAttrSet local(false);
  CAskedItems asked(set);
  const bool casesOnce = spec_.targets == ChoiceTargets::BeforeTheCasesInOrder;
  const bool inTurn = spec_.targets == ChoiceTargets::BeforeTheGatesInTurn || casesOnce;
  const bool targetsFirst = (spec_.targets == ChoiceTargets::BeforeTheChoice || inTurn) && set;
  auto ask = [&](DWORD id) { asked.Ask(id); };
  if (targetsFirst) {
    bool gathered = false;
    for (size_t i = 0; i < spec_.choices.size(); ++i) {
      const ConverterChoice& c = spec_.choices[i];
      if (spec_.ownerTestsAfterTheTargets ? keywordId != c.table->keywordId : !serves(c)) continue;
      if (!gathered) {
        if (!tables_[i]->GatherInto(set, local)) return 0;
        if (spec_.clearsRotationForMixedSizes && keywordId == 1041)
          ClearMixedSizeRotation(set, local, c.table->targets.size());
      }
      gathered = true;
      if (inTurn) break;
      if (!serves(c)) continue;
      for (const ConvGate& g : c.table->gates) ask(g.id);
    }
  }
  const bool askedInTurn = targetsFirst && casesOnce;
  const CAttrSet* judged = (targetsFirst && !inTurn) || askedInTurn ? asked.asked() : set;
  for (size_t i = 0; i < spec_.choices.size(); ++i) {
    const ConverterChoice& c = spec_.choices[i];
    if (!serves(c)) continue;
    bool gatesHold = true;
    for (const ConvGate& g : c.table->gates) {
      if (!gatesHold) break;
      if (askedInTurn) ask(g.id);
      gatesHold = GateHolds(judged, g);
    }
    if (!gatesHold) continue;
    return targetsFirst ? tables_[i]->ConvertGathered(keywordId, value, set, local)
                        : tables_[i]->ConvertGatesHeld(keywordId, value, set);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

void AddConverters(CMemberLists& owner, std::span<const ConverterMaker> makers) {
  for (ConverterMaker make : makers) make(owner);
}

// ---- status and device records

namespace {

void PutWord(BYTE* record, size_t offset, LONG value) {
  const SHORT w = static_cast<SHORT>(value);
  std::memcpy(record + offset, &w, 2);
}

SHORT WordAt(const BYTE* record, size_t offset) {
  SHORT w = 0;
  std::memcpy(&w, record + offset, 2);
  return w;
}

}  // namespace

void ReadRecordFields(CDrvQvBase& o, BYTE* record, std::span<const RecordField> fields) {
  for (const RecordField& f : fields) {
    CValueMap map(o.osCode(), f.table);
    int a = 0, b = 0;
    // A pair reads both items, then needs both reads.
    const bool first = o.GetData(&a, f.id) != 0;
    if (f.pairId && !o.GetData(&b, f.pairId)) continue;
    if (!first) continue;
    LONG code = 0;
    if (f.pairId)
      map.PairToInterfaceValue(a, b, &code);
    else
      map.ToInterfaceValue(a, &code);
    auto put = [&](size_t at) {
      if (f.bytes == 4)
        std::memcpy(record + at, &code, 4);
      else
        PutWord(record, at, code);
    };
    put(f.offset);
    if (f.alsoAt) put(f.alsoAt);
  }
}

void WriteDeviceFields(CDrvQvBase& o, CTraceScope& scope, const BYTE* record, std::span<const DeviceField> fields) {
  for (const DeviceField& f : fields) {
    if (f.name) scope.Trace(u"lpInfo->" + plat::Utf8ToUtf16(f.name));  // a field without a name: no trace
    o.SetShortDataByTable(WordAt(record, f.offset), f.id, 0, f.table.data(),
                          static_cast<DWORD>(f.table.size_bytes()));
  }
}

void ClearRecordWords(BYTE* record, std::span<const size_t> offsets) {
  for (size_t at : offsets) PutWord(record, at, 0);
}

void ClearRecordRanges(BYTE* record, std::span<const ByteRange> ranges) {
  for (const ByteRange& r : ranges) std::memset(record + r.first, 0, r.last - r.first + 1);
}

void ReadRecordText(CDrvQvBase& o, BYTE* record, size_t offset, int size, DWORD id) {
  o.GetData(reinterpret_cast<char*>(record + offset), size, id);
}

std::string RecordText(const BYTE* record, size_t offset, size_t size) {
  const char* p = reinterpret_cast<const char*>(record + offset);
  return std::string(p, strnlen(p, size));
}

bool FieldText(const BYTE* record, size_t offset, size_t size, std::string& out) {
  const char* p = reinterpret_cast<const char*>(record + offset);
  const size_t n = strnlen(p, size);
  if (n == size) return false;
  out.assign(p, n);
  return true;
}

int PickText(std::string& out, const char* first, const char* second) {
  out.clear();
  if (!first || !second) return -1;
  if (*first) {
    out = first;
    return 1;
  }
  if (*second) {
    out = second;
    return 2;
  }
  return 0;
}

bool WriteDeviceTexts(CDrvQvBase& o, const BYTE* record, std::span<const DeviceText> texts) {
  return WriteDeviceTexts(o, record, texts, nullptr);
}

namespace {
// The field still holds what was read back (a read-back text may be longer than the class writes).
bool Kept(const BYTE* record, const BYTE* readBack, size_t offset, size_t size) {
  return readBack && RecordText(record, offset, size) == RecordText(readBack, offset, size);
}
}  // namespace

bool WriteDeviceTexts(CDrvQvBase& o, const BYTE* record, std::span<const DeviceText> texts, const BYTE* readBack) {
  for (const DeviceText& t : texts) {
    // A text that still holds its read-back is neither written nor checked.
    if (Kept(record, readBack, t.offset, t.size)) continue;
    std::string text;
    if (!FieldText(record, t.offset, t.size, text) || text.size() > t.maxChars) return false;
    o.SetData(text.c_str(), t.id);
  }
  return true;
}

bool WriteDevicePassword(CDrvQvBase& o, const BYTE* record, const DevicePassword& p) {
  return WriteDevicePassword(o, record, p, nullptr);
}

bool WriteDevicePassword(CDrvQvBase& o, const BYTE* record, const DevicePassword& p, const BYTE* readBack) {
  std::string fresh, stored, picked;
  // A text that still holds its read-back is no new value and is not checked.
  const bool freshKept = Kept(record, readBack, p.newAt, p.newSize);
  if (!freshKept && !FieldText(record, p.newAt, p.newSize, fresh)) return false;
  // The stored form counts only without a new value.
  if (fresh.empty()) {
    if (freshKept && Kept(record, readBack, p.storedAt, p.storedSize)) return true;
    if (!FieldText(record, p.storedAt, p.storedSize, stored)) return false;
  }
  switch (PickText(picked, fresh.c_str(), stored.c_str())) {
    case 0:
      o.SetPWData("", p.passwordId);
      o.SetData("", p.storedId);
      if (p.secondId) o.SetData("", p.secondId);
      return true;
    case 1:
      if (picked.size() < p.minChars || picked.size() > p.maxChars) return false;
      o.SetPWData(picked.c_str(), p.passwordId);
      return true;
    case 2:
      o.SetData(picked.c_str(), p.storedId);
      return true;
    default:
      return false;
  }
}

void DeclarePasswordItems(CDrvQvBase& o, std::span<const DevicePassword> passwords) {
  for (const DevicePassword& p : passwords) o.DeclareSecretItems(std::span<const DWORD>(&p.storedId, 1));
}

void DeclareSecretTargets(CMemberLists& owner, std::span<const DWORD> targets) {
  if (CDrvQvBase* o = OwnerObject(owner)) o->DeclareSecretItems(targets);
}

int CheckPaperMargins(CDrvQvBase& o, const char* paperName, const LONG* margins, std::span<const PaperExtent> papers,
                      const DWORD limits[4], UserPaperEdges edges, LONG edgesAsked, UserPaperNames names) {
  if (!paperName || !margins) return 0;
  LONG width = 0, length = 0;
  bool known = false;
  for (const PaperExtent& p : papers)
    if (lstrcmpiA(paperName, p.name) == 0) {
      width = p.width;
      length = p.length;
      known = true;
      break;
    }
  for (int n = 1; n <= 20 && !known; ++n) {
    char user[16];
    std::snprintf(user, sizeof user, "User%d", n);
    if ((names == UserPaperNames::Exact ? std::strcmp(paperName, user) : lstrcmpiA(paperName, user)) != 0) continue;
    char formName[64] = {};
    width = length = edgesAsked;
    if (!o.GetForm(n, &length, &width, formName, sizeof formName)) return 0;
    if (edges == UserPaperEdges::LargerIsLength && width > length) std::swap(width, length);
    known = true;
  }
  if (!known) return 0;
  return CheckRectInRange(0, 0, width, length, margins[0], margins[1], margins[2], margins[3], limits);
}
