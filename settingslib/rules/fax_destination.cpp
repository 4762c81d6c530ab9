/*
 * Turns destination texts, short-dial numbers and entry texts into fixed-size records of the
 * owner's fax book. Convert in the base class looks up the count and the book, purges records,
 * works out the weight still free and hands Fill a working copy of the record at the count. The
 * copy is stored when Fill accepts it, and the count is then raised or the record put back. The
 * trace mask splits a text with the parser's own splitter, so both agree on where the parts lie.
 * DEVAC_G4FAX removes G4 records from the stored and the master book while item 784 is 0.
 */
#include "settingslib/rules/fax_destination.h"

#include <algorithm>
#include <limits>
#include <cstring>
#include <initializer_list>

#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/printer_object.h"

namespace fax_record {

SHORT GetShort(const BYTE* record, Field f) {
  // Low byte first, whatever the machine's byte order: the bytes 0x02 0x01 read as 0x0102, which
  // is 258. Going by bytes also lets a field start at an odd offset.
  return static_cast<SHORT>(record[f.offset] | (record[f.offset + 1] << 8));
}

void SetShort(BYTE* record, Field f, SHORT value) {
  record[f.offset] = static_cast<BYTE>(value & 0xFF);
  // The cast to WORD makes the shift work on an unsigned value: -2 is stored as 0xFE 0xFF.
  record[f.offset + 1] = static_cast<BYTE>((static_cast<WORD>(value) >> 8) & 0xFF);
}

std::string GetText(const BYTE* record, Field f) {
  const char* p = reinterpret_cast<const char*>(record + f.offset);
  // strnlen stops at the field's end, so a field without a terminating zero gives its full size
  // and nothing of the next field.
  return std::string(p, strnlen(p, f.size));
}

void SetText(BYTE* record, Field f, std::string_view text) {
  // Clearing the whole field first keeps the rest of a longer old text from showing behind a
  // shorter new one. The copy takes at most size - 1 bytes, so the last byte stays zero; f.size
  // must be at least 1, or size - 1 would wrap.
  std::memset(record + f.offset, 0, f.size);
  if (!text.empty()) std::memcpy(record + f.offset, text.data(), std::min(text.size(), f.size - 1));
}

}  // namespace fax_record

namespace {

using std::string_view;
constexpr size_t npos = string_view::npos;


bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The part is copied because a view into a longer text has no zero at its own end.
LONG Number(string_view s) { return LeadingNumber(std::string(s).c_str()); }

// A decimal number of digits only (no sign, no blanks), of any length and held at the 32-bit end, or -1.
LONG Digits(string_view s) {
  const decimal::Reading r = decimal::Read(s, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None});
  // The reading must reach the end of the text: "12" gives 12, while "12a" stops early and gives
  // -1, which callers test as "below 0".
  return r.digits && r.end == s.size() ? static_cast<LONG>(r.value) : -1;
}

// Reads a mailbox number or relay id. digitsOnly is asked first and outranks the 16-bit settings;
// the range is left to Fill, which checks the result against 1 and the book's maximum.
LONG OptionNumber(string_view s, const FaxDestinationSyntax& syntax) {
  if (syntax.digitsOnly) return Digits(s);
  if (syntax.optionLow16 && syntax.optionWholeNumber) {
    const decimal::Reading r = decimal::Read(s, {decimal::Blanks::All, decimal::Past::Wrap64});
    // Keeps the low 16 bits: 65537 becomes 1, and 65536 becomes 0, which Fill's lower limit of 1
    // refuses.
    return static_cast<LONG>(static_cast<uint64_t>(r.value) & 0xFFFF);
  }
  const LONG n = Number(s);
  // Going through DWORD makes a negative number wrap instead of keeping its sign: -1 becomes
  // 65535.
  return syntax.optionLow16 ? static_cast<LONG>(static_cast<DWORD>(n) & 0xFFFF) : n;
}

// Sub-addresses and their passwords: at most 20 of "0"-"9", "#" and "*" (and blanks where allowed).
bool IsSubAddress(string_view s, bool blanks) {
  // An empty text passes, as a destination may have no sub-address or no password.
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

bool SplitDestination(string_view text, DestinationParts& d, const FaxDestinationSyntax& syntax) {
  // For "a[b[G3]" the first "[" gives the number "a" and the bracket "b[G3]", the last one gives
  // "a[b" and "G3]".
  size_t open = syntax.splitAtLast ? text.rfind('[') : text.find('[');
  size_t close = text.rfind(']');
  if (open == npos || close == npos || (close < open && !syntax.closeBeforeOpen)) return false;
  string_view head = text.substr(0, open);
  d.bracketAt = open + 1;
  // A last "]" before the "[": the bracket part is the rest of the text.
  d.bracket = close < open ? text.substr(open + 1) : text.substr(open + 1, close - open);
  // The whole head is the number unless a well-formed "<sub/password>" is found below; a head with
  // stray marks is left to the number check in Fill.
  d.number = head;
  size_t l = head.rfind('<'), s = head.rfind('/'), g = head.rfind('>');
  if (l == npos || s == npos || g == npos) return true;
  bool sub = s >= l + 2, pwd = g >= s + 2;
  // One of the two parts may be empty but not both. "555<12/34>" has l = 3, s = 6 and g = 9,
  // giving the number "555", sub-address "12" and password "34" at 7. "<12/>" and "</34>" split
  // too, while "</>" or marks in another order stay in the number.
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

// Checks a list of items of one or two characters parted by commas; `chars` counts those of the
// current item and `first` holds its first one. "5", "12", "5*", "**" and "#7" pass; "0", "00",
// "*5" and "123" do not. An empty list passes here, so Fill refuses it beforehand.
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
      // "#" must open an item and be followed by 1 to 9; it counts as the first character, so one
      // digit fills the item.
      if (chars != 0 || next < '1' || next > '9') return false;
      first = c;
      chars = 1;
    } else if (c == ',') {
      // A comma needs an item before it, which refuses ",5" and "1,,2".
      if (chars == 0) return false;
      ++commas;
      chars = 0;
    } else {
      return false;
    }
    // The twentieth comma would start a twenty-first item, so a list holds at most 20.
    if (commas >= 20) return false;
  }
  return true;
}

bool IsPrintableAscii(char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E; }

// The brackets mark off the mode part, so a number split at the last "[" must not carry an earlier
// one.
bool IsFaxNumberChar(char c) { return IsPrintableAscii(c) && c != '[' && c != ']'; }

bool IsHighLeadByte(unsigned char c) { return c >= 0x81; }

// Returns the text with the sub-address password and the mailbox password replaced by stars. The
// syntax must be the one the parser uses, or the split could fall elsewhere and cover other
// characters.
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
  if (!SplitDestination(text, d, syntax)) return std::string(original);
  // Spans to mask, in text order: the sub-address password, then the mailbox password.
  size_t spans[2][2] = {{npos, 0}, {npos, 0}};
  if (!d.subPassword.empty()) spans[0][0] = d.subPasswordAt, spans[0][1] = d.subPassword.size();
  size_t comma = d.bracket.find(',');
  // Without a comma the whole bracket is searched for the mailbox word, although Fill reads no
  // option in such a text.
  size_t restAt = comma == npos ? 0 : comma + 1;
  string_view rest = d.bracket.substr(restAt);
  size_t slash = rest.find('/');
  if (slash != npos && rest.substr(0, slash) == syntax.mailboxWord) {
    string_view tail = rest.substr(slash + 1);
    size_t second = tail.find('/');
    if (second != npos) {
      string_view pwd = BeforeLastClose(tail.substr(second + 1));
      // The sum turns a place in `tail` back into one in `text`. With the mailbox word "M",
      // "5[G3,M/1/1234]" has bracketAt 2, restAt 3, slash 1 and second 1: 2 + 3 + 1 + 1 + 1 + 1 =
      // 9, where "1234" starts.
      if (!pwd.empty()) spans[1][0] = d.bracketAt + restAt + slash + 1 + second + 1, spans[1][1] = pwd.size();
    }
  }
  std::string out;
  size_t at = 0;
  // The copy moves forward through the text, so the spans must stay in text order. The mask has a
  // fixed length and does not tell how long the password was.
  for (auto& span : spans) {
    if (span[0] == npos) continue;
    out.append(text.substr(at, span[0] - at));
    out.append(kMask);
    at = span[0] + span[1];
  }
  out.append(text.substr(at));
  // The bracket completed above comes off again (erased, never a resize that could grow the text).
  if (!completed.empty()) {
    const size_t added = std::strlen(syntax.defaultBracket);
    if (out.size() >= added) out.erase(out.size() - added);
  }
  return out;
}

// ---- weights, forms and purges

LONG FaxShortTextWeight(string_view text) {
  // The narrower patterns are tested first because the wider ones match them too: "00**" gives 99
  // and "05**" gives 100; "000*" gives 9 and "012*" gives 10.
  if (text.find("00**") != npos) return 99;
  if (text.find("**") != npos) return 100;
  if (text.find("000*") != npos) return 9;
  if (text.find('*') != npos) return 10;
  return 1;
}

LONG FaxWeightByText(const BYTE* record) {
  using namespace fax_record;
  // A dialled record weighs 1 without a look at its text, so a "*" within its number adds nothing.
  return GetShort(record, kKind) == kDialled ? 1 : FaxShortTextWeight(GetText(record, kNumber));
}

LONG FaxWeightSipAsDialled(const BYTE* record) {
  using namespace fax_record;
  const SHORT kind = GetShort(record, kKind);
  return kind == kDialled || kind == kSip ? 1 : FaxShortTextWeight(GetText(record, kNumber));
}

// Finds the weight of a short-dial text from the first form whose shape and range both fit, so the
// order of `forms` decides between overlapping ones. `weight` is left as it was when none fits.
bool FaxShortFormWeight(string_view text, std::span<const FaxShortForm> forms, bool wide, LONG* weight) {
  for (const FaxShortForm& f : forms) {
    if (f.anyText) {
      // The text must be shorter than the number field, which leaves a byte for its terminating
      // zero.
      if (text.size() >= fax_record::kNumber.size) continue;
      *weight = f.weight;
      return true;
    }
    if (text.size() < static_cast<size_t>(f.stars)) continue;
    // The last f.stars characters should be stars and what precedes them the number: "12**" with
    // two stars leaves two digits and n = 12.
    const size_t digits = text.size() - static_cast<size_t>(f.stars);
    if (digits < static_cast<size_t>(f.minDigits) || digits > static_cast<size_t>(f.maxDigits)) continue;
    const string_view stars = text.substr(digits);
    if (stars.find_first_not_of('*') != npos) continue;
    LONG n = 0;
    // A form of stars alone keeps n at 0. Another star among the digits makes Digits answer -1 and
    // the form is passed over, as for "1**" tried with one star.
    if (digits > 0 && (n = Digits(text.substr(0, digits))) < 0) continue;
    const LONG high = wide && f.wideHigh ? f.wideHigh : f.high;
    // Both ends belong to the range. A number at an end takes atLow or atHigh where that is not 0,
    // the low end first, and any other takes the form's weight.
    if (n < f.low || n > high) continue;
    *weight = n == f.low && f.atLow ? f.atLow : n == high && f.atHigh ? f.atHigh : f.weight;
    return true;
  }
  return false;
}

// Makes the shape tests of FaxShortFormWeight without the range, so a number outside its range
// still finds its form. The pointer leads into `forms` and lives no longer than that table.
const FaxShortForm* FaxShortFormShaped(string_view text, std::span<const FaxShortForm> forms) {
  for (const FaxShortForm& f : forms) {
    if (f.anyText) {
      if (text.size() < fax_record::kNumber.size) return &f;
      continue;
    }
    if (text.size() < static_cast<size_t>(f.stars)) continue;
    const size_t digits = text.size() - static_cast<size_t>(f.stars);
    if (digits < static_cast<size_t>(f.minDigits) || digits > static_cast<size_t>(f.maxDigits)) continue;
    if (text.substr(digits).find_first_not_of('*') != npos) continue;
    if (digits > 0 && Digits(text.substr(0, digits)) < 0) continue;
    return &f;
  }
  return nullptr;
}

namespace {

constexpr LONG kIsZero[] = {0, kListEnd};
// The room handed to Fill when no budget applies.
constexpr LONG kUnbounded = std::numeric_limits<LONG>::max();

bool InForce(const CAttrSet* set, const FaxPurge& p) { return AttrValueIn(set, p.whenZero, kIsZero); }

}  // namespace

LONG RemoveFaxRecords(CAttrRecordArray& book, LONG count, std::span<const FaxPurge> purges) {
  if (purges.empty() || count <= 0) return count;
  // Walking from the end keeps the places still to be visited from shifting when a record goes.
  // With a count of 3 and matches at 0 and 2, place 2 is removed, then place 0, and 1 is returned.
  for (LONG i = std::min(count, book.count()) - 1; i >= 0; --i) {
    const BYTE* r = book.GetItem(i);
    for (const FaxPurge& p : purges) {
      if (fax_record::GetShort(r, p.field) != p.value) continue;
      book.RemoveItem(i);
      --count;
      // One match is enough: going on would read a record already removed and could lower the
      // count twice for it.
      break;
    }
  }
  return count;
}

LONG PurgeFaxBook(CAttrRecordArray& book, LONG count, const CAttrSet* set, std::span<const FaxPurge> purges) {
  // Each condition is asked once, in order, before the walk.
  std::vector<FaxPurge> inForce;
  for (const FaxPurge& p : purges)
    if (InForce(set, p)) inForce.push_back(p);
  return RemoveFaxRecords(book, count, inForce);
}

// ---- the shared steps

CFaxBookConverter::CFaxBookConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                     const FaxBookParams& params, FaxEntryGates gates)
    : CAttrConverter(owner, name), params_(params), keywordId_(keywordId), gates_(gates) {}

// The card type is read once per value: the room found for the set given to Convert serves its forms too.
const FaxCardRoom* CFaxBookConverter::CardRoom(const CAttrSet& set) const {
  // A remembered null is an answer too: the set names no card with a row of its own, and callers
  // fall back on the book's common values.
  if (&set == cardSet_) return card_;
  if (params_.byCard.empty()) return nullptr;
  CAttrValue* v = FindAttr(&set, params_.cardTypeId);
  if (!v || v->GetType() != kAttrInt) return nullptr;
  const LONG card = static_cast<CAttrIntValue*>(v)->GetValue();
  for (const FaxCardRoom& r : params_.byCard)
    if (r.cardType == card) return &r;
  return nullptr;
}

std::span<const FaxShortForm> CFaxBookConverter::ShortForms(const CAttrSet& set) const {
  const FaxCardRoom* card = CardRoom(set);
  // A card row may set room alone; without forms of its own the common ones serve.
  return card && !card->shortForms.empty() ? card->shortForms : params_.shortForms;
}

// `local` must hold the count as its single target, since one value is handed over. 0 means it was
// not written, and Convert then restores the record.
int CFaxBookConverter::CommitCount(CAttrSet& local, Arg next) {
  const Arg values[] = {next};
  return AssignAttributeValues(&local, values);
}

// Runs the steps the book converters share, in an order that the parameters and gates can shift.
// Subclasses supply Fill. A refusal goes to the base class and leaves the record at the count as
// it was, but records purged on the way stay removed.
int CFaxBookConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && noneIsEmpty_) value = "";
  const auto refuse = [&] { return CAttrConverter::Convert(keywordId, value, set); };
  if (keywordId != keywordId_ || !value) return refuse();
  // A fax driver serves at once; a printer's fax unit is asked once the count is looked up (so never without a
  // set).
  if (params_.faxUnitId ? !set : !IsFaxOwner(owner_)) return refuse();
  // One listed item at 0 is enough to refuse; the items after it are not asked.
  const auto unitMissing = [&] {
    for (DWORD id : gates_.refusedAtZero)
      if (AttrValueIn(set, id, kIsZero)) return true;
    return false;
  };
  if (!gates_.unitsAfterTheCount && unitMissing()) return refuse();
  if (!set) {
    if (params_.withoutSet != FaxWithoutSet::CheckText) return refuse();
    // The text alone, on a scratch record: nothing of the book is read or written.
    CAttrSet none(false);
    NoteOptions(none);
    BYTE scratch[fax_record::kSize] = {};
    return Fill(value, none, scratch, kUnbounded) ? 1 : refuse();
  }
  AttrPair* count = set->Find(params_.countId);
  if (!count || !count->value || count->value->GetType() == 0) return refuse();
  if (params_.faxUnitId && !AttrValueIn(set, params_.faxUnitId, kFaxIsOne)) return refuse();
  if (gates_.unitsAfterTheCount && unitMissing()) return refuse();
  LONG index = -1;
  if (params_.countBeforeTheBook) {
    index = GetAttrInt(set, params_.countId);
    // The count is also the index of the next free place, so it must lie below maxEntries: with 50
    // entries, 49 passes and 50 is refused.
    if (index < 0 || index >= params_.maxEntries) return refuse();
  }
  if (gates_.g4KitNoted) AttrValueIn(set, params_.g4Id, kFaxIsOne);
  if (gates_.options == FaxOptionsNoted::BeforeTheBook) NoteOptions(*set);
  // The book is taken from the owner's master set, while the count comes from the set handed in.
  CDrvQvBase* object = OwnerObject(owner_);
  CAttrValue* bookValue = object ? FindAttr(&object->masterSet(), params_.bookId) : nullptr;
  if (!bookValue || bookValue->GetType() != kAttrRecordArray) return refuse();
  auto* book = static_cast<CAttrRecordArray*>(bookValue);
  cardSet_ = nullptr;
  // The card type is read before the count only where nothing is purged; with purges it is read
  // after them.
  const bool cardFirst = params_.cardBeforeTheCount && gates_.purges.empty();
  const FaxCardRoom* early = cardFirst ? CardRoom(*set) : nullptr;
  LONG n = params_.countBeforeTheBook ? index : GetAttrInt(set, params_.countId);
  if (n < 0) return refuse();
  if (!gates_.purges.empty()) {
    const LONG left = PurgeFaxBook(*book, n, set, gates_.purges);
    if (left != n) {
      // The lowered count stands in the given set and in both of the owner's sets, whatever follows.
      n = left;
      static_cast<CAttrIntValue*>(count->value)->SetValue(n);
      object->SetData(static_cast<long>(n), params_.countId);
    }
  }
  const FaxCardRoom* card = cardFirst ? early : CardRoom(*set);
  card_ = card;
  cardSet_ = set;
  // Clears cardSet_ on every return below. Without it a later call whose set has the same address
  // would be answered with this call's card.
  struct ForgetCard {
    const CAttrSet*& set;
    ~ForgetCard() { set = nullptr; }
  } forget{cardSet_};
  // book->count() is the number of places and n the number in use. The lower limit wins, so the
  // place at n exists before it is written.
  const LONG capacity = std::min(card ? card->capacity : params_.maxEntries, book->count());
  if (n >= capacity) return refuse();
  const LONG budget = card ? card->budget : params_.budget;
  LONG room = kUnbounded;
  LONG weight = -1;
  // Adds up the entries in use on the first ask and keeps the sum for the second budget; -1 marks
  // it as not yet worked out.
  const auto weighed = [&] {
    if (weight < 0) {
      weight = 0;
      for (LONG i = 0; i < n; ++i) weight += params_.weight(book->GetItem(i));
    }
    return weight;
  };
  if (params_.weight && budget > 0) {
    // Weights equal to the budget pass with a room of 0. With a budget of 500 and 490 in use the
    // room is 10, enough for a weight of 10 but not of 99.
    if (weighed() > budget) return refuse();
    room = budget - weight;
  }
  // The destination budget can narrow the room further, even below 0, which Fill refuses where it
  // compares a weight with the room.
  if (params_.weight && params_.destinationBudget > 0 && TakesDestinationBudget())
    room = std::min(room, params_.destinationBudget - weighed());
  if (gates_.options == FaxOptionsNoted::WithRoom) NoteOptions(*set);
  BYTE* record = book->GetItem(n);
  if (!record) return refuse();
  // `work` takes Fill's changes, so a refusal halfway leaves the book untouched; `before` serves
  // to undo the store when the count cannot be written.
  BYTE before[fax_record::kSize], work[fax_record::kSize];
  std::memcpy(before, record, sizeof before);
  // Starts from what the place already holds: a converter that adds no entry leaves its field at
  // the same n, and the one that raises the count must keep it.
  std::memcpy(work, record, sizeof work);
  if (!Fill(value, *set, work, room)) return refuse();
  std::memcpy(record, work, sizeof work);
  if (!AddsEntry() && !params_.textsAssignTheCount) return 1;
  CAttrSet local(false);
  local.Add(*count);
  // kAnyValue sends the count through the same assignment without changing it, so a count that
  // cannot be assigned still refuses the text.
  if (!CommitCount(local, AddsEntry() ? Arg(n + 1) : Arg(kAnyValue))) {
    std::memcpy(record, before, sizeof before);
    return refuse();
  }
  return 1;
}

// ---- destination texts

CFaxDestinationConverter::CFaxDestinationConverter(CMemberLists& owner, const char* name, LONG keywordId, SHORT line,
                                                   const FaxBookParams& params, const FaxDestinationSyntax& syntax)
    : CFaxBookConverter(owner, name, keywordId, params), line_(line), syntax_(syntax) {}

CFaxDestinationConverter::CFaxDestinationConverter(CMemberLists& owner, const FaxDestinationSpec& spec)
    : CFaxBookConverter(owner, spec.name, spec.keywordId, *spec.book, spec.gates),
      line_(spec.line),
      kind_(spec.kind),
      weighsItself_(spec.weighsItself),
      syntax_(*spec.syntax) {
  noneIsEmpty_ = spec.noneIsEmpty;
}

// Without gates of its own the syntax asks the book's G4 item; with them, all must hold and that
// item is not asked.
bool CFaxDestinationConverter::G4Allowed(const CAttrSet& set) const {
  if (!syntax_.g4) return false;
  if (syntax_.g4Gates.empty()) return AttrValueIn(&set, params_.g4Id, kFaxIsOne);
  for (const ConvGate& g : syntax_.g4Gates)
    if (!AttrValueIn(&set, g.id, g.values)) return false;
  return true;
}

// Checks the parts of a destination and writes them into the record. It may return false with some
// fields already written, because Convert passes a copy and drops it on refusal.
bool CFaxDestinationConverter::Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) {
  using namespace fax_record;
  const FaxDestinationSyntax& syn = syntax_;
  std::string text = value;
  // Completed as in MaskFaxDestinationText; the two must change together.
  if (syn.defaultBracket && text.find('[') == npos) text += syn.defaultBracket;
  DestinationParts d;
  if (!SplitDestination(text, d, syn)) return false;
  if (d.number.size() < syn.minNumber || d.number.size() > syn.maxNumber) return false;
  for (char c : d.number)
    if (!syn.numberChar(c)) return false;
  // The new destination itself weighs 1, so a room of 0 is too little.
  if (weighsItself_ && room < 1) return false;
  if (!IsSubAddress(d.subAddress, syn.blanksInSubAddress) || !IsSubAddress(d.subPassword, syn.blanksInSubAddress))
    return false;

  size_t comma = d.bracket.find(',');
  string_view mode = comma == npos ? BeforeLastClose(d.bracket) : d.bracket.substr(0, comma);
  SHORT modeValue;
  // The words compare exactly. "G4" relies on g4_ unless the options are asked where they are
  // used, and its value 2 is what DEVAC_G4FAX looks for when it purges.
  if (mode == "G3")
    modeValue = 0;
  else if (mode == syn.farMode)
    modeValue = 1;
  else if (mode == "G4" && (optionsNoted() == FaxOptionsNoted::WhereUsed ? G4Allowed(set) : g4_) &&
           std::all_of(syn.g4WordGates.begin(), syn.g4WordGates.end(),
                       [&](const ConvGate& g) { return AttrValueIn(&set, g.id, g.values); }))
    modeValue = 2;
  else
    return false;

  string_view rest = comma == npos ? string_view() : d.bracket.substr(comma + 1);
  size_t slash = rest.find('/');
  if (!params_.sendModes) {
    // The send-mode part is not read and its fields keep what they hold.
  } else if (slash == npos) {
    // No option; a bracket part that runs on past a last "]" before the "[" has none to close it.
    if ((comma == npos ? d.bracket : rest).find(']') == npos) return false;
    // Send mode 0 has neither mailbox nor relay, so the fields of both are cleared of whatever the
    // place held before.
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
      // After the mailbox word, "12]" is box 12 without a password and "12/1234]" is box 12 with
      // the password "1234".
      string_view box = second == npos ? BeforeLastClose(tail) : tail.substr(0, second);
      LONG boxNumber = OptionNumber(box, syn);
      if (box.empty() || boxNumber < 1 || boxNumber > params_.mailboxMax) return false;
      // A password part must hold a "]".
      if (second != npos && tail.substr(second + 1).find(']') == npos) return false;
      string_view password = second == npos ? string_view() : BeforeLastClose(tail.substr(second + 1));
      // A password is exactly four digits or empty; Digits refuses signs and blanks that a plain
      // length test would let through.
      if (!password.empty() && (password.size() != 4 || Digits(password) < 0)) return false;
      SetShort(record, kSendMode, 1);
      SetShort(record, kMailbox, static_cast<SHORT>(boxNumber));
      SetText(record, kMailboxPassword, password);
      // Without this setting the relay fields keep what the place held, and send mode 1 alone
      // marks the entry as a mailbox one.
      if (syn.clearsOtherOption) {
        SetShort(record, kRelayId, 0);
        SetShort(record, kPrintAtRelay, 0);
        SetText(record, kBroadcast, {});
      }
    } else if (word == syn.relayWord) {
      size_t second = tail.find('/');
      // A relay needs three parts after its word, the id, the list and TRUE or FALSE, as in
      // "3/1,2/TRUE]"; a missing slash refuses.
      if (second == npos) return false;
      string_view relay = tail.substr(0, second);
      LONG relayId = OptionNumber(relay, syn);
      if (relay.empty() || relayId < 1 || relayId > params_.relayMax) return false;
      string_view after = tail.substr(second + 1);
      size_t third = after.find('/');
      if (third == npos) return false;
      string_view list = after.substr(0, third);
      // 59 is the longest possible list: 20 items of two characters and 19 commas.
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
  // The weight functions read this kind when later entries are weighed, so it must agree with the
  // number stored above.
  SetShort(record, kKind, kind_);
  SetShort(record, kLine, line_);
  return true;
}

// ---- short-dial numbers

CFaxShortNumberConverter::CFaxShortNumberConverter(CMemberLists& owner, const FaxShortNumberSpec& spec)
    : CFaxBookConverter(owner, spec.name, spec.keywordId, *spec.book, spec.gates) {}

// Stores a short-dial number once a form gives it a weight that fits the room. The text is kept as
// written, stars included, because the weight functions read it again for later entries.
bool CFaxShortNumberConverter::Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) {
  using namespace fax_record;
  string_view v = value;
  LONG weight = 0;
  const std::span<const FaxShortForm> forms = ShortForms(set);
  bool wide = wideRanges_;
  if (optionsNoted() == FaxOptionsNoted::WhereUsed) {
    // The larger ranges are asked only for a form that has them.
    const FaxShortForm* shaped = FaxShortFormShaped(v, forms);
    if (!shaped) return false;
    // The item is not read when the form has no wider range, as the test of wideHigh comes first.
    wide = shaped->wideHigh && AttrValueIn(&set, params_.wideShortId, kFaxIsOne);
  }
  if (!FaxShortFormWeight(v, forms, wide, &weight))
    return false;
  if (weight > room) return false;
  SetText(record, kNumber, v);
  SetShort(record, kKind, kShortDial);
  // A short-dial entry has no line, mode or sub-address, so values left in the place by an earlier
  // entry are cleared.
  for (Field f : {kLine, kMode}) SetShort(record, f, 0);
  for (Field f : {kSubAddress, kSubAddressPassword}) SetText(record, f, {});
  if (params_.sendModes) {
    for (Field f : {kSendMode, kMailbox, kRelayId, kPrintAtRelay}) SetShort(record, f, 0);
    for (Field f : {kMailboxPassword, kBroadcast}) SetText(record, f, {});
  }
  return true;
}

// ---- name and additional information

CFaxEntryTextConverter::CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                               fax_record::Field field, size_t maxBytes, const FaxBookParams& params)
    : CFaxEntryTextConverter(owner, name, keywordId, FaxTextPolicy{field, maxBytes}, params) {}

CFaxEntryTextConverter::CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                               const FaxTextPolicy& policy, const FaxBookParams& params)
    : CFaxBookConverter(owner, name, keywordId, params), policy_(policy) {}

CFaxEntryTextConverter::CFaxEntryTextConverter(CMemberLists& owner, const FaxTextSpec& spec)
    : CFaxBookConverter(owner, spec.name, spec.keywordId, *spec.book, spec.gates), policy_(*spec.policy) {}

bool CFaxEntryTextConverter::Fill(const char* value, CAttrSet&, BYTE* record, LONG) {
  const string_view text = value;
  // The field keeps its terminating zero whatever the family's limit.
  if (text.size() > std::min(policy_.maxBytes, policy_.field.size - 1)) return false;
  // A view must not be made from a null pointer, so a policy without refused characters uses the
  // empty text.
  const string_view refused = policy_.refused ? policy_.refused : "";
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (refused.find(text[i]) != npos) return false;
    // A second byte may equal a refused character: 0x5C, the backslash, ends some double-byte
    // characters. With 0x95 as the lead byte, the 0x5C after it is skipped and the text passes.
    if (policy_.leadByte && policy_.leadByte(c)) ++i;  // the second byte is not tested
  }
  fax_record::SetText(record, policy_.field, text);
  return true;
}

// ---- traces

std::optional<std::string> TracedFaxDestination(CMemberLists& owner, LONG keywordId, const char* value) {
  static constexpr FaxDestinationSyntax kSplitAtLast{.splitAtLast = true};
  const char* text = value ? value : "";
  // The converter that parses the keyword lends its syntax, so the mask covers what Fill would
  // store as passwords.
  for (CAttrConverter* c : owner.converters)
    if (auto* d = dynamic_cast<CFaxDestinationConverter*>(c); d && d->keywordId() == keywordId)
      return MaskFaxDestinationText(text, d->syntax());
  // Without a converter for them these keywords are masked all the same, 1408 split at its last
  // "["; nullopt tells the caller that the text is not treated as a destination.
  if (keywordId == 1014 || keywordId == 1015 || keywordId == 1016) return MaskFaxDestinationText(text);
  if (keywordId == 1408) return MaskFaxDestinationText(text, kSplitAtLast);
  return std::nullopt;
}

// Drops the G4 entries when item 784 is 0 and stores the lowered count. Keyword and value are not
// used, and the answer is 1 on all paths.
int DEVAC_G4FAX::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kZero[] = {0, kListEnd};
  // Mode 2 is what CFaxDestinationConverter stores for "G4".
  static constexpr FaxPurge kWithoutG4Kit[] = {{784, fax_record::kMode, 2}};
  CDrvQvBase* object = OwnerObject(owner_);
  if (!object || !AttrValueIn(set, 784, kZero)) return 1;
  // A count that cannot be read is 0, or stops the purge.
  int count = 0;
  if (!object->GetData(&count, kCommonFaxBook.countId)) {
    if (needsCount_) return 1;
    count = 0;
  }
  // The book of the set being stored and the owner's master book lose the same records, so the stored count
  // and records agree; a count past a book's records skips the places it lacks, so 60 in a book of 50 walks
  // from the fiftieth record and loses only what it removes.
  auto bookOf = [](CAttrSet* s) {
    CAttrValue* v = FindAttr(s, kCommonFaxBook.bookId);
    return v && v->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(v) : nullptr;
  };
  CAttrRecordArray* stored = bookOf(set);
  CAttrRecordArray* master = bookOf(&object->masterSet());
  LONG left = count;
  if (!stored && !master) {
    if (countWithoutBook_) object->SetData(static_cast<long>(left), kCommonFaxBook.countId);
    return 1;
  }
  // The kit's absence was asked above: both books lose their G4 records without asking again.
  if (stored) left = RemoveFaxRecords(*stored, count, kWithoutG4Kit);
  // When both sets hold the same book it is walked once; a second walk with the old count could
  // reach records beyond the entries in use.
  if (master && master != stored) {
    const LONG fromMaster = RemoveFaxRecords(*master, count, kWithoutG4Kit);
    // The stored book decides the count, and the master's result stands in when there is none. A
    // count of 3 with the modes 0, 2 and 1 leaves 2.
    if (!stored) left = fromMaster;
  }
  object->SetData(static_cast<long>(left), kCommonFaxBook.countId);
  return 1;
}
