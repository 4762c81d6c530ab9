// Font substitution tables (TrueType face -> device font pairs) in their packed stored forms, and the
// printer's font list that packing consults.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/types.h"

inline constexpr DWORD kFontCheckPending = 4096;
inline constexpr DWORD kFontCheckAccepted = 3;
inline constexpr size_t kFontNameMax = 254;

class CPrinterFontName {
 public:
  CPrinterFontName(std::string face, DWORD type) : face_(std::move(face)), type_(type) {}
  const std::string& face() const { return face_; }
  DWORD type() const { return type_; }
  void AddType(DWORD type) { type_ |= type; }

 private:
  std::string face_;
  [[maybe_unused]] DWORD flags_[2] = {0, 0};
  DWORD type_ = 0;  // 1 raster, 2 device, 4 TrueType
  std::string second_;
};

class CPrinterFontList {
 public:
  CPrinterFontList();
  // Fills the list once from a device context of the printer.
  void Enumerate(const std::string& printerName);
  const std::vector<std::unique_ptr<CPrinterFontName>>& fonts() const { return fonts_; }
  void Add(std::string face, DWORD type) { fonts_.push_back(std::make_unique<CPrinterFontName>(std::move(face), type)); }
  bool wide() const { return wide_; }

  // Per enumeration: the face reported just before.
  struct EnumContext {
    CPrinterFontList* list;
    std::string lastFace;
  };

 private:
  std::vector<std::unique_ptr<CPrinterFontName>> fonts_;
  std::string printerName_;
  bool wide_ = true;
};

class CFontSubstEntry {
 public:
  CFontSubstEntry(std::string printerName, std::string face, std::string device);
  virtual ~CFontSubstEntry() = default;
  // Size of the packed bytes when the entry is accepted, else 0.
  size_t GetPacked(CPrinterFontList& fonts, const BYTE** bytes);
  const std::string& face() const { return face_; }
  const std::string& device() const { return device_; }

 private:
  std::string printerName_, face_, device_;
  std::vector<BYTE> packed_;
  DWORD check_ = kFontCheckPending;
};

class CFontSubstEntryList {
 public:
  void Append(std::unique_ptr<CFontSubstEntry> e) { entries_.push_back(std::move(e)); }
  CFontSubstEntry* At(size_t i) const { return i < entries_.size() ? entries_[i].get() : nullptr; }
  size_t Count() const { return entries_.size(); }

 private:
  std::vector<std::unique_ptr<CFontSubstEntry>> entries_;
};

class CFontSubstTable {
 public:
  // Parses a packed table of `size` bytes (ANSI, or UTF-16 when `wide`); nothing is read past `size`.
  CFontSubstTable(const std::string& printerName, const BYTE* data, size_t size, bool wide);
  // Built once and kept; null with size 0 for a table without entries.
  const BYTE* Pack(size_t* size);
  const CFontSubstEntryList& entries() const { return entries_; }

 private:
  std::string printerName_;
  std::vector<BYTE> packed_;
  bool packedMade_ = false;
  CFontSubstEntryList entries_;
  bool wide_;
  CPrinterFontList fonts_;
};
