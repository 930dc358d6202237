#pragma once

#include <filesystem>

namespace host {

/// Keeps other games out of a folder for as long as it lives. The system lets go of it when the process dies.
class FolderLock {
 public:
  enum class EResult { Taken, HeldByAnother, NoAccess };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Makes the folder when there is none. With `NoAccess`, `errno` says why.
  EResult Take(const std::filesystem::path& InFolder);

 private:
  int Descriptor = -1;
};

}  // namespace host
