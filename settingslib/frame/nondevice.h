// The non-device block: the fax job settings kept outside the device mode, with the module's TMBINFO and
// SP information sections behind it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/win/types.h"

// Body size of a driver data version in the wide (Windows NT) or single-byte form; 0 for a version without
// a block.
DWORD NonDevBodySize(DWORD version, bool wide);

// Header sizes: the block's own and that of a section.
inline constexpr DWORD NonDevHeaderSize(bool wide) { return wide ? 24 : 16; }
inline constexpr DWORD NonDevSectionHeaderSize(bool wide) { return wide ? 20 : 12; }

// Versions from this one on carry the SP information section.
inline constexpr DWORD kNonDevSpInfoVersion = 0x5200;

// Appends a section: its tag (zero-padded, UTF-16 in the wide form), the length and the data.
void AppendNonDevSection(std::vector<BYTE>& out, const char* tag, bool wide, const BYTE* data, DWORD length);

// A field of the non-device record: its item, kind, size (bytes, or characters of a text) and offsets in
// the wide and single-byte forms.
struct NonDevField {
  enum Kind { kByte, kWord, kLong, kDword, kText };
  DWORD item;
  Kind kind;
  int size;
  size_t wideAt;
  size_t narrowAt;
};

// Every field in record order; a version holds those that end within its single-byte body size.
std::span<const NonDevField> NonDevFields();

struct NonDevBlockParts {
  // A section by position: whether its tag is TMBINFO, or SPINFO (recognised from kNonDevSpInfoVersion on).
  struct Section {
    bool present = false;
    bool tmb = false;
    bool sp = false;
    std::span<const BYTE> data;
  };
  bool wide = false;
  DWORD version = 0;
  std::span<const BYTE> body;
  // The section right after the record, and the one right after that.
  Section first, second;
  // By tag: TMBINFO as the first section; SPINFO as the first, or as the second behind TMBINFO.
  bool hasTmb = false;
  std::span<const BYTE> tmb;
  bool hasSp = false;
  std::span<const BYTE> sp;
};

// Splits a client's block (single-byte form when it starts with the single-byte tag). False when its body
// size is not the one of its version, or the first section, or a section behind TMBINFO, runs past the
// block; other bytes behind the sections are ignored.
bool ParseNonDevBlock(const BYTE* block, size_t size, NonDevBlockParts* out);
