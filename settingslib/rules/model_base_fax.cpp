// The fax address book and the sender list of the model base: the book into the driver's address list, the
// current sender into the driver's sender list, and the sender list into the attributes and the registry.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_base.h"

namespace {

constexpr DWORD kBookId = 0xCF02;
constexpr DWORD kSendersId = 0xCF03;
constexpr DWORD kSenderTextsId = 0xCF05;
constexpr int kAddressList = 5;
constexpr int kSenderList = 3;
constexpr int kSenderTextList = 7;

constexpr size_t kSenderCount = 10;
constexpr size_t kSenderEntry = 353;
constexpr size_t kSenderText = 129;
constexpr size_t kListHeader = 4;
// A name list larger than this is not read.
constexpr DWORD kNameListLimit = 1u << 20;

constexpr char kSenderKey[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
constexpr char kSenderKey2[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo2";
constexpr char kSenderPrefix[] = "RTN_FAX_SENDER";

// The five texts of a sender entry: item, offset and size in the entry, and offset and characters (with the
// zero) of the wide registry form.
struct SenderField {
  DWORD item;
  size_t at, size;
  size_t wideAt, wideChars;
};
constexpr SenderField kSenderFields[] = {
    {539, 0, 41, 0, 41}, {540, 41, 41, 82, 41}, {541, 82, 209, 164, 209}, {542, 291, 31, 582, 31}, {543, 322, 31, 644, 31},
};
constexpr size_t kWideSender = 706;
constexpr size_t kWideSender2 = 968;

using textfield::AnsiPrefix;

// Zeroes the field and copies the text's start that fits before its zero.
void PutField(BYTE* field, size_t size, const char* text, size_t textLimit) {
  std::memset(field, 0, size);
  const std::string s = AnsiPrefix(text, std::min(textLimit, size - 1));
  std::memcpy(field, s.data(), s.size());
}

// The text as UTF-16 into `chars` characters (the last one the zero) at `at`.
void PutWide(std::vector<BYTE>& out, size_t at, size_t chars, const std::string& ansi) {
  std::u16string w = plat::AnsiToUtf16(ansi);
  if (w.size() > chars - 1) w.resize(chars - 1);
  std::memcpy(out.data() + at, w.data(), w.size() * 2);
}

// The wide registry form of a sender entry: each text from the first bytes of its field, one fewer than the
// field holds.
std::vector<BYTE> WideSender(const BYTE* entry, size_t size) {
  std::vector<BYTE> out(size, 0);
  for (const SenderField& f : kSenderFields)
    PutWide(out, f.wideAt, f.wideChars, AnsiPrefix(reinterpret_cast<const char*>(entry + f.at), f.size - 1));
  return out;
}

// The entries a list block holds, at most ten.
size_t EntriesIn(std::span<const BYTE> block, size_t entrySize) {
  return block.size() > kListHeader ? std::min(kSenderCount, (block.size() - kListHeader) / entrySize) : 0;
}

const BYTE* SenderAt(std::span<const BYTE> senders, size_t i) {
  return senders.data() + kListHeader + kSenderEntry * i;
}

// Rewrites the prefixed values of the key: the old ones deleted, then one value per entry up to the first
// entry without a name. `value` gives entry i's bytes.
template <class Value>
int WriteSenderKey(const char* path, size_t entries, std::span<const BYTE> senders, Value value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 0;
  DWORD values = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                       nullptr) != ERROR_SUCCESS) {
    RegCloseKey(key);
    return 0;
  }
  auto name = [](size_t n) { return std::string(kSenderPrefix) + std::to_string(n); };
  // Every number a list can have used goes, however many values the key holds; a value that is not there
  // needs no deleting (another value of the key, or a gap an earlier failed rewrite left).
  for (DWORD n = 1; n <= std::max<DWORD>(values, kSenderCount); ++n) {
    const LONG rc = RegDeleteValueA(key, name(n).c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
      RegCloseKey(key);
      return 0;
    }
  }
  int result = 1;
  for (size_t i = 0; i < entries; ++i) {
    if (SenderAt(senders, i)[0] == 0) break;
    const std::vector<BYTE> bytes = value(i);
    if (RegSetValueExA(key, name(i + 1).c_str(), 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())) !=
        ERROR_SUCCESS) {
      result = 0;
      break;
    }
  }
  RegCloseKey(key);
  return result;
}

CAttrBinaryValue* BlockOf(CAttrSet& set, DWORD id) {
  AttrPair* p = set.Find(id);
  return p && p->value && p->value->GetType() == kAttrBinary ? static_cast<CAttrBinaryValue*>(p->value) : nullptr;
}

// The entry names of a module list in order, up to the empty name or the end of the answer; `ok` is false
// when the module tells no size.
std::vector<std::string> ListNames(const DdmModuleFunctions& fn, DdmModuleSession session, int list, bool* ok) {
  std::vector<std::string> names;
  DWORD size = 0;
  fn.GetSupportNameList(session, list, &size, nullptr);
  *ok = static_cast<LONG>(size) > 0;
  if (!*ok) return names;
  size = std::min(size, kNameListLimit);
  std::vector<char> buffer(size, 0);
  DWORD got = size;
  fn.GetSupportNameList(session, list, &got, buffer.data());
  const size_t end = std::min<size_t>(got, size);
  for (size_t at = 0; at < end;) {
    const size_t n = strnlen(buffer.data() + at, end - at);
    if (n == 0) break;
    names.emplace_back(buffer.data() + at, n);
    at += n + 1;
  }
  return names;
}

}  // namespace

int CQvDdmBase::MergeFaxAddressEntry() {
  Sleep(0);
  CTraceScope scope(u"CQvDdmBase::MergeFaxAddressEntry()", u"", owner_, logFlags_);
  CDdmDllAdapter* adapter = ModuleAdapter();
  if (kind_ != 101 || !adapter || !adapter->session() || !adapter->capabilities().accessibleData[0]) return 1;
  const DdmModuleFunctions& fn = adapter->functions();
  using namespace fax_record;
  SHORT stored = 0;
  GetData(&stored, 380);

  // The current destination, kept to fill the gaps of the records and to be put back.
  BYTE saved[kSize] = {};
  auto keepShort = [&](DWORD item, Field f) {
    SHORT v = 0;
    GetData(&v, item);
    SetShort(saved, f, v);
  };
  auto keepText = [&](DWORD item, Field f) {
    std::vector<char> text(f.size, 0);
    GetData(text.data(), static_cast<int>(f.size), item);
    SetText(saved, f, text.data());
  };
  keepShort(516, kLine);
  keepShort(530, kMode);
  keepShort(531, kSendMode);
  keepShort(532, kMailbox);
  keepText(533, kMailboxPassword);
  keepShort(534, kRelayId);
  keepShort(535, kPrintAtRelay);
  keepText(536, kBroadcast);
  keepText(537, kSubAddress);
  keepText(538, kSubAddressPassword);

  // A list the module did not clear is not added to (a module without the list has nothing to merge into).
  const int cleared = fn.DeleteAllData ? fn.DeleteAllData(adapter->session(), kAddressList) : kDdmOk;
  if (cleared != kDdmOk && cleared != kDdmNotSupported) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  // Without the address book the emptied list stays empty and the current destination as it is.
  CAttrRecordArray* book = FaxBook();
  if (!book) return 1;
  // The count never reaches past the book.
  const LONG n = std::clamp<LONG>(stored, 0, std::min(book->count(), GetMaxFaxAddressCount()));
  std::vector<BYTE> copy(static_cast<size_t>(std::max<LONG>(GetMaxFaxAddressCount(), n)) * kSize, 0);
  for (LONG i = 0; i < n; ++i) std::memcpy(copy.data() + static_cast<size_t>(i) * kSize, book->GetItem(i), kSize);

  auto writeShort = [&](const BYTE* r, Field f, DWORD item) { WriteItemValue(GetShort(r, f), item); };
  auto writeText = [&](const BYTE* r, Field f, DWORD item) {
    WriteItemPair(GetText(r, f).c_str(), static_cast<int>(f.size), item);
  };
  auto writeDestination = [&](const BYTE* r) {
    writeShort(r, kKind, 514);
    writeText(r, kNumber, 515);
    writeShort(r, kLine, 516);
    writeText(r, kName, 517);
    writeText(r, kAddInfo, 518);
    writeShort(r, kMode, 530);
    writeShort(r, kSendMode, 531);
    writeShort(r, kMailbox, 532);
    writeText(r, kMailboxPassword, 533);
    writeShort(r, kRelayId, 534);
    writeShort(r, kPrintAtRelay, 535);
    writeText(r, kBroadcast, 536);
    writeText(r, kSubAddress, 537);
    writeText(r, kSubAddressPassword, 538);
  };
  // The first entry the module refuses ends the merge; the current destination is put back either way.
  bool applied = true;
  for (LONG i = 0; i < n && applied; ++i) {
    BYTE* r = copy.data() + static_cast<size_t>(i) * kSize;
    if (GetShort(r, kMailbox) == 0) SetShort(r, kMailbox, GetShort(saved, kMailbox));
    if (GetShort(r, kRelayId) == 0) SetShort(r, kRelayId, GetShort(saved, kRelayId));
    writeDestination(r);
    if (!fn.ApplyData) continue;
    const int rc = fn.ApplyData(adapter->session(), kAddressList, nullptr, 0);
    // A module that keeps no address list takes none of its entries: nothing is refused.
    if (rc == kDdmNotSupported) break;
    applied = rc == kDdmOk;
  }
  // The saved record has no kind, number, name or additional information.
  writeDestination(saved);
  scope.TraceNumber(u"Entries", n);
  scope.TraceResult(u"Result", applied ? 1 : 0);
  return applied ? 1 : 0;
}

int CQvDdmBase::ApplyFaxSendEntry() {
  Sleep(0);
  CTraceScope scope(u"CQvDdmBase::ApplyFaxSendEntry()", u"", owner_, logFlags_);
  CDdmDllAdapter* adapter = ModuleAdapter();
  if (kind_ != 101 || !adapter || !adapter->session() || !adapter->capabilities().accessibleData[0]) return 1;
  const DdmModuleFunctions& fn = adapter->functions();
  if (!fn.GetSupportNameList || !fn.AccessibleData || !fn.ApplyData || !fn.GetStringData || !fn.SetStringData)
    return 1;
  const DdmModuleSession session = adapter->session();

  char entryName[41] = {};
  GetData(entryName, sizeof entryName, 539);
  if (!entryName[0]) return 1;
  bool ok = false;
  std::vector<std::string> names = ListNames(fn, session, kSenderList, &ok);
  if (!ok) return 1;
  const bool known = std::find(names.begin(), names.end(), entryName) != names.end();
  if (names.size() >= kSenderCount && !known) {
    scope.Trace(u"Sender list full.");
    scope.TraceResult(u"Result", 0);
    return 0;
  }

  struct Text {
    DWORD item;
    size_t size;
  };
  constexpr Text kTexts[] = {{540, 41}, {541, 209}, {542, 31}, {543, 31}, {568, kSenderText}};
  std::string senderText;
  for (const Text& t : kTexts) {
    std::vector<char> text(t.size, 0);
    GetData(text.data(), static_cast<int>(t.size), t.item);
    fn.SetStringData(session, static_cast<int>(t.item), text.data(), static_cast<DWORD>(t.size));
    if (t.item == 568) senderText = text.data();
  }
  const int stored = fn.ApplyData(session, kSenderList, entryName, 0);
  const int storedText = fn.ApplyData(session, kSenderTextList, entryName, 0);
  // A sender the module did not store is not copied as stored: the copy and the registry stay as they were. A
  // list the module does not keep (its texts, say) refuses nothing.
  auto refused = [](int rc) { return rc != kDdmOk && rc != kDdmNotSupported; };
  if (refused(stored) || refused(storedText)) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }

  names = ListNames(fn, session, kSenderList, &ok);
  if (!ok) return 1;
  CAttrBinaryValue* senders = BlockOf(master_, kSendersId);
  CAttrBinaryValue* texts = BlockOf(master_, kSenderTextsId);
  if (!senders) return 1;
  std::span<BYTE> senderBlock(senders->data(), senders->GetSize());
  const size_t entries = EntriesIn(senderBlock, kSenderEntry);
  if (entries) std::memset(senderBlock.data() + kListHeader, 0, entries * kSenderEntry);
  std::span<BYTE> textBlock = texts ? std::span<BYTE>(texts->data(), texts->GetSize()) : std::span<BYTE>();

  // The copy holds ten entries; further names of the driver's list are left out.
  for (size_t i = 0; i < names.size() && i < entries; ++i) {
    const std::string& name = names[i];
    fn.AccessibleData(session, kSenderList, name.c_str(), 0);
    BYTE* entry = senderBlock.data() + kListHeader + kSenderEntry * i;
    for (const SenderField& f : kSenderFields) {
      char buffer[kSenderEntry + 1] = {};
      DWORD size = kSenderEntry;
      fn.GetStringData(session, static_cast<int>(f.item), buffer, &size);
      PutField(entry + f.at, f.size, buffer, kSenderEntry);
    }
    const int r = fn.AccessibleData(session, kSenderTextList, name.c_str(), 0);
    if (name == entryName && r == 1 && i < EntriesIn(textBlock, kSenderText))
      PutField(textBlock.data() + kListHeader + kSenderText * i, kSenderText, senderText.c_str(), kSenderText);
  }

  // A registry copy that cannot be written fails the call; the copy then ends before the value refused.
  int copied = 1;
  if (osCode_ & 0x200) {
    copied = WriteFaxSenderInfoW(senderBlock);
    if (texts && !WriteFaxSenderInfo2(senderBlock, textBlock)) copied = 0;
  } else {
    copied = WriteFaxSenderInfo(senderBlock);
  }
  scope.TraceResult(u"Result", copied);
  return copied;
}

int CQvDdmBase::WriteFaxSenderInfoW(std::span<const BYTE> senders) {
  return WriteSenderKey(kSenderKey, EntriesIn(senders, kSenderEntry), senders,
                        [&](size_t i) { return WideSender(SenderAt(senders, i), kWideSender); });
}

int CQvDdmBase::WriteFaxSenderInfo2(std::span<const BYTE> senders, std::span<const BYTE> texts) {
  const size_t withText = EntriesIn(texts, kSenderText);
  return WriteSenderKey(kSenderKey2, EntriesIn(senders, kSenderEntry), senders, [&](size_t i) {
    std::vector<BYTE> out = WideSender(SenderAt(senders, i), kWideSender2);
    if (i < withText) {
      const char* text = reinterpret_cast<const char*>(texts.data() + kListHeader + kSenderText * i);
      PutWide(out, kWideSender, kSenderText, AnsiPrefix(text, kSenderText - 1));
    }
    const DWORD one = 1;
    std::memcpy(out.data() + kWideSender2 - 4, &one, 4);
    return out;
  });
}

int CQvDdmBase::WriteFaxSenderInfo(std::span<const BYTE> senders) {
  return WriteSenderKey(kSenderKey, EntriesIn(senders, kSenderEntry), senders, [&](size_t i) {
    const BYTE* at = SenderAt(senders, i);
    return std::vector<BYTE>(at, at + kSenderEntry);
  });
}

namespace {

SHORT ShortAt(const BYTE* at) {
  SHORT v;
  std::memcpy(&v, at, 2);
  return v;
}

}  // namespace

CAttrRecordArray* CQvDdmBase::FaxBook() {
  AttrPair* p = master_.Find(kBookId);
  return p && p->value && p->value->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(p->value) : nullptr;
}

LONG CQvDdmBase::FaxPartRecords(const BYTE* data, size_t size, bool wide) {
  const size_t header = wide ? fax_memory::kWideHeader : fax_memory::kHeader;
  if (size < header) return -1;
  const SHORT stored = ShortAt(data + (wide ? fax_memory::kWideCountAt : fax_memory::kCountAt));
  CAttrRecordArray* book = FaxBook();
  // The book holds no more than its capacity.
  const LONG capacity = book ? std::min(book->count(), GetMaxFaxAddressCount()) : GetMaxFaxAddressCount();
  const LONG n = std::clamp<LONG>(stored, 0, capacity);
  const size_t record = wide ? (driverVersion_ < 0x02090000 ? fax_memory::kWideEntry : fax_memory::kWideEntryLater)
                             : sizeof(FaxAddressEntry);
  return static_cast<size_t>(n) * record > size - header ? -1 : n;
}

int CQvDdmBase::ApplyPropertyFaxPart(const BYTE* data, size_t size, bool wide) {
  using namespace fax_record;
  // A part that is shorter than it says changes nothing.
  const LONG n = FaxPartRecords(data, size, wide);
  if (n < 0) return 0;
  const size_t header = wide ? fax_memory::kWideHeader : fax_memory::kHeader;
  std::string title, comment;
  if (wide) {
    if (applicationValue_ == 3) {
      std::vector<char> once(1025, 0);
      if (GetData(once.data(), 1025, 375) && once[0])
        if (std::string accepted = faxfiles::Accept(once.data()); !accepted.empty()) oneTimeFile_ = accepted;
    }
    title = textfield::WideAsAnsi(data + fax_memory::kWideTitleAt,
                                  (fax_memory::kWideCommentAt - fax_memory::kWideTitleAt) / 2, 1343);
    comment = textfield::WideAsAnsi(data + fax_memory::kWideCommentAt, (header - fax_memory::kWideCommentAt) / 2, 1343);
  } else {
    title = AnsiPrefix(reinterpret_cast<const char*>(data + fax_memory::kTitleAt), fax_memory::kTitleSize);
    comment = AnsiPrefix(reinterpret_cast<const char*>(data + fax_memory::kCommentAt), fax_memory::kCommentSize);
  }
  SetData(title.c_str(), 0xA001);
  SetData(comment.c_str(), 0xA002);

  SetData(static_cast<int>(n), 380);
  CAttrRecordArray* book = FaxBook();
  if (!book) return 0;
  book->Clear();
  const size_t record = wide ? (driverVersion_ < 0x02090000 ? fax_memory::kWideEntry : fax_memory::kWideEntryLater)
                             : sizeof(FaxAddressEntry);
  for (LONG i = 0; i < n; ++i) {
    const BYTE* from = data + header + record * static_cast<size_t>(i);
    BYTE* to = book->GetItem(i);
    if (!wide) {
      std::memcpy(to, from, kSize);
      continue;
    }
    auto text = [&](size_t at, Field f) { SetText(to, f, textfield::WideAsAnsi(from + at, f.size, f.size - 1)); };
    SetShort(to, kKind, ShortAt(from));
    text(2, kNumber);
    SetShort(to, kLine, ShortAt(from + 260));
    text(262, kName);
    text(344, kAddInfo);
    SetShort(to, kMode, ShortAt(from + 510));
    SetShort(to, kSendMode, ShortAt(from + 512));
    SetShort(to, kMailbox, ShortAt(from + 514));
    text(516, kMailboxPassword);
    SetShort(to, kRelayId, ShortAt(from + 534));
    SetShort(to, kPrintAtRelay, ShortAt(from + 536));
    text(538, kBroadcast);
    text(658, kSubAddress);
    text(700, kSubAddressPassword);
  }
  return 1;
}
