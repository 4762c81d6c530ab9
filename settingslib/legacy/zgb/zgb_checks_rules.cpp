// The ZGB rules that the keyword checks share, and the binding-position table.
#include "settingslib/legacy/zgb/zgb_check_support.h"

using namespace zgbchk;

namespace {

// Allowed binding sides 1 to 7 as bits 0 to 6, by duplex mode (1-3), orientation (1-2) and N-up kind (0-1).
constexpr uint8_t Row(const char* row) {
  // Digits are read at the even positions 0 to 12, so a row must hold seven digits with exactly
  // one character between them. "1 1 0 0 0 1 1" sets bits 0, 1, 5 and 6, which is 99.
  uint8_t bits = 0;
  for (int i = 0; i < 7; ++i)
    if (row[2 * i] == '1') bits |= uint8_t(1u << i);
  return bits;
}
// The innermost index is 1 for the turned N-up codes. In each duplex mode the two rows of
// orientation 2 are those of orientation 1 swapped, because turning the page and turning the sheet
// cancel out; keep that symmetry when editing.
constexpr uint8_t kBindingTable[3][2][2] = {
    {{Row("1 1 0 0 0 1 1"), Row("1 0 1 1 1 0 0")}, {Row("1 0 1 1 1 0 0"), Row("1 1 0 0 0 1 1")}},
    {{Row("1 1 0 0 0 0 0"), Row("1 0 1 1 0 0 0")}, {Row("1 0 1 1 0 0 0"), Row("1 1 0 0 0 0 0")}},
    {{Row("1 0 0 0 0 1 1"), Row("1 0 0 0 1 0 0")}, {Row("1 0 0 0 1 0 0"), Row("1 0 0 0 0 1 1")}},
};

// The N-up codes that turn the sheet.
bool TurnedNup(int nup) { return nup == 2 || nup == 3 || Between(nup, 20, 23) || Between(nup, 28, 31); }

bool NotA4OrLetter(int size) { return size != kA4 && size != kLetter; }

}  // namespace

int LookupBindingTableZgb2(int bindingMargin, int orientation, int nup, int duplex) {
  // The codes become array indexes and a shift count below, so anything out of range must leave
  // here. No message is reported; the caller chooses its own.
  if (!Between(duplex, 1, 3) || !Between(orientation, 1, 2) || !Between(bindingMargin, 1, 7)) return 0;
  // Duplex 2, orientation 1, N-up 2 reads the row with bits 0, 2 and 3, value 13. Binding side 3
  // gives 13 >> 2 = 3, lowest bit 1, so it fits; side 5 gives 13 >> 4 = 0 and does not.
  return kBindingTable[duplex - 1][orientation - 1][TurnedNup(nup) ? 1 : 0] >> (bindingMargin - 1) & 1;
}

int CheckSourceForPaperSizeZgb2(const LegacyPrinterHandle* h, int src, int outPaper, int paperSize, DWORD f,
                                int model) {
  if (src == kApl) return 1;
  const int size = SizeOf(outPaper, paperSize), t = Type();
  if (t == 1 || t == 7) {
    // On these models a tray whose option bit is set takes A4 only. With the bit clear, the tray
    // is not limited by this block.
    if (In(Model(model), {1, 2, 9, 10}) && size != kA4) {
      if (src == kTray2 && Has(f, kTray2Module)) return No(h, 4419);
      if (src == kTray3 && Has(f, kTray3Module)) return No(h, 4418);
    }
    if ((size == kHagaki || User(size)) && !Manual(src)) return No(h, 4475);
  } else if (t == 2 || t == 6) {
    if ((size == kA5 || size == kHagaki || User(size) || Envelope(size)) && !Manual(src)) return No(h, 4474);
    // Automatic selection is treated like tray 1 here, so this size needs the kTokuA3Tray option
    // for both. Trays 2 and 3 are refused by the next line with or without it.
    if (size == k328X453 && (src == kAuto || src == kTray1) && !Has(f, kTokuA3Tray)) return No(h, 4585);
    if ((size == k328X453 || size == k12X18) && (src == kTray2 || src == kTray3)) return No(h, 4467);
  } else if (t == 3) {
    if ((size == kA5 || size == kHagaki || User(size)) && !Manual(src)) return No(h, 4473);
    if (size == kTokuA3) {
      if ((src == kAuto || src == kTray1) && !Has(f, kTokuA3Tray)) return No(h, 4585);
      // The range test relies on the codes from kTray2 to kTray4 being consecutive.
      if (Between(src, kTray2, kTray4)) return No(h, 4466);
    }
  } else if (t == 5) {
    if ((size == kHagaki || User(size) || Envelope(size)) && !Manual(src)) return No(h, 4731);
  }
  return 1;
}

int CheckDuplexForPaperSizeZgb2(const LegacyPrinterHandle* h, int duplex, int outPaper, int paperSize, int src,
                                int msiOrient, RtnUserSizes sizes) {
  if (duplex == kDuplexNone) return 1;
  const int size = SizeOf(outPaper, paperSize), t = Type();
  if (t == 1 || t == 7) {
    if (size == kHagaki || User(size)) return No(h, 4465);
  } else if (t == 2 || t == 6) {
    if (size == kA5 || size == kHagaki || User(size) || Between(size, 31, 35)) return No(h, 4556);
    if (t == 2 && size == kB5 && Manual(src) && msiOrient == kYoko) return No(h, 4476);
  } else if (t == 5) {
    if (size == kHagaki || Envelope(size)) return No(h, 4732);
    int w = 0, hgt = 0;
    // The limits are in 0.1 mm and differ at the edge: a width of 2160 (216.0 mm) passes and 2161
    // does not, while a height of 3556 passes and 3557 is refused.
    if (Sides(sizes, size, &w, &hgt) && (w > 2160 || hgt >= 3557)) return No(h, 4733);
  }
  return 1;
}

int CheckOutBinForPaperSizeZgb2(const LegacyPrinterHandle* h, int outBin, int outPaper, int paperSize, int src,
                                int msiOrient, DWORD f, int model, RtnUserSizes sizes) {
  const int t = Type();
  if (t == 1 || t == 5 || t == 7) return 1;
  const int size = SizeOf(outPaper, paperSize);
  if (outBin == kMainTray) {
    // Type 6 refuses A5 in the main tray from any source; the other types reaching this point
    // refuse it only for manual feed in the kTate direction.
    if (t == 6 && size == kA5) return No(h, 4769);
    if (t != 6 && size == kA5 && Manual(src) && msiOrient == kTate) return No(h, 4423);
    if (size == kHagaki || Envelope(size)) return No(h, 4559);
    int w = 0, hgt = 0;
    // Both sides must be under 182.0 mm to be refused: 1800 by 1810 fails, 1800 by 2000 passes.
    if (Sides(sizes, size, &w, &hgt) && w < 1820 && hgt < 1820) return No(h, 4559);
  }
  if (Model(model) == 4 && outBin != kMainTray && Has(f, kSorter) && (size == k328X453 || size == k12X18))
    return No(h, 4589);
  return 1;
}

int CheckOHPInsertSheetForPaperSizeZgb2(const LegacyPrinterHandle* h, int ohp, int ohpBin, int outPaper,
                                        int paperSize, DWORD f) {
  const int size = SizeOf(outPaper, paperSize);
  if (ohp == kYes && NotA4OrLetter(size)) return No(h, 4536);
  // From here on the insert-sheet code is no longer looked at, so on type 7 a Letter size
  // conflicts with a module tray whether or not insert sheets are on.
  if (Type() != 7 || size != kLetter) return 1;
  if (Has(f, kTray2Module) && ohpBin == kTray2) return No(h, 4828);
  if (Has(f, kTray3Module) && ohpBin == kTray3) return No(h, 4829);
  return 1;
}

int CheckPaperTypeForPaperSizeZgb2(const LegacyPrinterHandle* h, int type, int outPaper, int paperSize) {
  const int size = SizeOf(outPaper, paperSize), t = Type();
  const bool labelOrOhp = type == kLabel || type == kOhp;
  const bool hagakiType = type == kTypeHagaki || type == kHagakiReverce;
  if (t == 1 || t == 7) {
    if (type == kOhp && NotA4OrLetter(size)) return No(h, 4580);
  } else if (t == 2) {
    if (Envelope(size) && type != kTypeEnvelope) return No(h, 4581);
    if (labelOrOhp && NotA4OrLetter(size)) return No(h, 4619);
    if (hagakiType && size != kHagaki) return No(h, 4597);
  } else if (t == 6) {
    if (Envelope(size) && !Thick(type) && type != kTypeEnvelope) return No(h, 4581);
    if (labelOrOhp && NotA4OrLetter(size)) return No(h, 4619);
    if (hagakiType && size != kHagaki) return No(h, 4597);
    // Together with the line above this binds size and type both ways on type 6, except that thick
    // paper is also accepted for the size. Type 2 tests only that the type has the matching size.
    if (size == kHagaki && !Thick(type) && !hagakiType) return No(h, 4597);
  } else if (t == 3) {
    if (labelOrOhp && NotA4OrLetter(size)) return No(h, 4619);
  } else if (t == 5) {
    if (type == kOhp && NotA4OrLetter(size)) return No(h, 4734);
    if (size == kHagaki && !Thick(type) && !hagakiType) return No(h, 4735);
    if (Envelope(size) && type != kTypeEnvelope && type != kEnvelopeReverce) return No(h, 4736);
  }
  return 1;
}

int CheckMsiOrientForPaperSizeZgb2(const LegacyPrinterHandle* h, int msi, int src, int outPaper, int paperSize,
                                   int outBin, RtnUserSizes sizes) {
  if (!Manual(src)) return 1;
  const int size = SizeOf(outPaper, paperSize), t = Type();
  int w = 0, hgt = 0;
  // The sides are filled in only for a user-defined size, so w and hgt mean something only while
  // this flag is true.
  const bool user = Sides(sizes, size, &w, &hgt);
  if (t == 1 || t == 7) {
    if (msi == kTate && (size == kA5 || size == kHagaki)) return No(h, 4596);
    if (msi == kYoko) {
      if (size == kA3 || size == kB4 || size == kLegal) return No(h, 4595);
      // Both sides must lie between 100.0 and 297.0 mm; one side outside is enough to refuse.
      if (user && (!Between(w, 1000, 2970) || !Between(hgt, 1000, 2970))) return No(h, 4595);
    }
  } else if (t == 2 || t == 3 || t == 6) {
    if (msi == kTate) {
      if (In(size, {kA3, kB4, kHagaki, kLegal, kTabloid, k12X18, kTokuA3, k328X453})) return No(h, 4464);
      if (size == kA5 && outBin == kMainTray) return No(h, 4452);
      if (user && t != 6 && !(Between(w, 1397, 3302) && Between(hgt, 1397, 3302))) return No(h, 4397);
    } else if (msi == kYoko && Envelope(size)) {
      return No(h, 4451);
    }
  } else if (t == 5) {
    // Any direction but kTate needs a user-defined size with at least one side from 139.7 to 216.0
    // mm: 1000 by 1800 passes by its height, 1000 by 2500 is refused.
    if (msi != kTate && !(user && (Between(w, 1397, 2160) || Between(hgt, 1397, 2160)))) return No(h, 4737);
  }
  return 1;
}

int CheckUserPaperSizeLimitZgb2(const LegacyPrinterHandle* h, int outPaper, int paperSize, RtnUserSizes sizes) {
  if (Type() != 5) return 1;
  int w = 0, hgt = 0;
  // The paper size is limited only when it is also the output size. Otherwise the paper may be
  // larger, and only a user-defined output size is measured.
  if (outPaper == kSame) {
    if (In(paperSize, {kA3, kB4, kTabloid, k12X18})) return No(h, 4738);
    if (Sides(sizes, paperSize, &w, &hgt) && w > 2160) return No(h, 4739);
  } else if (Sides(sizes, outPaper, &w, &hgt) && w > 2160) {
    return No(h, 4739);
  }
  return 1;
}

int CheckQualityTypeForColorModeZgb2(const LegacyPrinterHandle* h, int colorMode, int quality) {
  if (TypeIn({1, 6, 7})) return 1;
  if (colorMode == kBlackAndWhite && In(quality, {2, 7, 13, 14, 16, 18, 21})) return No(h, 4575);
  return 1;
}

int CheckPageComposeForDuplexZgb2(const LegacyPrinterHandle* h, int duplex, int pc) {
  if (pc == kPoster && duplex != kDuplexNone) return No(h, 4600);
  // A booklet needs kLongEdge exactly, so duplex off is refused as well as the other duplex mode.
  if (pc == kBooklet && duplex != kLongEdge) return No(h, 4601);
  return 1;
}

int CheckPaperTypeForDuplexZgb2(const LegacyPrinterHandle* h, int duplex, int type, int model) {
  // Model 7 is exempt from the paper-type limits of duplex, whatever the driver type.
  if (Model(model) == 7 || duplex == kDuplexNone) return 1;
  const int t = Type();
  if (t == 1 || t == 7) return type == kNormal ? 1 : No(h, 4462);
  if (t == 2 || t == 3 || t == 6) return type == kNormal || type == kNormalReverce ? 1 : No(h, 4461);
  if (t == 5) return type == kNormal || type == kHighQuality ? 1 : No(h, 4740);
  return 1;
}

int CheckPageComposeForBindingMarginZgb2(const LegacyPrinterHandle* h, int bindingMargin, int pc) {
  return (pc == kPoster || pc == kBooklet) && bindingMargin != kBindingNone ? No(h, 4603) : 1;
}

int CheckBookletForOHPInsertSheetZgb2(const LegacyPrinterHandle* h, int pc, int ohp) {
  return pc == kBooklet && ohp == kYes ? No(h, 4457) : 1;
}

int CheckPaperSourceForPaperTypeZgb2(const LegacyPrinterHandle* h, int src, int type) {
  // Manual feed takes every paper type; the trays are limited to the types listed for each driver
  // type. kApl gets no exemption here, so callers filter it out first.
  if (Manual(src)) return 1;
  const int t = Type();
  if (t == 1 || t == 3 || t == 7) return type == kNormal ? 1 : No(h, 4519);
  if (t == 2 || t == 5 || t == 6)
    return In(type, {kNormal, kNormalReverce, kHighQuality}) ? 1 : No(h, 4456);
  return 1;
}

int CheckOutBinForPaperTypeZgb2(const LegacyPrinterHandle* h, int outBin, int type) {
  if (TypeIn({1, 5, 7})) return 1;
  // Only the main tray limits the paper type; any other out bin passes.
  return outBin == kMainTray && !In(type, {kNormal, kLabel, kNormalReverce}) ? No(h, 4460) : 1;
}

int CheckBookletForPaperTypeZgb2(const LegacyPrinterHandle* h, int pc, int type) {
  return pc == kBooklet && !In(type, {kNormal, kHighQuality, kNormalReverce}) ? No(h, 4422) : 1;
}

int CheckOHPInsertSheetForMsiOrientZgb2(const LegacyPrinterHandle* h, int msi, int ohp) {
  if (ohp != kYes) return 1;
  const int t = Type();
  // The refused direction is opposite in the two groups: kTate on types 1 and 7, kYoko on types 2
  // and 3. Types 5 and 6 have no such rule.
  if ((t == 1 || t == 7) && msi == kTate) return No(h, 4459);
  if ((t == 2 || t == 3) && msi == kYoko) return No(h, 4458);
  return 1;
}

int CheckBookletForPaperSizeZgb2(const LegacyPrinterHandle* h, int pc, int outPaper) {
  if (pc != kBooklet) return 1;
  const int t = Type();
  // Output size 1 counts as unsuitable without looking at the paper size behind it, so on the
  // types tested below a booklet needs an explicit output size. Type 3 has no limit.
  const bool small = outPaper == kSame || outPaper == kHagaki || User(outPaper);
  if ((t == 1 || t == 7) && small) return No(h, 4598);
  if ((t == 2 || t == 5 || t == 6) && (small || Envelope(outPaper))) return No(h, 4463);
  return 1;
}
