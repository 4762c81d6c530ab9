// The driver items of an OEM-brand printer at values that every rule allows: A4 portrait, one page per
// sheet from "Auto" in the ordinary mode, normal paper, no overlay, hoppers 2 to 4 installed.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void OemRZItems() {
  for (DWORD id : {25u,  80u,  83u,  92u,  93u,  94u,  95u,  97u,  98u,  99u,  100u, 101u, 102u, 104u, 106u, 107u,
                   108u, 109u, 117u, 119u, 120u, 131u, 136u, 137u, 139u, 141u, 142u, 143u, 144u, 145u, 183u, 188u,
                   190u, 192u, 193u, 194u, 195u, 198u, 199u, 201u, 202u, 207u, 209u, 210u, 215u, 216u, 219u, 221u,
                   228u, 229u, 231u, 232u, 234u, 262u, 336u, 339u, 348u, 349u, 350u, 351u, 353u, 354u, 355u, 356u,
                   357u, 358u, 360u, 361u, 362u, 363u, 364u, 365u, 373u, 375u, 376u, 393u, 514u, 515u, 516u, 527u,
                   529u, 531u, 541u, 549u, 550u, 552u, 592u, 594u, 768u, 1024u, 1025u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},     {12, 1},    {13, 7},    {16, 1},    {20, 600},  {105, 8},   {135, 100},
           {138, 1},   {140, 1},   {178, 7},   {187, 100}, {189, 1},   {191, 1},   {204, 100}, {205, 100},
           {206, 100}, {208, 6000}, {217, 1},  {218, 1},   {222, 1},   {223, 1},   {224, 1},   {226, 1},
           {227, 1},   {532, 2},   {533, 2},   {534, 2},   {535, 2},   {593, 100}, {595, 2500}, {1026, 1},
           {1027, 1}})
    SetInt(id, v);
  for (DWORD id : {84u, 85u, 151u, 175u, 233u}) SetText(id, "");
}

// RZ1680CWRSL's items on top: hoppers 2 to 4 installed (2), no hard disk, normal printing, the paper type,
// page unit, OHP-insert, per-object adjustment, account and job-owner items and texts.
inline void OemRZCWRSLItems() {
  OemRZItems();
  for (DWORD id : {220u, 230u, 276u, 277u, 278u, 279u, 280u, 281u, 282u, 283u, 284u, 285u, 286u, 420u, 421u, 423u,
                   424u, 425u, 426u, 427u, 428u, 429u, 430u, 431u, 434u, 553u, 554u, 555u, 556u, 557u, 560u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{282, 1}, {283, 1}, {284, 1}, {285, 1}, {286, 1}})
    SetInt(id, v);
  for (DWORD id : {432u, 433u, 435u, 441u, 442u, 558u, 559u}) SetText(id, "");
}

}  // namespace modeltest
