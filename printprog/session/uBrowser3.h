// Requests of the print program to the local server's internal interface: resources fetched through the
// server, event reports and page actions. Loopback only, no proxy, no redirects; every request carries the
// job token of the environment (LMD_JOB_TOKEN) in "X-Lmd-Job-Token", or, without one or when the server
// refuses it, the server's per-user secret from its private folder. Waits keep the event loop turning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lmp {

// The base of every request; a server on another plain port passes it in LMD_HTTP_PORT.
extern const std::u16string APIURL;

using TStream = std::vector<uint8_t>;

class CBrowser {
 public:
  CBrowser();
  // Removes the files this object downloaded.
  ~CBrowser();
  CBrowser(const CBrowser&) = delete;
  CBrowser& operator=(const CBrowser&) = delete;

  // The folder part of the given text (up to its last "\" or ":"); nothing in the program sets it.
  const std::u16string& locationURL_path() const { return locationUrlPath_; }
  void setLocationURL_path(std::u16string_view path);

  // A resource through the server's download relay; a relative reference is resolved against baseurl.
  std::optional<TStream> downloadStreamFromBrowser(std::u16string_view url);
  // The same, as text decoded from the ANSI code page; empty when there is no answer.
  std::u16string downloadString(std::u16string_view url);
  // A resource saved into this object's cache folder (one file per resource URL, replaced by a new
  // download), one attempt: the file's path, the name itself for a local file of a local document, or empty
  // on failure.
  std::u16string downloadFileFromBrowser(std::u16string_view url);
  // Page actions: go to a URL in a frame, go back, close the page.
  void go(std::u16string_view url, std::u16string_view target);
  void goBack();
  void close();
  // Tells the server that this job will print nothing (its document could not be read), so that it no longer
  // counts against the page's share of print programs while the program waits for someone.
  void jobFailed(std::u16string_view reason);

  // The given URL with retries: up to 101 attempts while the server cannot be reached or the transfer
  // breaks off; an answer with an error status is final. The whole answer, or none.
  std::optional<TStream> accessToLocalServer(std::u16string_view url);

  // The job has printed: a server that does not answer is then told on stderr with that.
  void setPrinted() { printed_ = true; }

  // The URL's ANSI bytes in URL-safe Base64 without padding.
  static std::u16string encodeUrl(std::u16string_view url);

  // For tests: another base of the requests, and the pause between attempts (100 ms).
  void setApiUrl(std::u16string_view apiUrl) { apiUrl_ = apiUrl; }
  const std::u16string& apiUrl() const { return apiUrl_; }
  void setRetryPause(unsigned milliseconds) { retryPauseMs_ = milliseconds; }

 private:
  std::u16string downloadRequest(std::u16string_view url) const;
  void tellNoServer();
  std::filesystem::path cacheFile(std::u16string_view url);

  std::u16string locationUrlPath_;
  std::u16string apiUrl_;
  unsigned retryPauseMs_ = 100;
  std::filesystem::path cacheDir_;  // made on the first file download
  bool printed_ = false;
  bool toldNoServer_ = false;  // on stderr, once
  bool toldPrinted_ = false;
};

// Percent-encoding of a query value: everything but the unreserved characters, over UTF-8.
std::u16string queryValue(std::u16string_view text);

}  // namespace lmp
