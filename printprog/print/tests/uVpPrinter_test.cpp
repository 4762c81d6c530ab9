/*
 * Drives TVpPrinter, the wrapper around the shared platform printer object, on a test machine
 * whose printers the tests add themselves. A test adds printers first and then calls wrapper(),
 * which resets the platform object so that it matches the machine. Writes through the wrapper
 * change a working copy. ApplySettings hands that copy to the platform object, and
 * platformDevmode() reads the result back from there. Refused calls are checked by exception type
 * and often by the full message text, so rewording a message fails tests here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/spool/printers.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"

namespace {

using namespace lmp;
using plat::testing::PrinterSetup;

constexpr DWORD kLocal = PRINTER_ATTRIBUTE_LOCAL;
constexpr DWORD kHidden = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN;

class VpPrinterTest : public ::testing::Test {
 protected:
  void add(const PrinterSetup& p, bool makeDefault = false) { machine_.AddPrinter(p, makeDefault); }
  // A fresh platform printer object and wrapper on the machine as it now is.
  TVpPrinter& wrapper() {
    // The platform object is reset before the wrapper is built, so the new wrapper starts on the
    // printers added so far. Printers added later reach it only through a change message, as
    // SystemChangeNotifications shows.
    ResetPrinter();
    vp_ = std::make_unique<TVpPrinter>();
    return *vp_;
  }
  // The device mode that the platform printer object holds for its current printer.
  DEVMODEW platformDevmode() {
    // Needs a wrapper() call first, because vp_ is null until then. The structure is copied out
    // before ReleaseInfo, so the result does not depend on what becomes of pDevMode. Only the
    // fixed part is copied, not any private driver data behind it.
    TVpPrinterInfo info = vp_->GetInfo();
    DEVMODEW dm = *info.pDevMode;
    vp_->ReleaseInfo(info);
    return dm;
  }
  // Writes straight into the printer store, behind the wrapper's back, as a change made by another
  // program would. A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
  void addPort(const std::string& name) {
    ASSERT_TRUE(plat::spool::UpdatePrinterStore([&](nlohmann::json& j) {
      j["ports"].push_back({{"name", name}, {"monitor", "Local Port"}, {"description", "Local Port"}, {"type", 3}});
      return true;
    }));
  }
  // Declared before vp_ and so destroyed after it: the wrapper still has its machine while it is
  // torn down.
  plat::testing::MachineFixture machine_;
  std::unique_ptr<TVpPrinter> vp_;
};

// Gives the text of an exception of type E or derived from it. Any other exception type passes
// through and fails the test, so each use checks type and text together.
template <typename E, typename F>
std::string messageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(no exception)";
}

// The only printer is hidden and is even the default one, yet the wrapper counts it as no printer:
// reads and index writes alike raise EVpPrinterNoPrinter.
TEST_F(VpPrinterTest, OnlyHiddenPrintersMeansNoPrinter) {
  add(PrinterSetup("Secret").Attributes(kHidden), true);
  TVpPrinter& vp = wrapper();
  EXPECT_EQ(messageOf<EVpPrinterNoPrinter>([&] { vp.PrinterNames(); }), "CheckNoPrinter: No Printer");
  EXPECT_THROW(vp.Index(), EVpPrinterNoPrinter);
  EXPECT_THROW(vp.Copies(), EVpPrinterNoPrinter);
  EXPECT_THROW(vp.SetIndex(0), EVpPrinterNoPrinter);
}

// The platform numbers the printers Hidden 0, Front 1, Back 2, while the wrapper skips hidden ones
// and has Front 0, Back 1. Each check below holds one numbering against the other.
TEST_F(VpPrinterTest, IndexCountsVisiblePrintersOnly) {
  add(PrinterSetup("Hidden").Attributes(kHidden));
  add(PrinterSetup("Front").Attributes(kLocal));
  add(PrinterSetup("Back").Attributes(kLocal), true);
  TVpPrinter& vp = wrapper();
  EXPECT_EQ(vp.PrinterNames(), (std::vector<std::u16string>{u"Front", u"Back"}));
  EXPECT_EQ(vp.Index(), 1);  // the default printer, platform index 2
  vp.SetIndex(0);
  EXPECT_EQ(Printer().PrinterIndex(), 1);
  EXPECT_EQ(Printer().PrinterName(), u"Front");
  EXPECT_EQ(vp.Index(), 0);
  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.SetIndex(2); }), "SetIndex: Index is out of Range");
  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.SetIndex(-2); }), "SetIndex: Index is out of Range");
  // -1 is a valid argument that goes back to the default printer, here Back. The range errors
  // start at -2 below and, with two visible printers, at 2 above.
  vp.SetIndex(-1);
  EXPECT_EQ(Printer().PrinterName(), u"Back");
  // Platform index 0 is the hidden printer, which has no number in the wrapper's list. Reading the
  // index then raises an exception of its own type instead of returning -1.
  Printer().SetPrinterIndex(0);
  EXPECT_EQ(messageOf<EVpPrinterIllegalIndex>([&] { vp.Index(); }), "GetIndex: Printers.PrinterIndex is Illegal");
  // From the hidden printer, every visible one can be chosen.
  for (int i : {0, 1}) {
    // The hidden printer is selected again for each round, so SetIndex starts from a state in
    // which Index() would throw and must not rely on reading the old index.
    Printer().SetPrinterIndex(0);
    vp.SetIndex(i);
    EXPECT_EQ(vp.Index(), i);
    EXPECT_EQ(Printer().PrinterIndex(), i + 1);
  }
}

// Writing the index already selected keeps pending edits, so the 5 copies survive. Moving to
// another printer drops them, and Copies() gives the new printer's 1.
TEST_F(VpPrinterTest, IndexWriteKeepsOrDropsTheWorkingCopy) {
  add(PrinterSetup("One").MaxCopies(99), true);
  add(PrinterSetup("Two").MaxCopies(99));
  TVpPrinter& vp = wrapper();
  vp.SetCopies(5);
  vp.SetIndex(0);  // unchanged
  EXPECT_TRUE(vp.Modified());
  EXPECT_EQ(vp.Copies(), 5);
  vp.SetIndex(1);
  EXPECT_FALSE(vp.Modified());
  EXPECT_EQ(vp.Copies(), 1);
  EXPECT_EQ(Printer().PrinterName(), u"Two");
}

// Paper 9 and bin 7 are each listed twice, at positions 0 and 2, to pin how duplicates resolve.
// The lists keep both entries; the paper lookup stops at position 0 and the bin lookup ends at 2.
TEST_F(VpPrinterTest, ListsAndTheirIndexes) {
  add(PrinterSetup("Lists")
          .Paper(9, "A4", 2100, 2970)
          .Paper(11, "A5", 1480, 2100)
          .Paper(9, "A4 again", 2100, 2970)
          .Bin(7, "Auto")
          .Bin(1, "Upper")
          .Bin(7, "Auto again")
          .Resolution(600, 600)
          .Resolution(300, 150)
          .MaxCopies(250)
          .Devmode("paper", 9)
          .Devmode("source", 7),
      true);
  TVpPrinter& vp = wrapper();
  EXPECT_EQ(vp.AvailInfos(), VpAv(vpAvPaperSize) | VpAv(vpAvBin) | VpAv(vpAvQuality) | VpAv(vpAvMaxCopies));
  ASSERT_EQ(vp.NumPaperSizes(), 3);
  EXPECT_EQ(vp.PaperSizeNames()[1], u"A5");
  EXPECT_EQ(vp.GetPaperSizeNumbers(1), 11);
  // Sizes are in tenths of a millimetre, so 1480 by 2100 is A5, 148 by 210 mm.
  EXPECT_EQ(vp.GetPaperMMSize(1), (TVpSize{1480, 2100}));
  EXPECT_EQ(vp.PaperSizeIndex(), 0);  // the first A4
  EXPECT_TRUE(vp.HasPaperSizeNumber(11));
  EXPECT_FALSE(vp.HasPaperSizeNumber(8));
  ASSERT_EQ(vp.NumBins(), 3);
  EXPECT_EQ(vp.BinNames()[1], u"Upper");
  EXPECT_EQ(vp.BinIndex(), 2);  // the last bin 7
  EXPECT_EQ(vp.NumQualities(), 2);
  EXPECT_EQ(vp.GetQualities(1), (TVpSize{300, 150}));
  EXPECT_EQ(vp.MaxCopies(), 250);

  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.GetPaperSizeNumbers(3); }),
            "GetPaperNumbers: Index is our of range");
  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.GetBinNumbers(-1); }), "GetBunNumbers: Index is our of range");
  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.GetQualities(2); }), "GetQualities: Index is our of range");
  // A bad index raises ERangeError here, not the EVPPrinterRangeError of the getters above.
  EXPECT_THROW(vp.GetPaperMMSize(3), ERangeError);
  EXPECT_EQ(messageOf<EVPPrinterPaperSizeError>([&] { vp.SetPaperSizeIndex(3); }),
            "SetPaperSizeIndex: No such PaperSize Index");
  EXPECT_EQ(messageOf<EVpPrinterBinError>([&] { vp.SetBinIndex(3); }), "SetBinIndex: No such Bin Index");

  // Writing by list position stores the number found there: position 1 gives paper 11, and further
  // down bin 1.
  vp.SetPaperSizeIndex(1);
  EXPECT_EQ(vp.PaperSizeNumber(), 11);
  vp.SetBinIndex(1);
  EXPECT_EQ(vp.BinNumber(), 1);
  // A number that is in no list is accepted on writing. Only turning it back into a list position
  // fails, as for paper 70 below.
  vp.SetBinNumber(3);
  EXPECT_EQ(messageOf<EVpPrinterBinError>([&] { vp.BinIndex(); }), "GetBinIndex: Cannot Get Bin Index");
  vp.SetPaperSizeNumber(70);
  EXPECT_EQ(messageOf<EVPPrinterPaperSizeError>([&] { vp.PaperSizeIndex(); }),
            "GetPaperSizeIndex: Cannot Get Paper Index");
}

// The device mode offers a bin field but the printer lists no bins. That raises EVpPrinterNoInfo,
// which callers can tell from the EVpPrinterNotSupported of a missing field.
TEST_F(VpPrinterTest, PrinterWithoutTraysHasNoBinInfo) {
  add(PrinterSetup("NoTrays").Set("bins", nlohmann::json::array()).Devmode("fields", 0x1 | 0x2 | 0x100 | 0x200),
      true);
  TVpPrinter& vp = wrapper();
  EXPECT_FALSE(vp.AvailInfos() & VpAv(vpAvBin));
  EXPECT_EQ(messageOf<EVpPrinterNoInfo>([&] { vp.NumBins(); }), "GetNumBins: No Bin Info Available");
  EXPECT_EQ(messageOf<EVpPrinterNoInfo>([&] { vp.HasBinNumber(7); }), "HasBinNumber: No Bin Info Available");
}

TEST_F(VpPrinterTest, UnsupportedFieldsRaiseTheirMessages) {
  add(PrinterSetup("Bare").Devmode("fields", 0x2 | 0x100).Devmode("duplex", 0), true);  // paper size, copies
  TVpPrinter& vp = wrapper();
  EXPECT_EQ(vp.PrintCaps(), VpCap(vpPcPaperSize) | VpCap(vpPcCopies));
  // Scale is not among the supported fields, yet reading it gives 100 instead of an exception.
  // Writing it does raise one, as the table below shows.
  EXPECT_EQ(vp.Scale(), 100);
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { vp.Orientation(); }, "GetOrientation: Orientation is not Supported"},
      {[&] { vp.SetOrientation(vpOrLandScape); }, "SetOrientation: Orientation is not Supported"},
      {[&] { vp.BinNumber(); }, "GetBinNumber: Bin is not Supported"},
      {[&] { vp.SetBinNumber(1); }, "SetBinNumber: Bin is not Supported"},
      {[&] { vp.NumBins(); }, "GetNumBins: Bin is not Supported"},
      {[&] { vp.HasBinNumber(1); }, "SetBin: Bin is not Supported"},
      {[&] { vp.Collate(); }, "GetCollate: Collate is not Supported"},
      {[&] { vp.SetColor(true); }, "SetColor: Color is not Supported"},
      {[&] { vp.Duplex(); }, "GetDuplex: Duplex is not Supported"},
      {[&] { vp.SetScale(50); }, "SetScale: Scale is not Supported"},
      {[&] { vp.Quality(); }, "GetQuality: PrintQuality is not Supported"},
      {[&] { vp.NumQualities(); }, "GetNumQualities: PrintQuality is not Supported"},
  };
  // The type must be exactly right too: messageOf lets anything but EVpPrinterNotSupported
  // through, which ends the test with a failure.
  for (const auto& [call, message] : cases) EXPECT_EQ(messageOf<EVpPrinterNotSupported>(call), message);
  // Zero has a message of its own. 40000 is refused because the device mode keeps copies in a
  // signed 16-bit field that ends at 32767.
  EXPECT_EQ(messageOf<EVPPrinterRangeError>([&] { vp.SetCopies(0); }), "SetCopies: Too Small Copies");
  EXPECT_THROW(vp.SetCopies(40000), ERangeError);
  EXPECT_EQ(messageOf<EVpPrinterNoUserPaperExtent>([&] { vp.UserPaperExtent(); }),
            "GetUserpaperExtent: Cannot Get User paper Extent");
}

// Runs the same calls on a wrapper that checks ranges and on the lister's, which does not. Without
// checks a value is cut to 16 bits: -3 reads as 65533, 65539 is stored as 3 (65539 - 65536), and
// -65436 as 100.
TEST_F(VpPrinterTest, TheListersWrapperRaisesNoRangeErrors) {
  PrinterSetup wide("Wide");
  wide.Devmode("copies", -3).Devmode("scale", -2).Devmode("fields", 0x2 | 0x4 | 0x8 | 0x10 | 0x100);
  for (int i = 0; i < 10002; ++i) wide.Paper(300 + i, "P", 1000, 1000);
  add(wide, true);
  ResetPrinter();
  // What each call answers, or "range" for a range error.
  using Call = std::function<int(TVpPrinter&)>;
  const std::vector<std::tuple<std::string, Call, std::string, std::string>> cases = {
      // name, call, print program, lister
      {"papers", [](TVpPrinter& vp) { return vp.NumPaperSizes(); }, "range", "10002"},
      {"copies read", [](TVpPrinter& vp) { return vp.Copies(); }, "range", "65533"},
      {"scale read", [](TVpPrinter& vp) { return vp.Scale(); }, "range", "65534"},
      {"copies write", [](TVpPrinter& vp) { vp.SetCopies(65539); return vp.Copies(); }, "range", "3"},
      {"scale write", [](TVpPrinter& vp) { vp.SetScale(-65436); return vp.Scale(); }, "range", "100"},
      {"paper write", [](TVpPrinter& vp) { vp.SetPaperSizeNumber(65545); return vp.PaperSizeNumber(); }, "range", "9"},
      {"extent write",
       [](TVpPrinter& vp) {
         // Only the width is out of range: 67636 - 65536 = 2100, while 2970 fits as it is.
         vp.SetUserPaperExtent({67636, 2970});
         return vp.UserPaperExtent().cx;
       },
       "range", "2100"},
  };
  for (bool lister : {false, true}) {
    for (const auto& [name, call, program, listers] : cases) {
      // The constructor argument turns the range checks on. A new wrapper for every case keeps one
      // case's writes out of the next, since nothing is applied.
      TVpPrinter vp(!lister);
      std::string got;
      try {
        got = std::to_string(call(vp));
      } catch (const ERangeError&) {
        got = "range";
      }
      EXPECT_EQ(got, lister ? listers : program) << name << (lister ? " (lister)" : "");
      // A refused write leaves the working copy as it was.
      if (got == "range" && name.find("write") != std::string::npos) {
        // This check goes by the word "write" in the case's name, so a write case named without it
        // would skip the check silently.
        EXPECT_FALSE(vp.Modified()) << name;
      }
    }
  }
}

// Starts from stored duplex, collate and color values outside the usual ones, to show how they
// read and that writing what they already amount to changes nothing.
TEST_F(VpPrinterTest, FieldWritesAndModified) {
  add(PrinterSetup("Fields")
          .Duplex()
          .Color()
          .Collate()
          .UserSize(900, 1270, 2970, 4318)
          .Devmode("duplex", 0)
          .Devmode("collate", 2)
          .Devmode("color", 0),
      true);
  TVpPrinter& vp = wrapper();
  EXPECT_EQ(vp.Duplex(), vpDupVertical);  // dmDuplex 0
  vp.SetCollate(true);                    // dmCollate 2 is left alone
  vp.SetColor(false);                     // dmColor 0 is left alone
  EXPECT_FALSE(vp.Modified());
  vp.SetOrientation(vpOrPortrait);  // unchanged
  EXPECT_FALSE(vp.Modified());

  // Writing an extent also switches the paper number to 256, the user size, and brings in the
  // width and length fields.
  vp.SetUserPaperExtent({2100, 2970});
  EXPECT_TRUE(vp.Modified());
  EXPECT_EQ(vp.PaperSizeNumber(), 256);
  EXPECT_EQ(vp.UserPaperExtent(), (TVpSize{2100, 2970}));
  // Writing 256 again keeps the extent. Paper 9 must drop width and length, because in a device
  // mode these override the size that the paper number stands for.
  vp.SetPaperSizeNumber(256);
  EXPECT_TRUE(vp.PrintCaps() & VpCap(vpPcPaperWidth));
  vp.SetPaperSizeNumber(9);
  EXPECT_FALSE(vp.PrintCaps() & (VpCap(vpPcPaperWidth) | VpCap(vpPcPaperlength)));
  EXPECT_THROW(vp.SetUserPaperExtent({40000, 2970}), ERangeError);
  // The working copy is discarded before each of these writes, so Modified() below can be true
  // only through the last one.
  vp.DiscardModification();
  vp.SetUserPaperExtent({2100, 2970});
  vp.DiscardModification();
  vp.SetUserPaperExtent({2100, 2970});
  EXPECT_TRUE(vp.Modified());  // always marks, even with nothing changed

  // With an x value of 0 the y resolution is not stored: its field goes away and it reads as 0. A
  // positive x such as 600 stores both.
  vp.SetQuality({0, 300});
  EXPECT_EQ(vp.Quality(), (TVpSize{0, 0}));
  EXPECT_FALSE(vp.PrintCaps() & VpCap(vpPcYResolution));
  vp.SetQuality({600, 300});
  EXPECT_EQ(vp.Quality(), (TVpSize{600, 300}));
  vp.SetDuplex(vpDupHorizontal);
  EXPECT_EQ(vp.Duplex(), vpDupHorizontal);
}

// A y of 40000 does not fit the field. With x = 1200 it would be written, so the whole call is
// refused before x is stored; with x = -3 it is ignored and the call succeeds.
TEST_F(VpPrinterTest, QualityChecksTheYResolutionOnlyWhenItIsWritten) {
  add(PrinterSetup("Fields"), true);
  TVpPrinter& vp = wrapper();
  const TVpSize before = vp.Quality();
  EXPECT_THROW(vp.SetQuality({1200, 40000}), ERangeError);
  EXPECT_EQ(vp.Quality(), before);  // nothing stored
  EXPECT_FALSE(vp.Modified());
  vp.SetQuality({-3, 40000});  // no y resolution with a quality level
  EXPECT_EQ(vp.Quality(), (TVpSize{-3, 0}));
  EXPECT_TRUE(vp.Modified());
}

TEST_F(VpPrinterTest, ApplySettingsWritesThroughTheDriver) {
  add(PrinterSetup("Apply").Paper(9, "A4", 2100, 2970).Paper(11, "A5", 1480, 2100).MaxCopies(50).Port("USB001"),
      true);
  TVpPrinter& vp = wrapper();
  // Follows one set of edits from the working copy to the platform object. The copies there stay
  // at 1 until the second ApplySettings and are 3 after it.
  vp.ApplySettings();  // nothing changed: nothing happens
  EXPECT_EQ(platformDevmode().dmCopies, 1);
  vp.SetCopies(3);
  vp.SetPaperSizeNumber(11);
  vp.SetOrientation(vpOrLandScape);
  vp.SetPort(u"FILE:");
  EXPECT_EQ(platformDevmode().dmCopies, 1);  // still on the working copy
  vp.ApplySettings();
  EXPECT_FALSE(vp.Modified());
  const DEVMODEW dm = platformDevmode();
  EXPECT_EQ(dm.dmCopies, 3);
  EXPECT_EQ(dm.dmPaperSize, 11);
  EXPECT_EQ(dm.dmOrientation, 2);
  EXPECT_EQ(vp.Port(), u"FILE:");
  EXPECT_EQ(vp.Copies(), 3);

  // The driver validates: copies beyond its maximum are clamped.
  vp.SetCopies(500);
  // After applying, the wrapper shows what the driver made of the values, so 500 reads back as the
  // printer's maximum of 50.
  vp.ApplySettings();
  EXPECT_EQ(vp.Copies(), 50);

  // The device context follows the applied settings.
  EXPECT_EQ(vp.MMPaperExtent(), (TVpSize{2099, 1479}));  // landscape A5 at 600 dpi, truncated
}

TEST_F(VpPrinterTest, PrintsAJobOnTheCurrentPrinter) {
  add(PrinterSetup("Job"), true);
  TVpPrinter& vp = wrapper();
  // With no job open, Abort raises the platform's own EPrinter.
  EXPECT_THROW(vp.Abort(), EPrinter);
  vp.BeginDoc(u"Title");
  EXPECT_TRUE(vp.Printing());
  vp.Newpage();
  vp.EndDoc();
  EXPECT_FALSE(vp.Printing());
  // The job leaves a manifest in a folder found by the printer's name; 1.json belongs to the first
  // job on this new machine.
  std::ifstream manifest(plat::gdi::JobFolder(u"Job") / "1.json");
  ASSERT_TRUE(manifest) << plat::gdi::JobFolder(u"Job");
  const nlohmann::json j = nlohmann::json::parse(manifest);
  EXPECT_EQ(j.value("document", ""), "Title");
}

TEST_F(VpPrinterTest, SystemChangeNotifications) {
  add(PrinterSetup("Steady"), true);
  TVpPrinter& vp = wrapper();
  int raised = 0;
  vp.OnSystemChanged = [&] { ++raised; };
  // The ports are read before the first message and nothing has changed by then, so that message
  // must raise no event.
  vp.PortNames();
  vp.AppHook(0x1A);
  EXPECT_EQ(raised, 0);
  vp.AppHook(0x10);  // other messages are ignored
  addPort("COM7:");
  vp.AppHook(0x1A);
  EXPECT_EQ(raised, 1);
  add(PrinterSetup("Newcomer"));
  vp.AppHook(0x1A);
  EXPECT_EQ(raised, 2);
  // The newcomer shows up in the wrapper and in the platform object without ResetPrinter: handling
  // the message refreshed both.
  EXPECT_EQ(vp.PrinterNames().size(), 2u);
  EXPECT_EQ(Printer().Printers().size(), 2u);
}

}  // namespace
