#include "playtest/commands/allocation_count.h"

#include <cstdlib>

#if defined(__GLIBC__) && defined(NDEBUG)

namespace {
thread_local std::uint64_t Count = 0;
}

extern "C" void* __libc_malloc(std::size_t InSize);

extern "C" void* malloc(std::size_t InSize) {
  ++Count;
  return __libc_malloc(InSize);
}

std::optional<std::uint64_t> AllocationCount() { return Count; }

#else

std::optional<std::uint64_t> AllocationCount() { return std::nullopt; }

#endif
