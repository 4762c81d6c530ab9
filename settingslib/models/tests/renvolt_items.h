// The driver items of a Renvolt-family printer at values that every constraint rule allows: no option fitted
// but the hard disk and the duplex unit, A4 portrait one page per sheet from Auto, collated, normal print mode
// at 600 dpi, no finishing.
#pragma once

#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void RenvoltItems() {
  for (DWORD id : {6u,    7u,    8u,    9u,    10u,   12u,   16u,   18u,   20u,   21u,   262u,  265u,  266u,  267u,
                   270u,  271u,  291u,  293u,  295u,  296u,  320u,  321u,  323u,  325u,  326u,  327u,  331u,  334u,
                   335u,  336u,  339u,  341u,  342u,  343u,  344u,  350u,  382u,  388u,  389u,  390u,  404u,  405u,
                   406u,  407u,  408u,  409u,  437u,  440u,  443u,  444u,  445u,  446u,  481u,  486u,  488u,  498u,
                   500u,  504u,  505u,  506u,  511u,  554u,  555u,  556u,  771u,  775u,  780u,  794u,  798u,  803u,
                   804u,  805u,  806u,  807u,  963u,  968u,  1031u, 1050u, 1058u, 1062u, 1068u, 1069u, 1082u, 1106u,
                   4097u, 4102u, 4106u, 4111u, 4112u, 4114u, 4115u, 4116u, 4118u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},     {9, 2970},  {10, 2100}, {12, 1},  {16, 1},   {18, 1},   {20, 600},
           {21, 600}, {262, 267}, {265, 7},   {266, 1},   {271, 264}, {293, 2}, {295, 1},  {327, 8},
           {389, 7},  {407, 1},   {408, 1},   {409, 1},   {443, 3},  {555, 2100}, {556, 2970}, {771, 1},
           {775, 1},  {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {297u, 337u, 338u, 347u, 435u, 1025u, 1033u, 1051u, 1054u}) SetText(id, "");
}

// The printer's items, the fax settings and an empty book of 50 records.
inline void RenvoltFaxItems() {
  RenvoltItems();
  GrivoltFaxItems();
}

}  // namespace modeltest
