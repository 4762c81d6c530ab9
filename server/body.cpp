#include "server/body.h"

#include "server/conn.h"

namespace lm3 {

Body::Body(const httplib::Request& req, const httplib::ContentReader* reader)
    : req_(req), reader_(reader), taken_(conn::TakenBody()) {}

bool Body::Read(const Chunk& sink) {
  if (consumed_) return false;
  consumed_ = true;
  if (reader_) return (*reader_)([&](const char* d, size_t n) { return sink(d, n); });
  return req_.body.empty() || sink(req_.body.data(), req_.body.size());
}

bool Body::ReadMultipart(const PartStart& start, const Chunk& sink) {
  if (consumed_) return false;
  consumed_ = true;
  if (reader_) {
    return (*reader_)([&](const httplib::MultipartFormData& part) { return start(part); },
                      [&](const char* d, size_t n) { return sink(d, n); });
  }
  // Parsed by the HTTP layer already (a method without a streamed body).
  for (const auto& [name, part] : req_.files) {
    if (!start(part)) return false;
    if (!part.content.empty() && !sink(part.content.data(), part.content.size())) return false;
  }
  return true;
}

void Body::Drain() {
  if (consumed_ || !reader_ || taken_) return;
  // A multipart body is read through the form parser, which wants both callbacks.
  bool ok = req_.is_multipart_form_data()
                ? ReadMultipart([](const httplib::MultipartFormData&) { return true; },
                                [](const char*, size_t) { return true; })
                : Read([](const char*, size_t) { return true; });
  if (!ok) conn::CloseAfterAnswer();
}

}  // namespace lm3
