/*
 * Finds the PostScript names of the installed font families and maps such a name back to its
 * family. GetFontData copies a table out of a family's font file; getPostscriptName calls it first
 * for the size and then for the bytes, and postscriptNameOfTable parses them with readers that
 * move one shared pointer. A default-constructed TFontNameList does this for each installed
 * family, which makes it costly, so the one-argument GetFontNameWindows keeps a single list.
 */
#include "printprog/render/uPostScriptLib.h"

#include <algorithm>
#include <cstring>

#include "platform/text/text.h"
#include "printprog/render/uFont.h"
#include "printprog/session/uLog.h"

namespace {

const char16_t* const kLoc = u"uPostScriptLib";

// Reverses the four bytes: "name" arrives as 0x656D616E and leaves as 0x6E616D65, first character
// highest.
uint32_t toSfntTag(uint32_t gdiTag) {
  return (gdiTag & 0xFF) << 24 | (gdiTag >> 8 & 0xFF) << 16 | (gdiTag >> 16 & 0xFF) << 8 | gdiTag >> 24;
}

}  // namespace

bool readUSHORT(const uint8_t*& p, const uint8_t* end, uint16_t& value) {
  if (!p || end - p < 2) return false;
  value = uint16_t(p[0] << 8 | p[1]);
  p += 2;
  return true;
}

bool readNameRecord(const uint8_t*& p, const uint8_t* end, TNameRecord& r) {
  // The reads follow the record's layout in the table, and && keeps them in that order and stops
  // at the first that fails.
  return readUSHORT(p, end, r.platformID) && readUSHORT(p, end, r.encodingID) &&
         readUSHORT(p, end, r.languageID) && readUSHORT(p, end, r.nameID) && readUSHORT(p, end, r.length) &&
         readUSHORT(p, end, r.offset);
}

bool readNameTableHeader(const uint8_t*& p, const uint8_t* end, TNameTableHeader& h) {
  if (!readUSHORT(p, end, h.format) || !readUSHORT(p, end, h.count) || !readUSHORT(p, end, h.stringOffset))
    return false;
  h.nameRecord.clear();
  // A count larger than the table can hold ends in a failed read, as each record takes 12 bytes,
  // so the table's size limits the list.
  for (uint16_t i = 0; i < h.count; ++i) {
    TNameRecord r;
    if (!readNameRecord(p, end, r)) return false;
    h.nameRecord.push_back(r);
  }
  return true;
}

std::u16string readStr(const uint8_t* p, const uint8_t* end, uint16_t length, bool wide) {
  std::u16string s;
  if (!p || end < p) return s;
  const size_t avail = size_t(end - p);
  if (wide) {
    // Both bytes of a pair must lie within length and the table; an odd last byte is dropped, so
    // length 5 gives two characters.
    for (size_t i = 0; i + 1 < length && i + 1 < avail; i += 2) s.push_back(char16_t(p[i + 1]));
  } else {
    for (size_t i = 0; i < length && i < avail; ++i) s.push_back(char16_t(p[i]));
  }
  return s;
}

std::u16string postscriptNameOfTable(const std::vector<uint8_t>& table) {
  const uint8_t* p = table.data();
  const uint8_t* end = p + table.size();
  TNameTableHeader h;
  if (!readNameTableHeader(p, end, h)) return {};
  for (const TNameRecord& r : h.nameRecord) {
    if (r.nameID != 6) continue;
    // Record offsets count from the string area, not from the table's start. An offset exactly at
    // the table's end passes the check below and reads as an empty string.
    const size_t at = size_t(h.stringOffset) + r.offset;
    if (at > table.size()) return {};
    return readStr(table.data() + at, end, r.length, r.encodingID != 0);
  }
  return {};
}

uint32_t fontTableTag(const std::u16string& name) {
  if (name.size() != 4) return 0;
  return uint32_t(uint8_t(name[0])) | uint32_t(uint8_t(name[1])) << 8 | uint32_t(uint8_t(name[2])) << 16 |
         uint32_t(uint8_t(name[3])) << 24;
}

long GetFontData(const std::u16string& family, const std::u16string& table, uint32_t offset, void* buffer,
                 uint32_t size) {
  std::string file;
  int index = 0;
  if (!matchFontFile(family, file, index)) return -1;
  const uint32_t tag = fontTableTag(table);
  std::vector<uint8_t> bytes;
  if (!loadFontTable(file, index, tag ? toSfntTag(tag) : 0, bytes)) return -1;
  if (offset > bytes.size()) return -1;
  const size_t left = bytes.size() - offset;
  if (!buffer || size == 0) return long(left);
  // A request beyond the end is shortened: 20 bytes from offset 90 of a 100-byte table copies 10.
  const size_t n = std::min<size_t>(left, size);
  std::memcpy(buffer, bytes.data() + offset, n);
  return long(n);
}

std::u16string getPostscriptName(const std::u16string& fontName) {
  const long size = GetFontData(fontName, u"name", 0, nullptr, 0);
  if (size <= 0) return {};
  std::vector<uint8_t> table(size_t(size), 0);
  // A second answer that differs from the first means the buffer is not the whole table, so it is
  // discarded.
  if (GetFontData(fontName, u"name", 0, table.data(), uint32_t(size)) != size) return {};
  return postscriptNameOfTable(table);
}

TFontNameList::TFontNameList() {
  lmp::log.start(kLoc, u"TFontNameList.Create.");
  for (TInstalledFamily& f : installedFontFamilies()) entries_.push_back({f.name, {}, std::move(f.otherNames)});
  // Sorted by family name, so when several families carry one PostScript name, the lookup answers
  // the first by that order.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.winName < b.winName; });
  // The :: is needed: the member getPostscriptName(int) hides the free function inside the class.
  for (Entry& e : entries_) e.postscriptName = ::getPostscriptName(e.winName);
  lmp::log.fin(kLoc, u"TFontNameList.Create.");
}

std::u16string GetFontNameWindows(const std::u16string& name, const TFontNameList& list) {
  // Only the family names: a name in another language comes back unchanged unless a family carries it as
  // its PostScript name.
  for (const TFontNameList::Entry& e : list.entries())
    if (e.winName == name) return name;
  // A separate pass, so that a family's own name wins over an equal PostScript name earlier in the
  // list.
  for (const TFontNameList::Entry& e : list.entries())
    if (e.postscriptName == name) return e.winName;
  return name;
}

std::u16string GetFontNameWindows(const std::u16string& name) {
  static const TFontNameList fontNameList;
  return GetFontNameWindows(name, fontNameList);
}
