// The driver items of an OEM-brand printer at values that every rule allows: A4 portrait, one page per
// sheet from "Auto" in the ordinary mode, normal paper, no overlay, hoppers 2 to 4 installed.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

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

// The items of an RZ2380 printer at values every rule allows: A4 portrait from "Auto", one page per sheet,
// face-down output, normal paper, no overlay, the large-capacity tray installed and the hopper options 0.
inline void RZ2380Items() {
  for (DWORD id : {25u,  95u,  98u,  115u, 120u, 122u, 123u, 124u, 145u, 147u, 151u, 152u, 153u, 156u, 160u, 162u,
                   164u, 168u, 173u, 175u, 178u, 179u, 310u, 315u, 316u, 317u, 318u, 319u, 326u, 329u, 332u, 333u,
                   336u, 339u, 348u, 349u, 350u, 356u, 357u, 358u, 359u, 361u, 362u, 363u, 364u, 365u, 371u, 373u,
                   385u, 386u, 387u, 388u, 389u, 390u, 401u, 402u, 403u, 404u, 406u, 413u, 414u, 415u, 419u, 422u,
                   424u, 425u, 426u, 430u, 435u, 440u, 603u, 604u, 613u, 614u, 618u, 622u, 624u, 627u, 637u, 639u,
                   644u, 648u, 649u, 653u, 768u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},     {12, 1},    {13, 7},    {16, 1},    {20, 600},  {119, 100}, {121, 1},
           {126, 0},   {127, 0},   {128, 0},   {129, 0},   {158, 3},   {305, 7},   {314, 100}, {405, 1},
           {416, 1},   {427, 100}, {428, 100}, {429, 100}, {431, 6000}, {620, 0x8000}, {633, 1}})
    SetInt(id, v);
  for (DWORD id : {99u, 100u, 135u}) SetText(id, "");
}

// The items of an RZ2410 printer at values every rule allows: A4 portrait from "Auto", one page per sheet,
// output to the delivery tray, normal paper, no overlay, no print port, and no option installed.
inline void RZ2410Items() {
  for (DWORD id : {25u,  95u,  98u,  115u, 120u, 122u, 123u, 125u, 145u, 147u, 151u, 156u, 160u, 162u, 164u, 168u,
                   173u, 175u, 178u, 179u, 305u, 310u, 315u, 317u, 318u, 319u, 326u, 327u, 328u, 332u, 333u, 336u,
                   339u, 348u, 349u, 350u, 356u, 358u, 359u, 361u, 362u, 363u, 371u, 373u, 385u, 386u, 387u, 393u,
                   394u, 395u, 401u, 402u, 403u, 410u, 411u, 413u, 414u, 415u, 419u, 422u, 424u, 425u, 426u, 430u,
                   435u, 440u, 450u, 451u, 453u, 457u, 458u, 459u, 460u, 603u, 604u, 613u, 614u, 618u, 622u, 624u,
                   626u, 627u, 629u, 630u, 633u, 636u, 644u, 649u, 653u, 657u, 660u, 768u, 769u, 771u, 818u, 819u,
                   820u, 821u, 822u, 823u, 824u, 825u, 832u, 834u, 837u, 838u, 417u, 418u, 840u, 841u, 849u, 850u,
                   855u, 856u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},      {12, 1},     {13, 7},     {16, 1},       {20, 600},   {119, 100},
           {121, 1},   {126, 0},    {127, 0},    {128, 0},    {129, 0},      {314, 100},  {409, 1},
           {427, 100}, {428, 100},  {429, 100},  {431, 6000}, {620, 262144}, {770, 100},  {772, 2500},
           {833, 100}, {835, 2500}})
    SetInt(id, v);
  for (DWORD id : {99u, 100u, 135u, 452u, 461u, 462u}) SetText(id, "");
}

// Hopper items 534 and 535 of an RZ2460WRSL tray without the A3 or A4 hopper.
inline constexpr LONG kNoHopper534 = 0x50006, kNoHopper535 = 0x50003;

// The items of an RZ2460WRSL printer at values every rule allows: A4 portrait from "Auto", one page per sheet,
// no output destination, normal paper, no finishing, no option installed, trays 3 and 4 without the A3 or A4
// hopper.
inline void RZ2460Items() {
  for (DWORD id : {80u,  83u,  92u,  93u,  94u,  100u, 102u, 105u, 106u, 107u, 108u, 109u, 120u, 136u, 137u, 139u,
                   140u, 142u, 143u, 144u, 145u, 188u, 190u, 191u, 194u, 195u, 215u, 216u, 220u, 221u, 228u, 229u,
                   230u, 231u, 232u, 234u, 272u, 281u, 312u, 313u, 320u, 323u, 336u, 339u, 348u, 349u, 350u, 356u,
                   358u, 361u, 362u, 363u, 365u, 420u, 421u, 423u, 424u, 425u, 426u, 427u, 428u, 429u, 430u, 431u,
                   434u, 514u, 515u, 516u, 529u, 536u, 546u, 550u, 553u, 554u, 555u, 556u, 557u, 560u, 611u, 612u,
                   613u, 614u, 618u, 619u, 620u, 1024u, 1026u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},   {8, 9},   {12, 1},  {13, 7},   {16, 1},   {20, 600}, {131, 0},   {135, 100},
           {138, 1}, {178, 7}, {183, 0}, {187, 100}, {189, 1}, {192, 1},  {222, 1},   {223, 300},
           {224, 1}, {226, 4}, {227, 4}, {282, 1},   {283, 300}, {284, 4}, {285, 4},  {534, kNoHopper534},
           {535, kNoHopper535}, {609, 2}, {610, 2}})
    SetInt(id, v);
  for (DWORD id : {84u, 85u, 151u, 233u, 432u, 433u, 435u, 558u, 559u}) SetText(id, "");
}

// The items of an RZ3150 printer at values every rule allows: A4 portrait from "Auto", one page per sheet,
// the delivery tray face down, normal paper, no overlay, no print port, no option installed.
inline void RZ3150Items() {
  for (DWORD id : {25u,  95u,  98u,  115u, 120u, 122u, 123u, 124u, 145u, 147u, 151u, 152u, 153u, 156u, 160u, 162u,
                   164u, 168u, 173u, 175u, 178u, 179u, 226u, 310u, 315u, 317u, 318u, 319u, 326u, 327u, 328u, 332u,
                   333u, 336u, 339u, 348u, 349u, 350u, 356u, 357u, 358u, 359u, 361u, 362u, 363u, 364u, 365u, 371u,
                   373u, 385u, 386u, 387u, 388u, 390u, 393u, 394u, 395u, 401u, 402u, 403u, 404u, 406u, 410u, 411u,
                   413u, 414u, 415u, 416u, 419u, 422u, 424u, 425u, 426u, 430u, 434u, 435u, 440u, 450u, 451u, 453u,
                   457u, 458u, 459u, 460u, 603u, 604u, 613u, 614u, 618u, 624u, 626u, 627u, 629u, 630u, 632u, 633u,
                   636u, 637u, 639u, 644u, 649u, 653u, 657u, 660u, 768u, 769u, 771u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},     {12, 1},    {13, 7},     {16, 1},       {20, 600},  {119, 100}, {121, 1},
           {126, 0},   {127, 0},   {128, 0},   {129, 0},    {305, 7},      {314, 100}, {389, 1},   {405, 1},
           {409, 1},   {427, 100}, {428, 100}, {429, 100},  {431, 6000},   {620, 131072}, {770, 100}, {772, 2500}})
    SetInt(id, v);
  for (DWORD id : {99u, 100u, 135u, 452u, 461u, 462u}) SetText(id, "");
}

// The items of an RZ4020C printer at values every rule allows: A4 portrait from "Auto", face down, one page per
// sheet, simplex, normal paper in colour, department sort on, no duplex unit.
inline void RZ4020Items() {
  for (DWORD id : {88u,  94u,  95u,  96u,  97u,  102u, 105u, 106u, 113u, 114u, 115u, 116u, 118u, 124u, 125u, 134u,
                   135u, 139u, 140u, 141u, 144u, 145u, 152u, 153u, 154u, 155u, 162u, 167u, 174u, 175u, 176u, 177u,
                   178u, 179u, 193u, 205u, 223u, 514u, 516u, 1027u, 1028u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},   {12, 1},   {13, 7},    {15, 2},   {16, 1},     {18, 1},   {101, 100},
           {108, 1},   {137, 3}, {148, 1},  {149, 69},  {181, 9},  {183, 1},    {513, 64}, {517, 3},
           {521, 1},   {1024, 1}, {1025, 1}, {1026, 2}})
    SetInt(id, v);
}

// The items of an RZ4190C printer at values every rule allows: A4 portrait from "Auto", face down, one page per
// sheet, simplex, normal paper in colour, department sort on, no options installed, the user papers 0 by 0
// fed short edge first.
inline void RZ4190Items() {
  for (DWORD id : {88u,  94u,  96u,  97u,  102u, 105u, 106u, 113u, 114u, 115u, 116u, 118u, 124u,  125u,  126u,
                   127u, 128u, 129u, 134u, 135u, 136u, 139u, 140u, 141u, 144u, 145u, 152u, 153u,  154u,  155u,
                   156u, 174u, 175u, 176u, 177u, 178u, 179u, 183u, 194u, 196u, 205u, 223u, 512u,  514u,  515u,
                   516u, 1027u, 1028u})
    SetInt(id, 0);
  for (DWORD id = 162; id <= 171; ++id) SetInt(id, 0);
  for (DWORD id = 157; id <= 161; ++id) SetInt(id, 1);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},     {12, 1},  {13, 7},    {15, 2},    {16, 1},    {18, 1},   {95, 1},
           {101, 100}, {108, 1},  {137, 0}, {148, 1},   {149, 69},  {181, 9},   {513, 128}, {517, 1},
           {1024, 1}, {1025, 1},  {1026, 2}})
    SetInt(id, v);
  for (DWORD id : {130u, 206u, 207u}) SetText(id, "");
}

// RZ1680CWRSL's items with the chroma, the paper-size error detection of every slot and no cassette; hoppers
// 2 to 4 installed (2), no hard disk, no duplex unit.
inline void RZ3710Items() {
  OemRZCWRSLItems();
  for (DWORD id : {298u, 302u, 304u, 305u, 306u, 770u}) SetInt(id, 0);
}

// RZ1680CWRSL's items with the chroma and the paper-size error detection of every tray; hoppers 2 to 4
// installed (2), no hard disk, no duplex unit.
inline void RZ3740Items() {
  OemRZCWRSLItems();
  for (DWORD id : {298u, 302u, 304u, 305u, 306u}) SetInt(id, 0);
}

// The job-owner device rule's cases on one family: it asks the name's length once, after its two switches
// (the owner switch at `owner`, the value that passes it), and tries its row only for an empty text name.
inline std::vector<CallReadsCase> JobOwnerLengthOnceCases(bool nt, LONG owner) {
  const DWORD pop = nt ? 556 : 277, own = nt ? 557 : 278, name = nt ? 559 : 441;
  return {
      {.items = {{pop, 1}, {own, owner}}, .answer = 0, .order = std::vector<DWORD>{pop, own, name, pop, own},
       .texts = {{name, ""}}},
      {.items = {{pop, 1}, {own, owner}}, .answer = 1, .order = std::vector<DWORD>{pop, own, name},
       .texts = {{name, "o"}}},
      {.items = {{pop, 0}, {own, owner}}, .answer = 1, .order = std::vector<DWORD>{pop, own, name, pop},
       .texts = {{name, ""}}},
      {.items = {{pop, 1}, {own, owner}, {name, 0}}, .answer = 1, .order = std::vector<DWORD>{pop, own, name}},
      {.items = {{pop, 1}, {own, owner}}, .answer = 1, .order = std::vector<DWORD>{pop, own}},
      {.items = {{pop, 1}}, .answer = 0, .order = std::vector<DWORD>{pop}, .texts = {{name, ""}}},
  };
}

}  // namespace modeltest
