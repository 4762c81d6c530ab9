// The driver items of a Cortisk printer at values that every constraint rule allows: A4 portrait one page
// per sheet from Auto, no duplex, no binding margin, the cassette upright and no substitute tray.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void CortiskItems() {
  for (DWORD id : {6u,   7u,   8u,   9u,   10u,  12u,  16u,  17u,  18u,  20u,  21u,  262u, 265u, 266u, 267u,
                   270u, 291u, 292u, 293u, 295u, 296u, 321u, 322u, 323u, 324u, 325u, 327u, 382u, 388u, 390u,
                   437u, 438u, 443u, 446u, 459u, 460u, 502u, 553u, 961u, 965u, 968u, 970u, 1026u, 1028u, 1031u,
                   1037u, 1042u, 1055u, 1067u, 1082u, 4102u, 4106u, 4111u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {18, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {293, 2}, {295, 1}, {327, 8}, {438, 1}, {443, 3}, {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {1025u, 1052u, 1054u, 1056u, 1064u, 1065u}) SetText(id, "");
  for (DWORD id : {36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// Cortisk's items, and the custom size, duplex unit, tray module, colour restriction, screen and barcode
// settings off.
inline void CrondalItems() {
  CortiskItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {9, 2970}, {10, 2100}, {555, 2100}, {556, 2970}, {775, 0}, {777, 0}, {1106, 0}, {4118, 0}, {470, 0},
           {486, 0}, {488, 0}, {493, 0}, {453, 0}, {1068, 1}, {1069, 1}, {1072, 0}, {1073, 0}, {1074, 0},
           {1075, 0}, {1107, 0}})
    SetInt(id, v);
}

}  // namespace modeltest
