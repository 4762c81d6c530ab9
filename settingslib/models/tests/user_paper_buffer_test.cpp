// The user-paper operations that read every user paper into one name buffer and one pair of edges, cleared once
// before the first read: each read is handed what the one before it left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/simulated_sleep.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/brund3/brund3.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/quintar/quintarpl.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/models/tembrol/tembrolfax.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/yostra/yostra.h"

namespace {

using namespace modeltest;

using Read = FormRead;

// The reads of one call: `count` of them, the first four as from one buffer cleared before the first.
template <class Model>
void ExpectOneBuffer(const char* what, size_t count, const std::function<void(FormNoting<Model>&, int*)>& call) {
  FormNoting<Model> model(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  int flags[20] = {};
  call(model, flags);
  ASSERT_EQ(model.reads.size(), count) << what;
  EXPECT_EQ(std::vector<Read>(model.reads.begin(), model.reads.begin() + 4), kOneBufferReads) << what;
  EXPECT_EQ(model.reads.back(), (Read{static_cast<int>(count), 64, false, 1472, 2100})) << what;
}

// A member called with the flags as its third argument and `count` as its fourth.
template <class Model, class Op>
std::function<void(FormNoting<Model>&, int*)> Counted(Op op, int count) {
  return [op, count](FormNoting<Model>& m, int* flags) { (m.*op)(nullptr, nullptr, flags, count, 0); };
}

TEST(UserPaperBuffer, OperationsReadIntoOneBufferClearedOnce) {
  using Frelsk = CQvDdmFrelskPL2_a;
  ExpectOneBuffer<Frelsk>("FrelskPL2 finisher", 4,
                          Counted<Frelsk>(&Frelsk::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION, 4));
  ExpectOneBuffer<Frelsk>("FrelskPL2 top tray", 4,
                          Counted<Frelsk>(&Frelsk::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION, 4));
  using Grivolt = CQvDdmGrivolt_a;
  ExpectOneBuffer<Grivolt>("Grivolt_a duplex", 4,
                           Counted<Grivolt>(&Grivolt::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 4));
  using Mono = CQvDdmGrivoltMono_a;
  ExpectOneBuffer<Mono>("monochrome saddle stitch", 4, Counted<Mono>(&Mono::LO_CSR_OUTPAPERtoSADDLESTICH, 4));
  ExpectOneBuffer<Mono>("monochrome paper size", 20,
                        Counted<Mono>(&Mono::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0));
  ExpectOneBuffer<Mono>("monochrome paper source", 20,
                        Counted<Mono>(&Mono::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0));
  ExpectOneBuffer<Mono>("monochrome duplex", 5, Counted<Mono>(&Mono::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 5));
  using PL = CQvDdmGrivoltPL_a;
  ExpectOneBuffer<PL>("GrivoltPL_a booklet tray", 20, [](FormNoting<PL>& m, int* flags) {
    m.LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, nullptr, nullptr);
  });
  using Cortisk = CQvDdmCortisk;
  ExpectOneBuffer<Cortisk>("Cortisk paper size", 20,
                           Counted<Cortisk>(&Cortisk::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0));
  using Pallund = CQvDdmPallund_a;
  ExpectOneBuffer<Pallund>("Pallund trays", 6,
                           Counted<Pallund>(&Pallund::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 6));
  ExpectOneBuffer<Pallund>("Pallund output size", 6,
                           Counted<Pallund>(&Pallund::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION, 6));
  ExpectOneBuffer<Pallund>("Pallund duplex", 6,
                           Counted<Pallund>(&Pallund::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION, 6));
  using Kelvaro = CQvDdmKelvaro90;
  ExpectOneBuffer<Kelvaro>("Kelvaro90 folio", 4, Counted<Kelvaro>(&Kelvaro::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION, 4));
  using Fostrel = CQvDdmFostrelKZT6PL;
  ExpectOneBuffer<Fostrel>("Fostrel KZT6PL duplex", 4,
                           Counted<Fostrel>(&Fostrel::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 4));
}

// The three-window operations read all twenty, each once for every window.
TEST(UserPaperBuffer, TrayOperationsReadIntoOneBufferClearedOnce) {
  const auto expect = [](const std::vector<Read>& reads, const char* what) {
    ASSERT_EQ(reads.size(), 20u) << what;
    EXPECT_EQ(std::vector<Read>(reads.begin(), reads.begin() + 4), kOneBufferReads) << what;
    EXPECT_EQ(reads.back(), (Read{20, 64, false, 1472, 2100})) << what;
  };
  FormNoting<CQvDdmGrivolt_a> grivolt(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  int first[20] = {}, second[20] = {}, third[20] = {};
  grivolt.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, first, second, third);
  expect(grivolt.reads, "Grivolt_a trays");
  FormNoting<CQvDdmGrivoltPL_a> pl(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  pl.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, first, second, third);
  expect(pl.reads, "GrivoltPL_a trays");
}

// The user-paper reads of a fresh model whose operation `Op` is called on `set` with a scratch rule, and the
// call's yields.
template <auto Op>
std::vector<std::pair<int, int>> StapleReads(CAttrSet* set, uint64_t* yields) {
  DepthNotingOf<Op> model(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  auto scratch = std::make_unique<CConstraintRule>(model, "");
  *yields = YieldsOf([&] { CallWithRule<Op>(model, set, std::move(scratch)); });
  return model.reads;
}

// A staple operation whose size rows find no row reads its user paper inside its own silent scope: the one
// scope it opens (so one yield for it, after the one a test slot makes first), the user paper read one level
// below the caller.
TEST(UserPaperBuffer, StapleOperationsReadTheirUserPaperInsideTheirOneScope) {
  plat::testing::ScopedSimulatedSleep sleep;
  // Output size User2 (also as the paper size), a corner staple, finisher kind 3.
  const auto given = [] {
    auto set = std::make_unique<CAttrSet>(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{262, 263}, {8, 263}, {320, 1}, {807, 3}})
      set->Add(id, std::make_unique<CAttrIntValue>(v));
    return set;
  };
  struct Case {
    const char* name;
    uint64_t yields;
    std::function<std::vector<std::pair<int, int>>(CAttrSet*, uint64_t*)> call;
  };
  const Case cases[] = {
      {"Yostra", 1, StapleReads<&CQvDdmYostra::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Dorvel version-up", 1, StapleReads<&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>},
      {"Pontisk_a", 1, StapleReads<&CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>},
      {"Kelvaro_a", 2, StapleReads<&CQvDdmKelvaro_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"KelvaroEnhPL", 2, StapleReads<&CQvDdmKelvaroEnhPL::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Sorquin", 1, StapleReads<&CQvDdmSorquin::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Muskel_31", 1, StapleReads<&CQvDdmMuskel_31::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Renvolt", 2, StapleReads<&CQvDdmRenvolt::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Glimsa", 2, StapleReads<&CQvDdmGlimsa::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Fenwil", 1, StapleReads<&CQvDdmFenwil::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Fenwil2", 1, StapleReads<&CQvDdmFenwil2::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"QT5200LK", 1, StapleReads<&CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>},
      {"Orbaldi", 1, StapleReads<&CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"DumarelPL_a", 1, StapleReads<&CQvDdmDumarelPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>},
  };
  for (const Case& c : cases) {
    auto set = given();
    const int depth = TraceDepth();
    uint64_t yields = 0;
    const std::vector<std::pair<int, int>> reads = c.call(set.get(), &yields);
    EXPECT_EQ(yields, c.yields) << c.name;
    EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{2, depth + 1}})) << c.name;
    EXPECT_EQ(TraceDepth(), depth) << c.name;
  }
}

// A scratch rule that notes, when it is freed, the trace depth and how many reads its operation had made.
class FreeNoting : public CConstraintRule {
 public:
  FreeNoting(CMemberLists& owner, std::function<size_t()> reads, std::pair<int, size_t>* noted)
      : CConstraintRule(owner, ""), reads_(std::move(reads)), noted_(noted) {}
  ~FreeNoting() override { *noted_ = {TraceDepth(), reads_()}; }

 private:
  std::function<size_t()> reads_;
  std::pair<int, size_t>* noted_;
};

// Calls the operation `Op` of a fresh model on `set` with a scratch rule that notes when it is freed; `reads` counts
// the set's reads so far. Answers the reads made in all and what the rule noted.
template <auto Op>
std::pair<size_t, std::pair<int, size_t>> FreedAfter(CAttrSet* set, const std::vector<DWORD>& reads) {
  DepthNotingOf<Op> m(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  std::pair<int, size_t> freed{-1, 0};
  CallWithRule<Op>(m, set,
                   std::make_unique<FreeNoting>(
                       m, [&] { return reads.size() + m.reads.size(); }, &freed));
  return std::make_pair(reads.size() + m.reads.size(), freed);
}

// Each operation frees the scratch rule it is handed last, after every read it makes, and inside its own scope
// where it opens one; an operation without a scope of its own frees it as it returns.
TEST(UserPaperBuffer, OperationsFreeTheirScratchRuleLast) {
  using Call = std::function<std::pair<size_t, std::pair<int, size_t>>(CAttrSet*, const std::vector<DWORD>&)>;
  const struct {
    const char* name;
    bool ownScope;
    Call call;
  } cases[] = {
      {"Cortisk user papers", true, FreedAfter<&CQvDdmCortisk::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>},
      {"Cortisk portrait", true, FreedAfter<&CQvDdmCortisk::LO_CSR_IS_PAPER_IN_PORTRAIT>},
      {"Dorvel user papers", true, FreedAfter<&CQvDdmDorvel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>},
      {"Pallund trays", true, FreedAfter<&CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>},
      {"Kelvaro stacker", true, FreedAfter<&CQvDdmKelvaro_a::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION>},
      {"Fenwil2 pages per sheet", true, FreedAfter<&CQvDdmFenwil2::LO_CSR_NUPtoORIENTATION>},
      {"Fenwil2 covers", true, FreedAfter<&CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE>},
      {"QuintarPL trimmed size", true, FreedAfter<&CQvDdmQuintarPL::LO_CSR_GetTrimPaperSize>},
      {"Fostrel top tray", true, FreedAfter<&CQvDdmFostrel_a::LO_CSR_USERPAPER_TOPTRAY>},
      {"Yostra staple class", true, FreedAfter<&CQvDdmYostra::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Sorquin staple mask", true, FreedAfter<&CQvDdmSorquin::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>},
      {"Grivolt_a trays", true, FreedAfter<&CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>},
      {"Brund3 covers", false, FreedAfter<&CQvDdmBrund3::LO_CSR_COVERBINtoCOVERTYPE>},
      {"TembrolFAX user papers", false, FreedAfter<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>},
      {"Drisel duplex", false, FreedAfter<&CQvDdmDrisel_40::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    AddNotedInts(set,
                 {{262, 263}, {8, 263}, {320, 1}, {807, 3}, {295, 1}, {7, 1}, {404, 1}, {405, 1}, {406, 1}, {407, 4},
                  {408, 4}, {409, 4}, {8250, 9}, {555, 2000}, {556, 3000}},
                 reads);
    const int depth = TraceDepth();
    const auto [made, freed] = c.call(&set, reads);
    EXPECT_GT(made, 0u) << c.name;
    EXPECT_EQ(freed, std::make_pair(depth + (c.ownScope ? 1 : 0), made)) << c.name;
  }
}

}  // namespace
