#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file can be written beyond its first byte.
class FullDisk {
 public:
  FullDisk() : OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &OldLimit);
    const rlimit full{1, OldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &OldLimit);
    std::signal(SIGXFSZ, OldHandler);
  }

 private:
  void (*OldHandler)(int);
  rlimit OldLimit{};
};
