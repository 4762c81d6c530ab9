// The fax destination book: the address record, one parameterised set of converters that fill it
// (destination texts, short-dial numbers, the name and additional information of the next destination), the
// weight and purge of the book, and the trace mask of destination texts. A family gives parameters only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settingslib/rules/converter_kit.h"

// The 378-byte record of the fax address book: offsets and sizes of its fields.
namespace fax_record {
inline constexpr size_t kSize = 378;
struct Field {
  size_t offset, size;
};
inline constexpr Field kKind{0, 2};
inline constexpr Field kNumber{2, 129};
inline constexpr Field kLine{131, 2};
inline constexpr Field kName{133, 41};
inline constexpr Field kAddInfo{174, 83};
inline constexpr Field kMode{257, 2};
inline constexpr Field kSendMode{259, 2};
inline constexpr Field kMailbox{261, 2};
inline constexpr Field kMailboxPassword{263, 9};
inline constexpr Field kRelayId{272, 2};
inline constexpr Field kPrintAtRelay{274, 2};
inline constexpr Field kBroadcast{276, 60};
inline constexpr Field kSubAddress{336, 21};
inline constexpr Field kSubAddressPassword{357, 21};
// The additional information of the books that keep bytes 255 and 256 for another use.
inline constexpr Field kAddInfo81{174, 81};

// Destination kinds.
inline constexpr SHORT kDialled = 0;
inline constexpr SHORT kShortDial = 1;
inline constexpr SHORT kSip = 2;

SHORT GetShort(const BYTE* record, Field f);
void SetShort(BYTE* record, Field f, SHORT value);
// The text up to its zero byte, bounded by the field.
std::string GetText(const BYTE* record, Field f);
// Zeroes the field, then copies at most size - 1 bytes of the text.
void SetText(BYTE* record, Field f, std::string_view text);
}  // namespace fax_record

// ---- weights, forms and purges

// The number of destinations one record of the book stands for.
using FaxRecordWeight = LONG (*)(const BYTE* record);
// A short-dial text: containing "00**" 99, else "**" 100, else "000*" 9, else "*" 10, else 1.
LONG FaxShortTextWeight(std::string_view text);
// Dialled numbers weigh 1; any other record by its text.
LONG FaxWeightByText(const BYTE* record);
// Dialled numbers and SIP destinations weigh 1; any other record by its text.
LONG FaxWeightSipAsDialled(const BYTE* record);

// One form of a short-dial number: minDigits to maxDigits decimal digits followed by `stars` "*"; the digits
// read as a number within low to high (wideHigh while the book's wide-range attribute is 1; 0: high). It
// adds `weight` to the book, `atLow` / `atHigh` (when nonzero) at the ends of its range. `anyText` takes any
// text that fits the number field instead.
struct FaxShortForm {
  int minDigits = 0, maxDigits = 0, stars = 0;
  LONG low = 0, high = 0, wideHigh = 0;
  LONG weight = 1, atLow = 0, atHigh = 0;
  bool anyText = false;
};
// "NN*" to 50 (99 wide), "NNN" 1 to 500 (999 wide), "***".
inline constexpr FaxShortForm kCommonShortForms[] = {
    {.minDigits = 2, .maxDigits = 2, .stars = 1, .low = 0, .high = 50, .wideHigh = 99},
    {.minDigits = 3, .maxDigits = 3, .low = 1, .high = 500, .wideHigh = 999},
    {.stars = 3},
};
// 1 to 4 digits 1 to 2000; "NN**" 00 to 20 and "NNN*" 000 to 200, weighed as groups.
inline constexpr FaxShortForm kWeightedShortForms[] = {
    {.minDigits = 1, .maxDigits = 4, .low = 1, .high = 2000},
    {.minDigits = 2, .maxDigits = 2, .stars = 2, .low = 0, .high = 20, .weight = 100, .atLow = 99, .atHigh = 1},
    {.minDigits = 3, .maxDigits = 3, .stars = 1, .low = 0, .high = 200, .weight = 10, .atLow = 9, .atHigh = 1},
};
inline constexpr FaxShortForm kAnyShortText[] = {{.anyText = true}};

// The weight of a short-dial text by the first form it fits; false when it fits none.
bool FaxShortFormWeight(std::string_view text, std::span<const FaxShortForm> forms, bool wide, LONG* weight);
// The first form whose shape (digits, then stars, or any text) the text has, whatever its range; null for none.
const FaxShortForm* FaxShortFormShaped(std::string_view text, std::span<const FaxShortForm> forms);

// While the integer attribute `whenZero` of the given set is 0, the records whose 16-bit `field` holds
// `value` leave the book.
struct FaxPurge {
  DWORD whenZero;
  fax_record::Field field = fax_record::kKind;
  SHORT value = fax_record::kSip;
};
// Removes, from record count - 1 down to 0 (records past the array skipped), each record that a purge in
// force matches: later records move down and the last record is zeroed. Answers the lowered count. Each
// purge's condition is asked once, in order, before the walk.
LONG PurgeFaxBook(CAttrRecordArray& book, LONG count, const CAttrSet* set, std::span<const FaxPurge> purges);
// The same walk with every purge in force (its condition not asked).
LONG RemoveFaxRecords(CAttrRecordArray& book, LONG count, std::span<const FaxPurge> purges);

// Device converter: without the G4 kit (784 = 0) the G4 destinations leave the book of the given set (the set
// the device update stores) and the owner's master book alike, and the count follows.
// A count that cannot be read counts as 0.
class DEVAC_G4FAX : public CAttrConverter {
 public:
  explicit DEVAC_G4FAX(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_G4FAX") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 protected:
  DEVAC_G4FAX(CMemberLists& owner, bool countWithoutBook, bool needsCount = false)
      : CAttrConverter(owner, "DEVAC_G4FAX"), countWithoutBook_(countWithoutBook), needsCount_(needsCount) {}

 private:
  bool countWithoutBook_ = false;
  bool needsCount_ = false;
};
// The same purge, and without the kit the count is written back also when neither book exists (0 when it
// cannot be read).
class DEVAC_G4FAXCountAlways : public DEVAC_G4FAX {
 public:
  explicit DEVAC_G4FAXCountAlways(CMemberLists& owner) : DEVAC_G4FAX(owner, true) {}
};
// The same purge, but a count that cannot be read leaves the books and the count as they are.
class DEVAC_G4FAXNeedsCount : public DEVAC_G4FAX {
 public:
  explicit DEVAC_G4FAXNeedsCount(CMemberLists& owner) : DEVAC_G4FAX(owner, false, true) {}
};

// ---- the book

// A capacity by card type: while the integer attribute cardTypeId holds `cardType`, the book takes `capacity`
// records and the budget `budget` (0: none); `shortForms` (when given) replace the book's.
struct FaxCardRoom {
  LONG cardType;
  LONG capacity;
  LONG budget = 0;
  std::span<const FaxShortForm> shortForms = {};
};

// What a call without an attribute set does: refuse, or check the text alone (answer 1 or 0, write nothing).
enum class FaxWithoutSet { Refuse, CheckText };

// Where a family keeps its address book and how far its ranges go.
struct FaxBookParams {
  DWORD countId = 380;    // destinations in use (integer, in the given set)
  DWORD bookId = 52994;   // the record array (in the master set)
  DWORD g4Id = 784;       // 1: communication mode "G4" allowed
  DWORD wideShortId = 785;  // 1: the larger short-dial ranges
  LONG maxEntries = 50;     // also held to the records the book has
  LONG mailboxMax = 200;
  LONG relayMax = 99;
  // Nonzero: the book serves a printer whose fax unit option (this attribute, 1 installed) is in the given
  // set, instead of a fax driver; it is asked after the keyword and the count.
  DWORD faxUnitId = 0;
  // Capacities by card type; a card type without a row keeps maxEntries and the budget below.
  DWORD cardTypeId = 826;
  std::span<const FaxCardRoom> byCard = {};
  // The weight of the records before the next one may not pass the budget, nor may it with a new destination.
  FaxRecordWeight weight = nullptr;
  LONG budget = 0;  // 0: none
  // Nonzero: under every card type a destination text may not bring the weight past this (its own included);
  // short numbers, names and information do not count it.
  LONG destinationBudget = 0;
  std::span<const FaxShortForm> shortForms = kCommonShortForms;
  // False: destinations read only the mode word of the bracket part and leave the send-mode fields (box,
  // relay), as do short-dial numbers.
  bool sendModes = true;
  FaxWithoutSet withoutSet = FaxWithoutSet::Refuse;
  // False: a name or further information only reads the count; true: it also assigns the count unchanged.
  bool textsAssignTheCount = true;
  // True: the room asks the card type before it reads the count (a book without purges).
  bool cardBeforeTheCount = false;
  // True: the count's value is read and held to 0..maxEntries - 1 before the book is looked up (by default
  // after).
  bool countBeforeTheBook = false;
};
inline constexpr FaxBookParams kCommonFaxBook{};

// Printable ASCII except "[" and "]": the characters of a destination number.
bool IsFaxNumberChar(char c);
// Printable ASCII, "[" and "]" included.
bool IsPrintableAscii(char c);

inline constexpr LONG kFaxIsOne[] = {1, kListEnd};
inline constexpr ConvGate kG4Kit[] = {{784, kFaxIsOne}};

// The words and limits of a family's destination texts, number<sub-address/password>[mode,option].
struct FaxDestinationSyntax {
  const char* farMode = "KOKUSAI";      // transmission mode 1 ("G3" is mode 0)
  const char* mailboxWord = "SHINTEN";  // option 1: word/box or word/box/code
  const char* relayWord = "CHUUKEI";    // option 2: word/station/list/flag
  size_t maxNumber = 100;
  bool (*numberChar)(char) = IsFaxNumberChar;
  bool blanksInSubAddress = false;
  const char* defaultBracket = nullptr;  // appended to a text without "["; none refuses such a text
  bool digitsOnly = false;               // box and station numbers: digits only, else a leading decimal number
  bool optionLow16 = false;              // a leading decimal number counts by its low 16 bits (65537 is 1)
  bool optionWholeNumber = false;        // with optionLow16: the bits of the whole number, not of its 32-bit clamp
  bool g4 = true;                        // mode 2 "G4" while the family allows it
  bool clearsOtherOption = false;        // one option clears the other option's fields
  size_t minNumber = 1;
  bool splitAtLast = false;              // the head ends at the last "[" instead of the first
  bool closeBeforeOpen = false;          // a last "]" before that "[": the bracket part runs on to the end
  std::span<const ConvGate> g4Gates = {};  // what "G4" needs; none: the book's g4Id at 1
  // What "G4" needs besides, asked only at a "G4" mode word once the noted G4 conditions hold.
  std::span<const ConvGate> g4WordGates = {};
};
inline constexpr FaxDestinationSyntax kCommonFaxDestination{};

// A destination text with its two passwords (sub-address and mailbox) masked, for traces.
std::string MaskFaxDestinationText(std::string_view text,
                                   const FaxDestinationSyntax& syntax = kCommonFaxDestination);
// The broadcast list of a relay broadcast: at most 20 short-dial entries separated by commas.
bool IsBroadcastList(std::string_view list);

// What every converter of the book adds to the shared steps: the attributes whose integer 0 refuses it (an
// absent one passes), and the purges it runs before the room is checked (kept when the value is refused).
// When a converter notes the options its value may use (the G4 kit of a destination text, the larger ranges of a
// short-dial number): before the book is looked up, once the book has room for the value, or only where the
// value uses them (at a "G4" mode word; at the range of a short-dial form that has larger ranges).
enum class FaxOptionsNoted : unsigned char { BeforeTheBook, WithRoom, WhereUsed };
struct FaxEntryGates {
  std::span<const DWORD> refusedAtZero = {};
  std::span<const FaxPurge> purges = {};
  // The units are asked after the count is looked up (by default before).
  bool unitsAfterTheCount = false;
  FaxOptionsNoted options = FaxOptionsNoted::BeforeTheBook;
  // The G4 kit (the book's g4Id) is noted after the count and before the book also by a converter that never
  // uses it (a short-dial number), as the destination texts note it.
  bool g4KitNoted = false;
};

// The steps the converters share: keyword, fax owner, gates, count, book, purge, room, record and commit.
class CFaxBookConverter : public CAttrConverter {
 public:
  CFaxBookConverter(CMemberLists& owner, const char* name, LONG keywordId, const FaxBookParams& params,
                    FaxEntryGates gates = {});
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
  LONG keywordId() const { return keywordId_; }

 protected:
  // Fills the record from the value; false refuses it (the record is restored). `room` is the weight the
  // book still takes. Without a set, `set` is empty and the record a scratch one.
  virtual bool Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) = 0;
  // Notes the set's options the value may use, once per value, when the gates' `options` says.
  virtual void NoteOptions(const CAttrSet&) {}
  FaxOptionsNoted optionsNoted() const { return gates_.options; }
  // Whether the setting adds a destination (raises the count).
  virtual bool AddsEntry() const { return true; }
  // Whether the book's destinationBudget holds the setting.
  virtual bool TakesDestinationBudget() const { return false; }
  // Writes the count through the local set (kAnyValue leaves it); 0 refuses and restores the record.
  virtual int CommitCount(CAttrSet& local, Arg next);
  // The short-dial forms in force for the set's card type.
  std::span<const FaxShortForm> ShortForms(const CAttrSet& set) const;
  const FaxBookParams& params_;
  bool noneIsEmpty_ = false;  // no value text reads as the empty one

 private:
  const FaxCardRoom* CardRoom(const CAttrSet& set) const;
  // The card room of the set Convert is working on, while it works on it.
  const CAttrSet* cardSet_ = nullptr;
  const FaxCardRoom* card_ = nullptr;
  LONG keywordId_;
  FaxEntryGates gates_;
};

// One destination-text converter of a family: its member, keyword, the line and kind it writes, its syntax.
struct FaxDestinationSpec {
  const char* name;
  LONG keywordId;
  SHORT line = 0;  // 0 as entered, 1 internal extension, 2 outside line
  SHORT kind = fax_record::kDialled;
  const FaxBookParams* book = &kCommonFaxBook;
  const FaxDestinationSyntax* syntax = &kCommonFaxDestination;
  FaxEntryGates gates = {};
  bool weighsItself = true;  // the budget must take this destination too, not only those before it
  bool noneIsEmpty = false;  // no value text is read as the empty one (by default it is refused at once)
};

// A destination number with its line.
class CFaxDestinationConverter : public CFaxBookConverter {
 public:
  CFaxDestinationConverter(CMemberLists& owner, const char* name, LONG keywordId, SHORT line,
                           const FaxBookParams& params,
                           const FaxDestinationSyntax& syntax = kCommonFaxDestination);
  CFaxDestinationConverter(CMemberLists& owner, const FaxDestinationSpec& spec);
  const FaxDestinationSyntax& syntax() const { return syntax_; }

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) override;
  void NoteOptions(const CAttrSet& set) override { g4_ = G4Allowed(set); }
  bool TakesDestinationBudget() const override { return true; }

 private:
  bool G4Allowed(const CAttrSet& set) const;
  bool g4_ = false;  // the G4 kit, as noted for the value at hand
  SHORT line_;
  SHORT kind_ = fax_record::kDialled;
  bool weighsItself_ = true;
  const FaxDestinationSyntax& syntax_;
};

// A short-dial number by the book's forms.
struct FaxShortNumberSpec {
  const char* name;
  LONG keywordId;
  const FaxBookParams* book = &kCommonFaxBook;
  FaxEntryGates gates = {};
};
class CFaxShortNumberConverter : public CFaxBookConverter {
 public:
  CFaxShortNumberConverter(CMemberLists& owner, const FaxShortNumberSpec& spec);

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) override;
  void NoteOptions(const CAttrSet& set) override { wideRanges_ = AttrValueIn(&set, params_.wideShortId, kFaxIsOne); }

 private:
  bool wideRanges_ = false;  // the larger short-dial ranges, as noted for the value at hand
};

// A text of the next destination: its field, at most maxBytes bytes (and what the field holds before its
// zero), none of the refused bytes. With a lead-byte test, a lead byte takes the next byte with it untested.
struct FaxTextPolicy {
  fax_record::Field field;
  size_t maxBytes;
  const char* refused = "";
  bool (*leadByte)(unsigned char) = nullptr;
};
// 0x81 to 0xFF: the first byte of a double-byte character.
bool IsHighLeadByte(unsigned char c);
inline constexpr FaxTextPolicy kFaxNamePolicy{fax_record::kName, 40};
inline constexpr FaxTextPolicy kFaxAddInfoPolicy{fax_record::kAddInfo, 80};

struct FaxTextSpec {
  const char* name;
  LONG keywordId;
  const FaxTextPolicy* policy;
  const FaxBookParams* book = &kCommonFaxBook;
  FaxEntryGates gates = {};
};

// A text field of the next destination (the count stays).
class CFaxEntryTextConverter : public CFaxBookConverter {
 public:
  CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId, fax_record::Field field,
                         size_t maxBytes, const FaxBookParams& params);
  CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId, const FaxTextPolicy& policy,
                         const FaxBookParams& params);
  CFaxEntryTextConverter(CMemberLists& owner, const FaxTextSpec& spec);

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record, LONG room) override;
  bool AddsEntry() const override { return false; }

 private:
  FaxTextPolicy policy_;
};

// Member makers of a family's converters.
template <const FaxDestinationSpec& S>
CAttrConverter& MakeFaxDestination(CMemberLists& owner) {
  return owner.Make<CFaxDestinationConverter>(S);
}
template <const FaxShortNumberSpec& S>
CAttrConverter& MakeFaxShortNumber(CMemberLists& owner) {
  return owner.Make<CFaxShortNumberConverter>(S);
}
template <const FaxTextSpec& S>
CAttrConverter& MakeFaxText(CMemberLists& owner) {
  return owner.Make<CFaxEntryTextConverter>(S);
}

// A destination setting's value as a trace shows it: its passwords masked with the syntax of the owner's
// converter of the keyword, or, when the owner has none, with the common syntax ("FaxToSipNumber" split at its
// last "["). Nothing for a keyword that is not a destination.
std::optional<std::string> TracedFaxDestination(CMemberLists& owner, LONG keywordId, const char* value);

// The common converters of the model base.
class AC_FaxToNAISEN : public CFaxDestinationConverter {
 public:
  explicit AC_FaxToNAISEN(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxDestinationConverter(owner, "AC_FaxToNAISEN", 1014, 1, p) {}
};
class AC_FaxToGAISEN : public CFaxDestinationConverter {
 public:
  explicit AC_FaxToGAISEN(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxDestinationConverter(owner, "AC_FaxToGAISEN", 1015, 2, p) {}
};
class AC_FaxToNumber : public CFaxDestinationConverter {
 public:
  explicit AC_FaxToNumber(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxDestinationConverter(owner, "AC_FaxToNumber", 1016, 0, p) {}
};

class AC_FaxToShortNumber : public CFaxShortNumberConverter {
 public:
  explicit AC_FaxToShortNumber(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxShortNumberConverter(owner, {"AC_FaxToShortNumber", 1154, &p}) {}
};

class AC_FaxToName : public CFaxEntryTextConverter {
 public:
  explicit AC_FaxToName(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxEntryTextConverter(owner, "AC_FaxToName", 1017, kFaxNamePolicy, p) {}
};
class AC_FaxToAddInfo : public CFaxEntryTextConverter {
 public:
  explicit AC_FaxToAddInfo(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxEntryTextConverter(owner, "AC_FaxToAddInfo", 1018, kFaxAddInfoPolicy, p) {}
};
