#pragma once
// The game's own files in its data folder are opened without following a symbolic link: a link
// found in the place of one is removed, and said so in the log, rather than written through.
#include <filesystem>
#include <string_view>

namespace engine {

// True (and logged) if `file` was a symbolic link, now removed; the link's target is untouched.
bool RemoveLinkInPlaceOf(const std::filesystem::path& file);
// The file opened for writing with `flags` (O_TRUNC, O_APPEND, O_EXCL...) after any link in its
// place is removed; -1 with errno set if it can't be.
int OpenOwnFile(const std::filesystem::path& file, int flags);
// Writes all of `data`; false on a short or failed write.
bool WriteAll(int fd, std::string_view data);

}  // namespace engine
