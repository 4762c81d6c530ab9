#include "server/form.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "server/conn.h"
#include "server/handlers.h"
#include "server/uploads.h"
#include "server/util.h"

namespace lm3 {

namespace {

constexpr size_t kMaxPartHeaderLine = 8192;

// The bytes of a form value while they come: grown in place (large blocks are remapped, not copied), so a
// value never takes more than its size rounded up to the next step.
class GrowingValue {
 public:
  GrowingValue() = default;
  GrowingValue(const GrowingValue&) = delete;
  GrowingValue& operator=(const GrowingValue&) = delete;
  ~GrowingValue() { std::free(data_); }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool Reserve(size_t n) {
    void* p = std::realloc(data_, n);
    if (!p) return false;
    data_ = static_cast<char*>(p);
    capacity_ = n;
    return true;
  }
  void Append(const char* d, size_t n) {
    if (n == 0) return;
    std::memcpy(data_ + size_, d, n);
    size_ += n;
  }
  std::string Take() {
    std::string s(data_ ? data_ : "", size_);
    Clear();
    return s;
  }
  void Clear() {
    std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// The form's parts as they come: values into memory (within the budget), the first file "data" into an
// upload file when it is kept.
class FormReader {
 public:
  FormReader(Context& ctx, bool keepData, const std::string& site) : ctx_(ctx), keepData_(keepData) {
    form_.multipart = true;
    form_.memory = BudgetShare(ctx.bodyMemory, site);
    form_.disk = BudgetShare(ctx.spillRoom, site);
  }
  ~FormReader() {
    if (fd_ >= 0) ::close(fd_);
  }
  FormReader(const FormReader&) = delete;
  FormReader& operator=(const FormReader&) = delete;

  bool OnPart(const httplib::MultipartFormData& part) {
    FinishPart();
    name_ = part.name;
    value_.Clear();
    if (part.filename.empty()) {
      target_ = Target::Value;
    } else if (part.name == "data" && !form_.hasData) {
      form_.hasData = true;
      target_ = Target::Data;
      if (keepData_) {
        fd_ = MakeUpload(ctx_.options.uploadDir, UploadMarks(ctx_), form_.dataFile, form_.uploadError);
        if (fd_ < 0) form_.uploadErrno = errno;
      }
    }
    return true;
  }

  bool OnData(const char* d, size_t n) {
    if (target_ == Target::Value) {
      memory_ += n;
      if (memory_ > kFormMemory) {
        // Not a byte more is read; the rest of the body is left on a connection that is closed.
        form_.parseError = "multipart: message too large";
        target_ = Target::Drop;
        conn::CloseAfterAnswer();
        return false;
      }
      if (value_.size() + n > value_.capacity()) {
        // Grown in steps that never pass the limit of the form's values; each step is taken from the
        // memory that bodies in flight may have together.
        // Doubled while small, then 1 MiB at a time, so that a value takes little more than its size.
        size_t step = std::min<size_t>(value_.capacity(), 1u << 20);
        size_t want = std::min(kFormMemory, std::max(value_.capacity() + step, value_.size() + n));
        size_t more = want - value_.capacity();
        bool ok = form_.memory.Take(more);
        if (ok && !value_.Reserve(want)) {
          form_.memory.Give(more);
          ok = false;
        }
        if (!ok) {
          form_.parseError = "the server holds as much form data as it may now (" +
                             std::to_string(form_.memory.Limit() >> 20) + " MiB); try again shortly";
          form_.errorStatus = 503;
          target_ = Target::Drop;
          conn::CloseAfterAnswer();
          return false;
        }
      }
      value_.Append(d, n);
    } else if (target_ == Target::Data && fd_ >= 0 && form_.uploadError.empty()) {
      if (!form_.disk.Take(n)) {
        form_.uploadErrno = ENOSPC;
        form_.uploadError = "the room for documents on disk is taken" +
                            (form_.disk.site().empty() ? std::string() : " as far as " + form_.disk.site() + " may use it");
      } else if (int e = WriteAll(fd_, d, n)) {
        form_.uploadErrno = e;
        form_.uploadError = "write " + form_.dataFile + ": " + std::strerror(e);
      }
    }
    return true;
  }

  // The form, once the body has ended (`ok`: it was read whole and well formed).
  Form Finish(bool ok) {
    FinishPart();
    if (!ok && form_.parseError.empty()) form_.parseError = "multipart: malformed form body";
    if (!form_.parseError.empty()) {
      form_.values.clear();
      form_.hasData = false;
      value_.Clear();
      form_.memory.Release();
    }
    return std::move(form_);
  }

 private:
  enum class Target { Value, Data, Drop };

  void FinishPart() {
    if (target_ == Target::Value) {
      // The growing buffer is given back; the kept text is counted while the request lasts.
      form_.memory.Give(value_.capacity());
      std::string text = value_.Take();
      form_.memory.Take(text.size());
      form_.values.emplace(name_, std::move(text));
    }
    value_.Clear();
    if (target_ == Target::Data && fd_ >= 0) {
      if (::close(fd_) != 0 && form_.uploadError.empty()) {
        form_.uploadErrno = errno;
        form_.uploadError = "close " + form_.dataFile + ": " + std::strerror(errno);
      }
      fd_ = -1;
    }
    target_ = Target::Drop;
  }

  Context& ctx_;
  bool keepData_;
  Form form_;
  Target target_ = Target::Drop;
  std::string name_;
  GrowingValue value_;
  size_t memory_ = 0;
  int fd_ = -1;
};

// Takes a print request's body while it comes, part by part.
class FormSink : public BodySink {
 public:
  FormSink(Context& ctx, const std::string& boundary, const std::string& site)
      : ctx_(ctx), reader_(ctx, true, site), parser_(boundary) {}
  ~FormSink() override {
    // Never handed to the handler: the upload goes.
    if (!taken_) RemoveUpload(UploadMarks(ctx_), reader_.Finish(false).dataFile);
  }

  bool Take(const char* data, size_t size) override {
    ok_ = ok_ && parser_.Feed(
                     data, size, [this](const httplib::MultipartFormData& part) { return reader_.OnPart(part); },
                     [this](const char* d, size_t n) { return reader_.OnData(d, n); });
    return ok_;
  }

  Form TakeForm() {
    taken_ = true;
    return reader_.Finish(ok_ && parser_.Complete());
  }

 private:
  Context& ctx_;
  FormReader reader_;
  MultipartReader parser_;
  bool ok_ = true;
  bool taken_ = false;
};

bool StartsWithNoCase(std::string_view s, std::string_view lower) {
  if (s.size() < lower.size()) return false;
  for (size_t i = 0; i < lower.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != lower[i]) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

Form ReadForm(Context& ctx, const httplib::Request& req, Body& body, bool keepData) {
  if (!req.is_multipart_form_data()) return Form{};
  if (auto sink = std::dynamic_pointer_cast<FormSink>(body.Taken())) {
    Form form = sink->TakeForm();
    if (!keepData && !form.dataFile.empty()) {
      RemoveUpload(UploadMarks(ctx), form.dataFile);
      form.dataFile.clear();
    }
    return form;
  }
  FormReader reader(ctx, keepData, BodySite(req));
  bool ok = body.ReadMultipart([&](const httplib::MultipartFormData& part) { return reader.OnPart(part); },
                               [&](const char* d, size_t n) { return reader.OnData(d, n); });
  return reader.Finish(ok);
}

std::optional<std::string> MultipartBoundary(const std::string& contentType) {
  if (contentType.rfind("multipart/form-data", 0) != 0) return std::nullopt;
  size_t at = contentType.find("boundary=");
  if (at == std::string::npos) return std::nullopt;
  std::string b = contentType.substr(at + 9);
  if (b.size() >= 2 && b.front() == '"' && b.back() == '"') b = b.substr(1, b.size() - 2);
  if (b.empty()) return std::nullopt;
  return b;
}

MultipartReader::MultipartReader(const std::string& boundary)
    : dashBoundaryCrlf_("--" + boundary + "\r\n"), crlfDashBoundary_("\r\n--" + boundary) {}

bool MultipartReader::Fail() {
  failed_ = true;
  buf_.clear();
  pos_ = 0;
  return false;
}

void MultipartReader::Compact() {
  if (pos_ == buf_.size()) {
    buf_.clear();
    pos_ = 0;
  } else if (pos_ > 64 * 1024) {
    buf_.erase(0, pos_);
    pos_ = 0;
  }
}

void MultipartReader::Header(std::string_view line) {
  if (StartsWithNoCase(line, "content-type:")) {
    part_.content_type = std::string(Trim(line.substr(13)));
    return;
  }
  if (!StartsWithNoCase(line, "content-disposition:")) return;
  std::string_view rest = Trim(line.substr(20));
  if (!StartsWithNoCase(rest, "form-data")) return;
  rest.remove_prefix(9);
  // Parameters: name="…" and filename="…"; others (filename*=) are passed over.
  while (!rest.empty()) {
    size_t semi = rest.find(';');
    if (semi == std::string_view::npos) break;
    rest = Trim(rest.substr(semi + 1));
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos) break;
    std::string_view key = Trim(rest.substr(0, eq));
    std::string_view value = rest.substr(eq + 1);
    std::string text;
    if (!value.empty() && value.front() == '"') {
      size_t close = value.find('"', 1);
      if (close == std::string_view::npos) break;
      text = std::string(value.substr(1, close - 1));
      rest = value.substr(close + 1);
    } else {
      size_t end = value.find(';');
      text = std::string(Trim(value.substr(0, end)));
      rest = end == std::string_view::npos ? std::string_view() : value.substr(end);
    }
    if (key == "name") part_.name = text;
    else if (key == "filename") part_.filename = text;
  }
}

bool MultipartReader::Feed(const char* data, size_t size, const Body::PartStart& start, const Body::Chunk& sink) {
  if (failed_) return false;
  if (done_) return true;  // what follows the closing boundary is dropped
  buf_.append(data, size);
  for (;;) {
    std::string_view b = std::string_view(buf_).substr(pos_);
    switch (state_) {
      case 0: {
        size_t at = b.find(dashBoundaryCrlf_);
        if (at == std::string_view::npos) {
          // Keep what may be the beginning of the boundary.
          pos_ += b.size() - std::min(b.size(), dashBoundaryCrlf_.size() - 1);
          Compact();
          return true;
        }
        pos_ += at + dashBoundaryCrlf_.size();
        part_ = {};
        state_ = 1;
        break;
      }
      case 1: {
        size_t nl = b.find("\r\n");
        if (nl == std::string_view::npos ? b.size() > kMaxPartHeaderLine : nl > kMaxPartHeaderLine) return Fail();
        if (nl == std::string_view::npos) {
          Compact();
          return true;
        }
        pos_ += nl + 2;
        if (nl == 0) {
          if (!start(part_)) return Fail();
          state_ = 2;
        } else {
          Header(b.substr(0, nl));
        }
        break;
      }
      case 2: {
        size_t at = b.find(crlfDashBoundary_);
        if (at == std::string_view::npos) {
          // All but what may be the beginning of the next boundary.
          if (b.size() > crlfDashBoundary_.size()) {
            size_t n = b.size() - crlfDashBoundary_.size();
            if (!sink(b.data(), n)) return Fail();
            pos_ += n;
          }
          Compact();
          return true;
        }
        if (at > 0 && !sink(b.data(), at)) return Fail();
        pos_ += at + crlfDashBoundary_.size();
        state_ = 3;
        break;
      }
      default: {
        if (b.size() < 2) {
          Compact();
          return true;
        }
        if (b.substr(0, 2) == "\r\n") {
          pos_ += 2;
          part_ = {};
          state_ = 1;
          break;
        }
        if (b.substr(0, 2) != "--") return Fail();
        done_ = true;
        buf_.clear();
        pos_ = 0;
        return true;
      }
    }
  }
}

std::shared_ptr<BodySink> UploadSinkFor(Context& ctx, const httplib::Request& head) {
  if (!KeepsUpload(ctx, head)) return nullptr;
  auto boundary = MultipartBoundary(head.get_header_value("Content-Type"));
  if (!boundary) return nullptr;
  return std::make_shared<FormSink>(ctx, *boundary, BodySite(head));
}

}  // namespace lm3
