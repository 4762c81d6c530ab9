// Print-program starts and printer-lister runs.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/service.h"

namespace lm3 {

// The time text of the start token: prefix, year, month, day, hour, minute / 10, suffix.
std::string CreateKey(const std::tm& localTime, const std::string& prefix, const std::string& suffix);
// The first 40 characters of the Base64 SHA-512 digest of the time text.
std::string KeyToHash(const std::string& timeText);

// The print program's arguments after the program file (13, or 15 with a printer name).
std::vector<std::string> PrintArguments(const std::string& file, const std::string& starterWord,
                                        const std::string& token, const std::string& sessionId,
                                        const std::string& baseUrl, bool ja, const std::string& printerName);

enum class StartResult {
  Started,
  Missing,  // no program file
  Failed,   // the start failed
  TooLong,  // the arguments do not fit on a command line
  Busy,     // as many print programs as allowed are running
  BusyClaimed,  // so, and the site (which runs fewer than its share) has the next free slot kept for it
  SiteBusy, // as many as one site may have are running for the site
  Claimed,  // the free slots are kept for sites that were refused one before this site asked
  SiteFailed,  // the site's programs whose document could not be read hold its share of their places
};
// Print programs one site may have running at once: half of all, at least one.
int SiteShare(int maxPrintPrograms);
// What a start that did not happen tells the page.
struct StartInfo {
  int ahead = 0;               // BusyClaimed: how many claims of other sites come first
  std::string why;             // Missing, Failed, TooLong: the reason
  int waitingFailed = 0;       // SiteFailed: the site's programs that wait for the user
  long long failedFreeIn = 0;  // SiteFailed: within how many seconds one of them is ended at the latest
  // Busy, BusyClaimed for a site running none: in how many seconds a program will have held its slot long enough
  // to give it up to this site (0: none will, or the site runs one).
  long long slotIn = 0;
  // Busy, BusyClaimed for a site running none: the places of programs that gave up their slots are taken, and no
  // site that runs more than one program holds one.
  bool placesTaken = false;
};
// Starts the print program for a stored upload of the page site `site`, then pauses (not after a refused
// start); `info` tells why a start did not happen. A program that cannot be found or started, or that ends with
// a failure during the pause, is Missing or Failed. `ended` runs once a started program has ended, after its
// upload is removed (the room the upload takes on disk goes back then).
StartResult StartLMP(Context& ctx, const std::string& file, const std::string& sessionId, const std::string& baseUrl,
                     bool ja, const std::string& printerName, const std::string& site = {}, StartInfo* info = nullptr,
                     std::function<void()> ended = {});

// A print program that has ended: the events of the downloads it still waited for are dropped from its page
// session's queue, then their waits end.
void EndJobDownloads(Context& ctx, const std::string& secret, const std::string& sessionId);

enum class JobFailure {
  NoJob,  // no such job
  Aside,  // the program waits for the user without a print slot
  Ended,  // the places were taken, each by another site's only one: the program was ended
};
// The job of the print program with the job secret `secret` will print nothing (its document could not be
// read): while the program waits for the user it holds no print slot but one of the places of such programs,
// for `failedProgramWait` at most. Past the number of places, the program that waited longest of the site
// that holds the most of them is ended.
JobFailure JobFailed(Context& ctx, const std::string& secret);

enum class ListKind { Printers, Papers, Trays };
// What a lister run gives: its result as UTF-8 (none when it wrote none: no printer, no such index), or
// the status and reason of a failed run.
struct ListResult {
  std::optional<std::string> bytes;
  int status = 200;
  std::string reason;
  bool held = false;  // the request waits in the connection hub: its answer comes later, through the hold
};
// Holds the request in the connection hub for a later answer: (time-out, what runs at it, what runs when the
// client leaves) in, the function that answers it out (null when it cannot be held).
using ListHold = std::function<std::function<void(const ListResult&)>(
    std::chrono::milliseconds, std::function<void()>, std::function<void()>)>;
// `site`: the site of the page that asks (empty without one), whose runs at once are at most half of all.
// With `hold`, a request that would wait for the answer of a run under way waits in the hub, holding no thread.
ListResult RunLister(Context& ctx, ListKind kind, const std::string& id = {}, const std::string& site = {},
                     const ListHold& hold = {});

}  // namespace lm3
