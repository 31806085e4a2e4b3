/*
 * Parses the id text through ParseIntText and turns a failure into nullopt.
 */
#include "state/item_id.h"

#include "platform/core/reflection.h"

namespace hf {

std::optional<int> ItemIdNumber(const std::string& id) {
  int n = 0;
  if (!ParseIntText(id, n)) return std::nullopt;
  return n;
}

}  // namespace hf
