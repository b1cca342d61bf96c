/*
 * Opens and writes files without following a symbolic link at the final path component. Opening
 * first clears away a link, and WriteAll then handles partial writes.
 */
#include "engine/platform/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/Log.h"

namespace engine {

bool RemoveLinkInPlaceOf(const std::filesystem::path& file) {
  struct stat st {};
  // lstat examines the link itself, where stat would examine its target.
  if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  if (::unlink(file.c_str()) != 0) return false;
  Log::Warn("{} was a symbolic link; the link was removed, not followed", file.string());
  return true;
}

int OpenOwnFile(const std::filesystem::path& file, int flags) {
  // The result can be ignored: if the link could not be removed, O_NOFOLLOW makes the open fail.
  RemoveLinkInPlaceOf(file);
  // A link planted between the check and the open still fails here.
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, 0644);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    // An interrupted write wrote nothing, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace engine
