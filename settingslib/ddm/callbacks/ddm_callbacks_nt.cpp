/*
 * Converts stored driver values to and from 32-bit, ANSI text and block items. Size operations
 * answer a byte length, reads go from the stored bytes to the item and writes go back. The paper
 * callbacks fetch the printer's spooler form names, treat a stored number as a 1-based position in
 * that list and match the name against a paper table. Some writes are held back on Windows NT 4.0
 * or by other items of the walk's list. The callbacks that take one argument record can also reach
 * the data object, through which Propagate copies a value into other items' blocks.
 */
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/ddm/callbacks/ddm_callback_util.h"
#include "settingslib/ddm/callbacks/ddm_paper_forms.h"
#include "settingslib/ddm/callbacks/ddm_paper_tables_nt.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_sys.h"

using namespace ddmcb;

namespace {

// Text item that carries the form name between callbacks: some look a paper up by it, others add
// it after finding the form through a table.
constexpr DWORD kFormNameItem = 0x13;

bool IsSize(int op) { return op == kCbItemSize || op == kCbStoredSize; }
bool IsNt4() { return CallbackOsCode() == kOsCodeNt4; }

// Goes through memcpy, so the value may have any alignment; the caller must have checked for four
// bytes of room.
LONG ValueOf(const void* value) {
  LONG v = 0;
  std::memcpy(&v, value, 4);
  return v;
}
void SetValue(void* value, LONG v) { std::memcpy(value, &v, 4); }

// A stored integer of `width` bytes (2 or 4) and a 32-bit item, with their rooms checked.
bool IntSides(BYTE* stored, void* value, size_t width) {
  return stored && value && StoredRoom(stored) >= width && ValueRoom(value) >= 4;
}
LONG LoadStored(const BYTE* stored, size_t width) {
  return width == 2 ? static_cast<LONG>(Get16(stored)) : static_cast<LONG>(Get32(stored));
}
void StoreStored(BYTE* stored, size_t width, LONG v) {
  if (width == 2)
    Put16(stored, static_cast<WORD>(v));
  else
    Put32(stored, static_cast<DWORD>(v));
}

// Copies both ways; `skipWrite` decides on writing whether the stored value stays.
template <class SkipWrite>
int GuardedCopy(int operation, BYTE* stored, void* value, size_t width, int sizeAnswer, SkipWrite skipWrite) {
  // The answer is passed in apart from the copy width, since some callers report a size other than
  // the width they copy.
  if (IsSize(operation)) return sizeAnswer;
  if (!IntSides(stored, value, width)) return 0;
  if (operation == kCbRead) {
    SetValue(value, LoadStored(stored, width));
    return 1;
  }
  if (operation != kCbWrite) return 0;
  // Three answers are possible: negative fails the write, positive keeps the stored value but
  // reports success, and zero stores the item.
  int skip = skipWrite(ValueOf(value));
  if (skip < 0) return 0;
  if (!skip) StoreStored(stored, width, ValueOf(value));
  return 1;
}

// 1 when item `id` holds `v` on NT 4.0, 0 when not, -1 (failure) when the item is missing there.
int Nt4ItemIs(DdmItemList* list, DWORD id, LONG v, bool missingFails) {
  // On other systems the list is not consulted at all, so a missing item can fail a write on NT
  // 4.0 alone.
  if (!IsNt4()) return 0;
  LONG item = 0;
  if (!ItemInt(list, id, &item)) return missingFails ? -1 : 0;
  return item == v ? 1 : 0;
}

// Gives an empty name when the chosen source has none; the callers go on with that instead of a
// failure code.
std::string DriverNameOf(const char* printerName, DdmItemList* list, bool fromList) {
  std::string name;
  if (fromList) {
    ItemText(list, kDdmIdDriverName, &name);
    return name;
  }
  if (printerName) GetPrinterDriverNameText(printerName, name);
  return name;
}

}  // namespace

// Paper by spooler form.

int ConvertPaperByForm(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                       void* value) {
  return PaperByForm(PaperRules1(), printerName, list, operation, stored, value);
}

int ConvertPaperByForm2(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                        void* value) {
  return PaperByForm(PaperRules2(), printerName, list, operation, stored, value);
}

int ConvertPaperByFlatList(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                           void* value) {
  if (IsSize(operation)) return 2;
  if ((operation != kCbRead && operation != kCbWrite) || StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  std::vector<std::u16string> forms;
  if (!SpoolerFormNames(printerName, 0, &forms)) return 0;
  DdmPaperRow row = FlatPaperList();
  // A failed read or write leaves the item and the stored form as they were.
  if (operation == kCbRead) {
    WORD raw = Get16(stored);
    int index = static_cast<int>(raw) - 1;
    // Numbers up to 66 are handed on as paper numbers, and so is a number past the end of the form
    // list. A stored 67 is index 66 and is looked up through the name of the 67th form.
    if (index > 65 && index < static_cast<int>(forms.size())) {
      WORD paper = 0;
      // A listed form that the table does not know fails the read, because its position would mean
      // nothing as a paper number.
      if (!PaperOfForm(row, forms[static_cast<size_t>(index)], &paper)) return 0;
      SetValue(value, paper);
      return 1;
    }
    SetValue(value, raw);
    return 1;
  }
  LONG item = ValueOf(value);
  // The same border as on reading, applied to the low 16 bits: papers 0 to 66 are stored directly
  // and need no form.
  if (static_cast<int>(static_cast<WORD>(item)) - 1 <= 65) {
    Put16(stored, static_cast<WORD>(item));
    return 1;
  }
  std::string given;
  std::u16string name;
  bool fromItem = ItemText(list, kFormNameItem, &given);
  // A form name already in the list wins over the table and is cut to 31 UTF-16 units.
  if (fromItem) {
    name = plat::AnsiToUtf16(given).substr(0, 31);
  } else if (const char* f = FormOfPaper(row, static_cast<WORD>(item))) {
    name = plat::Utf8ToUtf16(f);
  } else {
    return 0;
  }
  int pos = FindFormByName(forms, name);
  if (pos < 0) return 0;
  Put16(stored, static_cast<WORD>(pos + 1));
  // Only a name that came from the table is added, as the other one was in the list already.
  if (!fromItem) AddTextIfAbsent(list, kFormNameItem, plat::Utf16ToAnsi(name));
  return 1;
}

namespace {

int PaperByForm3(const char* printerName, DdmItemList* list, int operation, BYTE* stored, void* value, bool mapped) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if ((operation != kCbRead && operation != kCbWrite) || StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  std::vector<std::u16string> forms;
  if (!SpoolerFormNames(printerName, 0, &forms)) return 0;
  DdmPaperRow row = OemDefaultPaperRow();
  if (operation == kCbRead) {
    LONG raw = Get16(stored);
    if (mapped) {
      LONG count = 0;
      const DdmValuePair* map = TrayStoredMap(&count);
      // The map works on a copy, so the raw number is still at hand for the form lookup when the
      // map has no entry.
      LONG v = raw;
      if (MapItemValue(0, map, count, &v)) {
        SetValue(value, v);
        return 1;
      }
    }
    // The raw number goes in first as the fallback; a form with a known paper replaces it below. A
    // read therefore succeeds for unknown numbers too.
    SetValue(value, raw);
    int index = static_cast<int>(raw) - 1;
    WORD paper = 0;
    if (index >= 0 && index < static_cast<int>(forms.size()) && PaperOfForm(row, forms[static_cast<size_t>(index)], &paper))
      SetValue(value, paper);
    return 1;
  }
  LONG item = ValueOf(value);
  // Writing follows the same pattern: the paper number is stored first and gives way to the form's
  // position when the printer has that form.
  Put16(stored, static_cast<WORD>(item));
  if (const char* f = FormOfPaper(row, static_cast<WORD>(item))) {
    std::u16string name = plat::Utf8ToUtf16(f);
    int pos = FindFormByName(forms, name);
    if (pos >= 0) {
      Put16(stored, static_cast<WORD>(pos + 1));
      AddTextIfAbsent(list, kFormNameItem, plat::Utf16ToAnsi(name));
    }
  }
  return 1;
}

int TrayPaper(const char* printerName, DdmItemList* list, int operation, BYTE* stored, void* value, DWORD nameA,
              DWORD nameB, bool letters) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if ((operation != kCbRead && operation != kCbWrite) || StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  std::vector<std::u16string> forms;
  if (!SpoolerFormNames(printerName, 0, &forms)) return 0;
  DdmPaperRow row = TrayPaperList();
  if (operation == kCbRead) {
    WORD n = Get16(stored);
    // The two character codes are tested before the lookup, since 'E' is 69 and '[' is 91 and
    // either would otherwise be taken for a form position.
    if (letters && (n == 'E' || n == '[')) {
      SetValue(value, n == 'E' ? 272 : 273);
      return 1;
    }
    if (n != 0 && n <= forms.size()) {
      std::u16string name = forms[n - 1u];
      // The loop runs through the whole table, so the last matching row decides when several rows
      // share a form name. Without a match the item keeps its value and the read still succeeds.
      for (size_t i = 0; i < row.count; ++i)
        if (plat::Utf8ToUtf16(row.pairs[i].form) == name) SetValue(value, row.pairs[i].paper);
    }
    return 1;
  }
  LONG item = ValueOf(value);
  Put16(stored, static_cast<WORD>(item));
  const char* f = FormOfPaper(row, static_cast<WORD>(item));
  if (!f) return 1;
  // Paper 0 keeps its stored 0 and skips the form search, but its table name is still added to
  // both name items below.
  if (item != 0) {
    int pos = FindFormByName(forms, plat::Utf8ToUtf16(f));
    // When the printer lacks the form, the plain paper number stays stored and neither name item
    // is added.
    if (pos < 0) return 1;
    Put16(stored, static_cast<WORD>(pos + 1));
  }
  std::string ansi = plat::Utf16ToAnsi(plat::Utf8ToUtf16(f));
  AddTextIfAbsent(list, nameA, ansi);
  AddTextIfAbsent(list, nameB, ansi);
  return 1;
}

}  // namespace

int ConvertPaperByForm3(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                        void* value) {
  return PaperByForm3(printerName, list, operation, stored, value, false);
}

int ConvertPaperByForm3Mapped(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                              void* value) {
  return PaperByForm3(printerName, list, operation, stored, value, true);
}

int ConvertTrayPaperA(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                      void* value) {
  return TrayPaper(printerName, list, operation, stored, value, 134, 186, false);
}

int ConvertTrayPaperB(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                      void* value) {
  return TrayPaper(printerName, list, operation, stored, value, 118, 313, true);
}

int ConvertZgbPaper(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                    void* value) {
  if (IsSize(operation)) return 1;
  if ((operation != kCbRead && operation != kCbWrite) || StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  LONG mapCount = 0;
  const DdmValuePair* map = ZgbPaperMap(&mapCount);
  // The session's driver-name item, or the printer's driver where the list has none (the printer object's
  // writes).
  std::string driver = DriverNameOf(printerName, list, true);
  if (!FindItemValue(list, kDdmIdDriverName)) driver = DriverNameOf(printerName, list, false);
  const ZgbDriverRow* row = ZgbDriverPapers(driver);
  DdmPaperRow user = ZgbUserPapers();
  if (operation == kCbRead) {
    LONG v = Get16(stored);
    // Numbers in the fixed map need no name. Other papers can be told only by the form name item,
    // so the read fails when the list has none.
    if (MapItemValue(0, map, mapCount, &v)) {
      SetValue(value, v);
      return 1;
    }
    std::string name;
    if (!ItemText(list, kFormNameItem, &name)) return 0;
    std::u16string wide = plat::AnsiToUtf16(name);
    WORD paper = 0;
    // The driver's own table is asked before the user papers, so it decides for a name found in
    // both. A driver without a row goes straight to the user papers.
    if ((row && PaperOfForm(row->papers, wide, &paper)) || PaperOfForm(user, wide, &paper)) {
      SetValue(value, paper);
      return 1;
    }
    return 0;
  }
  LONG v = ValueOf(value);
  if (MapItemValue(1, map, mapCount, &v)) {
    Put16(stored, static_cast<WORD>(v));
    return 1;
  }
  std::u16string name;
  const char* f = row ? FormOfPaper(row->papers, static_cast<WORD>(v)) : nullptr;
  if (f) {
    name = plat::Utf8ToUtf16(f);
  } else if (const char* u = FormOfPaper(user, static_cast<WORD>(v))) {
    // User papers are listed without the driver's prefix, which has to be put in front to get the
    // name the spooler knows.
    const char* prefix = ZgbFormPrefix(driver);
    if (!prefix) return 0;
    name = plat::Utf8ToUtf16(std::string(prefix) + u);
  } else {
    return 0;
  }
  std::vector<std::u16string> forms;
  if (!SpoolerFormNames(printerName, 0, &forms)) return 0;
  // This search compares names exactly, letter case included.
  auto it = std::find(forms.begin(), forms.end(), name);
  if (it == forms.end()) return 0;
  // Positions are stored from 1, so the first form is 1. The failures above return before the
  // stored number is touched.
  Put16(stored, static_cast<WORD>(it - forms.begin() + 1));
  return 1;
}

namespace {

int UserFormSize(const char* printerName, int operation, DWORD accessId, BYTE* stored, void* value, bool width) {
  if (IsSize(operation)) return 1;
  if ((operation != kCbRead && operation != kCbWrite) || StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  // A write keeps the number in the stored bytes and does not touch the spooler form; a read asks
  // the spooler first.
  if (operation == kCbWrite) {
    Put16(stored, static_cast<WORD>(ValueOf(value)));
    return 1;
  }
  DWORD id = accessId & 0xFFFF;
  // Ten ids each serve widths, 1311 to 1320, and lengths, 1321 to 1330. Id 1313 is the third width
  // and asks for the form whose name ends in 3.
  DWORD first = width ? 1311 : 1321;
  if (id < first || id > first + 9) return 0;
  std::u16string form = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(id - first + 1));
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return 0;
  DWORD need = 0;
  int result = 0;
  // The first call passes no buffer and only asks for the size. When it fails without naming one,
  // there is no form to read and the stored number is used instead.
  if (!GetFormW(h, form.c_str(), 1, nullptr, 0, &need) && need == 0) {
    SetValue(value, Get16(stored));
    result = 1;
  } else if (need >= sizeof(FORM_INFO_1W)) {
    std::vector<BYTE> buf(need);
    if (GetFormW(h, form.c_str(), 1, buf.data(), need, &need)) {
      const auto* f = reinterpret_cast<const FORM_INFO_1W*>(buf.data());
      // FORM_INFO_1 gives sizes in thousandths of a millimetre, so the division yields tenths:
      // 210000 becomes 2100.
      SetValue(value, (width ? f->Size.cx : f->Size.cy) / 100);
      result = 1;
    }
  }
  // The branches above record their result instead of returning, so that the handle is closed here
  // for each of them.
  ClosePrinter(h);
  return result;
}

}  // namespace

int ConvertUserFormWidth(const char* printerName, DdmItemList*, int operation, DWORD accessId, BYTE* stored, int,
                         void* value) {
  return UserFormSize(printerName, operation, accessId, stored, value, true);
}

int ConvertUserFormLength(const char* printerName, DdmItemList*, int operation, DWORD accessId, BYTE* stored, int,
                          void* value) {
  return UserFormSize(printerName, operation, accessId, stored, value, false);
}

int ConvertLogFont(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kStored = 92;
  if (operation == kCbItemSize) return static_cast<int>(kLogFontSize);
  if (operation == kCbStoredSize) return static_cast<int>(kStored);
  if ((operation != kCbRead && operation != kCbWrite) || !stored || !value || StoredRoom(stored) < kStored ||
      ValueRoom(value) < kLogFontSize)
    return 0;
  auto* font = static_cast<BYTE*>(value);
  if (operation == kCbRead) {
    // The first 28 bytes are the same in both forms; only the face name differs, 32 ANSI bytes
    // against 32 UTF-16 characters, which makes 60 and 92 bytes.
    std::memcpy(font, stored, 28);
    // At most 31 bytes leave room for the terminator. A double-byte name may thus keep no more
    // than 15 characters, since none is split.
    PutAnsiField(font + 28, 32, WideField(stored + 28, 32), 31);
  } else {
    std::memcpy(stored, font, 28);
    PutWideField(stored + 28, 32, AnsiField(font + 28, 32), 31);
  }
  return 1;
}

// Windows NT 4.0 guards.

int CopyUnlessNt4Value(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  // The written value itself decides: on NT 4.0 a 2 is not stored, and the caller still sees
  // success.
  return GuardedCopy(operation, stored, value, 4, 4, [](LONG v) { return IsNt4() && v == 2 ? 1 : 0; });
}

int CopyUnlessNt4Item22(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  // Here item 22 decides whatever value is written. On NT 4.0 the write fails when the list lacks
  // that item.
  return GuardedCopy(operation, stored, value, 4, 4, [&](LONG) { return Nt4ItemIs(list, 22, 2, true); });
}

int CopyShortUnlessNt4Value(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return GuardedCopy(operation, stored, value, 2, 2, [](LONG v) { return IsNt4() && v == 3 ? 1 : 0; });
}

int CopyShortUnlessNt4Item293(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                              void* value) {
  // The 16-bit counterpart, decided by item 293 holding 3, with the same failure on NT 4.0 when
  // the item is missing.
  return GuardedCopy(operation, stored, value, 2, 2, [&](LONG) { return Nt4ItemIs(list, 293, 3, true); });
}

int CopyZgbUnlessNt4Value(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return GuardedCopy(operation, stored, value, 4, 1, [](LONG v) { return IsNt4() && v == 2 ? 1 : 0; });
}

int CopyZgbUnlessNt4Item22(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return GuardedCopy(operation, stored, value, 2, 1, [&](LONG) { return Nt4ItemIs(list, 22, 2, true); });
}

int ShiftZgbTray(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (IsSize(operation)) return 1;
  if ((operation != kCbRead && operation != kCbWrite) || !IntSides(stored, value, 2)) return 0;
  bool nt4 = IsNt4();
  if (operation == kCbRead) {
    LONG v = Get16(stored);
    if (nt4) {
      std::string driver;
      if (!printerName || !GetPrinterDriverNameText(printerName, driver)) return 0;
      int threshold = ZgbTrayThreshold(driver);
      // On NT 4.0 the numbers from the threshold on are one lower in the stored form. With a
      // threshold of 5, a stored 5 reads as 6, and a written 6 is stored as 5 again. A threshold
      // of 0 means no shift.
      if (threshold && v >= threshold) ++v;
    }
    SetValue(value, v);
    return 1;
  }
  LONG v = ValueOf(value);
  if (!nt4) {
    Put16(stored, static_cast<WORD>(v));
    return 1;
  }
  LONG i22 = 0;
  if (!ItemInt(list, 22, &i22)) return 0;
  // With item 22 at 2 the stored tray stays as it is and the write reports success.
  if (i22 == 2) return 1;
  std::string driver;
  // Unlike the read, a write does not fail without a driver name; the threshold is then looked up
  // with an empty one.
  if (printerName) GetPrinterDriverNameText(printerName, driver);
  int threshold = ZgbTrayThreshold(driver);
  if (threshold && v >= threshold) --v;
  Put16(stored, static_cast<WORD>(v));
  return 1;
}

namespace {

int SwitchedText(DdmItemList* list, int operation, BYTE* stored, void* value, bool second) {
  constexpr size_t kStored = 258, kItem = 129;
  // Both size questions get the stored size, 129 UTF-16 characters or 258 bytes, although a read
  // fills only 129 bytes of the item.
  if (IsSize(operation)) return static_cast<int>(kStored);
  if (!stored || !value || StoredRoom(stored) < kStored) return 0;
  if (operation == kCbRead) {
    if (ValueRoom(value) < kItem) return 0;
    PutAnsiField(static_cast<BYTE*>(value), kItem, WideField(stored, kItem), kItem - 1);
    return 1;
  }
  if (operation != kCbWrite) return 0;
  LONG s471 = 0, s472 = 0, s473 = 0;
  if (!ItemInt(list, 471, &s471)) return 0;
  bool write = s471 != 0;
  if (second) {
    if (!ItemInt(list, 472, &s472) || !ItemInt(list, 473, &s473)) return 0;
    // The text is kept out when 472 is clear, or when 471 is clear while 473 is set. So 471 = 0,
    // 472 = 1, 473 = 0 writes it, and changing 473 to 1 does not.
    write = !(s472 == 0 || (s471 == 0 && s473 != 0));
  }
  // Clearing comes after the switch lookups, so a missing switch fails with the old text intact,
  // while a refused text leaves zeros and succeeds.
  std::memset(stored, 0, kStored);
  if (write) PutWideField(stored, kItem, AnsiField(static_cast<BYTE*>(value), std::min(kItem, ValueRoom(value))), kItem - 1);
  return 1;
}

}  // namespace

int ConvertSwitchedText(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return SwitchedText(list, operation, stored, value, false);
}

int ConvertSwitchedText2(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return SwitchedText(list, operation, stored, value, true);
}

int SplitPackedBytes(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int, void* value) {
  DWORD id = accessId & 0xFFFF;
  // These four ids each lead a group of three consecutive items, so id + 1 and id + 2 belong to
  // the same stored word.
  if (id != 392 && id != 395 && id != 398 && id != 401) return 0;
  if (IsSize(operation)) return 4;
  if (!IntSides(stored, value, 4)) return 0;
  if (operation == kCbRead) {
    DWORD s = Get32(stored);
    SetValue(value, static_cast<LONG>(s & 0xFF));
    // The parts keep their place in the word and are not shifted down: 0x332211 gives 0x11 here,
    // 0x2200 for the next item and 0x330000 for the one after. Items already in the list are not
    // overwritten.
    AddIntIfAbsent(list, id + 1, static_cast<LONG>(s & 0xFF00));
    AddIntIfAbsent(list, id + 2, static_cast<LONG>(s & 0xFF0000));
    return 1;
  }
  if (operation != kCbWrite) return 0;
  LONG a = 0, b = 0;
  // Both companions must be in the list, or the word stays unchanged; it cannot be put together
  // from the leading item alone.
  if (!ItemInt(list, id + 1, &a) || !ItemInt(list, id + 2, &b)) return 0;
  // Each part is masked to its own byte, so stray bits of one item cannot reach another's, and the
  // top byte is stored as zero.
  Put32(stored, (static_cast<DWORD>(ValueOf(value)) & 0xFF) | (static_cast<DWORD>(a) & 0xFF00) |
                    (static_cast<DWORD>(b) & 0xFF0000));
  return 1;
}

int GuardUserPaperWow64(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (IsSize(operation)) return 4;
  if (!IntSides(stored, value, 2)) return 0;
  if (operation == kCbRead) {
    SetValue(value, Get16(stored));
    return 1;
  }
  if (operation != kCbWrite) return 0;
  LONG model = 0;
  LONG v = ValueOf(value);
  // The write needs the model code.
  if (!ItemInt(list, 0x411, &model)) return 0;
  // The guard covers four model codes, and those only in a 32-bit process on 64-bit Windows. There
  // a nonzero paper is stored as 0 and a zero leaves the stored number alone; both count as
  // success.
  bool guarded = (static_cast<WORD>(model) == 1316 || static_cast<WORD>(model) == 1317 ||
                  static_cast<WORD>(model) == 1905 || static_cast<WORD>(model) == 1906) &&
                 IsWow64();
  if (!guarded)
    Put16(stored, static_cast<WORD>(v));
  else if (v != 0)
    Put16(stored, 0);
  return 1;
}

int ConvertTwoBitField(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr DWORD kBit21 = 1u << 21, kBit22 = 1u << 22;
  if (IsSize(operation)) return 4;
  if (!IntSides(stored, value, 4)) return 0;
  DWORD s = Get32(stored);
  if (operation == kCbRead) {
    DWORD bits = (s >> 21) & 3;
    // Both bits set has no item value of its own and reads as 0, like both clear.
    SetValue(value, bits == 1 ? 1 : bits == 2 ? 2 : 0);
    return 1;
  }
  if (operation != kCbWrite) return 0;
  LONG v = ValueOf(value);
  if (v < 0 || v > 2) return 0;
  // Only bits 21 and 22 change; the other bits of the word belong to other settings and must
  // survive. Value 1 sets 0x200000 and value 2 sets 0x400000.
  s &= ~(kBit21 | kBit22);
  if (v == 1) s |= kBit21;
  if (v == 2) s |= kBit22;
  Put32(stored, s);
  return 1;
}

// Multi-string tables.

namespace {

// The strings of a multi-string list in [at, at + bytes): zero-terminated, ended by an empty one or the end.
std::vector<std::u16string> WideStrings(const BYTE* at, size_t bytes) {
  std::vector<std::u16string> out;
  // An odd last byte is no whole character and is ignored.
  size_t chars = bytes / 2, i = 0;
  while (i < chars) {
    std::u16string s;
    while (i < chars && Get16(at + 2 * i)) s.push_back(static_cast<char16_t>(Get16(at + 2 * i++)));
    if (s.empty()) break;
    out.push_back(std::move(s));
    // Steps over the terminator. After a last string without one, the index passes the end and the
    // loop stops.
    ++i;
  }
  return out;
}

std::vector<std::string> AnsiStrings(const BYTE* at, size_t bytes) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < bytes) {
    // The scan is limited to the bytes left, so a last string without its zero is taken up to the
    // end.
    size_t n = strnlen(reinterpret_cast<const char*>(at + i), bytes - i);
    if (n == 0) break;
    out.emplace_back(reinterpret_cast<const char*>(at + i), n);
    i += n + 1;
  }
  return out;
}

// The table bytes of a block {length, strings}: the length clamped to the room, 0 for an empty table.
size_t TableBytes(const BYTE* block, size_t room) {
  if (!block || room < 4) return 0;
  size_t len = std::min<size_t>(Get32(block), room);
  // A length of 4 covers only the length word, so at least one byte must follow before the block
  // counts as a table.
  return len < 5 ? 0 : len - 4;
}

// Each string gets its zero, but the empty string that closes a table is left to the caller: the
// block form adds one, the record form does not.
std::string AnsiRun(const std::vector<std::u16string>& strings) {
  std::string run;
  for (const std::u16string& s : strings) {
    run += plat::Utf16ToAnsi(s);
    run.push_back('\0');
  }
  return run;
}

std::u16string WideRun(const std::vector<std::string>& strings) {
  std::u16string run;
  for (const std::string& s : strings) {
    run += plat::AnsiToUtf16(s);
    run.push_back(u'\0');
  }
  return run;
}

}  // namespace

int ConvertMultiStringToAnsi(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  auto* item = static_cast<BYTE*>(value);
  size_t storedRoom = StoredRoom(stored), itemRoom = ValueRoom(value);
  switch (operation) {
    case kCbItemSize: {
      if (!stored || storedRoom < 4) return 0;
      size_t n = TableBytes(stored, storedRoom);
      // 5 is the length word plus the closing zero byte. For the strings AB and C the run is 5
      // bytes and the item 10.
      return n == 0 ? 4 : static_cast<int>(5 + AnsiRun(WideStrings(stored + 4, n)).size());
    }
    case kCbStoredSize: {
      if (!item || itemRoom < 4) return 0;
      size_t n = TableBytes(item, itemRoom);
      // The closing zero takes two bytes here, hence 6: the same two strings need 6 + 2 * 5 = 16
      // stored bytes.
      return n == 0 ? 4 : static_cast<int>(6 + 2 * WideRun(AnsiStrings(item + 4, n)).size());
    }
    case kCbRead: {
      if (!stored || storedRoom < 4 || !item || itemRoom < 4) return 0;
      size_t n = TableBytes(stored, storedRoom);
      std::string run = n ? AnsiRun(WideStrings(stored + 4, n)) : std::string();
      size_t total = n == 0 ? 4 : 5 + run.size();
      // The total is compared before the first byte is written, so a target that is too small
      // stays unchanged.
      if (total > itemRoom) return 0;
      Put32(item, static_cast<DWORD>(total));
      std::memcpy(item + 4, run.data(), run.size());
      // An empty table is the length word alone and gets no closing zero, which would lie outside
      // its stated length.
      if (n) item[4 + run.size()] = 0;
      return 1;
    }
    case kCbWrite: {
      if (!stored || storedRoom < 4 || !item || itemRoom < 4) return 0;
      size_t n = TableBytes(item, itemRoom);
      std::u16string run = n ? WideRun(AnsiStrings(item + 4, n)) : std::u16string();
      size_t total = n == 0 ? 4 : 6 + 2 * run.size();
      if (total > storedRoom) return 0;
      Put32(stored, static_cast<DWORD>(total));
      for (size_t i = 0; i < run.size(); ++i) Put16(stored + 4 + 2 * i, static_cast<WORD>(run[i]));
      if (n) Put16(stored + 4 + 2 * run.size(), 0);
      return 1;
    }
    default:
      return 0;
  }
}

int ConvertMultiStringRecord(DdmItemCallbackArgs* a) {
  if (!a) return 0;
  // A size that is zero or negative counts as no bytes, and a larger one is cut to the room.
  size_t storedBytes = a->stored ? std::min<size_t>(a->storedSize > 0 ? static_cast<size_t>(a->storedSize) : 0,
                                                   StoredRoom(a->stored))
                                 : 0;
  size_t itemBytes = a->value ? std::min<size_t>(a->valueSize > 0 ? static_cast<size_t>(a->valueSize) : 0,
                                                ValueRoom(a->value))
                              : 0;
  auto* item = static_cast<BYTE*>(a->value);
  switch (a->operation) {
    case kCbItemSize:
    case kCbRead: {
      if (!a->stored || (a->operation == kCbRead && !item)) return 0;
      std::string run = AnsiRun(WideStrings(a->stored, storedBytes));
      if (a->operation == kCbRead) {
        if (run.size() > itemBytes) return 0;
        std::memcpy(item, run.data(), run.size());
      }
      // This form answers the byte length for the size question and for the copy alike, where the
      // block form answers 1 for a copy. An empty table therefore gives 0.
      return static_cast<int>(run.size());
    }
    case kCbStoredSize:
    case kCbWrite: {
      if (!item || (a->operation == kCbWrite && !a->stored)) return 0;
      std::u16string run = WideRun(AnsiStrings(item, itemBytes));
      if (a->operation == kCbWrite) {
        if (run.size() * 2 > storedBytes) return 0;
        for (size_t i = 0; i < run.size(); ++i) Put16(a->stored + 2 * i, static_cast<WORD>(run[i]));
      }
      return static_cast<int>(run.size() * 2);
    }
    default:
      return 0;
  }
}

// Margins and SP information.

int ConvertPaperMargins(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kStored = 20, kItem = 18;
  auto* item = static_cast<BYTE*>(value);
  size_t storedRoom = StoredRoom(stored), itemRoom = ValueRoom(value);
  auto records = [](const BYTE* block, size_t room, size_t record) -> size_t {
    return block && room >= 8 ? std::min<size_t>(Get32(block + 4), (room - 8) / record) : 0;
  };
  switch (operation) {
    case kCbItemSize:
      return stored && storedRoom >= 8 ? static_cast<int>(8 + records(stored, storedRoom, kStored) * kItem) : 0;
    case kCbStoredSize:
      return item && itemRoom >= 8 ? static_cast<int>(8 + records(item, itemRoom, kItem) * kStored) : 0;
    case kCbRead: {
      if (!stored || storedRoom < 8 || !item || itemRoom < 8) return 0;
      // The smaller side sets the number of records, so a short target gets the first ones and a
      // count to match.
      size_t n = std::min(records(stored, storedRoom, kStored), (itemRoom - 8) / kItem);
      for (size_t i = 0; i < n; ++i) {
        Put16(item + 8 + i * kItem, static_cast<WORD>(Get32(stored + 8 + i * kStored)));
        // The four values keep their order here and move as one 16-byte run, unlike
        // ConvertMarginRecords6, which swaps the last two. Only the id changes its width, from 32
        // to 16 bits.
        std::memcpy(item + 10 + i * kItem, stored + 12 + i * kStored, 16);
      }
      Put32(item, static_cast<DWORD>(8 + n * kItem));
      Put32(item + 4, static_cast<DWORD>(n));
      return 1;
    }
    case kCbWrite: {
      if (!stored || storedRoom < 8 || !item || itemRoom < 8) return 0;
      size_t n = std::min(records(item, itemRoom, kItem), (storedRoom - 8) / kStored);
      for (size_t i = 0; i < n; ++i) {
        Put32(stored + 8 + i * kStored, Get16(item + 8 + i * kItem));
        std::memcpy(stored + 12 + i * kStored, item + 10 + i * kItem, 16);
      }
      Put32(stored, static_cast<DWORD>(8 + n * kStored));
      Put32(stored + 4, static_cast<DWORD>(n));
      return 1;
    }
    default:
      return 0;
  }
}

int ConvertSpInfo(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kHeader = 20;
  // A record's bytes {header, payload}; 0 when the bytes hold no whole header.
  auto recordBytes = [](const BYTE* r, size_t room) -> size_t {
    if (!r || room < kHeader) return 0;
    // The word at offset 16 counts the payload without the 20-byte header. In a room of 50, a
    // payload length of 100 gives a record of 50 bytes.
    return std::min<size_t>(kHeader + Get32(r + 16), room);
  };
  auto* item = static_cast<BYTE*>(value);
  if (operation == kCbItemSize) return static_cast<int>(recordBytes(stored, StoredRoom(stored)));
  if (operation == kCbStoredSize) return static_cast<int>(recordBytes(item, ValueRoom(value)));
  if (operation != kCbRead && operation != kCbWrite) return 0;
  const BYTE* from = operation == kCbRead ? stored : item;
  BYTE* to = operation == kCbRead ? item : stored;
  size_t n = recordBytes(from, operation == kCbRead ? StoredRoom(stored) : ValueRoom(value));
  size_t toRoom = operation == kCbRead ? ValueRoom(value) : StoredRoom(stored);
  if (n == 0 || !to || toRoom < n) return 0;
  std::memcpy(to, from, n);
  // Written again because the record may have been cut: 50 bytes copied leave a payload length of
  // 30.
  Put32(to + 16, static_cast<DWORD>(n - kHeader));
  return 1;
}

// Value propagation (record form).

namespace {

// Offsets by the item's place in its group of four.
constexpr size_t kPropagateOffsets[4] = {4, 96, 8, 92};

bool WriteInto(CDdmDataBase* data, DWORD target, size_t offset, LONG v) {
  if (!data) return false;
  // The target's descriptor names its block, and LocateBlock finds the bytes of that block in the
  // data object.
  const DdmItemDescriptor* d = data->FindDescriptor(target);
  if (!d) return false;
  DdmBlockRef ref = data->LocateBlock(1, d->location, d->blockId);
  if (!ref || d->position < ref.origin) return false;
  size_t at = static_cast<size_t>(d->position - ref.origin) + offset;
  // The first test keeps the subtraction in the second from wrapping around, so four bytes must
  // really lie between the place and the block's end.
  if (at > ref.size || ref.size - at < 4) return false;
  Put32(ref.data + at, static_cast<DWORD>(v));
  return true;
}

int Propagate(DdmItemCallbackArgs* a, DWORD firstId, const DWORD* targets, size_t targetCount, bool onlyThird) {
  if (!a) return 0;
  if (IsSize(a->operation)) return 4;
  // A record without a positive size is bounded by the room alone, not treated as empty as in
  // ConvertMultiStringRecord.
  size_t room = a->stored ? std::min<size_t>(StoredRoom(a->stored), a->storedSize > 0 ? static_cast<size_t>(a->storedSize) : SIZE_MAX) : 0;
  if (!a->stored || !a->value || room < 4 || ValueRoom(a->value) < 4) return 0;
  if (a->operation == kCbRead) {
    std::memcpy(a->value, a->stored, 4);
    return 1;
  }
  if (a->operation != kCbWrite) return 0;
  LONG v = ValueOf(a->value);
  Put32(a->stored, static_cast<DWORD>(v));
  DWORD id = a->accessId & 0xFFFF;
  // The place in the group picks the offset: id 0x303 with a first id of 0x301 is place 2 and
  // gives offset 8.
  size_t offset = kPropagateOffsets[(id - firstId) & 3];
  for (size_t i = 0; i < targetCount; ++i) {
    if (onlyThird && i != 2) continue;
    // The result is ignored on purpose of the return value below: the item's own store has
    // succeeded, and a target without a descriptor or room is passed over.
    WriteInto(a->dataObject, targets[i], offset, v);
  }
  return 1;
}

}  // namespace

int PropagateHalftoneValue(DdmItemCallbackArgs* a) {
  static constexpr DWORD kTargets[] = {612, 611, 610, 609};
  // Two id ranges share the targets, and the first id of the right one is needed for the place in
  // the group. A missing record is refused inside Propagate.
  DWORD first = a && (a->accessId & 0xFFFF) >= 0x340 ? 0x340 : 0x301;
  return Propagate(a, first, kTargets, 4, false);
}

int PropagateModelHalftoneValue(DdmItemCallbackArgs* a) {
  static constexpr DWORD kTargets[] = {524, 523, 522, 521};
  bool single = false;
  if (a) {
    // The session's driver-name item, or the printer's driver where the list has none.
    std::string driver = DriverNameOf(a->printerName, a->list, FindItemValue(a->list, kDdmIdDriverName) != nullptr);
    std::string model = HalftoneSingleTargetDriver();
    // True when the driver name is the beginning of the model name or equal to it. An empty name
    // would match any model and is ruled out first. The value then goes to the third target, 522,
    // alone.
    single = !driver.empty() && model.compare(0, driver.size(), driver) == 0;
  }
  return Propagate(a, 0x250, kTargets, 4, single);
}

int PropagateHalftoneValue519(DdmItemCallbackArgs* a) {
  static constexpr DWORD kTargets[] = {519};
  return Propagate(a, 0x254, kTargets, 1, false);
}

int ReadUiOpenSwitch(DdmItemCallbackArgs* a) {
  if (!a) return 0;
  if (IsSize(a->operation)) return 4;
  if (!a->value || ValueRoom(a->value) < 4) return 0;
  if (a->operation == kCbWrite) {
    if (!a->stored || StoredRoom(a->stored) < 4) return 0;
    std::memcpy(a->stored, a->value, 4);
    return 1;
  }
  if (a->operation != kCbRead) return 0;
  // A four-byte record already holds the switch; with any other size the value is read from the
  // printer's own data.
  if (a->storedSize == 4) {
    if (!a->stored || StoredRoom(a->stored) < 4) return 0;
    std::memcpy(a->value, a->stored, 4);
    return 1;
  }
  HANDLE h = ddm::OpenPrinterAnsi(a->printerName ? a->printerName : "", PRINTER_ACCESS_USE, true);
  if (!h) return 0;
  std::vector<BYTE> data;
  DWORD type = 0;
  bool ok = ddm::GetPrinterDataAnsi(h, "TRAVUSK_UIOpen", &type, data) == ERROR_SUCCESS && data.size() >= 4;
  // Closed before the result is tested, so the failure return does not leave the handle open.
  ClosePrinter(h);
  if (!ok) return 0;
  std::memcpy(a->value, data.data(), 4);
  return 1;
}
