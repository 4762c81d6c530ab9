/*
 * Tests the converters that turn a keyword and its text value into attribute values of a printer
 * or fax model. A small model class offers a keyword straight to its converter list, and a shared
 * runner compares the attribute set afterwards with an expected copy, so that a stray write is
 * caught as well as a missing one. Fax destinations have a fixture of their own, because they go
 * into an address book in the model's master set while their count is kept in the offered set. The
 * remaining tests cover hidden passwords in traced values, the order of the converter list, and
 * calls on an object that was never set up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settingslib/frame/registry.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_base.h"

namespace {

class CQvDdmTest : public CQvDdmBase {
 public:
  explicit CQvDdmTest(LONG kind) : CQvDdmBase(0, "P", "D", kind, 0, 1, 0x01000000, 46) {}
  // Answers 1 when the value is taken and 0 when it is refused. Without a set the ordinary
  // converters only judge the value, but a fax destination is refused then, as it needs the count
  // in the set.
  int Offer(LONG keyword, const char* value, CAttrSet* set) { return OfferToConverters(keyword, value, set); }
  void SetOsCode(DWORD code) { osCode_ = code; }
  using CQvDdmBase::TracedSettingValue;
};

// A model that brings its own AC_Copies (up to 9999) after a member of its own.
constexpr DWORD kWideCopiesT[] = {12};
constexpr ConverterSpec kOwnMember{"AC_OwnMember", 1463, kWideCopiesT, ConvKind::Number, 0, 1};
// Has the name of a converter the base already made, so making it replaces that one. The upper
// limit of 9999 in place of 999 shows which of the two answers.
constexpr ConverterSpec kWideCopies{"AC_Copies", 1059, kWideCopiesT, ConvKind::Number, 1, 9999};
class CQvDdmWideCopies : public CQvDdmTest {
 public:
  CQvDdmWideCopies() : CQvDdmTest(kKindPrinter) {
    // This one is made first, so that the list test can see AC_Copies move behind it when it is
    // replaced.
    Make<CTableConverter>(kOwnMember);
    Make<CTableConverter>(kWideCopies);
  }
};

// No case expects this number, so an attribute that still holds it was not written.
constexpr LONG kOld = -7;
// An attribute named in a case must be in one of these two tables or be added in MakeSet, because
// the runner looks it up without a test. The table decides whether it is made as a text or as a
// number.
constexpr DWORD kTextIds[] = {347, 435, 552, 289, 290, 337, 338, 340, 329, 378, 40961, 40962, 525, 526,
                              539, 540, 541, 542, 543};
constexpr DWORD kIntIds[] = {
    7,    11,   12,   16,   17,   18,   23,   263,  264,  267,  268,  269,  274,  275,  276,  277,  278,  279,
    280,  281,  282,  283,  284,  285,  286,  287,  288,  292,  293,  294,  295,  296,  321,  322,  323,  324,
    325,  328,  330,  335,  336,  339,  345,  376,  377,  379,  380,  382,  383,  384,  385,  386,  387,  391,
    392,  393,  394,  395,  396,  397,  398,  399,  400,  401,  402,  403,  437,  438,  440,  441,  446,  449,
    450,  451,  452,  453,  457,  459,  460,  461,  462,  470,  471,  472,  473,  474,  477,  481,  482,  483,
    484,  486,  487,  488,  489,  491,  492,  493,  494,  495,  498,  499,  506,  520,  521,  522,  523,  524,
    527,  528,  529,  775,  784,  785,  1032, 1043, 1044, 4100, 4101, 4103, 4104, 4105, 4106, 4107, 4108, 4110,
    4111};

struct Value {
  // The constructor used decides the type: with a text s is set, with a number it stays null. Only
  // the pointer is kept. The c_str() of a temporary works in the case lists because the temporary
  // lives until the RunCases call around it has ended; a list built in a variable beforehand would
  // hold dead pointers.
  DWORD id;
  LONG i = 0;
  const char* s = nullptr;
  Value(DWORD a, LONG v) : id(a), i(v) {}
  Value(DWORD a, const char* t) : id(a), s(t) {}
};

// Every attribute the common converters read or write, at an old value, with the case's own start values.
std::unique_ptr<CAttrSet> MakeSet(const std::vector<Value>& given = {}) {
  auto set = std::make_unique<CAttrSet>(true);
  for (DWORD id : kIntIds) set->Add(id, std::make_unique<CAttrIntValue>(kOld));
  for (DWORD id : kTextIds) set->Add(id, std::make_unique<CAttrStringValue>("old"));
  set->Add(36869, std::make_unique<CAttrPasswordValue>("old"));
  for (const Value& v : given) {
    CAttrValue* a = set->Find(v.id)->value;
    if (v.s)
      static_cast<CAttrStringValue*>(a)->Assign(CAttrStringValue(v.s));
    else
      static_cast<CAttrIntValue*>(a)->SetValue(v.i);
  }
  return set;
}

struct Case {
  LONG keyword;
  std::string value;
  int want;
  // Values expected after an accepted offer; attributes not listed here must keep their start
  // value. A refused case changes nothing, whatever is listed.
  std::vector<Value> written = {};
  std::vector<Value> given = {};
};

// Offers each case to the model's converter list; checks the answer, the values written and that nothing
// else changed.
void RunCases(CQvDdmTest& model, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyword) + ":" + c.value);
    // Without a set only validity is judged; start values of a case are not seen then.
    if (c.given.empty()) {
      EXPECT_EQ(model.Offer(c.keyword, c.value.c_str(), nullptr), c.want) << "validity";
    }
    auto set = MakeSet(c.given);
    // Built in the same way as the offered set and then given the written values, but only if the
    // value should be accepted. For a refused value the two sets must stay equal, so a converter
    // that writes before it has finished checking is caught.
    auto expected = MakeSet(c.given);
    if (c.want)
      for (const Value& w : c.written) {
        CAttrValue* a = expected->Find(w.id)->value;
        if (w.s)
          static_cast<CAttrStringValue*>(a)->Assign(CAttrStringValue(w.s));
        else
          static_cast<CAttrIntValue*>(a)->SetValue(w.i);
      }
    EXPECT_EQ(model.Offer(c.keyword, c.value.c_str(), set.get()), c.want);
    for (const AttrPair& p : *expected) {
      CAttrValue* got = set->Find(p.id)->value;
      // A password attribute takes the text branch, since only numbers are compared as numbers.
      if (p.value->GetType() == kAttrInt)
        EXPECT_EQ(static_cast<CAttrIntValue*>(got)->GetValue(), static_cast<CAttrIntValue*>(p.value)->GetValue())
            << "attribute " << p.id;
      else
        EXPECT_EQ(static_cast<CAttrStringValue*>(got)->text(), static_cast<CAttrStringValue*>(p.value)->text())
            << "attribute " << p.id;
    }
  }
}

// Words must match exactly apart from upper and lower case, so a leading space refuses " Port".
// Numbers are read more loosely: " 12" and "12abc" both give 12. Text without a number counts as
// 0, which is below the range of 1059 and refused there, but inside that of 1180 and accepted.
TEST(CommonConverters, OrientationCopiesDuplexAndPosition) {
  CQvDdmTest model(kKindPrinter);
  // ShortEdge depends on the set and not only on the word: it is taken when attribute 775 is 1 and
  // refused when it is 0 or still at the old value. An empty bracket, as in FACE[], stands for 0.
  RunCases(model, {
      {1061, "port", 1, {{7, 1}}},
      {1061, " Port", 0},
      {1059, "1", 1, {{12, 1}}},
      {1059, "999", 1, {{12, 999}}},
      {1059, "0", 0},
      {1059, "1000", 0},
      {1059, "12abc", 1, {{12, 12}}},
      {1059, " 12", 1, {{12, 12}}},
      {1059, "abc", 0},
      {1063, "24", 0},
      {1063, "400", 1, {{263, 400}}},
      {1044, "No", 1, {{450, 0}, {18, 0}}},
      {1073, "yes", 1, {{450, 1}, {18, 1}}},
      {1004, "None", 1, {{16, 1}}},
      {1004, "ShortEdge", 0},
      {1004, "ShortEdge", 0, {}, {{775, 0}}},
      {1004, "ShortEdge", 1, {{16, 3}}, {{775, 1}}},
      {1164, "Portlait", 1, {{437, 2}}},
      {1180, "-500", 1, {{4107, -500}}},
      {1180, "-501", 0},
      {1180, "abc", 1, {{4107, 0}}},
      {1069, "LongLeft", 1, {{267, 1}, {325, 3}}},
      {1070, "REVERCE[500]", 1, {{269, 500}}},
      {1070, "face[0]", 1, {{268, 0}}},
      {1070, "FACE[]", 1, {{268, 0}}},
      {1070, "FACE15", 0},
      {1070, "FACE[501]", 0},
      {1070, "BACK[1]", 0},
      {1062, "Yes", 1},
      {1062, "Maybe", 0},
      {1112, "Yes", 1, {{481, 1}}},
      {1113, "CopySheet", 0},
      {1263, "CopySheet", 1, {{441, 1}}},
      {1114, "YOKO", 1, {{438, 2}}},
  });
}

TEST(CommonConverters, NupWords) {
  CQvDdmTest model(kKindPrinter);
  // A word is split over three attributes: the number of pages goes to 295, the order to 264 and
  // the direction to 7. So 4up-junyoko-land gives 4, 3 and 2. Without a direction, attribute 7
  // keeps its value. The order must suit the number: JunYOKO goes with 4Up but not with 2Up, and
  // 1Up takes no ending at all.
  RunCases(model, {
      {1053, "4up-junyoko-land", 1, {{295, 4}, {264, 3}, {7, 2}}},
      {1053, "1Up", 1, {{295, 1}, {264, 0}}},
      {1053, "8Up-JunTATE", 1, {{295, 8}, {264, 4}}},
      {1053, "16Up-GyakuYOKO-LAND", 1, {{295, 16}, {264, 5}, {7, 2}}},
      {1053, "2Up-Jun-PORT", 1, {{295, 2}, {264, 1}, {7, 1}}},
      {1053, "1Up-PORT", 0},
      {1053, "2Up-JunYOKO", 0},
      {1053, "64Up-Jun", 0},
      {1003, "2Up-Gyaku", 1, {{295, 2}, {264, 2}}},
  });
  // Every N-up word needs all three attributes.
  CAttrSet partial(true);
  partial.Add(295, std::make_unique<CAttrIntValue>(0));
  partial.Add(264, std::make_unique<CAttrIntValue>(0));
  // 1Up writes only 295 and 264, which are both here, and is still refused because attribute 7 is
  // absent. That 295 stays 0 shows that the check comes before the first write.
  EXPECT_EQ(model.Offer(1053, "1Up", &partial), 0);
  EXPECT_EQ(GetAttrInt(&partial, 295), 0);
}

TEST(CommonConverters, PosterBookletConfidentialAndDelayedJobs) {
  CQvDdmTest model(kKindPrinter);
  const std::string twentyDigits(20, '7');
  // Text lengths are tried at the limit and one above it: 24 and 25 characters for 1132, 20 and 21
  // digits for 1159. For 1158 the leading number is judged but the text is stored as given, so
  // 12ab passes while 501 does not. The value for 3x3 is 3 * 256 + 3 = 771.
  RunCases(model, {
      {1128, "Auto", 1, {{335, 1}}},
      {1132, std::string(24, 'a'), 1, {{347, std::string(24, 'a').c_str()}}},
      {1132, std::string(25, 'a'), 0},
      {1132, "", 1, {{347, ""}}},
      {1183, "23", 1, {{4100, 23}}},
      {1183, "24", 0},
      {1183, "-1", 0},
      {1184, "60", 0},
      {1158, "500", 1, {{435, "500"}}},
      {1158, "12ab", 1, {{435, "12ab"}}},
      {1158, "501", 0},
      {1158, "x", 0},
      {1159, twentyDigits, 1, {{36869, twentyDigits.c_str()}, {552, ""}}},
      {1159, twentyDigits + "1", 0},
      {1159, "12 3", 0},
      {1159, "", 1, {{36869, ""}, {552, ""}}},
      {1120, "Booklet", 1, {{321, 2}}},
      {1067, "3x3", 1, {{296, 771}}},
      {1123, "51", 0},
      {1126, "500", 1, {{324, 500}}},
      {1170, "Specified", 1, {{446, 2}}},
      {1064, "overlayprint", 1, {{336, 0}, {339, 1}}},
  });
  // The password stays a password.
  auto set = MakeSet();
  ASSERT_EQ(model.Offer(1159, "1234", set.get()), 1);
  EXPECT_EQ(GetAttrType(set.get(), 36869), kAttrPassword);
}

TEST(CommonConverters, ColourAndQuality) {
  CQvDdmTest model(kKindPrinter);
  // The bracket values of 1082 need both brackets and end at 100, so Text[1 and Text[101] are
  // refused. An empty text for 1091 is valid: it is stored and sets 471 to 0, where a text of up
  // to 128 characters sets it to 1.
  RunCases(model, {
      {1079, "icm", 1, {{293, 3}}},
      {1079, "None", 1, {{293, 4}}},
      {1082, "Text[-100]", 1, {{275, -100}}},
      {1082, "All[0]", 1, {{274, 0}}},
      {1084, "Image[]", 1, {{285, 0}}},
      {1082, "Text[101]", 0},
      {1082, "Text[1", 0},
      {1083, "Paper[1]", 0},
      {1086, "Cyan[2]", 1, {{393, 8192}, {391, 1}, {483, 1}}},
      {1085, "black[-3]", 1, {{401, 1}, {391, 0}, {483, 1}}},
      {1087, "Yellow[]", 1, {{400, 0x80000}, {391, 3}, {483, 1}}},
      {1086, "Cyan[4]", 0},
      {1091, "", 1, {{289, ""}, {471, 0}}},
      {1091, std::string(128, 'f'), 1, {{289, std::string(128, 'f').c_str()}, {471, 1}}},
      {1091, std::string(129, 'f'), 0},
      {1092, "Image", 1, {{472, 1}, {473, 0}}},
      {1093, "", 1, {{290, ""}}},
      {1090, "1.40", 0},
      {1090, "2.2", 1, {{288, 3}}},
      {1081, "Colormetric", 1, {{23, 3}}},
      {1177, "TextGraphic", 1, {{4104, 3}}},
  });
  // The code stays set for the second run. The word ICM, which the same model took above, is now
  // refused, and CMS is taken, so validity depends on the system as well as on the word.
  model.SetOsCode(514);
  RunCases(model, {
      {1079, "ICM", 0},
      {1079, "CMS", 1, {{293, 1}}},
  });
  // Tone levels need the colour index and the balance switch.
  CAttrSet tones(true);
  // Attribute 391 is present but 483, which the accepted tone cases above also write, is not. That
  // alone refuses the value.
  for (DWORD id : {401, 392, 395, 398, 391}) tones.Add(id, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(model.Offer(1085, "Cyan[0]", &tones), 0);
  EXPECT_EQ(GetAttrInt(&tones, 392), 0);
}

TEST(CommonConverters, FormsFontsAndOutputOptions) {
  CQvDdmTest model(kKindPrinter);
  // Attribute 4103 holds two switches in one number. 1096 sets or clears the bit of value 1 and
  // 1099 that of value 2, each leaving the other alone: 2 becomes 3 with 1096 Yes, and 3 becomes 1
  // with 1099 No. Keyword 1012 looks at 336 and 339 to choose its target, 338 if 336 is on and 340
  // if only 339 is, and refuses when both are off. Its name may have 8 characters.
  RunCases(model, {
      {1013, std::string(127, 'p'), 1, {{337, std::string(127, 'p').c_str()}}},
      {1013, std::string(128, 'p'), 0},
      {1012, "FORM", 0, {}, {{336, 0}, {339, 0}}},
      {1012, "FORM0001", 1, {{338, "FORM0001"}}, {{336, 1}, {339, 1}}},
      {1012, "FORM00001", 0, {}, {{336, 1}}},
      {1012, "OVL", 1, {{340, "OVL"}}, {{336, 0}, {339, 1}}},
      {1161, "abc", 0},
      {1148, "YES", 1, {{345, 0}}},
      {1133, "No", 1, {{452, 1}}},
      {1147, "Yes", 1, {{470, 1}}},
      {1096, "Yes", 1, {{4103, 3}}, {{4103, 2}}},
      {1096, "No", 1, {{4103, 2}}, {{4103, 3}}},
      {1096, "No", 1, {{4103, 0}}, {{4103, 1}}},
      {1099, "Yes", 1, {{4103, 3}}, {{4103, 1}}},
      {1099, "No", 1, {{4103, 1}}, {{4103, 3}}},
      {1099, "Yes", 1, {{4103, 2}}, {{4103, 0}}},
      {1176, "textgraphic", 1, {{4103, 3}}},
      {1056, "Yes", 1, {{4103, 3}}},
      {1009, "Substitute", 1, {{292, 2}, {17, 3}}},
      {1266, "49", 0},
      {1050, "240", 1, {{385, 240}}},
      {1049, "Gothic", 1, {{384, 0x2550}}},
      {1355, "16777215", 1, {{4111, 1}}},
      {1355, "016", 0},
      {1385, "No", 1, {{387, 0}, {4110, 1}}},
      {1046, std::string(48, 'j'), 1, {{329, std::string(48, 'j').c_str()}}},
      {1046, std::string(49, 'j'), 0},
      {1005, " Yes", 0},
  });
}

TEST(CommonConverters, FaxOptionsOnlyOnFaxDrivers) {
  CQvDdmTest printer(kKindPrinter);
  RunCases(printer, {
      {1031, "200X200", 0},
      {1030, "No", 0},
      {1025, "1", 0},
      {1023, "title", 0},
  });
  CQvDdmTest fax(kKindFax);
  // Keyword 1030 takes No in exactly this spelling, or a time with a colon. The time sets 520 to 1
  // and splits into hour and minute, so 23:59 gives 23 and 59, and 12: gives minute 0. For 1025 an
  // empty text or a number from 1 to 9999 is valid, and leading zeros stay in the stored text.
  RunCases(fax, {
      {1031, "200x200", 1, {{523, 1}}},
      {1031, "300X300", 0},
      {1030, "No", 1, {{520, 0}, {521, 0}, {522, 0}}},
      {1030, "no", 0},
      {1030, "0:00", 1, {{520, 1}, {521, 0}, {522, 0}}},
      {1030, "23:59", 1, {{520, 1}, {521, 23}, {522, 59}}},
      {1030, "12:", 1, {{520, 1}, {521, 12}, {522, 0}}},
      {1030, "24:00", 0},
      {1030, "1200", 0},
      {1025, "", 1, {{525, ""}}},
      {1025, "0001", 1, {{525, "0001"}}},
      {1025, "9999", 1, {{525, "9999"}}},
      {1025, "10000", 0},
      {1025, "0000", 0},
      {1025, "12a", 0},
      {1024, std::string(670, 'c'), 1, {{40962, std::string(670, 'c').c_str()}}},
      {1024, std::string(671, 'c'), 0},
      {1052, std::string(29, 'm'), 0},
      {1051, "yes", 1, {{379, 0}}},
      {1028, "sama", 1, {{527, 1}}},
      {1029, "SAMA", 1, {{528, 2}}},
  });
}

// ---- fax destinations

class FaxDestinations : public ::testing::Test {
 protected:
  FaxDestinations() {
    std::vector<BYTE> zero(50 * fax_record::kSize, 0);
    // The book belongs to the model's master set, while the count and the two option attributes
    // 784 and 785 are in the offered set. A destination therefore changes both, and a refusal has
    // to leave both alone. The id 52994 is 0xCF02.
    fax.masterSet().Add(52994, std::make_unique<CAttrRecordArray>(zero.data(), zero.size(), 50));
    set->Add(380, std::make_unique<CAttrIntValue>(0));
    set->Add(784, std::make_unique<CAttrIntValue>(0));
    set->Add(785, std::make_unique<CAttrIntValue>(0));
  }
  BYTE* Record(LONG i) {
    // Points into the live book, so what an offer writes can be seen through it at once.
    return static_cast<CAttrRecordArray*>(fax.masterSet().Find(52994)->value)->GetItem(i);
  }
  LONG Count() { return GetAttrInt(set.get(), 380); }
  void Put(DWORD id, LONG v) { static_cast<CAttrIntValue*>(set->Find(id)->value)->SetValue(v); }

  CQvDdmTest fax{kKindFax};
  std::unique_ptr<CAttrSet> set = std::make_unique<CAttrSet>(true);
};

TEST_F(FaxDestinations, DestinationTexts) {
  using namespace fax_record;
  struct Want {
    const char* value;
    bool g4;
    int accepted;
    const char* number = "";
    const char* sub = "";
    const char* subPassword = "";
    SHORT mode = 0, sendMode = 0, mailbox = 0;
    const char* mailboxPassword = "";
  };
  // Named strings, because the table below keeps pointers into them and they must live through the
  // loop.
  const std::string hundred(100, '1');
  const std::string longer = std::string(101, '1') + "[G3]";
  const std::string exact = hundred + "[G3]";
  // A text is a number, an optional sub-address and password in angle brackets, and the line type
  // with an optional send mode in square ones. So 0312[G3,SHINTEN/5/1234] gives number 0312, send
  // mode 1, mailbox 5 and password 1234, which must have four digits. In 0312</>[G3] both parts
  // are empty, so the brackets are not taken apart and stay in the number.
  const Want cases[] = {
      {exact.c_str(), false, 1, hundred.c_str()},
      {longer.c_str(), false, 0},
      {"03\x7F" "1[G3]", false, 0},
      {"0312[G3", false, 0},
      {"0312G3]", false, 0},
      {"0312[g3]", false, 0},
      {"0312[G4]", false, 0},
      {"0312[G4]", true, 1, "0312", "", "", 2},
      {"0312[KOKUSAI,x]", false, 1, "0312", "", "", 1},
      {"0312[G3,SHINTEN/200]", false, 1, "0312", "", "", 0, 1, 200},
      {"0312[G3,SHINTEN/201]", false, 0},
      {"0312[G3,SHINTEN/0]", false, 0},
      {"0312[G3,SHINTEN/5/1234]", false, 1, "0312", "", "", 0, 1, 5, "1234"},
      {"0312[G3,SHINTEN/5/123]", false, 0},
      {"0312[G3,SHINTEN/5/12345]", false, 0},
      {"0312[G3,TEIJI/5]", false, 0},
      {"0312<12#*/99>[G3]", false, 1, "0312", "12#*", "99"},
      {"0312</99>[G3]", false, 1, "0312", "", "99"},
      {"0312<12/>[G3]", false, 1, "0312", "12"},
      {"0312</>[G3]", false, 1, "0312</>"},
      {"0312<123456789012345678901/9>[G3]", false, 0},
      {"0312<abc/9>[G3]", false, 0},
  };
  for (const Want& c : cases) {
    SCOPED_TRACE(c.value);
    // Filled with a byte other than 0, so that a field that was cleared can be told from one that
    // was never touched.
    std::memset(Record(0), 0x55, kSize);
    std::vector<BYTE> before(Record(0), Record(0) + kSize);
    Put(380, 0);
    // This attribute allows the G4 line: the same text is refused with 0 and accepted with 1.
    Put(784, c.g4 ? 1 : 0);
    ASSERT_EQ(fax.Offer(1016, c.value, set.get()), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(std::vector<BYTE>(Record(0), Record(0) + kSize), before);
      EXPECT_EQ(Count(), 0);
      continue;
    }
    const BYTE* r = Record(0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(GetShort(r, kKind), 0);
    EXPECT_EQ(GetShort(r, kLine), 0);
    EXPECT_EQ(GetText(r, kNumber), c.number);
    EXPECT_EQ(GetText(r, kSubAddress), c.sub);
    EXPECT_EQ(GetText(r, kSubAddressPassword), c.subPassword);
    EXPECT_EQ(GetShort(r, kMode), c.mode);
    EXPECT_EQ(GetShort(r, kSendMode), c.sendMode);
    EXPECT_EQ(GetShort(r, kMailbox), c.mailbox);
    EXPECT_EQ(GetText(r, kMailboxPassword), c.mailboxPassword);
    // The name keeps what it held.
    EXPECT_EQ(r[kName.offset], 0x55);
    // A cleared field is zero over its whole size.
    if (!*c.sub) {
      EXPECT_EQ(r[kSubAddress.offset + kSubAddress.size - 1], 0);
    }
  }
}

TEST_F(FaxDestinations, RelayBroadcastLists) {
  using namespace fax_record;
  struct C {
    const char* list;
    bool ok;
  } lists[] = {
      {"01,*,#5,2*", true}, {"12*", false}, {"1,", true},   {"00", false},  {"0", false},   {"0,1", false},
      {"*1", false},         {"#0", false},  {",1", false},  {"1,,2", false}, {"123", false},
      {"a", false},          {"**", true},   {"99", true},
  };
  // An entry has one or two characters. A trailing comma is allowed, but a leading or doubled one
  // is not. 01 is valid while 0 and 00 are not, and the signs pass on their own or as in #5 and
  // 2*.
  for (const C& c : lists) EXPECT_EQ(IsBroadcastList(c.list), c.ok) << c.list;
  std::string twenty, twentyOne;
  // Twenty entries are the most a list may have. The list with one more is refused although each
  // entry is valid.
  for (int i = 0; i < 20; ++i) twenty += i ? ",1" : "1";
  twentyOne = twenty + ",1";
  EXPECT_TRUE(IsBroadcastList(twenty));
  EXPECT_FALSE(IsBroadcastList(twentyOne));

  // The parts behind CHUUKEI are the relay number 99, the list, and TRUE for printing at the
  // relay, stored as 1. The line is 2 because of keyword 1015; keyword 1016 gives 0 for it.
  ASSERT_EQ(fax.Offer(1015, "0312[G3,CHUUKEI/99/01,*,#5,2*/TRUE]", set.get()), 1);
  const BYTE* r = Record(0);
  EXPECT_EQ(GetShort(r, kLine), 2);
  EXPECT_EQ(GetShort(r, kSendMode), 2);
  EXPECT_EQ(GetShort(r, kRelayId), 99);
  EXPECT_EQ(GetText(r, kBroadcast), "01,*,#5,2*");
  EXPECT_EQ(GetShort(r, kPrintAtRelay), 1);
  // An entry holds at most two characters, so "12*" is refused, and with it the whole destination.
  auto book = [&] {
    // Takes the second record too. The count is 1 by now, so a destination written by mistake
    // would go there.
    std::vector<BYTE> b(Record(0), Record(0) + kSize);
    b.insert(b.end(), Record(1), Record(1) + kSize);
    return b;
  };
  const std::vector<BYTE> before = book();
  EXPECT_EQ(fax.Offer(1015, "0312[G3,CHUUKEI/99/01,*,#5,12*/TRUE]", set.get()), 0);
  EXPECT_EQ(book(), before);
  EXPECT_EQ(Count(), 1);
  // Three single faults: the last part is empty, the relay number is above 99, and the list holds
  // 00. The count must still be 1 after them.
  EXPECT_EQ(fax.Offer(1015, "0312[G3,CHUUKEI/99/01/]", set.get()), 0);
  EXPECT_EQ(fax.Offer(1015, "0312[G3,CHUUKEI/100/01/FALSE]", set.get()), 0);
  EXPECT_EQ(fax.Offer(1015, "0312[G3,CHUUKEI/9/00/FALSE]", set.get()), 0);
  EXPECT_EQ(Count(), 1);
}

TEST_F(FaxDestinations, ShortDialNumbers) {
  using namespace fax_record;
  struct C {
    const char* value;
    LONG wide;
    int want;
  } cases[] = {
      {"***", 0, 1}, {"500", 0, 1}, {"501", 0, 0}, {"999", 1, 1}, {"000", 1, 0}, {"50*", 0, 1},
      {"51*", 0, 0}, {"99*", 1, 1}, {"1*1", 0, 0}, {"*12", 0, 0}, {"12", 0, 0},  {"1234", 0, 0},
  };
  for (const C& c : cases) {
    Put(380, 3);
    Put(785, c.wide);
    // With a count of 3 the next free record is the one at index 3. It is filled beforehand so
    // that cleared and untouched fields can be told apart.
    std::memset(Record(3), 0x55, kSize);
    EXPECT_EQ(fax.Offer(1154, c.value, set.get()), c.want) << c.value;
    EXPECT_EQ(Count(), c.want ? 4 : 3) << c.value;
    if (c.want) {
      // The kind is 1 for a short number, where a destination written out in full has 0.
      EXPECT_EQ(GetShort(Record(3), kKind), 1);
      EXPECT_EQ(GetText(Record(3), kNumber), c.value);
      EXPECT_EQ(GetShort(Record(3), kSendMode), 0);
      EXPECT_EQ(GetText(Record(3), kSubAddress), "");
      EXPECT_EQ(Record(3)[kName.offset], 0x55);
    }
  }
}

TEST_F(FaxDestinations, NamesDescribeTheNextDestinationAndTheBookIsBounded) {
  using namespace fax_record;
  // A name is written to the record behind the last counted one and does not raise the count. The
  // destination that follows fills in the same record and counts it. So Sales ends up with number
  // 0312, and Office waits in record 1 while the count is still 1.
  ASSERT_EQ(fax.Offer(1017, "Sales", set.get()), 1);
  EXPECT_EQ(Count(), 0);
  ASSERT_EQ(fax.Offer(1016, "0312[G3]", set.get()), 1);
  ASSERT_EQ(fax.Offer(1017, "Office", set.get()), 1);
  EXPECT_EQ(GetText(Record(0), kName), "Sales");
  EXPECT_EQ(GetText(Record(0), kNumber), "0312");
  EXPECT_EQ(GetText(Record(1), kName), "Office");
  EXPECT_EQ(fax.Offer(1017, std::string(41, 'n').c_str(), set.get()), 0);
  EXPECT_EQ(fax.Offer(1018, std::string(80, 'i').c_str(), set.get()), 1);
  EXPECT_EQ(Count(), 1);

  // The count is also the index of the next record. At 50 it would lie behind the last of the 50
  // records, and a negative count would point in front of the first, so both are refused for
  // destinations.
  Put(380, 50);
  EXPECT_EQ(fax.Offer(1016, "0312[G3]", set.get()), 0);
  EXPECT_EQ(fax.Offer(1017, "x", set.get()), 0);
  Put(380, -1);
  EXPECT_EQ(fax.Offer(1016, "0312[G3]", set.get()), 0);

  // A book smaller than the family's limit bounds the count as well.
  CQvDdmTest small(kKindFax);
  std::vector<BYTE> two(2 * kSize, 0);
  small.masterSet().Add(52994, std::make_unique<CAttrRecordArray>(two.data(), two.size(), 2));
  Put(380, 2);
  EXPECT_EQ(small.Offer(1016, "0312[G3]", set.get()), 0);
  // Index 1 is the last record of this two-record book, so one more destination still fits.
  Put(380, 1);
  EXPECT_EQ(small.Offer(1016, "0312[G3]", set.get()), 1);

  CQvDdmTest printer(kKindPrinter);
  Put(380, 0);
  EXPECT_EQ(printer.Offer(1016, "0312[G3]", set.get()), 0);
  EXPECT_EQ(fax.Offer(1016, "0312[G3]", nullptr), 0);
}

TEST(FaxDestinationMask, HidesBothPasswords) {
  // Each password becomes eight stars whatever its length, so the traced text does not give the
  // length away. The sub-address 12 and the mailbox 5 stay readable.
  EXPECT_EQ(MaskFaxDestinationText("0312<12/3456>[G3,SHINTEN/5/1234]"), "0312<12/********>[G3,SHINTEN/5/********]");
  EXPECT_EQ(MaskFaxDestinationText("0312[G3,SHINTEN/5]"), "0312[G3,SHINTEN/5]");
  EXPECT_EQ(MaskFaxDestinationText("0312"), "0312");

  CQvDdmTest fax(kKindFax);
  // The keyword decides what is hidden: only the passwords in a destination, the whole value for
  // 1159, and nothing in a name, even if it contains a part that looks like the end of a password.
  EXPECT_EQ(fax.TracedSettingValue(1014, "1<2/34>[G3]"), "1<2/********>[G3]");
  EXPECT_EQ(fax.TracedSettingValue(1159, "1234"), "********");
  EXPECT_EQ(fax.TracedSettingValue(1017, "Sales/1>"), "Sales/1>");
}

// ---- the member list

TEST(ModelBase, PickTextThroughTheBase) {
  struct Case {
    const char* first;
    const char* second;
    int want;
    const char* out;
  } cases[] = {{"", "B", 2, "B"}, {"A", "B", 1, "A"}, {"A", "", 1, "A"}, {"", "", 0, ""},
               {nullptr, "B", -1, ""}, {"A", nullptr, -1, ""}};
  CQvDdmTest model(kKindPrinter);
  CDrvQvBase& base = model;
  for (const Case& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(base.PickText(out, c.first, c.second), c.want) << (c.first ? c.first : "null");
    EXPECT_EQ(out, c.out);
  }
}

TEST(ModelBase, ListOrderAndReplacementByName) {
  CQvDdmTest base(kKindPrinter);
  // A converter added to the common list or taken from it changes this number and the positions
  // checked below.
  ASSERT_EQ(base.converters.size(), 124u);
  EXPECT_EQ(base.converters.front()->name(), "AC_Orientation");
  EXPECT_EQ(base.converters[3]->name(), "AC_Copies");
  EXPECT_EQ(base.converters.back()->name(), "AC_FaxOnSendNumber");
  EXPECT_TRUE(base.rules.empty());
  EXPECT_TRUE(base.deviceConverters.empty());
  EXPECT_TRUE(base.deviceRules.empty());
  auto set = MakeSet();
  // The common converter ends at 999. The same value is accepted further down by the model that
  // brings its own.
  EXPECT_EQ(base.Offer(1059, "5000", set.get()), 0);

  CQvDdmWideCopies model;
  // The base makes 124 converters and the model's own member is the 125th. Replacing AC_Copies
  // removes the old entry at index 3 and appends the new one, so the number stays at 125, the own
  // member moves to index 123 and AC_Copies comes last.
  ASSERT_EQ(model.converters.size(), 125u);
  EXPECT_EQ(model.converters[123]->name(), "AC_OwnMember");
  EXPECT_EQ(model.converters[124]->name(), "AC_Copies");
  int copies = 0;
  for (CAttrConverter* c : model.converters) copies += c->name() == "AC_Copies";
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(model.Offer(1059, "5000", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 12), 5000);
}

TEST(ModelBase, UninitialisedObjectsDoNothing) {
  // CreatePDInfo is never called on this object, so the calls that need a printer must answer 0
  // and leave the device context null.
  CQvDdmTest fax(kKindFax);
  HDC dc = nullptr;
  EXPECT_EQ(fax.SetDefaultPrinter(0), 0);
  EXPECT_EQ(fax.ResetDefaultPrinter(), 0);
  EXPECT_EQ(fax.CreatePrinterDC(&dc), 0);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(fax.ResetPrinterDC(nullptr), 0);
  EXPECT_EQ(fax.DeletePrinterDC(nullptr, 1), 0);
  // Without a driver module there is no sender list to touch.
  EXPECT_EQ(fax.ApplyFaxSendEntry(), 1);
}

}  // namespace
