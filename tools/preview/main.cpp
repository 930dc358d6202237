/*
 * Renders models and templates side by side at one scale and saves the sheet as a picture. Each
 * file is played twice: first to measure it, which yields the widest view that any of them needs,
 * and then to photograph it at that width. The files' folders are gathered before the engine is
 * made, because they are part of its settings.
 */
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "app/component_list.h"
#include "host/core/log.h"
#include "host/platform/folders.h"
#include "host/scene/engine.h"
#include "preview/studio.h"

namespace {

namespace fs = std::filesystem;

/// The file's path for the engine. One from outside the content brings its folder along.
std::string Adopt(const fs::path& InFile, std::vector<fs::path>& InOutFolders) {
  const fs::path content = InOutFolders.front();
  // A path that is not found from the working directory is passed on unchanged, to be looked up in
  // the content folders.
  if (!fs::exists(InFile)) return InFile.string();
  const fs::path file = fs::canonical(InFile);
  const fs::path inContent = fs::relative(file, content);
  if (*inContent.begin() != "..") return inContent.string();
  // The folder two levels up is added, so /art/models/ship gives the folder /art and the path
  // models/ship. That keeps the "models" part, by which the studio tells a mesh from a template.
  InOutFolders.push_back(file.parent_path().parent_path());
  return fs::relative(file, InOutFolders.back()).string();
}

// Needs at least one cell, and takes the first one's size for all.
host::Picture LayOut(const std::vector<host::Picture>& InCells, int InColumns) {
  const host::Int2 cell = InCells.front().GetSize();
  const int count = static_cast<int>(InCells.size());
  // Rounds up: 5 cells in 3 columns make (5 + 2) / 3 = 2 rows.
  const int rows = (count + InColumns - 1) / InColumns;
  host::Picture sheet(cell * host::Int2(InColumns, rows));
  // The first cells get the highest row number: of 2 rows with 3 columns, cell 0 goes to row 1 and
  // cell 3 to row 0.
  for (int i = 0; i < count; ++i) sheet.Paste(InCells[i], cell * host::Int2(i % InColumns, rows - 1 - i / InColumns));
  return sheet;
}

void Preview(const PreviewOptions& InOptions) {
  std::vector<fs::path> folders{host::DefaultContentFolder()};
  std::vector<std::string> files;
  for (const fs::path& file : InOptions.Files) files.push_back(Adopt(file, folders));
  host::Engine engine({.ContentFolders = folders, .Components = AllComponents(), .ScreenSize = InOptions.CellSize});
  // Made after the engine, whose scene it builds in, and so destroyed before it.
  Studio studio(InOptions);

  std::vector<host::Vec3> centers;
  float widest = 0;
  for (const std::string& file : files) {
    const auto [extent, triangles] = studio.Measure(file);
    const host::Vec3 size = extent.Max - extent.Min;
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", file, triangles, size.x, size.y, size.z);
    centers.push_back(extent.Center());
    widest = std::max(widest, studio.ViewWidthFor(extent));
  }

  std::vector<host::Picture> cells;
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (host::Picture& moment : studio.Photograph(files[i], centers[i], InOptions.ViewWidth.value_or(widest))) {
      cells.push_back(std::move(moment));
    }
  }
  // Up to 4 files stand in one row; 5 to 9 get 3 columns, and 10 get 4. With several moments for
  // each file, every file has a row to itself instead.
  const int square = static_cast<int>(files.size() <= 4 ? files.size() : std::ceil(std::sqrt(files.size())));
  LayOut(cells, InOptions.Frames > 1 ? InOptions.Frames : square).SavePng(InOptions.Out);
}

}  // namespace

int main(int InCount, char** InArguments) {
  bool bFaulty = false;
  host::SetLogSink([&](host::ELogLevel InLevel, std::string_view InMessage) {
    if (InLevel != host::ELogLevel::Info) host::PrintLog(InLevel, InMessage);
    // An error that is merely logged also fails the program, even if the picture has been written.
    bFaulty |= InLevel == host::ELogLevel::Error;
  });
  try {
    Preview(PreviewOptions::Parse({InArguments + 1, InArguments + InCount}));
  } catch (const std::invalid_argument& mistake) {
    fmt::print(stderr, "preview: {}\n{}", mistake.what(), PreviewOptions::Usage);
    bFaulty = true;
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "preview: {}\n", failure.what());
    bFaulty = true;
  }
  return bFaulty ? EXIT_FAILURE : EXIT_SUCCESS;
}
