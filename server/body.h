// The body of a request: streamed from the connection, or already read by the HTTP layer.
#pragma once

#include <functional>
#include <string>

#include <httplib.h>

#include "server/conn.h"

namespace lm3 {

class Body {
 public:
  using Chunk = std::function<bool(const char* data, size_t size)>;
  using PartStart = std::function<bool(const httplib::MultipartFormData& part)>;

  Body(const httplib::Request& req, const httplib::ContentReader* reader);

  // The sink that took the body while it arrived (then the HTTP layer has none to read), or null.
  const std::shared_ptr<BodySink>& Taken() const { return taken_; }

  // The whole body, chunk by chunk. False when it could not be read.
  bool Read(const Chunk& sink);
  // A multipart/form-data body part by part (the caller checked the Content-Type).
  bool ReadMultipart(const PartStart& start, const Chunk& sink);
  // Reads and drops what was not read, so the connection stays in step.
  void Drain();

 private:
  const httplib::Request& req_;
  const httplib::ContentReader* reader_;
  std::shared_ptr<BodySink> taken_;
  bool consumed_ = false;
};

}  // namespace lm3
