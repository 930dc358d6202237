#pragma once

#include <cstdint>
#include <optional>

/// How often this thread has called malloc, which `new` and the libraries do too. None where that cannot be counted:
/// under a sanitizer, or without the GNU C library.
std::optional<std::uint64_t> AllocationCount();
