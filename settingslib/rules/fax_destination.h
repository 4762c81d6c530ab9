// The fax destination converters and the fax address record they fill: destination texts, short-dial
// numbers, and the name and additional information of the next destination.
#pragma once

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

SHORT GetShort(const BYTE* record, Field f);
void SetShort(BYTE* record, Field f, SHORT value);
// The text up to its zero byte, bounded by the field.
std::string GetText(const BYTE* record, Field f);
// Zeroes the field, then copies at most size - 1 bytes of the text.
void SetText(BYTE* record, Field f, std::string_view text);
}  // namespace fax_record

// Where a family keeps its address book and how far its ranges go.
struct FaxBookParams {
  DWORD countId = 380;    // destinations in use (integer, in the given set)
  DWORD bookId = 52994;   // the record array (in the master set)
  DWORD g4Id = 784;       // 1: communication mode "G4" allowed
  DWORD wideShortId = 785;  // 1: the larger short-dial ranges
  LONG maxEntries = 50;
  LONG mailboxMax = 200;
  LONG relayMax = 99;
  // Nonzero: the book serves a printer whose fax unit option (this attribute, 1 installed) is in the given
  // set, instead of a fax driver.
  DWORD faxUnitId = 0;
};
inline constexpr FaxBookParams kCommonFaxBook{};

// Printable ASCII except "[" and "]": the characters of a destination number.
bool IsFaxNumberChar(char c);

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
  bool g4 = true;                        // mode 2 "G4" while the family allows it
  bool clearsOtherOption = false;        // one option clears the other option's fields
};
inline constexpr FaxDestinationSyntax kCommonFaxDestination{};

// A destination text with its two passwords (sub-address and mailbox) masked, for traces.
std::string MaskFaxDestinationText(std::string_view text,
                                   const FaxDestinationSyntax& syntax = kCommonFaxDestination);
// The broadcast list of a relay broadcast: at most 20 short-dial entries separated by commas.
bool IsBroadcastList(std::string_view list);

// The steps the six converters share: keyword, fax owner, count, book and record.
class CFaxBookConverter : public CAttrConverter {
 public:
  CFaxBookConverter(CMemberLists& owner, const char* name, LONG keywordId, const FaxBookParams& params);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 protected:
  // Fills the record from the value; false refuses it and must leave the record as it was.
  virtual bool Fill(const char* value, CAttrSet& set, BYTE* record) = 0;
  // Whether the setting adds a destination (raises the count).
  virtual bool AddsEntry() const { return true; }
  const FaxBookParams& params_;

 private:
  LONG keywordId_;
};

// A destination number with its line (0 as entered, 1 internal extension, 2 outside line).
class CFaxDestinationConverter : public CFaxBookConverter {
 public:
  CFaxDestinationConverter(CMemberLists& owner, const char* name, LONG keywordId, SHORT line,
                           const FaxBookParams& params,
                           const FaxDestinationSyntax& syntax = kCommonFaxDestination);

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record) override;

 private:
  SHORT line_;
  const FaxDestinationSyntax& syntax_;
};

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

class AC_FaxToShortNumber : public CFaxBookConverter {
 public:
  explicit AC_FaxToShortNumber(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxBookConverter(owner, "AC_FaxToShortNumber", 1154, p) {}

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record) override;
};

// A text field of the next destination (the count stays).
class CFaxEntryTextConverter : public CFaxBookConverter {
 public:
  CFaxEntryTextConverter(CMemberLists& owner, const char* name, LONG keywordId, fax_record::Field field,
                         size_t maxBytes, const FaxBookParams& params);

 protected:
  bool Fill(const char* value, CAttrSet& set, BYTE* record) override;
  bool AddsEntry() const override { return false; }

 private:
  fax_record::Field field_;
  size_t maxBytes_;
};
class AC_FaxToName : public CFaxEntryTextConverter {
 public:
  explicit AC_FaxToName(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxEntryTextConverter(owner, "AC_FaxToName", 1017, fax_record::kName, 40, p) {}
};
class AC_FaxToAddInfo : public CFaxEntryTextConverter {
 public:
  explicit AC_FaxToAddInfo(CMemberLists& owner, const FaxBookParams& p = kCommonFaxBook)
      : CFaxEntryTextConverter(owner, "AC_FaxToAddInfo", 1018, fax_record::kAddInfo, 80, p) {}
};
