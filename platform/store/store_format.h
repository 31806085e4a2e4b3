#pragma once
// The bytes of one store file. Little-endian throughout:
//   "HFPS" | u32 format version | u64 generation | u32 payload bytes | u32 entry count
//   | u32 CRC-32 of everything before it and of the payload | payload | zero padding
// Payload entries, sorted by key: u8 type | u32 key bytes | key | value, where an
// int is i32, a float is its u32 bit pattern and a string is u32 length | bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/store/pref_value.h"

namespace hf::store {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

inline constexpr uint32_t kFormatVersion = 1;
inline constexpr size_t kHeaderBytes = 28;
// Anything bigger is not a store this game wrote: refused on load, never written.
inline constexpr size_t kMaxFileBytes = size_t{16} << 20;
inline constexpr size_t kMaxKeyBytes = size_t{64} << 10;

// Bytes one entry takes in the payload.
size_t EntryBytes(std::string_view key, const PrefValue& value);

// The payload alone: what a save must capture while the game waits (the rest can be
// done on the I/O thread).
struct EncodedEntries {
  std::string payload;
  uint32_t count = 0;
};
EncodedEntries EncodeEntries(const PrefMap& values);
// The same into `out`, reusing its memory: the snapshot of a steady game allocates nothing.
void EncodeEntries(const PrefMap& values, EncodedEntries& out);
// Header, checksum and payload of a whole store file.
std::string FrameStore(const EncodedEntries& entries, uint64_t generation);
std::string EncodeStore(const PrefMap& values, uint64_t generation);

// Generations are compared on a circle, so a counter that wraps past 2^64-1 to 0 still
// counts as newer: the two slots are only ever a step or two apart.
bool IsNewerGeneration(uint64_t candidate, uint64_t than);

enum class DecodeStatus { Ok, Damaged, NewerVersion };

struct DecodedStore {
  DecodeStatus status = DecodeStatus::Damaged;
  uint32_t version = 0;
  uint64_t generation = 0;
  PrefMap values;
  std::string problem;  // why it is damaged, e.g. "bad checksum"
};

// Trailing bytes after the payload are padding and ignored.
DecodedStore DecodeStore(std::string_view bytes);

}  // namespace hf::store
