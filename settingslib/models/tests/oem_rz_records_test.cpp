/*
 * Checks what the RZ model classes produce and accept: the class a driver name and version leads
 * to, the converters and rules an object holds, the writes made for user paper, and the status and
 * device records. Most checks are tables that set items and name record fields by byte offset, run
 * through the fixture's helpers. Where an object is needed, the test installs a model, fills the
 * items, opens the object and reaches it as h->object. The recording class logs into static
 * members, so its log has to be cleared by hand between cases.
 */
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/ddm/ddm_items.h"
#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/read_order.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;
using enum RZ;

// Writes two bytes at a raw offset, so that a case can name a record field by its place, as the
// field tables do. Copying the bytes avoids any demand on alignment. The offset is not checked: it
// must leave two bytes inside DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// The four-byte form, needed for the fields at 864 and 868, where cases use 65500 and 40000,
// numbers too large for a SHORT.
void PutLong(DeviceInfo& d, size_t offset, LONG value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 4); }
// Reads back by copying, like the writers above, so the offset need not be aligned. The result is
// signed: a stored -5 comes back as -5.
LONG LongAt(const void* r, size_t offset) {
  LONG v = 0;
  std::memcpy(&v, static_cast<const BYTE*>(r) + offset, 4);
  return v;
}

// RZ1630N recording its user-paper item writes, with a limited open on request.
class RecordingRZ : public CQvDvmdRZ1630N {
 public:
  using CQvDvmdRZ1630N::CQvDvmdRZ1630N;
  // Static, so the log can be read without a typed pointer to the object and outlives it. In
  // return it carries over from one object to the next.
  static inline std::vector<std::pair<DWORD, LONG>> writes;
  // Id whose write is made to fail. 0 adds no failure of its own, as WriteItemValue already
  // refuses id 0. It is static too, so a test that sets it has to put it back.
  static inline DWORD missingItem = 0;
  // Logs first and answers afterwards, so failed writes show up in the log as well. Nothing is
  // passed on to the base class. Id 0 answers 0: model 4063 with edges 0 x 0 is expected to log
  // {0, 0} twice and to fail.
  int WriteItemValue(LONG value, DWORD id) override {
    writes.push_back({id, value});
    return id != 0 && id != missingItem ? 1 : 0;
  }
  // Leaves rights of 2, in which bit 1 is clear; the user-paper test asserts that very bit before
  // it expects SetForm to write.
  void Limit() { accessRights_ = 2; }
};

class OemRZRecords : public OemRZTest {};

TEST_F(OemRZRecords, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  // Takes the class as a type_index because, unlike type_info, it can be copied and so kept in a
  // case until all of them run together.
  auto add = [&](const std::vector<catalogue::RangeName>& names, std::type_index made, LONG model) {
    for (const catalogue::RangeName& n : names) {
      cases.push_back({catalogue::NameOf(n), "1.0.0.0", made, 301, model, kKindOem});
      cases.push_back({catalogue::NameOf(n), "3.2.0.1", made, 301, model, kKindOem});
      cases.push_back({catalogue::NameOf(n), "0.9.9.9"});
    }
  };
  add(catalogue::RZ1630NDriverNames(), typeid(CQvDvmdRZ1630N), 4053);
  add(catalogue::RZ1640NDriverNames(), typeid(CQvDvmdRZ1640N), 4058);
  add(catalogue::RZ1610NDriverNames(), typeid(CQvDvmdRZ1610N), 4062);
  add(catalogue::RZ1170NDriverNames(), typeid(CQvDvmdRZ1170N), 4061);
  add(catalogue::RZ1170NTMBDriverNames(), typeid(CQvDvmdRZ1170NTMB), 4069);
  add(catalogue::RZ1340NDriverNames(), typeid(CQvDvmdRZ1340N), 4055);
  RunRegistrationCases(cases, OemRZItems);
}

// Pins the length and both ends of each list. A member added, dropped or moved to an end is
// noticed; two members swapped in the middle are not, which is why RZ1170N has a check of its own
// below.
TEST_F(OemRZRecords, MemberListsInTheirFinalOrder) {
  const struct {
    RZ model;
    size_t converters, rules;
    const char *firstConverter, *lastConverter, *firstRule, *lastRule;
  } cases[] = {
      {k1630N, 54, 15, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_NUPtoZOOM", "CSR_FEEDER3toFEEDER4"},
      {k1640N, 70, 17, "AC_SPL_SetDefault", "AC_RZOHPSheetBin", "CSR_NUPtoZOOM", "CSR_FEEDER3toFEEDER4"},
      {k1170N, 71, 22, "AC_Scale", "AC_RZPaperSizeErrDetect", "CSR_NUPtoZOOM", "CSR_FEEDER3toFEEDER4"},
      {k1170NTMB, 63, 15, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_HOPtoPAPERSOURCE", "CSR_FORMFILE"},
      {k1340N, 65, 26, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_NUPtoZOOM", "CSR_FEEDER2toFEEDER3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RZName(c.model));
    InstallRZ(c.model, Family::Nt);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
    // The sizes are asserted rather than expected: front() and back() below are undefined on an
    // empty list, and the wanted counts are all above 0.
    ASSERT_EQ(converters.size(), c.converters);
    ASSERT_EQ(rules.size(), c.rules);
    EXPECT_EQ(converters.front(), c.firstConverter);
    EXPECT_EQ(converters.back(), c.lastConverter);
    EXPECT_EQ(rules.front(), c.firstRule);
    EXPECT_EQ(rules.back(), c.lastRule);
    EXPECT_TRUE(h->object->deviceConverters.empty());
    // The hoppers' stacking order is checked with the print settings; no device-option members.
    EXPECT_TRUE(h->object->deviceRules.empty());
    // For this class the form-file rule must stand second. The count guards against a second
    // converter of the same name standing beside the first, which the list length alone would not
    // explain.
    if (c.model == k1170N) {
      EXPECT_EQ(rules[1], "CSR_FORMFILE");
      EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_PaperSize"), 1);
    }
    // The ignored items never enter the attribute sets.
    StartItems();
    // The three items get a value first, so that not finding them later means they were ignored
    // and not merely missing.
    for (DWORD id : {19u, 134u, 186u}) SetInt(id, 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    for (DWORD id : {19u, 134u, 186u}) {
      EXPECT_EQ(h->object->masterSet().Find(id), nullptr) << id;
      EXPECT_EQ(h->object->workingSet().Find(id), nullptr) << id;
    }
    // The counter-check: item 8 must be there, otherwise the null answers above could come from a
    // set that was not filled at all.
    EXPECT_NE(h->object->masterSet().Find(8), nullptr);
    Close();
  }
}

// Runs SetForm on one recording class under different model numbers, so the number and not the C++
// type decides the limits and the item ids. The edges may come in either order: for 4053, 2970 x
// 1000 is written as 1000 to 1298 and 2970 to 1299, then the same pair to 1363 and 1364. Models
// 4056 and 4057 write the short edge to 418 and the long one to 417.
TEST_F(OemRZRecords, UserPaperByModel) {
  // Neighbouring rows mark the limits: 4061 takes a short edge of 698 and refuses 697; 4052
  // refuses 1000 x 1480 but takes 1480 x 1480. In unit 2, 4057 takes 394 x 1701 where 4056 does
  // not. Unit 3 and a first argument of 1 are refused for a size that passes otherwise.
  const struct {
    LONG model;
    int n;
    LONG edge1, edge2;
    int unit;
    int result;
    std::vector<std::pair<DWORD, LONG>> writes;
  } cases[] = {
      {4053, 100, 2970, 1000, 1, 1, {{1298, 1000}, {1299, 2970}, {1363, 1000}, {1364, 2970}}},
      {4053, 100, 1000, 1480, 1, 1, {{1298, 1000}, {1299, 1480}, {1363, 1000}, {1364, 1480}}},
      {4052, 100, 1000, 1480, 1, 0, {}},
      {4052, 100, 1480, 1480, 1, 1, {{1298, 1480}, {1299, 1480}, {1363, 1480}, {1364, 1480}}},
      {4061, 100, 698, 1160, 1, 1, {{1298, 698}, {1299, 1160}, {1363, 698}, {1364, 1160}}},
      {4061, 100, 697, 1160, 1, 0, {}},
      {4061, 100, 3560, 2160, 1, 1, {{1298, 2160}, {1299, 3560}, {1363, 2160}, {1364, 3560}}},
      {4056, 100, 1000, 1050, 1, 1, {{418, 1000}, {417, 1050}}},
      {4057, 100, 394, 1701, 2, 1, {{418, 394}, {417, 1701}}},
      {4056, 100, 394, 1701, 2, 0, {}},
      {4053, 100, 2970, 1000, 3, 0, {}},
      {4053, 1, 2970, 1000, 1, 0, {}},
      {4063, 100, 1000, 1480, 1, 0, {}},
      {4063, 100, 0, 0, 1, 0, {{0, 0}, {0, 0}}},
      {4051, 100, 1000, 1480, 1, 0, {}},
      {4082, 100, 1000, 1480, 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.edge1 << "x" << c.edge2 << " unit " << c.unit);
    // Made anew in each pass and destroyed at its end, after Close(), so one model number does not
    // reach into the next case.
    InstallUnregistered<RecordingRZ> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0", kKindOem, 301,
                                         c.model);
    OemRZItems();
    RecordingRZ::writes.clear();
    ASSERT_NE(Open(), nullptr);
    // Without this bit SetForm does nothing, and the rows that expect a refusal would pass for the
    // wrong reason.
    ASSERT_NE(h->object->accessRights() & 1, 0u);
    EXPECT_EQ(h->object->SetForm(c.n, c.edge1, c.edge2, "Paper", c.unit), c.result);
    EXPECT_EQ(RecordingRZ::writes, c.writes);
    // A success saves once and a refusal not at all, so the result doubles as the expected count.
    // This needs the counter back at 0 when a case starts.
    EXPECT_EQ(CMemoryItems::saves, c.result);
    Close();
  }
  // A missing edge item fails the registration, after every write; nothing is saved.
  InstallUnregistered<RecordingRZ> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0", kKindOem, 301,
                                       4053);
  OemRZItems();
  RecordingRZ::writes.clear();
  // 1299 is the second of the four writes of model 4053. The log must still reach four entries,
  // which shows that a failed write does not end the sequence, although it prevents the save.
  RecordingRZ::missingItem = 1299;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->SetForm(100, 1000, 1480, "Paper", 1), 0);
  EXPECT_EQ(RecordingRZ::writes.size(), 4u);
  EXPECT_EQ(CMemoryItems::saves, 0);
  // Put back before the next check, so that its result of 0 can come from the access rights alone
  // and not from the failing item.
  RecordingRZ::missingItem = 0;
  // Without full access nothing happens.
  RecordingRZ::writes.clear();
  ObjectAs<RecordingRZ>()->Limit();
  EXPECT_EQ(h->object->SetForm(100, 1000, 1480, "Paper", 1), 0);
  EXPECT_TRUE(RecordingRZ::writes.empty());
  Close();
}

// Covers two subjects on one open object: how a paper code becomes the printed size, with and
// without a list of substitutes, and how item lists are loaded into attribute sets and stored from
// them.
TEST_F(OemRZRecords, BasePaperSizeAndItemKinds) {
  InstallRZ(k1630N, Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDvmdRZ>();
  ASSERT_NE(o, nullptr);
  // The rows show which argument wins. Code 9 with output 12 gives 12, and output -1 comes back as
  // -1, but 265 gives 8 even with output 12. With layout and allotment both 1, 66 gives 9; with
  // layout 1 and allotment 0, 43 stays 43.
  const struct {
    LONG code, output, layout, allotment;
    LONG want;
  } cases[] = {
      {265, 0, 0, 0, 8},  {265, 12, 1, 1, 8}, {258, 0, 0, 0, 12}, {261, 0, 0, 0, 13}, {270, 0, 0, 0, 9},
      {9, 0, 0, 0, 9},    {9, 12, 0, 0, 12},  {9, -1, 0, 0, -1},  {66, 0, 1, 1, 9},   {8, 0, 1, 1, 8},
      {43, 0, 1, 0, 43},
  };
  for (const auto& c : cases)
    EXPECT_EQ(o->GetBasePaperSize(c.code, c.output, c.layout, c.allotment, nullptr), c.want)
        << c.code << " " << c.output << " " << c.layout << " " << c.allotment;
  // The pair list is read only inside its bytes: a last name without its zero ends it.
  const char unterminated[] = {'A', '4', 0, 'B', '5'};
  // The size is the five bytes of the array: "A4" with its zero and "B5" without one. No complete
  // pair is left, so code 9 has no substitute and stays 9.
  CAttrBinaryValue pairs(unterminated, sizeof unterminated);
  EXPECT_EQ(o->LookupUserPaperCode(9, &pairs), 9);
  EXPECT_EQ(o->LookupUserPaperCode(9, nullptr), 9);
  EXPECT_EQ(o->GetBasePaperSize(9, 0, 1, 0, &pairs), 9);
  // Code 9 is the printer's ninth form, "A4" (the tenth is "A4 Small"); its substitute answers by its own id.
  auto pairList = [](std::initializer_list<const char*> names) {
    // A std::string can hold zeros in its middle. Every name gets its own terminator, so "A4" and
    // "Letter" make 3 + 7 = 10 bytes.
    std::string bytes;
    for (const char* n : names) bytes.append(n).push_back('\0');
    return CAttrBinaryValue(bytes.data(), bytes.size());
  };
  // Names go in pairs, from and to. For code 9 the list "B5 (JIS)", "A3", "A4", "Tabloid" passes
  // over its first pair and answers 3. Case does not matter, but the whole name must match. A
  // substitute that is no form gives 0 instead of the old code, while codes 0 and -1 come back as
  // they went in.
  const struct {
    std::initializer_list<const char*> names;
    LONG code, want;
  } lookups[] = {
      {{"A4", "Letter"}, 9, 1},        {{"a4", "Letter"}, 9, 1},      {{"A4 Small", "Letter"}, 9, 9},
      {{"B5 (JIS)", "A3", "A4", "Tabloid"}, 9, 3}, {{"Letter", "A3"}, 1, 8},      {{"A4", "No such form"}, 9, 0},
      {{"A4", "Letter"}, 0, 0},        {{"A4", "Letter"}, -1, -1},
  };
  for (const auto& c : lookups) {
    const CAttrBinaryValue list = pairList(c.names);
    EXPECT_EQ(o->LookupUserPaperCode(c.code, &list), c.want) << *c.names.begin() << " " << c.code;
  }
  // With the layout and no allotment the base paper is the substitute of the right form.
  const CAttrBinaryValue a4ToLetter = pairList({"A4", "Letter"}), a4SmallToLetter = pairList({"A4 Small", "Letter"});
  EXPECT_EQ(o->GetBasePaperSize(9, 0, 92, 0, &a4ToLetter), 1);
  EXPECT_EQ(o->GetBasePaperSize(9, 0, 92, 0, &a4SmallToLetter), 9);

  // Kinds 1, 2 and 6 load (6 as plain bytes for every id); any other kind is skipped.
  DdmItemList items;
  // Of the five items, three must arrive: 8, 84 and 0xC001. 1033 drops out because of its kind,
  // and 19, although an integer, because the ignore list names it.
  items.AppendInt(8, 9);
  items.AppendText(84, "forms");
  const BYTE block[] = {1, 2, 3};
  items.Append(0xC001, kDdmClassBlock, block, 3);
  items.AppendText(1033, "secret", kDdmClassWriteOnlyText);
  items.AppendInt(19, 4);
  CAttrSet set(true);
  // No length is passed along with the list, so -1 marks its end.
  const LONG ignore[] = {19, -1};
  EXPECT_EQ(o->LoadAttributeSet(&items, &set, ignore), 1);
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(GetAttrInt(&set, 8), 9);
  EXPECT_STREQ(GetAttrString(&set, 84), "forms");
  EXPECT_EQ(GetAttrType(&set, 0xC001), kAttrBinary);
  EXPECT_EQ(FindAttr(&set, 0xC001)->GetSize(), 3u);
  // Types 1 to 4 store with their bytes; a password stores as kind 0 without bytes.
  set.Add(1033, std::make_unique<CAttrPasswordValue>("secret"));
  DdmItemList stored;
  EXPECT_EQ(o->StoreAttributeSet(&set, &stored), 1);
  ASSERT_EQ(stored.Count(), 4u);
  EXPECT_EQ(stored.Find(8)->valueClass, static_cast<DWORD>(kDdmClassInt));
  // Five letters of "forms" and the closing zero.
  EXPECT_EQ(stored.Find(84)->bytes.size(), 6u);
  EXPECT_EQ(stored.Find(0xC001)->valueClass, static_cast<DWORD>(kDdmClassBlock));
  EXPECT_EQ(stored.Find(1033)->valueClass, 0u);
  EXPECT_TRUE(stored.Find(1033)->bytes.empty());
  // Nothing resets the settings, and the base answers for the records it does not fill.
  EXPECT_EQ(o->ResetAttribute(0), 0);
  // The qualified name bypasses any override and calls the base version itself, which answers 0
  // even without a record.
  EXPECT_EQ(o->CQvDvmdRZ::GetDeviceInfo(nullptr), 0);
  EXPECT_EQ(o->ReservedOperation(1, 2), 0);
  SHORT margins[5] = {};
  EXPECT_EQ(o->GetPaperMargin("A4", margins), 0);
}

// A row gives the items, the offset in the status record and the number expected there. The shared
// rows must hold for all models of kAllRZ; the later blocks hold for one model and show where the
// classes part.
TEST_F(OemRZRecords, StatusFields) {
  // One item can feed several fields: 138 = 4 with 140 = 3 gives 102 at offset 18 and 106 at
  // offset 12, while 138 = 3 alone gives 3 and 0. A paper code without a counterpart, such as 70,
  // gives 0.
  const std::vector<RecordFieldCase> kShared = {
      {{{8, 9}}, 0, 4},        {{{8, 258}}, 0, 301},  {{{8, 70}}, 0, 0},     {{{131, 0}}, 2, 1},
      {{{20, 600}}, 216, 3},   {{{138, 4}, {140, 3}}, 18, 102}, {{{138, 4}, {140, 3}}, 12, 106},
      {{{138, 2}, {140, 2}}, 12, 102}, {{{138, 3}}, 18, 3}, {{{138, 3}}, 12, 0}, {{{138, 1}}, 18, 1},
      {{{105, 4}}, 226, 1},    {{{106, 1}}, 192, 2},  {{{139, 4}}, 922, 5},  {{{25, 5}}, 982, 3},
      {{{1024, 2}}, 1004, 3},  {{{1026, 4}}, 102, 11}, {{{135, 150}}, 4, 150}, {{{7, 2}}, 10, 2},
  };
  for (RZ m : kAllRZ) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    RunStatusFields(kShared);
  }
  // At offset 24 items 216 and 221 win over the source in 13: both set give 109 although 13 is 1,
  // and 221 alone gives 108. Source 257 gives 0 here but 104 on RZ1340N.
  InstallRZ(k1170N, Family::Nt);
  RunStatusFields({
      {{{216, 1}, {221, 1}, {13, 1}}, 24, 109}, {{{221, 1}}, 24, 108}, {{{13, 4}}, 24, 12}, {{{13, 257}}, 24, 0},
      {{{136, 3}}, 62, 42},     {{{141, 1}}, 976, 3},  {{{137, 2}}, 22, 31},  {{{16, 3}}, 20, 2},
      {{{234, 1}}, 938, 5},     {{{232, 8}}, 940, 9},  {{{226, 256}}, 258, 104}, {{{217, 14}}, 952, 106},
  });
  InstallRZ(k1340N, Family::Nt);
  RunStatusFields({
      {{{13, 257}}, 24, 104}, {{{16, 3}}, 20, 0}, {{{137, 2}}, 22, 0}, {{{136, 6}}, 62, 42}, {{{141, 1}}, 976, 2},
      {{{95, 1}}, 32, 101},   {{{104, 1}}, 990, 2}, {{{98, 1}}, 1006, 1}, {{{109, 1}}, 224, 0},
  });
  // Item 216 has no say in this class: with it set, source 257 still gives 104.
  InstallRZ(k1630N, Family::Nt);
  RunStatusFields({
      {{{216, 1}, {13, 257}}, 24, 104}, {{{101, 1}}, 924, 1}, {{{215, 1}}, 6, 0}, {{{231, 1}}, 936, 0},
      {{{16, 3}}, 20, 2},
  });
  const PrintStatus withFooter = Status({}, {{233, "footer"}});
  EXPECT_EQ(TextAt(&withFooter, 2970, 68), "footer");
  // The opposite of RZ1630N in four fields: 216 alone gives 109 at offset 24, 215 and 231 give 1
  // where the other gives 0, and 101 gives 0 where the other gives 1.
  InstallRZ(k1640N, Family::Nt);
  RunStatusFields({{{{216, 1}}, 24, 109}, {{{215, 1}}, 6, 1}, {{{231, 1}}, 936, 1}, {{{101, 1}}, 924, 0}});
  InstallRZ(k1170NTMB, Family::Nt);
  RunStatusFields({{{{231, 1}}, 936, 0}, {{{137, 3}}, 22, 13}});
}

// The items the status and device records read, in their order: the status texts last, the form name first;
// the device record's fields in each class's own order, the half-tone pixel where the class reads it.
TEST_F(OemRZRecords, ReadsInTheirOrder) {
  using V = std::vector<unsigned>;
  const V texts = {85, 84, 233, 151};
  // The lists are compared whole, so a repeated read counts too: RZ1680CWRSL reads 541 twice in a
  // row. After 550 that class goes on to 555 in the NT family but to 276 in the 9x family.
  const struct {
    RZ model;
    Family family;
    V device;
  } cases[] = {
      {k1170N, Family::Nt, {541, 549, 552, 531, 592, 593, 595, 533, 527, 529, 514, 515, 768, 594}},
      {k1170NTMB, Family::Nt, {541, 549, 552, 531, 592, 593, 595, 533, 527, 529, 514, 515, 768, 594}},
      {k1340N, Family::Nt, {550, 531, 592, 593, 595, 532, 533, 534, 527, 529, 514, 515, 768, 594}},
      {k1630N, Family::Nt, {550, 531, 532, 533, 534, 535, 527, 529, 514, 515, 592, 593, 594, 595, 768}},
      {k1640N, Family::Nt, {531, 533, 534, 535, 527, 529, 514, 515, 592, 593, 594, 595, 768}},
      {k1420N, Family::Nt,
       {550, 531, 532, 533, 534, 527, 529, 514, 515, 592, 593, 594, 595, 596, 597, 598, 599, 768}},
      {k1910N, Family::Nt, {531, 533, 534, 535, 527, 529, 514, 515, 592, 593, 594, 595, 768, 541, 549, 551, 552}},
      {k2070N, Family::Nt, {550, 531, 532, 533, 534, 548, 527, 529, 514, 515, 592, 593, 594, 595, 768}},
      {k1680CWRSL, Family::Nt,
       {514, 515, 541, 541, 533, 534, 535, 550, 555, 553, 556, 557, 554, 560, 559, 558, 531, 432, 433}},
      {k1680CWRSL, Family::W9x,
       {514, 515, 541, 541, 533, 534, 535, 550, 276, 277, 278, 279, 280, 441, 442, 531, 432, 433}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(RZName(c.model)) + " on the " + FamilyName(c.family));
    InstallRZ(c.model, c.family);
    StartItems();
    // The reads are recovered from the text of the log, so the sink has to be in place before
    // Open, which asks for the trace and verbose levels.
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    PrintStatus status{};
    ASSERT_EQ(h->object->GetStatus(&status), 1);
    V status_ = {140, 138};
    if (c.model == k1680CWRSL) status_.push_back(435);
    status_.insert(status_.end(), texts.begin(), texts.end());
    const V statusReads = ItemReads(s.sink.Texts());
    // Only the relative order of these seven ids is compared; reads of other items are filtered
    // out first.
    EXPECT_EQ(Only(statusReads, {140, 138, 435, 85, 84, 233, 151}), status_);
    // No text before the n-up pair and the paper source.
    const V tail = Only(statusReads, {140, 138, 216, 221, 13, 85});
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ(tail.back(), 85u);
    // Marks where the log stands after the status record, so that the list below starts with the
    // reads of the device record.
    const auto before = s.sink.rows.size();
    DeviceInfo d{};
    h->object->GetDeviceInfo(&d);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(ItemReads(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end())), c.device);
    Close();
  }
}

// Checks numbers too large for 16 bits, such as 70000, negative ones, and texts longer than their
// fields.
TEST_F(OemRZRecords, StatusNumbersAndTexts) {
  InstallRZ(k1170N, Family::Nt);
  const PrintStatus s = Status({{204, 70000}, {142, -5}, {145, 32767}},
                               {{233, std::string(100, 'h')}, {151, std::string(30, 'p')}, {85, "Form"}});
  EXPECT_EQ(LongAt(&s, 2848), 70000);
  EXPECT_EQ(LongAt(&s, 2860), -5);
  EXPECT_EQ(LongAt(&s, 2872), 32767);
  // A text is cut to leave room for its zero: 68 bytes hold 67 characters, and the 20 bytes
  // further down hold 19.
  EXPECT_EQ(TextAt(&s, 2970, 68), std::string(67, 'h'));
  EXPECT_EQ(TextAt(&s, 3038, 20), std::string(19, 'p'));
  EXPECT_EQ(TextAt(&s, 488, 16), "Form");
  // An object that was never initialised reports nothing.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The handle stays open, so the 0 from GetStatus comes from the state of the object and not from
  // a closed handle.
  h->object->Terminate();
  PrintStatus again{};
  EXPECT_EQ(h->object->GetStatus(&again), 0);
  Close();
}

// Works in both directions: RunDeviceFields sets items and reads a field of the record,
// RunDeviceCases changes the record and compares the items afterwards.
TEST_F(OemRZRecords, DeviceRecords) {
  InstallRZ(k1170N, Family::Nt);
  // Item 594 holds the pixel in a form of its own: 150 stands for -150, and 0x81F4, which is
  // 0x8000 + 500, stands for 500. Item 531 goes through a table, where 155648 becomes 119 and an
  // unlisted value such as 12288 becomes 0.
  RunDeviceFields({
      {{{531, 155648}}, 772, 119}, {{{531, 12288}}, 772, 0}, {{{594, 0x81F4}}, 858, 500}, {{{594, 150}}, 858, -150},
      {{{541, 1}}, 270, 1},         {{{549, 0}}, 274, 2},     {{{552, 1}}, 288, 1},        {{{533, 3}}, 874, 3},
      {{{533, 2}}, 874, 0},         {{{592, 18}}, 856, 19},   {{{515, 1}, {516, 0}}, 894, 1},
  });
  const std::vector<BYTE> d = Device({{593, 2200}, {595, 30000}});
  // LongAt and TextAt do not check bounds, so an empty record has to stop the test here.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(LongAt(d.data(), 864), 2200);
  EXPECT_EQ(LongAt(d.data(), 868), 30000);
  EXPECT_EQ(TextAt(d.data(), 0, 256), "Model");
  // A trailing item list presets the item, which shows whether it was touched: pixel 200 leaves
  // the 9, pixel 0 overwrites it. Pixel 500 is stored as a signed 16-bit number, 0x81F4 - 65536 =
  // -32268. Values that are too low are raised, gamma 99 to 100 and luminosity 2499 to 2500.
  RunDeviceCases({
      {"memory 119", [](DeviceInfo& i) { Put(i, 772, 119); }, 1, {{531, 155648}}},
      {"memory 106 has no row", [](DeviceInfo& i) { Put(i, 772, 106); }, 1, {{531, 7}}, {}, {{531, 7}}},
      {"pixel -150", [](DeviceInfo& i) { Put(i, 858, -150); }, 1, {{594, 150}}},
      {"pixel 500", [](DeviceInfo& i) { Put(i, 858, 500); }, 1, {{594, static_cast<SHORT>(0x81F4)}}},
      {"pixel 0", [](DeviceInfo& i) { Put(i, 858, 0); }, 1, {{594, 0}}, {}, {{594, 9}}},
      {"pixel 200 is no value", [](DeviceInfo& i) { Put(i, 858, 200); }, 1, {{594, 9}}, {}, {{594, 9}}},
      {"gamma 99", [](DeviceInfo& i) { PutLong(i, 864, 99); }, 1, {{593, 100}}},
      {"gamma 65500", [](DeviceInfo& i) { PutLong(i, 864, 65500); }, 1, {{593, 65500}}},
      {"luminosity 2499", [](DeviceInfo& i) { PutLong(i, 868, 2499); }, 1, {{595, 2500}}},
      {"luminosity 40000", [](DeviceInfo& i) { PutLong(i, 868, 40000); }, 1, {{595, 40000}}},
      {"print area into both items", [](DeviceInfo& i) { Put(i, 894, 1); }, 1, {{515, 1}, {516, 1}}},
      {"duplex unit is not written back", [](DeviceInfo& i) { Put(i, 270, 1); }, 1, {{541, 0}}},
      {"hopper 2 of another kind", [](DeviceInfo& i) { Put(i, 874, 2); }, 1, {{533, 2}}},
      {"hopper 2 missing", [](DeviceInfo& i) { Put(i, 874, 1); }, 1, {{533, 1}}},
  });
  // The round trip of the half-tone pixel.
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& i) { Put(i, 858, 500); }), 1);
  // Compares by field name instead of by offset, which ties offset 858 to sHalfTonePixel. The
  // caller owns the record until it is passed to qvPAPI_DestroyDevice.
  DeviceInfo* back = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->sHalfTonePixel, 500);
  qvPAPI_DestroyDevice(back);

  // The memory tables differ by class: 106 is a known value here, reached from 45056, although
  // RZ1170N has no row for it.
  InstallRZ(k1340N, Family::Nt);
  RunDeviceFields({{{{550, 1}}, 290, 1}, {{{531, 45056}}, 772, 106}, {{{532, 3}}, 872, 3}, {{{534, 2}}, 876, 2},
                   {{{541, 1}}, 270, 0}});
  RunDeviceCases({
      {"hard disk", [](DeviceInfo& i) { Put(i, 290, 1); }, 1, {{550, 1}}},
      {"memory 132", [](DeviceInfo& i) { Put(i, 772, 132); }, 1, {{531, 536576}}},
      {"hopper 1", [](DeviceInfo& i) { Put(i, 872, 3); }, 1, {{532, 3}}},
      {"hopper 3", [](DeviceInfo& i) { Put(i, 876, 1); }, 1, {{534, 1}}},
  });
  InstallRZ(k1630N, Family::Nt);
  RunDeviceFields({{{{550, 1}}, 290, 1}, {{{531, 57344}}, 772, 108}, {{{535, 3}}, 878, 3}, {{{532, 2}}, 872, 2}});
  RunDeviceCases({{"memory 138", [](DeviceInfo& i) { Put(i, 772, 138); }, 1, {{531, 548864}}},
                  {"hopper 4", [](DeviceInfo& i) { Put(i, 878, 1); }, 1, {{535, 1}}}});
  // This class takes no notice of items 550 and 532: their fields stay 0 with the items set, and a
  // 1 put in the field at 290 leaves item 550 at 0.
  InstallRZ(k1640N, Family::Nt);
  RunDeviceFields({{{{550, 1}}, 290, 0}, {{{532, 2}}, 872, 0}, {{{535, 3}}, 878, 3}});
  RunDeviceCases({{"no hard disk", [](DeviceInfo& i) { Put(i, 290, 1); }, 1, {{550, 0}}}});
}

}  // namespace
