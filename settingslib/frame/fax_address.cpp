// The fax address services of the printer object: the address book's count and entries in their client
// forms, the send sheet, the clean-up before the book is written, and the address memory block.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

namespace {

constexpr DWORD kBookId = 0xCF02;
constexpr DWORD kTitleId = 0xA001;
constexpr DWORD kCommentId = 0xA002;
constexpr DWORD kDataVersionId = 257;
constexpr LONG kSplitVersion = 21016;

CAttrRecordArray* BookOf(CAttrSet& set) {
  AttrPair* p = set.Find(kBookId);
  return p && p->value && p->value->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(p->value)
                                                                  : nullptr;
}

FaxAddressEntry EntryAt(CAttrRecordArray& book, LONG i) {
  FaxAddressEntry e{};
  if (const BYTE* at = book.GetItem(i)) std::memcpy(&e, at, sizeof e);
  return e;
}

// Copies at most `limit` bytes of a field's text (ended by its zero or its size) into `out` of `outSize`.
template <size_t N, size_t M>
void CopyText(char (&out)[M], const char (&field)[N], size_t limit = M - 1) {
  size_t n = std::min({strnlen(field, N), limit, M - 1});
  std::memcpy(out, field, n);
  out[n] = 0;
}

// The code's mapped value, or false when the code has none.
bool MapCode(LONG code, std::initializer_list<std::pair<LONG, SHORT>> map, SHORT* out) {
  for (const auto& [from, to] : map)
    if (from == code) {
      *out = to;
      return true;
    }
  return false;
}

// The first fields of both client forms from `mode` on, which are laid out alike.
template <class Info>
bool FillCommon(Info* info, const FaxAddressEntry& e) {
  if (!MapCode(e.mode, {{0, 1}, {1, 2}, {2, 3}}, &info->mode)) return false;
  info->mailboxSend = e.sendMode == 1 ? 1 : 2;
  info->mailbox = e.mailbox;
  CopyText(info->mailboxText, e.mailboxText, 5);
  if (e.sendMode < 0 || e.sendMode > 2) return false;
  info->relaySend = e.sendMode == 2 ? 1 : 2;
  info->relayId = e.relayId;
  info->printAtRelay = e.printAtRelay == 1 ? 1 : 2;
  CopyText(info->broadcast, e.broadcast);
  return true;
}

// Leading decimal digits as a number (0 without any; no sign).
long LeadingNumber(std::string_view s) {
  return static_cast<long>(
      decimal::Read(s, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None}).value);
}

// A short-dial number outside the ranges of the smaller short-dial book.
bool ShortDialOutOfRange(const FaxAddressEntry& e) {
  std::string number(e.number, strnlen(e.number, sizeof e.number));
  if (number.find('*') != std::string::npos) {
    long v = LeadingNumber(std::string_view(number).substr(0, 2));
    return v < 0 || v > 50;
  }
  long v = LeadingNumber(number);
  return v < 1 || v > 500;
}

void PutText16(std::vector<BYTE>& out, size_t unit, size_t units, const char* text, size_t size) {
  std::u16string w = plat::AnsiToUtf16(std::string_view(text, strnlen(text, size)));
  if (w.size() > units - 1) w.resize(units - 1);
  std::memcpy(out.data() + unit * 2, w.data(), w.size() * 2);
}

void PutUnit(std::vector<BYTE>& out, size_t unit, SHORT value) { std::memcpy(out.data() + unit * 2, &value, 2); }

}  // namespace

std::vector<BYTE> WideFaxEntry(const FaxAddressEntry& e, size_t entrySize) {
  std::vector<BYTE> out(std::max(entrySize, fax_memory::kWideEntry), 0);
  PutUnit(out, 0, e.kind);
  PutText16(out, 1, 129, e.number, sizeof e.number);
  PutUnit(out, 130, e.line);
  PutText16(out, 131, 41, e.name, sizeof e.name);
  PutText16(out, 172, 83, e.addInfo, sizeof e.addInfo);
  PutUnit(out, 255, e.mode);
  PutUnit(out, 256, e.sendMode);
  PutUnit(out, 257, e.mailbox);
  PutText16(out, 258, 9, e.mailboxText, sizeof e.mailboxText);
  PutUnit(out, 267, e.relayId);
  PutUnit(out, 268, e.printAtRelay);
  PutText16(out, 269, 60, e.broadcast, sizeof e.broadcast);
  PutText16(out, 329, 21, e.subAddress, sizeof e.subAddress);
  PutText16(out, 350, 21, e.subPassword, sizeof e.subPassword);
  out.resize(entrySize);
  return out;
}

LONG CDrvQvBase::GetFaxAddressNum() {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報数取得", u"CDrvQvBase::GetFaxAddressNum()", owner_, logFlags_);
  if (kind_ != 101 && kind_ != 102) return 1;
  CreatePDInfo();
  int count = 0;
  if (!GetData(&count, kind_ == 102 ? 0xC005 : 380)) count = 0;
  CAttrRecordArray* book = BookOf(master_);
  LONG capacity = book ? book->count() : GetMaxFaxAddressCount();
  LONG n = std::clamp<LONG>(count, 0, capacity);
  scope.TraceNumber(u"Result", n);
  return n;
}

int CDrvQvBase::GetFaxAddressInfo(FaxAddressInfo* info, LONG number) {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報取得", u"CDrvQvBase::GetFaxAddressInfo()", owner_, logFlags_);
  if (kind_ != 101 && kind_ != 102) return 1;
  if (!initialised_ || !info) return 0;
  CreatePDInfo();
  int version = 0;
  if (GetData(&version, kDataVersionId) && version >= kSplitVersion) return 0;
  CAttrRecordArray* book = BookOf(master_);
  if (!book || number < 1 || number > GetFaxAddressNum()) return 0;
  FaxAddressEntry e = EntryAt(*book, number - 1);
  CopyText(info->number, e.number, 100);
  if (!MapCode(e.line, {{0, 1}, {1, 2}, {2, 3}}, &info->line)) return 0;
  CopyText(info->name, e.name);
  CopyText(info->addInfo, e.addInfo);
  if (!FillCommon(info, e)) return 0;
  info->plainEntry = e.kind == 0 ? 1 : 2;
  CopyText(info->subAddress, e.subAddress);
  CopyText(info->subPassword, e.subPassword);
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::GetFaxAddressInfo2(FaxAddressInfo2* info, LONG number) {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報取得", u"CDrvQvBase::GetFaxAddressInfo2()", owner_, logFlags_);
  if (kind_ != 101) return 1;
  if (!initialised_ || !info) return 0;
  CreatePDInfo();
  CAttrRecordArray* book = BookOf(master_);
  if (!book || number < 1 || number > GetFaxAddressNum()) return 0;
  FaxAddressEntry e = EntryAt(*book, number - 1);
  CopyText(info->number, e.number, e.kind == 2 ? 128 : 100);
  if (!MapCode(e.line, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, &info->line)) return 0;
  CopyText(info->name, e.name);
  CopyText(info->addInfo, e.addInfo);
  if (!FillCommon(info, e)) return 0;
  if (!MapCode(e.kind, {{0, 1}, {1, 2}, {2, 3}}, &info->kind)) return 0;
  CopyText(info->subAddress, e.subAddress);
  CopyText(info->subPassword, e.subPassword);
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::GetFaxSendSheet(FaxSendSheet* sheet) {
  Sleep(0);
  CTraceScope scope(u"FAX送信シート情報取得", u"CDrvQvBase::GetFaxSendSheet()", owner_, logFlags_);
  if (kind_ != 101) return 1;
  if (!initialised_ || !sheet) return 0;
  CreatePDInfo();
  int version = 0;
  GetData(&version, kDataVersionId);
  using Map = std::initializer_list<std::pair<LONG, SHORT>>;
  auto code = [&](SHORT& field, DWORD id, Map map) {
    int v = 0;
    if (GetData(&v, id) && !MapCode(v, map, &field)) field = 0;
  };
  auto value = [&](SHORT& field, DWORD id) {
    SHORT v = 0;
    if (GetData(&v, id)) field = v;
  };
  auto text = [&](auto& field, DWORD id) { GetData(field, static_cast<int>(sizeof field), id); };
  const Map yesNo = {{1, 1}, {0, 2}};
  code(sheet->sendSheet, 376, yesNo);
  code(sheet->addSelfHeader, 1043, yesNo);
  code(sheet->sheetLanguage, 524, {{0, 1}, {1, 2}});
  code(sheet->addInfoSuffix, 528, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  code(sheet->nameSuffix, 527, {{0, 1}, {1, 3}, {2, 2}, {3, 4}});
  code(sheet->sendStyle, 379, {{1, 2}, {0, 1}});
  text(sheet->pageCount, 525);
  text(sheet->title, kTitleId);
  text(sheet->comment, kCommentId);
  text(sheet->multiSendName, 526);
  if (version < kSplitVersion)
    code(sheet->sheetType, 377, {{0, 1}, {1, 2}});
  else
    code(sheet->sheetType, 377, {{0, 1}, {1, 2}, {2, 3}});
  text(sheet->formName, 378);
  text(sheet->entryName, 539);
  code(sheet->line, 516, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  text(sheet->name, 517);
  text(sheet->addInfo, 518);
  code(sheet->mode, 530, {{0, 1}, {1, 2}, {2, 3}});
  code(sheet->mailboxSend, 531, {{0, 2}, {1, 1}, {2, 2}});
  value(sheet->mailbox, 532);
  text(sheet->mailboxText, 533);
  code(sheet->relaySend, 531, {{0, 2}, {1, 2}, {2, 1}});
  value(sheet->relayId, 534);
  code(sheet->printAtRelay, 535, {{1, 1}, {0, 2}});
  text(sheet->broadcast, 536);
  code(sheet->kind, 514, {{0, 1}, {1, 2}, {2, 3}});
  text(sheet->subAddress, 537);
  text(sheet->subPassword, 538);
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::DeleteFaxAddressInfo() {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報削除", u"CDrvQvBase::DeleteFaxAddressInfo()", owner_, logFlags_);
  if (kind_ != 101 && kind_ != 102) return 0;
  CreatePDInfo();
  for (DWORD item : {374u, 375u}) {
    char path[129] = {};
    if (!GetData(path, sizeof path, item)) continue;
    // Only a file of the fax folder is deleted; any other path in the driver data is left alone.
    if (path[0]) faxfiles::Remove(path);
    SetData("", item);
  }
  if (CAttrRecordArray* book = BookOf(master_)) book->Clear();
  // A driver list the module kept fails the deletion (one it does not keep has nothing to keep); the rest is
  // still cleared and saved.
  bool listCleared = true;
  if (auto* adapter = dynamic_cast<CDdmDllAdapter*>(masterData_))
    if (adapter->capabilities().accessibleData[0] && adapter->functions().DeleteAllData) {
      const int rc = adapter->functions().DeleteAllData(adapter->session(), 5);
      listCleared = rc == kDdmOk || rc == kDdmNotSupported;
    }
  const DWORD countId = kind_ == 102 ? 0xC005 : 380;
  int counted = SetData(0, countId);
  // The cleared book, its count and the emptied paths go into the driver data before it is saved: the save
  // alone keeps what the data held, and the book would come back with the next object.
  if (masterData_) {
    DdmItemList all, cleared;
    StoreAttributeSet(&master_, &all);
    for (DWORD id : {kBookId, countId, 374u, 375u})
      if (const DdmItemValue* v = all.Find(id)) cleared.Append(v->accessId, v->valueClass, v->bytes.data(), v->size());
    masterData_->RunItemTable(kDdmAccessWrite, &cleared, 1);
  }
  int saved = SaveMaster();
  int result = counted && saved && listCleared ? 1 : 0;
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::UpdateAddressInfo() {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報の更新 CDrvQvBase::UpdateAddressInfo()", u"", owner_, logFlags_);
  if (kind_ != 101) return 1;
  if (!initialised_) return 0;
  auto read = [&](DWORD id) {
    int v = 0;
    return GetData(&v, id) ? v : 0;
  };
  int wideShort = read(785), plainOption = read(797), longOption = read(827), rangeOption = read(826);
  read(572);
  int version = read(kDataVersionId);
  int count = read(380);
  CAttrRecordArray* book = BookOf(master_);
  if (!book) return 1;
  count = std::clamp<int>(count, 0, book->count());
  bool split = version >= kSplitVersion;
  for (int i = count - 1; i >= 0; --i) {
    FaxAddressEntry e = EntryAt(*book, i);
    bool drop = false;
    if (split && e.kind == 0 && !CheckDataVersionOption(plainOption, rangeOption, static_cast<DWORD>(version)))
      drop = true;
    else if (split && e.kind == 2 && longOption == 0)
      drop = true;
    else if (e.kind == 1 && wideShort == 0 && (!split || rangeOption == 2) && ShortDialOutOfRange(e))
      drop = true;
    if (drop) {
      book->RemoveItem(i);
      --count;
    }
  }
  SetData(count, 380);
  if (split) SetData(rangeOption, 572);
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::SetFaxShowDialog(int show) {
  Sleep(0);
  CTraceScope scope(u"送信確認ダイアログの表示/非表示指定", u"CDrvQvBase::SetFaxShowDialog()", owner_, logFlags_);
  if (kind_ == 101 || kind_ == 102) faxDialogSuppressed_ = show ? 0 : 1;
  return 1;
}

int CDrvQvBase::GetFaxAddressMem(std::vector<BYTE>* block, DWORD* size) {
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::GetFaxAddressMem()", u"", owner_, logFlags_);
  if (!block || !size) return 0;
  block->clear();
  *size = 0;
  int stored = 0;
  GetData(&stored, kind_ == 102 ? 0xC005 : 380);
  std::string title, comment;
  if (const AttrPair* p = working_.Find(kTitleId); p && p->value && p->value->GetType() == kAttrString)
    title = static_cast<CAttrStringValue*>(p->value)->text();
  if (const AttrPair* p = working_.Find(kCommentId); p && p->value && p->value->GetType() == kAttrString)
    comment = static_cast<CAttrStringValue*>(p->value)->text();
  CAttrRecordArray* book = nullptr;
  try {
    if (kind_ == 102 || (osCode_ & 0x100)) {
      if (osCode_ & 0x100) scope.Trace(u"Win9x");
      for (int attempt = 1; attempt <= 10 && !book; ++attempt) {
        scope.TraceNumber(u"Get Fax Address. retry", attempt);
        book = BookOf(master_);
        if (!book) Sleep(100);
      }
      LONG count = std::clamp<LONG>(stored, 0, book ? book->count() : GetMaxFaxAddressCount());
      std::vector<BYTE> out(fax_memory::kHeader + sizeof(FaxAddressEntry) * static_cast<size_t>(count), 0);
      std::memcpy(out.data(), fax_memory::kTag, sizeof fax_memory::kTag);
      SHORT n = static_cast<SHORT>(count);
      std::memcpy(out.data() + fax_memory::kCountAt, &n, 2);
      std::memcpy(out.data() + fax_memory::kTitleAt, title.data(), std::min(title.size(), fax_memory::kTitleSize - 1));
      std::memcpy(out.data() + fax_memory::kCommentAt, comment.data(),
                  std::min(comment.size(), fax_memory::kCommentSize - 1));
      if (book)
        for (LONG i = 0; i < count; ++i)
          std::memcpy(out.data() + fax_memory::kHeader + sizeof(FaxAddressEntry) * static_cast<size_t>(i),
                      book->GetItem(i), sizeof(FaxAddressEntry));
      *block = std::move(out);
    } else {
      book = BookOf(master_);
      LONG count = std::clamp<LONG>(stored, 0, book ? book->count() : GetMaxFaxAddressCount());
      size_t entrySize = driverVersion_ < 0x02090000 ? fax_memory::kWideEntry : fax_memory::kWideEntryLater;
      std::vector<BYTE> out(fax_memory::kWideHeader + entrySize * static_cast<size_t>(count), 0);
      std::u16string tag = plat::AnsiToUtf16(fax_memory::kTag);
      std::memcpy(out.data(), tag.data(), tag.size() * 2);
      SHORT n = static_cast<SHORT>(count);
      std::memcpy(out.data() + fax_memory::kWideCountAt, &n, 2);
      auto wide = [&](size_t at, const std::string& text, size_t units) {
        std::u16string w = plat::AnsiToUtf16(text);
        if (w.size() > units - 1) w.resize(units - 1);
        std::memcpy(out.data() + at, w.data(), w.size() * 2);
      };
      wide(fax_memory::kWideTitleAt, title, fax_memory::kTitleSize);
      wide(fax_memory::kWideCommentAt, comment, fax_memory::kCommentSize);
      if (book)
        for (LONG i = 0; i < count; ++i) {
          std::vector<BYTE> entry = WideFaxEntry(EntryAt(*book, i), entrySize);
          std::memcpy(out.data() + fax_memory::kWideHeader + entrySize * static_cast<size_t>(i), entry.data(),
                      entrySize);
        }
      *block = std::move(out);
    }
  } catch (const std::bad_alloc&) {
    block->clear();
    return 0;
  }
  *size = static_cast<DWORD>(block->size());
  return 0;
}
