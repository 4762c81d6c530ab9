// What the simulated spooler holds for a printer: the manifests of its finished jobs in job order, and the
// colours of a job's PDF pages as rendered by pdftoppm.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"

namespace spool_pages {

namespace fs = std::filesystem;

inline std::vector<nlohmann::json> jobs(const std::u16string& printer) {
  std::vector<nlohmann::json> out;
  const fs::path folder = plat::gdi::JobFolder(printer);
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".json") out.push_back(nlohmann::json::parse(std::ifstream(e.path())));
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a["job"] < b["job"]; });
  return out;
}

inline fs::path pdfOf(const std::u16string& printer, const nlohmann::json& job) {
  return plat::gdi::JobFolder(printer) / (std::to_string(job["job"].get<int>()) + ".pdf");
}

// The colour (0xRRGGBB) at the fractions (fx, fy) of every page of the PDF, rendered at 20 dpi.
inline std::vector<uint32_t> colours(const fs::path& pdf, double fx = 0.5, double fy = 0.5) {
  const fs::path dir = pdf.parent_path() / (pdf.stem().string() + "-png");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = "pdftoppm -r 20 -png '" + pdf.string() + "' '" + (dir / "p").string() + "'";
  std::vector<uint32_t> out;
  if (std::system(cmd.c_str()) != 0) return out;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(f.c_str());
    uint32_t c = 0xDEADBEEF;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      cairo_surface_flush(s);
      const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
      const int x = std::min(w - 1, static_cast<int>(w * fx)), y = std::min(h - 1, static_cast<int>(h * fy));
      c = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                             x * 4) &
          0xFFFFFF;
    }
    cairo_surface_destroy(s);
    out.push_back(c);
  }
  return out;
}

using Image = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Page `page` of the PDF rendered by pdftoppm to exactly w by h pixels (null when it cannot be).
inline Image raster(const fs::path& pdf, int page, int w, int h) {
  const fs::path out = pdf.parent_path() / (pdf.stem().string() + "-raster");
  const std::string cmd = "pdftoppm -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -scale-to-x " + std::to_string(w) + " -scale-to-y " + std::to_string(h) + " '" +
                          pdf.string() + "' '" + out.string() + "'";
  if (std::system(cmd.c_str()) != 0) return Image(nullptr, cairo_surface_destroy);
  const fs::path png = out.string() + ".png";
  Image img(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
  fs::remove(png);
  if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return Image(nullptr, cairo_surface_destroy);
  cairo_surface_flush(img.get());
  return img;
}

// The part of page `page` from (x, y) of size w by h pixels, the page rendered at dpi dots per inch by
// pdftocairo, whose antialiasing shows what lies under a shape's edge (null when it cannot be).
inline Image crop(const fs::path& pdf, int page, int dpi, int x, int y, int w, int h) {
  const fs::path out = pdf.parent_path() / (pdf.stem().string() + "-crop");
  const std::string cmd = "pdftocairo -png -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                          " -l " + std::to_string(page) + " -x " + std::to_string(x) + " -y " + std::to_string(y) +
                          " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" + pdf.string() + "' '" +
                          out.string() + "'";
  if (std::system(cmd.c_str()) != 0) return Image(nullptr, cairo_surface_destroy);
  const fs::path png = out.string() + ".png";
  Image img(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
  fs::remove(png);
  if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return Image(nullptr, cairo_surface_destroy);
  cairo_surface_flush(img.get());
  return img;
}

// The number of raster images that pdfimages lists in the PDF; -1 when it cannot be read.
inline int imageCount(const fs::path& pdf) {
  const std::string out = (pdf.parent_path() / "pdfimages.txt").string();
  const std::string cmd = "pdfimages -list '" + pdf.string() + "' > '" + out + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return -1;
  std::ifstream in(out);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines - 2;  // two heading lines
}

// Makes the printer's next job fail at its end: a folder stands where its PDF must be put.
inline void blockNextJob(const std::u16string& printer) {
  const fs::path folder = plat::gdi::JobFolder(printer);
  int id = 1;
  const fs::path counter = folder.parent_path() / "jobs.json";
  if (fs::exists(counter)) id = nlohmann::json::parse(std::ifstream(counter)).value("nextJob", 1);
  fs::create_directories(folder / (std::to_string(id) + ".pdf") / "taken");
}

// Makes the printer's next job leave no manifest at all: folders stand where it must be written, beside its
// PDF and in the spool folder itself. Answers those folders (to be removed by the test).
inline std::vector<fs::path> blockNextManifest(const std::u16string& printer) {
  const fs::path folder = plat::gdi::JobFolder(printer);
  int id = 1;
  const fs::path counter = folder.parent_path() / "jobs.json";
  if (fs::exists(counter)) id = nlohmann::json::parse(std::ifstream(counter)).value("nextJob", 1);
  const std::string json = std::to_string(id) + ".json";
  const std::vector<fs::path> out{folder / json, folder.parent_path() / json};
  for (const fs::path& f : out) fs::create_directories(f / "taken");
  return out;
}

// pdfinfo's "Pages:" count; -1 when it cannot be read.
inline int pdfPages(const fs::path& pdf) {
  const std::string out = (pdf.parent_path() / "pdfinfo.txt").string();
  const std::string cmd = "pdfinfo '" + pdf.string() + "' > '" + out + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return -1;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
  return -1;
}

}  // namespace spool_pages
