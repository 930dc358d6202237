/*
 * Replaces a file by way of a ".new" draft beside it.
 */
#include "host/core/whole_file.h"

#include <fstream>

namespace host {

bool WriteWholeFile(const std::filesystem::path& InPath, std::string_view InBytes) {
  const std::filesystem::path draft = InPath.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file.write(InBytes.data(), static_cast<std::streamsize>(InBytes.size()));
  // Closing flushes the buffer, so a late write error shows in the stream before the rename.
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(draft, InPath, error);
  if (file && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace host
