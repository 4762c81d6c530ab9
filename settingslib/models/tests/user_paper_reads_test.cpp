// How often the paper-size rules read the user papers: their user-paper operation is called once on every
// check whose inputs are all there, before the rows, whatever size the check is about, and it reads each user
// paper once (seen as the frame's GetForm trace scopes of one rule check).
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <memory>
#include <type_traits>

#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/catalogue/yostra_drivers.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/casdro/casdro4me.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/orbaldi2/orbaldi2fax.h"
#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/quintar/quintar.h"
#include "settingslib/models/quintar/quintarpl.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/rhudal/rhudal_pl.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/models/sorquin/sorquin4fax.h"
#include "settingslib/models/sorquin/sorquin5fax.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tembrol/tembrolfax.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/teskar4/teskar4fax.h"
#include "settingslib/models/tolbrisk/tolbrisk.h"
#include "settingslib/models/tolvar/tolvar.h"
#include "settingslib/models/tolvar/tolvarfax.h"
#include "settingslib/models/ulmarte/ulmartefax.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/models/vantoro/vantoro2fax.h"
#include "settingslib/models/vantoro/vantorofax.h"
#include "settingslib/models/yostra/yostra.h"
#include "settingslib/models/zimeko/zimeko.h"
#include "settingslib/models/zubrin/zubrin.h"
#include "settingslib/models/zubrin/zubrinfax.h"
#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/qt5200lk_items.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/rhudal_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/tests/yostra_items.h"

namespace modeltest {
namespace {

// One rule checked alone over a set of only the given items, and the user papers read meanwhile.
struct ReadCase {
  // The name by which RuleNamed looks the rule up in the opened object. A name that is not found
  // there fails an assertion and ends the test of that family, so its later cases do not run.
  std::string rule;
  // Pairs of item number and value. In the rows below, item 8 is the paper and 262 the output
  // size, where 267 means the same size as the paper: {262, 267}, {8, 9} is A4 at its own size,
  // and {262, 264}, {8, 9} is A4 printed on user paper 3.
  std::vector<Item> items;
  // The exact number of GetForm calls during one check, not an upper bound. 20 stands for a pass
  // over the whole list of user papers, 1 for a look at a single one, and 0 for a rule that
  // answers without reading them.
  int reads;
};

// One installed driver and the cases checked against it. Each entry becomes one test, so a failed
// assertion in one family leaves the other families to run.
struct ReadFamily {
  // Serves as the test's name suffix and opens the failure messages, so it must be unique among
  // the families and made of letters, digits and underscores, which is what the test framework
  // accepts.
  std::string name;
  // Kept as a function, so that listing the families for the test suite does not yet ask the
  // catalogue for anything. It is called when the family's own test runs.
  std::function<std::string()> driver;
  // Passed to Install next to the driver name. It is what tells apart the three Kelvaro entries,
  // which share one driver name and differ only in version, item table and cases.
  std::string version;
  void (*items)();
  // The cases run in this order on one installation, but each opens the object again and fills a
  // new set, so no items pass from one case to the next.
  std::vector<ReadCase> cases;
};

// The table is built on the first call and the same object is returned afterwards, so the index
// range, the test names and the test body agree on what an index means. In the first Wistrac case
// the paper is A4 at its own size, yet 20 reads are expected, because the operation runs before
// the rows are compared. In the Grivolt_a cases the staple mask is asked late: with paper 264 it
// costs one read, with paper 9 none.
const std::vector<ReadFamily>& Families() {
  // A4 at its own size, user paper 3 at its own size, and A4 printed on user paper 3.
  static const std::vector<ReadFamily> families = {
      {"Wistrac", [] { return catalogue::WistracDriverName(0); }, "2.4.0.20", WistracItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}, {266, 1}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 22}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 264}, {8, 9}, {266, 14}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}, {16, 1}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 264}, {16, 2}}, 20},
           {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {8, 9}, {321, 0}}, 20},
           {"CSR_OHPINSERTSHEETtoPAPERSIZE", {{262, 267}, {8, 264}, {481, 1}}, 0},
           // An input missing: the rule answers before its operation.
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}}, 0},
       }},
      {"Marzen", [] { return catalogue::MarzenDriverName(); }, "2.4.4.0", MarzenItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 3}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}, {266, 22}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 14}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 264}, {16, 3}}, 20},
       }},
      {"Frelsk", [] { return catalogue::FrelskDriverName(0); }, "2.5.0.0", FrelskItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 0}, {262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 0}, {262, 267}, {8, 264}, {265, 1}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}, {16, 2}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 1}}, 0},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 0},
       }},
      // Operations that fill several arrays read each paper once for all of them.
      {"Kelvaro", [] { return catalogue::KelvaroDriverName(1); }, "2.5.1.30", KelvaroItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
           // The folio flags only once the rows of the named sizes have not matched.
           {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 9}, {498, 0}, {4097, 4}}, 0},
           {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 264}, {498, 0}, {4097, 4}}, 20},
       }},
      {"KelvaroEnhance", [] { return catalogue::KelvaroDriverName(1); }, "2.5.38.3", KelvaroItems,
       {
           {"CSR_OUTPAPERtoFOLDING", {{262, 9}, {8, 9}, {498, 0}, {4097, 4}}, 0},
           {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 264}, {498, 0}, {4097, 4}}, 20},
           {"CSR_OUTPAPERtoFOLDING", {{262, 264}, {8, 9}, {498, 0}, {4097, 4}}, 20},
       }},
      {"KelvaroEnhPL", [] { return catalogue::KelvaroDriverName(1); }, "2.5.46.1", KelvaroLaterItems,
       {
           {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 44}, {498, 0}, {4097, 4}}, 0},
           {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 264}, {498, 0}, {4097, 0}}, 20},
       }},
      // Three tray lists from one operation, each paper read once for all three.
      {"RhudalPL", [] { return catalogue::RhudalDriverName(); }, "2.5.2.12", RhudalItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 9}, {389, 1}, {481, 0}}, 20},
           {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 264}, {333, 4}, {332, 0}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}, {16, 2}}, 20},
           {"CSR_PAPERSIZEtoOUTBIN", {{262, 264}, {8, 9}, {266, 15}}, 20},
       }},
      {"Pruvel", [] { return catalogue::PruvelDriverName(1); }, "2.6.0.9", PruvelItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
       }},
      // A staple mask asked only after the rows before it, which reads the one user paper once.
      {"Grivolt_a", [] { return catalogue::GrivoltBaseDriverName(1); }, "2.5.12.12", GrivoltAItems,
       {
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 264}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {295, 1}, {7, 1}, {262, 267}, {8, 264}}, 0},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 9}}, 0},
       }},
      // The staple class reads a user paper as the output size whatever the finisher and the staple position.
      {"Yostra", [] { return catalogue::YostraDriverName(); }, "2.7.0.5", YostraItems,
       {
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 264}, {807, 3}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 264}, {807, 0}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {262, 264}, {807, 3}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 9}, {807, 3}, {295, 1}, {7, 1}}, 0},
       }},
      // The interleaf tray's rule reads the user papers before it looks at interleaving.
      {"Dumarel", [] { return catalogue::DumarelDriverName(); }, "2.5.22.8", DumarelItems,
       {
           {"CSR_OHPPRINTtoPAPERSIZE", {{262, 267}, {8, 9}, {389, 1}, {481, 0}}, 20},
           {"CSR_OHPPRINTtoPAPERSIZE", {{262, 267}, {8, 264}, {389, 4}, {481, 1}}, 20},
       }},
      // The staple flags of a user paper are asked only after the rows of the mixed sizes.
      {"QT5200LK", [] { return catalogue::QT5200LKDriverName(); }, "2.5.0.0", QT5200LKItems,
       {
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {295, 1}, {7, 1}, {807, 3}, {262, 264}, {8, 9}}, 0},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 10}, {295, 1}, {7, 1}, {807, 3}, {262, 264}, {8, 9}}, 0},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {295, 1}, {7, 1}, {807, 3}, {262, 264}, {8, 9}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {295, 1}, {7, 1}, {807, 3}, {262, 264}, {8, 9}}, 1},
       }},
  };
  return families;
}

// The parameter is an index into Families() rather than the entry itself; the test looks the entry
// up when it runs.
class UserPaperReads : public ModelTest, public ::testing::WithParamInterface<size_t> {};

// Installs the family's driver once and then, for each case, opens the object with tracing on,
// runs the one named rule over a set of the case's items, and counts the GetForm lines which that
// check added to the trace.
TEST_P(UserPaperReads, OncePerPaperOnEveryCheck) {
  const ReadFamily& f = Families()[GetParam()];
  Install(f.driver(), f.version, f.items);
  for (const ReadCase& c : f.cases) {
    // Each case has its own sink, put in place before Open, so that the lines of an earlier case
    // cannot enter this count.
    SinkScope trace;
    // Opened at trace level because the reads are seen only as trace lines. Without them the count
    // would be zero, and the cases that expect 0 would pass without showing anything.
    ASSERT_NE(Open(kLogTrace), nullptr);
    // The pointer is to a rule of the object just opened, so it is looked up again in each case
    // after Open and not kept from one case to the next.
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << f.name << " " << c.rule;
    // The set starts with no items and gets just those of the case, so a rule can be shown an
    // input that is missing: the last Wistrac case leaves out item 266 and expects 0 reads where
    // its neighbours expect 20.
    CAttrSet set(true);
    // The returned text is used only in the failure message, where it tells apart cases that name
    // the same rule.
    const std::string items = FillRuleSet(set, c.items);
    // Marks where the check's own lines begin. It has to be taken after Open, the rule lookup and
    // the filling of the set, and directly before Check, or reads made by those steps would be
    // counted as the rule's.
    const size_t before = trace.sink.rows.size();
    // The rule's answer is not looked at; here only the reads it makes on the way matter.
    rule->Check(&set);
    const std::vector<std::string> lines = trace.sink.Texts();
    // Skips the lines that were there before the check and counts those that name GetForm. This
    // relies on Texts() giving one string for each row of the sink, in the same order, and on a
    // read leaving one matching line: if a read left two, a full pass would count as 40 and not
    // 20. The cast is there because iterator offsets are signed.
    const auto reads = std::count_if(lines.begin() + static_cast<long>(before), lines.end(), [](const std::string& l) {
      return l.find("CDrvQvBase::GetForm()") != std::string::npos;
    });
    // A mismatch is noted without leaving the loop, so the remaining cases of the family are still
    // checked and one run shows which rules differ.
    EXPECT_EQ(reads, c.reads) << f.name << " " << c.rule << items;
  }
}

// Range leaves out its end, so the indices run from 0 to one below the number of families, and a
// family added to the table gets its test without a change here. The last argument turns the index
// into the family's name, so a test is found by name and not by its place in the table.
INSTANTIATE_TEST_SUITE_P(Families, UserPaperReads, ::testing::Range<size_t>(0, Families().size()),
                         [](const ::testing::TestParamInfo<size_t>& p) { return Families()[p.param].name; });

// One call of a rule operation on a set of no items: its arguments are flag arrays (zeroed) and 20.
struct RuleOperation {
  // A label, not a key for finding the operation: the member pointer inside call decides what
  // runs. The label does matter in withoutScope, where it is matched together with the class name,
  // so the two spellings must agree.
  const char* name;
  // Takes the fixture because the model exists only once the object has been opened. The tables
  // can thus be built beforehand, and the model is fetched at the moment of the call.
  std::function<void(const ModelTest&, CAttrSet*)> call;
};

// Makes one argument from the type of the operation's parameter: a pointer gets the given array,
// cleared, and a plain number gets 20. For parameters of the types int*, int and int, the
// operation is called with the first array, 20 and 20, and the other two arrays stay unused.
template <class T>
T OperationArgument(int* flags) {
  // The choice has to be made at compile time. The two branches return different types, and with a
  // plain if the pointer branch would not compile for an int parameter.
  if constexpr (std::is_pointer_v<T>) {
    // Cleared on each call, since the arrays live on between calls and would otherwise still hold
    // the flags of the operation before. The 80 must match the size of the arrays declared in Op;
    // with a larger number here the fill would run past their end.
    std::fill(flags, flags + 80, 0);
    return flags;
  } else {
    // The same 20 goes to each number parameter, whatever the operation uses it for. Where it is a
    // count of papers, it asks for the full list.
    return 20;
  }
}

// Wraps a member function of any class in a call of one common shape, so that operations with
// different parameter types can stand in one table. Class and parameter types are deduced from the
// pointer. An overloaded operation gives no single type to deduce from, which is why the tray
// operation of CQvDdmRhudalPL is cast to the wanted signature first. The operation must take
// exactly three parameters after the set and the rule.
template <class C, class A, class B, class D>
RuleOperation Op(const char* name, int (C::*op)(CAttrSet*, std::unique_ptr<CConstraintRule>, A, B, D)) {
  return {name, [op](const ModelTest& fixture, CAttrSet* set) {
            // Three separate arrays, so that an operation filling several lists at once does not
            // write one over another. Being static, they are shared by the operations with the
            // same class and signature, and therefore have to be cleared before each use.
            static int a[80], b[80], d[80];
            // C is the class that declares the operation, which can be a base of the opened
            // model's class, so the object is asked for as that type.
            C* model = fixture.ObjectAs<C>();
            // Checked before the model is used both as the call's object and for the scratch rule.
            // The assertion leaves only this function, not the test that called it, so the test
            // goes on with a call in which the operation never ran.
            ASSERT_NE(model, nullptr);
            (model->*op)(set, std::make_unique<CConstraintRule>(*model, ""), OperationArgument<A>(a),
                         OperationArgument<B>(b), OperationArgument<D>(d));
          }};
}

// A model class and the operations to call on it. The tests install the class by its name and then
// call the operations in order on the one opened object, so the member pointers must belong to
// that class or to a base of it.
struct OperationClass {
  // Compared letter by letter with the names in EveryClass(); a name with no registered class
  // stops the test that uses the row.
  std::string className;
  std::vector<RuleOperation> operations;
};

// The table states no number of reads: the yield test takes that from the trace of each call, so
// operations that read no user paper can stand beside those that read the full list. A new row
// needs a registered class name, and also an entry in yieldFirst if that class yields once at the
// start of its operations.
const std::vector<OperationClass>& OperationClasses() {
  static const std::vector<OperationClass> classes = {
      {"CQvDdmBilvarn26",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmBilvarn26::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("SIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmBilvarn26::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmBilvarn26::LO_CSR_COVERBINtoCOVERTYPE)}},
      {"CQvDdmCasdro4Me",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmCasdro4Me::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmDrisel_40",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmDrisel_40::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmDrisel_40::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("INPUTBIN_NUP_ORIENTATION", &CQvDdmDrisel_40::LO_CSR_INPUTBIN_NUP_ORIENTATION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoPUNCHPOSITION),
        Op("STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
           &CQvDdmDrisel_40::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION),
        Op("PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION",
           &CQvDdmDrisel_40::LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION)}},
      {"CQvDdmDumarelPL_a",
       {Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmDumarelPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmDumarel_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmDumarel_a::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmDumarel_a::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmFenwil",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmFenwil::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("FOLDINGtoPAPERSIZE_USERDEFINITION", &CQvDdmFenwil::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmFenwil::LO_CSR_COVERBINtoCOVERTYPE)}},
      {"CQvDdmFenwil2",
       {Op("NUPtoORIENTATION", &CQvDdmFenwil2::LO_CSR_NUPtoORIENTATION)}},
      {"CQvDdmFostrel_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmFostrel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmFostrel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("USERPAPER_FINISHER_C", &CQvDdmFostrel_a::LO_CSR_USERPAPER_FINISHER_C),
        Op("USERPAPER_TOPTRAY", &CQvDdmFostrel_a::LO_CSR_USERPAPER_TOPTRAY),
        Op("USERPAPER_BOOKLET_TRAY", &CQvDdmFostrel_a::LO_CSR_USERPAPER_BOOKLET_TRAY)}},
      {"CQvDdmGlimsa",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmGlimsa::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmGlimsa::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmGlimsa::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmGlimsa::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmGlimsa::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmGlimsa::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmGlimsa::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER),
        Op("FOLDINGtoPAPERSIZE_USERDEFINITION", &CQvDdmGlimsa::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmGlimsa::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmGlimsa::LO_CSR_PAPERSIZEtoPUNCHPOSITION)}},
      {"CQvDdmGrivoltII",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER)}},
      {"CQvDdmGrivoltMonoPL_a",
       {Op("FOLIOtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltMonoPL_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmGrivoltMono_a",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("OUTPAPERtoSADDLESTICH", &CQvDdmGrivoltMono_a::LO_CSR_OUTPAPERtoSADDLESTICH)}},
      {"CQvDdmGrivoltPL2_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmGrivoltPL2_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("DUPLEXtoPAPERSIZE_USERSIZE", &CQvDdmGrivoltPL2_a::LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmGrivoltPL2_a::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER)}},
      {"CQvDdmGrivoltPL_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltPL_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmGrivoltPL_a::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmGrivolt_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmGrivolt_a::LO_CSR_COVERBINtoCOVERTYPE),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION)}},
      {"CQvDdmKelvaro90",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmKelvaro90::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmKelvaroEnhPL",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmKelvaroEnhPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmKelvaroEnhPL::LO_CSR_PAPERSIZEtoSTAPLEPOSITION)}},
      {"CQvDdmKelvaro_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmKelvaro_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmKelvaro_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION", &CQvDdmKelvaro_a::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmKelvaro_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmKelvaro_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION),
        Op("FOLIOtoPAPERSIZE_USERDEFINITION", &CQvDdmKelvaro_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmKelvaro_a::LO_CSR_COVERBINtoCOVERTYPE),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmKelvaro_a::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmKelvaro_a::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmKetrov",
       {Op("COVERBINtoCOVERTYPE", &CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmKetrov::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmKetrov::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmKetrov::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmKetrovFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmKetrovFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmLorvan",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmLorvan::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmMirvash",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmMirvash::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmMorvick",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmMorvick::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmOrbaldi",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmOrbaldi::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmOrbaldi::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmOrbaldi::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmOrbaldi::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER),
        Op("FOLDINGtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmOrbaldi::LO_CSR_COVERBINtoCOVERTYPE),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmOrbaldi::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmOrbaldi::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmOrbaldi2",
       {Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmOrbaldi2::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmOrbaldi2::LO_CSR_COVERBINtoCOVERTYPE)}},
      {"CQvDdmOrbaldi2FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmOrbaldi2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmOrbaldiP",
       {Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmOrbaldiP::LO_CSR_PAPERSIZEtoSTAPLEPOSITION)}},
      {"CQvDdmOrbaldiPL_uKRW",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmOrbaldiPL_uKRW::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("COVERBINtoCOVERTYPE", &CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoPUNCHPOSITION)}},
      {"CQvDdmPallund_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZE_OUTPAPERtoUSERDEFINITION", &CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION),
        Op("PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION", &CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION)}},
      {"CQvDdmPrazelFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmPrazelFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmQT5200LK",
       {Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmQT5200LK::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoSTAPLEPOSITION_B", &CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B),
        Op("PAPERSIZEtoSTAPLEPOSITION_C", &CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C)}},
      {"CQvDdmQT5270LKFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmQT5270LKFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmQT5270LKFAX::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmQuintar",
       {Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmQuintar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmQuintar::LO_CSR_INPUTBINtoSTAPLEPOSITION)}},
      {"CQvDdmQuintarPL",
       {Op("GetBookBlockPaperSize", &CQvDdmQuintarPL::LO_CSR_GetBookBlockPaperSize),
        Op("GetTrimPaperSize", &CQvDdmQuintarPL::LO_CSR_GetTrimPaperSize),
        Op("GetCoverPaperSize", &CQvDdmQuintarPL::LO_CSR_GetCoverPaperSize)}},
      {"CQvDdmRenvolt",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmRenvolt::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmRenvolt::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmRenvolt::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmRenvolt::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmRenvolt::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmRenvolt::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmRenvolt::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmRenvolt::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER),
        Op("FOLDINGtoPAPERSIZE_USERDEFINITION", &CQvDdmRenvolt::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION),
        Op("COVERBINtoCOVERTYPE", &CQvDdmRenvolt::LO_CSR_COVERBINtoCOVERTYPE),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmRenvolt::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoSTAPLEPOSITION_A", &CQvDdmRenvolt::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmRenvolt::LO_CSR_PAPERSIZEtoPUNCHPOSITION)}},
      {"CQvDdmRhudal",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmRhudal::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmRhudalPL",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION",
           static_cast<int (CQvDdmRhudalPL::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int*, int*)>(
               &CQvDdmRhudalPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION)),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmRhudalPL::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSIZEtoOUTBIN_USERDEFINITION", &CQvDdmRhudalPL::LO_CSR_PAPERSIZEtoOUTBIN_USERDEFINITION)}},
      {"CQvDdmSorquin",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmSorquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmSorquin::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmSorquin::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER)}},
      {"CQvDdmSorquin4FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin4FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmSorquin5FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmSorquin5FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmTembrol",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("COVERBINtoCOVERTYPE", &CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE)}},
      {"CQvDdmTembrol2FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmTembrol2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmTembrolFAX",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTembrolFAX::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmTeskar4",
       {Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmTeskar4::LO_CSR_INPUTBINtoSTAPLEPOSITION)}},
      {"CQvDdmTeskar4FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmTeskar4FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmTeskarIII",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTeskarIII::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmTolvar",
       {Op("COVERBINtoCOVERTYPE", &CQvDdmTolvar::LO_CSR_COVERBINtoCOVERTYPE),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTolvar::LO_CSR_IS_PAPER_IN_PORTRAIT),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoSTAPLEPOSITION_A", &CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A)}},
      {"CQvDdmTolvarFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmTolvarFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmUlmarteFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmUlmarteFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmV7QA",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmV7QA::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmVantoro2FAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmVantoro2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmVantoroFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmVantoroFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmVreskaFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmVreskaFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmYostra",
       {Op("PAPERSOURCEtoPAPERSIZE_USERDEFINITION", &CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERDEFINITION", &CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
        Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmYostra::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("OUTBINtoPAPERSIZE_USERDEFINITION", &CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION),
        Op("INPUTBINtoPUNCHPOSITION", &CQvDdmYostra::LO_CSR_INPUTBINtoPUNCHPOSITION),
        Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("OUTBINtoPAPERSIZE_USERPAPER", &CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER),
        Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmYostra::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("IS_PAPER_IN_PORTRAIT", &CQvDdmYostra::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmZimeko",
       {Op("INPUTBINtoSTAPLEPOSITION", &CQvDdmZimeko::LO_CSR_INPUTBINtoSTAPLEPOSITION),
        Op("PAPERSIZEtoSTAPLEPOSITION", &CQvDdmZimeko::LO_CSR_PAPERSIZEtoSTAPLEPOSITION),
        Op("PAPERSIZEtoPUNCHPOSITION", &CQvDdmZimeko::LO_CSR_PAPERSIZEtoPUNCHPOSITION)}},
      {"CQvDdmZubrin",
       {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmZubrin::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmZubrinFAX",
       {Op("PAPERSIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmZubrinFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION)}},
  };
  return classes;
}

// The rule operations yield only where the user papers they read do (the frame's GetForm), besides making and
// dropping the scratch rule and opening their silent trace scope (the few that open none listed); those of the
// classes whose family starts every test slot with a yield yield once more, first.
TEST_F(ModelTest, RuleOperationsYieldOnlyInTheirReads) {
  // Declared first, so it stays in force until the test ends. The baselines and the operations are
  // thus measured under the same conditions and their yields can be compared.
  plat::testing::ScopedSimulatedSleep simulated;
  // Membership adds exactly one yield to the expected number of each operation of the class,
  // whether or not the operation reads a paper. A class missing from this set fails by one on its
  // operations, and so does a class listed without need.
  const std::set<std::string> yieldFirst = {"CQvDdmRenvolt",   "CQvDdmOrbaldi2", "CQvDdmOrbaldiP", "CQvDdmGlimsa",
                                            "CQvDdmQuintar",   "CQvDdmQuintarPL", "CQvDdmCasdro4Me", "CQvDdmRhudal",
                                            "CQvDdmRhudalPL",  "CQvDdmDrisel_40", "CQvDdmVreskaFAX",
                                            "CQvDdmPrazelFAX", "CQvDdmKelvaro_a", "CQvDdmKelvaroEnhPL",
                                            "CQvDdmKelvaro90", "CQvDdmTolvar", "CQvDdmTolvarFAX", "CQvDdmZimeko",
                                            "CQvDdmTembrolFAX", "CQvDdmTembrol2FAX"};
  // The key is the class name, one space and the operation's label, put together in the same way
  // below. A key that matches nothing raises no error; the operation is then simply expected to
  // cost as much as one with a trace scope.
  const std::set<std::string> withoutScope = {"CQvDdmTembrolFAX PAPERSIZEtoPAPERSIZE_USERDEFINITION"};
  for (const OperationClass& c : OperationClasses()) {
    SCOPED_TRACE(c.className);
    // Takes the first registered class of that name. The iterators come from separate calls of
    // EveryClass(), so it has to return the same list each time.
    const auto registered = std::find_if(EveryClass().begin(), EveryClass().end(),
                                         [&](const RegisteredClass& r) { return r.className == c.className; });
    // Stops the whole test and not just this row, because the result is used in the next line and
    // the end iterator must not be read.
    ASSERT_NE(registered, EveryClass().end());
    Install(registered->registration.productName, registered->version);
    // Done for each class, after its installation and before Open, so that the system family
    // chosen for one row does not carry over to the next. Only classes registered for 9x then
    // switch to that family.
    ResetOsVersionCodeForTests();
    if (registered->win9x) Use9xFamily();
    StartItems();
    // One sink serves the whole class, so its rows pile up over the baselines and the operations.
    // That is why each operation notes the number of rows before it starts.
    SinkScope trace;
    ASSERT_NE(Open(kLogTrace), nullptr);
    CDrvQvBase* o = h->object;
    // Called ahead of the measurements, so that the yields it may cause belong to neither the
    // baselines nor an operation.
    o->CreatePDInfo();
    // One traced user-paper read, and the scratch rule with the operation's silent scope.
    LONG longEdge = 0, shortEdge = 0;
    // The edges and the name are only places for GetForm to write to; what it finds is not
    // checked. The size passed with the buffer is its full 64 bytes.
    char name[64] = {};
    // The cost of reading paper 1 stands for the cost of reading any paper, as the expectation
    // below multiplies it by the number of reads. It is taken with tracing on, like the reads
    // inside the operations, so what the trace itself yields is included. Its trace line comes
    // before the first operation's mark and is not counted there.
    const uint64_t form = YieldsOf([&] { o->GetForm(1, &longEdge, &shortEdge, name, sizeof name); });
    // Does what an operation does around its reads: it makes a rule with an empty name, as Op
    // does, and opens a scope. Both are dropped at the end of the braces, still inside the
    // measurement, so making and dropping are both paid for.
    const uint64_t own = YieldsOf([&] {
      CConstraintRule scratch(*o, "");
      CTraceScope scope(u"", u"LO_CSR_", nullptr, 0);
    });
    // The same scratch rule without the scope, for the operations listed in withoutScope.
    const uint64_t bare = YieldsOf([&] { CConstraintRule scratch(*o, ""); });
    for (const RuleOperation& op : c.operations) {
      // A new set without items for each operation, so nothing one operation may leave in its set
      // reaches the next.
      CAttrSet set(true);
      // Taken after the baselines and the earlier operations, whose GetForm lines are already in
      // the shared sink and would otherwise be counted again.
      const size_t before = trace.sink.rows.size();
      // The measured part includes Op's making of the scratch rule that it hands to the operation,
      // which is why a baseline with such a rule has to be part of the expected number.
      const uint64_t counted = YieldsOf([&] { op.call(*this, &set); });
      const std::vector<std::string> lines = trace.sink.Texts();
      // The reads are counted from the operation's own trace lines and not assumed, so the check
      // below holds the yields against what the operation really read, be it no paper, one or
      // twenty.
      const auto reads = std::count_if(lines.begin() + static_cast<long>(before), lines.end(), [](const std::string& l) {
        return l.find("CDrvQvBase::GetForm()") != std::string::npos;
      });
      // Picks the fixed part of the cost: the rule alone for the listed operations, the rule and
      // the scope for the others.
      const uint64_t made = withoutScope.count(c.className + " " + op.name) ? bare : own;
      // The expected number is the fixed part, one more for a class in yieldFirst, and the cost of
      // a read times the reads seen. If the fixed part were 4 and a read cost 2, twenty reads in a
      // class of yieldFirst would have to give 4 + 1 + 40 = 45. With no reads only the fixed part
      // and the possible extra one remain, so a yield anywhere else shows up as a difference. The
      // reads are cast because the count is signed and the yields are not.
      EXPECT_EQ(counted, made + (yieldFirst.count(c.className) ? 1 : 0) + static_cast<uint64_t>(reads) * form)
          << op.name << ", " << reads << " reads";
    }
    // Ends this class's object before the next row installs another class.
    Close();
  }
}

// The operations on the custom size read its short edge (555) before its long edge (556).
TEST_F(ModelTest, RuleOperationsReadTheCustomSizeShortEdgeFirst) {
  // A table of its own, holding only operations that look at the edges of the custom size;
  // CQvDdmPontisk_a and CQvDdmDorvelVup do not stand in OperationClasses() at all. An operation
  // that does not read both edges cannot be added, since the check expects exactly these two
  // reads.
  const std::vector<OperationClass> classes = {
      {"CQvDdmBilvarn26",
       {Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("SIZEtoPAPERSIZE_USERDEFINITION", &CQvDdmBilvarn26::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION)}},
      {"CQvDdmPontisk_a",
       {Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmPontisk_a::PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmPontisk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER),
        Op("USERPAPER_RANGE", &CQvDdmPontisk_a::LO_CSR_USERPAPER_RANGE)}},
      {"CQvDdmDorvelVup",
       {Op("PAPERSOURCEtoPAPERSIZE_USERPAPER", &CQvDdmDorvelVup::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER),
        Op("DUPLEXtoPAPERSIZE_USERPAPER", &CQvDdmDorvelVup::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER)}},
  };
  // Goes through the same preparation as the yield test: find the registration, install it, reset
  // the version code, choose the system family, start the items, open. The order matters, since
  // Open has to find the class already installed.
  for (const OperationClass& c : classes) {
    SCOPED_TRACE(c.className);
    const auto registered = std::find_if(EveryClass().begin(), EveryClass().end(),
                                         [&](const RegisteredClass& r) { return r.className == c.className; });
    ASSERT_NE(registered, EveryClass().end());
    Install(registered->registration.productName, registered->version);
    ResetOsVersionCodeForTests();
    if (registered->win9x) Use9xFamily();
    StartItems();
    // Opened without the trace level, because the reads looked at here are those of items in the
    // set, noted by the items themselves and not through the trace.
    ASSERT_NE(Open(), nullptr);
    for (const RuleOperation& op : c.operations) {
      // New for each operation, so the list holds just that operation's reads. It is declared
      // before the set and therefore outlives it, which matters because the noting items in the
      // set write into it.
      std::vector<DWORD> reads;
      CAttrSet set(true);
      // The paper and the output size are added as plain values. Operations may read them at any
      // point, and as often as they like, without adding to the list of noted reads.
      set.Add(262, std::make_unique<CAttrIntValue>(267));
      // 256 is the custom size in item 8. With 267 in item 262 the output has the same size as the
      // paper, so the custom size applies to both.
      set.Add(8, std::make_unique<CAttrIntValue>(256));
      // Only the two edges are noted when read. The short edge is 2100 and the long one 2970, so
      // the values fit the roles the operations give them.
      AddNotedInts(set, {{555, 2100}, {556, 2970}}, reads);
      op.call(*this, &set);
      // Compares the order and also the number of reads: reading the long edge first gives {556,
      // 555}, and reading the short edge again at the end gives {555, 556, 555}. Both fail, as
      // does an operation that returns after the first edge.
      EXPECT_EQ(reads, (std::vector<DWORD>{555, 556})) << op.name;
    }
    Close();
  }
}

// The sheet's-turn operations read the pages per sheet and then the orientation on every call, also for a page
// count they store nothing for.
TEST_F(ModelTest, PortraitOperationsReadThePagesAndTheOrientation) {
  // Only the first operation of each row is called, so a row needs at least one and a second would
  // not run. CQvDdmCortisk, CQvDdmQuorvel and CQvDdmTolbrisk stand in this table and not in
  // OperationClasses().
  const std::vector<OperationClass> classes = {
      {"CQvDdmCortisk", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmCortisk::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmKelvaro90", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmKelvaro90::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmOrbaldi", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmOrbaldi::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmQuorvel", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmQuorvel::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmTeskarIII", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTeskarIII::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
      {"CQvDdmTolbrisk", {Op("IS_PAPER_IN_PORTRAIT", &CQvDdmTolbrisk::LO_CSR_IS_PAPER_IN_PORTRAIT)}},
  };
  for (const OperationClass& c : classes) {
    SCOPED_TRACE(c.className);
    const auto registered = std::find_if(EveryClass().begin(), EveryClass().end(),
                                         [&](const RegisteredClass& r) { return r.className == c.className; });
    ASSERT_NE(registered, EveryClass().end());
    Install(registered->registration.productName, registered->version);
    ResetOsVersionCodeForTests();
    if (registered->win9x) Use9xFamily();
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // Two page counts are tried on the same opened object, each with its own set and list. Both
    // expect the same reads, so an operation that returned early for one of the counts, before
    // looking at the orientation, would fail for that count.
    for (LONG pages : {3, 2}) {
      // Starts empty for each page count and is declared before the set, whose items write into
      // it, so it is destroyed after them.
      std::vector<DWORD> reads;
      CAttrSet set(true);
      // Both inputs are noted when read: item 295 holds the pages per sheet and item 7 the
      // orientation, which stays 1 for both page counts.
      AddNotedInts(set, {{295, pages}, {7, 1}}, reads);
      // The flag arrays are cleared at the start of this call, so what the operation stored for 3
      // pages is gone before it runs for 2. What it stores is not checked here.
      c.operations.front().call(*this, &set);
      // Fails if the orientation comes first, if either item is left out, or if one is read twice.
      // The message gives the page count, and the scoped trace adds the class.
      EXPECT_EQ(reads, (std::vector<DWORD>{295, 7})) << pages;
    }
    Close();
  }
}

}  // namespace
}  // namespace modeltest
