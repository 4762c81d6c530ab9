#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/frame/registry.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/tests/fax_book_sets.h"

namespace {

using namespace fax_record;
using namespace faxsets;

// A fax model of the model base with a family's book converters and a book of `records` records (none
// below 0).
class FaxModel : public CQvDdmBase {
 public:
  FaxModel(std::span<const ConverterMaker> members, LONG records)
      : CQvDdmBase(0, "P", "D", kKindFax, 0, 1, 0x01000000, 46) {
    AddConverters(*this, members);
    if (records < 0) return;
    std::vector<BYTE> zero(static_cast<size_t>(records) * kSize, 0);
    masterSet().Add(52994, std::make_unique<CAttrRecordArray>(zero.data(), static_cast<DWORD>(zero.size()), records));
  }
  int Offer(LONG keyword, const char* value, CAttrSet* set) { return OfferToConverters(keyword, value, set); }
  using CQvDdmBase::TracedSettingValue;
  BYTE* Record(LONG i) { return Book().GetItem(i); }
  CAttrRecordArray& Book() { return *static_cast<CAttrRecordArray*>(masterSet().Find(52994)->value); }
};

enum class Family { Common, Tembrol, Sip, Palven, DigitsOnly };

// Box and station numbers of digits only, as a family's destinations may read them.
constexpr FaxDestinationSyntax kDigitsOnly{.digitsOnly = true};
constexpr FaxBookParams kDigitsBook{.mailboxMax = 999};
constexpr FaxDestinationSpec kDigitsNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .book = &kDigitsBook,
                                           .syntax = &kDigitsOnly};
constexpr ConverterMaker kDigitsMembers[] = {MakeFaxDestination<kDigitsNumber>};

std::unique_ptr<FaxModel> MakeModel(Family f) {
  switch (f) {
    case Family::Tembrol:
      return std::make_unique<FaxModel>(kTembrolMembers, 200);
    case Family::Sip:
      return std::make_unique<FaxModel>(kSipMembers, 200);
    case Family::Palven:
      return std::make_unique<FaxModel>(kPalvenMembers, 50);
    case Family::DigitsOnly:
      return std::make_unique<FaxModel>(kDigitsMembers, 50);
    case Family::Common:
      break;
  }
  return std::make_unique<FaxModel>(std::span<const ConverterMaker>{}, 50);
}

const char* Named(Family f) {
  switch (f) {
    case Family::Tembrol:
      return "Tembrol";
    case Family::Sip:
      return "SIP";
    case Family::Palven:
      return "Palven";
    case Family::DigitsOnly:
      return "digits only";
    case Family::Common:
      break;
  }
  return "common";
}

struct Attr {
  DWORD id;
  LONG value;
};

// The given set: the count, then the case's attributes.
std::unique_ptr<CAttrSet> MakeSet(LONG count, const std::vector<Attr>& attrs = {}) {
  auto set = std::make_unique<CAttrSet>(true);
  set->Add(380, std::make_unique<CAttrIntValue>(count));
  for (const Attr& a : attrs) set->Add(a.id, std::make_unique<CAttrIntValue>(a.value));
  return set;
}
LONG Count(CAttrSet& set) { return GetAttrInt(&set, 380); }

void PutRecord(BYTE* r, SHORT kind, const char* number, SHORT mode = 0) {
  std::memset(r, 0, kSize);
  SetShort(r, kKind, kind);
  SetText(r, kNumber, number);
  SetShort(r, kMode, mode);
}

// What a record holds after an accepted destination.
struct Written {
  std::string number;
  const char* first = "";
  const char* second = "";
  SHORT kind = 0, line = 0, mode = 0, sendMode = 0, box = 0;
  const char* boxPassword = "";
};

struct DestinationCase {
  LONG keyword;
  std::string value;
  std::vector<Attr> attrs;
  bool accepted;
  Written want = {};
};

// Each case into record 3 of a book filled with 0x55: refused leaves the record and the count, accepted
// writes the fields and raises the count; the name and additional information keep what they held.
void RunDestinations(Family family, const std::vector<DestinationCase>& cases) {
  for (const DestinationCase& c : cases) {
    SCOPED_TRACE(std::string(Named(family)) + " " + std::to_string(c.keyword) + " " + c.value);
    auto model = MakeModel(family);
    auto set = MakeSet(3, c.attrs);
    std::memset(model->Record(3), 0x55, kSize);
    const std::vector<BYTE> before(model->Record(3), model->Record(3) + kSize);
    ASSERT_EQ(model->Offer(c.keyword, c.value.c_str(), set.get()), c.accepted ? 1 : 0);
    const BYTE* r = model->Record(3);
    if (!c.accepted) {
      EXPECT_EQ(std::vector<BYTE>(r, r + kSize), before);
      EXPECT_EQ(Count(*set), 3);
      continue;
    }
    EXPECT_EQ(Count(*set), 4);
    EXPECT_EQ(GetText(r, kNumber), c.want.number);
    EXPECT_EQ(GetText(r, kSubAddress), c.want.first);
    EXPECT_EQ(GetText(r, kSubAddressPassword), c.want.second);
    EXPECT_EQ(GetShort(r, kKind), c.want.kind);
    EXPECT_EQ(GetShort(r, kLine), c.want.line);
    EXPECT_EQ(GetShort(r, kMode), c.want.mode);
    EXPECT_EQ(r[kName.offset], 0x55);
    EXPECT_EQ(r[kAddInfo.offset], 0x55);
    if (family == Family::Palven) {
      EXPECT_EQ(r[kSendMode.offset], 0x55);  // the send-mode part is not read
      EXPECT_EQ(r[kMailboxPassword.offset], 0x55);
      continue;
    }
    EXPECT_EQ(GetShort(r, kSendMode), c.want.sendMode);
    // One option keeps the other option's fields.
    if (c.want.sendMode == 2) {
      EXPECT_EQ(r[kMailbox.offset], 0x55);
      EXPECT_EQ(r[kMailboxPassword.offset], 0x55);
      continue;
    }
    if (c.want.sendMode == 1) {
      EXPECT_EQ(r[kBroadcast.offset], 0x55);
    }
    EXPECT_EQ(GetShort(r, kMailbox), c.want.box);
    EXPECT_EQ(GetText(r, kMailboxPassword), c.want.boxPassword);
  }
}

constexpr Attr kG4{784, 1};

TEST(FaxBookTembrol, DestinationTexts) {
  const std::string relay20 = "1[G3,CHUUKEI/5/1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20/TRUE]";
  const std::string relay21 = "1[G3,CHUUKEI/5/1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21/TRUE]";
  RunDestinations(Family::Tembrol, {
      {1016, "12345[G3]", {}, true, {"12345"}},
      {1016, "12345<678/9#>[G3]", {}, true, {"12345", "678", "9#"}},
      {1016, "12345</9>[G3]", {}, true, {"12345", "", "9"}},
      {1014, "12345[KOKUSAI]", {}, true, {.number = "12345", .line = 1, .mode = 1}},
      {1015, "12345[G3]tail", {}, true, {.number = "12345", .line = 2}},
      {1016, "12345[g3]", {}, false},
      {1016, "12345", {}, false},
      {1016, "[G3]", {}, false},
      {1016, "123[45[G3]", {}, false},
      {1016, std::string(101, '1') + "[G3]", {}, false},
      {1016, "12345[G4]", {}, false},
      {1016, "12345[G4]", {kG4}, true, {.number = "12345", .mode = 2}},
      {1016, "12345[G3]", {{826, 0}}, false},
      {1014, "12345[G3]", {{826, 0}}, false},
      {1015, "12345[G3]", {{826, 0}}, false},
      {1016, "12345[G3]", {{826, 2}}, true, {"12345"}},
      {1016, "1[G3,SHINTEN]", {}, true, {"1"}},
      {1016, "1[G3,SHINTEN/0]", {}, false},
      {1016, "1[G3,SHINTEN/1000]", {}, false},
      {1016, "1[G3,SHINTEN/999]", {}, true, {.number = "1", .sendMode = 1, .box = 999}},
      {1016, "1[G3,SHINTEN/5/123]", {}, false},
      {1016, "1[G3,SHINTEN/5/]", {}, true, {.number = "1", .sendMode = 1, .box = 5}},
      {1016, "1[G3,SHINTEN/5/1234]", {}, true, {.number = "1", .sendMode = 1, .box = 5, .boxPassword = "1234"}},
      {1016, "1[G3,CHUUKEI/5/01,#3,*/TRUE]", {}, true, {.number = "1", .sendMode = 2}},
      {1016, "1[G3,CHUUKEI/5/0/TRUE]", {}, false},
      {1016, "1[G3,CHUUKEI/5/*1/TRUE]", {}, false},
      {1016, "1[G3,CHUUKEI/5/,1/TRUE]", {}, false},
      {1016, "1[G3,CHUUKEI/5/1/]", {}, false},
      {1016, relay20, {}, true, {.number = "1", .sendMode = 2}},
      {1016, relay21, {}, false},
  });
}

// A box or station number of digits only is read whole, whatever its length: leading zeros do not refuse it, a
// value past the range does (also past 32 bits); a blank, a sign or a trailing character does.
TEST(FaxBookDigitsOnly, BoxAndStationNumbersOfAnyLength) {
  const std::string zeros(20, '0');
  RunDestinations(Family::DigitsOnly, {
      {1016, "1[G3,SHINTEN/12]", {}, true, {.number = "1", .sendMode = 1, .box = 12}},
      {1016, "1[G3,SHINTEN/000000000012]", {}, true, {.number = "1", .sendMode = 1, .box = 12}},
      {1016, "1[G3,SHINTEN/" + zeros + "999/1234]", {}, true,
       {.number = "1", .sendMode = 1, .box = 999, .boxPassword = "1234"}},
      {1016, "1[G3,SHINTEN/" + zeros + "1000]", {}, false},
      {1016, "1[G3,SHINTEN/4294967308]", {}, false},
      {1016, "1[G3,SHINTEN/99999999999999999999]", {}, false},
      {1016, "1[G3,SHINTEN/" + zeros + "]", {}, false},
      {1016, "1[G3,SHINTEN/ 12]", {}, false},
      {1016, "1[G3,SHINTEN/+12]", {}, false},
      {1016, "1[G3,SHINTEN/12a]", {}, false},
      {1016, "1[G3,CHUUKEI/0000000000005/1/TRUE]", {}, true, {.number = "1", .sendMode = 2}},
      {1016, "1[G3,CHUUKEI/00000000000100/1/TRUE]", {}, false},
  });
}

TEST(FaxBookTembrol, ShortNumbersAndTheirForms) {
  struct Case {
    const char* value;
    bool accepted;
  } cases[] = {
      {"2000", true}, {"0001", true}, {"7", true},    {"2001", false}, {"0", false},   {"12*", false},
      {"*1", false},  {"21**", false}, {"20**", true}, {"00**", true},  {"19**", true}, {"000*", true},
      {"200*", true}, {"201*", false}, {"", false},    {"12345", false}, {"***", false}, {"1a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto model = MakeModel(Family::Tembrol);
    auto set = MakeSet(0, {{826, 0}});  // a card type of 0 refuses numbers only
    std::memset(model->Record(0), 0x55, kSize);
    ASSERT_EQ(model->Offer(1154, c.value, set.get()), c.accepted ? 1 : 0);
    EXPECT_EQ(Count(*set), c.accepted ? 1 : 0);
    if (!c.accepted) continue;
    const BYTE* r = model->Record(0);
    EXPECT_EQ(GetShort(r, kKind), kShortDial);
    EXPECT_EQ(GetText(r, kNumber), c.value);
    EXPECT_EQ(GetShort(r, kSendMode), 0);
    EXPECT_EQ(GetText(r, kBroadcast), "");
    EXPECT_EQ(r[kName.offset], 0x55);
  }
}

// The book before the next record (kind and text per record), a setting, and whether the weight lets it in.
struct WeightCase {
  const char* what;
  std::vector<std::pair<SHORT, const char*>> records;
  LONG keyword;
  const char* value;
  bool tembrol, sip;  // accepted by each
};

TEST(FaxBookWeight, BudgetOf600) {
  const auto groups = [](int n, const char* text) {
    return std::vector<std::pair<SHORT, const char*>>(static_cast<size_t>(n), {kShortDial, text});
  };
  const auto mixed = [&](int n, const char* text, int m, const char* other) {
    auto v = groups(n, text);
    for (int i = 0; i < m; ++i) v.push_back({kShortDial, other});
    return v;
  };
  auto plus = [](std::vector<std::pair<SHORT, const char*>> v, SHORT kind, const char* text) {
    v.push_back({kind, text});
    return v;
  };
  const WeightCase cases[] = {
      {"600, one more number", groups(6, "19**"), 1016, "1[G3]", false, false},
      {"600, a name still fits", groups(6, "19**"), 1017, "Bob", true, true},
      {"700, no name", groups(7, "19**"), 1017, "Bob", false, false},
      {"599, a number reaches 600", plus(groups(5, "19**"), kShortDial, "00**"), 1016, "1[G3]", true, true},
      {"599, 20** weighs 1", plus(groups(5, "19**"), kShortDial, "00**"), 1154, "20**", true, true},
      {"599, 19** passes", plus(groups(5, "19**"), kShortDial, "00**"), 1154, "19**", false, false},
      {"a 20** record weighs 100", plus(groups(5, "19**"), kShortDial, "20**"), 1154, "20**", false, false},
      {"a 200* record weighs 10", plus(mixed(5, "19**", 9, "123*"), kShortDial, "200*"), 1154, "20**", false, false},
      {"590 and 123* reach 600", mixed(5, "19**", 9, "123*"), 1154, "123*", true, true},
      {"a dialled text weighs 1", plus(groups(5, "19**"), kDialled, "**"), 1154, "000*", true, true},
      {"a SIP record by its text or as 1", plus(groups(5, "19**"), kSip, "a**b"), 1016, "1[G3]", false, true},
  };
  for (const WeightCase& c : cases) {
    for (Family f : {Family::Tembrol, Family::Sip}) {
      SCOPED_TRACE(std::string(c.what) + " " + Named(f));
      auto model = MakeModel(f);
      for (size_t i = 0; i < c.records.size(); ++i)
        PutRecord(model->Record(static_cast<LONG>(i)), c.records[i].first, c.records[i].second);
      auto set = MakeSet(static_cast<LONG>(c.records.size()));
      EXPECT_EQ(model->Offer(c.keyword, c.value, set.get()), (f == Family::Tembrol ? c.tembrol : c.sip) ? 1 : 0);
    }
  }
}

TEST(FaxBookSip, SipDestinations) {
  const std::string sip128 = std::string(128, 's') + "[G3]";
  const std::string sip129 = std::string(129, 's') + "[G3]";
  RunDestinations(Family::Sip, {
      {1408, "1234[G3]", {}, true, {.number = "1234", .kind = kSip}},
      {1408, "1234[G3]", {{827, 0}}, false},
      {1408, "1234[G3]", {{827, 1}, {826, 0}}, true, {.number = "1234", .kind = kSip}},
      {1408, "a[b]c[G3]", {}, true, {.number = "a[b]c", .kind = kSip}},
      {1016, "a[b]c[G3]", {}, false},
      {1408, "a[b]<12/34>[KOKUSAI,SHINTEN/7/0042]",
       {},
       true,
       {"a[b]", "12", "34", kSip, 0, 1, 1, 7, "0042"}},
      {1408, sip128, {}, true, {.number = sip128.substr(0, 128), .kind = kSip}},
      {1408, sip129, {}, false},
      {1016, std::string(101, '1') + "[G3]", {}, false},
      {1408, "1234[G4]", {kG4, {826, 2}}, true, {.number = "1234", .kind = kSip, .mode = 2}},
      {1408, "1234[G4]", {kG4, {826, 1}}, false},
      {1408, "1234[G4]", {kG4}, false},
      {1016, "1234[G4]", {kG4, {826, 1}}, true, {.number = "1234", .mode = 2}},
      {1014, "1234[G3]", {{826, 0}}, false},
      {1016, "1234[G3]", {{827, 0}}, true, {"1234"}},
  });
  // Only the variant knows the SIP keyword.
  auto tembrol = MakeModel(Family::Tembrol);
  auto set = MakeSet(0);
  EXPECT_EQ(tembrol->Offer(1408, "1234[G3]", set.get()), 0);
}

TEST(FaxBookPalven, DestinationsAndShortNumbers) {
  RunDestinations(Family::Palven, {
      {1016, "0123456789[G3]", {}, true, {"0123456789"}},
      {1014, "12<5/6>[KOKUSAI,x]", {}, true, {"12", "5", "6", 0, 1, 1}},
      {1015, "0123[G4]", {kG4}, true, {.number = "0123", .line = 2, .mode = 2}},
      {1015, "0123[G4]", {}, false},
      {1016, "0123[g3]", {}, false},
      {1016, "0123[G3", {}, false},
      {1016, std::string(101, '1') + "[G3]", {}, false},
      {1016, std::string(100, '1') + "[G3]", {}, true, {.number = std::string(100, '1')}},
      {1016, "1<5a/6>[G3]", {}, false},
      {1016, "[G3]", {}, true, {""}},
      {1016, "1[G3,SHINTEN/5/1234]", {}, true, {"1"}},  // the send mode is not read
      {1016, "1[G3,TEIJI/5]", {}, true, {"1"}},
  });
  struct Case {
    const char* value;
    bool accepted;
  } shorts[] = {
      {"005", true}, {"200", true}, {"5", false}, {"000", false}, {"201", false}, {"12a", false}, {"***", false},
  };
  for (const Case& c : shorts) {
    SCOPED_TRACE(c.value);
    auto model = MakeModel(Family::Palven);
    auto set = MakeSet(0);
    std::memset(model->Record(0), 0x55, kSize);
    ASSERT_EQ(model->Offer(1154, c.value, set.get()), c.accepted ? 1 : 0);
    if (!c.accepted) continue;
    const BYTE* r = model->Record(0);
    EXPECT_EQ(GetShort(r, kKind), kShortDial);
    EXPECT_EQ(GetText(r, kNumber), c.value);
    EXPECT_EQ(GetShort(r, kLine), 0);
    EXPECT_EQ(GetShort(r, kMode), 0);
    EXPECT_EQ(GetText(r, kSubAddress), "");
    EXPECT_EQ(r[kSendMode.offset], 0x55);  // the send-mode fields are not touched
    EXPECT_EQ(r[kBroadcast.offset], 0x55);
  }
}

// ---- the steps every family shares

TEST(FaxBookSteps, CapacityAndCount) {
  struct Case {
    Family family;
    LONG count;
    LONG keyword;
    const char* value;
    bool accepted;
  } cases[] = {
      {Family::Tembrol, 199, 1016, "1[G3]", true},   {Family::Tembrol, 200, 1016, "1[G3]", false},
      {Family::Tembrol, 200, 1017, "Bob", false},    {Family::Tembrol, 200, 1154, "1", false},
      {Family::Sip, 199, 1408, "1[G3]", true},       {Family::Sip, 200, 1408, "1[G3]", false},
      {Family::Palven, 49, 1016, "1[G3]", true},     {Family::Palven, 50, 1016, "1[G3]", false},
      {Family::Palven, 50, 1154, "005", false},      {Family::Common, 50, 1016, "1[G3]", false},
      {Family::Tembrol, -1, 1016, "1[G3]", false},   {Family::Palven, -5, 1154, "005", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Named(c.family)) + " " + std::to_string(c.count) + " " + c.value);
    auto model = MakeModel(c.family);
    auto set = MakeSet(c.count);
    EXPECT_EQ(model->Offer(c.keyword, c.value, set.get()), c.accepted ? 1 : 0);
    EXPECT_EQ(Count(*set), c.accepted && c.keyword != 1017 ? c.count + 1 : c.count);
  }
  // A count that is not an integer is refused.
  for (Family f : {Family::Common, Family::Tembrol, Family::Palven}) {
    auto model = MakeModel(f);
    CAttrSet set(true);
    set.Add(380, std::make_unique<CAttrStringValue>("1"));
    EXPECT_EQ(model->Offer(1016, "1[G3]", &set), 0) << Named(f);
  }
}

// A printer's fax unit (in the given set) is asked after the keyword and the count: another keyword reads
// nothing, a missing unit refuses with the count and the record unchanged, no set is refused.
constexpr FaxBookParams kUnitBook{.faxUnitId = 797};
constexpr FaxDestinationSpec kNumberOnUnit{.name = "AC_FaxToNumber", .keywordId = 1016, .book = &kUnitBook};
constexpr FaxTextSpec kNameOnUnit{"AC_FaxToName", 1017, &kFaxNamePolicy, &kUnitBook};
constexpr ConverterMaker kUnitMembers[] = {MakeFaxDestination<kNumberOnUnit>, MakeFaxText<kNameOnUnit>};

TEST(FaxBookSteps, AFaxUnitIsAskedAfterTheKeywordAndTheCount) {
  const struct {
    const char* converter;
    LONG keyword;
    const char* value;
    LONG unit;
    int answer;
    std::vector<DWORD> first;  // the first two reads
  } cases[] = {
      {"AC_FaxToNumber", 1016, "1[G3]", 1, 1, {380, 797}}, {"AC_FaxToNumber", 1016, "1[G3]", 0, 0, {380, 797}},
      {"AC_FaxToName", 1017, "Bob", 1, 1, {380, 797}},     {"AC_FaxToName", 1017, "Bob", 0, 0, {380, 797}},
      {"AC_FaxToNumber", 1017, "1[G3]", 1, 0, {}},         {"AC_FaxToName", 1016, "Bob", 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.converter) + " " + std::to_string(c.keyword) + " " + std::to_string(c.unit));
    FaxModel model(kUnitMembers, 50);
    CAttrConverter* converter = nullptr;
    for (CAttrConverter* m : model.converters)
      if (m->name() == c.converter) converter = m;
    ASSERT_NE(converter, nullptr);
    std::memset(model.Record(3), 0x55, kSize);
    const std::vector<BYTE> before(model.Record(3), model.Record(3) + kSize);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, value] : {std::pair<DWORD, LONG>{380, 3}, {797, c.unit}})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, value, reads));
    EXPECT_EQ(converter->Convert(c.keyword, c.value, &set), c.answer);
    reads.resize(std::min<size_t>(reads.size(), 2));
    EXPECT_EQ(reads, c.first);
    if (c.answer) continue;
    EXPECT_EQ(Count(set), 3);
    EXPECT_EQ(std::vector<BYTE>(model.Record(3), model.Record(3) + kSize), before);
    EXPECT_EQ(converter->Convert(c.keyword, c.value, nullptr), 0);
  }
}

// A taken name fills the next record; by its book it assigns the count unchanged (reading it once more for the
// assignment) or only reads it. A destination writes the raised count under both books.
constexpr FaxBookParams kNameReadsTheCount{.textsAssignTheCount = false};
constexpr FaxTextSpec kNameAssigning{"AC_FaxToName", 1017, &kFaxNamePolicy, &kCommonFaxBook};
constexpr FaxTextSpec kNameReading{"AC_FaxToName", 1017, &kFaxNamePolicy, &kNameReadsTheCount};
constexpr FaxDestinationSpec kNumberReading{.name = "AC_FaxToNumber", .keywordId = 1016, .book = &kNameReadsTheCount};
constexpr ConverterMaker kAssigningMembers[] = {MakeFaxText<kNameAssigning>};
constexpr ConverterMaker kReadingMembers[] = {MakeFaxText<kNameReading>, MakeFaxDestination<kNumberReading>};

TEST(FaxBookSteps, NamesAssignTheCountOrOnlyReadIt) {
  const struct {
    bool assigns;
    LONG keyword;
    const char* value;
    int answer;
    std::vector<DWORD> reads;
    LONG count;
  } cases[] = {
      {true, 1017, "Bob", 1, {380, 380, 380, 380}, 3},
      {false, 1017, "Bob", 1, {380, 380}, 3},
      {false, 1017, "Bob Bobson Bobsmith Bobsworth Bobbingtons", 0, {380, 380}, 3},  // 41 bytes
      {false, 1016, "1[G3]", 1, {380, 380, 380, 380}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.assigns ? " assigning" : " reading"));
    FaxModel model(c.assigns ? std::span<const ConverterMaker>(kAssigningMembers) : kReadingMembers, 50);
    std::memset(model.Record(3), 0x55, kSize);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(380, std::make_unique<modeltest::NotedInt>(380, 3, reads));
    EXPECT_EQ(model.Offer(c.keyword, c.value, &set), c.answer);
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(Count(set), c.count);
    if (c.answer && c.keyword == 1017) {
      EXPECT_EQ(GetText(model.Record(3), kName), c.value);
    }
  }
}

// A destination text notes the G4 kit once, a short-dial number the larger ranges, before the book is looked
// up: also for a G3 text and with the book full.
TEST(FaxBookSteps, OptionsNotedBeforeTheBook) {
  const struct {
    LONG keyword;
    const char* value;
    DWORD option;
  } cases[] = {{1016, "1[G3]", 784}, {1154, "005", 785}};
  for (const auto& c : cases)
    for (const LONG count : {3, 50}) {
      auto model = MakeModel(Family::Common);
      std::vector<DWORD> reads;
      auto set = MakeSet(count);
      set->Add(c.option, std::make_unique<modeltest::NotedInt>(c.option, 1, reads));
      EXPECT_EQ(model->Offer(c.keyword, c.value, set.get()), count == 3 ? 1 : 0) << c.value << " " << count;
      EXPECT_EQ(reads, (std::vector<DWORD>{c.option})) << c.value << " " << count;
    }
}

// Options noted once the book has room (after the count, the book, the capacity and the weight), or only where
// the value uses them: at a "G4" mode word, at the range of a short-dial form with larger ranges.
constexpr FaxEntryGates kWithRoom{.options = FaxOptionsNoted::WithRoom};
constexpr FaxEntryGates kWhereUsed{.options = FaxOptionsNoted::WhereUsed};
constexpr FaxDestinationSpec kNumberWithRoom{.name = "AC_FaxToNumber", .keywordId = 1016, .gates = kWithRoom};
constexpr FaxShortNumberSpec kShortWithRoom{"AC_FaxToShortNumber", 1154, &kCommonFaxBook, kWithRoom};
constexpr FaxDestinationSpec kNumberWhereUsed{.name = "AC_FaxToNumber", .keywordId = 1016, .gates = kWhereUsed};
constexpr FaxShortNumberSpec kShortWhereUsed{"AC_FaxToShortNumber", 1154, &kCommonFaxBook, kWhereUsed};
constexpr ConverterMaker kWithRoomMembers[] = {MakeFaxDestination<kNumberWithRoom>,
                                               MakeFaxShortNumber<kShortWithRoom>};
constexpr ConverterMaker kWhereUsedMembers[] = {MakeFaxDestination<kNumberWhereUsed>,
                                                MakeFaxShortNumber<kShortWhereUsed>};

// The G4 kit noted before the book, the card type asked only at a "G4" mode word once the kit is there.
constexpr LONG kCardTwoOnly[] = {2, kListEnd};
constexpr ConvGate kCardAtTheWord[] = {{826, kCardTwoOnly}};
constexpr FaxDestinationSyntax kCardAtG4{.g4WordGates = kCardAtTheWord};
constexpr FaxDestinationSpec kNumberCardAtG4{.name = "AC_FaxToNumber", .keywordId = 1016, .syntax = &kCardAtG4};
constexpr ConverterMaker kCardAtG4Members[] = {MakeFaxDestination<kNumberCardAtG4>};

TEST(FaxBookSteps, CardTypeAskedAtTheG4Word) {
  const struct {
    const char* value;
    LONG kit, card;
    bool accepted;
    std::vector<DWORD> reads;  // of the options
  } cases[] = {
      {"1[G3]", 1, 2, true, {784}},
      {"1[G4]", 1, 2, true, {784, 826}},
      {"1[G4]", 1, 1, false, {784, 826}},
      {"1[G4]", 0, 2, false, {784}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.kit) + " " + std::to_string(c.card));
    FaxModel model(kCardAtG4Members, 50);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, value] : {std::pair<DWORD, LONG>{380, 3}, {784, c.kit}, {826, c.card}})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, value, reads));
    EXPECT_EQ(model.Offer(1016, c.value, &set), c.accepted ? 1 : 0);
    std::vector<DWORD> options;
    for (DWORD id : reads)
      if (id != 380) options.push_back(id);
    EXPECT_EQ(options, c.reads);
  }
}

TEST(FaxBookSteps, OptionsNotedWithRoomOrWhereUsed) {
  const struct {
    std::span<const ConverterMaker> members;
    LONG count;
    LONG keyword;
    const char* value;
    DWORD option;
    bool accepted;
    std::vector<DWORD> reads;  // of the option, after the count's
  } cases[] = {
      {kWithRoomMembers, 3, 1016, "1[G3]", 784, true, {784}},
      {kWithRoomMembers, 50, 1016, "1[G4]", 784, false, {}},
      {kWithRoomMembers, 3, 1154, "005", 785, true, {785}},
      {kWithRoomMembers, 50, 1154, "005", 785, false, {}},
      {kWhereUsedMembers, 3, 1016, "1[G3]", 784, true, {}},
      {kWhereUsedMembers, 3, 1016, "1[G4]", 784, true, {784}},
      {kWhereUsedMembers, 3, 1016, "[G4]", 784, false, {}},
      {kWhereUsedMembers, 3, 1154, "501", 785, true, {785}},
      {kWhereUsedMembers, 3, 1154, "***", 785, true, {}},
      {kWhereUsedMembers, 3, 1154, "12a", 785, false, {}},
      {kWhereUsedMembers, 50, 1154, "005", 785, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.count));
    FaxModel model(c.members, 50);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(380, std::make_unique<modeltest::NotedInt>(380, c.count, reads));
    set.Add(c.option, std::make_unique<modeltest::NotedInt>(c.option, 1, reads));
    EXPECT_EQ(model.Offer(c.keyword, c.value, &set), c.accepted ? 1 : 0);
    std::vector<DWORD> options;
    for (DWORD id : reads)
      if (id != 380) options.push_back(id);
    EXPECT_EQ(options, c.reads);
    ASSERT_FALSE(reads.empty());
    // The count is looked up first.
    EXPECT_EQ(reads.front(), 380u);
  }
}

// A short-dial number that notes the G4 kit as the destination texts do: once, after the count and before the
// book is looked up, whatever the value and however full the book; the larger ranges still where used. A
// taken number writes the count (read twice more).
constexpr FaxEntryGates kShortNotingTheKit{.options = FaxOptionsNoted::WhereUsed, .g4KitNoted = true};
constexpr FaxShortNumberSpec kShortNotingKit{"AC_FaxToShortNumber", 1154, &kCommonFaxBook, kShortNotingTheKit};
constexpr ConverterMaker kShortNotingKitMembers[] = {MakeFaxShortNumber<kShortNotingKit>};

TEST(FaxBookSteps, ShortNumberNotingTheG4Kit) {
  for (auto [count, value, accepted, reads] : {
           std::tuple<LONG, const char*, bool, std::vector<DWORD>>{3, "***", true, {380, 784, 380, 380, 380}},
           {3, "501", true, {380, 784, 380, 785, 380, 380}},
           {3, "12a", false, {380, 784, 380}},
           {50, "005", false, {380, 784, 380}},
       }) {
    SCOPED_TRACE(std::string(value) + " " + std::to_string(count));
    FaxModel model(kShortNotingKitMembers, 50);
    std::vector<DWORD> noted;
    CAttrSet set(true);
    for (auto [id, v] : {std::pair<DWORD, LONG>{380, count}, {784, 1}, {785, 1}})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, v, noted));
    EXPECT_EQ(model.Offer(1154, value, &set), accepted ? 1 : 0);
    EXPECT_EQ(noted, reads);
  }
}

// A capacity by card type: 50 records with card type 2, 200 and a budget of 600 with card type 1, the book's
// own limit with any other; the short-dial forms follow the card.
constexpr FaxCardRoom kRooms[] = {{2, 50, 0, kCommonShortForms}, {1, 200, 600, kWeightedShortForms}};
constexpr FaxBookParams kCardBook{.maxEntries = 200, .byCard = kRooms, .weight = FaxWeightByText,
                                  .shortForms = kAnyShortText};
constexpr FaxDestinationSpec kCardNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kCardBook};
constexpr FaxShortNumberSpec kCardShort{"AC_FaxToShortNumber", 1154, &kCardBook};
constexpr ConverterMaker kCardMembers[] = {MakeFaxDestination<kCardNumber>, MakeFaxShortNumber<kCardShort>};

TEST(FaxBookSteps, CapacityAndFormsByCardType) {
  struct Case {
    std::vector<Attr> attrs;
    LONG count;
    bool heavy;  // the records before weigh 600
    LONG keyword;
    const char* value;
    bool accepted;
  } cases[] = {
      {{{826, 2}}, 49, false, 1016, "1[G3]", true},  {{{826, 2}}, 50, false, 1016, "1[G3]", false},
      {{{826, 1}}, 199, false, 1016, "1[G3]", true}, {{{826, 1}}, 200, false, 1016, "1[G3]", false},
      {{{826, 3}}, 199, false, 1016, "1[G3]", true}, {{{826, 3}}, 200, false, 1016, "1[G3]", false},
      {{}, 199, false, 1016, "1[G3]", true},         {{{826, 1}}, 6, true, 1016, "1[G3]", false},
      {{{826, 2}}, 6, true, 1016, "1[G3]", true},    {{{826, 2}}, 0, false, 1154, "***", true},
      {{{826, 2}}, 0, false, 1154, "2000", false},   {{{826, 1}}, 0, false, 1154, "2000", true},
      {{{826, 1}}, 0, false, 1154, "***", false},    {{{826, 3}}, 0, false, 1154, "any text", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + c.value);
    FaxModel model(kCardMembers, 200);
    if (c.heavy)
      for (LONG i = 0; i < 6; ++i) PutRecord(model.Record(i), kShortDial, "19**");
    auto set = MakeSet(c.count, c.attrs);
    EXPECT_EQ(model.Offer(c.keyword, c.value, set.get()), c.accepted ? 1 : 0);
  }
}

// The card type is read once per value, as one integer: for the room and, for a short number, its forms.
TEST(FaxBookSteps, CardTypeReadOnce) {
  const struct {
    LONG card;
    LONG keyword;
    const char* value;
    bool accepted;
  } cases[] = {
      {1, 1016, "1[G3]", true}, {2, 1016, "1[G3]", true}, {1, 1154, "2000", true},
      {2, 1154, "2000", false}, {3, 1154, "any text", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.card));
    FaxModel model(kCardMembers, 200);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(380, std::make_unique<modeltest::NotedInt>(380, 0, reads));
    set.Add(826, std::make_unique<modeltest::NotedInt>(826, c.card, reads));
    EXPECT_EQ(model.Offer(c.keyword, c.value, &set), c.accepted ? 1 : 0);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 826u), 1) << ::testing::PrintToString(reads);
  }
}

// Where the book says so, the count's value and its range come before the book is looked up: without a book
// the count is read as often as with one, and the answer is the same.
constexpr FaxBookParams kCountFirstBook{.countBeforeTheBook = true};
constexpr FaxShortNumberSpec kCountFirstShort{"AC_FaxToShortNumber", 1154, &kCountFirstBook};
constexpr FaxShortNumberSpec kBookFirstShort{"AC_FaxToShortNumber", 1154};
constexpr ConverterMaker kCountFirstMembers[] = {MakeFaxShortNumber<kCountFirstShort>};
constexpr ConverterMaker kBookFirstMembers[] = {MakeFaxShortNumber<kBookFirstShort>};

TEST(FaxBookSteps, CountReadBeforeTheBookWhereTheBookSays) {
  const struct {
    bool countFirst;
    LONG records;
    LONG count;
    bool accepted;
    size_t countReads;
  } cases[] = {
      {true, -1, 7, false, 2},  {true, -1, 60, false, 2}, {true, 50, 7, true, 4},   {true, 50, 49, true, 4},
      {true, 50, 50, false, 2}, {true, 50, -1, false, 2}, {false, -1, 7, false, 1}, {false, 50, 7, true, 4},
      {false, 50, 50, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.countFirst) + " " + std::to_string(c.records) + " " + std::to_string(c.count));
    FaxModel model(c.countFirst ? kCountFirstMembers : kBookFirstMembers, c.records);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(380, std::make_unique<modeltest::NotedInt>(380, c.count, reads));
    EXPECT_EQ(model.Offer(1154, "123", &set), c.accepted ? 1 : 0);
    EXPECT_EQ(reads, std::vector<DWORD>(c.countReads, 380));
    EXPECT_EQ(GetAttrInt(&set, 380), c.accepted ? c.count + 1 : c.count);
    if (c.records > 0 && c.count >= 0 && c.count < 50) {
      EXPECT_EQ(GetText(model.Record(c.count), kNumber), c.accepted ? "123" : "");
    }
  }
}

// A budget of the destination texts alone: under every card a destination may not bring the weight past 600,
// while a short number counts no weight where the card sets no budget.
constexpr FaxCardRoom kTextRooms[] = {{2, 50, 0, kCommonShortForms}};
constexpr FaxBookParams kTextBudgetBook{.maxEntries = 200, .byCard = kTextRooms, .weight = FaxWeightByText,
                                        .destinationBudget = 600, .shortForms = kAnyShortText};
constexpr FaxDestinationSpec kBudgetNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kTextBudgetBook};
constexpr FaxShortNumberSpec kBudgetShort{"AC_FaxToShortNumber", 1154, &kTextBudgetBook};
constexpr ConverterMaker kBudgetMembers[] = {MakeFaxDestination<kBudgetNumber>, MakeFaxShortNumber<kBudgetShort>};

TEST(FaxBookSteps, DestinationBudgetUnderEveryCard) {
  struct Case {
    LONG card;
    bool heavy;  // the records before weigh 600
    LONG keyword;
    const char* value;
    bool accepted;
  } cases[] = {
      {2, true, 1016, "1[G3]", false}, {2, true, 1154, "123", true}, {2, false, 1016, "1[G3]", true},
      {3, true, 1016, "1[G3]", false}, {3, true, 1154, "any", true}, {3, false, 1016, "1[G3]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.card) + " " + c.value);
    FaxModel model(kBudgetMembers, 200);
    if (c.heavy)
      for (LONG i = 0; i < 6; ++i) PutRecord(model.Record(i), kShortDial, "19**");
    auto set = MakeSet(c.heavy ? 6 : 0, {{826, c.card}});
    EXPECT_EQ(model.Offer(c.keyword, c.value, set.get()), c.accepted ? 1 : 0);
  }
}

// A last "]" before the "[" refuses the text, unless the syntax lets the bracket part run to the end.
constexpr FaxDestinationSyntax kRunOn{
    .maxNumber = 128, .numberChar = IsPrintableAscii, .splitAtLast = true, .closeBeforeOpen = true};
constexpr FaxDestinationSyntax kNoRunOn{.maxNumber = 128, .numberChar = IsPrintableAscii, .splitAtLast = true};
constexpr FaxDestinationSpec kRunOnSip{"AC_FaxToSipNumber", 1408, 0, kSip, &kCommonFaxBook, &kRunOn};
constexpr FaxDestinationSpec kNoRunOnSip{"AC_FaxToSipNumber", 1408, 0, kSip, &kCommonFaxBook, &kNoRunOn};
constexpr ConverterMaker kRunOnMembers[] = {MakeFaxDestination<kRunOnSip>};
constexpr ConverterMaker kNoRunOnMembers[] = {MakeFaxDestination<kNoRunOnSip>};

TEST(FaxBookSteps, BracketPartPastALastCloseBeforeTheOpen) {
  FaxModel runOn(kRunOnMembers, 50), noRunOn(kNoRunOnMembers, 50);
  auto set = MakeSet(0);
  EXPECT_EQ(noRunOn.Offer(1408, "12]3[G3,SHINTEN/5", set.get()), 0);
  set = MakeSet(0);
  ASSERT_EQ(runOn.Offer(1408, "12]3[G3,SHINTEN/5", set.get()), 1);
  EXPECT_EQ(GetText(runOn.Record(0), kNumber), "12]3");
  EXPECT_EQ(GetShort(runOn.Record(0), kSendMode), 1);
  EXPECT_EQ(GetShort(runOn.Record(0), kMailbox), 5);
  // Without an option, and for a mailbox password, the part after the "[" must still hold a "]".
  for (const char* refused : {"12]3[G3", "12]3[G3,SHINTEN", "12]3[G3,SHINTEN/5/1234", "12]3[G3,SHINTEN/5/", "12]3[G5"}) {
    set = MakeSet(0);
    EXPECT_EQ(runOn.Offer(1408, refused, set.get()), 0) << refused;
    EXPECT_EQ(GetShort(runOn.Record(0), kSendMode), 1) << refused;  // the record of the accepted text stays
    EXPECT_EQ(GetText(runOn.Record(0), kMailboxPassword), "") << refused;
  }
  set = MakeSet(0);
  ASSERT_EQ(runOn.Offer(1408, "12]3[G3,CHUUKEI/5/01/TRUE", set.get()), 1);
  EXPECT_EQ(GetShort(runOn.Record(0), kSendMode), 2);
  EXPECT_EQ(GetShort(runOn.Record(0), kPrintAtRelay), 1);
}

TEST(FaxBookSteps, WithoutASetTheTextAloneOrNothing) {
  struct Case {
    Family family;
    LONG keyword;
    std::string value;
    int answer;
  } cases[] = {
      {Family::Common, 1016, "1[G3]", 0},      {Family::Common, 1154, "***", 0},
      {Family::Tembrol, 1016, "1[G3]", 1},     {Family::Tembrol, 1016, "1[g3]", 0},
      {Family::Tembrol, 1016, "1[G4]", 0},     {Family::Tembrol, 1154, "2000", 1},
      {Family::Tembrol, 1154, "2001", 0},      {Family::Tembrol, 1017, "Bob", 1},
      {Family::Tembrol, 1018, std::string(81, 'i'), 0},
      {Family::Sip, 1408, "a[b]c[G3]", 1},     {Family::Sip, 1016, "a[b]c[G3]", 0},
      {Family::Palven, 1016, "1[G3]", 0},      {Family::Palven, 1154, "005", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Named(c.family)) + " " + c.value);
    auto model = MakeModel(c.family);
    std::memset(model->Record(0), 0x55, kSize);
    const std::vector<BYTE> before(model->Record(0), model->Record(0) + kSize);
    EXPECT_EQ(model->Offer(c.keyword, c.value.c_str(), nullptr), c.answer);
    EXPECT_EQ(std::vector<BYTE>(model->Record(0), model->Record(0) + kSize), before);
  }
}

// A destination reading no value text as the empty one goes through the same steps as the empty text (the count
// and the G4 kit read, then the count again; the empty number refused, the record and count left); without that
// no value text is refused before anything is read.
constexpr FaxDestinationSpec kNumberNoneRefused{.name = "AC_FaxToNumber", .keywordId = 1016};
constexpr FaxDestinationSpec kNumberNoneEmpty{.name = "AC_FaxToNumber", .keywordId = 1016, .noneIsEmpty = true};
constexpr FaxDestinationSpec kEmptyNumberNoneEmpty{.name = "AC_FaxToNumber",
                                                   .keywordId = 1016,
                                                   .book = &kPalvenBook,
                                                   .syntax = &kPalvenDestination,
                                                   .noneIsEmpty = true};
constexpr ConverterMaker kNoneRefusedMembers[] = {MakeFaxDestination<kNumberNoneRefused>};
constexpr ConverterMaker kNoneEmptyMembers[] = {MakeFaxDestination<kNumberNoneEmpty>};
constexpr ConverterMaker kEmptyNumberMembers[] = {MakeFaxDestination<kEmptyNumberNoneEmpty>};

TEST(FaxBookSteps, NoValueTextAsTheEmptyOneWhereTheDestinationSaysSo) {
  const std::vector<DWORD> looked{380, 784, 380};
  struct Case {
    const char* book;
    std::span<const ConverterMaker> members;
    const char* value;
    std::vector<DWORD> reads;
  } cases[] = {
      {"refusing", kNoneRefusedMembers, nullptr, {}}, {"refusing", kNoneRefusedMembers, "", looked},
      {"common", kNoneEmptyMembers, nullptr, looked}, {"common", kNoneEmptyMembers, "", looked},
      {"palven", kEmptyNumberMembers, nullptr, looked}, {"palven", kEmptyNumberMembers, "", looked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.book) + " " + (c.value ? "''" : "(none)"));
    FaxModel model(c.members, 50);
    std::memset(model.Record(3), 0x55, kSize);
    const std::vector<BYTE> before(model.Record(3), model.Record(3) + kSize);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, value] : {std::pair<DWORD, LONG>{380, 3}, {784, 1}})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, value, reads));
    EXPECT_EQ(model.Offer(1016, c.value, &set), 0);
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(Count(set), 3);
    EXPECT_EQ(std::vector<BYTE>(model.Record(3), model.Record(3) + kSize), before);
    EXPECT_EQ(model.Offer(1016, c.value, nullptr), 0);
  }
}

// A converter whose count cannot be written.
template <class Base>
class FailingCommit : public Base {
 public:
  using Base::Base;

 protected:
  int CommitCount(CAttrSet&, Arg) override { return 0; }
};

TEST(FaxBookSteps, AFailedCountCommitLeavesTheRecord) {
  struct Case {
    const FaxDestinationSpec* destination;
    const FaxShortNumberSpec* shortNumber;
    const FaxTextSpec* text;
    const char* value;
  } cases[] = {
      {&kTembrolNumber, nullptr, nullptr, "1<2/3>[G3,SHINTEN/5/1234]"},
      {&kSipNumber, nullptr, nullptr, "a[b]c[G3]"},
      {&kPalvenNumber, nullptr, nullptr, "1[G3]"},
      {nullptr, &kTembrolShortNumber, nullptr, "20**"},
      {nullptr, &kPalvenShortNumber, nullptr, "005"},
      {nullptr, nullptr, &kTembrolName, "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FaxModel model({}, 200);
    LONG keyword;
    if (c.destination)
      keyword = model.Make<FailingCommit<CFaxDestinationConverter>>(*c.destination).keywordId();
    else if (c.shortNumber)
      keyword = model.Make<FailingCommit<CFaxShortNumberConverter>>(*c.shortNumber).keywordId();
    else
      keyword = model.Make<FailingCommit<CFaxEntryTextConverter>>(*c.text).keywordId();
    std::memset(model.Record(2), 0x55, kSize);
    const std::vector<BYTE> before(model.Record(2), model.Record(2) + kSize);
    auto set = MakeSet(2);
    EXPECT_EQ(model.Offer(keyword, c.value, set.get()), 0);
    EXPECT_EQ(std::vector<BYTE>(model.Record(2), model.Record(2) + kSize), before);
    EXPECT_EQ(Count(*set), 2);
  }
}

TEST(FaxBookSteps, ShorterTextsLeaveNoStrayBytes) {
  struct Case {
    Family family;
    LONG keyword;
    const char* value;
    Field field;
  } cases[] = {
      {Family::Common, 1016, "1<2/3>[G3]", kNumber},    {Family::Common, 1017, "Bob", kName},
      {Family::Tembrol, 1016, "1<2/3>[G3]", kSubAddress}, {Family::Tembrol, 1018, "x", kAddInfo81},
      {Family::Sip, 1408, "a[b]<2/3>[G3]", kNumber},    {Family::Tembrol, 1154, "7", kNumber},
      {Family::Palven, 1016, "1<2/3>[G3]", kNumber},    {Family::Palven, 1014, "1<2/3>[G3]", kSubAddressPassword},
      {Family::Palven, 1154, "005", kNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Named(c.family)) + " " + c.value);
    auto model = MakeModel(c.family);
    BYTE* r = model->Record(0);
    std::memset(r, 'z', kSize);
    auto set = MakeSet(0);
    ASSERT_EQ(model->Offer(c.keyword, c.value, set.get()), 1);
    const std::string text = GetText(r, c.field);
    ASSERT_FALSE(text.empty());
    for (size_t i = text.size(); i < c.field.size; ++i) EXPECT_EQ(r[c.field.offset + i], 0) << "byte " << i;
    // The additional information of 81 bytes leaves the two bytes behind it.
    if (c.field.offset == kAddInfo81.offset) {
      EXPECT_EQ(r[kAddInfo81.offset + kAddInfo81.size], 'z');
    }
  }
}

TEST(FaxBookSteps, TextPolicies) {
  static constexpr FaxTextPolicy kNoBrackets{kName, 32, "[]", IsHighLeadByte};
  static constexpr FaxTextPolicy kTooWide{kName, 100};
  static constexpr FaxTextSpec kBracketless{"AC_FaxToName", 1017, &kNoBrackets};
  static constexpr FaxTextSpec kWide{"AC_FaxToAddInfo", 1018, &kTooWide};
  struct Case {
    LONG keyword;
    std::string value;
    bool accepted;
  } cases[] = {
      {1017, std::string(32, 'n'), true}, {1017, std::string(33, 'n'), false}, {1017, "a]b", false},
      {1017, "\x83[", true},  // a lead byte takes the next byte untested
      {1017, "[\x83", false},  {1017, "", true},
      {1018, std::string(40, 'w'), true}, {1018, std::string(41, 'w'), false},  // held to the field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FaxModel model({}, 50);
    model.Make<CFaxEntryTextConverter>(kBracketless);
    model.Make<CFaxEntryTextConverter>(kWide);
    auto set = MakeSet(0);
    EXPECT_EQ(model.Offer(c.keyword, c.value.c_str(), set.get()), c.accepted ? 1 : 0);
    if (c.accepted) {
      EXPECT_EQ(GetText(model.Record(0), kName), c.value);
    }
  }
}

// ---- purges

// The SIP book with purges: numbers drop SIP records while SIP fax is off; short numbers drop SIP records
// while SIP fax is off and dialled ones while the fax unit is off.
constexpr FaxPurge kDropSip[] = {{827}};
constexpr FaxPurge kDropBoth[] = {{827}, {797, kKind, kDialled}};
constexpr FaxDestinationSpec kPurgingNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kSipBook,
                                            &kCommonFaxDestination, {.purges = kDropSip}};
constexpr FaxShortNumberSpec kPurgingShort{"AC_FaxToShortNumber", 1154, &kSipBook, {.purges = kDropBoth}};
constexpr ConverterMaker kPurgingMembers[] = {MakeFaxDestination<kPurgingNumber>, MakeFaxShortNumber<kPurgingShort>};

TEST(FaxBookPurge, RecordsOfAKindLeaveAndTheCountFollows) {
  struct Case {
    std::vector<Attr> attrs;
    LONG keyword;
    const char* value;
    int answer;
    std::vector<std::string> left;  // the numbers of the counted records afterwards
  } cases[] = {
      {{{827, 0}}, 1016, "E[G3]", 1, {"A", "C", "E"}},
      {{{827, 0}}, 1016, "E[g3]", 0, {"A", "C"}},  // the purge stays when the value is refused
      {{{827, 1}}, 1016, "E[G3]", 1, {"A", "B", "C", "D", "E"}},
      {{}, 1016, "E[G3]", 1, {"A", "B", "C", "D", "E"}},
      {{{797, 0}}, 1154, "7", 1, {"B", "D", "7"}},
      {{{797, 0}, {827, 0}}, 1154, "7", 1, {"7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FaxModel model(kPurgingMembers, 200);
    const std::pair<SHORT, const char*> records[] = {{kDialled, "A"}, {kSip, "B"}, {kDialled, "C"}, {kSip, "D"}};
    for (LONG i = 0; i < 4; ++i) PutRecord(model.Record(i), records[i].first, records[i].second);
    PutRecord(model.Record(4), kDialled, "beyond the count");
    auto set = MakeSet(4, c.attrs);
    EXPECT_EQ(model.Offer(c.keyword, c.value, set.get()), c.answer);
    const LONG n = Count(*set);
    ASSERT_EQ(n, static_cast<LONG>(c.left.size()));
    for (LONG i = 0; i < n; ++i) EXPECT_EQ(GetText(model.Record(i), kNumber), c.left[static_cast<size_t>(i)]);
    // The owner's sets hold the lowered count too.
    if (c.left.size() < 5) {
      EXPECT_EQ(GetAttrInt(&model.masterSet(), 380), c.answer ? n - 1 : n);
    }
  }
}

TEST(FaxBookPurge, G4DestinationsLeaveInOrder) {
  FaxModel model({}, 50);
  const SHORT modes[] = {0, 2, 0, 2};
  const char* numbers[] = {"one", "two", "three", "four"};
  for (LONG i = 0; i < 4; ++i) PutRecord(model.Record(i), kDialled, numbers[i], modes[i]);
  static constexpr FaxPurge kDropG4[] = {{784, kMode, 2}};
  auto kit = MakeSet(0, {{784, 1}});
  EXPECT_EQ(PurgeFaxBook(model.Book(), 4, kit.get(), kDropG4), 4);
  auto noKit = MakeSet(0, {{784, 0}});
  EXPECT_EQ(PurgeFaxBook(model.Book(), 60, noKit.get(), kDropG4), 58);  // past the array: records 49 to 0
  EXPECT_EQ(GetText(model.Record(0), kNumber), "one");
  EXPECT_EQ(GetText(model.Record(1), kNumber), "three");
  EXPECT_EQ(GetText(model.Record(2), kNumber), "");
}

// Each purge's condition is asked once, in order, before the walk; records of a purge not in force stay.
TEST(FaxBookPurge, EachConditionAskedOnceBeforeTheWalk) {
  static constexpr FaxPurge kBoth[] = {{827, kKind, kSip}, {797, kKind, kDialled}};
  const struct {
    LONG sip, line, left;
  } rows[] = {{0, 0, 1}, {0, 1, 3}, {1, 0, 2}, {1, 1, 4}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.sip) + "/" + std::to_string(r.line));
    FaxModel model({}, 50);
    const SHORT kinds[] = {kDialled, kSip, kShortDial, kDialled};
    for (LONG i = 0; i < 4; ++i) PutRecord(model.Record(i), kinds[i], ("n" + std::to_string(i)).c_str());
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(827, std::make_unique<modeltest::NotedInt>(827, r.sip, reads));
    set.Add(797, std::make_unique<modeltest::NotedInt>(797, r.line, reads));
    EXPECT_EQ(PurgeFaxBook(model.Book(), 4, &set, kBoth), r.left);
    EXPECT_EQ(reads, (std::vector<DWORD>{827, 797}));
    EXPECT_EQ(GetShort(model.Record(r.left - 1), kKind), r.line == 0 ? kShortDial : kDialled);
  }
}

TEST(FaxBookPurge, G4DeviceConverterEmptiesTheBookOfG4DestinationsWithoutTheKit) {
  FaxModel model({}, 50);
  const SHORT modes[] = {2, 0, 2, 0};
  const char* numbers[] = {"one", "two", "three", "four"};
  for (LONG i = 0; i < 4; ++i) PutRecord(model.Record(i), kDialled, numbers[i], modes[i]);
  model.masterSet().Add(380, std::make_unique<CAttrIntValue>(4));
  model.workingSet().Add(380, std::make_unique<CAttrIntValue>(4));
  DEVAC_G4FAX purge(model);
  auto kit = MakeSet(0, {{784, 1}});
  EXPECT_EQ(purge.Convert(0, nullptr, kit.get()), 1);
  EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 4);
  auto noKit = MakeSet(0, {{784, 0}});
  EXPECT_EQ(purge.Convert(0, nullptr, noKit.get()), 1);
  EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 2);
  EXPECT_EQ(GetText(model.Record(0), kNumber), "two");
  EXPECT_EQ(GetText(model.Record(1), kNumber), "four");
  EXPECT_EQ(GetText(model.Record(2), kNumber), "");
}

// The working set, which the device update stores, loses the same records as the master book, and the count
// follows.
TEST(FaxBookPurge, G4DeviceConverterPurgesTheStoredBookAsWell) {
  FaxModel model({}, 50);
  const SHORT modes[] = {0, 2, 0};
  const char* numbers[] = {"one", "two", "three"};
  std::vector<BYTE> book(50 * kSize, 0);
  for (LONG i = 0; i < 3; ++i) {
    PutRecord(model.Record(i), kDialled, numbers[i], modes[i]);
    PutRecord(book.data() + i * kSize, kDialled, numbers[i], modes[i]);
  }
  CAttrSet& working = model.workingSet();
  working.Add(52994, std::make_unique<CAttrRecordArray>(book.data(), static_cast<DWORD>(book.size()), 50));
  working.Add(784, std::make_unique<CAttrIntValue>(0));
  working.Add(380, std::make_unique<CAttrIntValue>(3));
  model.masterSet().Add(380, std::make_unique<CAttrIntValue>(3));
  DEVAC_G4FAX purge(model);
  EXPECT_EQ(purge.Convert(0, nullptr, &working), 1);
  EXPECT_EQ(GetAttrInt(&working, 380), 2);
  EXPECT_EQ(GetAttrInt(&model.masterSet(), 380), 2);
  for (CAttrSet* set : {&working, &model.masterSet()}) {
    auto* b = static_cast<CAttrRecordArray*>(set->Find(52994)->value);
    EXPECT_EQ(GetText(b->GetItem(0), kNumber), "one");
    EXPECT_EQ(GetText(b->GetItem(1), kNumber), "three");
    EXPECT_EQ(GetText(b->GetItem(2), kNumber), "");
  }
}

// Without the kit both books lose their G4 records; the kit is asked once.
TEST(FaxBookPurge, G4DeviceConverterAsksTheKitOnce) {
  FaxModel model({}, 50);
  const SHORT modes[] = {2, 0, 2};
  std::vector<BYTE> book(50 * kSize, 0);
  for (LONG i = 0; i < 3; ++i) {
    PutRecord(model.Record(i), kDialled, "n", modes[i]);
    PutRecord(book.data() + i * kSize, kDialled, "n", modes[i]);
  }
  std::vector<DWORD> reads;
  CAttrSet& working = model.workingSet();
  working.Add(52994, std::make_unique<CAttrRecordArray>(book.data(), static_cast<DWORD>(book.size()), 50));
  working.Add(784, std::make_unique<modeltest::NotedInt>(784, 0, reads));
  working.Add(380, std::make_unique<CAttrIntValue>(3));
  DEVAC_G4FAX purge(model);
  EXPECT_EQ(purge.Convert(0, nullptr, &working), 1);
  EXPECT_EQ(reads, std::vector<DWORD>{784});
  EXPECT_EQ(GetAttrInt(&working, 380), 1);
  EXPECT_EQ(GetShort(model.Record(0), kMode), 0);
  EXPECT_EQ(GetShort(model.Record(1), kMode), 0);
}

// A count beyond the records of a book skips the places it lacks and loses only the records removed; only a
// master book gives the count then.
TEST(FaxBookPurge, G4CountPastTheBookSkipsTheMissingRecords) {
  FaxModel model({}, 5);
  std::vector<BYTE> book(2 * kSize, 0);
  PutRecord(book.data(), kDialled, "one", 2);
  PutRecord(book.data() + kSize, kDialled, "two", 2);
  CAttrSet& working = model.workingSet();
  working.Add(52994, std::make_unique<CAttrRecordArray>(book.data(), static_cast<DWORD>(book.size()), 2));
  working.Add(784, std::make_unique<CAttrIntValue>(0));
  working.Add(380, std::make_unique<CAttrIntValue>(9));
  model.masterSet().Add(380, std::make_unique<CAttrIntValue>(9));
  DEVAC_G4FAX purge(model);
  EXPECT_EQ(purge.Convert(0, nullptr, &working), 1);
  EXPECT_EQ(GetAttrInt(&working, 380), 7);

  FaxModel masterOnly({}, 2);
  PutRecord(masterOnly.Record(0), kDialled, "one", 0);
  PutRecord(masterOnly.Record(1), kDialled, "two", 2);
  CAttrSet& set = masterOnly.workingSet();
  set.Add(784, std::make_unique<CAttrIntValue>(0));
  set.Add(380, std::make_unique<CAttrIntValue>(7));
  masterOnly.masterSet().Add(380, std::make_unique<CAttrIntValue>(7));
  DEVAC_G4FAX masterPurge(masterOnly);
  EXPECT_EQ(masterPurge.Convert(0, nullptr, &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 380), 6);
  EXPECT_EQ(GetText(masterOnly.Record(0), kNumber), "one");
  EXPECT_EQ(GetText(masterOnly.Record(1), kNumber), "");
}

// Without a book the plain purge writes no count; the counting form writes the count it read, 0 when it could
// not be read.
TEST(FaxBookPurge, G4CountWithoutABookOnlyWhenAsked) {
  for (const bool counting : {false, true}) {
    SCOPED_TRACE(counting);
    CQvDdmBase model(0, "P", "D", kKindFax, 0, 1, 0x01000000, 46);
    std::unique_ptr<CAttrConverter> purge;
    if (counting)
      purge = std::make_unique<DEVAC_G4FAXCountAlways>(model);
    else
      purge = std::make_unique<DEVAC_G4FAX>(model);
    CAttrSet noKit(true);
    noKit.Add(784, std::make_unique<CAttrIntValue>(0));
    EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
    EXPECT_EQ(model.workingSet().Find(380) != nullptr, counting);
    if (counting) {
      EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 0);
    }
  }
}

// With a book but no count to read, the plain purge counts 0 and writes it; the needs-count form leaves the
// book and the count as they are.
TEST(FaxBookPurge, G4CountThatCannotBeRead) {
  for (const bool needsCount : {false, true}) {
    SCOPED_TRACE(needsCount);
    FaxModel model({}, 3);
    const SHORT modes[] = {0, 2, 0};
    const char* numbers[] = {"one", "two", "three"};
    for (LONG i = 0; i < 3; ++i) PutRecord(model.Record(i), kDialled, numbers[i], modes[i]);
    std::unique_ptr<CAttrConverter> purge;
    if (needsCount)
      purge = std::make_unique<DEVAC_G4FAXNeedsCount>(model);
    else
      purge = std::make_unique<DEVAC_G4FAX>(model);
    auto noKit = MakeSet(0, {{784, 0}});
    EXPECT_EQ(purge->Convert(0, nullptr, noKit.get()), 1);
    EXPECT_EQ(model.workingSet().Find(380) == nullptr, needsCount);
    if (!needsCount) {
      EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 0);
    }
    for (LONG i = 0; i < 3; ++i) EXPECT_EQ(GetText(model.Record(i), kNumber), numbers[i]);
  }
}

// ---- traces

// Box and station numbers by their low 16 bits where a family's syntax reads them so.
constexpr FaxDestinationSyntax kLow16Destination{.optionLow16 = true};
constexpr FaxBookParams kLow16Book{.mailboxMax = 999};
constexpr FaxDestinationSpec kLow16Number{"AC_FaxToNumber", 1016, 0, kDialled, &kLow16Book, &kLow16Destination};
constexpr FaxDestinationSpec kWholeNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kLow16Book};
constexpr ConverterMaker kLow16Members[] = {MakeFaxDestination<kLow16Number>};
constexpr ConverterMaker kWholeMembers[] = {MakeFaxDestination<kWholeNumber>};

TEST(FaxBookSteps, OptionNumbersByTheirLow16Bits) {
  struct Case {
    bool low16;
    const char* value;
    bool accepted;
    SHORT box = 0, relay = 0;
  } cases[] = {
      {true, "1[G3,SHINTEN/65537]", true, 1},
      {false, "1[G3,SHINTEN/65537]", false},
      {true, "1[G3,SHINTEN/65536]", false},
      {true, "1[G3,SHINTEN/66535]", true, 999},
      {true, "1[G3,SHINTEN/-65535]", true, 1},
      {true, "1[G3,SHINTEN/99999999999]", false},
      {true, "1[G3,CHUUKEI/65541/1/TRUE]", true, 0, 5},
      {true, "1[G3,CHUUKEI/65636/1/TRUE]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FaxModel model(c.low16 ? std::span<const ConverterMaker>(kLow16Members) : kWholeMembers, 50);
    auto set = MakeSet(0);
    EXPECT_EQ(model.Offer(1016, c.value, set.get()), c.accepted ? 1 : 0);
    if (!c.accepted) continue;
    EXPECT_EQ(GetShort(model.Record(0), kMailbox), c.box);
    EXPECT_EQ(GetShort(model.Record(0), kRelayId), c.relay);
  }
}

// With the whole number the low 16 bits are those of every digit given, not of the 32-bit clamp.
constexpr FaxDestinationSyntax kWholeLow16Destination{.optionLow16 = true, .optionWholeNumber = true};
constexpr FaxDestinationSpec kWholeLow16Number{"AC_FaxToNumber", 1016, 0, kDialled, &kLow16Book,
                                               &kWholeLow16Destination};
constexpr ConverterMaker kWholeLow16Members[] = {MakeFaxDestination<kWholeLow16Number>};

TEST(FaxBookSteps, OptionNumbersByTheLow16BitsOfTheWholeNumber) {
  const std::vector<std::tuple<std::span<const ConverterMaker>, const char*, int, SHORT, SHORT>> cases = {
      {kWholeLow16Members, "1[G3,SHINTEN/4294967297]", 1, 1, 0},
      {kLow16Members, "1[G3,SHINTEN/4294967297]", 0, 0, 0},
      {kWholeLow16Members, "1[G3,SHINTEN/2147483648]", 0, 0, 0},
      {kWholeLow16Members, "1[G3,SHINTEN/ +65537x]", 1, 1, 0},
      {kWholeLow16Members, "1[G3,SHINTEN/18446744073709551617]", 1, 1, 0},
      {kWholeLow16Members, "1[G3,CHUUKEI/-4294967291/1/TRUE]", 1, 0, 5},
      {kLow16Members, "1[G3,CHUUKEI/-4294967291/1/TRUE]", 0, 0, 0},
  };
  for (const auto& [members, value, accepted, box, relay] : cases) {
    SCOPED_TRACE(value);
    FaxModel model(members, 50);
    auto set = MakeSet(0);
    EXPECT_EQ(model.Offer(1016, value, set.get()), accepted);
    EXPECT_EQ(GetShort(model.Record(0), kMailbox), box);
    EXPECT_EQ(GetShort(model.Record(0), kRelayId), relay);
    EXPECT_EQ(GetAttrInt(set.get(), 380), accepted);
  }
}

TEST(FaxBookTrace, PasswordsAreMaskedWithTheFamilysSyntax) {
  struct Case {
    Family family;
    LONG keyword;
    const char* value;
    const char* traced;
  } cases[] = {
      {Family::Tembrol, 1016, "1<2/3456>[G3,SHINTEN/5/1234]", "1<2/********>[G3,SHINTEN/5/********]"},
      {Family::Tembrol, 1014, "1<2/3456>[G3]", "1<2/********>[G3]"},
      {Family::Sip, 1408, "a[b]<2/3456>[G3,SHINTEN/5/1234]", "a[b]<2/********>[G3,SHINTEN/5/********]"},
      {Family::Sip, 1016, "1<2/3456>[G3]", "1<2/********>[G3]"},
      {Family::Palven, 1015, "1<2/3456>[G3]", "1<2/********>[G3]"},
      {Family::Tembrol, 1017, "Sales/1>", "Sales/1>"},
      {Family::Palven, 1408, "a[b]<2/3456>[G3]", "a[b]<2/********>[G3]"},  // a keyword the model does not take
  };
  for (const Case& c : cases) {
    auto model = MakeModel(c.family);
    EXPECT_EQ(model->TracedSettingValue(c.keyword, c.value), c.traced) << Named(c.family) << " " << c.value;
  }
}

}  // namespace
