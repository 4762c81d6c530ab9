// Multipart forms of requests: read by the HTTP layer's form parser, or, for print uploads, while the body
// arrives, with the file "data" written straight into its upload file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "server/body.h"
#include "server/service.h"

namespace lm3 {

// Field values kept in memory by the form parse, as the form facility allows.
constexpr size_t kFormMemory = 32u << 20;

// A part of a budget of bodies in flight (memory, or room on disk), held for one site, given back when it
// goes.
class BudgetShare {
 public:
  BudgetShare() = default;
  BudgetShare(std::shared_ptr<MemoryBudget> budget, std::string site)
      : budget_(std::move(budget)), site_(std::move(site)) {}
  BudgetShare(BudgetShare&& o) noexcept
      : budget_(std::move(o.budget_)), site_(std::move(o.site_)), held_(std::exchange(o.held_, 0)) {}
  BudgetShare& operator=(BudgetShare&& o) noexcept {
    Release();
    budget_ = std::move(o.budget_);
    site_ = std::move(o.site_);
    held_ = std::exchange(o.held_, 0);
    return *this;
  }
  ~BudgetShare() { Release(); }
  bool Take(size_t n) {
    if (!budget_) return true;
    if (!budget_->Take(n, site_)) return false;
    held_ += n;
    return true;
  }
  void Give(size_t n) {
    n = std::min(n, held_);
    if (budget_) budget_->Give(n, site_);
    held_ -= n;
  }
  void Release() { Give(held_); }
  size_t Limit() const { return budget_ ? budget_->Limit() : 0; }
  const std::string& site() const { return site_; }

 private:
  std::shared_ptr<MemoryBudget> budget_;
  std::string site_;
  size_t held_ = 0;
};

// The parsed multipart form of one request; the file "data" goes straight into an upload file.
struct Form {
  bool multipart = false;
  std::string parseError;  // the form facility's text when the form could not be read
  int errorStatus = 400;
  BudgetShare memory;      // what its values take of the memory budget
  BudgetShare disk;        // what its upload takes of the room on disk, while the request lasts
  std::multimap<std::string, std::string> values;
  bool hasData = false;    // a file part "data" came
  std::string dataFile;    // the upload file, when it was made
  std::string uploadError; // making or filling the upload file failed
  int uploadErrno = 0;

  std::string Value(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
};

// Reads the form. With `keepData`, the first file "data" is kept in a new upload file.
Form ReadForm(Context& ctx, const httplib::Request& req, Body& body, bool keepData);

// The boundary of a multipart/form-data Content-Type; none when it has none.
std::optional<std::string> MultipartBoundary(const std::string& contentType);

// A multipart/form-data body read as it comes: each part's head, then its bytes.
class MultipartReader {
 public:
  explicit MultipartReader(const std::string& boundary);
  // False when the body is malformed or a callback said stop; nothing more is taken then.
  bool Feed(const char* data, size_t size, const Body::PartStart& start, const Body::Chunk& sink);
  // The closing boundary came.
  bool Complete() const { return done_; }

 private:
  bool Fail();
  void Header(std::string_view line);
  void Compact();

  std::string dashBoundaryCrlf_, crlfDashBoundary_;
  std::string buf_;
  size_t pos_ = 0;
  int state_ = 0;  // 0 preamble, 1 part head, 2 part bytes, 3 after a boundary
  bool done_ = false, failed_ = false;
  httplib::MultipartFormData part_;
};

// The sink that takes the body of a print request while it arrives (null for other requests): its file
// "data" goes into the upload file at once; `ReadForm` then answers the form from it.
std::shared_ptr<BodySink> UploadSinkFor(Context& ctx, const httplib::Request& head);

}  // namespace lm3
