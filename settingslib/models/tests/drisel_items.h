// The driver items of a Drisel-family printer at values that every rule allows, with no option installed.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// Gives each integer item a 0 first and then overwrites those whose neutral value is something
// else, so the second loop has to follow the first; the text items start empty.
inline void DriselItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 271u, 293u, 295u, 320u,
                   321u, 325u, 382u, 326u, 327u, 331u, 332u, 333u, 334u, 336u, 339u, 341u, 342u, 343u, 344u, 388u, 389u,
                   443u, 444u, 446u, 481u, 498u, 504u, 769u, 770u, 771u, 773u, 775u, 804u, 805u, 806u, 437u, 803u, 1031u, 1050u, 1068u, 1069u, 1082u, 4102u, 4106u})
    SetInt(id, 0);
  // These ids all appear in the first loop too. 803 starts at 2 because 1 would be refused once a
  // case installs 771.
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {18, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {271, 264}, {293, 2}, {803, 2}, {1068, 1}, {1069, 1}, {295, 1}, {327, 8}, {333, 1}, {389, 7}, {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {337u, 338u, 340u, 347u, 1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u,
                   1070u, 1071u, 1083u, 1084u, 1085u, 1086u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
