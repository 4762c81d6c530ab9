// Paper tables of the Windows NT paper callbacks: model families of the module drivers, the flat list of
// one NT layout, the OEM brand's rows and the ZGB drivers' rows.
#include "settingslib/ddm/callbacks/ddm_paper_tables_nt.h"

#include <iterator>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"

namespace ddmcb {

namespace {

#define DDM_USER_PAPERS_1_10                                                                           \
  {262, "ユーザー定義1"}, {263, "ユーザー定義2"}, {264, "ユーザー定義3"}, {265, "ユーザー定義4"},     \
      {266, "ユーザー定義5"}, {287, "ユーザー定義6"}, {288, "ユーザー定義7"}, {289, "ユーザー定義8"}, \
      {290, "ユーザー定義9"}, {291, "ユーザー定義10"}
#define DDM_USER_PAPERS_11_20                                                                          \
  {292, "ユーザー定義11"}, {293, "ユーザー定義12"}, {294, "ユーザー定義13"}, {295, "ユーザー定義14"}, \
      {296, "ユーザー定義15"}, {297, "ユーザー定義16"}, {298, "ユーザー定義17"},                     \
      {299, "ユーザー定義18"}, {300, "ユーザー定義19"}, {301, "ユーザー定義20"}

// Office models: the common sheets, envelopes and cards.
constexpr DdmPaperForm kOffice[] = {
    {270, "A1"}, {66, "A2"}, {70, "A6"}, {88, "B6 (JIS)"}, {88, "B6"}, {44, "9x11 ｲﾝﾁ"}, {277, "10x11 ｲﾝﾁ"},
    {281, "A4-Cover"}, {43, "はがき"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"}, {74, "封筒 長形 4 号"},
    {71, "封筒 角形 2 号"}, {258, "16K (194x267mm)"}, {257, "8K (267x388mm)"}, {283, "16K (195x270mm)"},
    {282, "8K (270x390mm)"}, {261, "SRA3"}, {269, "封筒 長形 3 号[洋]"}, {271, "封筒 洋形 3 号"},
    {272, "封筒 洋形 4 号"}, DDM_USER_PAPERS_1_10, DDM_USER_PAPERS_11_20,
};
// Production models: long sheets and the photo sizes.
constexpr DdmPaperForm kProduction[] = {
    {270, "A1"}, {66, "A2"}, {70, "A6"}, {43, "はがき"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"},
    {278, "4x6\""}, {279, "5x7\""}, {259, "8x10\""}, {280, "8.46x12.4\""}, {276, "11x15\""}, {260, "12x18\""},
    {284, "12.6x19.2\""}, {285, "13x18\""}, {286, "13x19\""}, {268, "長尺紙 (297x900mm)"}, {311, "長尺紙A"},
    {312, "長尺紙B"}, {261, "SRA3"}, {281, "A4-Cover"}, DDM_USER_PAPERS_1_10, DDM_USER_PAPERS_11_20,
};
// Searched after a model's own row for model codes with bit 0x10 or 0x20.
constexpr DdmPaperForm kGeneric[] = {
    {314, "310x432mm"}, {315, "226x310mm"}, {303, "かんばん"}, {304, "かんばんL"}, {305, "現品票"},
    {306, "現品票L"},   DDM_USER_PAPERS_1_10, DDM_USER_PAPERS_11_20,
};

constexpr DdmPaperRow kOfficeRow{kOffice, std::size(kOffice)};
constexpr DdmPaperRow kProductionRow{kProduction, std::size(kProduction)};
constexpr DdmPaperRow kGenericRow{kGeneric, std::size(kGeneric)};

constexpr PaperFamilyRow kFamilies1[] = {
    {0x200, kOfficeRow},      {0x210, kOfficeRow},      {0x270, kOfficeRow},      {0x320, kOfficeRow},
    {0x340, kOfficeRow},      {0x390, kOfficeRow},      {0x410, kOfficeRow},      {0x420, kOfficeRow},
    {0x480, kOfficeRow},      {0x550, kOfficeRow},      {0x560, kOfficeRow},      {0x570, kOfficeRow},
    {0x580, kOfficeRow},      {0x5C0, kOfficeRow},      {0x600, kProductionRow},  {0x680, kProductionRow},
    {0x690, kProductionRow},  {0x6A0, kProductionRow},  {0x6B0, kProductionRow},  {0x6D0, kOfficeRow},
    {0x6F0, kOfficeRow},      {0x720, kOfficeRow},      {0x740, kOfficeRow},      {0x770, kProductionRow},
    {0x790, kProductionRow},  {0x7E0, kOfficeRow},      {0x920, kOfficeRow},      {0x930, kOfficeRow},
    {0xFFFE, kGenericRow},    {0xFFFF, kOfficeRow},
};
constexpr WORD kSpecial1[] = {0x340, 0x320, 0x210, 0x200, 0x390, 0x270, 0x420, 0x410, 0x480, 0x560,
                              0x580, 0x5C0, 0x570, 0x550, 0x600, 0x680, 0x690, 0x6B0, 0x6A0, 0x6F0,
                              0x6D0, 0x720, 0x740, 0x770, 0x790, 0x7E0, 0x920, 0x930};
constexpr WORD kKeep1[] = {1155, 1156, 1157, 1158, 1474, 1698, 2017, 2018, 2019, 2339, 2340};

constexpr PaperFamilyRow kFamilies2[] = {
    {0x7C0, kOfficeRow},      {0x8A0, kOfficeRow},      {0x9C0, kProductionRow}, {0xA80, kOfficeRow},
    {0xC00, kProductionRow},  {0xD20, kOfficeRow},      {0xE40, kOfficeRow},     {0xF60, kProductionRow},
    {0x1080, kOfficeRow},     {0x11A0, kOfficeRow},     {0x12E0, kProductionRow}, {0x1400, kOfficeRow},
    {0x1520, kOfficeRow},     {0x1640, kProductionRow}, {0x16E0, kOfficeRow},    {0x7FF0, kGenericRow},
    {0xFFFF, kOfficeRow},
};
constexpr WORD kSpecial2[] = {0x7C0,  0x8A0,  0x9C0,  0xA80,  0xC00,  0xD20,  0xE40,  0xF60, 0x1080,
                              0x11A0, 0x12E0, 0x1400, 0x1520, 0x1640, 0x16E0, 0x7FF0, 0xFFFF};
constexpr WORD kKeep2[] = {2131, 2132, 2291, 2292, 2295, 2296, 3698, 3730};

constexpr DdmPaperForm kFlat[] = {
    {257, "A0(841×1189mm)"}, {270, "A1(594×841mm)"}, {66, "A2(420×594mm)"}, {8, "A3"}, {9, "A4"}, {11, "A5"},
    {70, "A6"}, {12, "B4 (JIS)"}, {13, "B5 (JIS)"}, {88, "B6 (JIS)"}, {1, "Letter"}, {5, "Legal"},
    {3, "Tabloid"}, {43, "はがき"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"}, {74, "封筒 長形 4 号"},
    {71, "封筒 角形 2 号"}, {261, "SRA3"}, {281, "A4-Cover"}, {311, "長尺紙A"}, {312, "長尺紙B"},
    {268, "長尺紙 (297x900mm)"}, {269, "封筒 長形 3 号[洋]"}, {271, "封筒 洋形 3 号"}, DDM_USER_PAPERS_1_10,
    DDM_USER_PAPERS_11_20,
};
static_assert(std::size(kFlat) == 45);

constexpr DdmPaperForm kOemDefault[] = {
    {8, "A3"}, {9, "A4"}, {11, "A5"}, {12, "B4 (JIS)"}, {13, "B5 (JIS)"}, {1, "Letter"}, {5, "Legal"},
    {43, "はがき"}, {272, "往復はがき"}, {273, "封筒 洋形 4 号"}, {274, "長尺紙"}, DDM_USER_PAPERS_1_10,
};

constexpr DdmPaperForm kTray[] = {
    {0, ""},           {8, "A3"},     {9, "A4"},          {11, "A5"},           {12, "B4 (JIS)"}, {13, "B5 (JIS)"},
    {1, "Letter"},     {43, "はがき"}, {272, "往復はがき"}, {273, "封筒 洋形 4 号"}, {274, "長尺紙"},
};
static_assert(std::size(kTray) == 11);

constexpr DdmValuePair kTrayMap[] = {{186, 258}, {187, 259}, {188, 260}, {189, 261}, {190, 262},
                                     {196, 263}, {189, 264}, {191, 265}, {192, 266}, {193, 267},
                                     {194, 268}, {195, 269}, {199, 270}, {198, 271}};
static_assert(std::size(kTrayMap) == 14);

constexpr DdmValuePair kZgbMap[] = {{8, 8}, {9, 9}, {11, 11}, {12, 12}, {13, 13}, {43, 43}, {1, 1}, {5, 5}, {3, 3}};

constexpr DdmPaperForm kZgbWide[] = {
    {270, "A1"},  {66, "A2"}, {70, "A6"}, {88, "B6 (JIS)"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"},
    {74, "封筒 長形 4 号"}, {71, "封筒 角形 2 号"}, {261, "SRA3"}, {272, "封筒 洋形 4 号"}, {281, "A4-Cover"},
};
constexpr DdmPaperForm kZgbDesk[] = {
    {70, "A6"}, {88, "B6 (JIS)"}, {82, "往復はがき 横"}, {73, "封筒 長形 3 号"}, {74, "封筒 長形 4 号"},
    {71, "封筒 角形 2 号"}, {272, "封筒 洋形 4 号"},
};
constexpr DdmPaperRow kZgbWideRow{kZgbWide, std::size(kZgbWide)};
constexpr DdmPaperRow kZgbDeskRow{kZgbDesk, std::size(kZgbDesk)};

constexpr ZgbDriverRow kZgbDrivers[] = {
    {"Varendo ZGB 8100 PCL", kZgbWideRow}, {"Varendo ZGB 8200 PCL", kZgbWideRow},
    {"Varendo ZGB 8300 PCL", kZgbWideRow}, {"Varendo ZGB 6100 PCL", kZgbDeskRow},
    {"Varendo ZGB 6200 PCL", kZgbDeskRow}, {"Varendo ZGB 6300 PCL", kZgbDeskRow},
    {"Varendo ZGB 4100 PCL", kZgbDeskRow}, {"Zorvek ZGB 5100 PCL", kZgbWideRow},
    {"Zorvek ZGB 3100 PCL", kZgbDeskRow},
};

constexpr DdmPaperForm kZgbUser[] = {{262, "ユーザー定義1"}, {263, "ユーザー定義2"}, {264, "ユーザー定義3"},
                                     {265, "ユーザー定義4"}, {266, "ユーザー定義5"}};

struct Prefix {
  const char* driver;
  const char* prefix;
};
constexpr Prefix kZgbPrefixes[] = {
    {"Varendo ZGB 8100 PCL", "ZGB8100 "}, {"Varendo ZGB 8200 PCL", "ZGB8200 "},
    {"Varendo ZGB 8300 PCL", "ZGB8300 "}, {"Varendo ZGB 6100 PCL", "ZGB6100 "},
    {"Varendo ZGB 6200 PCL", "ZGB6200 "}, {"Varendo ZGB 6300 PCL", "ZGB6300 "},
    {"Varendo ZGB 4100 PCL", "ZGB4100 "}, {"Zorvek ZGB 5100 PCL", "ZV5100 "},
    {"Zorvek ZGB 3100 PCL", "ZV3100 "},
};

struct Threshold {
  const char* driver;
  int threshold;
};
constexpr Threshold kTrayShift[] = {{"Varendo ZGB 8100 PCL", 8}, {"Varendo ZGB 8200 PCL", 8},
                                    {"Varendo ZGB 8300 PCL", 8}, {"Varendo ZGB 6100 PCL", 6},
                                    {"Zorvek ZGB 5100 PCL", 6}};

PaperFormRules MakeRules(const PaperFamilyRow* families, size_t n, WORD generic, const WORD* special, size_t ns,
                         const WORD* keep, size_t nk) {
  PaperFormRules r;
  r.families = families;
  r.familyCount = n;
  r.generic = generic;
  r.specialFamilies = special;
  r.specialFamilyCount = ns;
  r.keepModels = keep;
  r.keepModelCount = nk;
  return r;
}

}  // namespace

const PaperFormRules& PaperRules1() {
  static const PaperFormRules r = MakeRules(kFamilies1, std::size(kFamilies1), 0xFFFE, kSpecial1,
                                            std::size(kSpecial1), kKeep1, std::size(kKeep1));
  return r;
}

const PaperFormRules& PaperRules2() {
  static const PaperFormRules r = MakeRules(kFamilies2, std::size(kFamilies2), 0xFFFE, kSpecial2,
                                            std::size(kSpecial2), kKeep2, std::size(kKeep2));
  return r;
}

DdmPaperRow FlatPaperList() { return {kFlat, std::size(kFlat)}; }
DdmPaperRow OemDefaultPaperRow() { return {kOemDefault, std::size(kOemDefault)}; }
DdmPaperRow TrayPaperList() { return {kTray, std::size(kTray)}; }

const DdmValuePair* TrayStoredMap(LONG* count) {
  *count = static_cast<LONG>(std::size(kTrayMap));
  return kTrayMap;
}

const DdmValuePair* ZgbPaperMap(LONG* count) {
  *count = static_cast<LONG>(std::size(kZgbMap));
  return kZgbMap;
}

const ZgbDriverRow* ZgbDriverPapers(const std::string& driverName) {
  for (const ZgbDriverRow& r : kZgbDrivers)
    if (driverName == r.driver) return &r;
  return nullptr;
}

DdmPaperRow ZgbUserPapers() { return {kZgbUser, std::size(kZgbUser)}; }

const char* ZgbFormPrefix(const std::string& driverName) {
  for (const Prefix& p : kZgbPrefixes)
    if (driverName == p.driver) return p.prefix;
  return nullptr;
}

int ZgbTrayThreshold(const std::string& driverName) {
  for (const Threshold& t : kTrayShift)
    if (driverName == t.driver) return t.threshold;
  return 0;
}

const char* HalftoneSingleTargetDriver() {
  static const std::string name = catalogue::DriverName(catalogue::kLayoutRZ1340, 0);
  return name.c_str();
}

}  // namespace ddmcb
