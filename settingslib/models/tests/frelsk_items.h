// The driver items of a Frelsk-family printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// Builds the complete starting state of the modelled printer, so that a test row lists just the
// items it changes. Zeros go in first, then the other integers, the texts and one byte block.
// Fixtures pass this function to Install and may lay further values over the result.
inline void FrelskItems() {
  for (DWORD id : {7u,    8u,    12u,   16u,   18u,   20u,   21u,   262u,  265u,  266u,  267u,  270u,  271u,
                   291u,  293u,  295u,  320u,  321u,  325u,  326u,  327u,  331u,  332u,  333u,  334u,  336u,
                   339u,  341u,  382u,  335u,  323u,  342u,  343u,  344u,  350u,  380u,  387u,  388u,  389u,  390u,  440u,  443u,
                   444u,  445u,  475u,  481u,  485u,  496u,  498u,  504u,  770u,  771u,  773u,  775u,  780u,
                   783u,  784u,  785u,  786u,  794u,  803u,  804u,  805u,  807u,  1026u, 1028u, 1029u, 1031u,
                   1032u, 1037u, 1042u, 1043u, 1044u, 1046u, 1048u, 1049u, 1050u, 1055u, 1057u, 1058u, 1062u,
                   1067u, 1068u, 1069u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1081u, 1082u, 1087u, 1310u,
                   4097u, 4102u, 4110u})
    SetInt(id, 0);
  // This has to follow the zeros: apart from 19, the ids here were in the first list too, so item
  // 8 goes from 0 to 9 and item 265 from 0 to 7.
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},   {12, 1},   {16, 1},    {18, 1},   {262, 267}, {265, 7},  {266, 1},  {271, 264},
           {293, 2},  {295, 1}, {327, 8},  {4102, 48}, {771, 1},  {773, 1},   {775, 1},  {780, 1},  {805, 1},
           {1068, 1}, {1069, 1}, {1029, 1}, {803, 2},  {1062, 2}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {347u, 435u, 1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u,
                   1085u, 1086u})
    SetText(id, "");
  // User papers 1 to 20: edges, and names.
  for (DWORD id = 1311; id <= 1330; ++id) SetInt(id, 0);
  // With the range above, the integers come to 20 + 10 + 10 = 40, two edges for each of the 20
  // papers.
  for (DWORD id = 1430; id <= 1439; ++id) SetInt(id, 0);
  for (DWORD id = 1536; id <= 1545; ++id) SetInt(id, 0);
  for (DWORD id = 1331; id <= 1340; ++id) SetText(id, "");
  for (DWORD id = 1546; id <= 1555; ++id) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
  // The block holds 50 * 378 = 18900 zero bytes and goes straight into the item map together with
  // its class.
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

}  // namespace modeltest
