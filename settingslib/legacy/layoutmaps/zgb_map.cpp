/*
 * Turns a driver's name, version text and type into a layout code, and translates the drivers'
 * paper and source codes through fixed pair tables. ZgbClassify writes its result into the thread
 * stores that the caller passes in, so each map keeps its own current layout. The size and
 * code-mapping functions hold no state and work from their arguments alone. FindFormName stands
 * apart: it searches a form list the caller has already read.
 */
#include "settingslib/legacy/layoutmaps/zgb_map.h"

#include <strings.h>

#include "platform/spool/winspool.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/zgb_internal.h"

namespace {


// The names of the label and colour printers whose drivers use layout 202 whatever their type.
constexpr const char* kLayout202Names[] = {"Lumeo Label Printer", "QV Color Printer"};

}  // namespace

int ZgbClassify(ZgbStores& s, const char* driverName, const char* versionText, int driverType, int* codeOut) {
  unsigned char c0 = VersionChar(versionText, 0), c2 = VersionChar(versionText, 2), c4 = VersionChar(versionText, 4);
  int32_t* layout = s.layout.Get();
  int code, lowest = 0;
  // The name test comes before the type tests, so these printers get 202 for any type; lowest
  // stays 0 and the version cannot refuse them.
  if (IsLeadingPartOf(driverName, kLayout202Names[0]) || IsLeadingPartOf(driverName, kLayout202Names[1])) {
    code = 202;
  } else if (driverType == 1) {
    // Version characters are compared one by one: 0.6 gives 1, which is below lowest and refused,
    // while 0.7 gives 2.
    code = c0 == '0' && c2 < '7' ? 1 : 2;
    lowest = 2;
  } else if (driverType == 2 || driverType == 3) {
    // Version 3.2 gives 101, 3.3 gives 102, 4.0 gives 101 again, and 3.1 falls to 100, which is
    // refused.
    if (c0 > '3' || (c0 == '3' && c2 == '2')) code = 101;
    else if (c0 == '3' && c2 >= '3') code = 102;
    else code = 100;
    lowest = 101;
  } else if (driverType == 5) {
    // The fifth character decides within 3.6: 3.6.0 gives 201 and 3.6.1 gives 202.
    code = c0 < '3' || c2 < '6' || (c2 == '6' && c4 < '1') ? 201 : 202;
    lowest = 201;
  } else if (driverType == 6) {
    code = 300;
  } else if (driverType == 7) {
    code = 400;
  } else {
    // A type without layouts of its own keeps the thread's layout code and becomes the thread's type.
    *s.driverType.Get() = driverType;
    if (codeOut) *codeOut = *layout;
    return 1;
  }
  *layout = code;
  // A refused code is already stored at this point, but the thread's driver type keeps its earlier
  // value.
  if (code < lowest) return 0;
  *s.driverType.Get() = driverType;
  if (codeOut) *codeOut = code;
  return 1;
}

namespace {

constexpr lmap::CodePair kSource[] = {{7, 1}, {4, 12}, {1, 2}, {3, 3}, {2, 4}, {257, 5}, {258, 17}, {260, 15}};
constexpr lmap::CodePair kOutPaper95[] = {
    {8, 2},    {12, 3},   {9, 4},    {13, 5},   {11, 6},   {43, 7},   {261, 30}, {1, 9},    {5, 11},   {3, 12},  {261, 31},
    {260, 15}, {268, 32}, {269, 33}, {270, 34}, {271, 35}, {262, 18}, {263, 19}, {264, 20}, {265, 21}, {266, 22}};
constexpr lmap::CodePair kOutPaperNT5[] = {
    {8, 2},    {12, 3},   {9, 4},    {13, 5},   {11, 6},   {43, 7},   {261, 30}, {1, 9},    {5, 11},   {3, 12},   {260, 15},
    {268, 32}, {269, 33}, {270, 34}, {271, 35}, {262, 18}, {263, 19}, {264, 20}, {265, 21}, {266, 22}, {267, 1}, {15, 23},
    {16, 24}};
// Differs from kOutPaperNT5 in one pair: 261 gives 31 here and 30 there. A change to any other
// pair belongs in both tables.
constexpr lmap::CodePair kOutPaperNT[] = {
    {8, 2},    {12, 3},   {9, 4},    {13, 5},   {11, 6},   {43, 7},   {261, 31}, {1, 9},    {5, 11},   {3, 12},   {260, 15},
    {268, 32}, {269, 33}, {270, 34}, {271, 35}, {262, 18}, {263, 19}, {264, 20}, {265, 21}, {266, 22}, {267, 1}, {15, 23},
    {16, 24}};

}  // namespace

int ZgbTotalSize(int code, const int (&sizes)[4]) {
  // The refused codes 1 and 100 match no test here, so a thread left on one of them gets size 0.
  if (code == 2 || code == 101 || code == 102) return sizes[0];
  if (code == 201) return sizes[1];
  if (code == 202 || code == 300) return sizes[2];
  return code == 400 ? sizes[3] : 0;
}

int ZgbMapPaperSource(int code) { return lmap::MapCode(kSource, code, 0); }

int ZgbMapOutPaper95(int code, int driverType, int none) {
  int r = lmap::MapCode(kOutPaper95, code, none);
  // The table gives 30 for 261; types other than 5 get 31 instead, the same split that the two NT
  // tables make.
  return r == 30 && driverType != 5 ? 31 : r;
}

int ZgbMapOutPaperNT(int code, int driverType) {
  // Code 0 gives 1, whereas a code absent from the tables gives 0.
  if (code == 0) return 1;
  return driverType == 5 ? lmap::MapCode(kOutPaperNT5, code, 0) : lmap::MapCode(kOutPaperNT, code, 0);
}

int FindFormName(const char* name, const FORM_INFO_1A* forms, DWORD count) {
  // A null name or list skips the loop and gives count + 1, so callers must compare with the count
  // and not with 0. With three forms, a match on the second gives 2 and no match gives 4.
  for (DWORD i = 0; name && forms && i < count; ++i)
    if (forms[i].pName && strcasecmp(forms[i].pName, name) == 0) return static_cast<int>(i + 1);
  return static_cast<int>(count + 1);
}
