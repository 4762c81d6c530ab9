#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/rtn/rtn_check_update.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_machine.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_ResetDC(ApiHandle*, HDC);
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

constexpr DWORD kLogs = kLogError | kLogWarning;
using Accessor = BYTE* (*)(void*);

// An RTN print printer (driver class 2, layout 11 on both generations) reached through the exports.
struct Api {
  rtntest::Machine machine;
  std::string driver;
  ApiHandle* api = nullptr;
  LegacyPrinterHandle* h = nullptr;
  bool nt;

  explicit Api(bool ntSystem, DWORD logs = kLogs, rtntest::Printer p = {})
      : machine(ntSystem ? rtntest::Xp() : rtntest::Win98()), driver(p.driver), nt(ntSystem) {
    p.mainFile = p.mainFile.substr(0, p.mainFile.rfind('.')) + (nt ? ".dll" : ".drv");
    if (p.version == rtntest::Printer{}.version) p.version = "1.12.0";
    machine.Add(p);
    AddSupportedDriver({driver.c_str(), 0xFFFFFFFF, 0, 0xFFFFFFFF});
    api = qvPAPI_Create(nullptr, "RTN", logs);
    if (!api) return;
    if (auto* o = dynamic_cast<CQvOldPrinters*>(api->object)) h = o->legacyHandle();
  }
  ~Api() {
    if (api) qvPAPI_Destroy(api);
    RemoveSupportedDriver(driver.c_str());
  }
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;

  BYTE* Dm() { return h->workDevmode; }
  DEVMODEA& Pub() { return *reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  LegacySettings& S() { return *AsLegacySettings(h->entry->settings); }
  uint32_t At(Accessor ntField, Accessor w95Field, int ntBytes, int w95Bytes) {
    uint32_t v = 0;
    std::memcpy(&v, (nt ? ntField : w95Field)(Dm()), nt ? ntBytes : w95Bytes);
    return v;
  }
  std::string Text(Accessor ntField, Accessor w95Field, bool wide) {
    const BYTE* p = (nt ? ntField : w95Field)(Dm());
    if (!nt || !wide) return reinterpret_cast<const char*>(p);
    std::u16string w;
    for (char16_t ch = 0;; p += 2) {
      std::memcpy(&ch, p, 2);
      if (!ch) break;
      w += ch;
    }
    return plat::Utf16ToAnsi(w);
  }
  // What a driver's device mode holds: one page per sheet, the first output tray, the offered quality.
  void DriverDefaults() {
    const uint16_t one = 1, offered = 2;
    std::memcpy((nt ? &NT40GetDmFitToOutPaperAt0x318Rtn : &W95GetDmFitToOutPaperAt0x1B4Rtn)(Dm()), &one, 2);
    std::memcpy((nt ? &NT40GetDmOutBinRtn : &W95GetDmOutBinRtn)(Dm()), &one, 2);
    std::memcpy((nt ? &NT40GetDmField0x30ARtn : &W95GetDmField0x1AARtn)(Dm()), &offered, 2);
  }
  // The security-print user name of the printer's settings.
  void UserName(const char* name) {
    ASSERT_EQ(nt ? NT40WritePdField0x46ERtn("RTN", name) : Win95WritePdField0x257Rtn("RTN", name), 1);
  }
  bool Pending() {
    for (uint32_t w : S().changes)
      if (w) return true;
    return false;
  }
};

std::string MessageText(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

// Setting strings per keyword group, then CreateDC: the fields each group writes, UTF-16 texts on NT 4 and
// ANSI ones on Windows 95, on/off fields of 32 and 16 bits; then the status record (a device value without a
// code shows 0).
TEST(RtnCheckUpdate, SettingStringsReachTheDeviceModeOnCreateDC) {
  rtntest::Printer fax;  // a fax model: the fax job's fields
  fax.driver = "RTN Color 900 FAX";
  rtntest::Printer page4400;  // driver class 4, layout 300: the mailbox fields
  page4400.driver = "RTN Page 4400";
  page4400.mainFile = "rtnpg4.dll";
  page4400.version = "1.0.0";
  struct Case {
    const char* group;
    std::string text;
    std::function<void(Api&)> check;
    rtntest::Printer printer = {};
    void (*before)(Api&) = nullptr;
    std::vector<std::pair<size_t, int16_t>> status = {};  // status record offset, code
  } cases[] = {
      {"copies and resolution", "Copies:5,Res:600", [](Api& a) {
         EXPECT_EQ(a.Pub().dmCopies, 5);
         EXPECT_EQ(a.Pub().dmPrintQuality, 600);
         EXPECT_EQ(a.Pub().dmYResolution, 600);
       }, {}, nullptr, {{26, 5}, {216, 3}}},
      {"scale", "Scale:150", [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmField0x4CRtn, &W95GetDmField0x28Rtn, 4, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmOutPaperAt0x50Rtn, &W95GetDmOutPaperAt0x2ARtn, 2, 2), 150u);
       }, {}, nullptr, {{4, 150}}},
      {"scale with zoom off", "Scale:150,Zoom:No", [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmField0x4CRtn, &W95GetDmField0x28Rtn, 4, 2), 0u);
         EXPECT_EQ(a.At(&NT40GetDmOutPaperAt0x50Rtn, &W95GetDmOutPaperAt0x2ARtn, 2, 2), 150u);
       }},
      {"orientation", "Orientation:Land", [](Api& a) { EXPECT_EQ(a.Pub().dmOrientation, 2); }, {}, nullptr, {{10, 2}}},
      {"colour", "ColorMode:BlackAndWhite,AdjustQuality:Offer,TextSmoothing:Yes", [](Api& a) {
         EXPECT_EQ(a.Pub().dmColor, 1);
         EXPECT_EQ(a.At(&NT40GetDmField0x7ARtn, &W95GetDmField0x46Rtn, 2, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmField0x30ARtn, &W95GetDmField0x1AARtn, 2, 2), 2u);
         EXPECT_EQ(a.At(&NT40GetDmTextSmoothingRtn, &W95GetDmTextSmoothingRtn, 4, 2), 1u);
       }, {}, nullptr, {{98, 2}, {104, 1}, {192, 1}}},
      {"security print", "PrintType:Yes", [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmPrintTypeRtn, &W95GetDmPrintTypeRtn, 2, 2), 1u);
       }, {}, [](Api& a) { a.h->deviceOptionFlags |= 1u << 2; }, {{70, 1}}},
      {"fax job", "FaxPageCount:12,FaxTime:13:45,FaxMultiSendName:multi,FaxFromName:Sato,FaxSendEntryName:desk,"
                  "FaxToNumber:\"0312[G3]\"", [](Api& a) {
         EXPECT_EQ(a.Text(&NT40GetDmField0xC48Rtn, &W95GetDmField0x6C6Rtn, true), "12");
         EXPECT_EQ(a.At(&NT40GetDmField0xB38Rtn, &W95GetDmField0x637Rtn, 2, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmField0xB3ARtn, &W95GetDmField0x639Rtn, 2, 2), 13u);
         EXPECT_EQ(a.At(&NT40GetDmField0xB3CRtn, &W95GetDmField0x63BRtn, 2, 2), 45u);
         EXPECT_EQ(a.Text(&NT40GetDmField0xC54Rtn, &W95GetDmField0x6CDRtn, true), "multi");
         EXPECT_EQ(a.Text(&NT40GetDmField0xD74Rtn, &W95GetDmField0x765Rtn, true), "desk");
         EXPECT_EQ(a.Text(&NT40GetDmField0xDC6Rtn, &W95GetDmField0x78ERtn, true), "Sato");
         EXPECT_EQ(a.At(&NT40GetDmField0x123ARtn, &W95GetDmField0x9C8Rtn, 2, 2), 1u);
       }, fax},
      {"booklet", "Duplex:LongEdge,OutPaper:A4,PageComposeType:Booklet,BookletMargin:Yes,BookletMarginValue:10",
       [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmPageComposeTypeRtn, &W95GetDmPageComposeTypeRtn, 2, 2), 2u);
         EXPECT_EQ(a.At(&NT40GetDmBookletMarginRtn, &W95GetDmBookletMarginRtn, 4, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmField0x478Rtn, &W95GetDmField0x272Rtn, 2, 2), 10u);
       }, {}, [](Api& a) { a.h->deviceOptionFlags |= 1u << 6; },  // a duplex unit
       {{20, 3}, {34, 3}, {56, 1}, {60, 10}}},
      {"ICC profiles", "ProfileType:ICC,ICCProfileImage:Image,ICCProfileImageFile:photo.icm", [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmProfileTypeRtn, &W95GetDmProfileTypeRtn, 2, 2), 2u);
         EXPECT_EQ(a.At(&NT40GetDmField0x2CCRtn, &W95GetDmField0x18ARtn, 4, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmField0x2D0Rtn, &W95GetDmField0x18CRtn, 4, 2), 0u);
         EXPECT_EQ(a.Text(&NT40GetDmField0x1C8Rtn, &W95GetDmField0x109Rtn, true), "photo.icm");
       }, {}, nullptr, {{182, 3}, {188, 3}}},
      {"object adjustment", "AdjustObjectLightness:text[20]", [](Api& a) {
         EXPECT_EQ(a.At(&NT40GetDmAdjustObjectLightnessAt0x80Rtn, &W95GetDmAdjustObjectLightnessAt0x4CRtn, 4, 2), 1u);
         EXPECT_EQ(a.At(&NT40GetDmAdjustObjectLightnessAt0x88Rtn, &W95GetDmAdjustObjectLightnessAt0x50Rtn, 4, 4), 1u);
         EXPECT_EQ(a.At(&NT40GetDmAdjustObjectLightnessAt0x8ERtn, &W95GetDmAdjustObjectLightnessAt0x56Rtn, 2, 2), 20u);
       }, {}, nullptr, {{112, 20}}},
      {"job id", "JobID:job-7", [](Api& a) {
         EXPECT_EQ(a.Text(&NT40GetDmField0x482Rtn, &W95GetDmField0x27CRtn, false), "job-7");
       },
       {}, [](Api& a) {  // an output tray the status does not know
         const uint16_t unknown = 14;
         std::memcpy((a.nt ? &NT40GetDmOutBinRtn : &W95GetDmOutBinRtn)(a.Dm()), &unknown, 2);
       }, {{22, 0}}},
      {"mailbox", "SintenBoxNumber:12,SintenBoxPassword:4711", [](Api& a) {
         EXPECT_EQ(a.Text(&NT40GetDmField0x1260Rtn, &W95GetDmField0x9EERtn, true), "12");
         EXPECT_EQ(a.Text(&NT40GetDmField0x126ARtn, &W95GetDmField0x9F3Rtn, true), "4711");
       }, page4400, [](Api& a) {  // a printer with a hard disk whose device mode holds a mailbox print
         a.h->deviceOptionFlags |= 1u << 2;
         const uint16_t mailbox = 3;
         std::memcpy((a.nt ? &NT40GetDmPrintTypeRtn : &W95GetDmPrintTypeRtn)(a.Dm()), &mailbox, 2);
       }},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.group) + (nt ? " NT 4" : " Windows 95"));
      Api a(nt, kLogs, c.printer);
      ASSERT_NE(a.h, nullptr);
      a.DriverDefaults();
      a.UserName("sato");
      if (c.before) c.before(a);
      {
        SinkScope set;
        ASSERT_EQ(qvPAPI_SetEX(a.api, c.text.c_str()), 1) << (set.sink.Texts().empty() ? "" : set.sink.Texts().back());
      }
      SinkScope sink;
      HDC dc = qvPAPI_CreateDC(a.api);
      ASSERT_NE(dc, nullptr) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      c.check(a);
      PrintStatus st{};
      ASSERT_EQ(qvPAPI_GetStatus(a.api, &st), 1);
      for (const auto& [offset, code] : c.status) {
        int16_t v;
        std::memcpy(&v, st.bytes + offset, 2);
        EXPECT_EQ(v, code) << "status at " << offset;
      }
      EXPECT_TRUE(a.Pending());  // a device context leaves the settings for the next one
      EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
    }
  }
}

// Settings that contradict each other or the printer: no device context, the check's message, last error 87,
// and the held settings dropped as a whole.
TEST(RtnCheckUpdate, RefusalsFailCreateDCWithTheirMessage) {
  struct Case {
    std::string text;
    UINT message;
    bool userName = true;
    DWORD options = 0;
  } cases[] = {
      {"PageComposeType:Poster,Scale:150", 4421},  // a zoom with a detailed layout
      {"Zoom:Yes,PageComposeType:Poster", 4764},   // the zoom the walk has just switched on
      {"NupOrientation:Port", 4563},               // one page per sheet
      {"PrintType:Yes", 4675, false},              // no security-print user name in the printer's settings
      {"PageComposeType:Booklet", 4599, true, 1u << 6},  // a booklet needs an output size of its own
      {"PrintType:SamplePrint,Copies:1", 4767},    // a sample print of one copy
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text + (nt ? " NT 4" : " Windows 95"));
      Api a(nt);
      ASSERT_NE(a.h, nullptr);
      a.DriverDefaults();
      a.h->deviceOptionFlags |= 1u << 2 | c.options;  // a hard disk
      if (c.userName) a.UserName("sato");
      {
        SinkScope set;
        ASSERT_EQ(qvPAPI_SetEX(a.api, c.text.c_str()), 1) << (set.sink.Texts().empty() ? "" : set.sink.Texts().back());
      }
      SinkScope sink;
      SetLastError(0);
      EXPECT_EQ(qvPAPI_CreateDC(a.api), nullptr);
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
      EXPECT_TRUE(Has(sink.sink.Texts(), MessageText(c.message)));
      EXPECT_FALSE(a.Pending());
    }
  }
}

// Without a pending setting the walk still reads the printer's settings, writes nothing and passes; the
// direct writes leave dmFields alone.
TEST(RtnCheckUpdate, NothingPendingWritesNothingAndDirectWritesKeepTheFields) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT 4" : "Windows 95");
    Api a(nt);
    ASSERT_NE(a.h, nullptr);
    auto walk = nt ? &NT40CheckAndUpdateDevmodeRtn : &Win95CheckAndUpdateDevmodeRtn;
    const DEVMODEA& d = a.Pub();
    const std::vector<BYTE> before(a.Dm(), a.Dm() + d.dmSize + d.dmDriverExtra);
    ASSERT_EQ(walk(a.h), 1);
    EXPECT_EQ(std::vector<BYTE>(a.Dm(), a.Dm() + d.dmSize + d.dmDriverExtra), before);
    a.h->deviceOptionFlags |= 1u << 6;  // a duplex unit
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:5,Res:300,Duplex:LongEdge"), 1);
    const DWORD fields = d.dmFields;
    ASSERT_EQ(walk(a.h), 1);
    EXPECT_EQ(d.dmCopies, 5);
    EXPECT_EQ(d.dmYResolution, 300);
    EXPECT_EQ(d.dmDuplex, 2);  // long edge
    EXPECT_EQ(d.dmFields, fields);
  }
}

// A refused row ends the walk: the rows before it stay written, the held settings are dropped as a whole.
TEST(RtnCheckUpdate, ARefusalKeepsTheRowsBeforeIt) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT 4" : "Windows 95");
    Api a(nt);
    ASSERT_NE(a.h, nullptr);
    a.DriverDefaults();
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:7,Orientation:Land,NupOrientation:Port,JobID:late"), 1);
    SinkScope sink;
    EXPECT_EQ((nt ? &NT40CheckAndUpdateDevmodeRtn : &Win95CheckAndUpdateDevmodeRtn)(a.h), 0);
    EXPECT_EQ(a.Pub().dmCopies, 7);
    EXPECT_EQ(a.Pub().dmOrientation, 2);
    EXPECT_EQ(a.Text(&NT40GetDmField0x482Rtn, &W95GetDmField0x27CRtn, false), "");  // written later in the walk
    EXPECT_FALSE(a.Pending());
    EXPECT_EQ(a.S().copies, 0);
    EXPECT_EQ(a.S().jobId[0], 0);
  }
}

// Printer settings that cannot be read: NT 4 stops without touching the block or the last error; Windows 95
// goes on without user sizes above layout 4, and below it drops the block when its default device mode is
// missing.
TEST(RtnCheckUpdate, UnreadablePrinterSettings) {
  {
    Api a(true);
    ASSERT_NE(a.h, nullptr);
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:3"), 1);
    // More pieces than the printer data holds.
    a.machine.m.SetRegistryDword(HKEY_LOCAL_MACHINE,
                                 "System\\CurrentControlSet\\Control\\Print\\Printers\\RTN\\PrinterDriverData",
                                 "PrinterDataSize", 5000);
    SetLibraryLastError(1234);
    EXPECT_EQ(NT40CheckAndUpdateDevmodeRtn(a.h), 0);
    EXPECT_EQ(GetLibraryLastError(), 1234u);
    EXPECT_TRUE(a.Pending());
    EXPECT_EQ(a.Pub().dmCopies, 1);
  }
  {
    Api a(false);  // layout 11
    ASSERT_NE(a.h, nullptr);
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:3"), 1);
    a.machine.m.SetRegistryDword(HKEY_LOCAL_MACHINE,
                                 "System\\CurrentControlSet\\control\\Print\\Printers\\RTN\\PrinterDriverData",
                                 "PrinterDataSize", 5000);
    EXPECT_EQ(Win95CheckAndUpdateDevmodeRtn(a.h), 1);
    EXPECT_EQ(a.Pub().dmCopies, 3);
  }
  {
    rtntest::Printer p;  // class 0, layout 3
    p.driver = "RTN Page 1100";
    p.mainFile = "rtnpg0.drv";
    p.version = "1.2.0";
    Api a(false, kLogs, p);
    ASSERT_NE(a.h, nullptr);
    ASSERT_EQ(a.h->layoutCode, 3);
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:3"), 1);
    const std::string key = "System\\CurrentControlSet\\control\\Print\\Printers\\RTN";
    EXPECT_EQ(Win95CheckAndUpdateDevmodeRtn(a.h), 0);  // the printer has no default device mode yet
    EXPECT_FALSE(a.Pending());
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:3"), 1);
    a.machine.m.SetRegistryValue(HKEY_LOCAL_MACHINE, key, "Default DevMode", REG_BINARY,
                                 std::vector<BYTE>(a.Dm(), a.Dm() + a.Pub().dmSize + a.Pub().dmDriverExtra));
    ASSERT_EQ(Win95CheckAndUpdateDevmodeRtn(a.h), 1);
    EXPECT_EQ(a.Pub().dmCopies, 3);
    a.machine.m.SetRegistryValue(HKEY_LOCAL_MACHINE, key, "Default DevMode", REG_BINARY, {});
    EXPECT_EQ(Win95CheckAndUpdateDevmodeRtn(a.h), 0);
    EXPECT_FALSE(a.Pending());
  }
}

// The walk runs before the printer is made the default: the stored default device mode holds what it wrote,
// and the held settings are gone. A reset device context takes a later setting.
TEST(RtnCheckUpdate, TheDefaultPrinterStoresWhatTheWalkWrote) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT 4" : "Windows 95");
    Api a(nt);
    ASSERT_NE(a.h, nullptr);
    a.DriverDefaults();
    if (!nt) {
      ASSERT_EQ(Win95WriteDefaultDevModeValueRtn("RTN", a.Dm(), a.Pub().dmSize + a.Pub().dmDriverExtra), 1);
    }
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Copies:4,JobID:kept,TextSmoothing:Yes"), 1);
    ASSERT_EQ(qvPAPI_SetDefaultPrinter(a.api, 0), 1);
    EXPECT_FALSE(a.Pending());
    std::vector<BYTE> stored;
    if (nt) {
      HGLOBAL block = 0;
      BYTE* dm = nullptr;
      ASSERT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, 0), 1);
      const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
      stored.assign(dm, dm + pub->dmSize + pub->dmDriverExtra);
      FreeGlobalBlock(block);
    } else {
      stored.assign(sizeof(DEVMODEA) + 8000, 0);
      DWORD size = static_cast<DWORD>(stored.size());
      ASSERT_EQ(ReadDefaultDevModeRtn("RTN", stored.data(), &size), 1);
      stored.resize(size);
    }
    const auto& pub = *reinterpret_cast<const DEVMODEA*>(stored.data());
    EXPECT_EQ(pub.dmCopies, 4);
    BYTE* d = stored.data();
    EXPECT_STREQ(reinterpret_cast<const char*>((nt ? &NT40GetDmField0x482Rtn : &W95GetDmField0x27CRtn)(d)), "kept");
    uint16_t smoothing = 0;
    std::memcpy(&smoothing, (nt ? &NT40GetDmTextSmoothingRtn : &W95GetDmTextSmoothingRtn)(d), 2);
    EXPECT_EQ(smoothing, 1);

    HDC dc = qvPAPI_CreateDC(a.api);
    ASSERT_NE(dc, nullptr);
    ASSERT_EQ(qvPAPI_SetEX(a.api, "Orientation:Land"), 1);
    ASSERT_EQ(qvPAPI_ResetDC(a.api, dc), 1);
    EXPECT_EQ(a.Pub().dmOrientation, 2);
    EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
  }
}

// Windows 95 writes VagueAuto right after PaperSource, NT 4 only after TT-Substitute: a refusal between the two
// places (NupOrientation) leaves it written on Windows 95 alone.
TEST(RtnCheckUpdate, TheGenerationsWalkInTheirOwnOrder) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT 4" : "Windows 95");
    Api a(nt);
    ASSERT_NE(a.h, nullptr);
    a.DriverDefaults();
    ASSERT_EQ(qvPAPI_SetEX(a.api, "VagueAuto:Yes,NupOrientation:Port"), 1);
    EXPECT_EQ((nt ? &NT40CheckAndUpdateDevmodeRtn : &Win95CheckAndUpdateDevmodeRtn)(a.h), 0);
    EXPECT_EQ(a.At(&NT40GetDmVagueAutoRtn, &W95GetDmVagueAutoRtn, 4, 2), nt ? 0u : 1u);
  }
}

// Insert pages given as setting strings go into the first free positions of the stored list on CreateDC and
// in the status: no stored page is overwritten, and a gap is filled first.
TEST(RtnCheckUpdate, InsertPagesGoIntoTheFirstFreePositions) {
  rtntest::Printer covers;  // model 120 keeps covers from layout 6 on
  covers.driver = "RTN Color 3000";
  covers.mainFile = "rtnpg1.dll";
  covers.privateWords = {{922, 6}};
  struct Case {
    std::vector<int16_t> stored;
    std::string text;
    std::vector<int16_t> written;  // the first positions afterwards
    std::vector<int16_t> status;   // the count and the positions the status reports
  } cases[] = {
      {{5, 6, 7}, "InsertPaperPos:9", {5, 6, 7, 9, 0}, {4, 5, 6, 7, 9}},
      {{5, 0, 7}, "InsertPaperPos:9", {5, 9, 7, 0}, {3, 5, 9, 7}},
      {{5, 0, 7}, "InsertPaperPos:9,InsertPaperPos:11", {5, 9, 7, 11, 0}, {4, 5, 9, 7, 11}},
      {{}, "InsertPaperPos:3,InsertPaperPos:8", {3, 8, 0}, {2, 3, 8}},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text + (nt ? " NT 4" : " Windows 95"));
      Api a(nt, kLogs, covers);
      ASSERT_NE(a.h, nullptr);
      ASSERT_EQ(a.h->layoutCode, 6);
      a.DriverDefaults();
      a.h->deviceOptionFlags |= 0x2000;  // the interposer
      BYTE* list = (nt ? &NT40GetDmField0x702Rtn : &W95GetDmField0x405Rtn)(a.Dm());
      for (size_t i = 0; i < c.stored.size(); ++i) std::memcpy(list + 2 * i, &c.stored[i], 2);
      {
        SinkScope set;
        ASSERT_EQ(qvPAPI_SetEX(a.api, ("InsertSheetCover:Yes," + c.text).c_str()), 1)
            << (set.sink.Texts().empty() ? "" : set.sink.Texts().back());
      }
      PrintStatus st{};
      ASSERT_EQ(qvPAPI_GetStatus(a.api, &st), 1);
      for (size_t i = 0; i < c.status.size(); ++i) {
        int16_t v;
        std::memcpy(&v, st.bytes + 264 + 2 * i, 2);
        EXPECT_EQ(v, c.status[i]) << "status at " << 264 + 2 * i;
      }
      SinkScope sink;
      HDC dc = qvPAPI_CreateDC(a.api);
      ASSERT_NE(dc, nullptr) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      list = (nt ? &NT40GetDmField0x702Rtn : &W95GetDmField0x405Rtn)(a.Dm());
      std::vector<int16_t> written(c.written.size());
      std::memcpy(written.data(), list, 2 * written.size());
      EXPECT_EQ(written, c.written);
      EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
    }
  }
}

// The interleaf tray's size rule takes the interleaf setting held in the block: 5.5 x 8.5 OHP film from the
// manual tray with interleaves asked for is refused on driver class 7 and the held settings are dropped;
// without interleaves the walk passes.
TEST(RtnCheckUpdate, TheInterleafTrayRuleTakesTheHeldInterleaf) {
  rtntest::Printer class7;
  class7.mainFile = "rtnpg7.dll";
  class7.version = "2.0.0";
  for (bool nt : {true, false}) {
    for (bool yes : {true, false}) {
      SCOPED_TRACE(std::string(yes ? "Yes" : "No") + (nt ? " NT 4" : " Windows 95"));
      Api a(nt, kLogs, class7);
      ASSERT_NE(a.h, nullptr);
      const std::string text = std::string("PaperSource:MSI,PaperType:OHP,PaperSize:5.5X8.5,OutBin:MainTray,") +
                               "OHPInsertSheet:" + (yes ? "Yes" : "No") + ",OHPInsertSheetBin:Tray1";
      {
        SinkScope set;
        ASSERT_EQ(qvPAPI_SetEX(a.api, text.c_str()), 1) << (set.sink.Texts().empty() ? "" : set.sink.Texts().back());
      }
      ASSERT_EQ(a.S().ohpInsertSheet, yes ? 1 : 2);
      SinkScope sink;
      EXPECT_EQ((nt ? &NT40CheckAndUpdateDevmodeRtn : &Win95CheckAndUpdateDevmodeRtn)(a.h), yes ? 0 : 1)
          << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      EXPECT_EQ(Has(sink.sink.Texts(), MessageText(4584)), yes);
      if (yes) {
        EXPECT_FALSE(a.Pending());
        EXPECT_EQ(a.S().ohpInsertSheetBin, 0);
        EXPECT_EQ(a.S().paperType, 0);
      }
    }
  }
}
