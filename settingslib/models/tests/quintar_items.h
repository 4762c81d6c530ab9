// The driver items of a Quintar printer: the Vantoro items and the model's own (trimming, square fold, creep,
// face-up output, clipping, alpha blending, colour balance), with the finisher of kind 4, the booklet tray, the
// trimmer and square-fold unit and a two-or-four-hole punch unit, no feeder and no stacker, in paper-size
// group 1; A4 collated to the output tray.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/catalogue/quintar_drivers.h"
#include "settingslib/models/quintar/quintar.h"
#include "settingslib/models/quintar/quintarpl.h"
#include "settingslib/models/tests/vantoro_items.h"

namespace modeltest {

inline void QuintarItems() {
  VantoroItems();
  for (DWORD id : {332u, 391u, 401u, 402u, 403u, 483u, 974u, 975u, 976u, 4126u, 4127u, 4128u, 4129u, 8234u, 8242u,
                   793u, 823u, 824u, 828u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {18, 1}, {266, 23}, {4125, 80}, {4126, 2}, {4118, 1}, {794, 1}, {828, 1}, {824, 1}})
    SetInt(id, v);
}

class QuintarTest : public ModelTest {
 protected:
  // Model 1345 (every option it reports), or `n` 0 for model 1344.
  void SetUp() override { Install(catalogue::QuintarDriverName(1), "6.4.0.5", QuintarItems); }
  void UseModel(int n) { Install(catalogue::QuintarDriverName(n), "6.4.0.5", QuintarItems); }
  CQvDdmQuintar* Model() { return ObjectAs<CQvDdmQuintar>(); }
};

// The perfect binder's generation: the binder fitted, perfect binding off, every binding item at 0 (no standard
// size, cut method "Auto"), the cover from Auto.
inline void QuintarPLItems() {
  QuintarItems();
  for (DWORD id = 8246; id <= 8274; ++id) SetInt(id, 0);
  SetInt(8272, 7);
  SetInt(9501, 1);
}

class QuintarPLTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuintarDriverName(1), "6.7.0.16", QuintarPLItems); }
  void UseModel(int n) { Install(catalogue::QuintarDriverName(n), "6.7.0.16", QuintarPLItems); }
};

}  // namespace modeltest
