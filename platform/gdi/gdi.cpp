/*
 * Keeps printer, information, screen and memory device contexts behind opaque handles and turns
 * each print job into a PDF with a JSON manifest. A handle is a key in one table guarded by
 * g_mutex; the DC behind it holds the device mode, the page geometry derived from it and, from
 * StartDoc to EndDoc or AbortDoc, the open job. Drawing goes to the open page, or to a recording
 * surface that serves for measuring when no page is open. The PDF grows in a temporary file and
 * gets its final name only when the job ends well. The ANSI entry points convert their arguments
 * and call the wide ones.
 */
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/gdi/device_colour.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/pdf_tidy.h"
#include "platform/machine/call_files.h"
#include "platform/machine/store_db.h"
#include "platform/spool/spool_internal.h"
#include "platform/text/text.h"

namespace plat::gdi {

namespace {

using plat::spool::PageGeometry;
using plat::spool::Printer;

// Info is a printer context that StartDocW refuses; it answers the same capability, font and
// device mode queries as Printer. Screen and Memory have no printer and no device mode.
enum class Kind { Printer, Info, Screen, Memory };

constexpr int kScreenWidth = 1920, kScreenHeight = 1080, kScreenDpi = 96;

// An inch is 254 tenths of a millimetre. The product is taken in 64 bits and the result is cut,
// not rounded: 2100 at 600 dpi is 4960.6, which gives 4960.
LONG ToPixels(LONG tenthsMm, LONG dpi) { return static_cast<LONG>((static_cast<int64_t>(tenthsMm) * dpi) / 254); }

// Reads exactly length bytes, going on after short reads and interrupts. Reaching the end of the
// file early counts as failure. The file's own offset, which WriteToJob writes at, is not moved.
bool ReadAt(int fd, char* data, size_t length, off_t at) {
  while (length > 0) {
    const ssize_t n = ::pread(fd, data, length, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n, length -= size_t(n), at += n;
  }
  return true;
}

// A failure may leave part of the bytes written, which is why TidyJobPdf keeps the first version
// in memory to put back.
bool WriteAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n)), at += n;
  }
  return true;
}

constexpr off_t kMaxTidied = 16 << 20;  // larger PDFs (pictures) are kept as written

// The job's PDF written smaller (see TidyPdf), in place, when LMD_PDF_TIDY=1 asks for it; false only when the
// file was left neither as it was nor tidied (its write failed and so did the write of the first version).
// By default the file is kept as the page writer wrote it: reading and writing it through the library costs
// about as much again as printing a job of light pages (bench/print_tidy.py), and on busy pages it saves little.
bool TidyJobPdf(int fd) {
  if (const char* tidy = std::getenv("LMD_PDF_TIDY"); !tidy || std::string_view(tidy) != "1") return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size <= 0 || st.st_size > kMaxTidied) return true;
  std::string pdf(size_t(st.st_size), '\0');
  if (!ReadAt(fd, pdf.data(), pdf.size(), 0)) return true;
  const std::optional<std::string> tidied = plat::gdi::TidyPdf(pdf);
  if (!tidied) return true;
  // The truncation drops what the first version still has past the new end; without it the old
  // tail would follow the tidied PDF.
  if (WriteAt(fd, *tidied, 0) && ::ftruncate(fd, off_t(tidied->size())) == 0) return true;
  return WriteAt(fd, pdf, 0) && ::ftruncate(fd, st.st_size) == 0;
}

// One print job, from StartDocW to DC::FinishJob. The cairo surface holds this object's address as
// the closure of WriteToJob, so a Job must stay where it was allocated until its surface is
// finished.
struct Job {
  int id = 0;
  std::u16string document, output;
  fs::path folder;
  int fd = -1;
  std::string temp;  // the PDF until the job ends
  cairo_surface_t* surface = nullptr;
  cairo_t* page = nullptr;
  double width = 0, length = 0;  // the surface's page size, in points
  bool greyscale = false;  // the open page's device mode prints no colour
  nlohmann::json pages = nlohmann::json::array();
  nlohmann::json warnings = nlohmann::json::array();
  // The PDF's bytes written, and the most the job may write (SetJobSpoolLimit; -1 for no bound).
  int64_t written = 0, limit = -1;
  std::string limitReason;
  bool pastLimit = false;
};

// The PDF writer's output into the job's file, within the job's bound.
cairo_status_t WriteToJob(void* closure, const unsigned char* data, unsigned int length) {
  Job& job = *static_cast<Job*>(closure);
  // Once the bound is passed, every later write is refused too, even one that would fit. With a
  // limit of 1000 and 900 written, a block of 200 is refused, and so is a following block of 50;
  // otherwise the PDF would go on with a hole in it. The error stays on the surface, where
  // FinishJob finds it.
  if (job.pastLimit || (job.limit >= 0 && job.written + int64_t(length) > job.limit)) {
    job.pastLimit = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  job.written += length;
  while (length > 0) {
    ssize_t n = ::write(job.fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// State behind one handle. The printer, devmode and geo fields are filled only for the Printer and
// Info kinds, so code must check the kind before it calls dm() or printsColour().
struct DC {
  Kind kind = Kind::Screen;
  Printer printer;
  std::vector<BYTE> devmode;
  PageGeometry geo;
  cairo_surface_t* measureSurface = nullptr;
  cairo_t* measure = nullptr;
  std::unique_ptr<Job> job;
  std::string lastLimitReason;  // the bound's reason when the last job passed it

  DC() {
    // Null extents make the recording surface unbounded, so text can be measured at any position
    // without a page.
    measureSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    measure = cairo_create(measureSurface);
  }
  ~DC() {
    // Runs while all members still exist, so FinishJob can use the printer's name and the job's
    // folder for the manifest.
    if (job) FinishJob(true);
    cairo_destroy(measure);
    cairo_surface_destroy(measureSurface);
  }
  DC(const DC&) = delete;
  DC& operator=(const DC&) = delete;

  // Needs a filled devmode: on a Screen or Memory DC the vector is empty and there is nothing to
  // refer to.
  const DEVMODEW& dm() const { return *reinterpret_cast<const DEVMODEW*>(devmode.data()); }
  bool printsColour() const { return printer.color && dm().dmColor == DMCOLOR_COLOR; }

  // The one place that changes devmode, so that geo is worked out anew each time and the two stay
  // in step.
  void SetDevmode(std::vector<BYTE> d) {
    devmode = std::move(d);
    geo = plat::spool::GeometryOf(printer, dm());
  }

  // printed: the PDF and its manifest are both in place. notPrinted: a manifest was written and
  // says aborted. unrecorded: no manifest could be written, neither in the job's folder nor in the
  // spool folder.
  enum class Finish { printed, notPrinted, unrecorded };

  // Ends the open page (if any), closes the PDF and writes the manifest. An aborted job, or one whose PDF could
  // not be written, leaves no PDF; its manifest counts the pages ended before, not one open at the end.
  Finish FinishJob(bool aborted) {
    bool ok = true;
    if (job->page) {
      if (!aborted) {
        // A job ended with its page still open prints that page, as if EndPage had been called
        // first.
        cairo_show_page(job->page);
      } else {
        // StartPage adds the entry when the page begins, so the page that was cut short is the
        // last one in the list.
        job->pages.erase(job->pages.size() - 1);
      }
      cairo_destroy(job->page);
      job->page = nullptr;
    }
    if (aborted) {  // what the writer still has goes nowhere
      plat::callfiles::Discard(job->fd, job->temp);
      // With the descriptor at -1, the bytes cairo still flushes when the surface is finished fail
      // in WriteToJob. The error status that follows is ignored for an aborted job.
      job->fd = -1;
    }
    // Finishing writes the rest of the PDF, so the status must be read after it and before the
    // surface is destroyed. A full disk or a passed limit may show only here.
    cairo_surface_finish(job->surface);
    ok = cairo_surface_status(job->surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(job->surface);
    // Needs the complete file, so it comes after the finish, and it must come before Commit, which
    // takes the descriptor.
    if (ok && !aborted) ok = TidyJobPdf(job->fd);
    const std::string id = std::to_string(job->id);
    const fs::path pdf = job->folder / (id + ".pdf");
    // The PDF's name is kept by the folder sync of the manifest's write beside it, next: one sync for both.
    if (!aborted && !ok) {
      plat::callfiles::Discard(job->fd, job->temp);
    } else if (!aborted && !plat::callfiles::Commit(job->fd, job->temp, pdf.string(), /*syncFolder=*/false)) {
      ok = false;
    }
    std::error_code ec;
    // A job whose output could not be kept was not printed: its manifest says so.
    if (!ok && !aborted) {
      job->warnings.push_back({{"kind", "not printed"},
                               {"reason", job->pastLimit ? job->limitReason
                                                         : std::string("the spooler could not keep the job's output")}});
      aborted = true;
    }
    // Built anew at each call, so the second attempt below carries the aborted flag and the
    // warning added after the first one failed.
    const auto manifest = [&] {
      return nlohmann::json{{"job", job->id},
                            {"printer", spool::ToUtf8(printer.name)},
                            {"document", spool::ToUtf8(job->document)},
                            {"output", spool::ToUtf8(job->output)},
                            {"aborted", aborted},
                            {"pageCount", job->pages.size()},
                            {"pages", job->pages},
                            {"warnings", job->warnings}};
    };
    Finish end = aborted ? Finish::notPrinted : Finish::printed;
    if (!WriteJsonFileAtomic(job->folder / (id + ".json"), manifest())) {
      // No job counts as printed without its manifest beside its PDF.
      if (!aborted) {
        fs::remove(pdf, ec);
        job->warnings.push_back(
            {{"kind", "not printed"}, {"reason", "the spooler could not keep the job's manifest"}});
        aborted = true;
      }
      // Job numbers come from one counter for all printers, so the file name does not clash with
      // another printer's job in the shared spool folder.
      end = WriteJsonFileAtomic(SpoolFolder() / (id + ".json"), manifest()) ? Finish::notPrinted : Finish::unrecorded;
    }
    // Copied out before the job goes, so JobSpoolLimitPassed can still answer after EndDoc. A job
    // that kept within its bound clears the reason of the one before.
    lastLimitReason = job->pastLimit ? job->limitReason : std::string();
    job.reset();
    return end;
  }
};

// Guards the table, g_next and the DCs in the table. A pointer from Find is good only while this
// is held, because DeleteDC can remove the DC as soon as it is free.
std::mutex g_mutex;
std::map<uintptr_t, std::unique_ptr<DC>>& Table() {
  static std::map<uintptr_t, std::unique_ptr<DC>> table;
  return table;
}
uintptr_t g_next = 1;
constexpr uintptr_t kDcBase = 0x6D000000;

HDC Register(std::unique_ptr<DC> dc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The counter only goes up, so the handle of a deleted DC finds nothing instead of reaching a
  // newer DC. The first handle is 0x6D000001.
  uintptr_t id = kDcBase + g_next++;
  Table()[id] = std::move(dc);
  return reinterpret_cast<HDC>(id);
}

// Looks a DC up; the caller holds g_mutex. Sets ERROR_INVALID_HANDLE for an unknown DC.
DC* Find(HDC hdc) {
  auto it = Table().find(reinterpret_cast<uintptr_t>(hdc));
  if (it == Table().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

bool IsDisplay(LPCWSTR driver) {
  return driver && spool::NamesEqual(driver, u"DISPLAY");
}

// The driver name matters only for the display: "DISPLAY" without a device gives a Screen DC
// whatever kind was asked for. In all other cases the device name picks the printer and the driver
// name is not looked at. Each failure sets the last error and returns null before anything is
// registered.
HDC MakePrinterDC(LPCWSTR driver, LPCWSTR device, const DEVMODEW* devMode, Kind kind) {
  if (IsDisplay(driver) && !device) {
    auto dc = std::make_unique<DC>();
    dc->kind = Kind::Screen;
    return Register(std::move(dc));
  }
  auto p = device ? spool::LoadPrinter(device) : nullptr;
  if (!p) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  // Checked before the merge, which works on the caller's structure and its stated sizes.
  if (devMode && !DevmodeSizesValid(devMode)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The printer's keys as at an open: put off while another program holds the store, else a failure fails.
  if (const DWORD kept = spool::EnsurePrinterKeys(*p); kept != ERROR_SUCCESS && kept != ERROR_BUSY) {
    SetLastError(kept);
    return nullptr;
  }
  auto dc = std::make_unique<DC>();
  dc->kind = kind;
  dc->printer = std::move(*p);
  DWORD unread = ERROR_SUCCESS;
  std::vector<BYTE> base = spool::UserDefaultDevmode(dc->printer, unread);
  if (unread != ERROR_SUCCESS) {
    SetLastError(unread);
    return nullptr;
  }
  // The caller's device mode is merged over the user's default for this printer; without one the
  // default is taken as it is.
  dc->SetDevmode(devMode ? spool::MergeDevmode(dc->printer, base, devMode) : base);
  return Register(std::move(dc));
}

// Takes the next job number and stores the one after it in the same update. With nextJob at 41 it
// returns 41 and stores 42. Returns 0 when no number could be taken.
int NextJobId() {
  int id = 0;
  // A number not kept (jobs.json cannot be read or written) is no number: it would be given again. Nor is
  // one taken from a file that holds none: starting again at 1 would give a job's number twice.
  const fs::path file = SpoolFolder() / "jobs.json";
  // The callback may have set id before the file failed to be written, so a failed update returns
  // 0 and not id.
  if (!UpdateJsonFile(file, [&](nlohmann::json& j) {
        const auto next = j.is_object() ? j.find("nextJob") : j.end();
        if (j.is_object() && next == j.end()) {
          id = 1;
        } else if (next != j.end() && next->is_number_integer() && *next >= 1 &&
                   *next < std::numeric_limits<int>::max()) {
          // The value is below the largest int here, so id + 1 cannot overflow.
          id = next->get<int>();
        } else {
          std::fprintf(stderr, "lmd: %s: holds no next job number: not changed\n", file.c_str());
          return false;
        }
        j["nextJob"] = id + 1;
        return true;
      }))
    return 0;
  return id;
}

// Keeps the fraction: 2100 tenths of a millimetre are about 595.28 points. StartPage relies on
// that when it compares sizes.
double Points(LONG tenthsMm) { return tenthsMm * 72.0 / 254.0; }

}  // namespace

// The context belongs to the DC: callers must not destroy it, and must fetch it again after
// StartPage or EndPage, since EndPage destroys the page's context. Outside a page it is the
// measuring context, whose drawing reaches no PDF.
cairo_t* GetCairo(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return nullptr;
  if (dc->job && dc->job->page) return dc->job->page;
  return dc->measure;
}

bool AddJobWarning(HDC hdc, std::string_view jsonObject) {
  // Parsing without exceptions turns bad JSON into a discarded value, which is no object and so is
  // refused by the next line.
  nlohmann::json warning = nlohmann::json::parse(jsonObject, nullptr, false);
  if (!warning.is_object()) return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc || !dc->job) return false;
  dc->job->warnings.push_back(std::move(warning));
  return true;
}

// The bound belongs to the open job, so it is set after StartDoc and again for each job. Bytes
// already written count towards it.
bool SetJobSpoolLimit(HDC hdc, int64_t bytes, std::string_view reason) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc || !dc->job) return false;
  dc->job->limit = bytes;
  dc->job->limitReason = reason;
  return true;
}

// While a job is open only that job counts; afterwards the answer is about the last job finished
// on this DC. Empty when the bound was not passed or the handle is unknown.
std::string JobSpoolLimitPassed(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return {};
  if (dc->job) return dc->job->pastLimit ? dc->job->limitReason : std::string();
  return dc->lastLimitReason;
}

bool RecordUnprintedJob(std::u16string_view printerName, std::u16string_view document,
                        const std::vector<std::string>& warnings) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& w : warnings) {
    nlohmann::json warning = nlohmann::json::parse(w, nullptr, false);
    // The warnings are checked before a job number is taken, so a malformed one uses up no number
    // and leaves no file.
    if (!warning.is_object()) return false;
    list.push_back(std::move(warning));
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  const fs::path spool = SpoolFolder();
  const fs::path folder = printerName.empty() ? spool : JobFolder(printerName);
  // Has to come before NextJobId, which keeps jobs.json in this folder.
  if (!plat::EnsurePrivateFolder(spool)) return false;
  const int id = NextJobId();
  if (id <= 0) return false;
  // Has the same fields as the manifest FinishJob writes, so readers can treat both alike: an
  // aborted job with no pages.
  const nlohmann::json manifest = {{"job", id},
                                   {"printer", spool::ToUtf8(std::u16string(printerName))},
                                   {"document", spool::ToUtf8(std::u16string(document))},
                                   {"output", ""},
                                   {"aborted", true},
                                   {"pageCount", 0},
                                   {"pages", nlohmann::json::array()},
                                   {"warnings", std::move(list)}};
  const std::string name = std::to_string(id) + ".json";
  if (plat::EnsurePrivateFolder(folder) && WriteJsonFileAtomic(folder / name, manifest)) return true;
  // A printer whose folder cannot be written leaves it in the spool folder itself.
  return folder != spool && WriteJsonFileAtomic(spool / name, manifest);
}

std::filesystem::path JobFolder(std::u16string_view printerName) {
  return SpoolFolder() / EscapeName(spool::ToUtf8(printerName));
}

// Returns false only for an unknown handle; a Screen or Memory DC succeeds with an empty list. The
// fonts are copied, so the caller can use them after the lock is released.
bool DeviceFonts(HDC hdc, std::vector<Font>& fonts, bool& printer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return false;
  printer = dc->kind == Kind::Printer || dc->kind == Kind::Info;
  fonts = printer ? dc->printer.fonts : std::vector<Font>();
  return true;
}

bool PrintsGrey(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  // The kind is tested first because printsColour reads the device mode, which Screen and Memory
  // DCs lack.
  return dc && (dc->kind == Kind::Printer || dc->kind == Kind::Info) && !dc->printsColour();
}

std::vector<BYTE> GetDevmode(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc || (dc->kind != Kind::Printer && dc->kind != Kind::Info)) return {};
  return dc->devmode;
}

}  // namespace plat::gdi

using namespace plat::gdi;

HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const DEVMODEW* devMode) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  return MakePrinterDC(driver, device, devMode, Kind::Printer);
}

HDC CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const DEVMODEW* devMode) {
  return MakePrinterDC(driver, device, devMode, Kind::Info);
}

// Allowed between the pages of an open job, which is how one job can mix papers, orientations and
// resolutions, but refused while a page is open. The new mode shows in the document at the next
// StartPage.
HDC ResetDCW(HDC hdc, const DEVMODEW* devMode) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return nullptr;
  if (dc->kind != Kind::Printer && dc->kind != Kind::Info) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!devMode || !plat::DevmodeSizesValid(devMode) || (dc->job && dc->job->page)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Merged over the DC's present mode, not the user's default, so successive resets build on each
  // other.
  dc->SetDevmode(plat::spool::MergeDevmode(dc->printer, dc->devmode, devMode));
  return hdc;
}

BOOL DeleteDC(HDC hdc) {
  // Declared outside the locked block, so the DC is destroyed after g_mutex is released and the
  // file work of aborting a job does not hold up other DCs.
  std::unique_ptr<DC> dc;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Table().find(reinterpret_cast<uintptr_t>(hdc));
    if (it == Table().end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    dc = std::move(it->second);
    Table().erase(it);
  }
  return TRUE;  // an unfinished job is aborted by the destructor
}

HDC CreateCompatibleDC(HDC hdc) {
  if (hdc) {
    // Held only for the check: Register locks the same mutex, which is not recursive, so keeping
    // it until then would deadlock. Nothing is copied from the given DC.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!Find(hdc)) return nullptr;
  }
  auto dc = std::make_unique<DC>();
  dc->kind = Kind::Memory;
  return Register(std::move(dc));
}

// Every call makes a new DC, so each one needs its own ReleaseDC or it stays in the table.
HDC GetDC(HWND) {
  auto dc = std::make_unique<DC>();
  dc->kind = Kind::Screen;
  return Register(std::move(dc));
}

int ReleaseDC(HWND, HDC hdc) { return DeleteDC(hdc) ? 1 : 0; }

int GetDeviceCaps(HDC hdc, int index) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return 0;
  if (dc->kind == Kind::Screen || dc->kind == Kind::Memory) {
    switch (index) {
      case TECHNOLOGY: return DT_RASDISPLAY;
      case HORZRES: case DESKTOPHORZRES: return kScreenWidth;
      case VERTRES: case DESKTOPVERTRES: return kScreenHeight;
      // Whole millimetres, cut: 1920 * 254 / 96 is 5080 tenths, so 508; the height comes to 2857
      // tenths, so 285.
      case HORZSIZE: return kScreenWidth * 254 / kScreenDpi / 10;
      case VERTSIZE: return kScreenHeight * 254 / kScreenDpi / 10;
      case LOGPIXELSX: case LOGPIXELSY: return kScreenDpi;
      case BITSPIXEL: return 32;
      case PLANES: return 1;
      case NUMCOLORS: return -1;
      case COLORRES: return 24;
      case ASPECTX: case ASPECTY: return 36;
      case ASPECTXY: return 51;
      case VREFRESH: return 60;
      case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
               RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;
      default: return 0;
    }
  }
  const auto& g = dc->geo;
  switch (index) {
    case DRIVERVERSION: return dc->dm().dmDriverVersion;
    case TECHNOLOGY: return DT_RASPRINTER;
    // HORZRES and VERTRES cover the printable area, the PHYSICAL values the whole sheet. A sheet
    // 2100 wide with the printable area from 40 to 2060 has, at 600 dpi, HORZRES 4771,
    // PHYSICALWIDTH 4960 and PHYSICALOFFSETX 94. Each is cut on its own, so sums may be a pixel
    // out.
    case HORZRES: return ToPixels(g.printable.right - g.printable.left, g.dpiX);
    case VERTRES: return ToPixels(g.printable.bottom - g.printable.top, g.dpiY);
    case HORZSIZE: return (g.printable.right - g.printable.left) / 10;
    case VERTSIZE: return (g.printable.bottom - g.printable.top) / 10;
    case LOGPIXELSX: return g.dpiX;
    case LOGPIXELSY: return g.dpiY;
    case PHYSICALWIDTH: return ToPixels(g.width, g.dpiX);
    case PHYSICALHEIGHT: return ToPixels(g.length, g.dpiY);
    case PHYSICALOFFSETX: return ToPixels(g.printable.left, g.dpiX);
    case PHYSICALOFFSETY: return ToPixels(g.printable.top, g.dpiY);
    // Follows both the printer and the device mode: a colour printer set to monochrome answers 1
    // bit and, below, 2 colours.
    case BITSPIXEL: return dc->printer.color && dc->dm().dmColor == DMCOLOR_COLOR ? 24 : 1;
    case PLANES: return 1;
    case NUMCOLORS: return dc->printer.color && dc->dm().dmColor == DMCOLOR_COLOR ? -1 : 2;
    case COLORRES: return 24;
    case ASPECTX: return g.dpiX;
    case ASPECTY: return g.dpiY;
    case ASPECTXY: {
      // The diagonal, worked out in double so the squares cannot overflow: 600 by 600 gives 848.
      double d = std::sqrt(static_cast<double>(g.dpiX) * g.dpiX + static_cast<double>(g.dpiY) * g.dpiY);
      return static_cast<int>(d);
    }
    case RASTERCAPS:
      return RC_BITBLT | RC_BANDING | RC_SCALING | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
             RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return 0;
  }
}

// Returns the job number, which is always above 0. The job is given to the DC as the last step, so
// after any failure the DC has no job and another StartDoc can be tried. A number taken before a
// later failure is not given back.
int StartDocW(HDC hdc, const DOCINFOW* docInfo) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return SP_ERROR;
  if (dc->kind != Kind::Printer) {
    SetLastError(ERROR_INVALID_HANDLE);
    return SP_ERROR;
  }
  if (!docInfo || dc->job) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  auto job = std::make_unique<Job>();
  job->document = docInfo->lpszDocName ? docInfo->lpszDocName : u"";
  job->output = docInfo->lpszOutput ? docInfo->lpszOutput : u"";
  job->folder = JobFolder(dc->printer.name);
  if (!plat::EnsurePrivateFolder(plat::SpoolFolder()) || !plat::EnsurePrivateFolder(job->folder)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return SP_ERROR;
  }
  job->id = NextJobId();
  if (job->id <= 0) {
    SetLastError(ERROR_CANTWRITE);
    return SP_ERROR;
  }
  const plat::fs::path pdf = job->folder / (std::to_string(job->id) + ".pdf");
  job->fd = plat::callfiles::OpenTemp(pdf.string(), 0600, &job->temp);
  if (job->fd < 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return SP_ERROR;
  }
  job->width = Points(dc->geo.width);
  job->length = Points(dc->geo.length);
  // WriteToJob gets the Job's address. Moving the unique_ptr into the DC below moves only the
  // pointer, so the address stays valid.
  job->surface = cairo_pdf_surface_create_for_stream(WriteToJob, job.get(), job->width, job->length);
  if (cairo_surface_status(job->surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(job->surface);
    plat::callfiles::Discard(job->fd, job->temp);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return SP_ERROR;
  }
  int id = job->id;
  dc->job = std::move(job);
  return id;
}

int StartPage(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->job || dc->job->page) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  const auto& g = dc->geo;
  // Only a new size is set: the writer then clips the page to its size cut to whole points, which would leave
  // the last fraction of a point of the page out of every operation but a paint of the whole page.
  if (Points(g.width) != dc->job->width || Points(g.length) != dc->job->length) {
    dc->job->width = Points(g.width);
    dc->job->length = Points(g.length);
    cairo_pdf_surface_set_size(dc->job->surface, dc->job->width, dc->job->length);
  }
  cairo_t* cr = cairo_create(dc->job->surface);
  // Device units: pixels at the DEVMODE's resolution, origin at the printable area.
  cairo_scale(cr, 72.0 / g.dpiX, 72.0 / g.dpiY);
  // Comes after the scale, so the offset counts in device pixels: 94 pixels at 600 dpi shift the
  // origin by 94 * 72 / 600 = 11.28 points.
  cairo_translate(cr, ToPixels(g.printable.left, g.dpiX), ToPixels(g.printable.top, g.dpiY));
  dc->job->page = cr;
  const DEVMODEW& d = dc->dm();
  // A page that prints no colour takes every colour it is given as its grey (device_colour.h).
  dc->job->greyscale = !dc->printsColour();
  // Set for every page, to grey or back to colour, because all pages share one surface and a
  // ResetDC in between may have changed the mode.
  MarkGrey(dc->job->surface, dc->job->greyscale);
  // Records the sheet as if upright: a landscape page with a width of 2970 and a length of 2100 is
  // listed as 2100 by 2970, with the orientation kept in its own field.
  LONG w = g.landscape ? g.length : g.width, l = g.landscape ? g.width : g.length;
  dc->job->pages.push_back({{"paper", d.dmPaperSize},
                            {"size", {w, l}},
                            {"bin", d.dmDefaultSource},
                            {"orientation", d.dmOrientation},
                            {"copies", d.dmCopies},
                            {"collate", d.dmCollate},
                            {"duplex", d.dmDuplex},
                            {"color", d.dmColor},
                            {"greyscale", dc->job->greyscale},
                            {"resolution", {g.dpiX, g.dpiY}}});
  return 1;
}

int EndPage(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->job || !dc->job->page) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  cairo_show_page(dc->job->page);
  // Read after the page is shown and before the context is destroyed, as the status goes with it.
  // The page is closed even on failure, so the job can still be ended or aborted.
  cairo_status_t st = cairo_status(dc->job->page);
  cairo_destroy(dc->job->page);
  dc->job->page = nullptr;
  if (st != CAIRO_STATUS_SUCCESS) {
    SetLastError(ERROR_WRITE_FAULT);
    return SP_ERROR;
  }
  return 1;
}

// The job is gone after this whatever the result, so a second call fails with
// ERROR_INVALID_PARAMETER. ERROR_WRITE_FAULT means a manifest tells that the job was not printed;
// ERROR_CANTWRITE means not even that could be stored.
int EndDoc(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->job) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  switch (dc->FinishJob(false)) {
    case DC::Finish::printed: return 1;
    case DC::Finish::notPrinted: SetLastError(ERROR_WRITE_FAULT); return SP_ERROR;
    case DC::Finish::unrecorded: break;
  }
  SetLastError(ERROR_CANTWRITE);
  return SP_ERROR;
}

int AbortDoc(HDC hdc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  DC* dc = Find(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->job) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  // For an abort notPrinted is the outcome wanted, so only a manifest that could not be written
  // counts as failure.
  if (dc->FinishJob(true) != DC::Finish::unrecorded) return 1;
  SetLastError(ERROR_CANTWRITE);
  return SP_ERROR;
}

// ANSI forms: texts in the machine's code page, device modes converted to the wide form.
namespace {

// Holds the converted arguments for one call. The pointers it hands out lead into its own strings
// and buffer, so it must live until the wide function returns. The has flags keep a null name
// apart from an empty one, which matters because MakePrinterDC treats a null device as a case of
// its own.
struct AnsiArgs {
  std::u16string driver, device;
  std::vector<BYTE> devmode;
  bool hasDriver = false, hasDevice = false, ok = true;

  AnsiArgs(LPCSTR drv, LPCSTR dev, const DEVMODEA* dm) {
    if (drv) driver = plat::AnsiToUtf16(drv), hasDriver = true;
    if (dev) device = plat::AnsiToUtf16(dev), hasDevice = true;
    if (dm) {
      // The sizes are checked before the conversion reads the structure. A null device mode leaves
      // ok true and devmode empty, so Devmode() gives null again.
      ok = plat::DevmodeSizesValid(dm);
      if (ok) devmode = plat::DevmodeAToW(dm);
    }
  }
  LPCWSTR Driver() const { return hasDriver ? driver.c_str() : nullptr; }
  LPCWSTR Device() const { return hasDevice ? device.c_str() : nullptr; }
  const DEVMODEW* Devmode() const {
    return devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(devmode.data());
  }
};

}  // namespace

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA* devMode) {
  AnsiArgs a(driver, device, devMode);
  if (!a.ok) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateDCW(a.Driver(), a.Device(), nullptr, a.Devmode());
}

HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA* devMode) {
  AnsiArgs a(driver, device, devMode);
  if (!a.ok) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateICW(a.Driver(), a.Device(), nullptr, a.Devmode());
}

HDC ResetDCA(HDC hdc, const DEVMODEA* devMode) {
  AnsiArgs a(nullptr, nullptr, devMode);
  // Null is tested here as well because AnsiArgs takes it as valid: creating a DC may go without a
  // device mode, a reset may not.
  if (!devMode || !a.ok) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return ResetDCW(hdc, a.Devmode());
}

int StartDocA(HDC hdc, const DOCINFOA* docInfo) {
  // Passed on so that StartDocW picks the error: an unknown handle is reported before the missing
  // structure.
  if (!docInfo) return StartDocW(hdc, nullptr);
  std::u16string name = docInfo->lpszDocName ? plat::AnsiToUtf16(docInfo->lpszDocName) : u"";
  std::u16string output = docInfo->lpszOutput ? plat::AnsiToUtf16(docInfo->lpszOutput) : u"";
  std::u16string type = docInfo->lpszDatatype ? plat::AnsiToUtf16(docInfo->lpszDatatype) : u"";
  // The structure only points into the strings above, so they must stay in scope until StartDocW
  // returns. A null output or data type stays null, while a null document name becomes empty.
  DOCINFOW w{sizeof(DOCINFOW), name.c_str(), docInfo->lpszOutput ? output.c_str() : nullptr,
             docInfo->lpszDatatype ? type.c_str() : nullptr, docInfo->fwType};
  return StartDocW(hdc, &w);
}
