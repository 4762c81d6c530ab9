/*
 * Parses stored tables of face and device name pairs, ANSI or UTF-16, into entries held as ANSI
 * strings, and packs them again on request. The table's constructor does the parsing; Pack asks
 * each entry for its bytes, joins them in stored order and appends a terminator. A font list owned
 * by the table supplies the system's character width and collects the printer's fonts through a
 * GDI callback.
 */
#include "settingslib/ddm/ddm_fonts.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/wingdi.h"
#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_sys.h"

namespace {

int EnumPrinterFontProc(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM param);

std::string CutName(std::string s) {
  if (s.size() > kFontNameMax) s.resize(kFontNameMax);
  return s;
}

}  // namespace

CPrinterFontList::CPrinterFontList() {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  // Bit 0x100 marks the Windows 9x codes: 0x102 gives false, while 0x204 and 0xA00 give true.
  wide_ = (OsVersionCodeOf(os.dwPlatformId, os.dwMajorVersion, os.dwMinorVersion) & 0x100) == 0;
}

void CPrinterFontList::Enumerate(const std::string& printerName) {
  // The guard tests for fonts, not for an earlier call, so an enumeration that found nothing is
  // tried again.
  if (!fonts_.empty()) return;
  printerName_ = printerName;
  std::u16string device = ddm::Wide(printerName);
  HDC dc = CreateDCW(u"WINSPOOL", device.c_str(), nullptr, nullptr);
  if (!dc) return;
  LOGFONTW lf{};
  // With DEFAULT_CHARSET and an empty face name GDI reports the fonts of all character sets, so
  // one face can arrive several times.
  lf.lfCharSet = DEFAULT_CHARSET;
  EnumContext ctx{this, {}};
  EnumFontFamiliesExW(dc, &lf, EnumPrinterFontProc, reinterpret_cast<LPARAM>(&ctx), 0);
  DeleteDC(dc);
}

namespace {

int EnumPrinterFontProc(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM param) {
  auto* ctx = reinterpret_cast<CPrinterFontList::EnumContext*>(param);
  if (!ctx || !lf) return 0;
  std::u16string face(lf->lfFaceName, std::char_traits<char16_t>::length(lf->lfFaceName) < LF_FACESIZE
                                          ? std::char_traits<char16_t>::length(lf->lfFaceName)
                                          : LF_FACESIZE);
  std::string name = ddm::Ansi(face);
  // Drops a repeat that directly follows the same face; the sequence A, A, B, A adds A, B, A.
  // Returning 1 keeps the enumeration going, 0 would end it.
  if (name == ctx->lastFace) return 1;
  ctx->lastFace = name;
  ctx->list->Add(name, type);
  return 1;
}

}  // namespace

CFontSubstEntry::CFontSubstEntry(std::string printerName, std::string face, std::string device)
    : printerName_(std::move(printerName)), face_(std::move(face)), device_(std::move(device)) {
  // Builds face, zero, device, zero from the members, because the parameters have already been
  // moved from.
  packed_.assign(face_.begin(), face_.end());
  packed_.push_back(0);
  packed_.insert(packed_.end(), device_.begin(), device_.end());
  packed_.push_back(0);
}

size_t CFontSubstEntry::GetPacked(CPrinterFontList&, const BYTE** bytes) {
  // Every entry is accepted, whatever fonts the printer lists.
  if (check_ == kFontCheckPending) check_ = kFontCheckAccepted;
  // The pointer refers to the entry's own buffer and is valid as long as the entry lives.
  if (bytes) *bytes = packed_.data();
  return check_ == kFontCheckAccepted ? packed_.size() : 0;
}

CFontSubstTable::CFontSubstTable(const std::string& printerName, const BYTE* data, size_t size, bool wide)
    : printerName_(printerName), wide_(wide) {
  if (!data || size == 0) return;
  const BYTE* end = data + size;
  const BYTE* p = data;
  long remaining = static_cast<long>(size);
  // The first pair is read whatever its first character; the terminator ends the pairs after it.
  bool first = true;
  if (!wide) {
    while (p < end && (first || *p != 0) && remaining > 0) {
      first = false;
      size_t room = static_cast<size_t>(end - p);
      size_t face = strnlen(reinterpret_cast<const char*>(p), room);
      // A face with no byte after its terminator ends the parse without an entry: "Arial" plus its
      // zero in 6 bytes leaves 6 - 6 = 0.
      if (remaining - static_cast<long>(face + 1) <= 0) break;
      const BYTE* dev = p + face + 1;
      size_t device = strnlen(reinterpret_cast<const char*>(dev), static_cast<size_t>(end - dev));
      // ANSI names are taken as stored; only converted names are bounded.
      entries_.Append(std::make_unique<CFontSubstEntry>(printerName_,
                                                        std::string(reinterpret_cast<const char*>(p), face),
                                                        std::string(reinterpret_cast<const char*>(dev), device)));
      size_t step = face + 1 + device + 1;
      remaining -= static_cast<long>(step);
      // Checked before advancing, since the step counts a device terminator that may be absent.
      // "A", zero, "B" in 3 bytes gives step 4, which would carry p past the end.
      if (step >= static_cast<size_t>(end - p)) break;
      p += step;
    }
    return;
  }
  while (p + 2 <= end && (first || (p[0] | p[1]) != 0) && remaining > 0) {
    first = false;
    std::u16string face = ddm::ReadWideText(p, static_cast<size_t>(end - p));
    size_t faceBytes = face.size() * 2;
    std::string faceA = CutName(ddm::Ansi(face));
    std::string deviceA;
    long after = remaining - static_cast<long>(faceBytes + 2);
    size_t step;
    // Fewer than 3 bytes after the face cannot hold a device character and its terminator. Unlike
    // the ANSI branch, the pair is still kept, with an empty device.
    if (after < 3) {
      step = faceBytes + 2;
    } else {
      const BYTE* dev = p + faceBytes + 2;
      std::u16string device = dev < end ? ddm::ReadWideText(dev, static_cast<size_t>(end - dev)) : std::u16string();
      deviceA = CutName(ddm::Ansi(device));
      // The step uses the UTF-16 lengths as stored; the converted names may have been cut and
      // would give a wrong offset.
      step = faceBytes + 2 + device.size() * 2 + 2;
    }
    remaining -= static_cast<long>(step);
    entries_.Append(std::make_unique<CFontSubstEntry>(printerName_, faceA, deviceA));
    if (step >= static_cast<size_t>(end - p)) break;
    p += step;
  }
}

const BYTE* CFontSubstTable::Pack(size_t* size) {
  // Later calls return the same buffer, so the pointer stays valid for the table's lifetime.
  if (packedMade_) {
    if (size) *size = packed_.size();
    return packed_.empty() ? nullptr : packed_.data();
  }
  packedMade_ = true;
  fonts_.Enumerate(printerName_);
  std::vector<BYTE> out;
  out.reserve(1536);
  for (size_t i = 0; i < entries_.Count(); ++i) {
    CFontSubstEntry* e = entries_.At(i);
    const BYTE* bytes = nullptr;
    if (!e->GetPacked(fonts_, &bytes)) continue;
    if (!wide_) {
      size_t n = e->face().size() + 1 + e->device().size() + 1;
      out.insert(out.end(), bytes, bytes + n);
      continue;
    }
    for (const std::string* name : {&e->face(), &e->device()}) {
      std::u16string w = ddm::Wide(*name);
      const BYTE* wb = reinterpret_cast<const BYTE*>(w.data());
      out.insert(out.end(), wb, wb + w.size() * 2);
      out.push_back(0);
      out.push_back(0);
    }
  }
  if (entries_.Count() == 0) {
    packed_.clear();
    if (size) *size = 0;
    return nullptr;
  }
  // A lone pair of empty names is dropped, leaving just the terminator: with a wide font list, 4
  // zero bytes become 2.
  size_t emptyPair = fonts_.wide() ? 4 : 2;
  if (out.size() == emptyPair && std::all_of(out.begin(), out.end(), [](BYTE b) { return b == 0; })) out.clear();
  out.insert(out.end(), fonts_.wide() ? 2 : 1, 0);
  packed_ = std::move(out);
  if (size) *size = packed_.size();
  return packed_.data();
}
