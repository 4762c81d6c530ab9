// CQvDvmdRZ: user papers, item conversion, the base paper size and the form-overlay check of the brand.
#include "settingslib/models/oem/rz_base.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_items.h"
#include "settingslib/models/oem/rz_items.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/oem_kit.h"

namespace {

// The user-paper edge bounds of a group of models, in 0.1 mm and in 0.01 inch (short edge least and greatest,
// long edge least and greatest), and the items of the short and long edge with their second pair (0: none).
struct FormBounds {
  std::initializer_list<LONG> models;
  LONG mm[4];
  LONG inch[4];
  DWORD shortItem, longItem, shortItem2, longItem2;
};
const FormBounds kFormBounds[] = {
    {{4052}, {1480, 2970, 1000, 4200}, {583, 1169, 394, 1654}, 1298, 1299, 1363, 1364},
    {{4053, 4054, 4055, 4058, 4062}, {1000, 2970, 1480, 4200}, {394, 1169, 583, 1654}, 1298, 1299, 1363, 1364},
    {{4056}, {1000, 2970, 1050, 4320}, {394, 1169, 413, 1700}, 418, 417, 0, 0},
    {{4057}, {1000, 2970, 1480, 4320}, {394, 1169, 583, 1701}, 418, 417, 0, 0},
    {{4059, 4068}, {770, 3040, 1000, 5080}, {303, 1197, 394, 2000}, 1298, 1299, 1363, 1364},
    {{4061, 4069, 4085}, {698, 2160, 1160, 3560}, {275, 850, 457, 1402}, 1298, 1299, 1363, 1364},
    {{4075}, {750, 2970, 980, 4318}, {295, 1169, 386, 1700}, 1298, 1299, 1363, 1364},
    {{4076, 4077, 4078, 4079, 4089, 4090, 4091}, {750, 2970, 1480, 4318}, {295, 1169, 582, 1700}, 1298, 1299, 1363,
     1364},
};
// Models with a user-paper registration of their own.
constexpr LONG kOwnSetFormModels[] = {4051, 4060, 4082};
// Any other model: every bound 0, items 0.
const FormBounds kNoBounds{{}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0};

const FormBounds& BoundsOf(LONG model) {
  for (const FormBounds& b : kFormBounds)
    if (std::find(b.models.begin(), b.models.end(), model) != b.models.end()) return b;
  return kNoBounds;
}

constexpr FormFileSpec kFormFile{80, 84, 85, 127, 13, ".fn2"};

}  // namespace

CQvDvmdRZ::~CQvDvmdRZ() = default;

int CQvDvmdRZ::ResetAttribute(LONG) { return 0; }

int CQvDvmdRZ::SetForm(int n, LONG edge1, LONG edge2, const char*, int unit) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の登録 CQvDvmdRZ::SetForm()", u"", owner_, logFlags_);
  if (n != 100 || (accessRights_ & 1) == 0) return 0;
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  if (std::find(std::begin(kOwnSetFormModels), std::end(kOwnSetFormModels), modelId_) !=
      std::end(kOwnSetFormModels))
    return 0;
  const FormBounds& b = BoundsOf(modelId_);
  const LONG shortEdge = std::min(edge1, edge2), longEdge = std::max(edge1, edge2);
  const LONG* bounds = unit == 1 ? b.mm : unit == 2 ? b.inch : nullptr;
  int result = 0;
  if (bounds && shortEdge >= bounds[0] && shortEdge <= bounds[1] && longEdge >= bounds[2] && longEdge <= bounds[3]) {
    result = WriteItemValue(shortEdge, b.shortItem);
    result &= WriteItemValue(longEdge, b.longItem);
    if (b.shortItem2) {
      result &= WriteItemValue(shortEdge, b.shortItem2);
      result &= WriteItemValue(longEdge, b.longItem2);
    }
    if (result) result = SaveMaster() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ::GetJobOwner(int*, char*) { return 0; }
int CQvDvmdRZ::SetJobOwner(int, const char*) { return 0; }
int CQvDvmdRZ::GetUserNameAuthority(void*) { return 0; }
int CQvDvmdRZ::SetUserNameAuthority(void*) { return 0; }
int CQvDvmdRZ::GetPaperMargin(const char*, SHORT*) { return 0; }
int CQvDvmdRZ::ReservedOperation(LONG, LONG) { return 0; }

int CQvDvmdRZ::GetStatus(PrintStatus*) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CQvDvmdRZ::GetStatus()", owner_, logFlags_);
  return initialised() ? 1 : 0;
}

int CQvDvmdRZ::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CQvDvmdRZ::GetDeviceInfo()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  if (info) std::memset(info, 0, 4);
  scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDvmdRZ::SetDeviceInfo(DeviceInfo*) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDvmdRZ::SetDeviceInfo()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  const int result = SetDefaultPrinter(0);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ::LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore) {
  if (!items || !set) return 1;
  for (size_t i = 0; i < items->Count(); ++i) {
    const DdmItemValue* item = items->At(i);
    const DWORD id = item->accessId & 0xFFFF;
    const char* text = reinterpret_cast<const char*>(item->bytes.data());
    std::unique_ptr<CAttrValue> v;
    switch (item->valueClass) {
      case kDdmClassInt:
        v = std::make_unique<CAttrIntValue>(item->Int());
        break;
      case kDdmClassText:
        v = std::make_unique<CAttrStringValue>(std::string(text, strnlen(text, item->size())));
        break;
      case kDdmClassBlock:
        v = std::make_unique<CAttrBinaryValue>(item->bytes.data(), item->size());
        break;
      default:
        continue;
    }
    bool ignored = false;
    for (const LONG* p = ignore; p && *p != -1; ++p) ignored = ignored || static_cast<DWORD>(*p) == id;
    if (!ignored) set->Add(id, std::move(v));
  }
  return 1;
}

int CQvDvmdRZ::StoreAttributeSet(CAttrSet* set, DdmItemList* items) {
  int result = 1;
  if (!set) return result;
  for (const AttrPair& p : *set) {
    if (!p.value) continue;
    DdmItemValue item;
    item.accessId = p.id;
    const BYTE* data = static_cast<const BYTE*>(p.value->GetData());
    DWORD size = p.value->GetSize();
    switch (p.value->GetType()) {
      case kAttrInt:
        item.valueClass = kDdmClassInt;
        break;
      case kAttrString:
        item.valueClass = kDdmClassText;
        ++size;  // with its terminating zero
        break;
      case kAttrBinary:
      case kAttrMarginList:
        item.valueClass = kDdmClassBlock;
        break;
      default:
        item.valueClass = 0;
        size = 0;
        break;
    }
    if (size) item.bytes.assign(data, data + size);
    result = AddItemValueIfAbsent(items, item);
  }
  return result;
}

LONG CQvDvmdRZ::LookupUserPaperCode(LONG code, const CAttrValue* pairs) {
  if (!pairs) return code;
  // The code is a 1-based form id; the name is read by 0-based position.
  char form[32] = {};
  GetFormDBPaperName(code > 0 ? static_cast<int>(code - 1) : -1, form, sizeof form);
  const char* bytes = static_cast<const char*>(pairs->GetData());
  const size_t size = bytes ? pairs->GetSize() : 0;
  // Pairs of zero-ended names {paper, substitute}, read only inside the value's bytes.
  size_t at = 0;
  while (at < size) {
    const char* paper = bytes + at;
    const size_t paperLength = strnlen(paper, size - at);
    if (paperLength == size - at) break;
    at += paperLength + 1;
    if (at >= size) break;
    const char* substitute = bytes + at;
    const size_t substituteLength = strnlen(substitute, size - at);
    if (substituteLength == size - at) break;
    at += substituteLength + 1;
    if (lstrcmpiA(form, paper) == 0) return GetFormDBPaperID(substitute);
  }
  return code;
}

LONG CQvDvmdRZ::GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs) {
  switch (code) {
    case 258: case 266: case 269: case 271:
      return 12;
    case 261: case 262: case 264:
      return 13;
    case 265: case 267:
      return 8;
    case 259: case 260: case 263: case 268: case 270:
      return 9;
    default:
      break;
  }
  if (layout == 0) return output != 0 ? output : code;
  if (allotment == 0) return LookupUserPaperCode(code, pairs);
  return code == 66 ? 9 : code;
}

LONG CQvDvmdRZ::BasePaperSizeOf(const CAttrSet& set) {
  // Read in the order they are passed.
  const LONG code = GetAttrInt(&set, 8), output = GetAttrInt(&set, 131), layout = GetAttrInt(&set, 92),
             allotment = GetAttrInt(&set, 529);
  return GetBasePaperSize(code, output, layout, allotment, FindAttr(&set, 530));
}

int CQvDvmdRZ::LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_FORMFILE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const int answer = FormOverlayFileAllowed(set, kFormFile);
  return answer;
}

void CQvDvmdRZ::InstallRZIgnoreTable(ScopeText text, TableYield yield) {
  if (yield == TableYield::First) Sleep(0);
  constexpr std::u16string_view kText = u"無視IDテーブル生成";
  CTraceScope scope(text == ScopeText::First ? kText : u"", text == ScopeText::First ? u"" : kText, owner_, logFlags_);
  ignoreTable_.assign(std::begin(oem::items::kIgnored), std::end(oem::items::kIgnored));
}
