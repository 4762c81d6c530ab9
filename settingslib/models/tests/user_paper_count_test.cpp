// The user-paper operations handed a count of papers: they ask for the papers 1 to that count (held to 20).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/rhudal/rhudal_pl.h"
#include "settingslib/models/selmont/movrak.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/tests/model_fixture.h"

namespace {

using namespace modeltest;

// A model that notes how many user papers it is asked for.
template <class Model>
class FormsAsked : public Model {
 public:
  using Model::Model;
  // This counts the call and then hands it on unchanged to Model's own reading, so the operation
  // gets the same answers as it would from a plain Model. The count depends on GetForm being
  // virtual: a call that names a class explicitly would pass it by.
  int GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize) override {
    ++asked;
    return Model::GetForm(n, longEdge, shortEdge, name, nameSize);
  }
  // Counts calls, not different papers, so a paper asked for twice adds two. Asked builds a new
  // object for each run, so each run starts from zero.
  size_t asked = 0;
};

using CountedOperation = std::function<size_t(int count)>;
// Model has to be named by the caller, while Base is deduced from the member pointer. The two are
// kept apart because a pointer to an inherited operation has the type of the class that declares
// it, which may be a base of Model.
template <class Model, class Base>
CountedOperation Asked(int (Base::*operation)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int, int)) {
  return [operation](int count) {
    FormsAsked<Model> object(0, "Model", "D", kKindPrinter, 0, 0, 0, 46);
    // The array has 20 places and stays that size when the count is 25, so the operation is relied
    // on to store nothing past the twentieth.
    int flags[20] = {};
    CAttrSet set(true);
    (object.*operation)(&set, std::make_unique<CConstraintRule>(object, ""), flags, count, 0);
    // The operation's own return value is dropped. Calls from Model's constructor are not in the
    // number either, as the override is not yet in force while the base is being built.
    return object.asked;
  };
}

TEST(UserPaperCount, PapersAskedUpToTheCount) {
  const std::vector<std::pair<std::string, CountedOperation>> operations = {
      {"Bilvarn26 duplex", Asked<CQvDdmBilvarn26>(&CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Cremlo duplex", Asked<CQvDdmCremlo>(&CQvDdmCremlo::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Dumarel_a duplex", Asked<CQvDdmDumarel_a>(&CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Kelvaro_a duplex", Asked<CQvDdmKelvaro_a>(&CQvDdmKelvaro_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Kelvaro_a stacker",
       Asked<CQvDdmKelvaro_a>(&CQvDdmKelvaro_a::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION)},
      {"Kelvaro_a folio", Asked<CQvDdmKelvaro_a>(&CQvDdmKelvaro_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION)},
      {"Muskel_31 duplex", Asked<CQvDdmMuskel_31>(&CQvDdmMuskel_31::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"SelmontLite duplex",
       Asked<CQvDdmSelmontLite>(&CQvDdmSelmontLite::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Movrak duplex", Asked<CQvDdmMovrak>(&CQvDdmMovrak::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Rhudal trays", Asked<CQvDdmRhudal>(&CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION)},
      {"Rhudal duplex", Asked<CQvDdmRhudal>(&CQvDdmRhudal::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"RhudalPL duplex", Asked<CQvDdmRhudalPL>(&CQvDdmRhudalPL::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Drisel_40 trays", Asked<CQvDdmDrisel_40>(&CQvDdmDrisel_40::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION)},
      {"Drisel_40 duplex", Asked<CQvDdmDrisel_40>(&CQvDdmDrisel_40::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"Frelsk_a trays", Asked<CQvDdmFrelsk_a>(&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION)},
      {"Frelsk_a duplex", Asked<CQvDdmFrelsk_a>(&CQvDdmFrelsk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION)},
      {"FrelskPL2_a finisher",
       Asked<CQvDdmFrelskPL2_a>(&CQvDdmFrelskPL2_a::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION)},
      {"FrelskPL2_a top tray", Asked<CQvDdmFrelskPL2_a>(&CQvDdmFrelskPL2_a::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION)},
  };
  for (const auto& [name, operation] : operations) {
    std::vector<size_t> asked;
    // The counts try no paper, a part of the list, the limit itself and five past it; 25 must give
    // the same 20 as the limit.
    for (int count : {0, 3, 20, 25}) asked.push_back(operation(count));
    EXPECT_EQ(asked, (std::vector<size_t>{0, 3, 20, 20})) << name;
  }
}

}  // namespace
