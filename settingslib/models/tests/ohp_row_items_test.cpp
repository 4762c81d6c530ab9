// The OHP insert-sheet rules that build their rows at check time, over the families that have them: a row item
// that holds a text never equals a number, as in the rows of a rule's table, even where the number compared is
// the -1 that reading the text as a number gives.
#include <string>
#include <vector>

#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class OhpRowItems : public ModelTest {};

// Which built rows a family's rules have: copies with insert sheets, the "Auto" row with its automatic paper
// type, the "Tray5" row with its paper type, and the insert-sheet tray against the paper source.
enum OhpRows : unsigned { kCopies = 1, kAuto = 2, kTray5 = 4, kSameTray = 8 };

struct OhpRowFamily {
  std::string driver;
  const char* version;
  unsigned rows;
};

TEST_F(OhpRowItems, ATextItemFailsTheBuiltRow) {
  const OhpRowFamily families[] = {
      {catalogue::RhudalDriverName(), "2.5.0.0", kCopies | kAuto | kTray5},
      {catalogue::Teskar4DriverName(0), "6.5.0.6", kSameTray},
      {catalogue::Brund3DriverName(), "6.9.0.6", kSameTray},
      {catalogue::KelvaroDriverName(1), "2.5.46.1", kAuto | kTray5},
      {catalogue::KelvaroDriverName(1), "2.5.1.30", kTray5},
      {catalogue::PalvenDriverName(), "2.5.4.11", kSameTray},
      {catalogue::DumarelDriverName(), "2.5.22.8", kAuto | kTray5 | kSameTray},
      {catalogue::BilvarnDriverName(catalogue::kBilvarn26Models[0]), "2.6.1.3", kAuto | kTray5 | kSameTray},
      {catalogue::SelmontLiteDriverName(), "2.6.0.5", kAuto | kTray5 | kSameTray},
      {catalogue::VreskaDriverName(), "6.4.0.3", kAuto | kTray5 | kSameTray},
      {catalogue::GrivoltMonoDriverName(0), "2.5.27.2", kAuto | kTray5 | kSameTray},
      {catalogue::SorquinDriverName(0), "2.6.0.1", kTray5},
      {catalogue::GorvicDriverName(), "2.5.0.22", kCopies | kTray5 | kSameTray},
      {catalogue::QuorvelDriverName(0), "6.11.1.1", kAuto | kTray5 | kSameTray},
      {catalogue::PesquinDriverName(), "2.5.20.5", kTray5},
  };
  const char* kType = "CSR_PAPERTYPEtoOHPINSERTSHEET";
  const char* kTray = "CSR_INPUTBINtoOHPINSERTSHEETBIN";
  for (const OhpRowFamily& f : families) {
    SCOPED_TRACE(f.driver + " " + f.version);
    Install(f.driver, f.version);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    std::vector<RuleAnswerCase> cases;
    if (f.rows & kCopies) cases.push_back({"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}}, 1, {{12, "2"}}});
    if (f.rows & kAuto) cases.push_back({kType, {{265, 7}, {388, 3}, {481, 1}}, 1, {{4102, "3"}}});
    if (f.rows & kTray5) cases.push_back({kType, {{265, 4}, {4102, 3}, {481, 1}}, 1, {{388, "3"}}});
    if (f.rows & kSameTray) {
      cases.push_back({kTray, {{481, 1}}, 1, {{265, "1"}, {389, "1"}}});
      // An absent item is an absent input: the rule refuses before any row is built.
      cases.push_back({kTray, {{265, 1}, {389, 1}}, 0});
    }
    RunRuleAnswers(*h->object, cases);
  }
}

}  // namespace
