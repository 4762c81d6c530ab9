// User-defined forms of the printer object: numbered user papers, named and per-user forms, the form
// database of module drivers, and the output paper length of the trimming rules.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/common/paper_units.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

namespace {

// Both paths are relative to HKEY_CURRENT_USER; CustomFormsKey chooses between them by driver
// category.
constexpr const char* kMakerForms = "Software\\Halvern Pellago\\QV Print Driver Data\\CustomForms";
constexpr const char* kOemForms = "Software\\Zorvek\\Zorvek Print Driver Data\\CustomForms";
constexpr DWORD kMaxCustomForms = 20;

// SetForm registers and GetForm looks up the spooler form under this name, for example ユーザー定義3 for
// paper 3. A change here would leave forms already registered out of reach.
std::u16string UserFormName(int n) { return u"ユーザー定義" + plat::AnsiToUtf16(std::to_string(n)); }

struct UserPaperItems {
  DWORD shortEdge, longEdge, name;
};

// The item numbers lie in two separate blocks. Paper 10 gives 1320, 1330 and 1340, while paper 11
// gives 1430, 1536 and 1546. The number is not checked here, so callers must keep it within 1 to
// 20.
UserPaperItems ItemsOf(int n) {
  if (n <= 10) return {static_cast<DWORD>(1310 + n), static_cast<DWORD>(1320 + n), static_cast<DWORD>(1330 + n)};
  return {static_cast<DWORD>(1419 + n), static_cast<DWORD>(1525 + n), static_cast<DWORD>(1535 + n)};
}

// Owns one spooler handle for a scope. A failed open leaves it null, which callers test through
// get() and the destructor skips.
class Printer {
 public:
  Printer(const char* name, bool forUse) {
    // With forUse the open asks for use access only; otherwise null defaults are passed and the
    // spooler decides the access.
    PRINTER_DEFAULTSA d{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterA(name, &h_, forUse ? &d : nullptr)) h_ = nullptr;
  }
  ~Printer() {
    if (h_) ClosePrinter(h_);
  }
  // A copy would close the same handle twice.
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  HANDLE get() const { return h_; }

 private:
  HANDLE h_ = nullptr;
};

// AddForm (its answer ignored), then SetForm with the same record: SetForm's answer.
int PutSpoolerForm(const char* printerName, const std::u16string& name, LONG cx, LONG cy) {
  Printer p(printerName, false);
  if (!p.get()) return 0;
  // FORM_INFO_1W takes a pointer to writable text, so the name is copied; the copy must outlive
  // both spooler calls.
  std::u16string n = name;
  // The imageable area equals the whole sheet, so the form has no margins.
  FORM_INFO_1W form{FORM_USER, n.data(), {cx, cy}, {0, 0, cx, cy}};
  // Adding fails when the name already exists, which is why its answer does not count: the SetForm
  // that follows gives an existing form the new size.
  AddFormW(p.get(), 1, reinterpret_cast<LPBYTE>(&form));
  return SetFormW(p.get(), n.c_str(), 1, reinterpret_cast<LPBYTE>(&form)) ? 1 : 0;
}

// The spooler's forms of the printer (level 1), empty when the enumeration fails.
std::vector<BYTE> EnumSpoolerForms(const char* printerName, DWORD* count) {
  *count = 0;
  Printer p(printerName, true);
  if (!p.get()) return {};
  DWORD needed = 0, returned = 0;
  // This call has no buffer and is expected to fail; it is made for the byte count in needed.
  EnumFormsW(p.get(), 1, nullptr, 0, &needed, &returned);
  if (!needed) return {};
  // The records come first and their pName pointers lead into the same buffer, so callers must
  // keep the vector alive while they read names.
  std::vector<BYTE> buffer(needed);
  if (!EnumFormsW(p.get(), 1, buffer.data(), needed, &needed, &returned)) return {};
  *count = returned;
  return buffer;
}

}  // namespace

// Each UTF-16 unit becomes four lowercase hex digits, so "A4" gives "00410034". The result holds
// no backslash, which a registry key name could not contain.
std::string EncodeCustomFormName(std::u16string_view name) {
  std::string out;
  char digits[5];
  for (char16_t c : name) {
    std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(c));
    out += digits;
  }
  return out;
}

// Checks and converts the size first, then stores it in up to three places: the spooler form, the
// printer's items and the master data. Sizes are kept in tenths of a millimetre in the items and
// in thousandths in the spooler form.
int CDrvQvBase::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の登録 CDrvQvBase::SetForm()", u"", owner_, logFlags_);
  if (!initialised_ || qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) > 1000) return 0;
  if (n < 1 || n > 20) return 0;  // the items exist for papers 1 to 20 only
  // Every exit of this method after this call goes through EndFunction.
  CreatePDInfo();
  const char* text = name ? name : "";
  // A null name counts as empty and is allowed. The limit of 14 is in bytes, so double-byte
  // characters use it up twice as fast.
  if ((unit != 1 && unit != 2) || std::strlen(text) > 14) {
    EndFunction();
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  // Unit 1 is already in tenths of a millimetre. Unit 2 is in hundredths of an inch: 1100, or 11
  // inches, becomes 2794.
  if (unit == 2) {
    longEdge = HundredthsInchToTenthsMm(longEdge);
    shortEdge = HundredthsInchToTenthsMm(shortEdge);
  }
  // A size whose spooler form would not fit 32 bits is no paper.
  LONG formShort = 0, formLong = 0;
  // Both conversions are done before the first write, so a refused size changes nothing stored. An
  // edge of 2794 gives 279400 for the spooler.
  if (!TenthsMmToThousandths(shortEdge, &formShort) || !TenthsMmToThousandths(longEdge, &formLong)) {
    EndFunction();
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  // Without bit 0x200 there is no spooler form and the step counts as done. A failure here does
  // not stop the item writes below.
  int result = osCode_ & 0x200 ? PutSpoolerForm(printerName_, UserFormName(n), formShort, formLong) : 1;
  UserPaperItems items = ItemsOf(n);
  // The bitwise and does not short-circuit, so every write and the final save are tried even after
  // a failure. The result stays 1 only if each step returns a value with its lowest bit set.
  result &= WriteItemValue(shortEdge, items.shortEdge);
  result &= WriteItemValue(longEdge, items.longEdge);
  result &= WriteItemPair(text, 4, items.name);
  result &= SetData(text, items.name);
  result &= SetData(static_cast<int>(shortEdge), items.shortEdge);
  result &= SetData(static_cast<int>(longEdge), items.longEdge);
  result &= SaveMaster();
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

// The named counterpart of SetForm: the name replaces the number, no items are written, and the
// size goes either to the registry or to the spooler.
int CDrvQvBase::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の登録 CDrvQvBase::SetForm_HJVer6()", u"", owner_, logFlags_);
  if (!initialised_ || qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) < 1000) return 0;
  CreatePDInfo();
  size_t len = name ? std::strlen(name) : 0;
  // Unlike in SetForm a name is required, because it is the form's only identity; null counts as
  // length 0 and is refused.
  if ((unit != 1 && unit != 2) || len < 1 || len > 31) {
    EndFunction();
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  if (unit == 2) {
    length = HundredthsInchToTenthsMm(length);
    width = HundredthsInchToTenthsMm(width);
  }
  // The values are replaced in place, so from here on both are in thousandths of a millimetre, for
  // the registry as well as for the spooler: 2970 becomes 297000.
  if (!TenthsMmToThousandths(length, &length) || !TenthsMmToThousandths(width, &width)) {
    EndFunction();
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  if (sharing == 2) return RegisterCustomForm(length, width, name);
  // The width becomes cx and the length cy, the reverse of this method's parameter order.
  int result = osCode_ & 0x200 ? PutSpoolerForm(printerName_, plat::AnsiToUtf16(name), width, length) : 1;
  result &= SaveMaster();
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

std::string CDrvQvBase::CustomFormsKey() {
  // Starting at -1 makes a category that was never filled in select kMakerForms.
  LONG category = -1;
  qvPAPI_CheckDriverType(printerName_, &category);
  return category == 7 ? kOemForms : kMakerForms;
}

int CDrvQvBase::RegisterCustomForm(LONG length, LONG width, const char* name) {
  if (!name) return 0;
  HKEY key = nullptr;
  // The driver's setup makes the key; without it there is no place for the form.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, CustomFormsKey().c_str(), 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE,
                    &key) != ERROR_SUCCESS)
    return 0;
  std::string encoded = EncodeCustomFormName(plat::AnsiToUtf16(name));
  DWORD i = 0;
  // The loop ends at the form's own key or at the end of the list, so i is either the position of
  // the match or the number of keys present.
  for (;; ++i) {
    char sub[256];
    DWORD size = sizeof sub;
    const LONG rc = RegEnumKeyExA(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr);
    // A name longer than the buffer is not the form's, but it is one of the forms counted.
    if (rc == ERROR_MORE_DATA) continue;
    if (rc != ERROR_SUCCESS) break;
    // Registry key names ignore case, so the comparison does too.
    if (strcasecmp(sub, encoded.c_str()) == 0) break;
  }
  // With 20 keys present a new name leaves i at 20 and is refused, while a name found at position
  // 7 goes on and is updated.
  if (i >= kMaxCustomForms) {
    RegCloseKey(key);
    return 0;
  }
  HKEY form = nullptr;
  int result = 0;
  // This opens the key if it exists and creates it otherwise, so one path serves both new and
  // changed forms.
  if (RegCreateKeyExA(key, encoded.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &form, nullptr) == ERROR_SUCCESS) {
    DWORD l = static_cast<DWORD>(length), w = static_cast<DWORD>(width);
    bool ok = RegSetValueExA(form, "FormLength", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&l), 4) ==
                  ERROR_SUCCESS &&
              RegSetValueExA(form, "FormWidth", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&w), 4) == ERROR_SUCCESS;
    RegCloseKey(form);
    if (ok) {
      result = 1;
    } else {
      // A form needs both of its values, so a key that could not be filled is not left behind. Its
      // handle is already closed at this point.
      RegDeleteKeyA(key, encoded.c_str());
    }
  }
  RegCloseKey(key);
  return result;
}

int CDrvQvBase::DeleteForm_HJVer6(const char* name, int sharing) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の削除 CDrvQvBase::DeleteForm_HJVer6()", u"", owner_, logFlags_);
  if (!initialised_ || !name || qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) < 1000) return 0;
  CreatePDInfo();
  bool ok = false;
  if (sharing == 2) {
    HKEY key = nullptr;
    std::string path = CustomFormsKey() + "\\";
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, &key) ==
        ERROR_SUCCESS) {
      // The key name must be encoded exactly as RegisterCustomForm encoded it, or the form is not
      // found.
      ok = RegDeleteKeyA(key, EncodeCustomFormName(plat::AnsiToUtf16(name)).c_str()) == ERROR_SUCCESS;
      RegCloseKey(key);
    }
  } else {
    // The handle is closed at the end of this block, before the driver data is saved. A printer
    // that does not open leaves ok false.
    Printer p(printerName_, false);
    ok = p.get() && DeleteFormW(p.get(), plat::AnsiToUtf16(name).c_str());
  }
  if (!ok) return 0;
  // The form is gone either way; driver data that could not be saved fails the call.
  const int saved = SaveMaster();
  EndFunction();
  return saved ? 1 : 0;
}

// Reads a numbered paper from the spooler when bit 0x200 is set and from the master data
// otherwise. Both give edges in tenths of a millimetre; the name is filled in by the spooler
// branch only.
int CDrvQvBase::GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の取得 CDrvQvBase::GetForm()", u"", owner_, logFlags_);
  if (!initialised_ || !longEdge || !shortEdge || n < 1 || n > 20) return 0;
  CreatePDInfo();
  int result = 1;
  // The failure code is held here and set at the very end, because closing the printer and tracing
  // could overwrite it.
  DWORD error = ERROR_SUCCESS;
  if (osCode_ & 0x200) {
    Printer p(printerName_, false);
    std::u16string form = UserFormName(n);
    DWORD needed = 0;
    // A call for the size alone; needed stays 0 when the form does not exist.
    if (p.get()) GetFormW(p.get(), form.c_str(), 1, nullptr, 0, &needed);
    if (!needed) {
      // No such form (or no printer): nothing is read, the outputs stay as they are.
      error = p.get() ? ERROR_INVALID_FORM_NAME : GetLastError();
      result = 0;
    } else {
      std::vector<BYTE> buffer(needed);
      if (GetFormW(p.get(), form.c_str(), 1, buffer.data(), needed, &needed)) {
        // The spooler's thousandths are divided by 100, so 297000 becomes 2970. Taking the larger
        // and the smaller side makes the answer independent of the form's orientation.
        const auto* f = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
        if (name && nameSize) lstrcpynA(name, plat::Utf16ToAnsi(f->pName ? f->pName : u"").c_str(), static_cast<int>(nameSize));
        *longEdge = std::max(f->Size.cx, f->Size.cy) / 100;
        *shortEdge = std::min(f->Size.cx, f->Size.cy) / 100;
      } else {
        if (name && nameSize) name[0] = 0;
        *longEdge = *shortEdge = 0;
        error = GetLastError();
        result = 0;
      }
    }
  } else {
    UserPaperItems items = ItemsOf(n);
    const AttrPair* s = master_.Find(items.shortEdge);
    const AttrPair* l = master_.Find(items.longEdge);
    // The type is checked before the casts, since a static_cast would not notice a value of
    // another kind. If either edge is missing, neither output is written.
    if (s && l && s->value && l->value && s->value->GetType() == kAttrInt && l->value->GetType() == kAttrInt) {
      *shortEdge = static_cast<const CAttrIntValue*>(s->value)->GetValue();
      *longEdge = static_cast<const CAttrIntValue*>(l->value)->GetValue();
    } else {
      result = 0;
    }
  }
  scope.TraceResult(u"Result", result);
  if (error != ERROR_SUCCESS) SetLastError(error);
  return result;
}

int CDrvQvBase::CheckUserFormSize(int lowest, int highest, const LONG mmBounds[4], const LONG inchBounds[4], int n,
                                  LONG longEdge, LONG shortEdge, int unit) {
  // The number range binds only drivers with a detail below 1000; for the others n is ignored and
  // the size alone decides.
  if ((n < lowest || n > highest) && qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) < 1000) return 0;
  const LONG* b = unit == 1 ? mmBounds : inchBounds;
  if (!b) return 0;
  // The bounds are ordered as longest edge minimum and maximum, then shortest edge minimum and
  // maximum, and all four are inclusive.
  if (longEdge < b[0] || longEdge > b[1] || shortEdge < b[2] || shortEdge > b[3]) return 0;
  return longEdge >= shortEdge ? 1 : 0;
}

// Maps paper codes to user papers: 262 to 266 give 1 to 5, and 287 to 301 give 6 to 20. 0 means
// the code is not a user paper.
int CDrvQvBase::GetUserFormIndex(LONG code) {
  if (code >= 262 && code <= 266) return static_cast<int>(code - 261);
  if (code >= 287 && code <= 301) return static_cast<int>(code - 281);
  return 0;
}

// Rebuilds data block 1500 from the form names the driver's module reports. It works only when the
// master data comes from a module adapter that offers GetSupportNameList.
int CDrvQvBase::LoadFormDB() {
  auto* adapter = dynamic_cast<CDdmDllAdapter*>(masterData_);
  if (!adapter || !adapter->functions().GetSupportNameList) return 0;
  const auto& fn = adapter->functions();
  DWORD size = 0;
  // The first call only asks for the size; anything below 2 bytes cannot hold a name and its
  // closing zero.
  fn.GetSupportNameList(adapter->session(), 4, &size, nullptr);
  if (size < 2) return 0;
  std::vector<char> list(size + 1, 0);  // one more zero: the list ends even when the module's does not
  if (fn.GetSupportNameList(adapter->session(), 4, &size, list.data()) != 1) return 0;
  DdmDataBlock* block = masterData_->FindDataBlock(1500);
  if (!block) return 0;
  std::vector<std::string> entries;
  // The names lie one after another, each closed by a zero, and an empty name ends the list.
  for (const char* p = list.data(); p < list.data() + list.size() - 1 && *p; p += std::strlen(p) + 1)
    entries.emplace_back(p);
  // The block is an 8-byte header, holding the total size and the count, followed by 20 bytes for
  // each form; three forms take 68 bytes.
  DWORD total = 8 + 20 * static_cast<DWORD>(entries.size());
  block->buffer.assign(total, 0);
  block->size = total;
  DWORD count = static_cast<DWORD>(entries.size());
  std::memcpy(block->buffer.data(), &total, 4);
  std::memcpy(block->buffer.data() + 4, &count, 4);
  BYTE* r = block->buffer.data() + 8;
  for (const std::string& e : entries) {
    // The module is pointed at this entry before its values are read.
    if (fn.AccessibleData) fn.AccessibleData(adapter->session(), 4, e.c_str(), 0);
    const LONG id = static_cast<LONG>(decimal::Read(e, {decimal::Blanks::All, decimal::Past::Clamp32}).value);
    // Items 545 to 548 are read in their order into the record's fields 547, 548, 546, 545.
    LONG record[5] = {id, 0, 0, 0, 0};
    static constexpr struct {
      int item, field;
    } kItems[] = {{545, 4}, {546, 3}, {547, 1}, {548, 2}};
    // Without GetValue the record keeps its zeros and carries the id alone.
    for (const auto& k : kItems)
      if (fn.GetValue) fn.GetValue(adapter->session(), k.item, &record[k.field]);
    // The record's five fields must fill exactly the 20 bytes counted in total, or the later
    // records would shift and run past the buffer.
    std::memcpy(r, record, sizeof record);
    r += sizeof record;
  }
  return 1;
}

// Returns the form's position in the spooler's list counted from 1, so that 0 can mean not found.
// It is not a fixed number: adding or deleting forms can move it.
int CDrvQvBase::GetFormDBPaperID(const char* name) {
  Sleep(0);
  CTraceScope scope(u"Form DB 用紙IDの取得 CDrvQvBase::GetFormDBPaperID()", u"", owner_, logFlags_);
  if (!name) return 0;
  DWORD count = 0;
  std::vector<BYTE> forms = EnumSpoolerForms(printerName_, &count);
  std::u16string wanted = plat::AnsiToUtf16(name);
  const auto* f = reinterpret_cast<const FORM_INFO_1W*>(forms.data());
  for (DWORD i = 0; i < count; ++i) {
    // The comparison is exact, including case, and the first match wins.
    if (f[i].pName && wanted == f[i].pName) {
      scope.TraceResult(u"Paper ID", 1);
      return static_cast<int>(i + 1);
    }
  }
  return 0;
}

// The position counts from 0, so an ID from GetFormDBPaperID must be reduced by 1 first.
void CDrvQvBase::GetFormDBPaperName(int position, char* name, size_t nameSize) {
  Sleep(0);
  CTraceScope scope(u"Form DB 用紙名称の取得 CDrvQvBase::GetFormDBPaperName()", u"", owner_, logFlags_);
  DWORD count = 0;
  std::vector<BYTE> forms = EnumSpoolerForms(printerName_, &count);
  // The negative case is tested before the cast, which would turn it into a huge unsigned number.
  // On refusal name is left untouched.
  if (position < 0 || static_cast<DWORD>(position) >= count || !name || !nameSize) {
    scope.TraceResult(u"Result", 0);
    return;
  }
  const auto* f = reinterpret_cast<const FORM_INFO_1W*>(forms.data()) + position;
  std::string text = plat::Utf16ToAnsi(f->pName ? f->pName : u"");
  // A long name is cut to nameSize - 1 bytes and always terminated; the trace below gets the full
  // text.
  lstrcpynA(name, text.c_str(), static_cast<int>(nameSize));
  scope.TracePair(u"Result ", plat::AnsiToUtf16(text));
}

int CDrvQvBase::GetOutputPaperCode(LONG* code) {
  int value = 0;
  if (!code || !GetData(&value, 262)) return 0;
  // A value of 267 in item 262 stands for the code in item 8, which is then used in its place.
  if (value == 267 && !GetData(&value, 8)) return 0;
  *code = value;
  return 1;
}

// Finds the longer edge of the output paper in tenths of a millimetre, from a user paper, from the
// stored custom length or from the spooler's form list, in that order.
int CDrvQvBase::GetOutputPaperLength(LONG* length) {
  LONG code = 0;
  if (!length || !GetOutputPaperCode(&code)) return 0;
  int index = GetUserFormIndex(code);
  if (index == -1) return -1;
  if (index >= 1 && index <= 20) {
    LONG shortEdge = 0;
    return GetForm(index, length, &shortEdge, nullptr, 0) ? 1 : 0;
  }
  if (code == 256) {
    int v = 0;
    // Item 9 is read only when item 556 gives nothing.
    if (!GetData(&v, 556) && !GetData(&v, 9)) return 0;
    *length = v;
    return 1;
  }
  // Codes up to 65 are spooler form positions counted from 1; a named paper's code maps to the 0-based
  // position of its spooler form.
  LONG position = code;
  // The mapping is asked for every remaining code, and its refusal fails even a code up to 65,
  // whose mapped position would be replaced below anyway.
  if (!MapPaperCodeToFormIndex(&position)) return 0;
  if (code <= 65) {
    if (code < 1) return 0;
    // Code 9, for example, is the form at position 8.
    position = code - 1;
  }
  DWORD count = 0;
  std::vector<BYTE> forms = EnumSpoolerForms(printerName_, &count);
  if (position < 0 || static_cast<DWORD>(position) >= count) return 0;
  const auto& f = reinterpret_cast<const FORM_INFO_1W*>(forms.data())[position];
  *length = std::max(f.Size.cx, f.Size.cy) / 100;
  return 1;
}

// When items 828 and 794 are both non-zero, the caller's own numbers stand and nothing is written.
// Otherwise they are derived from x: with half 1485 and x 100, first becomes 100 and second 1385.
int CDrvQvBase::GetTrimmingInputs(LONG halfLength, LONG x, LONG* first, LONG* second) {
  int a = 0, b = 0;
  if (!GetData(&a, 828) || !GetData(&b, 794)) return 0;
  if (a && b) return 1;
  if (first) *first = x;
  if (second) *second = halfLength - x;
  return 1;
}

int CDrvQvBase::CheckTrimmingSizeForRule(SHORT upper, SHORT lower, LONG x, SHORT* value, SHORT* other) {
  if (!value || !other) return 0;
  LONG length = 0;
  int found = GetOutputPaperLength(&length);
  // A result of 0 or -1 is handed on unchanged, so callers can tell the two apart.
  if (found != 1) return found;
  LONG half = length / 2;
  // LONG copies are needed because GetTrimmingInputs writes through LONG pointers; they also
  // supply the incoming values when it writes nothing.
  LONG o = *other, v = *value;
  if (!GetTrimmingInputs(half, x, &o, &v)) return 0;
  *other = static_cast<SHORT>(o);
  *value = static_cast<SHORT>(v);
  LONG d = half - o;
  // The test amounts to lower <= o <= upper. With half 1485, o 100 and limits 150 and 50, d is
  // 1385 and lies between 1335 and 1435, so it becomes the value.
  if (half - upper <= d && d <= half - lower) {
    *value = static_cast<SHORT>(d);
    return 1;
  }
  return 0;
}

int CDrvQvBase::ClampTrimmingSizeForConverter(LONG upper, LONG lower, LONG x, LONG* value, LONG* result,
                                              TrimmingWidth width) {
  if (!value || !result) return 0;
  LONG length = 0;
  if (GetOutputPaperLength(&length) != 1) return 0;
  const LONG half = length / 2;
  // The number is the second input, so without both units it becomes half - x and the amount x; the first
  // input is not the result, which changes only on success.
  LONG first = 0;
  // value is both input and output: it may already hold half - x when the range check below
  // refuses the amount.
  if (!GetTrimmingInputs(half, x, &first, value)) return 0;
  // The range is checked before the amount is narrowed: a number past 16 bits is no trimming of its low bits.
  const int64_t amount = width == TrimmingWidth::kSigned16
                             ? static_cast<SHORT>(half - static_cast<SHORT>(*value))
                             : static_cast<int64_t>(half) - *value;
  // Nothing is moved to the nearest limit; an amount outside the inclusive range fails the call.
  // One that passes lies between two LONG values, so the cast below loses nothing.
  if (amount < lower || amount > upper) return 0;
  *result = static_cast<LONG>(amount);
  return 1;
}
