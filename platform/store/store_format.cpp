/*
 * Turns the store's map into the bytes of a file and back. Encoding has two steps: EncodeEntries
 * builds the payload from the map, then FrameStore puts the header and checksum in front, needing
 * no access to the map. Decoding checks magic, sizes, version and checksum before it parses an
 * entry, and hands out no values from a file with a problem. The Put functions and Reader mirror
 * each other, so a change to one side needs the same change on the other.
 */
#include "platform/store/store_format.h"

#include <bit>
#include <optional>

#include "platform/store/crc32.h"

namespace hf::store {
namespace {

constexpr std::string_view kMagic = "HFPS";
// Magic 4, version 4, generation 8, payload size 4 and count 4 make 24; the checksum itself fills
// the header up to 28.
constexpr size_t kCrcOffset = 24;

void PutU32(std::string& out, uint32_t v) {
  // Shifting gives the same bytes on every machine, low byte first: 0x01020304 goes out as 04 03
  // 02 01.
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void PutU64(std::string& out, uint64_t v) {
  PutU32(out, static_cast<uint32_t>(v));
  PutU32(out, static_cast<uint32_t>(v >> 32));
}

void PutBytes(std::string& out, std::string_view bytes) {
  PutU32(out, static_cast<uint32_t>(bytes.size()));
  out.append(bytes);
}

void PutEntry(std::string& out, const std::string& key, const PrefValue& v) {
  // The enum's number goes into the file, so reordering PrefType would change the meaning of
  // existing saves.
  out.push_back(static_cast<char>(v.type));
  PutBytes(out, key);
  switch (v.type) {
    case PrefType::Int: PutU32(out, static_cast<uint32_t>(v.i)); break;
    case PrefType::Float: PutU32(out, std::bit_cast<uint32_t>(v.f)); break;
    case PrefType::String: PutBytes(out, v.s); break;
  }
}

// Bounds-checked reading of the payload; every read fails once one has.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::optional<uint32_t> U32() {
    if (rest_.size() < 4) return std::nullopt;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= uint32_t{static_cast<unsigned char>(rest_[k])} << (8 * k);
    rest_.remove_prefix(4);
    return v;
  }
  std::optional<uint64_t> U64() {
    auto lo = U32();
    auto hi = U32();
    if (!lo || !hi) return std::nullopt;
    return *lo | (uint64_t{*hi} << 32);
  }
  std::optional<uint8_t> U8() {
    if (rest_.empty()) return std::nullopt;
    uint8_t v = static_cast<unsigned char>(rest_[0]);
    rest_.remove_prefix(1);
    return v;
  }
  std::optional<std::string_view> Bytes(size_t cap) {
    auto n = U32();
    // The length is checked against what is left before it is used, so a corrupt one cannot reach
    // past the payload. The view returned points into the caller's bytes and must not outlive
    // them.
    if (!n || *n > cap || *n > rest_.size()) return std::nullopt;
    std::string_view v = rest_.substr(0, *n);
    rest_.remove_prefix(*n);
    return v;
  }
  bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<PrefValue> ReadValue(Reader& in, uint8_t type) {
  // Checked before the cast, so that an unknown number never becomes a PrefType.
  if (type > static_cast<uint8_t>(PrefType::String)) return std::nullopt;
  PrefValue v;
  v.type = static_cast<PrefType>(type);
  if (type == static_cast<uint8_t>(PrefType::String)) {
    auto s = in.Bytes(kMaxFileBytes);
    if (!s) return std::nullopt;
    v.s = std::string(*s);
    return v;
  }
  auto bits = in.U32();
  if (!bits) return std::nullopt;
  if (v.type == PrefType::Int) v.i = static_cast<int32_t>(*bits);
  if (v.type == PrefType::Float) v.f = std::bit_cast<float>(*bits);
  return v;
}

// Returns the problem, or "" once every entry is read.
std::string ReadEntries(std::string_view payload, uint32_t count, PrefMap& out) {
  Reader in(payload);
  for (uint32_t n = 0; n < count; ++n) {
    auto type = in.U8();
    if (!type) return "entry " + std::to_string(n) + " cut short";
    auto key = in.Bytes(kMaxKeyBytes);
    if (!key) return "entry " + std::to_string(n) + " has a bad key length";
    auto value = ReadValue(in, *type);
    if (!value) return "entry " + std::to_string(n) + " has a bad value";
    // emplace keeps the first value and reports the repeat. Encoding from a map cannot produce
    // one, so the file is refused.
    if (!out.emplace(std::string(*key), std::move(*value)).second) return "duplicate key";
  }
  // Count and payload size must agree: leftovers inside the payload are an error, unlike padding
  // after it.
  return in.Empty() ? "" : "bytes after the last entry";
}

struct Header {
  uint32_t version = 0;
  uint64_t generation = 0;
  uint32_t payload_bytes = 0;
  uint32_t count = 0;
  uint32_t crc = 0;
};

// `bytes` holds at least a whole header.
Header ReadHeader(std::string_view bytes) {
  // Past the magic, 24 bytes remain, exactly what the five reads below take (4 + 8 + 4 + 4 + 4),
  // so each optional holds a value.
  Reader in(bytes.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
  Header h;
  h.version = *in.U32();
  h.generation = *in.U64();
  h.payload_bytes = *in.U32();
  h.count = *in.U32();
  h.crc = *in.U32();
  return h;
}

DecodedStore Newer(uint32_t version) {
  DecodedStore d;
  d.status = DecodeStatus::NewerVersion;
  d.version = version;
  return d;
}

// The status is left at its default, which is Damaged.
DecodedStore Damaged(std::string problem) {
  DecodedStore d;
  d.problem = std::move(problem);
  return d;
}

}  // namespace

// Must match what PutEntry writes: key "hp" with an int takes 1 + 4 + 2 + 4 = 11 bytes, and with
// the string "abc" 1 + 4 + 2 + 4 + 3 = 14.
size_t EntryBytes(std::string_view key, const PrefValue& value) {
  size_t value_bytes = value.type == PrefType::String ? 4 + value.s.size() : 4;
  return 1 + 4 + key.size() + value_bytes;
}

EncodedEntries EncodeEntries(const PrefMap& values) {
  EncodedEntries e;
  EncodeEntries(values, e);
  return e;
}

void EncodeEntries(const PrefMap& values, EncodedEntries& out) {
  out.payload.clear();
  for (const auto& [key, value] : values) PutEntry(out.payload, key, value);
  out.count = static_cast<uint32_t>(values.size());
}

std::string FrameStore(const EncodedEntries& entries, uint64_t generation) {
  std::string out(kMagic);
  out.reserve(kHeaderBytes + entries.payload.size());
  PutU32(out, kFormatVersion);
  PutU64(out, generation);
  PutU32(out, static_cast<uint32_t>(entries.payload.size()));
  PutU32(out, entries.count);
  // Here `out` holds just the 24 bytes before the checksum; their CRC is the starting value for
  // the payload's, so one number covers both.
  PutU32(out, Crc32(entries.payload, Crc32(out)));
  out += entries.payload;
  return out;
}

std::string EncodeStore(const PrefMap& values, uint64_t generation) {
  return FrameStore(EncodeEntries(values), generation);
}

// The unsigned difference wraps: 0 against 2^64-1 gives 1, newer; 5 against 6 gives 2^64-1, which
// reads as -1, not newer. Equal generations are not newer either.
bool IsNewerGeneration(uint64_t candidate, uint64_t than) { return static_cast<int64_t>(candidate - than) > 0; }

DecodedStore DecodeStore(std::string_view bytes) {
  if (bytes.empty()) return Damaged("empty file");
  if (bytes.size() > kMaxFileBytes) return Damaged("over 16 MiB");
  // Compares only as much of the magic as the file has, so a file cut off after "HF" is reported
  // as truncated below, not as something foreign.
  if (bytes.substr(0, kMagic.size()) != kMagic.substr(0, bytes.size())) return Damaged("not a store file");
  if (bytes.size() < kHeaderBytes) return Damaged("truncated");
  Header h = ReadHeader(bytes);
  // Decided before the checksum, because a later format may lay out the rest differently and its
  // file must not be taken for a damaged one.
  if (h.version > kFormatVersion) return Newer(h.version);
  if (h.version == 0) return Damaged("bad format version");
  if (h.payload_bytes > bytes.size() - kHeaderBytes) return Damaged("truncated");
  std::string_view payload = bytes.substr(kHeaderBytes, h.payload_bytes);
  if (Crc32(payload, Crc32(bytes.substr(0, kCrcOffset))) != h.crc) return Damaged("bad checksum");
  DecodedStore d;
  d.version = h.version;
  d.generation = h.generation;
  d.problem = ReadEntries(payload, h.count, d.values);
  // Entries read before the problem are dropped along with `d`.
  if (!d.problem.empty()) return Damaged(std::move(d.problem));
  d.status = DecodeStatus::Ok;
  return d;
}

}  // namespace hf::store
