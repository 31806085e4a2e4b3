#pragma once
// CRC-32 (IEEE 802.3, the zlib one): detects torn and flipped store files.
#include <cstdint>
#include <string_view>

namespace hf::store {

// `seed` is the CRC of the bytes before `data`, so a checksum can be built in pieces.
uint32_t Crc32(std::string_view data, uint32_t seed = 0);

}  // namespace hf::store
