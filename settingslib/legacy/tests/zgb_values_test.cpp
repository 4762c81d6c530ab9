/*
 * Calls the NT 4 and Windows 95 setters on a device mode held in memory and reads the stored words
 * back through field accessors. A typical case sets up a machine with a driver type, builds a
 * handle whose working device mode is mostly 0xEE bytes, makes one or more calls, then checks the
 * return value, the stored word, the warning text and the library last error. The last error and
 * the warning sink are shared by all calls, so they are reset or opened anew around a call whose
 * report is checked. Several tests make a chain of calls on one device mode, where a later
 * expectation rests on what an earlier call left behind; their order must be kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/tests/rtn_fixture.h"
#include "settingslib/legacy/tests/zgb_work_devmode.h"
#include "settingslib/legacy/zgb/zgb_quality.h"
#include "settingslib/legacy/zgb/zgb_values.h"

namespace {

// A zero-filled device mode with 2048 private bytes and a handle that points into it. The pointer
// goes to the vector's own storage, so a copied Work would still have its handle aimed at the
// source's buffer, and resizing bytes could leave it dangling.
struct Work {
  std::vector<BYTE> bytes = std::vector<BYTE>(sizeof(DEVMODEA) + 2048);
  LegacyPrinterHandle h{};
  Work() {
    dm()->dmSize = sizeof(DEVMODEA);
    dm()->dmDriverExtra = 2048;
    h.workDevmode = bytes.data();
    // The warning texts are counted below, so warnings have to be switched on in the handle.
    h.logFlags = kLogWarning;
  }
  DEVMODEA* dm() { return reinterpret_cast<DEVMODEA*>(bytes.data()); }
};

}  // namespace

// Duplex codes are not the DEVMODE numbers: code 2 stores 3 (DMDUP_HORIZONTAL) and code 3 stores 2
// (DMDUP_VERTICAL), so a setter that passed the code straight through would fail on both rows.
TEST(ZgbValues, DuplexAndOrientationOfBothGenerations) {
  plat::testing::MachineFixture m;
  struct Row {
    int (*set)(LegacyPrinterHandle*, int, int);
    int code;
    // A pointer to member lets one loop check either public field; it is applied with ->* to the
    // device mode of the row.
    short DEVMODEA::*field;
    short value;  // 0: unknown
    const char* warning;
  };
  const Row rows[] = {
      {Win95SetDuplexValueZgb2, 1, &DEVMODEA::dmDuplex, 1, nullptr},
      {Win95SetDuplexValueZgb2, 2, &DEVMODEA::dmDuplex, 3, nullptr},
      {Win95SetDuplexValueZgb2, 3, &DEVMODEA::dmDuplex, 2, nullptr},
      {Win95SetDuplexValueZgb2, 4, &DEVMODEA::dmDuplex, 0, "Duplex:Unknown Parameter"},
      {Win95SetDuplexValueZgb2, 0, &DEVMODEA::dmDuplex, 0, "Duplex:Unknown Parameter"},
      {Win95SetOrientationValueZgb2, 1, &DEVMODEA::dmOrientation, 1, nullptr},
      {Win95SetOrientationValueZgb2, 2, &DEVMODEA::dmOrientation, 2, nullptr},
      {Win95SetOrientationValueZgb2, 3, &DEVMODEA::dmOrientation, 0, "Orientation:Unknown Parameter"},
  };
  for (const Row& r : rows) {
    Work w;
    // No row stores 77, so finding it afterwards proves that the setter left the field alone.
    w.dm()->*r.field = 77;
    SetLibraryLastError(0);
    // Opened inside the loop, so the texts belong to this row's call only.
    SinkScope sink;
    // A row's value 0 stands for refusal: duplex code 4 must return 0 and leave 77, while code 2
    // must return 1 and leave 3.
    EXPECT_EQ(r.set(&w.h, r.code, 1), r.value ? 1 : 0) << r.code;
    EXPECT_EQ(w.dm()->*r.field, r.value ? r.value : 77) << r.code;
    const auto texts = sink.sink.Texts();
    if (r.warning) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_NE(texts[0].find(r.warning), std::string::npos) << texts[0];
      // 87 is ERROR_INVALID_PARAMETER. The success branch can expect 0 only because the last error
      // was cleared before the call.
      EXPECT_EQ(GetLibraryLastError(), 87u);
    } else {
      EXPECT_TRUE(texts.empty());
      EXPECT_EQ(GetLibraryLastError(), 0u);
    }
  }
}

namespace {

using zgbwork::Accessor;
using zgbwork::Gen;
using zgbwork::Machine;
using zgbwork::Private;
// The number picks the private layout. The job id exists from layout 202 on, so 201 cannot serve
// for it and the job id checks build a Gen of their own.
constexpr Gen kNt{true, 300}, k95{false, 201};

// The report of one call: its warning lines and the library last error.
struct Outcome {
  std::vector<std::string> texts;
  DWORD lastError;
};
// Runs a call with a cleared last error and a fresh sink. The call's own result is dropped, so
// callers store it through a captured variable or check it inside the lambda.
template <typename Call>
Outcome Observe(Call call) {
  SetLibraryLastError(0);
  SinkScope sink;
  call();
  // The returned object is built before the sink is destroyed, so the texts are still there to be
  // fetched.
  return {sink.sink.Texts(), GetLibraryLastError()};
}

using Setter = int (*)(LegacyPrinterHandle*, int, int);
// One setter code on both generations, with the field's accessor and width given separately
// because the same setting can be a 4-byte flag on NT 4 and a 2-byte one on Windows 95.
struct FieldCase {
  const char* what;
  Setter nt, w95;
  Accessor fieldNt, field95;
  // Width in bytes, 2 or 4; it decides how much is read back and which untouched pattern a refusal
  // is compared with.
  int widthNt, width95;
  int code;
  DWORD value;                      // written on both generations
  const char* warning = nullptr;    // an unknown code: nothing written
  const char* warning95 = nullptr;  // when the Windows 95 text differs
};

// What a 2-byte or 4-byte read gives where nothing has been written, the private bytes being 0xEE.
constexpr DWORD kUntouched2 = 0xEEEE, kUntouched4 = 0xEEEEEEEE;

}  // namespace

// Each case runs once per generation. A row without a warning text expects success, even for a
// code outside the usual ones: OHPInsertSheet 7 returns 1 and stores 0.
TEST(ZgbValues, CodedFieldsOfBothGenerations) {
  const FieldCase cases[] = {
      {"PaperSource MSI", NT40SetPaperSourceValueZgb2, Win95SetPaperSourceValueZgb2, NT40GetDmPaperSourceZgb2,
       W95GetDmPaperSourceZgb2, 2, 2, 12, 4},
      {"PaperSource Apl", NT40SetPaperSourceValueZgb2, Win95SetPaperSourceValueZgb2, NT40GetDmPaperSourceZgb2,
       W95GetDmPaperSourceZgb2, 2, 2, 17, 258},
      {"PaperSource 6", NT40SetPaperSourceValueZgb2, Win95SetPaperSourceValueZgb2, NT40GetDmPaperSourceZgb2,
       W95GetDmPaperSourceZgb2, 2, 2, 6, 0, "PaperSource:Unknown Parameter"},
      {"FitToOutPaper 8Up", NT40SetFitToOutPaperValueZgb2, Win95SetFitToOutPaperValueZgb2, NT40GetDmFitToOutPaperZgb2,
       W95GetDmFitToOutPaperZgb2, 2, 2, 20, 7},
      {"FitToOutPaper 32Up", NT40SetFitToOutPaperValueZgb2, Win95SetFitToOutPaperValueZgb2, NT40GetDmFitToOutPaperZgb2,
       W95GetDmFitToOutPaperZgb2, 2, 2, 31, 18},
      {"FitToOutPaper 8", NT40SetFitToOutPaperValueZgb2, Win95SetFitToOutPaperValueZgb2, NT40GetDmFitToOutPaperZgb2,
       W95GetDmFitToOutPaperZgb2, 2, 2, 8, 0, "FitToOutPaper:Unknown Parameter"},
      {"PaperType EnvelopeReverce", NT40SetPaperTypeValueZgb2, Win95SetPaperTypeValueZgb2, NT40GetDmPaperTypeZgb2,
       W95GetDmPaperTypeZgb2, 2, 2, 27, 20},
      {"PaperType 7", NT40SetPaperTypeValueZgb2, Win95SetPaperTypeValueZgb2, NT40GetDmPaperTypeZgb2,
       W95GetDmPaperTypeZgb2, 2, 2, 7, 0, "PaperType:Unknown Parameter"},
      {"BindingMargin ShortUpper", NT40SetBindingMarginValueZgb2, Win95SetBindingMarginValueZgb2,
       NT40GetDmBindingMarginZgb2, W95GetDmBindingMarginZgb2, 2, 2, 2, 6},
      {"PageRotate Yes", NT40SetPageRotateValueZgb2, Win95SetPageRotateValueZgb2, NT40GetDmPageRotateZgb2,
       W95GetDmPageRotateZgb2, 4, 2, 1, 1},
      {"PageRotate No", NT40SetPageRotateValueZgb2, Win95SetPageRotateValueZgb2, NT40GetDmPageRotateZgb2,
       W95GetDmPageRotateZgb2, 4, 2, 2, 0},
      {"EnvelopeRotate 3", SetEnvelopeRotateValue, Win95SetEnvelopeRotateValueZgb2, NT40GetDmEnvelopeRotateZgb2,
       W95GetDmEnvelopeRotateZgb2, 4, 2, 3, 0, "EnvelopeRotate:Unknown Parameter"},
      {"PosterDivision 4X4", SetPosterNumberValue, Win95SetPosterDivisionValueZgb2, NT40GetDmPosterNumberZgb2,
       W95GetDmPosterNumberZgb2, 2, 2, 3, 4},
      {"PosterDivision 4", SetPosterNumberValue, Win95SetPosterDivisionValueZgb2, NT40GetDmPosterNumberZgb2,
       W95GetDmPosterNumberZgb2, 2, 2, 4, 0, "PosterNumber:Unknown Parameter", "PosterDivision:Unknown Parameter"},
      {"ProfileWhitePoint 4", NT40SetWhitePointValueZgb2, Win95SetWhitePointValueZgb2, NT40GetDmWhitePointZgb2,
       W95GetDmWhitePointZgb2, 2, 2, 4, 0, "WhitePoint:Unknown Parameter"},
      {"DocumentMonitor Yes", NT40SetDocumentMonitorValueZgb2, Win95SetDocumentMonitorValueZgb2,
       NT40GetDmDocumentMonitorZgb2, W95GetDmDocumentMonitorZgb2, 4, 2, 1, 1},
      {"MNupOrient SEF", SetMNupOrientValue, Win95SetMNupOrientValueZgb2, NT40GetDmMNupOrientZgb2,
       W95GetDmMNupOrientZgb2, 2, 2, 1, 2},
      {"MNupDivision GyakuTATE", SetMNupDivisionValue, Win95SetMNupDivisionValueZgb2, NT40GetDmMNupDivisionZgb2,
       W95GetDmMNupDivisionZgb2, 2, 2, 4, 3},
      {"RenshaNum 6X6", NT40SetRenshaNumValueZgb2, Win95SetRenshaNumValueZgb2, NT40GetDmRenshaNumZgb2,
       W95GetDmRenshaNumZgb2, 2, 2, 5, 6},
      {"OHPInsertSheetBin Auto", NT40SetOHPInsertSheetBinValueZgb2, Win95SetOHPInsertSheetBinValueZgb2,
       NT40GetDmOHPInsertSheetBinZgb2, W95GetDmOHPInsertSheetBinZgb2, 2, 2, 6, 1},
      {"OHPInsertSheetBin 1", NT40SetOHPInsertSheetBinValueZgb2, Win95SetOHPInsertSheetBinValueZgb2,
       NT40GetDmOHPInsertSheetBinZgb2, W95GetDmOHPInsertSheetBinZgb2, 2, 2, 1, 0,
       "OHPInsertSheetBin:Unknown Parameter"},
      {"ImageAutoAdjust Normal", NT40SetImageAutoAdjustValueZgb2, Win95SetImageAutoAdjustValueZgb2,
       NT40GetDmImageAutoAdjustZgb2, W95GetDmImageAutoAdjustZgb2, 2, 2, 4, 3},
      {"ImageAutoAdjust 2", NT40SetImageAutoAdjustValueZgb2, Win95SetImageAutoAdjustValueZgb2,
       NT40GetDmImageAutoAdjustZgb2, W95GetDmImageAutoAdjustZgb2, 2, 2, 2, 0, "ImageAutoAdjust:Unknown Parameter"},
      {"ImageCompress High", NT40SetImageCompressValueZgb2, Win95SetImageCompressValueZgb2,
       NT40GetDmImageCompressZgb2, W95GetDmImageCompressZgb2, 2, 2, 5, 2},
      {"RopProtect No", SetRopProtectValue, Win95SetRopProtectValueZgb2, NT40GetDmRopProtectZgb2,
       W95GetDmRopProtectZgb2, 2, 2, 3, 2},
      {"Trapping Yes", SetTrappingValue, Win95SetTrappingValueZgb2, NT40GetDmTrappingZgb2, W95GetDmTrappingZgb2, 4, 2,
       1, 1},
      {"PageComposeType Poster", NT40SetPageComposeTypeValueZgb2, Win95SetPageComposeTypeValueZgb2,
       NT40GetDmPageComposeTypeZgb2, W95GetDmPageComposeTypeZgb2, 2, 2, 2, 3},
      {"BookletMargin No", NT40SetBookletMarginOnOffValueZgb2, Win95SetBookletMarginOnOffValueZgb2,
       NT40GetDmBookletMarginZgb2, W95GetDmBookletMarginZgb2, 4, 2, 2, 0},
      {"BookletDirection Right", NT40SetBookletDirectionValueZgb2, Win95SetBookletDirectionValueZgb2,
       NT40GetDmBookletDirectionZgb2, W95GetDmBookletDirectionZgb2, 2, 2, 2, 2},
      {"ProfileGamma 2.6", NT40SetProfileGammaValueZgb2, Win95SetProfileGammaValueZgb2, NT40GetDmProfileGammaZgb2,
       W95GetDmProfileGammaZgb2, 2, 2, 5, 4},
      // The setters without a warning.
      {"OHPInsertSheet Yes", NT40SetOHPInsertSheetValueZgb2, Win95SetOHPInsertSheetValueZgb2, NT40GetDmField0x80Zgb2,
       W95GetDmField0x4CZgb2, 4, 2, 1, 1},
      {"OHPInsertSheet 7", NT40SetOHPInsertSheetValueZgb2, Win95SetOHPInsertSheetValueZgb2, NT40GetDmField0x80Zgb2,
       W95GetDmField0x4CZgb2, 4, 2, 7, 0},
      {"OHPInsertSheetType WhiteSheet", NT40SetOHPInsertSheetTypeValueZgb2, Win95SetOHPInsertSheetTypeValueZgb2,
       NT40GetDmField0x84Zgb2, W95GetDmField0x4EZgb2, 2, 2, 1, 0},
      {"OHPInsertSheetType 2", NT40SetOHPInsertSheetTypeValueZgb2, Win95SetOHPInsertSheetTypeValueZgb2,
       NT40GetDmField0x84Zgb2, W95GetDmField0x4EZgb2, 2, 2, 2, 1},
      {"TT-Bitmap Yes", NT40SetTTBitmapValueZgb2, Win95SetTTBitmapValueZgb2, NT40GetDmField0x338Zgb2,
       W95GetDmField0x1D4Zgb2, 4, 2, 1, 1},
      {"BookletNumber 50", NT40SetBookletNumberValueZgb2, Win95SetBookletNumberValueZgb2, NT40GetDmField0x358Zgb2,
       W95GetDmField0x1EAZgb2, 2, 2, 50, 50},
      {"BookletMarginValue 160", NT40SetBookletMarginAmountValueZgb2, Win95SetBookletMarginAmountValueZgb2,
       NT40GetDmField0x364Zgb2, W95GetDmField0x1F0Zgb2, 2, 2, 160, 160},
  };
  for (const FieldCase& c : cases) {
    for (Gen g : {kNt, k95}) {
      Machine machine(g.nt, 2);
      // A fresh device mode for every case and generation, so a value left by an earlier row
      // cannot satisfy this one.
      Private p(g);
      const Accessor field = g.nt ? c.fieldNt : c.field95;
      const int width = g.nt ? c.widthNt : c.width95;
      // -1 is neither of the two expected results, so it cannot be mistaken for an answer of the
      // setter.
      int result = -1;
      const Outcome o = Observe([&] { result = (g.nt ? c.nt : c.w95)(&p.h, c.code, 1); });
      const std::string what = std::string(c.what) + (g.nt ? " NT 4" : " Windows 95");
      if (c.warning) {
        // The Windows 95 text is used only where a row gives one: poster code 4 is reported as
        // PosterNumber on NT 4 but as PosterDivision on Windows 95.
        const char* warning = !g.nt && c.warning95 ? c.warning95 : c.warning;
        EXPECT_EQ(result, 0) << what;
        ASSERT_EQ(o.texts.size(), 1u) << what;
        EXPECT_NE(o.texts[0].find(warning), std::string::npos) << what << ": " << o.texts[0];
        EXPECT_EQ(o.lastError, 87u) << what;
        // A refused code must not touch the field: EnvelopeRotate 3 leaves 0xEEEEEEEE in the
        // 4-byte NT 4 flag and 0xEEEE in the 2-byte Windows 95 one.
        EXPECT_EQ(p.Read(field, width), width == 4 ? kUntouched4 : kUntouched2) << what;
      } else {
        EXPECT_EQ(result, 1) << what;
        EXPECT_TRUE(o.texts.empty()) << what;
        // Reading the full width also checks the upper half of a 4-byte flag. If only the low two
        // bytes of PageRotate Yes were written on NT 4, the read would give 0xEEEE0001 instead of
        // 1.
        EXPECT_EQ(p.Read(field, width), c.value) << what;
        // A 16-bit flag leaves the next two bytes as they were.
        if (width == 2) {
          EXPECT_EQ(field(p.bytes.data())[2], 0xEE) << what;
        }
      }
    }
  }
}

// The calls build on one device mode: the untouched zoom word can only be checked before code 1
// writes it, and each refusal is compared with the value of the last accepted call.
TEST(ZgbValues, PaperSizesAndOutputPaper) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 5);
    Private p(g);
    const Accessor out = g.nt ? NT40GetDmPaperSizeAt0x4CZgb2 : W95GetDmOutPaperAt0x28Zgb2;
    const Accessor zoom = g.nt ? NT40GetDmPaperSizeAt0x54Zgb2 : W95GetDmOutPaperAt0x2CZgb2;
    auto setOut = g.nt ? NT40SetOutPaperValueZgb2 : Win95SetOutPaperValueZgb2;
    EXPECT_EQ(setOut(&p.h, 9, 1), 1);
    EXPECT_EQ(p.Read(out, 2), 1u);
    // Code 9 stores the paper alone; the zoom word next to it is left as it was.
    EXPECT_EQ(p.Read(zoom, 2), kUntouched2);
    // Code 1 fills two words in one call, 267 for the paper and 100 for the zoom.
    EXPECT_EQ(setOut(&p.h, 1, 1), 1);
    EXPECT_EQ(p.Read(out, 2), 267u);
    EXPECT_EQ(p.Read(zoom, 2), 100u);
    EXPECT_EQ(setOut(&p.h, 34, 1), 1);
    EXPECT_EQ(p.Read(out, 2), 270u);
    // The refused code 8 must keep 270 from the call with code 34.
    const Outcome o = Observe([&] { EXPECT_EQ(setOut(&p.h, 8, 1), 0); });
    EXPECT_EQ(p.Read(out, 2), 270u);
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_NE(o.texts[0].find("OutPaper:Unknown Parameter"), std::string::npos);

    auto setSize = g.nt ? NT40SetPaperSizeValueZgb2 : Win95SetPaperSizeValueZgb2;
    // A start value that differs from both results expected below, 43 and 5.
    p.dm()->dmPaperSize = 77;
    EXPECT_EQ(setSize(&p.h, 7, 1), 1);
    EXPECT_EQ(p.dm()->dmPaperSize, 43);
    EXPECT_EQ(setSize(&p.h, 11, 1), 1);
    EXPECT_EQ(p.dm()->dmPaperSize, 5);
    const Outcome bad = Observe([&] { EXPECT_EQ(setSize(&p.h, 16, 1), 0); });
    EXPECT_EQ(p.dm()->dmPaperSize, 5);
    EXPECT_EQ(bad.lastError, 87u);
    ASSERT_EQ(bad.texts.size(), 1u);
    EXPECT_NE(bad.texts[0].find("PaperSize:Unknown Parameter"), std::string::npos);
  }
  // Windows 95 writes the map's number for 328X453; NT 4 the number of the printer's form, unknown without it.
  {
    Machine machine(false, 5);
    Private p(k95);
    EXPECT_EQ(Win95SetPaperSizeValueZgb2(&p.h, 31, 1), 1);
    EXPECT_EQ(p.dm()->dmPaperSize, 261);
    // The map is asked with 30 where the setter was given 31, and both lead to 261. A code without
    // a number, such as 13, gives 0.
    EXPECT_EQ(W95PaperCodeToDevmodeZgb2(30), 261);
    EXPECT_EQ(W95PaperCodeToDevmodeZgb2(13), 0);
  }
  Machine machine(true, 5);
  // On NT 4 the number comes from the printer's forms, so a printer named ZGB has to exist before
  // it can be opened and asked.
  machine.m.AddPrinter(plat::testing::PrinterSetup("ZGB").Driver("ZGB Color"));
  Private p(kNt);
  std::vector<BYTE> option(64, 0);
  option[0] = 5;  // model code 5
  PrnAPIEntry entry{};
  // The entry only points at the vector's storage; both are locals that have to live as long as
  // the handle is used for the calls below.
  entry.optionBlock = option.data();
  p.h.entry = &entry;
  p.dm()->dmPaperSize = 9;
  // The form has not been added yet, so the code is known but has no number: the setter refuses,
  // leaves 9 in place and reports error 87. This check has to come before AddFormA.
  const Outcome lacking = Observe([&] { EXPECT_EQ(NT40SetPaperSizeValueZgb2(&p.h, 31, 5), 0); });
  EXPECT_EQ(p.dm()->dmPaperSize, 9);
  EXPECT_EQ(lacking.lastError, 87u);
  EXPECT_EQ(NT40PaperSizeToDevmodeZgb2(31, &p.h), 0);
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterA("ZGB", &printer, nullptr));
  FORM_INFO_1A form{};
  // The literal is split because a hex escape takes in every hex digit that follows; joined up,
  // \x7e would swallow the 453 as well.
  char name[] = "328\x81\x7e" "453mm";  // "328×453mm" in the ANSI code page
  form.pName = name;
  // Form sizes are in thousandths of a millimetre, so 328000 by 453000 is 328 by 453 mm.
  form.Size = {328000, 453000};
  form.ImageableArea = {0, 0, 328000, 453000};
  ASSERT_TRUE(AddFormA(printer, 1, reinterpret_cast<BYTE*>(&form)));
  DWORD needed = 0, count = 0;
  // The first call has no buffer and serves only to learn the size needed. It is expected to fail,
  // so its result is not checked.
  EnumFormsA(printer, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> list(needed);
  ASSERT_TRUE(EnumFormsA(printer, 1, list.data(), needed, &needed, &count));
  ClosePrinter(printer);
  EXPECT_EQ(NT40SetPaperSizeValueZgb2(&p.h, 31, 5), 1);
  // The expected number is the length of the form list: numbers count from 1 and the form just
  // added is the last one. The same call that was refused above now succeeds.
  EXPECT_EQ(p.dm()->dmPaperSize, static_cast<short>(count));
  EXPECT_EQ(NT40SetPaperSizeValueZgb2(&p.h, 12, 5), 1);
  EXPECT_EQ(p.dm()->dmPaperSize, 3);
}

// The same code stores a different bin depending on the flags argument: code 23 gives 2 with
// 0x0008 and 15 with 0, and code 24 gives 17 with 0x0008 and 16 with 0x0800.
TEST(ZgbValues, OutBinFollowsTheSorter) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 2);
    Private p(g);
    auto set = g.nt ? NT40SetOutBinValueZgb2 : Win95SetOutBinValueZgb2;
    const Accessor field = g.nt ? NT40GetDmOutBinZgb2 : W95GetDmOutBinZgb2;
    struct Row {
      int code;
      DWORD flags;
      DWORD value;
    } rows[] = {{1, 0, 1}, {23, 0x0008, 2}, {23, 0, 15}, {24, 0x0008, 17}, {24, 0x0800, 16}, {25, 0, 12}, {26, 8, 13}};
    // The rows share one device mode, and the last one leaves 13, the value the refused call after
    // the loop must preserve. A new row at the end changes that expectation.
    for (const Row& r : rows) {
      EXPECT_EQ(set(&p.h, r.code, r.flags, 1), 1) << r.code;
      EXPECT_EQ(p.Read(field, 2), r.value) << r.code;
      // The reverse map gives the code back.
      EXPECT_EQ(OutBinCodeFromDevmodeZgb2(static_cast<int>(r.value)), r.code);
    }
    const Outcome o = Observe([&] { EXPECT_EQ(set(&p.h, 2, 8, 1), 0); });
    EXPECT_EQ(p.Read(field, 2), 13u);
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_NE(o.texts[0].find("OutBin:Unknown Parameter"), std::string::npos);
  }
  // Stored values that belong to no code give 0, including 0 itself and the gaps at 3 and 14.
  for (int other : {0, 3, 14, 18}) EXPECT_EQ(OutBinCodeFromDevmodeZgb2(other), 0) << other;
}

// The first half follows one public field and two private words through the colour codes; the
// second half checks that options kept as bits of one word do not disturb each other.
TEST(ZgbValues, ColourModeAndOptionBits) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 2);
    Private p(g);
    auto set = g.nt ? NT40SetColorModeValueZgb2 : Win95SetColorModeValueZgb2;
    const Accessor w1 = g.nt ? NT40GetDmField0x90Zgb2 : W95GetDmField0x58Zgb2;
    const Accessor w2 = g.nt ? NT40GetDmField0x92Zgb2 : W95GetDmField0x5AZgb2;
    // Code 3 writes 0 to both private words but leaves dmColor alone; the 9 makes that visible, as
    // neither of the other codes stores it.
    p.dm()->dmColor = 9;
    EXPECT_EQ(set(&p.h, 3, 1), 1);
    EXPECT_EQ(p.dm()->dmColor, 9);
    EXPECT_EQ(p.Read(w1, 2), 0u);
    EXPECT_EQ(p.Read(w2, 2), 0u);
    // Code 1 is colour: dmColor becomes 2 (DMCOLOR_COLOR) and the first word 2. Code 2 then turns
    // dmColor to 1 (DMCOLOR_MONOCHROME) and the second word to 1.
    EXPECT_EQ(set(&p.h, 1, 1), 1);
    EXPECT_EQ(p.dm()->dmColor, 2);
    EXPECT_EQ(p.Read(w1, 2), 2u);
    EXPECT_EQ(set(&p.h, 2, 1), 1);
    EXPECT_EQ(p.dm()->dmColor, 1);
    EXPECT_EQ(p.Read(w2, 2), 1u);
    EXPECT_EQ(Observe([&] { EXPECT_EQ(set(&p.h, 4, 1), 0); }).lastError, 87u);
    EXPECT_EQ(p.dm()->dmColor, 1);

    // The four options share one 32-bit word.
    const Accessor bits = g.nt ? NT40GetDmVagueAuto1Zgb2 : W95GetDmVagueAuto1Zgb2;
    Setter vague = g.nt ? NT40SetVagueAutoValueZgb2 : Win95SetVagueAutoValueZgb2;
    Setter image = g.nt ? NT40SetImageModeValueZgb2 : Win95SetImageModeValueZgb2;
    Setter app = g.nt ? SetSpAppSetValue : Win95SetSpAppSetValueZgb2;
    Setter iro = g.nt ? NT40SetIroHenkanValueZgb2 : Win95SetIroHenkanValueZgb2;
    EXPECT_EQ(vague(&p.h, 2, 1), 1);
    EXPECT_EQ(p.Read(bits, 4), 0xEEEEEEEEu & ~0x10u);
    // A sum of 3 means that all three calls returned 1. C++ does not fix the order in which the
    // operands run, which does no harm here because each option has its own bit.
    EXPECT_EQ(image(&p.h, 2, 1) + app(&p.h, 1, 1) + iro(&p.h, 2, 1), 3);
    // The low byte goes from 0xEE to 0xE6: 0x08 is cleared, 0x02 is set, and 0x10 and 0x01 are
    // clear. The upper three bytes must still read 0xEE.
    EXPECT_EQ(p.Read(bits, 4), (0xEEEEEEEEu & ~0x10u & ~0x01u & ~0x08u) | 0x02u);
    EXPECT_EQ(vague(&p.h, 1, 1), 1);
    // The mask 0x1B covers just the four option bits. Of these 0x10 has now been switched on and
    // 0x02 is still on from before, which makes 0x12.
    EXPECT_EQ(p.Read(bits, 4) & 0x1Bu, 0x12u);
    const Outcome o = Observe([&] { EXPECT_EQ(iro(&p.h, 3, 1), 0); });
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_NE(o.texts[0].find("IroHenkan:Unknown Parameter"), std::string::npos);
  }
}

// The private word depends on driver type and driver version as well as on the code, while
// dmTTOption follows the code alone: 3 (DMTT_SUBDEV) for code 3 and 1 (DMTT_BITMAP) for code 2.
TEST(ZgbValues, TrueTypeAndManualFeedFollowTheDriver) {
  struct Row {
    int type;
    WORD version;
    int code;
    DWORD word;
    short option;
  } rows[] = {
      {1, 0x367F, 3, 2, 3}, {1, 0x3680, 3, 1, 3}, {1, 0x367F, 2, 1, 1}, {2, 0x4000, 2, 0, 1},
      {5, 0x0100, 3, 1, 3}, {7, 0x0100, 2, 0, 1},
  };
  for (Gen g : {kNt, k95}) {
    for (const Row& r : rows) {
      // The driver type belongs to the machine, so every row needs a new one.
      Machine machine(g.nt, r.type);
      Private p(g);
      // The version must be in the device mode before the call, since the setter decides by it.
      // For type 1 the limit lies at 0x3680: code 3 stores 2 with 0x367F and 1 with 0x3680.
      p.dm()->dmDriverVersion = r.version;
      EXPECT_EQ((g.nt ? NT40SetTTSubstituteValueZgb2 : Win95SetTTSubstituteValueZgb2)(&p.h, r.code, 1), 1);
      EXPECT_EQ(p.Read(g.nt ? NT40GetDmTTSubstituteZgb2 : W95GetDmTTSubstituteZgb2, 2), r.word) << r.type;
      EXPECT_EQ(p.dm()->dmTTOption, r.option) << r.type;
    }
    Machine machine(g.nt, 1);
    Private p(g);
    const Outcome o = Observe([&] { (g.nt ? NT40SetTTSubstituteValueZgb2 : Win95SetTTSubstituteValueZgb2)(&p.h, 1, 1); });
    ASSERT_EQ(o.texts.size(), 1u);
    // The two generations spell the setting differently in their warning, with a hyphen on NT 4
    // and without one on Windows 95.
    EXPECT_NE(o.texts[0].find(g.nt ? "TT-Substitute:Unknown Parameter" : "TTSubstitute:Unknown Parameter"),
              std::string::npos);
    EXPECT_EQ(p.dm()->dmTTOption, 0);
  }
  // Types 5 and 7 use the word the other way round: code 1 gives 0 on type 2 but 1 on type 5, and
  // code 2 gives 1 on type 2 but 0 on type 7. Code 9 is accepted and stored like code 2 on type 3.
  struct Msi {
    int type, code;
    DWORD word;
  } msi[] = {{2, 1, 0}, {5, 1, 1}, {2, 2, 1}, {7, 2, 0}, {3, 9, 1}};
  for (Gen g : {kNt, k95}) {
    for (const Msi& r : msi) {
      Machine machine(g.nt, r.type);
      Private p(g);
      EXPECT_EQ((g.nt ? NT40SetMsiOrientValueZgb2 : Win95SetMsiOrientValueZgb2)(&p.h, r.code, 1), 1);
      EXPECT_EQ(p.Read(g.nt ? NT40GetDmField0x88Zgb2 : W95GetDmField0x52Zgb2, 2), r.word) << r.type << " " << r.code;
    }
  }
}

// The width is stored twice for the chosen side, as given and multiplied by 100, so 150 is also
// kept as 15000. Side 1 writes the front pair and side 3 the back pair.
TEST(ZgbValues, BindingWidthAndDepartmentSort) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 2);
    Private p(g);
    auto set = g.nt ? NT40SetBindingMarginPlaceValueZgb2 : Win95SetBindingMarginPlaceValueZgb2;
    auto unit = g.nt ? NT40GetDmBindingMarginPlace5Zgb2 : W95GetDmBindingMarginPlace5Zgb2;
    auto front = g.nt ? NT40GetDmBindingMarginPlace1Zgb2 : W95GetDmBindingMarginPlace1Zgb2;
    auto back = g.nt ? NT40GetDmBindingMarginPlace2Zgb2 : W95GetDmBindingMarginPlace2Zgb2;
    auto front100 = g.nt ? NT40GetDmBindingMarginPlace3Zgb2 : W95GetDmBindingMarginPlace3Zgb2;
    auto back100 = g.nt ? NT40GetDmBindingMarginPlace4Zgb2 : W95GetDmBindingMarginPlace4Zgb2;
    EXPECT_EQ(set(&p.h, 1, 150, 59, 1, 1), 1);
    EXPECT_EQ(p.Read(unit, 2), 0u);
    EXPECT_EQ(p.Read(front, 2), 150u);
    EXPECT_EQ(p.Read(front100, 4), 15000u);
    EXPECT_EQ(p.Read(back, 2), kUntouched2);
    // The unit word is common to both sides and changes from 0 to 1 with this call, although the
    // front width of the earlier call stays as stored.
    EXPECT_EQ(set(&p.h, 3, 200, 79, 2, 1), 1);
    EXPECT_EQ(p.Read(unit, 2), 1u);
    EXPECT_EQ(p.Read(back, 2), 200u);
    EXPECT_EQ(p.Read(back100, 4), 20000u);
    EXPECT_EQ(p.Read(front, 2), 150u);
    // Another side: the unit word is already written.
    const Outcome o = Observe([&] { EXPECT_EQ(set(&p.h, 2, 300, 0, 1, 1), 0); });
    // The previous call left 1 here, so the 0 was written by the refused one. A return value of 0
    // for an unknown side therefore does not mean an unchanged device mode; only the widths are
    // kept.
    EXPECT_EQ(p.Read(unit, 2), 0u);
    EXPECT_EQ(p.Read(front, 2), 150u);
    EXPECT_EQ(p.Read(back, 2), 200u);
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_NE(o.texts[0].find("BindingMarginPlace:Unknown Parameter"), std::string::npos);

    auto sort = g.nt ? NT40SetDepartmentSortValueZgb2 : Win95SetDepartmentSortValueZgb2;
    EXPECT_EQ(sort(&p.h, 1, 1), 1);
    EXPECT_EQ(p.dm()->dmCollate, 1);
    // Windows 95 keeps a private copy of the sort flag beside dmCollate, and the two must agree
    // after each accepted call.
    if (!g.nt) {
      EXPECT_EQ(p.Read(W95GetDmDepartmentSortZgb2, 2), 1u);
    }
    EXPECT_EQ(sort(&p.h, 2, 1), 1);
    EXPECT_EQ(p.dm()->dmCollate, 0);
    if (!g.nt) {
      EXPECT_EQ(p.Read(W95GetDmDepartmentSortZgb2, 2), 0u);
    }
    EXPECT_EQ(Observe([&] { EXPECT_EQ(sort(&p.h, 0, 1), 0); }).lastError, 87u);
    EXPECT_EQ(p.dm()->dmCollate, 0);
  }
}

// Lightness, contrast and colour balance share the individual flag and the object index; the mask
// is written by the first two only. A call for one adjustment can thus change the selection left
// by another.
TEST(ZgbValues, ObjectSelectionAndColourBalance) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 2);
    Private p(g);
    const int flagWidth = g.nt ? 4 : 2;
    auto individual = g.nt ? NT40GetDmAdjustObjectLightnessAt0x98Zgb2 : W95GetDmAdjustObjectLightnessAt0x60Zgb2;
    auto index = g.nt ? NT40GetDmAdjustObjectLightnessAt0x9CZgb2 : W95GetDmAdjustObjectLightnessAt0x62Zgb2;
    auto mask = g.nt ? NT40GetDmAdjustObjectLightnessAt0xA0Zgb2 : W95GetDmAdjustObjectLightnessAt0x64Zgb2;
    auto lightness = g.nt ? NT40SetAdjustObjectLightnessValueZgb2 : Win95SetAdjustObjectLightnessValueZgb2;
    auto contrast = g.nt ? NT40SetAdjustObjectContrastValueZgb2 : Win95SetAdjustObjectContrastValueZgb2;
    // Text, then image: the image decides the selection, both values stay.
    EXPECT_EQ(lightness(&p.h, 2, 5, 1), 1);
    EXPECT_EQ(lightness(&p.h, 4, -3, 1), 1);
    EXPECT_EQ(p.Read(individual, flagWidth), 1u);
    EXPECT_EQ(p.Read(index, 2), 2u);
    // For a single object the mask is 1 shifted by the index: image has index 2 and mask 4, and
    // object 3 has index 1 and mask 2.
    EXPECT_EQ(p.Read(mask, 4), 4u);
    EXPECT_EQ(p.Read(g.nt ? NT40GetDmAdjustObjectLightnessAt0xA6Zgb2 : W95GetDmAdjustObjectLightnessAt0x6AZgb2, 2), 5u);
    // 0xFFFD is -3 as a 16-bit word; the accessor read is unsigned.
    EXPECT_EQ(p.Read(g.nt ? NT40GetDmAdjustObjectLightnessAt0xAAZgb2 : W95GetDmAdjustObjectLightnessAt0x6EZgb2, 2),
              0xFFFDu);
    // All objects: the index stays.
    EXPECT_EQ(contrast(&p.h, 1, 7, 1), 1);
    EXPECT_EQ(p.Read(individual, flagWidth), 0u);
    EXPECT_EQ(p.Read(index, 2), 2u);
    // All three object bits together: 1 + 2 + 4 = 7. With the individual flag at 0 the index has
    // no part in the selection, so the old 2 may remain.
    EXPECT_EQ(p.Read(mask, 4), 7u);
    EXPECT_EQ(p.Read(g.nt ? NT40GetDmAdjustObjectContrast1Zgb2 : W95GetDmAdjustObjectContrast1Zgb2, 2), 7u);
    const Outcome o = Observe([&] { EXPECT_EQ(contrast(&p.h, 5, 9, 1), 0); });
    EXPECT_EQ(p.Read(mask, 4), 7u);
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_NE(o.texts[0].find("AdjustObjectContrast:Unknown Parameter"), std::string::npos);

    // Colour balance: green of all objects clears the individual flag and keeps the index; text sets both; the
    // mask is not touched.
    auto balance = g.nt ? SetColorBalanceValue : Win95SetColorBalanceValueZgb2;
    // Gives index and mask values that the balance calls must either keep or replace, so that each
    // outcome can be told apart.
    EXPECT_EQ(lightness(&p.h, 3, 0, 1), 1);  // index 1, mask 2
    // The balance codes used here fit groups of four for each colour: 5 is 4 + 1, the first of the
    // second group (all objects), and 10 is 8 + 2, the second of the third group (text). 13 lies
    // past the third group and is refused.
    EXPECT_EQ(balance(&p.h, 5, 12, 1), 1);
    EXPECT_EQ(p.Read(g.nt ? NT40GetDmColorBalance5Zgb2 : W95GetDmColorBalance5Zgb2, 2), 12u);
    EXPECT_EQ(p.Read(individual, flagWidth), 0u);
    EXPECT_EQ(p.Read(index, 2), 1u);
    EXPECT_EQ(balance(&p.h, 10, 4, 1), 1);  // blue of text
    EXPECT_EQ(p.Read(g.nt ? NT40GetDmColorBalance10Zgb2 : W95GetDmColorBalance10Zgb2, 2), 4u);
    EXPECT_EQ(p.Read(individual, flagWidth), 1u);
    EXPECT_EQ(p.Read(index, 2), 0u);
    EXPECT_EQ(p.Read(mask, 4), 2u);
    EXPECT_EQ(Observe([&] { EXPECT_EQ(balance(&p.h, 13, 4, 1), 0); }).lastError, 87u);
  }
}

// An empty text is treated differently by the two profile setters: the monitor file keeps its old
// name and only clears the flag, while the image file is emptied.
TEST(ZgbValues, ProfileTextsAndJobId) {
  for (Gen g : {kNt, k95}) {
    Machine machine(g.nt, 2);
    Private p(g);
    auto monitor = g.nt ? NT40SetICCMonitorFileValueZgb2 : Win95SetICCMonitorFileValueZgb2;
    auto flag = g.nt ? NT40GetDmField0x1F4Zgb2 : W95GetDmField0x133Zgb2;
    auto text = g.nt ? NT40GetDmField0xF2Zgb2 : W95GetDmField0xB2Zgb2;
    // Reads the stored text back as bytes: two per character on NT 4, ending at a pair of zeros,
    // and one per character on Windows 95. Only the low byte of a pair is kept, which is enough
    // for the ASCII names used here.
    auto read = [&](Accessor a) {
      std::string s;
      const BYTE* at = a(p.bytes.data());
      for (size_t i = 0; g.nt ? at[2 * i] || at[2 * i + 1] : at[i]; ++i) s.push_back(static_cast<char>(at[g.nt ? 2 * i : i]));
      return s;
    };
    const int flagWidth = g.nt ? 4 : 2;
    EXPECT_EQ(monitor(&p.h, "monitor.icm", 1), 1);
    EXPECT_EQ(p.Read(flag, flagWidth), 1u);
    EXPECT_EQ(read(text), "monitor.icm");
    EXPECT_EQ(monitor(&p.h, "", 1), 1);
    EXPECT_EQ(p.Read(flag, flagWidth), 0u);
    EXPECT_EQ(read(text), "monitor.icm");
    // 128 characters fit, with the terminator.
    const std::string longest(128, 'x');
    EXPECT_EQ(monitor(&p.h, longest.c_str(), 1), 1);
    EXPECT_EQ(read(text), longest);

    auto imageFile = g.nt ? NT40SetICCImageFileValueZgb2 : Win95SetICCImageFileValueZgb2;
    auto imageText = g.nt ? NT40GetDmField0x1FCZgb2 : W95GetDmField0x135Zgb2;
    EXPECT_EQ(imageFile(&p.h, "image.icm", 1), 1);
    EXPECT_EQ(read(imageText), "image.icm");
    EXPECT_EQ(imageFile(&p.h, "", 1), 1);
    EXPECT_EQ(read(imageText), "");

    auto image = g.nt ? NT40SetICCProfileImageValueZgb2 : Win95SetICCProfileImageValueZgb2;
    auto f1 = g.nt ? NT40GetDmField0x2FCZgb2 : W95GetDmField0x1B6Zgb2;
    auto f2 = g.nt ? NT40GetDmField0x300Zgb2 : W95GetDmField0x1B8Zgb2;
    const DWORD untouched = g.nt ? kUntouched4 : kUntouched2;
    // Code 4 reports success but writes neither flag, so this has to be checked before the rows
    // below fill them.
    EXPECT_EQ(image(&p.h, 4, 1), 1);
    EXPECT_EQ(p.Read(f1, flagWidth), untouched);
    EXPECT_EQ(p.Read(f2, flagWidth), untouched);
    struct Row {
      int code;
      DWORD a, b;
    } rows[] = {{2, 1, 1}, {3, 1, 0}, {1, 0, 0}};
    // Both flags go from 1, 1 through 1, 0 to 0, 0, so each row after the first must actively
    // clear a flag set by the one before it.
    for (const Row& r : rows) {
      EXPECT_EQ(image(&p.h, r.code, 1), 1);
      EXPECT_EQ(p.Read(f1, flagWidth), r.a) << r.code;
      EXPECT_EQ(p.Read(f2, flagWidth), r.b) << r.code;
    }

    // The job id is ANSI on both generations, the empty text too (layouts from 202 on hold it).
    Private q(Gen{g.nt, g.nt ? 300 : 400});
    auto job = g.nt ? NT40SetJobIDValueZgb2 : Win95SetJobIDValueZgb2;
    auto jobText = g.nt ? NT40GetDmField0x704Zgb2 : W95GetDmField0x474Zgb2;
    EXPECT_EQ(job(&q.h, "JOB-42", 1), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(jobText(q.bytes.data())), "JOB-42");
    EXPECT_EQ(job(&q.h, "", 1), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(jobText(q.bytes.data())), "");
  }
}

// A field the layout does not have is a silent no: the setter returns 0 without a warning and
// without a last error. This differs from a field that the layout has but the device mode cuts
// off.
TEST(ZgbValues, LayoutWithoutTheFieldWritesNothing) {
  Machine machine(false, 2);
  // The call takes no handle, so the chosen layout is state outside the device mode and has to be
  // set before the setters run.
  W95SetDmLayoutZgb2(5);
  std::vector<BYTE> bytes(sizeof(DEVMODEA) + 2048, 0xEE);
  auto* dm = reinterpret_cast<DEVMODEA*>(bytes.data());
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmDriverExtra = 2048;
  LegacyPrinterHandle h{};
  h.workDevmode = bytes.data();
  // With warnings enabled, an empty list of texts shows that the setters had nothing to report,
  // not that logging was off.
  h.logFlags = kLogWarning;
  const std::vector<BYTE> before = bytes;
  const Outcome o = Observe([&] {
    EXPECT_EQ(Win95SetPaperSourceValueZgb2(&h, 2, 1), 0);
    EXPECT_EQ(Win95SetOutPaperValueZgb2(&h, 1, 1), 0);
    EXPECT_EQ(Win95SetAdjustObjectLightnessValueZgb2(&h, 2, 5, 1), 0);
  });
  EXPECT_TRUE(o.texts.empty());
  EXPECT_EQ(o.lastError, 0u);
  EXPECT_EQ(bytes, before);
}

// A device mode that ends inside a field its layout places: the set is refused with the setter's warning and
// last error 87, and nothing of it is written, also the fields that would fit. With room the same call stores.
TEST(ZgbValues, FieldCutOffByTheDeviceModeIsRefused) {
  using Call = int (*)(LegacyPrinterHandle*);
  // One setter call with its arguments bound in a lambda. The lambdas capture nothing and so
  // convert to a plain function pointer, which lets setters of different signatures share a table.
  struct Row {
    const char* what;
    Gen g;
    int type;
    Call call;
    Accessor cut;  // the device mode ends one byte into it; null: the layout's own size
    const char* warning;
  };
  const Row rows[] = {
      {"job id, NT 400 at its own size", {true, 400}, 2, [](LegacyPrinterHandle* h) { return NT40SetJobIDValueZgb2(h, "J1", 1); },
       nullptr, "JobID:Unknown Parameter"},
      {"job id 95", {false, 400}, 2, [](LegacyPrinterHandle* h) { return Win95SetJobIDValueZgb2(h, "J1", 1); },
       W95GetDmField0x474Zgb2, "JobID:Unknown Parameter"},
      {"paper source", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetPaperSourceValueZgb2(h, 2, 1); },
       NT40GetDmPaperSourceZgb2, "PaperSource:Unknown Parameter"},
      {"option bit", k95, 2, [](LegacyPrinterHandle* h) { return Win95SetVagueAutoValueZgb2(h, 1, 1); },
       W95GetDmVagueAuto1Zgb2, "VagueAuto:Unknown Parameter"},
      {"output paper with its zoom", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetOutPaperValueZgb2(h, 1, 1); },
       NT40GetDmPaperSizeAt0x54Zgb2, "OutPaper:Unknown Parameter"},
      {"out bin", k95, 2, [](LegacyPrinterHandle* h) { return Win95SetOutBinValueZgb2(h, 1, 0, 1); },
       W95GetDmOutBinZgb2, "OutBin:Unknown Parameter"},
      {"colour mode's second word", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetColorModeValueZgb2(h, 1, 1); },
       NT40GetDmField0x92Zgb2, "ColorMode:Unknown Parameter"},
      {"TrueType", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetTTSubstituteValueZgb2(h, 2, 1); },
       NT40GetDmTTSubstituteZgb2, "TT-Substitute:Unknown Parameter"},
      {"binding margin in hundredths", kNt, 2,
       [](LegacyPrinterHandle* h) { return NT40SetBindingMarginPlaceValueZgb2(h, 1, 25, 0, 1, 1); },
       NT40GetDmBindingMarginPlace3Zgb2, "BindingMarginPlace:Unknown Parameter"},
      {"department sort 95", k95, 2, [](LegacyPrinterHandle* h) { return Win95SetDepartmentSortValueZgb2(h, 1, 1); },
       W95GetDmDepartmentSortZgb2, "DepartmentSort:Unknown Parameter"},
      {"object lightness of text", kNt, 2,
       [](LegacyPrinterHandle* h) { return NT40SetAdjustObjectLightnessValueZgb2(h, 2, 5, 1); },
       NT40GetDmAdjustObjectLightnessAt0xA6Zgb2, "AdjustObjectLightness:Unknown Parameter"},
      {"colour balance of text", kNt, 2, [](LegacyPrinterHandle* h) { return SetColorBalanceValue(h, 2, 5, 1); },
       NT40GetDmColorBalance2Zgb2, "ColorBalance:Unknown Parameter"},
      {"monitor profile text", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetICCMonitorFileValueZgb2(h, "m.icm", 1); },
       NT40GetDmField0xF2Zgb2, "ICCProfileMonitorFile:Unknown Parameter"},
      {"image profile text", k95, 2, [](LegacyPrinterHandle* h) { return Win95SetICCImageFileValueZgb2(h, "i.icm", 1); },
       W95GetDmField0x135Zgb2, "ICCProfileImageFile:Unknown Parameter"},
      {"image profile's second flag", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetICCProfileImageValueZgb2(h, 2, 1); },
       NT40GetDmField0x300Zgb2, "ICCProfileImage:Unknown Parameter"},
      {"booklet number", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetBookletNumberValueZgb2(h, 7, 1); },
       NT40GetDmField0x358Zgb2, "BookletNumber:Unknown Parameter"},
      {"manual feed orientation", k95, 2, [](LegacyPrinterHandle* h) { return Win95SetMsiOrientValueZgb2(h, 1, 1); },
       W95GetDmField0x52Zgb2, "MsiOrient:Unknown Parameter"},
      {"TrueType bitmap", kNt, 2, [](LegacyPrinterHandle* h) { return NT40SetTTBitmapValueZgb2(h, 1, 1); },
       NT40GetDmField0x338Zgb2, "TT-Bitmap:Unknown Parameter"},
      {"quality's image objects", {true, 102}, 2, [](LegacyPrinterHandle* h) { return NT40SetQualityTypeValueZgb2V2(h, 13); },
       NT40GetDmField0x3B8Zgb2, "QualityType:Unknown Parameter"},
  };
  for (const Row& r : rows) {
    Machine machine(r.g.nt, r.type);
    // With room past the layout's size, the call stores its value.
    Private roomy(r.g);
    roomy.bytes.resize(roomy.bytes.size() + 64, 0xEE);
    // resize may move the storage, so the handle's pointer has to be taken again afterwards.
    roomy.h.workDevmode = roomy.bytes.data();
    // The buffer alone does not count: the end of the device mode is dmSize plus dmDriverExtra, so
    // the 64 new bytes must be declared here to become usable.
    roomy.dm()->dmDriverExtra = static_cast<WORD>(roomy.dm()->dmDriverExtra + 64);
    // Taken after the size change, so that a difference can only come from the call itself.
    const std::vector<BYTE> empty = roomy.bytes;
    EXPECT_EQ(r.call(&roomy.h), 1) << r.what;
    EXPECT_NE(roomy.bytes, empty) << r.what;

    Private p(r.g);
    if (r.cut) {
      const auto at = static_cast<size_t>(r.cut(p.bytes.data()) - p.bytes.data());
      ASSERT_LT(at, p.bytes.size()) << r.what;
      // Moves the declared end to one byte past the start of the field. With the field at 1000 and
      // a dmSize of 156, dmDriverExtra becomes 845 and the device mode ends at 1001. The vector
      // keeps its full length, so a write beyond the declared end would still land in it and be
      // seen by the final comparison.
      p.dm()->dmDriverExtra = static_cast<WORD>(at + 1 - p.dm()->dmSize);
    }
    const std::vector<BYTE> before = p.bytes;
    int result = -1;
    const Outcome o = Observe([&] { result = r.call(&p.h); });
    EXPECT_EQ(result, 0) << r.what;
    // A plain expectation, so that one failing row does not stop the others; the check below then
    // guards the access to the first text.
    EXPECT_EQ(o.texts.size(), 1u) << r.what;
    if (!o.texts.empty()) {
      EXPECT_NE(o.texts[0].find(r.warning), std::string::npos) << o.texts[0];
    }
    EXPECT_EQ(o.lastError, 87u) << r.what;
    // For setters with several fields this requires all of them to be checked before the first
    // write: with the output paper cut off in its zoom word, the paper word would fit but must
    // stay unwritten too.
    EXPECT_EQ(p.bytes, before) << r.what;
  }
}
