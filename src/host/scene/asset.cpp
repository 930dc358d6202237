/*
 * Names assets after their files and reads them through `Describe`.
 */
#include "host/scene/asset.h"

#include "host/scene/content_reader.h"

namespace host {

std::string_view Asset::Name() const {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole path is kept.
  const std::string_view file = std::string_view(FilePath).substr(FilePath.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

bool Asset::Read(const std::string& InFileText) {
  const std::optional<Json> json = ParseContent(FilePath, InFileText);
  if (!json) return false;
  ContentReader reader(*json, FilePath);
  ReadInPlace(reader);
  return reader.Finish();
}

void Asset::ReadInPlace(Fields& InFields) { InFields.Value(*this); }

}  // namespace host
