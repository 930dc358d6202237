#include "host/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace host {

FolderLock::~FolderLock() {
  if (Descriptor >= 0) close(Descriptor);
}

FolderLock::EResult FolderLock::Take(const std::filesystem::path& InFolder) {
  std::error_code error;
  std::filesystem::create_directories(InFolder, error);
  if (error) {
    errno = error.value();
    return EResult::NoAccess;
  }

  Descriptor = open(InFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0 || access(InFolder.c_str(), W_OK) != 0) return EResult::NoAccess;
  // A file system that has no locks is no reason to refuse the player.
  return flock(Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? EResult::HeldByAnother : EResult::Taken;
}

}  // namespace host
