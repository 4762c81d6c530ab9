// Font names: the PostScript names of the installed font families, read from their "name" tables, and the
// family name that a PostScript name in a document stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TNameRecord {
  uint16_t platformID = 0, encodingID = 0, languageID = 0, nameID = 0, length = 0, offset = 0;
};

struct TNameTableHeader {
  uint16_t format = 0, count = 0, stringOffset = 0;
  std::vector<TNameRecord> nameRecord;
};

// Readers over a table's bytes (big-endian); each advances p and fails, leaving the value, past end.
bool readUSHORT(const uint8_t*& p, const uint8_t* end, uint16_t& value);
bool readNameRecord(const uint8_t*& p, const uint8_t* end, TNameRecord& record);
bool readNameTableHeader(const uint8_t*& p, const uint8_t* end, TNameTableHeader& header);
// length bytes at p as characters: one byte each, or with wide the low byte of each 16-bit unit.
std::u16string readStr(const uint8_t* p, const uint8_t* end, uint16_t length, bool wide);

// The PostScript name (first record with name id 6) of a "name" table; empty without one.
std::u16string postscriptNameOfTable(const std::vector<uint8_t>& table);

// The table tag of a four-character table name, first character in the low byte; 0 (the whole font file)
// for a name of any other length.
uint32_t fontTableTag(const std::u16string& name);
// Copies size bytes of a table of the font that serves family, from offset, into buffer; with no buffer or
// size 0 answers the table's size. Answers the bytes copied, or -1 when the font or table is missing.
long GetFontData(const std::u16string& family, const std::u16string& table, uint32_t offset, void* buffer,
                 uint32_t size);

// The PostScript name of an installed family, or empty.
std::u16string getPostscriptName(const std::u16string& fontName);

class TFontNameList {
 public:
  struct Entry {
    std::u16string winName;
    std::u16string postscriptName;
    std::vector<std::u16string> otherNames;  // further names of the family (other languages)
  };
  // The installed families, each with its PostScript name.
  TFontNameList();
  explicit TFontNameList(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  int getSize() const { return int(entries_.size()); }
  // Throw std::out_of_range for an index outside the list.
  const std::u16string& getPostscriptName(int index) const { return entries_.at(size_t(index)).postscriptName; }
  const std::u16string& getWindowsFontName(int index) const { return entries_.at(size_t(index)).winName; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// The family name for a family or PostScript name: name itself when a family is named so, else the family
// carrying that PostScript name (letter case counts), else name unchanged.
std::u16string GetFontNameWindows(const std::u16string& name, const TFontNameList& list);
// The same over the installed families, listed once per run.
std::u16string GetFontNameWindows(const std::u16string& name);
