// Paper margins per paper name, the paper-name and form-name tables, and the paper-code conversion.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

namespace {

// A paper has two codes: driverCode is the key under which its margins are stored, interfaceCode
// is what callers get back. A4 is stored under 9 and reported as 4. Driver codes are not unique:
// Tabloid and 11X17 both have 3 and so share one stored item.
struct MarginPaperEntry {
  const char* name;
  LONG driverCode;     // -1: none
  LONG interfaceCode;
  DWORD mask;          // bit 0: the paper may carry margins
};

// Searched in order; the first row of a name decides.
constexpr MarginPaperEntry kPapers[] = {
    {"SameAsPaperSize", 267, 1, 2}, {"A3", 8, 2, 3}, {"A4", 9, 4, 3}, {"A5", 11, 6, 3}, {"B4", 12, 3, 3},
    {"B5", 13, 5, 3}, {"TokuA3", 63, 30, 3}, {"Hagaki", 43, 7, 3}, {"Letter", 1, 9, 3}, {"Legal13", 14, 10, 3},
    {"Legal14", 5, 11, 3}, {"Tabloid", 3, 12, 3}, {"HalfLetter", 6, 14, 3}, {"A6", 70, 23, 3}, {"B6", 88, 24, 3},
    {"11X17", 3, 12, 3}, {"8.5X11", 18, 9, 3}, {"8.5X13", 14, 10, 3}, {"8.5X14", 5, 11, 3}, {"5.5X8.5", 6, 14, 3},
    {"5.5X8.8", -1, -1, 0}, {"COM10", 20, 25, 1}, {"Monarch", 37, 26, 1}, {"C5", 28, 27, 1}, {"DL", 27, 28, 1},
    {"User1", 262, 18, 3}, {"User2", 263, 19, 3}, {"User3", 264, 20, 3}, {"User4", 265, 21, 3},
    {"User5", 266, 22, 3}, {"SRA3", 261, 8, 3}, {"8KAI", 257, 16, 3}, {"16KAI", 258, 17, 3}, {"8X10", 259, 13, 3},
    {"12X18", 260, 15, 3}, {"328X453", -1, 31, 3}, {"You2", 31, 32, 3}, {"You3", 271, 33, 3}, {"You4", 272, 34, 3},
    {"YouTyou3", -1, 35, 3}, {"JENVCHOU3", 73, 29, 3}, {"OhhukuHagaki", 69, 36, 3}, {"Long", 268, 37, 3},
    {"User6", 287, 38, 3}, {"User7", 288, 39, 3}, {"User8", 289, 40, 3}, {"User9", 290, 41, 3},
    {"User10", 291, 42, 3}, {"A1", 270, 43, 1}, {"A2", 66, 44, 1}, {"12X19", 274, 45, 3},
    {"JENVCHOU3YOU", 269, 46, 3}, {"7.25X10.5", 7, 47, 3}, {"User11", 292, 48, 3}, {"User12", 293, 49, 3},
    {"User13", 294, 50, 3}, {"User14", 295, 51, 3}, {"User15", 296, 52, 3}, {"User16", 297, 53, 3},
    {"User17", 298, 54, 3}, {"User18", 299, 55, 3}, {"User19", 300, 56, 3}, {"User20", 301, 57, 3},
    {"10X11", 45, 58, 3}, {"11X15", 276, 59, 3}, {"4X6", 278, 60, 3}, {"5X7", 279, 61, 3},
    {"8.46X12.4", 280, 62, 3}, {"9X11", 44, 63, 3}, {"A4Cover", 281, 64, 3}, {"OhhukuHagakiYoko", 82, 65, 3},
    {"OskeltS", 302, 66, 3}, {"Oskelt", 303, 67, 3}, {"OskeltL", 304, 68, 3}, {"Genpin", 305, 69, 3},
    {"GenpinL", 306, 70, 3}, {"SamePrinterSize", 273, 401, 3}, {"FitToImageSize", 305, 402, 3},
    {"A0", 257, 403, 3}, {"B1", 259, 404, 3}, {"B2", 260, 405, 3}, {"B3", 261, 406, 3}, {"TokuA0_1", 295, 407, 3},
    {"TokuA1_1", 296, 408, 3}, {"TokuA1_2", 297, 409, 3}, {"TokuA2_1", 298, 410, 3}, {"TokuA2_2", 299, 411, 3},
    {"TokuA3_1", 258, 412, 3}, {"TokuA3_2", 268, 413, 3}, {"E-Arch", 269, 414, 3}, {"D-Arch", 293, 415, 3},
    {"C-Arch", 271, 416, 3}, {"B-Arch", 272, 417, 3}, {"A-Arch", 294, 418, 3}, {"LongA0", 274, 419, 3},
    {"LongA1", 275, 420, 3}, {"LongA2", 276, 421, 3}, {"LongA3", 277, 422, 3}, {"LongB1", 278, 423, 3},
    {"LongB2", 279, 424, 3}, {"LongB3", 280, 425, 3}, {"LongB4", 281, 426, 3}, {"LongTokuA0_1", 282, 427, 3},
    {"LongTokuA1_1", 283, 428, 3}, {"LongTokuA1_2", 284, 429, 3}, {"LongTokuA2_1", 285, 430, 3},
    {"LongTokuA2_2", 286, 431, 3}, {"LongTokuA3_1", 300, 432, 3}, {"LongTokuA3_2", 301, 433, 3},
    {"LongE-Arch", 302, 434, 3}, {"LongD-Arch", 303, 435, 3}, {"LongC-Arch", 304, 436, 3},
    {"LongB-Arch", 292, 437, 3}, {"LongAx3", 307, 222, 3}, {"LongAx4", 308, 223, 3}, {"LongBx3", 309, 232, 3},
    {"LongBx4", 310, 233, 3}, {"LongA", 311, 221, 3}, {"LongB", 312, 231, 3}, {"UserSetting", 256, 77, 1},
    {"TokuA4", 315, 78, 3}, {"JENVKAKU2", 71, 79, 3}, {"JENVKAKU20", 420, 80, 3}, {"JENVKAKU6", 419, 81, 3},
    {"JENVCHOU4", 74, 82, 3}, {"OskeltX", 431, 438, 3},
};

// Drivers of type detail 1013 give the long papers other codes.
LONG DriverCodeFor1013(const MarginPaperEntry& e) {
  const std::string_view n = e.name;
  // Only these three names differ; LongA, for example, becomes 428 instead of 311. Other papers
  // keep the code of the table.
  if (n == "Long") return 427;
  if (n == "LongA") return 428;
  if (n == "LongB") return 429;
  return e.driverCode;
}

struct FormNameEntry {
  LONG code;
  const char16_t* form;
};

// Rows with the same code are alternative spellings of one form, tried from top to bottom: 276 is
// first looked up with its millimetre size and then without.
constexpr FormNameEntry kFormNames[] = {
    {270, u"A1"}, {66, u"A2"}, {70, u"A6"}, {88, u"B6 (JIS)"}, {278, u"4x6\""}, {279, u"5x7\""},
    {261, u"SRA3 (320x450mm)"}, {281, u"A4-Cover"}, {44, u"9x11 ｲﾝﾁ"}, {277, u"10x11 ｲﾝﾁ"},
    {276, u"11x15\" (279x381mm)"}, {276, u"11x15\""}, {260, u"12x18\""}, {274, u"12x19\""}, {284, u"12.6x19.2\""},
    {285, u"13x18\""}, {286, u"13x19\""}, {314, u"310x432mm"}, {315, u"226x310mm"}, {43, u"はがき"},
    {82, u"往復はがき 横"}, {257, u"8K(267x388mm)"}, {257, u"8K (267x388mm)"}, {258, u"16K(194x267mm)"},
    {258, u"16K (194x267mm)"}, {283, u"16K(195x270mm)"}, {283, u"16K (195x270mm)"}, {282, u"8K(270x390mm)"},
    {282, u"8K (270x390mm)"}, {259, u"8x10\""}, {280, u"8.46x12.4\""},
};

constexpr DWORD kMarginListId = 0xC001;
constexpr size_t kItemSize = CAttrMarginList::kItemSize;

WORD ItemCode(const BYTE* item) { return le::Get16(item); }

// An item holds the code, then the first, second, fourth and third margin.
constexpr size_t kStoredAt[4] = {2, 6, 14, 10};

void PutMargins(BYTE* item, const SHORT* margins) {
  // Each margin is widened to 32 bits. The record {30, 40, 20, 10} puts 30 at byte 2, 40 at 6, 20
  // at 14 and 10 at 10, so an item needs at least 18 bytes. GetPaperMargin reads through the same
  // offsets, which restores the order.
  for (int i = 0; i < 4; ++i) le::Put32(item + kStoredAt[i], margins[i]);
}

CAttrMarginList* MarginList(CAttrSet& set) {
  // Null both when the attribute is absent and when its value is of another type; callers treat
  // the two alike.
  AttrPair* p = set.Find(kMarginListId);
  return p ? dynamic_cast<CAttrMarginList*>(p->value) : nullptr;
}

BYTE* FindItem(CAttrMarginList& list, LONG code, DWORD* index = nullptr) {
  for (DWORD i = 0; i < list.count(); ++i) {
    BYTE* item = list.GetItem(i);
    // Only the low 16 bits of the code are compared, as an item stores no more. The first match
    // wins, and index is written only on a match.
    if (item && ItemCode(item) == static_cast<WORD>(code)) {
      if (index) *index = i;
      return item;
    }
  }
  return nullptr;
}

// A deep copy of a value, keeping its type code.
std::unique_ptr<CAttrValue> CloneValue(const CAttrValue& v) {
  // The first matching type wins, and a value that matches none is copied as raw bytes. A new
  // value class needs its own branch here, or its copies become plain binary values.
  std::unique_ptr<CAttrValue> c;
  if (auto* i = dynamic_cast<const CAttrIntValue*>(&v)) {
    c = std::make_unique<CAttrIntValue>(i->GetValue());
  } else if (auto* s = dynamic_cast<const CAttrStringValue*>(&v)) {
    auto copy = std::make_unique<CAttrStringValue>(std::string());
    copy->Assign(*s);
    c = std::move(copy);
  } else if (dynamic_cast<const CAttrMarginList*>(&v)) {
    c = std::make_unique<CAttrMarginList>(v.GetData(), v.GetSize());
  } else if (auto* r = dynamic_cast<const CAttrRecordArray*>(&v)) {
    c = std::make_unique<CAttrRecordArray>(v.GetData(), v.GetSize(), r->count());
  } else {
    c = std::make_unique<CAttrBinaryValue>(v.GetData(), v.GetSize());
  }
  // The constructors above are not given the type code, so it is carried over separately.
  c->SetType(v.GetType());
  return c;
}

}  // namespace

// With driverCode 0 this is a plain lookup of the interface code, without the mask or converter
// checks: "A4" gives 4. With any other value it gives the driver code, 9 for "A4", but only if the
// paper may carry margins and a converter accepts it. The second argument is ignored, and -1 means
// no usable code.
LONG CDrvQvBase::GetPaperMarginIndex(const char* paperName, int, int driverCode) {
  if (!paperName) return -1;
  const bool second = qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) == 1013;
  const MarginPaperEntry* row = nullptr;
  for (const MarginPaperEntry& e : kPapers)
    if (std::strcmp(e.name, paperName) == 0) {
      // Names are compared exactly, including case, so "a4" finds nothing.
      row = &e;
      break;
    }
  if (!row) return -1;
  if (!driverCode) return row->interfaceCode;
  LONG code = second ? DriverCodeFor1013(*row) : row->driverCode;
  // "SameAsPaperSize" fails on its mask 2, where bit 0 is clear; "328X453" fails because it has no
  // driver code, though its interface code 31 can still be looked up.
  if (code == -1 || !(row->mask & 1)) return -1;
  // The converters are asked on a copy of the working set, so the pending settings stay as they are.
  CAttrSet scratch(true);
  for (const AttrPair& p : working_)
    if (p.value) scratch.Add(p.id, CloneValue(*p.value));
  return OfferToConverters(1041, paperName, &scratch) ? code : -1;
}

// Null when the master data does not come from a module, so callers must test the result.
CDdmDllAdapter* CDrvQvBase::ModuleAdapter() const { return dynamic_cast<CDdmDllAdapter*>(masterData_); }

// Collects the codes of the papers the module lists. False means the list could not be read; true
// with no codes means that it was read and is empty.
bool CDrvQvBase::ModulePaperEntries(std::vector<LONG>* codes) {
  codes->clear();
  CDdmDllAdapter* a = ModuleAdapter();
  if (!a || !a->session() || !a->functions().GetSupportNameList) return false;
  auto list = a->functions().GetSupportNameList;
  DWORD size = 0;
  // This size query answers kDdmOk, unlike the one for TMBINFO, which answers "buffer too small".
  // The signed test refuses an empty list and sizes of 0x80000000 and above.
  if (list(a->session(), kDdmListPaperEntries, &size, nullptr) != kDdmOk || static_cast<LONG>(size) <= 0)
    return false;
  std::vector<char> buffer(static_cast<size_t>(size) + 2, 0);
  DWORD got = size;
  if (list(a->session(), kDdmListPaperEntries, &got, buffer.data()) != kDdmOk) return false;
  // Zero-terminated numbers ended by an empty one, never read past the list's own size.
  size_t limit = std::min<size_t>(got, size);
  for (size_t at = 0; at < limit;) {
    // The bytes '9', 0, '8', 0, 0 give 9, then 8, and the empty entry ends the list. The search
    // stops at the limit even if the last terminator is missing.
    size_t n = strnlen(buffer.data() + at, limit - at);
    if (n == 0) break;
    codes->push_back(static_cast<LONG>(
        decimal::Read(std::string_view(buffer.data() + at, n), {decimal::Blanks::All, decimal::Past::Clamp32}).value));
    at += n + 1;
  }
  return true;
}

namespace {

// The common start of the margin operations: the paper's driver code, or -1.
LONG MarginPreamble(CDrvQvBase& o, const char* paperName, CDdmDllAdapter* adapter) {
  // A module must offer this capability; a driver without a module goes straight to the table.
  if (adapter && !adapter->capabilities().kind4) return -1;
  return o.GetPaperMarginIndex(paperName, 1, 1);
}

bool Holds(const std::vector<LONG>& codes, LONG code) {
  for (LONG c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace

// Overwrites the paper's item in the master list or adds a new one, and returns 1 only if margins
// were stored. The margins come in the order of the record that qvPAPI_SetPaperMargin builds.
int CDrvQvBase::SetPaperMargin(const char* paperName, const SHORT* margins) {
  Sleep(0);
  CTraceScope scope(u"余白の設定", u"CDrvQvBase::SetPaperMargin()", owner_, logFlags_);
  if (!initialised_ || !margins) return 0;
  CreatePDInfo();
  LONG code = MarginPreamble(*this, paperName, ModuleAdapter());
  int result = 0;
  CAttrMarginList* list = code == -1 ? nullptr : MarginList(master_);
  const LONG detail = qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0);
  if (list) {
    // GetPaperSizeByName takes the margins in another order: the record {30, 40, 20, 10} is passed
    // as {10, 30, 20, 40}. It has to accept them before the list is touched.
    const LONG asked[4] = {margins[3], margins[0], margins[2], margins[1]};
    if (BYTE* item = FindItem(*list, code)) {
      if (GetPaperSizeByName(paperName, asked)) {
        // The item points into the list, so this changes the stored margins in place.
        PutMargins(item, margins);
        result = 1;
      }
    } else if (!(detail > 1000 && list->count() >= 7) && GetPaperSizeByName(paperName, asked)) {
      // Reached only for a paper not yet stored. Where the type detail is above 1000 the list
      // takes at most seven papers; an eighth is refused, while those already stored can still be
      // changed.
      BYTE item[kItemSize] = {};
      const WORD c = static_cast<WORD>(code);
      std::memcpy(item, &c, 2);
      PutMargins(item, margins);
      list->AddItem(item);
      result = 1;
    }
  }
  // GetPaperMargin ignores stored margins while 0x2001 is 0 on these drivers, so storing margins
  // has to switch it on. Both flags are set only if the master set has both.
  if (result && detail > 1000 && master_.Find(387) && master_.Find(0x2001)) {
    SetData(1, 387);
    SetData(1, 0x2001);
  }
  scope.TraceResult(u"Result", result);
  return result;
}

// The answer needs room for five values: the interface code, then the four margins in the order
// SetPaperMargin takes them. On failure only the first two are cleared and the rest stays as it
// was.
int CDrvQvBase::GetPaperMargin(const char* paperName, SHORT* answer) {
  Sleep(0);
  CTraceScope scope(u"余白の取得", u"CDrvQvBase::GetPaperMargin()", owner_, logFlags_);
  if (!initialised_ || !answer) return 0;
  answer[0] = 0;
  answer[1] = 0;
  CreatePDInfo();
  LONG code = MarginPreamble(*this, paperName, ModuleAdapter());
  int result = 0;
  if (code != -1) {
    bool listed = true;
    if (qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) > 1000) {
      // Stored margins count only while the driver's margin flag is set and its module knows the paper; a
      // driver without a module keeps its margins in the list alone.
      std::vector<LONG> entries;
      bool fromModule = ModuleAdapter() != nullptr;
      // An unreadable paper list makes the whole call fail, whereas a paper missing from a
      // readable list only falls back to the default margins.
      if (fromModule && !ModulePaperEntries(&entries)) listed = false;
      int flag = 0;
      GetData(&flag, 0x2001);
      // With code 0 the search below no longer finds the paper's own item, so the defaults are
      // answered and the call still succeeds.
      if (flag == 0 || (fromModule && !Holds(entries, code))) code = 0;
    }
    CAttrMarginList* list = listed ? MarginList(master_) : nullptr;
    if (list) {
      SHORT m[4] = {static_cast<SHORT>(defaultMargin_), static_cast<SHORT>(defaultMargin_),
                    static_cast<SHORT>(defaultMargin_), static_cast<SHORT>(defaultMargin_)};
      if (const BYTE* item = FindItem(*list, code))
        for (int i = 0; i < 4; ++i) m[i] = static_cast<SHORT>(le::Get32(item + kStoredAt[i]));
      // Looked up by name again, because code holds the driver code or 0 by now; for A4 the answer
      // is 4, not 9.
      answer[0] = static_cast<SHORT>(GetPaperMarginIndex(paperName, 1, 0));
      for (int i = 0; i < 4; ++i) answer[1 + i] = m[i];
      result = 1;
    }
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::DeletePaperMargin(const char* paperName) {
  Sleep(0);
  CTraceScope scope(u"余白の削除", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  CreatePDInfo();
  LONG code = MarginPreamble(*this, paperName, ModuleAdapter());
  int result = 0;
  // Code 0 and -1 are both refused, and drivers with a type detail below 1000 keep their margins:
  // the result is then 0.
  if (code > 0 && qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) >= 1000) {
    std::vector<LONG> entries;
    // With a module, its paper list must be readable and hold the code; without one, the stored
    // list alone decides.
    bool known = !ModuleAdapter() || (ModulePaperEntries(&entries) && Holds(entries, code));
    CAttrMarginList* list = known ? MarginList(master_) : nullptr;
    DWORD index = 0;
    // The index is valid only after a match, so the search has to come first. A negative answer
    // from RemoveItem counts as failure.
    if (list && FindItem(*list, code, &index)) result = list->RemoveItem(index) >= 0 ? 1 : 0;
  }
  scope.TraceResult(u"Result", result);
  return result;
}

// Turns a driver paper code into a zero-based index in the form database. The code is changed only
// on success, and 0 is returned for null, for a code without a row and when none of its spellings
// is found.
int CDrvQvBase::MapPaperCodeToFormIndex(LONG* code) {
  if (!code) return 0;
  // Codes up to 65 are accepted as they are, without a lookup.
  if (*code <= 65) return 1;
  for (const FormNameEntry& f : kFormNames) {
    if (f.code != *code) continue;
    // Positions count from 1, so 120 becomes index 119; 0 or less means this spelling is unknown,
    // and the next row with the same code is tried.
    int position = GetFormDBPaperID(plat::Utf16ToAnsi(f.form).c_str());
    if (position > 0) {
      *code = position - 1;
      return 1;
    }
  }
  return 0;
}
