/*
 * Drives the Windows 95 update and status calls end to end against a printer held in memory. A
 * test seeds fields of the device mode through the W95GetDm getters, stores pending values in the
 * settings block, and marks each with SetChange, since the change bits carry what is pending.
 * Win95CheckAndUpdateDevmodeVeld then moves the pending values into the device mode, and the tests
 * look at its result, the messages caught by SinkScope, the fields written and the cleared change
 * bits. The status tests skip the update and read the seeded fields and pending values back
 * through the two status readers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/tests/veld_fixture.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_status.h"
#include "settingslib/legacy/veld/veld_update.h"

using namespace veldtest;
namespace b = veldbits;

namespace {

using Field = BYTE* (*)(void*);

DEVMODEA& Pub(Veld& v) { return *reinterpret_cast<DEVMODEA*>(v.Dm()); }
// The getter returns an address inside the device mode, not a value, so one helper serves every
// 16-bit field. The address is used unchecked: pass only getters whose field the current layout
// has.
int16_t Word(Veld& v, Field f) { return Get16(f(v.Dm())); }
void SetWord(Veld& v, Field f, int16_t value) { std::memcpy(f(v.Dm()), &value, 2); }
// True only when every change word is zero, so a single bit left pending in any word makes it
// false.
bool Cleared(Veld& v) {
  for (uint32_t w : v.S().changes)
    if (w) return false;
  return true;
}

// A Windows 95 VELD print printer of the given driver version (the version picks the layout) and model code.
struct Veld95 : Veld {
  // The false selects the Windows 95 generation in the fixture. The layout is set here in the
  // constructor, so it is in place before a test reaches for a field, whose place depends on it.
  Veld95(const std::string& version, int16_t model) : Veld(false, version, legacytest::kPrintDriver) {
    SetModel(model);
    int code = 0;
    W95SetDmLayoutVeld(h.driverName, version.c_str(), &code);
  }
};

}  // namespace

// Each case runs in the order before, fill, update, expect. Seeds in before are chosen to differ
// from the expected result where the update must clear or leave a field, so that an untouched
// field cannot pass by chance.
TEST(VeldUpdate95, ValuesReachTheirWindows95Fields) {
  struct Case {
    const char* what;
    const char* version;  // 4.13: layout 3, 5.30: layout 6, 6.30: layout 9
    int16_t model;
    std::function<void(Veld&)> before;
    std::function<void(LegacySettings&)> fill;
    std::function<void(Veld&)> expect;
  } cases[] = {
      {"A4 output size with fit-to-paper on, layout 3", "4.13", 6,
       [](Veld& v) { SetWord(v, W95GetDmFitToOutPaperVeld, 1); },
       [](LegacySettings& s) { s.outPaper = 3; SetChange(s, b::kOutPaper); },
       [](Veld& v) {
         // Output size code 3 is stored as 9, the Windows number for A4. On layout 3 it goes to
         // the separate fit-to-paper size field and the ordinary one stays 0; on layout 6, in the
         // next case, the same input lands in the ordinary field.
         EXPECT_EQ(Word(v, W95GetDmFitOutPaperSizeVeld), 9);
         EXPECT_EQ(Word(v, W95GetDmOutPaperSizeVeld), 0);
       }},
      {"A4 output size with fit-to-paper on, layout 6", "5.30", 6,
       [](Veld& v) { SetWord(v, W95GetDmFitToOutPaperVeld, 1); },
       [](LegacySettings& s) { s.outPaper = 3; SetChange(s, b::kOutPaper); },
       [](Veld& v) { EXPECT_EQ(Word(v, W95GetDmOutPaperSizeVeld), 9); }},
      {"front binding width in whole millimetres", "6.30", 6,
       [](Veld& v) { SetWord(v, W95GetDmBindingMarginVeld, 1); },
       [](LegacySettings& s) { s.bindingWidthFront = 125; SetChange(s, b::kBindingMarginFront); },
       [](Veld& v) { EXPECT_EQ(Word(v, W95GetDmBindingMarginFaceVeld), 12); }},
      {"scale 150: zoom on, auto-scale off, dmScale untouched", "6.30", 6,
       [](Veld& v) { SetWord(v, W95GetDmAutoScaleVeld, 1); Pub(v).dmScale = 100; },
       [](LegacySettings& s) { s.scale = 150; SetChange(s, b::kScale); },
       [](Veld& v) {
         EXPECT_EQ(Word(v, W95GetDmZoomModeVeld), 1);
         EXPECT_EQ(Word(v, W95GetDmZoomVeld), 150);
         EXPECT_EQ(Word(v, W95GetDmAutoScaleVeld), 0);
         EXPECT_EQ(Pub(v).dmScale, 100);
       }},
      {"duplex on the long edge", "6.30", 6, nullptr,
       [](LegacySettings& s) { s.duplex = 3; SetChange(s, b::kDuplex); },
       [](Veld& v) {
         // Code 3 becomes 2 in both the public member and the driver's own field; the two must
         // agree. The status test below reads field value 2 back as code 3.
         EXPECT_EQ(Pub(v).dmDuplex, 2);
         EXPECT_EQ(Word(v, W95GetDmDuplexVeld), 2);
       }},
      {"mailbox 3 with the offset off", "6.30", 6, [](Veld& v) { SetWord(v, W95GetDmOffsetCatchVeld, 1); },
       [](LegacySettings& s) { s.outBin = 14; SetChange(s, b::kOutBin); },
       [](Veld& v) {
         // One pending bin code sets two fields: 14 gives bin 7 and also resets the offset, which
         // was seeded with 1 so that the 0 proves a write.
         EXPECT_EQ(Word(v, W95GetDmOutBinVeld), 7);
         EXPECT_EQ(Word(v, W95GetDmOffsetCatchVeld), 0);
       }},
      {"user paper 1 with a defined entry", "6.30", 6, nullptr,
       [](LegacySettings& s) { s.paperSize = 19; SetChange(s, b::kPaperSize); },
       [](Veld& v) {
         // The number alone is not enough: dmFields tells a reader of the device mode which public
         // members hold valid values, so the paper size bit has to be set with it.
         EXPECT_EQ(Pub(v).dmPaperSize, 258);
         EXPECT_NE(Pub(v).dmFields & DM_PAPERSIZE, 0u);
       }},
      {"resolution into its field and both public fields", "6.30", 6, nullptr,
       [](LegacySettings& s) { s.res = 600; SetChange(s, b::kRes); },
       [](Veld& v) {
         EXPECT_EQ(Word(v, W95GetDmResolutionVeld), 600);
         EXPECT_EQ(Pub(v).dmPrintQuality, 600);
         EXPECT_EQ(Pub(v).dmYResolution, 600);
       }},
      {"owner name printed", "6.30", 6, nullptr,
       [](LegacySettings& s) { s.printUserName = 3; SetChange(s, b::kPrintUserName); },
       [](Veld& v) {
         EXPECT_EQ(Word(v, W95GetDmPrintUserNameVeld), 1);
         EXPECT_EQ(Word(v, W95GetDmPrintUserNameTypeVeld), 1);
       }},
      {"4-up landscape pages: mode, layout and both orientations", "6.30", 14, nullptr,
       [](LegacySettings& s) {
         s.nupCode = 13;
         s.outPaper = 2;
         SetChange(s, b::kFitToOutPaper);
         SetChange(s, b::kOutPaper);
       },
       [](Veld& v) {
         // The single code 13 is split into mode 2 and layout 0, and it also brings landscape (2)
         // with it, although no orientation was pending.
         EXPECT_EQ(Word(v, W95GetDmFitToOutPaperVeld), 2);
         EXPECT_EQ(Word(v, W95GetDmFitToOutPaperLayoutVeld), 0);
         EXPECT_EQ(Word(v, W95GetDmOrientationVeld), 2);
         EXPECT_EQ(Pub(v).dmOrientation, 2);
       }},
  };
  for (const Case& c : cases) {
    Veld95 v(c.version, c.model);
    // An empty std::function tests false, so cases with nullptr start from the fixture's device
    // mode as it is; calling it unguarded would throw.
    if (c.before) c.before(v);
    c.fill(v.S());
    // Must be in place before the update, because the failure text below quotes the first message
    // caught.
    SinkScope sink;
    ASSERT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), 1)
        << c.what << ": " << (sink.sink.Texts().empty() ? "" : sink.sink.Texts()[0]);
    c.expect(v);
    EXPECT_TRUE(Cleared(v)) << c.what;
  }
}

TEST(VeldUpdate95, UnknownCodesAndUndefinedUserPaper) {
  {  // CompMode 5 has no value: its warning, and the update goes on.
    Veld95 v("6.30", 6);
    v.S().compMode = 5;
    SetChange(v.S(), b::kCompMode);
    v.S().copies = 4;
    SetChange(v.S(), b::kCopies);
    SinkScope sink;
    EXPECT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), 1);
    // Exactly one message, and the copies written below, show that an unknown code costs only its
    // own setting and not the rest of the update.
    ASSERT_EQ(sink.sink.Texts().size(), 1u);
    EXPECT_EQ(sink.sink.Texts()[0], "CompMode:Unknown Parameter");
    EXPECT_EQ(Pub(v).dmCopies, 4);
  }
  {  // A user size whose entry is not defined fails the update with the block cleared.
    Veld95 v("6.30", 6);
    BYTE *width = nullptr, *length = nullptr;
    // The index counts from 0 while the paper codes start at 19 for user paper 1, so index 1 is
    // the entry that code 20 asks for below.
    BYTE* name = W95GetDmUserPaperVeld(v.Dm(), 1, &width, &length);
    ASSERT_NE(name, nullptr);
    const std::string undefined = plat::Utf16ToAnsi(u"（未定義）");
    std::memcpy(name, undefined.c_str(), undefined.size() + 1);
    // A known starting size, so the check after the failed update can tell that the old paper was
    // kept.
    Pub(v).dmPaperSize = 9;
    v.S().paperSize = 20;
    SetChange(v.S(), b::kPaperSize);
    EXPECT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), 0);
    EXPECT_EQ(Pub(v).dmPaperSize, 9);
    EXPECT_TRUE(Cleared(v));
  }
}

TEST(VeldUpdate95, KeywordsWithoutAWindows95FieldAreRefused) {
  struct Case {
    ChangeBit bit;
    const char* text;
  } cases[] = {{b::kCollate, "Collate:Not Supported"},       {b::kJobId, "JobID:Not Supported"},
               {b::kTonerSave, "TonerSave:Not Supported"},   {b::kYohakuLeft, "Yohaku_left:Not Supported"},
               {b::kMultiJobMode, "MultiJobMode:Not Supported"}, {b::kUsuzumi, "Usuzumi:Not Supported"}};
  for (const Case& c : cases) {
    Veld95 v("6.30", 6);
    v.S().copies = 3;
    SetChange(v.S(), b::kCopies);  // written before them in the order: nothing may be written
    SetChange(v.S(), c.bit);
    // A copy of the whole device mode, taken once the values are pending. Comparing all bytes
    // afterwards catches a partial write to any field, not just to the copies.
    const std::vector<BYTE> before = v.devmode;
    SinkScope sink;
    // Resets the error left by the previous case, which would otherwise satisfy the check below
    // even if this update set none.
    SetLibraryLastError(0);
    EXPECT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), 0) << c.text;
    EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED)) << c.text;
    ASSERT_EQ(sink.sink.Texts().size(), 1u) << c.text;
    EXPECT_EQ(sink.sink.Texts()[0], c.text);
    EXPECT_EQ(v.devmode, before) << c.text;
    EXPECT_TRUE(Cleared(v)) << c.text;
  }
}

TEST(VeldStatus95, EffectiveValuesOfTheWindows95Fields) {
  Veld95 v("6.30", 14);
  Pub(v).dmPaperSize = 9;
  Pub(v).dmCopies = 2;
  SetWord(v, W95GetDmDuplexVeld, 2);           // short edge
  // The reported bin is put together from three fields: bin 16, offset on and offset type 0 give
  // status 19 at 22, and the offset itself shows as 3 at 32.
  SetWord(v, W95GetDmOutBinVeld, 16);          // Finisher1 ...
  SetWord(v, W95GetDmOffsetCatchVeld, 1);      // ... per set
  SetWord(v, W95GetDmOffsetCatchTypeVeld, 0);
  SetWord(v, W95GetDmStaplePositionVeld, 2);   // a PORT position
  SetWord(v, W95GetDmOrientationVeld, 1);
  SetWord(v, W95GetDmFitToOutPaperVeld, 2);    // 4-up, second layout
  SetWord(v, W95GetDmFitToOutPaperLayoutVeld, 1);
  SetWord(v, W95GetDmZoomVeld, 80);
  SetWord(v, W95GetDmCompModeVeld, 256);
  v.S().tonerSave = 1;  // pending: reported though the generation has no field for it
  SetChange(v.S(), b::kTonerSave);
  PrintStatus s{};
  ASSERT_EQ(Win95GetStatusVeld(&v.h, &s), 1);
  EXPECT_EQ(StatusCode(s, 20), 3);   // short edge is code 3 read back from field 2
  EXPECT_EQ(StatusCode(s, 22), 19);  // Finisher1 per set (28)
  EXPECT_EQ(StatusCode(s, 32), 3);
  EXPECT_EQ(StatusCode(s, 94), 3);   // staple PORT position 2 (5)
  // Mode 2 with layout 1 and portrait reads as 14. The mode alone does not decide it, so all three
  // fields have to be seeded.
  EXPECT_EQ(StatusCode(s, 16), 14);  // layout 4 on a PORT/LAND model, portrait
  EXPECT_EQ(StatusCode(s, 10), 1);
  EXPECT_EQ(StatusCode(s, 4), 80);
  EXPECT_EQ(StatusCode(s, 26), 2);
  EXPECT_EQ(StatusCode(s, 224), 1);
  EXPECT_EQ(StatusCode(s, 218), 0);  // Usuzumi: no field, nothing pending
  EXPECT_EQ(StatusCode(s, 28), 0);
  std::vector<BYTE> form(1006, 0);
  ASSERT_EQ(Win95GetFormStatusVeld(&v.h, form.data()), 1);
  EXPECT_EQ(Get16(form.data() + 362), 6);  // CompMode from 256
  EXPECT_EQ(Get16(form.data() + 364), 2);  // the constants of this generation
  EXPECT_EQ(Get16(form.data() + 366), 7);
  EXPECT_EQ(Get16(form.data() + 368), 1);
}

// The envelope rotation is reported only by the layouts that hold its field (from 11): a pending value of an
// earlier layout is not, in either reader.
TEST(VeldStatus95, EnvelopeRotationOnlyWhereTheLayoutHoldsIt) {
  for (const auto& [version, reported] : {std::pair<const char*, int>{"6.30", 0}, {"6.70", 1}}) {
    SCOPED_TRACE(version);
    Veld95 v(version, 21);
    // Pending on both versions, so the 0 expected for 6.30 comes from its layout and not from a
    // missing value.
    v.S().envelopeRotate = 1;
    SetChange(v.S(), b::kEnvelopeRotate);
    PrintStatus s{};
    ASSERT_EQ(Win95GetStatusVeld(&v.h, &s), 1);
    EXPECT_EQ(StatusCode(s, 6), reported);
    std::vector<BYTE> form(1006, 0);
    ASSERT_EQ(Win95GetFormStatusVeld(&v.h, form.data()), 1);
    EXPECT_EQ(Get16(form.data() + 6), reported);
  }
}

// The paper checks of the early layouts (up to 5 on Windows 95) refuse a user paper printed at its size, from
// a tray (silently) and from the manual tray (4415); later layouts take it.
TEST(VeldUpdate95, EarlyLayoutsRunToFiveForUserPaper) {
  struct Case {
    const char* version;  // 4.13: layout 3, 4.00: layout 4, 5.10: layout 5, 5.30: layout 6
    int16_t source;       // 3 Tray1, 2 MSI
    int result;
  } cases[] = {{"4.13", 3, 0}, {"4.00", 3, 0}, {"5.10", 3, 0}, {"5.10", 2, 0}, {"4.13", 2, 0}, {"5.30", 3, 1}, {"5.30", 2, 1}};
  for (const Case& c : cases) {
    Veld95 v(c.version, 6);
    v.S().paperSize = 19;
    SetChange(v.S(), b::kPaperSize);
    v.S().paperSource = c.source;
    SetChange(v.S(), b::kPaperSource);
    v.S().duplex = 1;  // none: the manual tray prints one side
    SetChange(v.S(), b::kDuplex);
    const short before = Pub(v).dmPaperSize;
    EXPECT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), c.result) << c.version << " " << c.source;
    // Compares two truths: the paper size must stay the same exactly when the update is refused.
    // This relies on the fixture's starting size differing from the one that code 19 writes.
    EXPECT_EQ(Pub(v).dmPaperSize == before, c.result == 0) << c.version << " " << c.source;
  }
}

// On Windows 95 the large-capacity tray follows the paper-source option bit of the device mode, and on models
// 17, 21 and 22 it is Tray3 with tray configuration 3: from it only A4, B5 and Letter are taken.
TEST(VeldUpdate95, TheLargeCapacityTrayFollowsTheOptionBit) {
  struct Case {
    int16_t model;
    bool optionBit;
    int16_t trayConfig, source, paperSize;  // sources: 5 Tray3, 6 Tray4; sizes: 2 A3, 3 A4
    int result;
  } cases[] = {{6, true, 1, 6, 2, 0},  {6, false, 3, 6, 2, 1}, {6, true, 1, 6, 3, 1},
               {17, true, 3, 5, 2, 0}, {17, true, 4, 5, 2, 1}, {17, false, 3, 5, 2, 1}};
  // The rows differ in one condition at a time. On model 17 with the bit set, A3 from source 5 is
  // refused with tray configuration 3 but taken with 4; with the bit clear, configuration 3 takes
  // it too.
  for (const Case& c : cases) {
    Veld95 v("6.30", c.model);
    SetWord(v, W95GetDmTrayConfigVeld, c.trayConfig);
    const int16_t options = Word(v, W95GetDmOptionFlagsVeld);
    // Changes only bit 0x80 and keeps the other option flags as the fixture set them.
    SetWord(v, W95GetDmOptionFlagsVeld, static_cast<int16_t>(c.optionBit ? options | 0x80 : options & ~0x80));
    // Confirms that the driver sees the bit as intended, so a wrong result below points to the
    // paper check and not to the setup.
    ASSERT_EQ(W95HasPaperSourceOptionVeld(v.Dm(), c.model), c.optionBit ? 1 : 0);
    v.S().paperSource = c.source;
    SetChange(v.S(), b::kPaperSource);
    v.S().paperSize = c.paperSize;
    SetChange(v.S(), b::kPaperSize);
    const short before = Pub(v).dmPaperSize;
    SinkScope sink;
    EXPECT_EQ(Win95CheckAndUpdateDevmodeVeld(&v.h), c.result)
        << c.model << " " << c.optionBit << " " << c.trayConfig << " " << c.paperSize << ": "
        << (sink.sink.Texts().empty() ? "" : sink.sink.Texts()[0]);
    // When accepted, code 2 must arrive as DMPAPER_A3 and code 3 as DMPAPER_A4; when refused, the
    // earlier size must remain.
    EXPECT_EQ(Pub(v).dmPaperSize, c.result ? (c.paperSize == 2 ? DMPAPER_A3 : DMPAPER_A4) : before)
        << c.model << " " << c.trayConfig;
  }
}
