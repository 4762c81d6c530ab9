#include "settingslib/rules/fax_destination.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "settingslib/frame/printer_object.h"

namespace fax_record {

SHORT GetShort(const BYTE* record, Field f) {
  return static_cast<SHORT>(record[f.offset] | (record[f.offset + 1] << 8));
}

void SetShort(BYTE* record, Field f, SHORT value) {
  record[f.offset] = static_cast<BYTE>(value & 0xFF);
  record[f.offset + 1] = static_cast<BYTE>((static_cast<WORD>(value) >> 8) & 0xFF);
}

std::string GetText(const BYTE* record, Field f) {
  const char* p = reinterpret_cast<const char*>(record + f.offset);
  return std::string(p, strnlen(p, f.size));
}

void SetText(BYTE* record, Field f, std::string_view text) {
  std::memset(record + f.offset, 0, f.size);
  if (!text.empty()) std::memcpy(record + f.offset, text.data(), std::min(text.size(), f.size - 1));
}

}  // namespace fax_record

namespace {

using std::string_view;
constexpr size_t npos = string_view::npos;

constexpr LONG kIsOne[] = {1, kListEnd};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

LONG Number(string_view s) { return LeadingNumber(std::string(s).c_str()); }

// A decimal number of digits only (no sign, no blanks), or -1.
LONG Digits(string_view s) {
  if (s.empty() || s.size() > 9) return -1;
  LONG n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

LONG OptionNumber(string_view s, const FaxDestinationSyntax& syntax) {
  return syntax.digitsOnly ? Digits(s) : Number(s);
}

// Sub-addresses and their passwords: at most 20 of "0"-"9", "#" and "*" (and blanks where allowed).
bool IsSubAddress(string_view s, bool blanks) {
  if (s.size() > 20) return false;
  for (char c : s)
    if (!IsDigit(c) && c != '#' && c != '*' && !(blanks && c == ' ')) return false;
  return true;
}

// The positions of a destination text, shared by the parser and the trace mask.
struct DestinationParts {
  string_view number, subAddress, subPassword;
  size_t subPasswordAt = npos;
  string_view bracket;  // after the first "[" up to and including the last "]"
  size_t bracketAt = 0;
};

bool SplitDestination(string_view text, DestinationParts& d) {
  size_t open = text.find('[');
  size_t close = text.rfind(']');
  if (open == npos || close == npos || close < open) return false;
  string_view head = text.substr(0, open);
  d.bracketAt = open + 1;
  d.bracket = text.substr(open + 1, close - open);
  d.number = head;
  size_t l = head.rfind('<'), s = head.rfind('/'), g = head.rfind('>');
  if (l == npos || s == npos || g == npos) return true;
  bool sub = s >= l + 2, pwd = g >= s + 2;
  if ((sub && pwd) || (sub && g == s + 1) || (s == l + 1 && pwd)) {
    d.number = head.substr(0, l);
    d.subAddress = head.substr(l + 1, s - l - 1);
    d.subPassword = head.substr(s + 1, g - s - 1);
    d.subPasswordAt = s + 1;
  }
  return true;
}

// Up to (not including) the last "]".
string_view BeforeLastClose(string_view s) {
  size_t at = s.rfind(']');
  return at == npos ? s : s.substr(0, at);
}

}  // namespace

bool IsBroadcastList(string_view list) {
  int chars = 0, commas = 0;
  char first = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    char c = list[i];
    char next = i + 1 < list.size() ? list[i + 1] : 0;
    if (IsDigit(c)) {
      if (chars == 2) return false;
      if (chars == 0 && c == '0' && (next == 0 || next == ',')) return false;
      if (chars == 1 && c == '0' && first == '0') return false;
      if (chars == 0) first = c;
      ++chars;
    } else if (c == '*') {
      if (chars == 2) return false;
      if (chars == 0 && next != 0 && next != '*' && next != ',') return false;
      if (chars == 0) first = c;
      ++chars;
    } else if (c == '#') {
      if (chars != 0 || next < '1' || next > '9') return false;
      first = c;
      chars = 1;
    } else if (c == ',') {
      if (chars == 0) return false;
      ++commas;
      chars = 0;
    } else {
      return false;
    }
    if (commas >= 20) return false;
  }
  return true;
}

bool IsFaxNumberChar(char c) {
  return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E && c != '[' && c != ']';
}

std::string MaskFaxDestinationText(string_view original, const FaxDestinationSyntax& syntax) {
  static constexpr char kMask[] = "********";
  // A text that the parser completes is masked as completed, and handed back without the completion.
  std::string completed;
  string_view text = original;
  if (syntax.defaultBracket && original.find('[') == npos) {
    completed = std::string(original) + syntax.defaultBracket;
    text = completed;
  }
  DestinationParts d;
  if (!SplitDestination(text, d)) return std::string(original);
  // Spans to mask, in text order: the sub-address password, then the mailbox password.
  size_t spans[2][2] = {{npos, 0}, {npos, 0}};
  if (!d.subPassword.empty()) spans[0][0] = d.subPasswordAt, spans[0][1] = d.subPassword.size();
  size_t comma = d.bracket.find(',');
  size_t restAt = comma == npos ? 0 : comma + 1;
  string_view rest = d.bracket.substr(restAt);
  size_t slash = rest.find('/');
  if (slash != npos && rest.substr(0, slash) == syntax.mailboxWord) {
    string_view tail = rest.substr(slash + 1);
    size_t second = tail.find('/');
    if (second != npos) {
      string_view pwd = BeforeLastClose(tail.substr(second + 1));
      if (!pwd.empty()) spans[1][0] = d.bracketAt + restAt + slash + 1 + second + 1, spans[1][1] = pwd.size();
    }
  }
  std::string out;
  size_t at = 0;
  for (auto& span : spans) {
    if (span[0] == npos) continue;
    out.append(text.substr(at, span[0] - at));
    out.append(kMask);
    at = span[0] + span[1];
  }
  out.append(text.substr(at));
  if (!completed.empty()) out.resize(out.size() - std::strlen(syntax.defaultBracket));
  return out;
}

// ---- the shared steps

CFaxBookConverter::CFaxBookConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                     const FaxBookParams& params)
    : CAttrConverter(owner, name), params_(params), keywordId_(keywordId) {}

int CFaxBookConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  const bool serves = params_.faxUnitId ? AttrValueIn(set, params_.faxUnitId, kIsOne) : IsFaxOwner(owner_);
  if (keywordId != keywordId_ || !serves) return CAttrConverter::Convert(keywordId, value, set);
  // Without a set there is no count to work with.
  if (!set || !value) return CAttrConverter::Convert(keywordId, value, set);
  AttrPair* count = set->Find(params_.countId);
  if (!count || !count->value || count->value->GetType() == 0) return CAttrConverter::Convert(keywordId, value, set);
  CAttrValue* bookValue = FindAttr(&OwnerObject(owner_)->masterSet(), params_.bookId);
  if (!bookValue || bookValue->GetType() != kAttrRecordArray) return CAttrConverter::Convert(keywordId, value, set);
  auto* book = static_cast<CAttrRecordArray*>(bookValue);
  // The count is clamped to what the book holds as well as to the family's limit.
  LONG n = GetAttrInt(set, params_.countId);
  if (n < 0 || n >= params_.maxEntries || n >= book->count()) return CAttrConverter::Convert(keywordId, value, set);
  BYTE* record = book->GetItem(n);
  if (!record) return CAttrConverter::Convert(keywordId, value, set);
  BYTE work[fax_record::kSize];
  std::memcpy(work, record, sizeof work);
  if (!Fill(value, *set, work)) return CAttrConverter::Convert(keywordId, value, set);
  std::memcpy(record, work, sizeof work);
  CAttrSet local(false);
  local.Add(*count);
  const Arg next[] = {AddsEntry() ? Arg(n + 1) : Arg(kAnyValue)};
  return AssignAttributeValues(&local, next);
}

// ---- destination texts

CFaxDestinationConverter::CFaxDestinationConverter(CMemberLists& owner, const char* name, LONG keywordId, SHORT line,
                                                   const FaxBookParams& params, const FaxDestinationSyntax& syntax)
    : CFaxBookConverter(owner, name, keywordId, params), line_(line), syntax_(syntax) {}

bool CFaxDestinationConverter::Fill(const char* value, CAttrSet& set, BYTE* record) {
  using namespace fax_record;
  const FaxDestinationSyntax& syn = syntax_;
  std::string text = value;
  if (syn.defaultBracket && text.find('[') == npos) text += syn.defaultBracket;
  DestinationParts d;
  if (!SplitDestination(text, d)) return false;
  if (d.number.empty() || d.number.size() > syn.maxNumber) return false;
  for (char c : d.number)
    if (!syn.numberChar(c)) return false;
  if (!IsSubAddress(d.subAddress, syn.blanksInSubAddress) || !IsSubAddress(d.subPassword, syn.blanksInSubAddress))
    return false;

  size_t comma = d.bracket.find(',');
  string_view mode = comma == npos ? BeforeLastClose(d.bracket) : d.bracket.substr(0, comma);
  SHORT modeValue;
  if (mode == "G3")
    modeValue = 0;
  else if (mode == syn.farMode)
    modeValue = 1;
  else if (syn.g4 && mode == "G4" && AttrValueIn(&set, params_.g4Id, kIsOne))
    modeValue = 2;
  else
    return false;

  string_view rest = comma == npos ? string_view() : d.bracket.substr(comma + 1);
  size_t slash = rest.find('/');
  if (slash == npos) {
    SetShort(record, kSendMode, 0);
    SetShort(record, kMailbox, 0);
    SetShort(record, kRelayId, 0);
    SetShort(record, kPrintAtRelay, 0);
    SetText(record, kMailboxPassword, {});
    SetText(record, kBroadcast, {});
  } else {
    string_view word = rest.substr(0, slash);
    string_view tail = rest.substr(slash + 1);
    if (word == syn.mailboxWord) {
      size_t second = tail.find('/');
      string_view box = second == npos ? BeforeLastClose(tail) : tail.substr(0, second);
      LONG boxNumber = OptionNumber(box, syn);
      if (box.empty() || boxNumber < 1 || boxNumber > params_.mailboxMax) return false;
      string_view password = second == npos ? string_view() : BeforeLastClose(tail.substr(second + 1));
      if (!password.empty() && (password.size() != 4 || Digits(password) < 0)) return false;
      SetShort(record, kSendMode, 1);
      SetShort(record, kMailbox, static_cast<SHORT>(boxNumber));
      SetText(record, kMailboxPassword, password);
      if (syn.clearsOtherOption) {
        SetShort(record, kRelayId, 0);
        SetShort(record, kPrintAtRelay, 0);
        SetText(record, kBroadcast, {});
      }
    } else if (word == syn.relayWord) {
      size_t second = tail.find('/');
      if (second == npos) return false;
      string_view relay = tail.substr(0, second);
      LONG relayId = OptionNumber(relay, syn);
      if (relay.empty() || relayId < 1 || relayId > params_.relayMax) return false;
      string_view after = tail.substr(second + 1);
      size_t third = after.find('/');
      if (third == npos) return false;
      string_view list = after.substr(0, third);
      if (list.empty() || list.size() > 59 || !IsBroadcastList(list)) return false;
      string_view print = BeforeLastClose(after.substr(third + 1));
      SHORT printAtRelay;
      if (print == "TRUE")
        printAtRelay = 1;
      else if (print == "FALSE")
        printAtRelay = 0;
      else
        return false;
      SetShort(record, kSendMode, 2);
      SetShort(record, kRelayId, static_cast<SHORT>(relayId));
      SetText(record, kBroadcast, list);
      SetShort(record, kPrintAtRelay, printAtRelay);
      if (syn.clearsOtherOption) {
        SetShort(record, kMailbox, 0);
        SetText(record, kMailboxPassword, {});
      }
    } else {
      return false;
    }
  }
  SetText(record, kNumber, d.number);
  SetText(record, kSubAddress, d.subAddress);
  SetText(record, kSubAddressPassword, d.subPassword);
  SetShort(record, kMode, modeValue);
  SetShort(record, kKind, 0);
  SetShort(record, kLine, line_);
  return true;
}

// ---- short-dial numbers

bool AC_FaxToShortNumber::Fill(const char* value, CAttrSet& set, BYTE* record) {
  using namespace fax_record;
  string_view v = value;
  if (v.size() != 3) return false;
  bool wide = AttrValueIn(&set, params_.wideShortId, kIsOne);
  if (v != "***") {
    if (!IsDigit(v[0]) || !IsDigit(v[1])) return false;
    if (v[2] == '*') {
      LONG n = Number(v.substr(0, 2));
      if (n < 0 || n > (wide ? 99 : 50)) return false;
    } else {
      if (!IsDigit(v[2])) return false;
      LONG n = Number(v);
      if (n < 1 || n > (wide ? 999 : 500)) return false;
    }
  }
  SetText(record, kNumber, v);
  SetShort(record, kKind, 1);
  for (Field f : {kLine, kMode, kSendMode, kMailbox, kRelayId, kPrintAtRelay}) SetShort(record, f, 0);
  for (Field f : {kMailboxPassword, kBroadcast, kSubAddress, kSubAddressPassword}) SetText(record, f, {});
  return true;
}

// ---- name and additional information

CFaxEntryTextConverter::CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                               fax_record::Field field, size_t maxBytes, const FaxBookParams& params)
    : CFaxBookConverter(owner, name, keywordId, params), field_(field), maxBytes_(maxBytes) {}

bool CFaxEntryTextConverter::Fill(const char* value, CAttrSet&, BYTE* record) {
  if (std::strlen(value) > maxBytes_) return false;
  fax_record::SetText(record, field_, value);
  return true;
}
