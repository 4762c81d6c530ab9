// The driver items of a Mirvash printer at values that every rule allows, and the fixture that installs one
// of its six models.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/catalogue/mirvash_drivers.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/models/mirvash/mirvash_oskelt.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

// A4 portrait, one page per sheet, automatic source and resolution; no disks, no tray module.
inline void MirvashItems() {
  for (DWORD id : {7u,   14u,  16u,  18u,  19u,  20u,  21u,  262u, 264u, 265u, 266u, 267u,  271u, 295u, 296u,
                   321u, 325u, 330u, 334u, 336u, 339u, 350u, 384u, 387u, 388u, 404u, 405u,  406u, 407u, 408u,
                   409u, 443u, 446u, 470u, 484u, 488u, 500u, 502u, 505u, 571u, 775u, 771u, 803u,  805u, 968u, 1031u, 1067u,
                   1068u, 1069u, 1082u, 1429u, 4102u, 4106u, 4118u, 8193u, 8194u, 8197u, 8242u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {14, 600 * 65537}, {16, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7},
           {266, 1}, {271, 264}, {295, 1}, {350, 300}, {384, 1}, {407, 1}, {408, 1}, {409, 1}, {4102, 48},
           {4118, 1}, {775, 1}, {1068, 1}, {1069, 1}})
    SetInt(id, v);
  for (DWORD id : {297u, 337u, 338u, 347u, 1025u, 1033u, 1054u}) SetText(id, "");
  // Device options and administration: memory index 0 with 256, the smallest of variant B.
  for (DWORD id : {811u, 1026u, 1028u, 1037u, 1042u, 1055u, 1072u, 1073u, 1074u, 1075u, 1107u}) SetInt(id, 0);
  SetInt(1428, 256);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

class MirvashTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::MirvashDriverName(0), "6.4.0.12", MirvashItems); }
  CQvDdmMirvash* Model() { return ObjectAs<CQvDdmMirvash>(); }
};

// The print type's disks, fitted: the no-value-text cases hold them in the set, so that a read of one shows.
inline const std::vector<Item> kMirvashDisksFitted = {{771, 1}, {803, 1}, {1429, 1}};

class MirvashOskeltTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::MirvashOskeltDriverName(), "6.4.1.1", MirvashItems); }
};

}  // namespace modeltest
