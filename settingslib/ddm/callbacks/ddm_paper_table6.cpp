// The version-6 family paper table: five row sets of {paper ID, spooler form name}, searched in order.
#include "settingslib/ddm/callbacks/ddm_paper_table6.h"

#include <iterator>

namespace ddmcb {

namespace {

#define DDM_USER_PAPERS                                                                                \
  {262, "ユーザー定義1"}, {263, "ユーザー定義2"}, {264, "ユーザー定義3"}, {265, "ユーザー定義4"},     \
      {266, "ユーザー定義5"}, {287, "ユーザー定義6"}, {288, "ユーザー定義7"}, {289, "ユーザー定義8"}, \
      {290, "ユーザー定義9"}, {291, "ユーザー定義10"}, {292, "ユーザー定義11"},                       \
      {293, "ユーザー定義12"}, {294, "ユーザー定義13"}, {295, "ユーザー定義14"},                      \
      {296, "ユーザー定義15"}, {297, "ユーザー定義16"}, {298, "ユーザー定義17"},                      \
      {299, "ユーザー定義18"}, {300, "ユーザー定義19"}, {301, "ユーザー定義20"}

// The first 34 pairs of S1, shared with S3.
#define DDM_S1_HEAD                                                                                       \
  {270, "A1"}, {66, "A2"}, {70, "A6"}, {88, "B6 (JIS)"}, {88, "B6"}, {278, "4x6\""}, {279, "5x7\""},       \
      {259, "8x10\""}, {280, "8.46x12.4\""}, {44, "9x11 ｲﾝﾁ"}, {277, "10x11 ｲﾝﾁ"}, {276, "11x15\""},     \
      {281, "A4-Cover"}, {43, "はがき"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"},                   \
      {74, "封筒 長形 4 号"}, {71, "封筒 角形 2 号"}, {258, "16K (194x267mm)"}, {257, "8K (267x388mm)"}, \
      {283, "16K (195x270mm)"}, {282, "8K (270x390mm)"}, {261, "SRA3"}, {260, "12x18\""},                \
      {284, "12.6x19.2\""}, {285, "13x18\""}, {286, "13x19\""}, {314, "310x432mm"}, {315, "226x310mm"},  \
      {269, "封筒 長形 3 号[洋]"}, {420, "封筒角形20号"}, {419, "封筒角形6号"}, {271, "封筒 洋形 3 号"},  \
      {272, "封筒 洋形 4 号"}

constexpr DdmPaperForm kS1[] = {
    DDM_S1_HEAD,      {303, "かんばん"}, {304, "かんばんL"}, {431, "かんばんX"}, {305, "現品票"},
    {306, "現品票L"}, DDM_USER_PAPERS,
};

constexpr DdmPaperForm kS2[] = {
    {270, "A1"},
    {66, "A2"},
    {70, "A6"},
    {88, "B6 (JIS)"},
    {88, "B6"},
    {277, "10x11 ｲﾝﾁ"},
    {43, "はがき"},
    {82, "往復はがき 横"},
    {73, "封筒 長形 3 号"},
    {269, "封筒 長形 3 号[洋]"},
    {271, "封筒 洋形 3 号"},
    {272, "封筒 洋形 4 号"},
    {307, "長尺紙Ax3"},
    {308, "長尺紙Ax4"},
    {309, "長尺紙Bx3"},
    {310, "長尺紙Bx4"},
    {268, "長尺紙 (297x900mm)"},
    {311, "長尺紙A"},
    {312, "長尺紙B"},
    {261, "SRA3"},
    {281, "A4-Cover"},
    {278, "4x6\""},
    {279, "5x7\""},
    {259, "8x10\""},
    {280, "8.46x12.4\""},
    {44, "9x11 ｲﾝﾁ"},
    {276, "11x15\""},
    {260, "12x18\""},
    DDM_USER_PAPERS,
};

constexpr DdmPaperForm kS3[] = {
    DDM_S1_HEAD, {427, "長尺紙 (210x900mm)"}, {428, "長尺紙A (297x900mm)"}, {429, "長尺紙B (297x1200mm)"},
    DDM_USER_PAPERS,
};

constexpr DdmPaperForm kS4[] = {
    {270, "A1 (594x841mm)"}, {73, "封筒 長形 3 号"}, {282, "八開 (270x390mm)"}, {283, "十六開 (195x270mm)"},
    DDM_USER_PAPERS,
};

constexpr DdmPaperForm kS5[] = {
    {270, "A1"},
    {70, "A6"},
    {44, "9x11 ｲﾝﾁ"},
    {277, "10x11 ｲﾝﾁ"},
    {276, "11x15\""},
    {43, "はがき"},
    {82, "往復はがき 横"},
    {73, "封筒 長形 3 号"},
    {271, "封筒 洋形 3号"},
    {269, "封筒 長形 3号[洋]"},
    {272, "封筒 洋形 4 号"},
    DDM_USER_PAPERS,
};

static_assert(std::size(kS1) == 59 && std::size(kS2) == 48 && std::size(kS3) == 57 && std::size(kS4) == 24 &&
              std::size(kS5) == 31);

constexpr DdmPaperRow S1{kS1, std::size(kS1)}, S2{kS2, std::size(kS2)}, S3{kS3, std::size(kS3)},
    S4{kS4, std::size(kS4)}, S5{kS5, std::size(kS5)};

constexpr PaperFamilyRow kFamilies[] = {
    {0x800, S1},  {0x860, S1},  {0x880, S1},  {0xBD0, S1},  {0xB30, S1},  {0xC50, S1},  {0xCB0, S1},
    {0xCF0, S1},  {0xD80, S1},  {0xE80, S1},  {0xE60, S1},  {0xFA0, S1},  {0xF40, S1},  {0x1060, S1},
    {0x12A0, S1}, {0x1110, S1}, {0x1160, S1}, {0x1250, S1}, {0x11B0, S1}, {0x1200, S1}, {0x1320, S1},
    {0x1390, S1}, {0x13E0, S1}, {0x1600, S1}, {0x1680, S1}, {0x1740, S1}, {0xFFFF, S1},
    {0x840, S2},  {0x8E0, S2},  {0x9B0, S2},  {0xB90, S2},  {0xBA0, S2},  {0x1460, S2}, {0x1580, S2},
    {0x15A0, S2}, {0xC70, S3},  {0xEE0, S3},  {0x1000, S3}, {0x12C0, S3}, {0x14D0, S3}, {0x16C0, S3},
    {0x1290, S4}, {0x15F0, S4}, {0x1540, S5}, {0x1550, S5}, {0x1560, S5}, {0x1570, S5},
};
static_assert(std::size(kFamilies) == 47);

// The codes of the table with 0x12B0 in place of 0x12A0.
constexpr WORD kSpecial[] = {
    0x800,  0x860,  0x880,  0xBD0,  0xB30,  0xC50,  0xCB0,  0xCF0,  0xD80,  0xE80,  0xE60,  0xFA0,
    0xF40,  0x1060, 0x12B0, 0x1110, 0x1160, 0x1250, 0x11B0, 0x1200, 0x1320, 0x1390, 0x13E0, 0x1600,
    0x1680, 0x1740, 0x840,  0x8E0,  0x9B0,  0xB90,  0xBA0,  0x1460, 0x1580, 0x15A0, 0xC70,  0xEE0,
    0x1000, 0x12C0, 0x14D0, 0x16C0, 0x1290, 0x15F0, 0x1540, 0x1550, 0x1560, 0x1570,
};

constexpr WORD kKeep[] = {1155, 1156, 1157, 1158, 1474, 1698, 2017, 2018, 2019, 2114, 2274, 2276, 3683, 3684,
                          3716, 3717, 3718};

}  // namespace

const PaperFormRules& PaperRules6() {
  static const PaperFormRules rules = [] {
    PaperFormRules r;
    r.families = kFamilies;
    r.familyCount = std::size(kFamilies);
    r.generic = 0xFFFF;
    r.specialFamilies = kSpecial;
    r.specialFamilyCount = std::size(kSpecial);
    r.keepModels = kKeep;
    r.keepModelCount = std::size(kKeep);
    r.openAccess = PRINTER_ACCESS_USE;
    r.unknownReadsZero = true;
    return r;
  }();
  return rules;
}

}  // namespace ddmcb

DdmPaperRow PaperTable6(WORD modelCode) {
  bool found = false;
  return ddmcb::FamilyRow(ddmcb::PaperRules6(), modelCode, &found);
}
