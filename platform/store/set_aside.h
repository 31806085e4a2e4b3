#pragma once
// Store files kept out of a slot's way: "<slot>.<tag>-<n>", n counting up, newest highest.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/file_faults.h"

namespace hf::store {

// Renames `file` to "<file>.<tag>-<n>", n one above the highest already there; never
// replaces a file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                               std::string& error, FileFaults* faults = nullptr);

// Removes all but the newest `keep` copies of `file` set aside under `tag`; how many went.
size_t PruneSetAside(const std::filesystem::path& file, std::string_view tag, size_t keep);

inline constexpr size_t kSetAsideKept = 5;

}  // namespace hf::store
