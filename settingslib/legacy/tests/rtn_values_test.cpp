/*
 * Checks the setters that turn a setting's code or text into fields of a printer's device mode.
 * Each test selects a machine and a layout, makes a zeroed device mode with a handle on it, calls
 * setters and reads the raw fields back through the layout's accessors. Machine and layout are
 * shared state that setters and accessors both depend on, so they must be set before a field is
 * written or read. Fields are often filled with a pattern first, so that the width of a write and
 * the bytes it leaves alone can be seen. Refusals are checked by the return value, the warning
 * text, the last error and an unchanged device mode.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_values.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// A zeroed device mode and a handle that works on it. The handle keeps a raw pointer into dm, so
// dm must not be resized, and a copied Work would still point at the original's buffer.
struct Work {
  std::vector<BYTE> dm;
  LegacyPrinterHandle h{};
  explicit Work(WORD extra = 6000) : dm(sizeof(DEVMODEA) + extra, 0) {
    auto* d = reinterpret_cast<DEVMODEA*>(dm.data());
    // dmSize and dmDriverExtra tell the setters how far the device mode reaches. The value tests
    // shorten that declared length to make a field fall outside it.
    d->dmSize = sizeof(DEVMODEA);
    d->dmDriverExtra = extra;
    h.workDevmode = dm.data();
    h.logFlags = kLogWarning;
  }
  // Reads a field of up to four bytes, little-endian, into a zeroed value. Shorter fields are
  // therefore zero-extended, and a negative 16-bit field has to be cast back to int16_t by the
  // caller.
  uint32_t At(BYTE* (*accessor)(void*), int bytes) {
    uint32_t v = 0;
    std::memcpy(&v, accessor(dm.data()), bytes);
    return v;
  }
};

}  // namespace

TEST(RtnValues, WidthsAndGenerations) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 9);
  Work nt;
  // Filled with ones because the expected result is 0: in a zeroed buffer a setter that wrote
  // nothing, or too few bytes, would look the same.
  std::memset(NT40GetDmPageRotateRtn(nt.dm.data()), 0xFF, 4);
  EXPECT_EQ(SetPageRotateValue(&nt.h, 2, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmPageRotateRtn, 4), 0u);  // a 32-bit on/off field on NT 4
  EXPECT_EQ(NT40SetOutBinValueRtn(&nt.h, 13, 0), 1);
  // The stored value is not always the setting's code: out bin 13 is stored as 15, while cover bin
  // 11 below stays 11.
  EXPECT_EQ(nt.At(&NT40GetDmOutBinRtn, 2), 15u);
  EXPECT_EQ(SetCoverBinValue(&nt.h, 11, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmCoverBinRtn, 2), 11u);

  m.SetMachine(rtntest::Win98());
  rtntest::UseLayout(3, 9);
  Work w95;
  std::memset(W95GetDmPageRotateRtn(w95.dm.data()), 0xFF, 4);
  EXPECT_EQ(Win95SetPageRotateValueRtn(&w95.h, 2, 0), 1);
  // Only the two low bytes were cleared; the upper two keep the fill.
  EXPECT_EQ(w95.At(&W95GetDmPageRotateRtn, 4), 0xFFFF0000u);  // 16 bits on Windows 95
  EXPECT_EQ(Win95SetCoverBinValueRtn(&w95.h, 10, 0), 1);
  EXPECT_EQ(w95.At(&W95GetDmCoverBinRtn, 2), 267u);
  SinkScope sink;
  // Cleared first so that the 87 below can come only from the refused call.
  SetLibraryLastError(0);
  EXPECT_EQ(Win95SetCoverBinValueRtn(&w95.h, 11, 0), 0);  // Tray6 has no Windows 95 value
  EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"CoverBin:Unknown Parameter"});
  EXPECT_EQ(GetLibraryLastError(), 87u);
  // Still the value stored for code 10, so the refusal did not touch the field.
  EXPECT_EQ(w95.At(&W95GetDmCoverBinRtn, 2), 267u);
}

TEST(RtnValues, RefusalsLeaveTheDeviceModeAlone) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 9);
  Work w;
  const std::vector<BYTE> before = w.dm;
  {
    SinkScope sink;
    SetLibraryLastError(0);
    EXPECT_EQ(NT40SetPaperTypeValueRtn(&w.h, 19, 0), 0);
    EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"PaperType:Unknown Parameter"});
    EXPECT_EQ(GetLibraryLastError(), 87u);
  }
  // The cover fields exist in layout 6 only: elsewhere nothing is written and the setter answers 0.
  SetLibraryLastError(0);
  // A field the layout lacks is a quiet refusal: 0, with the last error left at 0. An unknown
  // code, as above, also answers 0 but sets 87 and gives a warning.
  EXPECT_EQ(NT40SetFaceCoverValueRtn(&w.h, 1, 0), 0);
  EXPECT_EQ(GetLibraryLastError(), 0u);
  EXPECT_EQ(w.dm, before);
  rtntest::UseLayout(1, 6);
  EXPECT_EQ(NT40SetFaceCoverValueRtn(&w.h, 1, 0), 1);
  EXPECT_NE(w.dm, before);
  // A private part too short for the field.
  Work small(16);
  EXPECT_EQ(NT40SetFaceCoverValueRtn(&small.h, 1, 0), 0);
}

TEST(RtnValues, StapleAndPunchKeepTheirDerivedFields) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  {
    rtntest::UseLayout(1, 9);  // no saddle flag nor mixed-page orientation: the staple code is written alone
    Work w;
    EXPECT_EQ(SetStaplePositionValue(&w.h, 3, 0), 1);
    EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x460Rtn, 2), 4u);
    EXPECT_EQ(SetMixPageOrientationValue(&w.h, 2, 0), 0);
  }
  // Layout 11 has the derived fields, so from here on one staple or punch code also sets a second
  // position code and, for some codes, the saddle flag and the page rotation.
  rtntest::UseLayout(1, 11);
  Work w;
  auto* dm = reinterpret_cast<DEVMODEA*>(w.dm.data());
  // The derived values depend on the sheet, so orientation and paper are set before the setters
  // run. Writing these fields directly recomputes nothing.
  dm->dmOrientation = 1;
  dm->dmPaperSize = 9;
  *NT40GetDmFitToOutPaperAt0x318Rtn(w.dm.data()) = 1;
  ASSERT_EQ(SetStaplePositionValue(&w.h, 2, 0), 1);  // UpperLeft
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x460Rtn, 2), 2u);
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x47CRtn, 2), 0x0103u);
  dm->dmOrientation = 2;  // a landscape sheet takes the other list
  ASSERT_EQ(SetStaplePositionValue(&w.h, 2, 0), 1);
  // The same staple code 2 gave 0x0103 on the portrait sheet; the staple field itself does not
  // tell the two apart.
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x47CRtn, 2), 0x0203u);
  // The mixed-size staple turns the page of a portrait Letter sheet when the mixed orientation is landscape.
  dm->dmOrientation = 1;
  ASSERT_EQ(SetMixPageOrientationValue(&w.h, 2, 0), 1);
  EXPECT_EQ(w.At(&NT40GetDmPageRotateRtn, 4), 1u);
  // The orientation setter has just set the rotation. It is cleared here so that the 1 expected
  // below can only come from the staple setter.
  std::memset(NT40GetDmPageRotateRtn(w.dm.data()), 0, 4);
  ASSERT_EQ(SetStaplePositionValue(&w.h, 10, 0), 1);
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x61ERtn, 2), 1u);  // saddle flag
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x47CRtn, 2), 0x0606u);
  EXPECT_EQ(w.At(&NT40GetDmPageRotateRtn, 4), 1u);
  ASSERT_EQ(SetStaplePositionValue(&w.h, 1, 0), 1);  // leaving the mixed size clears the rotation
  EXPECT_EQ(w.At(&NT40GetDmPageRotateRtn, 4), 0u);
  EXPECT_EQ(w.At(&NT40GetDmStaplePositionAt0x47CRtn, 2), 0u);
  // The rotation was 0 after the previous staple code, so the punch setter must have turned it on
  // by itself.
  ASSERT_EQ(SetPunchPositionValue(&w.h, 6, 0), 1);
  EXPECT_EQ(w.At(&NT40GetDmPunchPositionAt0x622Rtn, 2), 0x0606u);
  EXPECT_EQ(w.At(&NT40GetDmPageRotateRtn, 4), 1u);
  EXPECT_EQ(SetPunchPositionValue(&w.h, 7, 0), 0);
}

TEST(RtnValues, PaperSizesOfTheGenerations) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 9);
  Work nt;
  auto* dm = reinterpret_cast<DEVMODEA*>(nt.dm.data());
  // The two generations know different papers: code 1 is refused here and stored as 267 on Windows
  // 95, while code 25 is stored as 20 here and refused there.
  EXPECT_EQ(NT40SetPaperSizeValueRtn(&nt.h, 1, 1, 1), 0);  // SameAsPaperSize has no NT 4 paper
  EXPECT_EQ(NT40SetPaperSizeValueRtn(&nt.h, 25, 1, 1), 1);
  EXPECT_EQ(dm->dmPaperSize, 20);
  ASSERT_EQ(NT40SetOutPaperValueRtn(&nt.h, 1, 0), 1);
  // One output paper code fills two fields, the paper and the zoom, which goes to 100.
  EXPECT_EQ(nt.At(&NT40GetDmPaperSizeAt0x48Rtn, 2), 267u);
  EXPECT_EQ(nt.At(&NT40GetDmPaperSizeAt0x50Rtn, 2), 100u);
  ASSERT_EQ(NT40SetFitToOutPaperValueRtn(&nt.h, 20, 0), 1);
  // Code 20 is split into a variant, 3, and the pages per sheet, 8.
  EXPECT_EQ(nt.At(&NT40GetDmFitToOutPaperAt0x58Rtn, 2), 3u);
  EXPECT_EQ(nt.At(&NT40GetDmFitToOutPaperAt0x318Rtn, 2), 8u);

  m.SetMachine(rtntest::Win98());
  rtntest::UseLayout(3, 9);
  Work w95;
  dm = reinterpret_cast<DEVMODEA*>(w95.dm.data());
  EXPECT_EQ(Win95SetPaperSizeValueRtn(&w95.h, 1, 1, 1), 1);
  EXPECT_EQ(dm->dmPaperSize, 267);
  EXPECT_EQ(Win95SetPaperSizeValueRtn(&w95.h, 25, 1, 1), 0);
  // The refused code 25 leaves the paper from the call before.
  EXPECT_EQ(dm->dmPaperSize, 267);
}

TEST(RtnValues, TextsOffsetsAndZoom) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 11);
  Work nt;
  auto* dm = reinterpret_cast<DEVMODEA*>(nt.dm.data());
  // Form creation selects the first name; the name is UTF-16 on NT 4.
  ASSERT_EQ(SetFormCreateValue(&nt.h, 2, 0), 1);
  ASSERT_EQ(NT40SetFormNameValueRtn(&nt.h, "FORM1", 0), 1);
  // Twelve bytes are five UTF-16 units and the terminator, so the comparison also proves that the
  // name ends there.
  EXPECT_EQ(std::memcmp(NT40GetDmField0x5F0Rtn(nt.dm.data()), u"FORM1", 12), 0);
  EXPECT_EQ(nt.At(&NT40GetDmField0x604Rtn, 2), 0u);
  ASSERT_EQ(NT40SetApplicationZoomFlagValueRtn(&nt.h, 1, 0), 1);
  // The flag is kept in the public part: code 1 sets the DM_SCALE bit in dmFields and code 2 takes
  // it away again.
  EXPECT_TRUE(dm->dmFields & DM_SCALE);
  ASSERT_EQ(NT40SetApplicationZoomFlagValueRtn(&nt.h, 2, 0), 1);
  EXPECT_FALSE(dm->dmFields & DM_SCALE);
  ASSERT_EQ(NT40SetOHPInsertSheetBinValueRtn(&nt.h, 5, 0), 1);
  // Two fields again: an on/off flag and the bin's own value, 257 for code 5.
  EXPECT_EQ(nt.At(&NT40GetDmOHPInsertSheetBinAt0x74Rtn, 4), 1u);
  EXPECT_EQ(nt.At(&NT40GetDmOHPInsertSheetBinAt0x78Rtn, 2), 257u);
  EXPECT_EQ(NT40SetOHPInsertSheetBinValueRtn(&nt.h, 10, 0), 0);
  // Offset output: classes 0 and 1 below layout 5 use the first field and know no third code.
  rtntest::UseLayout(1, 3, 0);
  // The handle carries its own layout code besides the selected layout, so both are set to 3 to
  // agree.
  nt.h.layoutCode = 3;
  EXPECT_EQ(SetOffsetCatchValue(&nt.h, 3, 0), 0);
  ASSERT_EQ(SetOffsetCatchValue(&nt.h, 2, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmOffsetCatch1Rtn, 4), 1u);

  m.SetMachine(rtntest::Win98());
  rtntest::UseLayout(3, 11);
  Work w95;
  // A double-byte character is never cut in half: "ABCDEFG" and a two-byte character fill the nine bytes.
  const char text[] = "ABCDEFG\x83\x41";
  ASSERT_EQ(Win95SetFormPathValueRtn(&w95.h, text, 0), 1);
  ASSERT_EQ(Win95SetFormNameValueRtn(&w95.h, text, 0), 1);
  // Seven letters and a two-byte character make nine bytes, which would leave no room for the
  // terminator in a nine-byte name, so the whole character is dropped. The path field below is
  // longer and keeps the full text.
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x354Rtn(w95.dm.data())), "ABCDEFG");
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x35FRtn(w95.dm.data())), "ABCDEFG");
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x2D4Rtn(w95.dm.data())), text);
}

TEST(RtnValues, ColourAndFaxFields) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 11);
  Work nt;
  ASSERT_EQ(SetFontNameValue(&nt.h, 2, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmFontNameRtn, 2), 0x2330u);
  // Code 2 stores 0, so the fill is needed to show that all four bytes are written.
  std::memset(NT40GetDmUsuzumiRtn(nt.dm.data()), 0xFF, 4);
  ASSERT_EQ(NT40SetUsuzumiValueRtn(&nt.h, 2, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmUsuzumiRtn, 4), 0u);
  SinkScope sink;
  EXPECT_EQ(SetFaxAddInfoSuffixValue(&nt.h, 3, 0), 0);
  EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"FaxAddInfoSuffix:Unknown Parameter"});
}

TEST(RtnValues, PublicFieldsAndClassLists) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Win98());
  rtntest::UseLayout(3, 11);
  Work w;
  auto* dm = reinterpret_cast<DEVMODEA*>(w.dm.data());
  // One call sets two fields with different values: code 3 becomes 2 in the private part and 3 in
  // the public dmTTOption.
  ASSERT_EQ(SetTTSubstituteValue(&w.h, 3, 5), 1);
  EXPECT_EQ(w.At(&W95GetDmTTSubstituteRtn, 2), 2u);
  EXPECT_EQ(dm->dmTTOption, 3);
  {
    SinkScope sink;
    EXPECT_EQ(SetTTSubstituteValue(&w.h, 4, 5), 0);
    EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"TTSubstitute:Unknown Parameter"});
  }
  ASSERT_EQ(SetIntentType(&w.h, 2, 0), 1);
  EXPECT_EQ(dm->dmICMIntent, 2u);
  EXPECT_EQ(SetIntentType(&w.h, 4, 0), 0);
  std::memset(W95GetDmImageDisposalRtn(w.dm.data()), 0xFF, 2);
  ASSERT_EQ(Win95SetImageDisposalValueRtn(&w.h, 2, 0), 1);
  // The low byte became 0 and the high byte kept the fill, so a two-byte write would fail here.
  EXPECT_EQ(w.At(&W95GetDmImageDisposalRtn, 2), 0xFF00u);  // one byte
  // The third argument selects the driver class. The same code 1 is stored as 1 for class 1 and as
  // 0 for class 3 below.
  rtntest::UseLayout(3, 11, 1);
  ASSERT_EQ(Win95SetColorCapabilityValueRtn(&w.h, 1, 0), 1);
  EXPECT_EQ(w.At(&W95GetDmColorCapabilityRtn, 2), 1u);
  rtntest::UseLayout(3, 11, 3);
  ASSERT_EQ(Win95SetColorCapabilityValueRtn(&w.h, 1, 0), 1);
  EXPECT_EQ(w.At(&W95GetDmColorCapabilityRtn, 2), 0u);
}

TEST(RtnValues, ColourModePrintModeAndQuality) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 7, 2);  // an old model 4 or 5 runs below layout 9
  Work w;
  auto* dm = reinterpret_cast<DEVMODEA*>(w.dm.data());
  // The fill makes it visible whether the second colour field is written: model 5 clears it, model
  // 7 further down leaves 0x1111.
  std::memset(NT40GetDmField0x4C8Rtn(w.dm.data()), 0x11, 2);
  ASSERT_EQ(NT40SetColorModeValueRtn(&w.h, 1, 5), 1);
  // dmColor 2 is DMCOLOR_COLOR; the private field at 0x7A takes the same value.
  EXPECT_EQ(dm->dmColor, 2);
  EXPECT_EQ(w.At(&NT40GetDmField0x7ARtn, 2), 2u);
  EXPECT_EQ(w.At(&NT40GetDmField0x4C8Rtn, 2), 0u);
  std::memset(NT40GetDmField0x4C8Rtn(w.dm.data()), 0x11, 2);
  ASSERT_EQ(NT40SetColorModeValueRtn(&w.h, 1, 7), 1);  // model 7 leaves the second colour field
  EXPECT_EQ(w.At(&NT40GetDmField0x4C8Rtn, 2), 0x1111u);
  EXPECT_EQ(NT40SetPrintModeValueRtn(&w.h, 3, 5), 0);   // the old model 5 has no third print mode
  EXPECT_EQ(NT40SetPrintModeValueRtn(&w.h, 3, 7), 1);   // class 2 otherwise
  EXPECT_EQ(w.At(&NT40GetDmField0x7CRtn, 2), 513u);
  EXPECT_EQ(NT40SetPrintModeValueRtn(&w.h, 4, 7), 0);
  ASSERT_EQ(NT40SetAdjustQualityValueRtn(&w.h, 2, 0), 1);
  // The mask covers DM_ICMMETHOD, DM_ICMINTENT, DM_MEDIATYPE and DM_DITHERTYPE. Code 2 has to set
  // all four bits and code 1 has to clear all four.
  EXPECT_EQ(dm->dmFields & 0x07800000u, 0x07800000u);
  EXPECT_EQ(dm->dmICMMethod, 2u);
  ASSERT_EQ(NT40SetAdjustQualityValueRtn(&w.h, 1, 0), 1);
  EXPECT_EQ(dm->dmFields & 0x07800000u, 0u);
  EXPECT_EQ(dm->dmICMMethod, 1u);
}

TEST(RtnValues, ObjectAdjustmentAndColourBalance) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 11);
  Work w;
  *NT40GetDmAdjustObjectLightnessAt0x84Rtn(w.dm.data()) = 2;
  ASSERT_EQ(SetAdjustObjectContrastValue(&w.h, 1, -20), 1);
  // Besides the contrast value the setter fills neighbouring fields shared with the lightness
  // setting: 0 at 0x80 and 7 at 0x88, while the index preset to 2 above stays.
  EXPECT_EQ(w.At(&NT40GetDmAdjustObjectLightnessAt0x80Rtn, 4), 0u);
  EXPECT_EQ(w.At(&NT40GetDmAdjustObjectLightnessAt0x88Rtn, 4), 7u);
  EXPECT_EQ(w.At(&NT40GetDmAdjustObjectLightnessAt0x84Rtn, 2), 2u);  // selector 1 keeps the index
  // At returns -20 zero-extended as 65516, so the cast is needed to compare signed values.
  EXPECT_EQ(static_cast<int16_t>(w.At(&NT40GetDmAdjustObjectContrast1Rtn, 2)), -20);
  std::memset(NT40GetDmAdjustColorLowAt0xACRtn(w.dm.data()), 0xAA, 4);
  ASSERT_EQ(SetAdjustColorMIDValue(&w.h, 2, -1), 1);  // cyan, middle byte
  // The adjustments are packed one to a byte, so only the second lowest byte may change: -1 is
  // stored there as 4 and the other three keep 0xAA.
  EXPECT_EQ(w.At(&NT40GetDmAdjustColorLowAt0xACRtn, 4), 0xAAAA04AAu);
  EXPECT_EQ(w.At(&NT40GetDmAdjustColorLowAt0xA4Rtn, 4), 1u);
  SinkScope sink;
  EXPECT_EQ(SetAdjustColorMIDValue(&w.h, 5, 0), 0);
  // This refusal does write something: the flag at 0xA4, set to 1 by the call before, goes back to
  // 0 although the setter answers 0 and warns.
  EXPECT_EQ(w.At(&NT40GetDmAdjustColorLowAt0xA4Rtn, 4), 0u);
  EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"AdjustColorMID:Unknown Parameter"});
}

TEST(RtnValues, FreeTextsEndInsideTheirFieldsOnWholeCharacters) {
  plat::testing::MachineFixture m;
  using TextSetter = int (*)(LegacyPrinterHandle*, const char*, int);
  // chars is the field's size including the terminator, counted in UTF-16 units where ntWide holds
  // on NT 4 and in bytes otherwise. JobID is the row that stays ANSI on NT 4 too.
  struct Row {
    const char* name;
    TextSetter nt, w95;
    BYTE* (*ntField)(void*);
    BYTE* (*w95Field)(void*);
    size_t chars;
    bool ntWide;
  };
  const Row rows[] = {
      {"JobID", &NT40SetJobIDValueRtn, &Win95SetJobIDValueRtn, &NT40GetDmField0x482Rtn, &W95GetDmField0x27CRtn, 49,
       false},
      {"ConfidentialDocumentName", &NT40SetConfidentialDocumentNameValueRtn,
       &Win95SetConfidentialDocumentNameValueRtn, &NT40GetDmField0x62ERtn, &W95GetDmField0x37BRtn, 25, true},
      {"SintenBoxNumber", &NT40SetSintenBoxNumberValueRtn, &Win95SetSintenBoxNumberValueRtn,
       &NT40GetDmField0x1260Rtn, &W95GetDmField0x9EERtn, 4, true},
      {"SintenBoxPassword", &NT40SetSintenBoxPasswordValueRtn, &Win95SetSintenBoxPasswordValueRtn,
       &NT40GetDmField0x126ARtn, &W95GetDmField0x9F3Rtn, 5, true},
      {"ICCProfileImageFile", &NT40SetICCProfileImageFileValueRtn, &Win95SetICCProfileImageFileValueRtn,
       &NT40GetDmField0x1C8Rtn, &W95GetDmField0x109Rtn, 129, true},
      {"FaxMultiSendName", &NT40SetFaxMultiSendNameValueRtn, &Win95SetFaxMultiSendNameValueRtn,
       &NT40GetDmField0xC54Rtn, &W95GetDmField0x6CDRtn, 29, true},
      {"FaxSendFormName", &NT40SetFaxSendFormNameValueRtn, &Win95SetFaxSendFormNameValueRtn,
       &NT40GetDmField0xB44Rtn, &W95GetDmField0x643Rtn, 129, true},
  };
  const std::string dbcs = "\x83\x41";
  const std::u16string dbcsWide = plat::AnsiToUtf16(dbcs);
  // Holds only when the ANSI code page takes 0x83 as a lead byte; with two separate characters the
  // expectations below would not apply.
  ASSERT_EQ(dbcsWide.size(), 1u);
  for (const Row& r : rows) {
    for (int g : {1, 3}) {
      SCOPED_TRACE(std::string(r.name) + (g == 1 ? " NT 4" : " Windows 95"));
      m.SetMachine(g == 1 ? rtntest::Xp() : rtntest::Win98());
      rtntest::UseLayout(g, 11);
      Work w;
      const bool wide = g == 1 && r.ntWide;
      const size_t bytes = wide ? 2 * r.chars : r.chars;
      BYTE* field = (g == 1 ? r.ntField : r.w95Field)(w.dm.data());
      // Two bytes more than the field are filled, as a guard that shows a write past its end.
      std::memset(field, 0x55, bytes + 2);
      // One character short of the field, then a double-byte character and one more.
      const std::string text = std::string(r.chars - 2, 'A') + dbcs + "B";
      // With 25 characters the text is 23 A's, the double-byte character and a B. A wide field
      // takes 23 + 1 units and the terminator and drops the B; a byte field has room for only one
      // more byte beside the terminator, so it ends after the A's.
      ASSERT_EQ((g == 1 ? r.nt : r.w95)(&w.h, text.c_str(), 0), 1);
      if (wide) {
        // The double-byte character is one unit of the wide field and still fits.
        std::u16string expected = std::u16string(r.chars - 2, u'A') + dbcsWide;
        EXPECT_EQ(std::memcmp(field, expected.data(), 2 * expected.size()), 0);
      } else {
        // Two bytes do not fit behind the A's: the character is left out whole.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field)), std::string(r.chars - 2, 'A'));
      }
      // In a byte field the text already ends one byte earlier, so a 0 here also shows that the
      // rest of the field is cleared and not left at 0x55.
      EXPECT_EQ(field[bytes - 1], 0);
      EXPECT_EQ(field[bytes], 0x55);  // nothing written behind the field
      EXPECT_EQ(field[bytes + 1], 0x55);
      ASSERT_EQ((g == 1 ? r.nt : r.w95)(&w.h, "", 0), 1);
      EXPECT_EQ(field[0], 0);
      // In a byte field this byte held an A, so an empty text clears more than the first
      // character.
      EXPECT_EQ(field[1], 0);
    }
  }
}

TEST(RtnValues, ProfilesCountsTimesAndSenders) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 11);
  Work nt;
  // The monitor profile: the "none" word names no file but sets the flag; no text clears it.
  ASSERT_EQ(NT40SetICCProfileMonitorFileValueRtn(&nt.h, "sRGB.icm", 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0x1C4Rtn, 4), 1u);
  EXPECT_EQ(std::memcmp(NT40GetDmField0xC2Rtn(nt.dm.data()), u"sRGB.icm", 18), 0);
  // The word is converted to the ANSI code page because the setter takes ANSI text.
  const std::string none = plat::Utf16ToAnsi(u"\u3057\u306A\u3044");
  ASSERT_EQ(NT40SetICCProfileMonitorFileValueRtn(&nt.h, none.c_str(), 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0x1C4Rtn, 4), 1u);
  EXPECT_EQ(nt.At(&NT40GetDmField0xC2Rtn, 2), 0u);
  ASSERT_EQ(NT40SetICCProfileMonitorFileValueRtn(&nt.h, "", 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0x1C4Rtn, 4), 0u);
  // The image profile's two flags; an unknown code changes nothing, says nothing and passes.
  for (auto [code, first, second] : {std::tuple{2, 1u, 1u}, {3, 1u, 0u}, {1, 0u, 0u}}) {
    // The order of the rows matters: code 1 comes last and has to clear flags that the rows before
    // it had set.
    ASSERT_EQ(NT40SetICCProfileImageValueRtn(&nt.h, code, 0), 1);
    EXPECT_EQ(nt.At(&NT40GetDmField0x2CCRtn, 4), first) << code;
    EXPECT_EQ(nt.At(&NT40GetDmField0x2D0Rtn, 4), second) << code;
  }
  {
    SinkScope sink;
    // The loop left both flags at 0. Code 2 sets them again, so that an unknown code 9 that
    // cleared them would be noticed.
    ASSERT_EQ(NT40SetICCProfileImageValueRtn(&nt.h, 2, 0), 1);
    EXPECT_EQ(NT40SetICCProfileImageValueRtn(&nt.h, 9, 0), 1);
    EXPECT_EQ(nt.At(&NT40GetDmField0x2D0Rtn, 4), 1u);
    EXPECT_TRUE(sink.sink.Texts().empty());
  }
  // Page count as text, none for 0; copied numbers.
  ASSERT_EQ(NT40SetFaxPageCountValueRtn(&nt.h, 12, 0), 1);
  EXPECT_EQ(std::memcmp(NT40GetDmField0xC48Rtn(nt.dm.data()), u"12", 6), 0);
  ASSERT_EQ(NT40SetFaxPageCountValueRtn(&nt.h, 0, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0xC48Rtn, 2), 0u);
  ASSERT_EQ(NT40SetUserNameSizeValueRtn(&nt.h, 14, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0x1256Rtn, 2), 14u);
  ASSERT_EQ(NT40SetFaxDestinationCountValueRtn(&nt.h, 3, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0x123ARtn, 2), 3u);
  // The send time: a later time keeps hour and minute; at once clears the flag only.
  ASSERT_EQ(NT40SetFaxTimeValueRtn(&nt.h, 1, 13, 45), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0xB38Rtn, 2), 1u);
  EXPECT_EQ(nt.At(&NT40GetDmField0xB3ARtn, 2), 13u);
  EXPECT_EQ(nt.At(&NT40GetDmField0xB3CRtn, 2), 45u);
  ASSERT_EQ(NT40SetFaxTimeValueRtn(&nt.h, 2, 0, 0), 1);
  EXPECT_EQ(nt.At(&NT40GetDmField0xB38Rtn, 2), 0u);
  // Hour 0 was passed with code 2, yet the 13 from the call before remains.
  EXPECT_EQ(nt.At(&NT40GetDmField0xB3ARtn, 2), 13u);
  // The five sender texts of the job block: UTF-16 on NT 4, ANSI on Windows 95.
  std::vector<BYTE> job(kRtnFaxBlockSize, 0);
  const char* texts[5] = {"entry", "Sato", "Sales", "03-1111", "03-2222"};
  const size_t at[5] = {0, 41, 82, 291, 322};
  // The sender texts start at byte 57 of the block, so "Sales" lands at 57 + 82 = 139. The
  // terminators are not copied; the zeroed block supplies them.
  for (int i = 0; i < 5; ++i) std::memcpy(job.data() + 57 + at[i], texts[i], std::strlen(texts[i]));
  ASSERT_EQ(NT40SetFaxSenderTextsRtn(&nt.h, job.data(), 0), 1);
  EXPECT_EQ(std::memcmp(NT40GetDmField0xD74Rtn(nt.dm.data()), u"entry", 12), 0);
  EXPECT_EQ(std::memcmp(NT40GetDmField0xE18Rtn(nt.dm.data()), u"Sales", 12), 0);
  EXPECT_EQ(std::memcmp(NT40GetDmField0xFF8Rtn(nt.dm.data()), u"03-2222", 16), 0);

  // A layout without the fax fields writes nothing and answers 0.
  rtntest::UseLayout(1, 9);
  Work bare;
  const std::vector<BYTE> before = bare.dm;
  EXPECT_EQ(NT40SetFaxPageCountValueRtn(&bare.h, 5, 0), 0);
  EXPECT_EQ(NT40SetFaxTimeValueRtn(&bare.h, 1, 1, 2), 0);
  EXPECT_EQ(NT40SetFaxSenderTextsRtn(&bare.h, job.data(), 0), 0);
  EXPECT_EQ(NT40SetSintenBoxNumberValueRtn(&bare.h, "12", 0), 0);
  EXPECT_EQ(bare.dm, before);

  m.SetMachine(rtntest::Win98());
  rtntest::UseLayout(3, 11);
  Work w95;
  // The same job block serves both generations; only the target fields and their text encoding
  // differ.
  ASSERT_EQ(Win95SetFaxSenderTextsRtn(&w95.h, job.data(), 0), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x78ERtn(w95.dm.data())), "Sato");
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x888Rtn(w95.dm.data())), "03-1111");
  ASSERT_EQ(Win95SetICCProfileMonitorFileValueRtn(&w95.h, "a.icm", 0), 1);
  EXPECT_EQ(w95.At(&W95GetDmField0x107Rtn, 2), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x86Rtn(w95.dm.data())), "a.icm");
  ASSERT_EQ(Win95SetFaxPageCountValueRtn(&w95.h, 9999, 0), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmField0x6C6Rtn(w95.dm.data())), "9999");
  ASSERT_EQ(Win95SetBookletNumberValueRtn(&w95.h, 4, 0), 1);
  EXPECT_EQ(w95.At(&W95GetDmField0x26CRtn, 2), 4u);
}

// A device mode that ends inside a field its layout places: the set is refused with the setter's warning (none
// for a setter without one) and last error 87, and the fields it wrote before are put back.
TEST(RtnValues, FieldCutOffByTheDeviceModeIsRefused) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 11);
  using Call = int (*)(LegacyPrinterHandle*);
  struct Row {
    const char* what;
    Call call;
    BYTE* (*cut)(void*);  // the device mode ends one byte into it
    const char* warning;  // null: none
  };
  const Row rows[] = {
      {"saddle flag after the staple code", [](LegacyPrinterHandle* h) { return SetStaplePositionValue(h, 10, 0); },
       &NT40GetDmStaplePositionAt0x61ERtn, "Staple:Unknown Parameter"},
      {"punch flag after the punch code", [](LegacyPrinterHandle* h) { return SetPunchPositionValue(h, 6, 0); },
       &NT40GetDmPunchPositionAt0x620Rtn, "Punch:Unknown Parameter"},
      {"zoom after the output paper", [](LegacyPrinterHandle* h) { return NT40SetOutPaperValueRtn(h, 1, 0); },
       &NT40GetDmPaperSizeAt0x50Rtn, "OutPaper:Unknown Parameter"},
      {"binding side after its position", [](LegacyPrinterHandle* h) { return SetBindingMarginValue(h, 2, 0); },
       &NT40GetDmBindingMarginAt0x47ARtn, "BindingMargin:Unknown Parameter"},
      {"pages per sheet after the variant", [](LegacyPrinterHandle* h) { return NT40SetFitToOutPaperValueRtn(h, 2, 0); },
       &NT40GetDmFitToOutPaperAt0x318Rtn, "FitToOutPaper:Unknown Parameter"},
      {"second form name", [](LegacyPrinterHandle* h) { return NT40SetFormNameValueRtn(h, "FORM", 0); },
       &NT40GetDmField0x604Rtn, nullptr},
      {"paper type alone", [](LegacyPrinterHandle* h) { return NT40SetPaperTypeValueRtn(h, 2, 0); },
       &NT40GetDmPaperTypeRtn, "PaperType:Unknown Parameter"},
      {"job id alone", [](LegacyPrinterHandle* h) { return NT40SetJobIDValueRtn(h, "J1", 0); }, &NT40GetDmField0x482Rtn,
       nullptr},
  };
  for (const Row& r : rows) {
    // With room the call stores.
    Work roomy;
    const std::vector<BYTE> empty = roomy.dm;
    // Proves that the call succeeds and changes something with a full device mode, so the refusal
    // below is due to the shortened length alone.
    EXPECT_EQ(r.call(&roomy.h), 1) << r.what;
    EXPECT_NE(roomy.dm, empty) << r.what;

    Work w;
    const auto at = static_cast<size_t>(r.cut(w.dm.data()) - w.dm.data());
    // Only the declared length shrinks: a field at offset 1000 gives a total of 1001, so just its
    // first byte is inside. The buffer keeps its full size, so a write past the declared end stays
    // in memory the test owns and shows up in the final comparison.
    reinterpret_cast<DEVMODEA*>(w.dm.data())->dmDriverExtra = static_cast<WORD>(at + 1 - sizeof(DEVMODEA));
    const std::vector<BYTE> before = w.dm;
    SinkScope sink;
    SetLibraryLastError(0);
    EXPECT_EQ(r.call(&w.h), 0) << r.what;
    EXPECT_EQ(sink.sink.Texts(), r.warning ? std::vector<std::string>{r.warning} : std::vector<std::string>{})
        << r.what;
    EXPECT_EQ(GetLibraryLastError(), 87u) << r.what;
    // For the rows that write two fields, the first one was still inside and already written when
    // the second failed, so equality here means it was restored.
    EXPECT_EQ(w.dm, before) << r.what;
  }
}
