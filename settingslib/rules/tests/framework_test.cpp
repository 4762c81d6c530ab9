#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/value_kit.h"

namespace {

using namespace rule_values;

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// Paper size (10) and source (11), tray (12) as columns.
constexpr RuleInput kIn[] = {{10}, {11}, {12}};
constexpr Arg kCols[] = {1, 2, 3};
constexpr Arg kRows[] = {
    267, 8, A, P, A,
    267, X, P, P, A,
    X,   X, A, A, P,
};
constexpr RuleSpec CSR_PAPERtoTRAY{"CSR_PAPERtoTRAY", "CQvDdmTest", kIn, kCols, kRows};

constexpr RuleInput kPlainIn[] = {{10}, {11}};
constexpr Arg kPlainRows[] = {
    1, 2, P,
};
constexpr RuleSpec CSR_PLAIN{"CSR_PLAIN", "CQvDdmTest", kPlainIn, {}, kPlainRows};

constexpr RuleGroup kGroups[] = {{11, 5, kPlainRows}, {0, 0, {}}};
constexpr RuleSpec CSR_GROUPED{"CSR_GROUPED", "CQvDdmTest", kPlainIn, {}, {}, 1, nullptr, kGroups};

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

TEST(TableRule, RowsColumnsAndDefaults) {
  struct Case {
    LONG paper, source, tray;
    int want;
  } cases[] = {
      {267, 8, 1, 1}, {267, 8, 2, 0}, {267, 9, 2, 0}, {267, 9, 3, 1}, {100, 1, 3, 0}, {100, 1, 4, 1},
  };
  Owner o;
  CTableRule& rule = o.Make<CTableRule>(CSR_PAPERtoTRAY);
  for (const auto& c : cases) {
    CAttrSet set(true);
    Put(set, 10, c.paper);
    Put(set, 11, c.source);
    Put(set, 12, c.tray);
    EXPECT_EQ(rule.Check(&set), c.want) << c.paper << " " << c.source << " " << c.tray;
  }
  CAttrSet missing(true);
  Put(missing, 10, 267);
  Put(missing, 11, 8);
  EXPECT_EQ(rule.Check(&missing), 0);
}

TEST(TableRule, PlainRowsAndGroups) {
  Owner o;
  CTableRule& plain = o.Make<CTableRule>(CSR_PLAIN);
  CTableRule& grouped = o.Make<CTableRule>(CSR_GROUPED);
  CAttrSet set(true);
  Put(set, 10, 1);
  Put(set, 11, 2);
  EXPECT_EQ(plain.Check(&set), 0);
  EXPECT_EQ(grouped.Check(&set), 1);  // the catch-all group has no rows
  static_cast<CAttrIntValue*>(set.Find(11)->value)->SetValue(5);
  EXPECT_EQ(plain.Check(&set), 1);
  EXPECT_EQ(grouped.Check(&set), 1);
  EXPECT_EQ(o.rules.size(), 2u);
}

// A choice picks the group once per check, without the groups' own conditions: attribute 12 names the group,
// -1 (or a number past the groups) none, kChoiceAllows allows without rows (the default is 0, so only the
// choice can allow); it is asked only on checks whose inputs are all there.
int choices = 0;
int GroupOfTwelve(CMemberLists&, CAttrSet& set) {
  ++choices;
  return GetAttrInt(&set, 12);
}
bool NeverAsked(CMemberLists&, CAttrSet&) {
  ADD_FAILURE() << "a group's own test was asked";
  return false;
}
constexpr Arg kRefuseAll[] = {
    X, X, P,
};
constexpr Arg kAllowRowsForChoice[] = {
    X, X, A,
};
constexpr RuleGroup kChosenGroups[] = {{0, 0, kAllowRowsForChoice, NeverAsked}, {0, 0, kRefuseAll, NeverAsked}};
constexpr RuleSpec CSR_CHOSEN{"CSR_CHOSEN", "CQvDdmTest", kPlainIn, {}, {}, 1, nullptr, kChosenGroups, nullptr,
                              FlagCall::BeforeRows, GroupOfTwelve};
constexpr RuleSpec CSR_CHOSEN_REFUSING{"CSR_CHOSEN_REFUSING", "CQvDdmTest", kPlainIn, {}, {}, 0, nullptr,
                                       kChosenGroups, nullptr, FlagCall::BeforeRows, GroupOfTwelve};

TEST(TableRule, GroupsByChoice) {
  Owner o;
  CTableRule& rule = o.Make<CTableRule>(CSR_CHOSEN);
  const struct {
    LONG group;
    int want;
  } cases[] = {{0, 1}, {1, 0}, {-1, 1}, {2, 1}};
  for (const auto& c : cases) {
    CAttrSet set(true);
    Put(set, 10, 1);
    Put(set, 11, 2);
    Put(set, 12, c.group);
    choices = 0;
    EXPECT_EQ(rule.Check(&set), c.want) << c.group;
    EXPECT_EQ(choices, 1) << c.group;
  }
  CAttrSet missing(true);
  Put(missing, 10, 1);
  choices = 0;
  EXPECT_EQ(rule.Check(&missing), 0);
  EXPECT_EQ(choices, 0);
  CTableRule& refusing = o.Make<CTableRule>(CSR_CHOSEN_REFUSING);
  for (const auto& c : {std::pair{kChoiceAllows, 1}, {-1, 0}, {1, 0}, {0, 1}}) {
    CAttrSet set(true);
    Put(set, 10, 1);
    Put(set, 11, 2);
    Put(set, 12, c.first);
    choices = 0;
    EXPECT_EQ(refusing.Check(&set), c.second) << c.first;
    EXPECT_EQ(choices, 1) << c.first;
  }
}

// Media type (20, a text) and source (10); the text conditions and text columns come from constant tables.
constexpr RuleInput kTextIn[] = {{20, kAttrString}, {10}};
constexpr Arg kTextRows[] = {
    "Recycled", 2, P,
    "Plain",    X, A,
};
constexpr RuleSpec CSR_TEXT{"CSR_TEXT", "CQvDdmTest", kTextIn, {}, kTextRows, 0};
constexpr RuleInput kTextColIn[] = {{10}, {20, kAttrString}};
constexpr Arg kTextCols[] = {"Plain", "Recycled"};
constexpr Arg kTextColRows[] = {
    2, A, P,
};
constexpr RuleSpec CSR_TEXTCOLS{"CSR_TEXTCOLS", "CQvDdmTest", kTextColIn, kTextCols, kTextColRows, 1};

TEST(TableRule, TextConditionsAndColumnsOfConstantTables) {
  struct Case {
    const char* media;
    LONG source;
    int plain, columns;
  } cases[] = {
      {"Recycled", 2, 0, 0}, {"Recycled", 1, 0, 1}, {"Plain", 2, 1, 1}, {"Plain", 1, 1, 1}, {"Glossy", 2, 0, 1},
  };
  Owner o;
  CTableRule& plain = o.Make<CTableRule>(CSR_TEXT);
  CTableRule& columns = o.Make<CTableRule>(CSR_TEXTCOLS);
  for (const auto& c : cases) {
    CAttrSet set(true);
    set.Add(20, std::make_unique<CAttrStringValue>(c.media));
    Put(set, 10, c.source);
    EXPECT_EQ(plain.Check(&set), c.plain) << c.media << " " << c.source;
    EXPECT_EQ(columns.Check(&set), c.columns) << c.media << " " << c.source;
  }
}

// A constant table holds its texts in its values, so a copy reads the same text from its own bytes; a text
// given at run time is pointed to.
constexpr Arg kHeldRows[] = {"SameAsPaperSize", 1, "12345678901234567890123456", 2};
static_assert(std::string_view(kHeldRows[0].text()) == "SameAsPaperSize" && !kHeldRows[1].IsText());
static_assert(std::string_view(kHeldRows[2].text()).size() == Arg::kHeldText);

TEST(RowValues, ConstantTextsAreHeldRunTimeTextsPointedTo) {
  const Arg copy = kHeldRows[0];
  EXPECT_STREQ(copy.text(), "SameAsPaperSize");
  EXPECT_NE(copy.text(), kHeldRows[0].text());
  const std::string made(40, 'x');
  const Arg pointed(made.c_str());
  EXPECT_EQ(pointed.text(), made.c_str());
  const Arg pointedCopy = pointed;
  EXPECT_EQ(pointedCopy.text(), made.c_str());
  EXPECT_EQ(Arg(7).text(), nullptr);
  EXPECT_EQ(Arg(static_cast<const char*>(nullptr)).text(), nullptr);
  EXPECT_EQ(Arg(7).i, 7);
}

// Source (10) and a password (40): a password takes its row value like any input.
constexpr RuleInput kSecretIn[] = {{10}, {40}};
constexpr Arg kSecretRows[] = {
    2, "pw", P,  // a password condition never matches
    1, X,    P,
    3, X,    A,
};
constexpr RuleSpec CSR_SECRET{"CSR_SECRET", "CQvDdmTest", kSecretIn, {}, kSecretRows};
constexpr Arg kSecretCols[] = {"a", "b"};
constexpr Arg kSecretColRows[] = {
    1, P, P,
};
constexpr RuleSpec CSR_SECRETCOLS{"CSR_SECRETCOLS", "CQvDdmTest", kSecretIn, kSecretCols, kSecretColRows};

TEST(TableRule, PasswordInputsUseUpTheirRowValues) {
  struct Case {
    LONG source;
    int plain, columns;
  } cases[] = {
      {1, 0, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1},
  };
  Owner o;
  CTableRule& plain = o.Make<CTableRule>(CSR_SECRET);
  CTableRule& columns = o.Make<CTableRule>(CSR_SECRETCOLS);
  for (const auto& c : cases) {
    CAttrSet set(true);
    Put(set, 10, c.source);
    set.Add(40, std::make_unique<CAttrPasswordValue>("pw"));
    EXPECT_EQ(plain.Check(&set), c.plain) << c.source;
    EXPECT_EQ(columns.Check(&set), c.columns) << c.source;
  }

  // Row by row: the "any" value is no result, and a password column holds no value and answers -1.
  CAttrSet set(true);
  Put(set, 10, 1);
  set.Add(40, std::make_unique<CAttrPasswordValue>("pw"));
  CTableRule& rule = plain;
  rule.ClearInputs();
  rule.AddInput(10, kAttrInt);
  rule.AddInput(40, kAttrPassword);
  int result = 7;
  const Arg anyRow[] = {1, X, P};
  EXPECT_EQ(rule.EvaluateRow(&set, &result, anyRow), 1);
  EXPECT_EQ(result, P);
  result = 7;
  const Arg valueRow[] = {1, "pw", P};
  EXPECT_EQ(rule.EvaluateRow(&set, &result, valueRow), -1);
  EXPECT_EQ(result, 7);
  const Arg cols[] = {"a", "b"};
  EXPECT_EQ(rule.SetColumns(cols), 1);
  const Arg colRow[] = {1, A, A};
  EXPECT_EQ(rule.EvaluateRow(&set, &result, colRow), -1);
  EXPECT_EQ(result, 7);
}

// A scratch rule (a plain CConstraintRule that a model's rule helper is handed) evaluates rows of its own.
TEST(TableRule, AScratchRuleEvaluatesRows) {
  Owner o;
  CConstraintRule scratch(o, "");
  CAttrSet set(true);
  Put(set, 7, 2);
  Put(set, 8, 9);
  scratch.ClearInputs();
  scratch.AddInput(7, kAttrInt);
  scratch.AddInput(8, kAttrInt);
  const Arg cols[] = {8, 9};
  EXPECT_EQ(scratch.SetColumns(cols), 1);
  int result = 7;
  const Arg row[] = {2, P, A};  // orientation 2: A3 prohibited, A4 allowed
  EXPECT_EQ(scratch.EvaluateRow(&set, &result, row), 1);
  EXPECT_EQ(result, A);
  scratch.ClearInputs();
  scratch.AddInput(7, kAttrInt);
  const Arg single[] = {1, P};
  EXPECT_EQ(scratch.EvaluateRow(&set, &result, single), 0);
}

// A line whose rule gives no input a value of it (no inputs, or one input that opens the columns) passes over
// its first value: the results start at the second.
TEST(TableRule, ALineWithoutAConditionValuePassesOverItsFirstValue) {
  Owner o;
  CConstraintRule scratch(o, "");
  CAttrSet set(true);
  Put(set, 7, 4);
  scratch.ClearInputs();
  int result = 7;
  const Arg none[] = {P, A};
  EXPECT_EQ(scratch.EvaluateRow(&set, &result, none), 1);
  EXPECT_EQ(result, A);
  scratch.AddInput(7, kAttrInt);
  const Arg cols[] = {3, 4};
  EXPECT_EQ(scratch.SetColumns(cols), 1);
  const Arg single[] = {A, A, P};  // column 3, then column 4
  result = 7;
  EXPECT_EQ(scratch.EvaluateRow(&set, &result, single), 1);
  EXPECT_EQ(result, P);
  // A table of rows for a rule without inputs is refused: its lines would lose their one value.
  static const Arg rows[] = {A};
  EXPECT_ANY_THROW(RuleSpec("CSR_NONE", "CQvDdmTest", {}, {}, rows));
}

TEST(TableRule, MatchRowAnswers) {
  CAttrSet set(true);
  Put(set, 1, 4);
  set.Add(2, std::make_unique<CAttrStringValue>("abc"));
  using R = CTableRule::Row;
  EXPECT_EQ(CTableRule::MatchRow(&set, R{{{1, 1, 4, nullptr}, {2, 2, 0, "abc"}}, 0}), 1);
  EXPECT_EQ(CTableRule::MatchRow(&set, R{{{2, 2, 0, "ABC"}}, 0}), 0);
  EXPECT_EQ(CTableRule::MatchRow(&set, R{{{9, 1, 4, nullptr}, {1, 1, 5, nullptr}}, 0}), 1);  // missing first
  EXPECT_EQ(CTableRule::MatchRow(&set, R{{{1, 3, 4, nullptr}}, 0}), -1);
  EXPECT_EQ(CTableRule::MatchRow(&set, R{{}, 0}), 1);
}

// A row value of the other kind than its attribute's value (a text for an integer, a number for a text) is a
// condition that never holds, as a condition value or as a column; the "any" value still adds none.
TEST(TableRule, AValueOfTheOtherKindNeverMatches) {
  struct Case {
    const char* what;
    bool textAttr;             // attribute 8 holds the text "t", else the integer 0
    std::vector<Arg> columns;  // of input 8
    std::vector<Arg> row;
    int answer, result;
  } cases[] = {
      {"text for the integer 0", false, {}, {"a", 0, A}, 0, 7},
      {"empty text for the integer 0", false, {}, {"", 0, A}, 0, 7},
      {"integer 0 for the integer 0", false, {}, {0, 0, A}, 1, A},
      {"number for a text", true, {}, {0, 0, A}, 0, 7},
      {"text column for the integer 0", false, {"b", 0}, {0, P, A}, 1, A},
      {"text columns only", false, {"b", ""}, {0, P, P}, 0, 7},
      {"any value", false, {}, {X, 0, P}, 1, P},
  };
  for (const Case& c : cases) {
    Owner o;
    CConstraintRule rule(o, "");
    CAttrSet set(true);
    Put(set, 7, 0);
    if (c.textAttr)
      set.Add(8, std::make_unique<CAttrStringValue>("t"));
    else
      Put(set, 8, 0);
    rule.AddInput(7, kAttrInt);
    rule.AddInput(8, c.textAttr ? kAttrString : kAttrInt);
    if (!c.columns.empty()) rule.SetColumns(c.columns);
    int result = 7;
    EXPECT_EQ(rule.EvaluateRow(&set, &result, c.row), c.answer) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

// Duplex words: None 2902, LongEdge 2251, ShortEdge 2252 into attributes 20 and 21.
constexpr DWORD kDuplexTargets[] = {20, 21};
constexpr Arg kDuplexRows[] = {
    2902, 0, kAnyValue,
    2251, 1, 1,
    2252, 1, 2,
};
constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kDuplexTargets, kDuplexRows};
constexpr DWORD kCopiesTarget[] = {30};
constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesTarget, ConvKind::Number, 1, 999};
constexpr DWORD kTitleTarget[] = {40};
constexpr ConverterSpec AC_FaxTitle{"AC_FaxTitle", 1023, kTitleTarget, ConvKind::Text, 0, 4};
constexpr LONG kColourOnly[] = {1, kListEnd};
constexpr ConvGate kGate[] = {{50, kColourOnly}};
constexpr ConverterSpec AC_Gated{"AC_Gated", 1004, kDuplexTargets, kDuplexRows, kGate};

TEST(TableConverter, WordsNumbersTextsAndGates) {
  Owner o;
  auto& duplex = o.Make<CTableConverter>(AC_Duplex);
  auto& copies = o.Make<CTableConverter>(AC_Copies);
  auto& title = o.Make<CTableConverter>(AC_FaxTitle);
  auto& gated = o.Make<CTableConverter>(AC_Gated);
  CAttrSet set(true);
  Put(set, 20, 9);
  Put(set, 21, 9);
  Put(set, 30, 1);
  set.Add(40, std::make_unique<CAttrPasswordValue>("old"));
  Put(set, 50, 0);

  EXPECT_EQ(duplex.Convert(1004, "shortedge", nullptr), 1);  // validity only
  EXPECT_EQ(GetAttrInt(&set, 21), 9);
  EXPECT_EQ(duplex.Convert(1004, "ShortEdge", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 20), 1);
  EXPECT_EQ(GetAttrInt(&set, 21), 2);
  EXPECT_EQ(duplex.Convert(1004, "None", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 20), 0);
  EXPECT_EQ(GetAttrInt(&set, 21), 2);  // left unchanged
  EXPECT_EQ(duplex.Convert(1004, "Sideways", &set), 0);
  EXPECT_EQ(duplex.Convert(1041, "None", &set), 0);

  EXPECT_EQ(copies.Convert(1059, "12x", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 30), 12);
  EXPECT_EQ(copies.Convert(1059, "1000", &set), 0);
  EXPECT_EQ(copies.Convert(1059, "x", &set), 0);  // reads as 0

  EXPECT_EQ(title.Convert(1023, "abcd", &set), 1);
  EXPECT_EQ(GetAttrType(&set, 40), kAttrPassword);  // a password stays write-only
  EXPECT_EQ(GetAttrTextLength(&set, 40), 4);
  EXPECT_EQ(title.Convert(1023, "abcde", &set), 0);

  EXPECT_EQ(gated.Convert(1004, "LongEdge", &set), 0);
  static_cast<CAttrIntValue*>(set.Find(50)->value)->SetValue(1);
  EXPECT_EQ(gated.Convert(1004, "LongEdge", &set), 1);

  CAttrSet noTargets(true);
  EXPECT_EQ(duplex.Convert(1004, "LongEdge", &noTargets), 0);
}

// A converter that reads no value text as the empty one: its empty word (or an empty text) is taken, the
// targets looked up first; without that no value text is refused before the lookup.
constexpr DWORD kResetTargets[] = {70, 71};
constexpr Arg kResetRows[] = {
    "", 1, 2,
    "Keep", kAnyValue, 3,
};
constexpr ConverterSpec AC_Reset{"AC_Reset", 1134, kResetTargets, kResetRows};
constexpr DWORD kNameTarget[] = {72};
constexpr ConverterSpec AC_ShortName{"AC_ShortName", 1132, kNameTarget, ConvKind::Text, 0, 8};

TEST(TableConverter, NoValueReadsAsTheEmptyOneWhereTheConverterSaysSo) {
  struct Case {
    const ConverterSpec* spec;
    bool noneIsEmpty;
    int result;
    std::vector<DWORD> reads;
    LONG first, second;
    const char* name;
  };
  static constexpr ConverterSpec kReset = NoneAsEmpty(AC_Reset), kShortName = NoneAsEmpty(AC_ShortName);
  const Case cases[] = {
      {&AC_Reset, false, 0, {}, 9, 9, "old"},
      {&kReset, true, 1, {70, 71, 70, 71, 70, 71}, 1, 2, "old"},
      {&AC_ShortName, false, 0, {}, 9, 9, "old"},
      {&kShortName, true, 1, {72, 72, 72}, 9, 9, ""},
  };
  for (const Case& c : cases) {
    Owner o;
    auto& conv = o.Make<CTableConverter>(*c.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(70, std::make_unique<modeltest::NotedInt>(70, 9, reads));
    set.Add(71, std::make_unique<modeltest::NotedInt>(71, 9, reads));
    set.Add(72, std::make_unique<modeltest::NotedText>(72, "old", reads));
    EXPECT_EQ(conv.Convert(c.spec->keywordId, nullptr, &set), c.result) << c.spec->name;
    EXPECT_EQ(reads, c.reads) << c.spec->name;
    EXPECT_EQ(GetAttrInt(&set, 70), c.first) << c.spec->name;
    EXPECT_EQ(GetAttrInt(&set, 71), c.second) << c.spec->name;
    EXPECT_STREQ(GetAttrString(&set, 72), c.name) << c.spec->name;
    EXPECT_EQ(conv.Convert(c.spec->keywordId, nullptr, nullptr), c.result) << c.spec->name;
  }
}

// A hand-written converter that refuses no value text before it looks its target up and clears the target for
// the empty text; made through the kit's adapter it takes no value text as the empty one.
class AC_Clear : public CAttrConverter {
 public:
  explicit AC_Clear(CMemberLists& owner) : CAttrConverter(owner, "AC_Clear") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override {
    if (keywordId != 1134 || !value) return CAttrConverter::Convert(keywordId, value, set);
    if (set && GetAttrInt(set, 70) < 0) return 0;
    if (*value) return 0;
    if (set) static_cast<CAttrIntValue*>(FindAttr(set, 70))->SetValue(0);
    return 1;
  }
};

TEST(HandWrittenConverter, NoValueReadsAsTheEmptyOneThroughTheAdapter) {
  struct Case {
    bool adapted;
    const char* value;
    int result;
    std::vector<DWORD> reads;
    LONG stored;
  };
  const Case cases[] = {
      {false, nullptr, 0, {}, 9}, {false, "", 1, {70}, 0}, {true, nullptr, 1, {70}, 0},
      {true, "", 1, {70}, 0},     {true, "x", 0, {70}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.adapted ? "adapted " : "") + (c.value ? c.value : "(none)"));
    Owner o;
    CAttrConverter& conv = c.adapted ? o.Make<CNoneAsEmpty<AC_Clear>>() : o.Make<AC_Clear>();
    EXPECT_EQ(conv.name(), "AC_Clear");
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(70, std::make_unique<modeltest::NotedInt>(70, 9, reads));
    EXPECT_EQ(conv.Convert(1134, c.value, &set), c.result);
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(GetAttrInt(&set, 70), c.stored);
    EXPECT_EQ(conv.Convert(1134, c.value, nullptr), c.result);
  }
}

// A mailbox number written as its own text.
constexpr DWORD kBoxTarget[] = {60};
constexpr ConverterSpec AC_Box{"AC_Box", 1158, kBoxTarget, ConvKind::NumberText, 1, 200};

TEST(TableConverter, NumberTextWritesTheValueTextWithinItsRange) {
  Owner o;
  auto& box = o.Make<CTableConverter>(AC_Box);
  CAttrSet set(true);
  set.Add(60, std::make_unique<CAttrStringValue>(""));
  struct Case {
    const char* value;
    int want;
    const char* stored;
  } cases[] = {
      {"200", 1, "200"}, {" 7x", 1, " 7x"}, {"1", 1, "1"}, {"201", 0, "1"}, {"0", 0, "1"}, {"abc", 0, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(box.Convert(1158, c.value, &set), c.want);
    EXPECT_STREQ(GetAttrString(&set, 60), c.stored);
  }
  EXPECT_EQ(box.Convert(1158, "12", nullptr), 1);  // validity only
  EXPECT_EQ(box.Convert(1159, "12", &set), 0);
  CAttrSet integer(true);
  Put(integer, 60, 0);
  EXPECT_EQ(box.Convert(1158, "12", &integer), 0);  // a number is no text
}

// A number written to each of its targets (the two items of a custom paper edge).
constexpr DWORD kEdgeTargets[] = {10, 555};
constexpr ConverterSpec AC_Edge{"AC_Edge", 1382, kEdgeTargets, ConvKind::Number, 890, 3200};

TEST(TableConverter, NumberWrittenToEachTarget) {
  Owner o;
  auto& edge = o.Make<CTableConverter>(AC_Edge);
  CAttrSet set(true);
  Put(set, 10, 1);
  Put(set, 555, 1);
  struct Case {
    const char* value;
    int want;
    LONG first, second;
  } cases[] = {
      {"890", 1, 890, 890}, {"3200mm", 1, 3200, 3200}, {"889", 0, 3200, 3200}, {"3201", 0, 3200, 3200},
      {"abc", 0, 3200, 3200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(edge.Convert(1382, c.value, &set), c.want);
    EXPECT_EQ(GetAttrInt(&set, 10), c.first);
    EXPECT_EQ(GetAttrInt(&set, 555), c.second);
  }
  CAttrSet half(true);
  Put(half, 10, 1);
  EXPECT_EQ(edge.Convert(1382, "1000", &half), 0);  // every target must be there
  EXPECT_EQ(GetAttrInt(&half, 10), 1);
  EXPECT_EQ(edge.Convert(1382, "1000", nullptr), 1);
}

TEST(Members, LaterMemberOfTheSameNameReplacesAndMovesToTheEnd) {
  Owner o;
  constexpr static ConverterSpec AC_A{"AC_A", 1004, kDuplexTargets, kDuplexRows};
  auto& first = o.Make<CTableConverter>(AC_Duplex);
  o.Make<CTableConverter>(AC_A);
  auto& again = o.Make<CTableConverter>(AC_Duplex);
  ASSERT_EQ(o.converters.size(), 2u);
  EXPECT_EQ(o.converters[0]->name(), "AC_A");
  EXPECT_EQ(o.converters[1], &again);
  EXPECT_NE(o.converters[1], &first);
  constexpr static ConverterSpec DEVAC_X{"DEVAC_X", 0, kDuplexTargets, kDuplexRows};
  constexpr static RuleSpec DEVCSR_X{"DEVCSR_X", "C", kPlainIn, {}, kPlainRows};
  const MemberSpec members[] = {DEVAC_X, DEVCSR_X, CSR_PLAIN};
  AddMembers(o, members);
  EXPECT_EQ(o.deviceConverters.size(), 1u);
  EXPECT_EQ(o.deviceRules.size(), 1u);
  EXPECT_EQ(o.rules.size(), 1u);
}

TEST(AttrHelpers, ValueInAndAssign) {
  CAttrSet set(true);
  Put(set, 1, 3);
  set.Add(2, std::make_unique<CAttrBinaryValue>(nullptr, 4));
  const LONG in[] = {1, 3, kListEnd, 7};
  const LONG after[] = {7, kListEnd};
  const LONG empty[] = {kListEnd};
  EXPECT_TRUE(AttrValueIn(&set, 1, in));
  EXPECT_FALSE(AttrValueIn(&set, 1, after));
  EXPECT_FALSE(AttrValueIn(&set, 1, empty));
  EXPECT_FALSE(AttrValueIn(nullptr, 1, in));
  EXPECT_EQ(GetAttrInt(&set, 2), -1);
  EXPECT_EQ(GetAttrType(&set, 2), kAttrBinary);
  EXPECT_EQ(GetAttrType(&set, 9), 0u);
  CAttrSet local(false);
  local.Add(*set.Find(1));
  local.Add(*set.Find(2));
  const Arg values[] = {8};
  EXPECT_EQ(AssignAttributeValues(&local, values), 0);
  EXPECT_EQ(GetAttrInt(&set, 1), 8);  // values that run out write the entries they reach
  const Arg both[] = {9, 5};
  EXPECT_EQ(AssignAttributeValues(&local, both), 0);
  EXPECT_EQ(GetAttrInt(&set, 1), 8);  // a value the binary entry cannot take writes nothing
  const Arg keepingTheBlock[] = {9, kAnyValue};
  EXPECT_EQ(AssignAttributeValues(&local, keepingTheBlock), 0);  // a binary entry ends it, kept or not
  EXPECT_EQ(GetAttrInt(&set, 1), 8);
}

// Words known only while a gate holds, a member that refuses its keyword, and row groups a test chooses.
constexpr DWORD kSourceTarget[] = {60};
constexpr Arg kSourceRows[] = {
    "Auto",  7,
    "Tray2", 3,
    "Tray3", 2,
    "MSI",   4,
};
constexpr LONG kModule[] = {1, kListEnd};
constexpr WordGate kTraysNeedModule[] = {{"Tray2", "Tray3", {61, kModule}}};
constexpr ConverterSpec AC_Source{"AC_Source", 1000, kSourceTarget, kSourceRows, {}, kTraysNeedModule};
constexpr RefusedSpec AC_Refused{"AC_Duplex", 1004};

bool SecondIsFive(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 11) == 5; }
constexpr Arg kAllowAll[] = {
    X, X, A,
};
constexpr RuleGroup kTestGroups[] = {{0, 0, kAllowAll, SecondIsFive}, {0, 0, kPlainRows}};
constexpr RuleSpec CSR_TESTED{"CSR_TESTED", "CQvDdmTest", kPlainIn, {}, {}, 1, nullptr, kTestGroups};

TEST(TableConverter, WordGatesRefusedMembersAndGroupTests) {
  Owner o;
  const MemberSpec members[] = {AC_Duplex, AC_Source, AC_Refused, CSR_TESTED};
  AddMembers(o, members);
  ASSERT_EQ(o.converters.size(), 2u);
  EXPECT_EQ(o.converters[1]->name(), "AC_Duplex");
  CAttrSet set(true);
  Put(set, 60, 0);
  Put(set, 61, 0);
  Put(set, 20, 0);
  Put(set, 21, 0);
  CAttrConverter& source = *o.converters[0];
  struct Case {
    const char* word;
    LONG module;
    int result;
  } cases[] = {{"Auto", 0, 1}, {"MSI", 0, 1}, {"Tray2", 0, 0}, {"tray3", 0, 0}, {"Tray3", 1, 1}, {"Tray2", 1, 1}};
  for (const Case& c : cases) {
    static_cast<CAttrIntValue*>(set.Find(61)->value)->SetValue(c.module);
    EXPECT_EQ(source.Convert(1000, c.word, &set), c.result) << c.word << " " << c.module;
  }
  EXPECT_EQ(source.Convert(1000, "Tray2", nullptr), 0);  // no set: the gate fails
  EXPECT_EQ(o.converters[1]->Convert(1004, "None", &set), 0);

  CAttrSet rule(true);
  Put(rule, 10, 1);
  Put(rule, 11, 2);
  EXPECT_EQ(o.rules[0]->Check(&rule), 0);  // the second group's row
  static_cast<CAttrIntValue*>(rule.Find(11)->value)->SetValue(5);
  EXPECT_EQ(o.rules[0]->Check(&rule), 1);
}

}  // namespace

namespace {

// A word gate that holds while attribute 71 is not 0, and a converter that applies while 72 is not 3.
constexpr LONG kZeroOnly[] = {0, kListEnd};
constexpr LONG kThree[] = {3, kListEnd};
constexpr Arg kKindRows[] = {
    "Plain", 1,
    "Wide",  2,
    "Wide",  5,
};
constexpr WordGate kWideUnlessZero[] = {{"Wide", "Wide", {71, kZeroOnly, true}}};
constexpr ConvGate kUnlessThree[] = {{72, kThree, true}};
constexpr DWORD kKindTarget[] = {70};
constexpr ConverterSpec AC_Kind{"AC_Kind", 1090, kKindTarget, kKindRows, kUnlessThree, kWideUnlessZero};

TEST(TableConverter, NegatedGatesHoldWhileTheAttributeHoldsNoneOfTheirValues) {
  Owner o;
  auto& kind = o.Make<CTableConverter>(AC_Kind);
  struct Case {
    LONG first, second;  // attributes 71 and 72; kAnyValue leaves one out of the set
    const char* word;
    int result;
    LONG written;
  } cases[] = {
      {1, 0, "Wide", 1, 2},          // the first "Wide" holds
      {0, 0, "Wide", 1, 5},          // its gate fails: the second "Wide" answers
      {kAnyValue, 0, "Wide", 1, 2},  // an absent attribute holds none of the values
      {0, 3, "Plain", 0, 9},         // the converter's own gate fails
      {0, kAnyValue, "Plain", 1, 1},
  };
  for (const Case& c : cases) {
    CAttrSet set(true);
    Put(set, 70, 9);
    if (c.first != kAnyValue) Put(set, 71, c.first);
    if (c.second != kAnyValue) Put(set, 72, c.second);
    EXPECT_EQ(kind.Convert(1090, c.word, &set), c.result) << c.word << " " << c.first << " " << c.second;
    EXPECT_EQ(GetAttrInt(&set, 70), c.written) << c.word << " " << c.first << " " << c.second;
  }
  EXPECT_EQ(kind.Convert(1090, "Plain", nullptr), 1);  // without a set a negated gate holds
  EXPECT_TRUE(GateHolds(nullptr, {71, kZeroOnly, true}));
  EXPECT_FALSE(GateHolds(nullptr, {71, kZeroOnly}));
}

// The targets are looked up before the value is tested, whatever the value; the conditions are asked before the
// lookup and at their word, or each item once after or before the lookup. A condition item is read once.
constexpr LONG kOneOnly[] = {1, kListEnd};
constexpr Arg kTrayRows[] = {
    "Auto",    7,  0,
    "Hopper2", 3,  0,
    "Hopper3", 2,  0,
    "Page",    kAnyValue, 1,
};
constexpr DWORD kTrayTargets[] = {80, 81};
constexpr ConvGate kOnlyWithTrays[] = {{85, kOneOnly}};
constexpr WordGate kHopperGates[] = {{"Hopper2", "Hopper2", {83, kOneOnly}},
                                     {"Hopper3", "Hopper3", {84, kOneOnly}},
                                     {"Hopper3", "Hopper3", {83, kOneOnly}}};
constexpr ConverterSpec AC_TrayAtWord{"AC_Tray", 1000, kTrayTargets, kTrayRows, kOnlyWithTrays, kHopperGates};
constexpr ConverterSpec AC_TrayAfter = AskingConditions(AC_TrayAtWord, ConvConditions::AfterTheTargets);
constexpr ConverterSpec AC_TrayBefore = AskingConditions(AC_TrayAtWord, ConvConditions::BeforeTheTargets);
constexpr ConverterSpec AC_TrayReached = AskingConditions(AC_TrayAtWord, ConvConditions::AtTheFirstGatedWord);
constexpr ConverterSpec AC_TrayAsReached = AskingConditions(AC_TrayAtWord, ConvConditions::BeforeTheirWords);
constexpr ConverterSpec AC_TrayCount{"AC_TrayCount", 1001, kTrayTargets, ConvKind::Number, 1, 9};

TEST(TableConverter, LooksTheTargetsUpBeforeTheValueAndAsksItsConditionsAsItsTableSays) {
  Owner o;
  struct Case {
    const ConverterSpec* spec;
    const char* value;
    std::vector<DWORD> reads;
    int result;
  } cases[] = {
      {&AC_TrayAtWord, "Auto", {85, 80, 81, 80, 81, 80, 81}, 1},  // gathered, then checked and written
      {&AC_TrayAtWord, "Other", {85, 80, 81}, 0},
      {&AC_TrayAtWord, "Hopper3", {85, 80, 81, 84, 83, 80, 81, 80, 81}, 1},
      {&AC_TrayAfter, "Other", {80, 81, 85, 83, 84}, 0},
      {&AC_TrayAfter, "Hopper3", {80, 81, 85, 83, 84, 80, 81, 80, 81}, 1},
      {&AC_TrayBefore, "Auto", {85, 83, 84, 80, 81, 80, 81, 80, 81}, 1},
      {&AC_TrayBefore, "Other", {85, 83, 84, 80, 81}, 0},
      {&AC_TrayReached, "Auto", {85, 80, 81, 80, 81, 80, 81}, 1},
      {&AC_TrayReached, "Other", {85, 80, 81, 83, 84}, 0},
      {&AC_TrayAsReached, "Hopper2", {85, 80, 81, 83, 80, 81, 80, 81}, 1},
      {&AC_TrayAsReached, "Other", {85, 80, 81, 83, 84, 83}, 0},
      {&AC_TrayCount, "0", {80, 81}, 0},
  };
  for (const Case& c : cases) {
    auto& conv = o.Make<CTableConverter>(*c.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 1}, {81, 0}, {83, 1}, {84, 1}, {85, 1}}, reads);
    EXPECT_EQ(conv.Convert(c.spec->keywordId, c.value, &set), c.result) << c.value;
    EXPECT_EQ(reads, c.reads) << c.value << " " << static_cast<int>(c.spec->conditions);
  }
  // A word gate inside one that failed is not asked.
  {
    auto& conv = o.Make<CTableConverter>(AC_TrayAsReached);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 1}, {81, 0}, {83, 1}, {84, 0}, {85, 1}}, reads);
    EXPECT_EQ(conv.Convert(1000, "Hopper3", &set), 0);
    EXPECT_EQ(reads, (std::vector<DWORD>{85, 80, 81, 83, 84}));
  }
  // A missing target refuses before any word is compared; without a set nothing is looked up.
  auto& conv = o.Make<CTableConverter>(AC_TrayAtWord);
  CAttrSet set(true);
  Put(set, 80, 1);
  Put(set, 85, 1);
  EXPECT_EQ(conv.Convert(1000, "Auto", &set), 0);
  EXPECT_EQ(conv.Convert(1000, "Auto", nullptr), 0);  // the gate fails without a set
  EXPECT_EQ(o.Make<CTableConverter>(AC_TrayCount).Convert(1001, "4", nullptr), 1);
  // A choice asks its table's gates once.
  static constexpr ConverterChoice kChoices[] = {{&AC_TrayAtWord}};
  static constexpr ChoiceSpec AC_TrayChoice{"AC_Tray", kChoices};
  auto& choice = o.Make<CChoiceConverter>(AC_TrayChoice);
  std::vector<DWORD> reads;
  CAttrSet noted(true);
  modeltest::AddNotedInts(noted, {{80, 1}, {81, 0}, {85, 1}}, reads);
  EXPECT_EQ(choice.Convert(1000, "Other", &noted), 0);
  EXPECT_EQ(reads, (std::vector<DWORD>{85, 80, 81}));
}

// One read of the item answers whether it holds a value.
TEST(ValueTests, IsReadsTheItemOnce) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  modeltest::AddNotedInts(set, {{5, 2}}, reads);
  EXPECT_TRUE(value_tests::Is(&set, 5, 2));
  EXPECT_TRUE(value_tests::IsAny(&set, 5, {1, 2}));
  constexpr LONG kTwo[] = {2};
  EXPECT_FALSE(value_tests::IsAny(&set, 5, std::span<const LONG>(kTwo, 0)));
  EXPECT_TRUE(GateHolds(&set, {5, kZeroOnly, true, true}));
  EXPECT_EQ(reads, std::vector<DWORD>(4, 5));
}

// A word the table holds twice, each row gated on its own by one item: its reads at the word, one per row
// compared, and none for the other words.
constexpr LONG kFiveOnly[] = {5, kListEnd};
constexpr Arg kTwiceRows[] = {
    "Plain", 1,
    "Wide",  2,
    "Wide",  5,
    "Last",  8,
};
constexpr WordGate kEachWideRow[] = {{"Wide", "Wide", {71, kOneOnly}}, {"Wide", "Wide", {71, kFiveOnly}, 1}};
constexpr ConverterSpec AC_Twice{"AC_Twice", 1091, kKindTarget, kTwiceRows, {}, kEachWideRow};

TEST(TableConverter, WordGatesNameTheRowOfAWordTheTableHoldsTwice) {
  EXPECT_EQ(AC_Twice.RowOf("Wide"), 1u);
  EXPECT_EQ(AC_Twice.RowOf("Wide", 1), 2u);
  EXPECT_EQ(AC_Twice.RowOf("Wide", 2), ConverterSpec::npos);
  Owner o;
  auto& twice = o.Make<CTableConverter>(AC_Twice);
  struct Case {
    const char* word;
    LONG gate;  // attribute 71
    int result;
    LONG written;
    std::vector<DWORD> reads;
  } cases[] = {
      {"Plain", 5, 1, 1, {}}, {"Last", 1, 1, 8, {}},        {"Other", 1, 0, 9, {}},
      {"Wide", 1, 1, 2, {71}}, {"Wide", 5, 1, 5, {71, 71}}, {"Wide", 0, 0, 9, {71, 71}},
  };
  for (const Case& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    Put(set, 70, 9);
    modeltest::AddNotedInts(set, {{71, c.gate}}, reads);
    EXPECT_EQ(twice.Convert(1091, c.word, &set), c.result) << c.word << " " << c.gate;
    EXPECT_EQ(GetAttrInt(&set, 70), c.written) << c.word << " " << c.gate;
    EXPECT_EQ(reads, c.reads) << c.word << " " << c.gate;
  }
}

// Asked at their word, each item once: a word held twice reads its item at its first row only, and an item of
// another word's gate is still read only at that word.
constexpr Arg kOnceRows[] = {
    "Plain", 1,
    "Wide",  2,
    "Wide",  5,
    "Tall",  7,
};
constexpr WordGate kOnceGates[] = {
    {"Wide", "Wide", {71, kOneOnly}}, {"Wide", "Wide", {71, kFiveOnly}, 1}, {"Tall", "Tall", {72, kOneOnly}}};
constexpr ConverterSpec AC_Once = AskingConditions({"AC_Once", 1092, kKindTarget, kOnceRows, {}, kOnceGates},
                                                   ConvConditions::AtTheirWordEachItemOnce);

TEST(TableConverter, AnItemGatingBothRowsOfAWordIsReadOnce) {
  Owner o;
  auto& once = o.Make<CTableConverter>(AC_Once);
  struct Case {
    const char* word;
    LONG wide;  // attribute 71
    LONG tall;  // attribute 72
    int result;
    LONG written;
    std::vector<DWORD> reads;
  } cases[] = {
      {"Plain", 5, 1, 1, 1, {}},   {"Wide", 1, 0, 1, 2, {71}},   {"Wide", 5, 0, 1, 5, {71}},
      {"wide", 0, 1, 0, 9, {71}},  {"Tall", 5, 1, 1, 7, {72}},   {"Tall", 1, 0, 0, 9, {72}},
      {"Other", 1, 1, 0, 9, {}},
  };
  for (const Case& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    Put(set, 70, 9);
    modeltest::AddNotedInts(set, {{71, c.wide}, {72, c.tall}}, reads);
    EXPECT_EQ(once.Convert(1092, c.word, &set), c.result) << c.word << " " << c.wide;
    EXPECT_EQ(GetAttrInt(&set, 70), c.written) << c.word << " " << c.wide;
    EXPECT_EQ(reads, c.reads) << c.word << " " << c.wide;
  }
  // Without a set no gated word is known.
  EXPECT_EQ(once.Convert(1092, "Wide", nullptr), 0);
  EXPECT_EQ(once.Convert(1092, "Plain", nullptr), 1);
}

// A gate that needs its attribute fails without it, negated or not.
TEST(TableConverter, PresentGatesFailOnAnAbsentAttribute) {
  CAttrSet set(true);
  Put(set, 72, 1);
  Put(set, 73, 0);
  EXPECT_TRUE(GateHolds(&set, {72, kZeroOnly, true, true}));
  EXPECT_FALSE(GateHolds(&set, {73, kZeroOnly, true, true}));
  EXPECT_FALSE(GateHolds(&set, {71, kZeroOnly, true, true}));
  EXPECT_TRUE(GateHolds(&set, {71, kZeroOnly, true}));
  EXPECT_TRUE(GateHolds(&set, {73, kZeroOnly, false, true}));
  EXPECT_FALSE(GateHolds(nullptr, {71, kZeroOnly, true, true}));
}

}  // namespace

namespace {

// When a rule asks its flag provider: once on every check whose inputs are there and whose pre-check did not
// decide, before the rows (a matched row without a flag result included); or, with AtFirstFlagRow, when the
// evaluation reaches the first row with a flag result; or, with BeforeHook, before the pre-check on every check
// whose inputs are there.
int providerCalls = 0;
int callsAtHook = 0;
void CountingFlags(CMemberLists&, CAttrSet&, std::span<int> flags) {
  ++providerCalls;
  flags[0] = 1;
}
int DecidesOnSource9(CMemberLists&, CAttrSet& set, int* result) {
  callsAtHook = providerCalls;
  if (GetAttrInt(&set, 11) != 9) return 0;
  *result = 1;
  return 1;
}
constexpr Arg kFlagRows[] = {
    1, 1, P,
    2, X, Flag(0),
    X, X, A,
};
constexpr RuleSpec CSR_BEFORE{"CSR_BEFORE", "CQvDdmTest", kPlainIn, {}, kFlagRows, 0, DecidesOnSource9, {},
                              CountingFlags};
constexpr RuleSpec CSR_AT_FIRST_FLAG{"CSR_AT_FIRST_FLAG", "CQvDdmTest", kPlainIn, {}, kFlagRows, 0,
                                     DecidesOnSource9, {}, CountingFlags, FlagCall::AtFirstFlagRow};
constexpr RuleSpec CSR_BEFORE_HOOK{"CSR_BEFORE_HOOK", "CQvDdmTest", kPlainIn, {}, kFlagRows, 0, DecidesOnSource9, {},
                                   CountingFlags, FlagCall::BeforeHook};

TEST(TableRule, FlagProviderCalls) {
  struct Case {
    const RuleSpec* spec;
    LONG paper, source;  // -1: absent
    int want, calls;
  } cases[] = {
      {&CSR_BEFORE, 1, 1, 0, 1},        {&CSR_BEFORE, 2, 1, 1, 1},        {&CSR_BEFORE, 3, 1, 1, 1},
      {&CSR_BEFORE, 1, -1, 0, 0},       {&CSR_BEFORE, 1, 9, 1, 0},        {&CSR_AT_FIRST_FLAG, 1, 1, 0, 0},
      {&CSR_AT_FIRST_FLAG, 2, 1, 1, 1}, {&CSR_AT_FIRST_FLAG, 3, 1, 1, 1}, {&CSR_AT_FIRST_FLAG, 1, -1, 0, 0},
      {&CSR_AT_FIRST_FLAG, 2, 9, 1, 0}, {&CSR_BEFORE_HOOK, 1, 9, 1, 1},  {&CSR_BEFORE_HOOK, 2, 1, 1, 1},
      {&CSR_BEFORE_HOOK, 1, 1, 0, 1},   {&CSR_BEFORE_HOOK, 1, -1, 0, 0},
  };
  for (const auto& c : cases) {
    Owner o;
    CTableRule& rule = o.Make<CTableRule>(*c.spec);
    CAttrSet set(true);
    Put(set, 10, c.paper);
    if (c.source >= 0) Put(set, 11, c.source);
    providerCalls = callsAtHook = 0;
    EXPECT_EQ(rule.Check(&set), c.want) << c.spec->name << " " << c.paper << " " << c.source;
    EXPECT_EQ(providerCalls, c.calls) << c.spec->name << " " << c.paper << " " << c.source;
    EXPECT_EQ(callsAtHook, c.spec == &CSR_BEFORE_HOOK ? c.calls : 0) << c.spec->name << " " << c.source;
  }
}

// With AfterOwnRows the rule tries its pre-check, then its own rows (the flags asked before them), and only when
// none matched the group choice and the chosen group's rows (no group: the default); AfterOwnRowsAndHook the
// pre-check after the own rows; EachAfterOwnRows every group in turn whose condition holds, until a row matches.
std::string steps;
void NotedFlags(CMemberLists&, CAttrSet&, std::span<int> flags) {
  steps += 'F';
  flags[0] = 1;
}
int NotedHook(CMemberLists&, CAttrSet& set, int* result) {
  steps += 'H';
  if (GetAttrInt(&set, 11) != 9) return 0;
  *result = 1;
  return 1;
}
int NotedChoice(CMemberLists&, CAttrSet& set) {
  steps += 'G';
  return GetAttrInt(&set, 12) == 5 ? 0 : -1;
}
bool NotedFirst(CMemberLists&, CAttrSet& set) {
  steps += '1';
  return GetAttrInt(&set, 12) == 5 || GetAttrInt(&set, 12) == 6;
}
bool NotedSecond(CMemberLists&, CAttrSet& set) {
  steps += '2';
  return GetAttrInt(&set, 12) == 6;
}
constexpr Arg kOwnFirstRows[] = {
    1, X, P,
};
constexpr Arg kLaterRows[] = {
    X, X, Flag(0),
};
constexpr Arg kSourceTwoRows[] = {
    X, 2, P,
};
constexpr RuleGroup kLaterGroups[] = {{0, 0, kLaterRows}};
constexpr RuleGroup kEachGroups[] = {{0, 0, kSourceTwoRows, NotedFirst}, {0, 0, kLaterRows, NotedSecond}};
constexpr RuleInput kOwnFirstIn[] = {{10}, {11}};
constexpr RuleSpec CSR_OWN_FIRST{"CSR_OWN_FIRST", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0, NotedHook,
                                 kLaterGroups, NotedFlags, FlagCall::BeforeRows, NotedChoice, GroupCall::AfterOwnRows};
constexpr RuleSpec CSR_HOOK_LATER{"CSR_HOOK_LATER",     "CQvDdmTest", kOwnFirstIn, {},
                                  kOwnFirstRows,        0,            NotedHook,   kLaterGroups,
                                  NotedFlags,           FlagCall::BeforeRows,      NotedChoice,
                                  GroupCall::AfterOwnRowsAndHook};
constexpr RuleSpec CSR_EACH{"CSR_EACH",  "CQvDdmTest", kOwnFirstIn,          {},      kOwnFirstRows,
                            0,           NotedHook,    kEachGroups,          NotedFlags, FlagCall::BeforeRows,
                            nullptr,     GroupCall::EachAfterOwnRows};
// The same three with the flags asked only once the own rows matched none (after a later pre-check too).
constexpr RuleSpec CSR_OWN_FIRST_FLAGS_LATER{"CSR_OWN_FIRST_FLAGS_LATER", "CQvDdmTest", kOwnFirstIn, {},
                                             kOwnFirstRows, 0, NotedHook, kLaterGroups, NotedFlags,
                                             FlagCall::AfterOwnRows, NotedChoice, GroupCall::AfterOwnRows};
constexpr RuleSpec CSR_HOOK_FLAGS_LATER{"CSR_HOOK_FLAGS_LATER", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0,
                                        NotedHook, kLaterGroups, NotedFlags, FlagCall::AfterOwnRows, NotedChoice,
                                        GroupCall::AfterOwnRowsAndHook};
constexpr RuleSpec CSR_EACH_FLAGS_LATER{"CSR_EACH_FLAGS_LATER", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0,
                                        NotedHook, kEachGroups, NotedFlags, FlagCall::AfterOwnRows, nullptr,
                                        GroupCall::EachAfterOwnRows};

TEST(TableRule, GroupsAfterOwnRows) {
  const struct {
    const RuleSpec* spec;
    LONG paper, source, group;
    int want;
    const char* steps;
  } cases[] = {
      {&CSR_OWN_FIRST, 1, 1, 5, 0, "HF"},   {&CSR_OWN_FIRST, 2, 9, 5, 1, "H"},     {&CSR_OWN_FIRST, 2, 1, 5, 1, "HFG"},
      {&CSR_OWN_FIRST, 2, 1, 4, 0, "HFG"},  {&CSR_HOOK_LATER, 1, 1, 5, 0, "F"},    {&CSR_HOOK_LATER, 2, 9, 5, 1, "FH"},
      {&CSR_HOOK_LATER, 2, 1, 5, 1, "FHG"}, {&CSR_HOOK_LATER, 2, 1, 4, 0, "FHG"},  {&CSR_EACH, 1, 2, 5, 0, "HF"},
      {&CSR_EACH, 2, 2, 5, 0, "HF1"},       {&CSR_EACH, 2, 1, 5, 0, "HF12"},       {&CSR_EACH, 2, 1, 6, 1, "HF12"},
      {&CSR_EACH, 2, 2, 4, 0, "HF12"},
      {&CSR_OWN_FIRST_FLAGS_LATER, 1, 1, 5, 0, "H"},  {&CSR_OWN_FIRST_FLAGS_LATER, 2, 1, 5, 1, "HFG"},
      {&CSR_HOOK_FLAGS_LATER, 1, 1, 5, 0, ""},        {&CSR_HOOK_FLAGS_LATER, 2, 9, 5, 1, "H"},
      {&CSR_HOOK_FLAGS_LATER, 2, 1, 5, 1, "HFG"},     {&CSR_EACH_FLAGS_LATER, 1, 2, 5, 0, "H"},
      {&CSR_EACH_FLAGS_LATER, 2, 1, 6, 1, "HF12"},
  };
  for (const auto& c : cases) {
    Owner o;
    CTableRule& rule = o.Make<CTableRule>(*c.spec);
    CAttrSet set(true);
    Put(set, 10, c.paper);
    Put(set, 11, c.source);
    Put(set, 12, c.group);
    steps.clear();
    const std::string described = std::string(c.spec->name) + " " + std::to_string(c.paper) + " " +
                                  std::to_string(c.source) + " " + std::to_string(c.group);
    EXPECT_EQ(rule.Check(&set), c.want) << described;
    EXPECT_EQ(steps, c.steps) << described;
  }
}

// A group's own flags are asked in place of the rule's, when the chosen group's first flag row is reached, after
// the group's condition was read: the first group ('A') sets flag 0 only, the second ('B') flag 1 only.
void GroupFlagsA(CMemberLists&, CAttrSet&, std::span<int> flags) {
  steps += 'A';
  flags[0] = 1;
}
void GroupFlagsB(CMemberLists&, CAttrSet&, std::span<int> flags) {
  steps += 'B';
  flags[1] = 1;
}
bool NotedGroupFive(CMemberLists&, CAttrSet& set) {
  steps += 'G';
  return GetAttrInt(&set, 12) == 5;
}
constexpr Arg kFlagZeroRows[] = {
    X, 1, P,
    X, X, Flag(0),
};
constexpr Arg kFlagOneRows[] = {
    X, X, Flag(1),
};
constexpr RuleGroup kOwnFlagGroups[] = {{0, 0, kFlagZeroRows, NotedGroupFive, GroupFlagsA},
                                        {0, 0, kFlagOneRows, nullptr, GroupFlagsB}};
constexpr RuleSpec CSR_GROUP_FLAGS{"CSR_GROUP_FLAGS", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0, nullptr,
                                   kOwnFlagGroups, NotedFlags, FlagCall::AtFirstFlagRow, nullptr,
                                   GroupCall::AfterOwnRows};
constexpr RuleSpec CSR_GROUP_FLAGS_EACH{"CSR_GROUP_FLAGS_EACH", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0,
                                        nullptr, kOwnFlagGroups, NotedFlags, FlagCall::AtFirstFlagRow, nullptr,
                                        GroupCall::EachAfterOwnRows};
// A choice ('C') of the first group for 12 = 5, else the second; with the flags asked before the rows, the
// chosen group's own flags come right after the choice, also when a row without a flag result decides.
int NotedGroupChoice(CMemberLists&, CAttrSet& set) {
  steps += 'C';
  return GetAttrInt(&set, 12) == 5 ? 0 : 1;
}
constexpr RuleSpec CSR_CHOSEN_GROUP_FLAGS{"CSR_CHOSEN_GROUP_FLAGS", "CQvDdmTest", kOwnFirstIn, {}, kOwnFirstRows, 0,
                                          nullptr, kOwnFlagGroups, nullptr, FlagCall::BeforeRows, NotedGroupChoice,
                                          GroupCall::BeforeRows};

TEST(TableRule, GroupsWithTheirOwnFlags) {
  const struct {
    const RuleSpec* spec;
    LONG paper, source, group;
    int want;
    const char* steps;
  } cases[] = {
      {&CSR_GROUP_FLAGS, 1, 2, 5, 0, ""},         {&CSR_GROUP_FLAGS, 2, 2, 5, 1, "GA"},
      {&CSR_GROUP_FLAGS, 2, 1, 5, 0, "G"},        {&CSR_GROUP_FLAGS, 2, 2, 4, 1, "GB"},
      {&CSR_GROUP_FLAGS_EACH, 2, 2, 5, 1, "GA"},  {&CSR_GROUP_FLAGS_EACH, 2, 2, 4, 1, "GB"},
      {&CSR_CHOSEN_GROUP_FLAGS, 2, 1, 5, 0, "CA"}, {&CSR_CHOSEN_GROUP_FLAGS, 2, 2, 5, 1, "CA"},
      {&CSR_CHOSEN_GROUP_FLAGS, 2, 2, 4, 1, "CB"},
  };
  for (const auto& c : cases) {
    Owner o;
    CTableRule& rule = o.Make<CTableRule>(*c.spec);
    CAttrSet set(true);
    Put(set, 10, c.paper);
    Put(set, 11, c.source);
    Put(set, 12, c.group);
    steps.clear();
    const std::string described = std::string(c.spec->name) + " " + std::to_string(c.paper) + " " +
                                  std::to_string(c.source) + " " + std::to_string(c.group);
    EXPECT_EQ(rule.Check(&set), c.want) << described;
    EXPECT_EQ(steps, c.steps) << described;
  }
}

// A text's length asks its value's type once, for a text, a password and an integer alike.
TEST(AttrTexts, TextLengthAsksTheTypeOnce) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(1, std::make_unique<modeltest::NotedText>(1, "abc", reads));
  auto password = std::make_unique<modeltest::NotedText>(2, "abcd", reads);
  password->SetType(kAttrPassword);
  set.Add(2, std::move(password));
  set.Add(3, std::make_unique<modeltest::NotedInt>(3, 7, reads));
  for (const auto& [id, length] : {std::pair{1u, 3}, {2u, 4}, {3u, -1}}) {
    reads.clear();
    EXPECT_EQ(GetAttrTextLength(&set, id), length) << id;
    EXPECT_EQ(reads, std::vector<DWORD>{id}) << id;
  }
  EXPECT_EQ(GetAttrTextLength(&set, 9), -1);
}

// A gate that needs its attribute only in a set: with a set it fails on an absent one, negated or not; without
// a set a negated one holds. Word gates alike, asked at their word or once after the targets.
constexpr Arg kPresentRows[] = {
    "Plain", 1,
    "Not",   2,
};
constexpr WordGate kNotOneInASet[] = {{"Not", "Not", {71, kOneOnly, true, false, true}}};
constexpr ConverterSpec AC_NotOne{"AC_NotOne", 1092, kKindTarget, kPresentRows, {}, kNotOneInASet};
constexpr ConverterSpec AC_NotOneAfterTheTargets = AskingConditions(AC_NotOne, ConvConditions::AfterTheTargets);

constexpr LONG kNoGate = -999;  // attribute 71 left out

TEST(TableConverter, GatesPresentInASetHoldWithoutASet) {
  EXPECT_FALSE(GateHolds(nullptr, {71, kZeroOnly, false, false, true}));
  EXPECT_TRUE(GateHolds(nullptr, {71, kZeroOnly, true, false, true}));
  CAttrSet empty(true);
  EXPECT_FALSE(GateHolds(&empty, {71, kZeroOnly, true, false, true}));
  Owner o;
  for (const ConverterSpec* spec : {&AC_NotOne, &AC_NotOneAfterTheTargets}) {
    auto& c = o.Make<CTableConverter>(*spec);
    EXPECT_EQ(c.Convert(1092, "Not", nullptr), 1);
    for (auto [gate, result, written] : {std::tuple{LONG{0}, 1, LONG{2}}, std::tuple{LONG{1}, 0, LONG{9}},
                                         std::tuple{kNoGate, 0, LONG{9}}}) {
      CAttrSet set(true);
      Put(set, 70, 9);
      if (gate != kNoGate) Put(set, 71, gate);
      EXPECT_EQ(c.Convert(1092, "Not", &set), result) << gate;
      EXPECT_EQ(GetAttrInt(&set, 70), written) << gate;
    }
  }
}

// A gate held only with a set: without one it fails, negated or not; in a set a negated one holds for an absent
// attribute, as it does without the flag.
TEST(TableConverter, GatesWithASetOnlyFailWithoutASet) {
  EXPECT_FALSE(GateHolds(nullptr, {71, kZeroOnly, true, false, false, true}));
  EXPECT_FALSE(GateHolds(nullptr, {71, kZeroOnly, false, false, false, true}));
  EXPECT_TRUE(GateHolds(nullptr, {71, kZeroOnly, true}));
  CAttrSet set(true);
  EXPECT_TRUE(GateHolds(&set, {71, kZeroOnly, true, false, false, true}));
  Put(set, 71, 0);
  EXPECT_FALSE(GateHolds(&set, {71, kZeroOnly, true, false, false, true}));
  EXPECT_TRUE(GateHolds(&set, {71, kZeroOnly, false, false, false, true}));
}

}  // namespace

namespace {

// Two items compared read the first named first, whichever side of the comparison it stands on.
TEST(AttributeHelpers, ComparedIntsReadInTheirOrder) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  modeltest::AddNotedInts(set, {{555, 2100}, {556, 2970}}, reads);
  EXPECT_TRUE(CompareAttrInts(&set, 556, 555, std::greater<>()));
  EXPECT_FALSE(CompareAttrInts(&set, 555, 556, std::greater<>()));
  EXPECT_FALSE(CompareAttrInts(&set, 555, 557, std::equal_to<>()));  // an absent item reads -1
  EXPECT_EQ(reads, (std::vector<DWORD>{556, 555, 555, 556, 555}));
}

}  // namespace
