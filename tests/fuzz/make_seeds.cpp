// Writes the seed corpora of the fuzz harnesses: make_fuzz_seeds <tests/fuzz/corpus>
// Each seed is small; the hostile ones are the inputs of faults found before.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/fuzz_scratch.h"
#include "platform/store/pref_store.h"
#include "support/crafted_pictures.h"

namespace {

namespace fs = std::filesystem;
// Writes one file per seed into a subfolder of the corpus root named after the harness that will
// read it. Each group function builds its bytes from generated pictures, hand-made text, a real
// PrefStore or the game's own assets, and hands them to Seed. The root is shared by them all and
// is set once by main before the first group runs. Groups do not depend on one another, but the
// byte layouts must match what the harnesses consume, most closely for the two store corpora.
fs::path root;

// Harness and name together form the path, so a name must be unique within its harness.
void Seed(const std::string& harness, const std::string& name, const std::string& bytes) {
  fs::create_directories(root / harness);
  hf::fuzz::WriteFile(root / harness / name, bytes);
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

void PictureSeeds() {
  using namespace hf::test;
  Seed("picture", "rgba.png", GeneratedPng(8, 8));
  Seed("picture", "interlaced.png", GeneratedPng(9, 7, true));
  Seed("picture", "grey.png", EncodePng(5, 3, 1, Pattern(5, 3, 1)));
  Seed("picture", "small.jpg", EncodeJpeg(16, 16, Pattern(16, 16, 3)));
  // Neither 37 nor 5 is a multiple of 8, so the last JPEG blocks are only partly covered by the
  // picture.
  Seed("picture", "odd-size.jpg", EncodeJpeg(37, 5, Pattern(37, 5, 3), 50));
  Seed("picture", "huffman-4080-codes.jpg", JpegWithOversizedHuffmanTable());
  Seed("picture", "huffman-257-codes.jpg", JpegWithOversizedHuffmanTable(257));
  // The header alone promises 5000 x 5000 x 4 = 100,000,000 bytes of RGBA, far above the 16 MiB
  // the larger slot in the harness allows.
  Seed("picture", "claims-5000x5000.png", PngHeaderOnly(5000, 5000));
  Seed("picture", "claims-5000x5000.jpg", JpegHeaderOnly(5000, 5000));
  Seed("picture", "claims-5000x5000-whole.png", PngClaimingSize(5000, 5000));
  // Decoded whole this is 64 MiB; it must be scaled while it is read.
  Seed("picture", "4096x4096.png", FlatPng(4096, 4096));
  // Exceeds the 1920 x 1080 slot in width only. Its 4 MiB of RGBA fits that slot's 16 MiB but not
  // the small slot's 1 MiB.
  Seed("picture", "2048x512.png", FlatPng(2048, 512));
  // Small files claiming image data chunks of 512 MiB, 1 GiB and 2 GiB.
  Seed("picture", "idat-claims-512mib.png", PngWithChunkClaiming(512u << 20));
  Seed("picture", "idat-claims-1gib.png", PngWithChunkClaiming(1u << 30));
  // 2u << 30 is 2^31, which needs the unsigned type and is one more than the longest chunk PNG
  // permits.
  Seed("picture", "idat-claims-2gib.png", PngWithChunkClaiming(2u << 30));
  Seed("picture", "truncated.png", TruncatedPng());
  Seed("picture", "no-image-data.png", PngWithoutImageData());
  Seed("picture", "empty-image-data.png", PngWithoutImageData(true));
}

// Puts a 44-byte header for 16-bit PCM before the samples. For 2 channels at 44100 Hz the byte
// rate is 176400 and a frame takes 4 bytes.
std::string Wav(uint16_t channels, uint32_t rate, const std::string& samples) {
  // Little-endian, as RIFF requires. The braces make a string of exactly four chars, so zero bytes
  // are kept.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  return "RIFF" + u32(36 + static_cast<uint32_t>(samples.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) +
         u32(rate) + u32(rate * channels * 2) + u16(static_cast<uint16_t>(channels * 2)) + u16(16) + "data" +
         u32(static_cast<uint32_t>(samples.size())) + samples;
}

void WavSeeds() {
  // The explicit length is needed because the first byte is zero. The samples are 4096, -4096,
  // 32767 and -32768, reaching both ends of the range.
  Seed("wav", "mono.wav", Wav(1, 22050, std::string("\x00\x10\x00\xf0\xff\x7f\x00\x80", 8)));
  Seed("wav", "stereo.wav", Wav(2, 44100, std::string(16, '\x01')));
  // Seven bytes at 4 per stereo frame make one whole frame and three bytes over.
  Seed("wav", "odd-data.wav", Wav(2, 8000, std::string(7, '\x05')));
  Seed("wav", "ButtonClick.wav", ReadAll(fs::path(HF_ASSET_DIR) / "sounds" / "ButtonClick.wav"));
}

// Escapes bytes for FuzzedDataProvider::ConsumeRandomLengthString, ending the string.
std::string ProviderString(const std::string& bytes) {
  std::string out;
  // The provider reads a doubled backslash as one, while a backslash before any other character
  // ends the string. Left single, one inside a slot would cut it short.
  for (char c : bytes) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out + "\\n";
}

// Sets the checksum of a slot whose header was changed: CRC-32 of bytes 0-23, then the payload.
void SealSlot(std::string& slot) {
  // Going through uint8_t first stops a char of 0xff from being sign-extended over the higher
  // bytes.
  auto u32 = [&slot](size_t at) {
    return uint32_t(uint8_t(slot[at])) | uint32_t(uint8_t(slot[at + 1])) << 8 | uint32_t(uint8_t(slot[at + 2])) << 16 |
           uint32_t(uint8_t(slot[at + 3])) << 24;
  };
  auto bytes = [&slot](size_t at) { return reinterpret_cast<const Bytef*>(slot.data() + at); };
  uLong crc = crc32(0, bytes(0), 24);
  // Passing the first result on continues the same checksum. Bytes 24-27 are skipped because they
  // hold the checksum itself; the payload starts at 28 and its length is read from offset 16.
  crc = crc32(crc, bytes(28), u32(16));
  for (int i = 0; i < 4; ++i) slot[24 + i] = static_cast<char>(crc >> (8 * i));
}

void StoreSeeds() {
  fs::path dir = hf::fuzz::ScratchDir("seeds") / "store";
  fs::remove_all(dir);
  std::string first, second;
  {
    hf::PrefStore store(dir);
    // The harnesses look up these exact key spellings, so they must change together.
    store.SetInt("Curreny", 1500);
    store.SetFloat("k", 0.5f);
    store.SetString("GunIsLocked", "No");
    store.Save();
    // In a fresh folder the first save is read from prefs.a and the second from prefs.b, which
    // gives two successive slots.
    first = ReadAll(dir / "prefs.a");
    store.SetInt("Curreny", 2000);
    // Explicit lengths keep the zero bytes inside the key and the value.
    store.SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    store.Save();
    second = ReadAll(dir / "prefs.b");
  }
  fs::remove_all(dir);
  Seed("store_slot", "valid.slot", first);
  Seed("store_slot", "valid-later.slot", second);
  // 40 bytes keep the 28-byte header and 12 bytes of payload.
  Seed("store_slot", "truncated.slot", first.substr(0, 40));
  Seed("store_slot", "empty.slot", "");
  std::string badCrc = first;
  // Byte 30 lies in the payload, so the header stays intact and only the checksum disagrees.
  badCrc[30] = static_cast<char>(badCrc[30] ^ 1);
  Seed("store_slot", "bad-checksum.slot", badCrc);
  // Generation 2^64-1, checksum and all: the next save must still be the one read.
  std::string lastGeneration = first;
  for (int i = 8; i < 16; ++i) lastGeneration[i] = '\xff';
  // Must follow the generation change, since the checksum covers bytes 8-15.
  SealSlot(lastGeneration);
  Seed("store_slot", "last-generation.slot", lastGeneration);

  // The provider takes integers from the back, so these bytes go last. The first step reads 5,
  // giving key 5 mod 4 = 1, then 4, a save.
  const std::string ops = Repeat(std::string("\x00\x01\x04\x05\x02\x03\x04\x05", 8), 4);
  Seed("store_folder", "both-valid", ProviderString(first) + ProviderString(second) + ops);
  Seed("store_folder", "one-damaged", ProviderString(badCrc) + ProviderString(second) + ops);
  // The harness writes no file for an empty string, so this starts with neither slot present.
  Seed("store_folder", "empty-folder", ProviderString("") + ProviderString("") + ops);
  Seed("store_folder", "last-generation", ProviderString(lastGeneration) + ProviderString(first) + ops);
}

// The identifier is inserted unescaped, so it must not contain XML markup. An empty one still
// leaves its element in place.
std::string Ad(const std::string& identifier) {
  return "<ad><identifier>" + identifier + "</identifier><storelink>https://s.example/" + identifier +
         "</storelink><imagelink>https://s.example/" + identifier + ".png</imagelink></ad>";
}

void CpListSeeds() {
  // The last entry carries the harness's own game identifier, which must not survive the filter.
  Seed("cp_list", "full.xml",
       "<?xml version=\"1.0\"?>\n<cpads>\n  <!-- made by hand -->\n  <bannericonads>" + Ad("com.a") +
           "</bannericonads>\n  <bannerrectads>" + Ad("com.b") + Ad("") + "</bannerrectads>\n  <interstitialads>" +
           Ad("com.c") + Ad("com.huefire.paintball") + "</interstitialads>\n</cpads>\n");
  // Only the final ad is both a direct child of the section and complete; the one inside "other"
  // is nested too deep to count.
  Seed("cp_list", "mixed.xml",
       "<cpads><bannericonads>text<ad/><ad><identifier>x</identifier></ad><other>" + Ad("com.d") +
           "</other><ad><identifier>i</identifier><storelink>s</storelink><imagelink><![CDATA[c]]></imagelink></ad>"
           "</bannericonads></cpads>");
  Seed("cp_list", "malformed.xml", "<cpads><interstitialads><ad><identifier>broken");
  Seed("cp_list", "empty-root.xml", "<cpads/>");
  Seed("cp_list", "deep.xml", Repeat("<a>", 2000) + Repeat("</a>", 2000));
  Seed("cp_list", "entities.xml",
       "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><cpads><bannericonads>&a;&a;</bannericonads></cpads>");
}

void SceneSeeds() {
  fs::path scenes = fs::path(HF_ASSET_DIR) / "scenes";
  Seed("scene", "cp_interstitial.json", ReadAll(scenes / "parts" / "cp_interstitial.json"));
  Seed("scene", "game_manager.json", ReadAll(scenes / "parts" / "game_manager.json"));
  Seed("scene", "copies.json",
       R"({"objects": [{"name": "Levels", "children": [{"copies": 3, "vars": {"e": [1, 2, 2]}, "name": "Level{n}",
  "position": ["{i}", 0, 0], "step": [1, 0, 0], "children": [{"copies": "{e}", "name": "Enemy{n}"}]}]}]})");
  Seed("scene", "include.json", R"({"include": ["parts/sound_manager.json"], "objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}], "children": [{"include": "parts/cp_interstitial.json"},
  {"name": "B", "rect": {"size": [10, 10]}, "components": [{"type": "Image"}, {"type": "Button",
  "onClick": [{"handler": "CPInterstitialAd.OnAdClose"}]}]}]}]})");
  Seed("scene", "nested-arrays.json",
       R"({"objects": [{"name": "D", "components": [{"type": "Text", "fields": {"text": )" + Repeat("[", 10000) +
           Repeat("]", 10000) + "}}]}]}");
  // Each object is the only child of the one before it, and the innermost has an empty child list.
  Seed("scene", "nested-children.json",
       R"({"objects": [)" + Repeat(R"({"name": "L", "children": [)", 1000) + Repeat("]}", 1000) + "]}");
  Seed("scene", "wrong-types.json", R"({"objects": [{"name": "P", "active": "yes", "components": [{"type": "Button",
  "enabled": 1, "onClick": [{"handler": 5, "target": 3}]}]}]})");
}

// The complete settings file that docs/config.md spells out.
std::string DocumentedConfig() {
  // parent_path steps up one folder only if HF_ASSET_DIR has no trailing slash.
  std::string page = ReadAll(fs::path(HF_ASSET_DIR).parent_path() / "docs" / "config.md");
  size_t start = page.find("```json\n");
  size_t end = start == std::string::npos ? start : page.find("\n```", start + 8);
  // The opening fence is 8 characters long. With start 100 and end 150 this takes 43 characters
  // from 108, including the final newline. A missing page or block gives an empty object.
  return end == std::string::npos ? "{}" : page.substr(start + 8, end - start - 7);
}

void TextSeeds() {
  Seed("config", "documented.json", DocumentedConfig());
  Seed("config", "partial.json",
       R"({"crossPromotion": {"baseAddress": "https://127.0.0.1:8443"}, "random": {"seed": 7}})");
  Seed("config", "wrong-type.json", R"({"ads": {"banners": [{"id": 5}]}})");
  Seed("iso8601", "full", "2026-12-22T09:30:00.0000000+01:00");
  Seed("iso8601", "utc", "2026-02-28T23:59:59Z");
  // 2024 is a leap year, so this date exists; the next seed uses 2023, where it does not.
  Seed("iso8601", "short-fraction", "2024-02-29T00:00:00.5-14:00");
  Seed("iso8601", "impossible", "2023-02-29T24:00:00.0000000+15:00");
  fs::path scenarios = fs::path(HF_ASSET_DIR).parent_path() / "tests" / "scenarios";
  for (const char* name : {"driver_press_wait_check.script", "driver_parse_error.script", "daily_clock_driver.script",
                           "state_first_run.script"})
    Seed("driver_script", name, ReadAll(scenarios / name));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <corpus folder>\n";
    return 2;
  }
  // Must come before the groups, because Seed builds its paths from it.
  root = argv[1];
  PictureSeeds();
  WavSeeds();
  StoreSeeds();
  CpListSeeds();
  SceneSeeds();
  TextSeeds();
  return 0;
}
