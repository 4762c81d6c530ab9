// The driver items of a Muskel printer at values that every constraint rule allows: A4 from the automatic
// tray to the main tray, one page per sheet in portrait, no finishing, covers or OHP sheets, and no device
// options.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void MuskelItems() {
  for (DWORD id : {7u,   12u,  16u,  18u,  19u,  20u,  21u,  262u, 264u, 265u, 266u, 267u, 270u, 271u, 291u,
                   293u, 295u, 320u, 321u, 325u, 326u, 327u, 331u, 332u, 334u, 336u, 339u, 341u, 342u, 343u,
                   344u, 382u, 323u, 1062u, 388u, 389u, 390u, 404u, 405u, 406u, 407u, 408u, 409u, 440u, 443u, 444u, 445u, 446u,
                   481u, 485u, 496u, 498u, 504u, 505u, 770u, 771u, 775u, 780u, 794u, 804u, 805u, 807u, 1058u,
                   4097u, 4102u, 4106u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {18, 1}, {16, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1}, {271, 264},
           {293, 2}, {295, 1}, {327, 8}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4102, 48}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {297u, 337u, 338u, 1025u, 1033u, 1054u}) SetText(id, "");
}

// The device items the device update reads, with ROM version 1.
inline void MuskelLaterItems() {
  MuskelItems();
  for (DWORD id : {773u,  803u,  1026u, 1028u, 1031u, 1032u, 1037u, 1042u, 1050u, 1055u, 1062u, 1067u,
                   1068u, 1069u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u})
    SetInt(id, 0);
  SetInt(1029, 1);
  for (DWORD id : {1034u, 1051u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// The device items on top of the printer's: the job-owner, report and option items the device rules read.
inline void MuskelDeviceItems() {
  MuskelItems();
  for (DWORD id : {773u,  803u,  1026u, 1028u, 1031u, 1032u, 1037u, 1042u, 1050u, 1055u, 1062u, 1067u,
                   1068u, 1069u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1051u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
