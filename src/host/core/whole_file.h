#pragma once

#include <filesystem>
#include <string_view>

namespace host {

/// Writes a file beside the old one and then moves it over it, so that the old one lasts until the new one is whole.
/// A write that fails, on a full disk say, leaves the old file as it was and nothing beside it.
bool WriteWholeFile(const std::filesystem::path& InPath, std::string_view InBytes);

}  // namespace host
