// Font families of device contexts: the printer's device fonts and the installed TrueType families.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/gdi/gdi_internal.h"
#include "platform/text/text.h"

namespace plat::gdi {

namespace {

// Listed once per process, through a configuration of our own that is released again.
std::vector<FontFamily> InstalledFamilies() {
  static std::mutex m;
  static std::vector<FontFamily> cached;
  static bool loaded = false;
  std::lock_guard<std::mutex> lock(m);
  if (loaded) return cached;
  // Set before the load, so when fontconfig gives no configuration the empty list is kept and the
  // load is not tried again in this process.
  loaded = true;
  std::vector<FontFamily> out;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return cached;
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
  FcFontSet* set = FcFontList(config, pat, os);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family) continue;
      // Stays proportional when the pattern names no spacing. The test against FC_MONO below also
      // takes in FC_CHARCELL, which is the higher value.
      int spacing = FC_PROPORTIONAL;
      FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
      FontFamily f{Utf8ToUtf16(reinterpret_cast<const char*>(family)), TRUETYPE_FONTTYPE, spacing >= FC_MONO};
      // LF_FACESIZE counts the terminator: a name of 31 units fits, one of 32 does not.
      if (f.face.size() >= LF_FACESIZE) continue;  // not addressable through a LOGFONT
      bool dup = false;
      // The list holds one pattern for each pair of family and spacing, so a family with both
      // fixed and proportional faces comes up twice; the first one met decides its pitch.
      for (const auto& g : out) dup = dup || g.face == f.face;
      if (!dup) out.push_back(std::move(f));
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  std::sort(out.begin(), out.end(), [](const FontFamily& a, const FontFamily& b) { return a.face < b.face; });
  cached = std::move(out);
  return cached;
}

// Shared by the wide and ANSI entry points, which differ in their structures and in putFace, the
// function that writes a family name in the caller's form. Returns the last callback's result, or
// 1 when no family was passed to it.
template <class LF, class ELF, class NTM, class Proc>
int Enumerate(HDC hdc, const LF* lf, Proc proc, LPARAM lParam,
              void (*putFace)(ELF&, const std::u16string&)) {
  if (!lf || !proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::vector<FontFamily> all = FontFamilies(hdc);
  // Both entry points clear the last error first, so this code can only come from the lookup just
  // made. An empty list for a known DC is no failure and ends with 1.
  if (all.empty() && GetLastError() == ERROR_INVALID_HANDLE) return 0;
  if (lf->lfCharSet != DEFAULT_CHARSET && lf->lfCharSet != ANSI_CHARSET) return 1;
  int result = 1;
  for (const FontFamily& f : all) {
    ELF elf{};
    putFace(elf, f.face);
    // The name is compared after putFace has cut and converted it, so a caller who passes back a
    // name received from an earlier enumeration finds the same family again.
    if (lf->lfFaceName[0]) {
      // Compare in the caller's own form of the name.
      if (std::memcmp(elf.elfLogFont.lfFaceName, lf->lfFaceName, sizeof lf->lfFaceName) != 0) continue;
    }
    elf.elfLogFont.lfHeight = 16;
    elf.elfLogFont.lfWeight = FW_NORMAL;
    elf.elfLogFont.lfCharSet = ANSI_CHARSET;
    elf.elfLogFont.lfPitchAndFamily = (f.fixedPitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
    NTM tm{};
    tm.ntmTm.tmHeight = 16;
    tm.ntmTm.tmAscent = 13;
    tm.ntmTm.tmDescent = 3;
    tm.ntmTm.tmAveCharWidth = 7;
    tm.ntmTm.tmMaxCharWidth = 16;
    tm.ntmTm.tmWeight = FW_NORMAL;
    tm.ntmTm.tmDigitizedAspectX = tm.ntmTm.tmDigitizedAspectY = 96;
    tm.ntmTm.tmFirstChar = 0x20;
    tm.ntmTm.tmLastChar = 0xFF;
    tm.ntmTm.tmDefaultChar = 0x1F;
    tm.ntmTm.tmBreakChar = 0x20;
    // In a TEXTMETRIC the lowest pitch bit means variable pitch when set, so the proportional
    // families carry it and the fixed ones do not.
    tm.ntmTm.tmPitchAndFamily = f.fixedPitch ? FF_MODERN : (FF_SWISS | 0x01);
    tm.ntmTm.tmCharSet = ANSI_CHARSET;
    tm.ntmSizeEM = 2048;
    tm.ntmCellHeight = 2048;
    tm.ntmAvgWidth = 900;
    result = proc(&elf.elfLogFont, &tm.ntmTm, f.type, lParam);
    if (result == 0) break;
  }
  return result;
}

void FaceW(ENUMLOGFONTEXW& e, const std::u16string& face) {
  // The structure arrives zeroed, so copying at most 31 units leaves a terminator in place.
  size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.data(), n, e.elfLogFont.lfFaceName);
  std::copy_n(face.data(), n, e.elfFullName);
  std::copy_n(u"Regular", 7, e.elfStyle);
  std::copy_n(u"Western", 7, e.elfScript);
}

void FaceA(ENUMLOGFONTEXA& e, const std::u16string& face) {
  const std::string all = Utf16ToAnsi(face);
  // The limit here is in bytes: a name of 20 characters that take two bytes each is 40 bytes long,
  // past the 31 that fit, although it passed the length check in UTF-16 units.
  const std::string_view a = AnsiPrefix(all, LF_FACESIZE - 1);
  const size_t n = a.size();
  std::copy_n(a.data(), n, e.elfLogFont.lfFaceName);
  std::copy_n(a.data(), n, e.elfFullName);
  std::memcpy(e.elfStyle, "Regular", 7);
  std::memcpy(e.elfScript, "Western", 7);
}

}  // namespace

// Device fonts go in first, so a name that is both a device font and an installed family is
// reported once, as the device font. The result is empty for an unknown DC, with the last error
// set by the lookup.
std::vector<FontFamily> FontFamilies(HDC hdc) {
  std::vector<Font> device;
  bool printer = false;
  if (!DeviceFonts(hdc, device, printer)) return {};
  std::vector<FontFamily> out;
  for (const Font& f : device) out.push_back(FontFamily{f.face, DEVICE_FONTTYPE, f.fixedPitch});
  for (FontFamily& f : InstalledFamilies()) {
    bool dup = false;
    for (const auto& g : out) dup = dup || g.face == f.face;
    if (!dup) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace plat::gdi

int EnumFontFamiliesExW(HDC hdc, const LOGFONTW* logfont, FONTENUMPROCW proc, LPARAM lParam, DWORD) {
  SetLastError(ERROR_SUCCESS);
  return plat::gdi::Enumerate<LOGFONTW, ENUMLOGFONTEXW, NEWTEXTMETRICEXW>(hdc, logfont, proc, lParam,
                                                                        plat::gdi::FaceW);
}

int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* logfont, FONTENUMPROCA proc, LPARAM lParam, DWORD) {
  SetLastError(ERROR_SUCCESS);
  return plat::gdi::Enumerate<LOGFONTA, ENUMLOGFONTEXA, NEWTEXTMETRICEXA>(hdc, logfont, proc, lParam,
                                                                        plat::gdi::FaceA);
}
