// The driver items of a Fenwil-family printer at values that every constraint rule allows: no finishing
// option fitted, A4 portrait, one page per sheet.
#pragma once

#include <memory>
#include <vector>

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

inline void FenwilItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 271u,
                   295u, 296u, 320u, 321u, 325u, 326u, 327u, 331u, 334u, 341u, 342u, 343u, 344u, 388u,
                   404u, 405u, 406u, 407u, 408u, 409u, 443u, 444u, 445u, 497u, 505u, 773u, 775u, 793u,
                   794u, 807u, 1031u, 1050u, 1058u, 1068u, 1069u, 1082u, 1106u, 4097u, 4098u, 4112u, 4114u,
                   382u, 446u, 450u, 498u, 4106u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1}, {271, 264},
           {295, 1}, {327, 8}, {407, 1}, {408, 1}, {409, 1}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {1025u, 1051u, 1054u}) SetText(id, "");
}

// The same with an A4 output size, collated copies and mixed-size printing, where finishing settings commit.
inline void FenwilFinishingItems() {
  FenwilItems();
  SetInt(262, 9);
  SetInt(18, 1);
  SetInt(498, 1);
}

// The same for the second generation: its print modes, automatic paper selection, report and delay items and
// its confidential texts.
inline void Fenwil2Items() {
  FenwilItems();
  for (DWORD id : {335u, 440u, 486u, 501u, 502u, 811u, 812u, 1108u, 4099u, 4100u, 4101u, 4102u, 4115u}) SetInt(id, 0);
  SetInt(350, 200);
  for (DWORD id : {347u, 1033u}) SetText(id, "");
}

// The staple and punch helpers of `model` try each size's "SameAsPaperSize" row, then its output-size row, size by
// size: B5 as printed, with hole setting `first` (the second column); B4 as output, with `third` (the third).
template <class Model>
void ExpectSizeFactsEachSizeInTurn(Model& model, LONG first, LONG third) {
  const auto staple = [&model](CAttrSet* set) {
    return model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
  const auto punch = [&model](CAttrSet* set) {
    return model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
  ExpectCallReads("B5 as printed", staple, {},
                  {.items = {{262, 267}, {8, 13}, {320, 1}}, .answer = 1,
                   .order = std::vector<DWORD>{262, 8, 262, 8, 262, 262, 8, 262, 262, 8}});
  ExpectCallReads("B4 as output", staple, {},
                  {.items = {{262, 12}, {8, 9}, {320, 1}}, .answer = 34,
                   .order = std::vector<DWORD>{262, 8, 262, 262, 262, 262, 262, 262, 262, 262}});
  ExpectCallReads("B5 as printed, punched", punch, {},
                  {.items = {{262, 267}, {8, 13}, {1058, first}}, .answer = 1,
                   .order = std::vector<DWORD>{262, 8, 1058, 262, 8, 262, 8, 262, 8, 262, 262, 262, 262, 8, 262, 8,
                                               262, 8, 262, 262, 262, 262, 8, 1058, 262, 8, 1058}});
  ExpectCallReads("B4 as output, punched", punch, {},
                  {.items = {{262, 12}, {8, 9}, {1058, third}}, .answer = 0,
                   .order = std::vector<DWORD>{262, 8, 1058, 262, 262, 262, 262, 262, 262, 262, 262, 262, 262, 262,
                                               262, 262, 262, 262, 262, 262, 262, 262, 262, 262, 262, 1058, 262,
                                               1058, 262, 1058}});
}

}  // namespace modeltest
