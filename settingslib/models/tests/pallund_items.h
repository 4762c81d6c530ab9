// The driver items of a Pallund-family printer or fax at values that every constraint rule allows: no option
// fitted, A4 portrait one page per sheet from Auto to the main tray, 600 dpi, paper size group 0, no staples,
// binding margin, cover, form or OHP sheets, uncollated.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void PallundItems() {
  for (DWORD id : {7u, 8u, 12u, 16u, 18u, 19u, 20u, 21u, 262u, 265u, 266u, 267u, 270u, 271u,
                   295u, 320u, 321u, 325u, 326u, 327u, 331u, 332u, 333u, 334u, 336u, 339u, 342u, 382u,
                   387u, 388u, 389u, 443u, 444u, 446u, 475u, 481u, 498u, 770u, 771u, 773u, 775u, 780u,
                   783u, 784u, 785u, 786u, 798u, 803u, 804u, 805u, 806u, 1026u, 1028u, 1029u, 1031u, 1032u,
                   1037u, 1042u, 1043u, 1046u, 1048u, 1049u, 1050u, 1055u, 1057u, 1067u, 1068u, 1069u, 1072u, 1073u,
                   1074u, 1075u, 1076u, 1077u, 1081u, 1082u, 1087u, 1310u, 4102u, 4106u, 4110u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1}, {270, 1}, {271, 264},
           {295, 1}, {327, 8}, {389, 7}, {443, 3}, {803, 2}, {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u,
                   1084u, 1085u, 1086u, 337u, 338u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// Fax items on top of the printer's: the destination count and a book of 50 records.
inline void PallundFaxItems() {
  PallundItems();
  SetInt(380, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * fax_record::kSize, 0)};
}

}  // namespace modeltest
