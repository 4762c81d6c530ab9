/*
 * Builds and splits the non-device block: a tag, the version and the body size, a record with
 * fixed offsets, then tagged sections that each carry their own length. Building reads the
 * record's items through GetData into a zeroed buffer, cuts that to the size of the version and
 * puts the module's sections behind it. Splitting walks the same layout and hands out spans into
 * the caller's bytes. Both directions take the body size from one table, so a version missing
 * there can be neither built nor parsed. Bit 0x200 of osCode_ selects the wide form when building;
 * when parsing, the leading tag does.
 */
#include "settingslib/frame/nondevice.h"

#include <cstring>
#include <string>

#include "platform/win/memory.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/printer_object.h"

namespace {

struct SizeRow {
  DWORD version;
  DWORD wide;
  DWORD narrow;
};

// Versions are matched exactly: 0x5004 has no row and so no block. Sizes never shrink from one row
// to the next, as newer versions extend the record at its end.
constexpr SizeRow kSizes[] = {
    {0x5000, 2072, 1058}, {0x5001, 2072, 1058}, {0x5002, 2072, 1058}, {0x5003, 3196, 1638}, {0x5005, 3732, 1906},
    {0x5010, 3800, 1939}, {0x5011, 3800, 1939}, {0x5020, 3800, 1939}, {0x5030, 3800, 1939}, {0x5040, 3800, 1939},
    {0x5045, 3800, 1939}, {0x5100, 3824, 1945}, {0x5110, 3824, 1945}, {0x5120, 3824, 1945}, {0x5128, 3824, 1945},
    {0x5130, 3824, 1945}, {0x5135, 3824, 1945}, {0x5140, 3824, 1945}, {0x5200, 3984, 2029}, {0x5210, 3984, 2029},
    {0x5218, 4268, 2172}, {0x5220, 4268, 2172}, {0x5230, 4276, 2174}, {0x5238, 4292, 2186}, {0x5250, 4296, 2190},
};

// The full body of the newest version in each form.
constexpr size_t kWideBody = 4296;
// BuildNonDevBlock writes every field whatever the version, so the buffer must reach the end of
// the last one: item 580 ends at 2188 + 2 = 2190. Check both constants when adding a field.
constexpr size_t kNarrowBody = 2190;

using Field = NonDevField;
constexpr auto kByte = NonDevField::kByte;
constexpr auto kWord = NonDevField::kWord;
constexpr auto kLong = NonDevField::kLong;
constexpr auto kDword = NonDevField::kDword;
constexpr auto kText = NonDevField::kText;

// A text's size counts characters, so it takes twice the bytes in the wide form: item 515, with
// 129 characters from offset 4, ends at 4 + 258 = 262 there and at 4 + 129 = 133 in the
// single-byte form, just where item 516 begins. Gaps between wide offsets are padding and stay
// zero.
constexpr Field kFields[] = {
    {514, kWord, 2, 2, 2}, {515, kText, 129, 4, 4}, {516, kWord, 2, 262, 133}, {517, kText, 41, 264, 135},
    {518, kText, 83, 346, 176}, {519, kText, 261, 512, 259}, {520, kWord, 2, 1034, 520},
    {521, kWord, 2, 1036, 522}, {522, kWord, 2, 1038, 524}, {523, kWord, 2, 1040, 526}, {524, kWord, 2, 1042, 528},
    {525, kText, 5, 1044, 530}, {526, kText, 29, 1054, 535}, {527, kWord, 2, 1112, 564},
    {528, kWord, 2, 1114, 566}, {529, kWord, 2, 1116, 568}, {530, kWord, 2, 1118, 570}, {531, kWord, 2, 1120, 572},
    {532, kWord, 2, 1122, 574}, {533, kText, 5, 1124, 576}, {534, kWord, 2, 1134, 581}, {535, kWord, 2, 1136, 583},
    {536, kText, 60, 1138, 585}, {537, kText, 21, 1258, 645}, {538, kText, 21, 1300, 666},
    {539, kText, 41, 1342, 687}, {540, kText, 41, 1424, 728}, {541, kText, 209, 1506, 769},
    {542, kText, 31, 1924, 978}, {543, kText, 31, 1986, 1009}, {544, kWord, 2, 2048, 1040},
    {545, kLong, 4, 2052, 1042}, {546, kLong, 4, 2056, 1046}, {547, kLong, 4, 2060, 1050},
    {548, kLong, 4, 2064, 1054}, {337, kText, 128, 2072, 1058}, {378, kText, 129, 2328, 1186},
    {347, kText, 25, 2586, 1315}, {289, kText, 129, 2636, 1340}, {290, kText, 129, 2894, 1469},
    {415, kWord, 2, 3152, 1598}, {416, kWord, 2, 3154, 1600}, {417, kWord, 2, 3156, 1602},
    {418, kWord, 2, 3158, 1604}, {419, kWord, 2, 3160, 1606}, {420, kWord, 2, 3162, 1608},
    {421, kWord, 2, 3164, 1610}, {422, kWord, 2, 3166, 1612}, {423, kWord, 2, 3168, 1614},
    {424, kWord, 2, 3170, 1616}, {425, kWord, 2, 3172, 1618}, {426, kWord, 2, 3174, 1620},
    {427, kWord, 2, 3176, 1622}, {428, kWord, 2, 3178, 1624}, {429, kWord, 2, 3180, 1626},
    {430, kWord, 2, 3182, 1628}, {431, kWord, 2, 3184, 1630}, {432, kWord, 2, 3186, 1632},
    {433, kWord, 2, 3188, 1634}, {434, kWord, 2, 3190, 1636}, {549, kDword, 4, 3200, 1639},
    {550, kWord, 2, 3204, 1643}, {551, kText, 261, 3206, 1645}, {552, kText, 29, 3732, 1906},
    {1043, kWord, 2, 3790, 1935}, {1044, kWord, 2, 3792, 1937}, {553, kByte, 1, 3800, 1939},
    {554, kByte, 1, 3808, 1940}, {555, kWord, 2, 3816, 1941}, {556, kWord, 2, 3818, 1943},
    {557, kText, 29, 3824, 1945}, {558, kWord, 2, 3888, 1974}, {559, kWord, 2, 3890, 1976},
    {560, kText, 31, 3892, 1978}, {561, kDword, 4, 3960, 2009}, {562, kDword, 4, 3964, 2013},
    {563, kDword, 4, 3968, 2017}, {564, kDword, 4, 3972, 2021}, {565, kDword, 4, 3976, 2025},
    {566, kDword, 4, 3980, 2029}, {567, kDword, 4, 3984, 2033}, {568, kText, 129, 3992, 2037},
    {569, kWord, 2, 4256, 2166}, {570, kDword, 4, 4260, 2168}, {571, kByte, 1, 4268, 2172},
    {572, kByte, 1, 4269, 2173}, {573, kWord, 2, 4276, 2174}, {574, kWord, 2, 4278, 2176},
    {575, kWord, 2, 4280, 2178}, {576, kWord, 2, 4282, 2180}, {577, kWord, 2, 4284, 2182},
    {578, kWord, 2, 4286, 2184}, {579, kWord, 2, 4288, 2186}, {580, kWord, 2, 4290, 2188},
};

void Put32(std::vector<BYTE>& out, DWORD v) {
  // The bytes go out in the machine's own order, which on a little-endian target is the order
  // ParseNonDevBlock reads back.
  BYTE b[4];
  std::memcpy(b, &v, 4);
  out.insert(out.end(), b, b + 4);
}

// A tag as its header holds it: zero-padded to 8 bytes, or UTF-16 zero-padded to 16.
std::vector<BYTE> TagBytes(const char* tag, bool wide) {
  // The loop does not check the length, so a tag may have at most 8 characters. In the wide form
  // only the low byte of each unit is written, which limits tags to plain ASCII.
  std::vector<BYTE> b(wide ? 16 : 8, 0);
  for (size_t i = 0; tag[i]; ++i) {
    if (wide)
      b[2 * i] = static_cast<BYTE>(tag[i]);
    else
      b[i] = static_cast<BYTE>(tag[i]);
  }
  return b;
}

bool TagIs(const BYTE* at, const char* tag, bool wide) {
  std::vector<BYTE> t = TagBytes(tag, wide);
  // Compares the padding too, so a longer tag with the same start does not match. The caller must
  // make sure that 8 or 16 bytes can be read here.
  return std::memcmp(at, t.data(), t.size()) == 0;
}

}  // namespace

std::span<const NonDevField> NonDevFields() { return kFields; }

DWORD NonDevBodySize(DWORD version, bool wide) {
  for (const SizeRow& r : kSizes)
    if (r.version == version) return wide ? r.wide : r.narrow;
  return 0;
}

void AppendNonDevSection(std::vector<BYTE>& out, const char* tag, bool wide, const BYTE* data, DWORD length) {
  std::vector<BYTE> t = TagBytes(tag, wide);
  out.insert(out.end(), t.begin(), t.end());
  Put32(out, length);
  if (data && length) out.insert(out.end(), data, data + length);
}

// The spans point into the block, which must outlive the result. After a false return the parts
// may be half filled and are not to be used.
bool ParseNonDevBlock(const BYTE* block, size_t size, NonDevBlockParts* out) {
  if (!block || !out) return false;
  *out = {};
  const bool narrow = size >= 8 && TagIs(block, "NDEV001", false);
  const bool wide = !narrow;
  const size_t header = NonDevHeaderSize(wide);
  if (size < header) return false;
  const size_t tagSize = wide ? 16 : 8;
  out->wide = wide;
  out->version = le::Get32(block + tagSize);
  const DWORD body = le::Get32(block + tagSize + 4);
  // The size was checked against the header above, so the subtraction cannot wrap. In the
  // single-byte form, version 0x5000 needs a body of exactly 1058 bytes and thus a block of at
  // least 16 + 1058 = 1074.
  if (body == 0 || body != NonDevBodySize(out->version, wide) || body > size - header) return false;
  out->body = {block + header, body};
  size_t at = header + body;
  const size_t sectionHeader = NonDevSectionHeaderSize(wide);
  // Up to two sections by position. The first must lie within the block, and so must one behind TMBINFO;
  // anything else behind the first is only a section when it fits.
  NonDevBlockParts::Section* slots[] = {&out->first, &out->second};
  for (int step = 0; step < 2 && at < size; ++step) {
    const bool strict = step == 0 || out->first.tmb;
    // The order matters: the length field is read only once a whole section header is known to lie
    // in the block, and the length is compared with what remains, so a huge value cannot overflow
    // a sum.
    const bool fits = size - at >= sectionHeader && le::Get32(block + at + tagSize) <= size - at - sectionHeader;
    if (!fits) {
      if (strict) return false;
      break;
    }
    NonDevBlockParts::Section& s = *slots[step];
    const DWORD length = le::Get32(block + at + tagSize);
    s.present = true;
    s.data = {block + at + sectionHeader, length};
    s.tmb = TagIs(block + at, "TMBINFO", wide);
    s.sp = out->version >= kNonDevSpInfoVersion && TagIs(block + at, "SPINFO", wide);
    at += sectionHeader + length;
  }
  if (out->first.tmb) {
    out->hasTmb = true;
    out->tmb = out->first.data;
  }
  const NonDevBlockParts::Section* sp =
      out->first.sp ? &out->first : (out->first.tmb && out->second.sp ? &out->second : nullptr);
  if (sp) {
    out->hasSp = true;
    out->sp = sp->data;
  }
  return true;
}

DWORD CDrvQvBase::GetNonDevBlockSize(DWORD* version) {
  // Starts at 0, a version without a row, so an item that GetData leaves unset ends as size 0 and
  // no block is built.
  int value = 0;
  GetData(&value, 257);
  if (version) *version = static_cast<DWORD>(value);
  return NonDevBodySize(static_cast<DWORD>(value), (osCode_ & 0x200) != 0);
}

// Without a session or the module function it appends nothing and still returns true; false means
// only that data was announced but could not be fetched.
bool CDrvQvBase::AppendTmbSection(std::vector<BYTE>& out) {
  const bool wide = (osCode_ & 0x200) != 0;
  CDdmDllAdapter* a = ModuleAdapter();
  auto get = a && a->session() ? a->functions().GetTMBData : nullptr;
  if (!get) return true;
  DWORD size = 0;
  std::vector<BYTE> data;
  // The first call passes no buffer and asks for the size. Any answer other than "buffer too
  // small" leaves the data empty, and a section of length 0 is written.
  if (get(a->session(), &size, nullptr) == kDdmBufferTooSmall) {
    data.assign(size, 0);
    DWORD got = size;
    if (get(a->session(), &got, data.data()) != kDdmOk) return false;
    // The second call may report another size; the smaller one counts, so the section never claims
    // bytes beyond the buffer.
    data.resize(std::min(got, size));
  }
  AppendNonDevSection(out, "TMBINFO", wide, data.data(), static_cast<DWORD>(data.size()));
  return true;
}

// Both outputs are cleared first and set only on success; the caller then owns the memory handle.
// A wide block of version 0x5200 takes 24 + 3984 = 4008 bytes before its sections.
int CDrvQvBase::BuildNonDevBlock(HGLOBAL* block, DWORD* size) {
  if (block) *block = 0;
  if (size) *size = 0;
  if (!block || !size) return 0;
  DWORD version = 0;
  const DWORD bodySize = GetNonDevBlockSize(&version);
  if (!bodySize) return 0;
  const bool wide = (osCode_ & 0x200) != 0;

  // Sized for the newest version, so the loop can fill fields an older version does not have; the
  // cut to bodySize below drops them.
  std::vector<BYTE> body(wide ? kWideBody : kNarrowBody, 0);
  // The record starts with the low 16 bits of the version, which is why the first field lies at
  // offset 2.
  const WORD v16 = static_cast<WORD>(version);
  std::memcpy(body.data(), &v16, 2);
  for (const Field& f : kFields) {
    BYTE* at = body.data() + (wide ? f.wideAt : f.narrowAt);
    switch (f.kind) {
      case kByte: {
        BYTE b = 0;
        if (GetData(&b, f.item)) *at = b;
        break;
      }
      case kWord: {
        WORD w = 0;
        if (GetData(&w, f.item)) std::memcpy(at, &w, 2);
        break;
      }
      case kLong: {
        long l = 0;
        if (GetData(&l, f.item)) {
          // A long can be 8 bytes on some platforms, while the record keeps 4.
          const LONG l32 = static_cast<LONG>(l);
          std::memcpy(at, &l32, 4);
        }
        break;
      }
      case kDword: {
        DWORD d = 0;
        if (GetData(&d, f.item)) std::memcpy(at, &d, 4);
        break;
      }
      case kText:
        if (wide) {
          // The whole slot is copied, not just the text, so its length stays fixed: item 525 with
          // 5 characters fills 10 bytes here and 5 in the single-byte form.
          std::u16string text(static_cast<size_t>(f.size), u'\0');
          if (GetData(text.data(), f.size, f.item)) std::memcpy(at, text.data(), text.size() * 2);
        } else {
          std::string text(static_cast<size_t>(f.size), '\0');
          if (GetData(text.data(), f.size, f.item)) std::memcpy(at, text.data(), text.size());
        }
        break;
    }
  }

  std::vector<BYTE> out;
  std::vector<BYTE> tag = TagBytes("NDEV001", wide);
  out.insert(out.end(), tag.begin(), tag.end());
  Put32(out, version);
  Put32(out, bodySize);
  out.insert(out.end(), body.begin(), body.begin() + bodySize);
  if (!AppendTmbSection(out)) return 0;
  // Older versions end after TMBINFO. From this version on the section is always written, with
  // length 0 when there is no adapter or nothing stored.
  if (version >= kNonDevSpInfoVersion) {
    std::vector<BYTE> sp;
    if (CDdmDllAdapter* a = ModuleAdapter()) {
      DWORD spSize = 0;
      const int asked = a->GetSpInfo(&spSize, nullptr);
      if (asked == kDdmBufferTooSmall) {
        sp.assign(spSize, 0);
        DWORD got = spSize;
        if (a->GetSpInfo(&got, sp.data()) != kDdmOk) return 0;
        sp.resize(std::min(got, spSize));
      } else if (asked != kDdmOk) {
        return 0;  // a stored record that cannot be read is not an empty one
      }
    }
    AppendNonDevSection(out, "SPINFO", wide, sp.data(), static_cast<DWORD>(sp.size()));
  }

  // GHND gives movable, zeroed memory, so it must be locked to get an address and is unlocked
  // again before the handle is passed on.
  HGLOBAL mem = GlobalAlloc(GHND, out.size());
  BYTE* p = mem ? static_cast<BYTE*>(GlobalLock(mem)) : nullptr;
  if (!p) {
    if (mem) GlobalFree(mem);
    return 0;
  }
  std::memcpy(p, out.data(), out.size());
  GlobalUnlock(mem);
  *block = mem;
  *size = static_cast<DWORD>(out.size());
  return 1;
}

int CDrvQvBase::BuildTmbInfoBlock(BYTE** block, DWORD* size) {
  if (block) *block = nullptr;
  if (size) *size = 0;
  if (!block || !size) return 0;
  std::vector<BYTE> out;
  if (!AppendTmbSection(out)) return 0;
  // A module without the function gives a bare section.
  if (out.empty()) AppendNonDevSection(out, "TMBINFO", (osCode_ & 0x200) != 0, nullptr, 0);
  // Handed to the caller as a plain array, to be released with delete[].
  auto* p = new (std::nothrow) BYTE[out.size()];
  if (!p) return 0;
  std::memcpy(p, out.data(), out.size());
  *block = p;
  *size = static_cast<DWORD>(out.size());
  return 1;
}
