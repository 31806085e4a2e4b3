/*
 * Renames a store file out of the way under a numbered name, and deletes the oldest of such
 * copies. Both jobs read the numbers from a fresh listing of the file's directory, so no counter
 * has to be kept between calls or runs.
 */
#include "platform/store/set_aside.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <vector>

#include "platform/store/durable_file.h"

namespace hf::store {
namespace {

namespace fs = std::filesystem;

std::string Prefix(const fs::path& file, std::string_view tag) {
  return file.filename().string() + "." + std::string(tag) + "-";
}

// The numbers of the copies there are now, in no order.
std::vector<uint64_t> SetAsideNumbers(const fs::path& file, std::string_view tag) {
  std::vector<uint64_t> numbers;
  std::string prefix = Prefix(file, tag);
  std::error_code ec;
  fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // A listing error ends the loop with the numbers found so far, perhaps none. MoveAside copes
  // with that, because a name already taken only sends it on to the next number.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    uint64_t n = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [ptr, err] = std::from_chars(first, last, n);
    // The whole tail has to be a number above 0: "damaged-7" counts, while "damaged-7x" and
    // "damaged-0" are passed over.
    if (err == std::errc() && ptr == last && n > 0) numbers.push_back(n);
  }
  return numbers;
}

fs::path Numbered(const fs::path& file, std::string_view tag, uint64_t n) {
  return file.parent_path() / (Prefix(file, tag) + std::to_string(n));
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view tag, std::string& error, FileFaults* faults) {
  auto numbers = SetAsideNumbers(file, tag);
  uint64_t n = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
  for (int tries = 0; tries < 100; ++tries, ++n) {
    fs::path aside = Numbered(file, tag, n);
    if (RenameNoReplace(file, aside, faults)) return aside;
    // Only a taken name is worth another number; other errors end the attempt with the file not
    // moved.
    if (errno != EEXIST) {
      error = ErrnoText("cannot move aside", file);
      return std::nullopt;
    }
  }
  error = "no free name to move " + file.string() + " aside";
  return std::nullopt;
}

size_t PruneSetAside(const fs::path& file, std::string_view tag, size_t keep) {
  auto numbers = SetAsideNumbers(file, tag);
  if (numbers.size() <= keep) return 0;
  std::sort(numbers.begin(), numbers.end(), std::greater<>());
  size_t removed = 0;
  std::error_code ec;
  // Highest numbers come first, so with copies 1 to 7 and keep 5, numbers 2 and 1 are removed.
  for (size_t i = keep; i < numbers.size(); ++i) removed += fs::remove(Numbered(file, tag, numbers[i]), ec) ? 1 : 0;
  return removed;
}

}  // namespace hf::store
