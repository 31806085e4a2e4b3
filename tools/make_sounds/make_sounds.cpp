// Writes the game's sound files, or checks that they are up to date:
//   make_sounds <folder>
//   make_sounds --check <folder>
#include "tools/make_sounds/match_sounds.h"
#include "tools/make_sounds/sound_check.h"
#include "tools/make_sounds/sounds.h"
#include "tools/make_sounds/wav_writer.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using hf::sounds::kSampleRate;

// One output file: its name inside the folder, and the function that synthesises its samples
// afresh when called.
struct SoundFile {
  const char* name;
  hf::sounds::Signal (*make)();
};

// Writing and checking both walk this table, so a sound added here is covered by both. Names must
// differ, or a later entry overwrites an earlier one.
constexpr SoundFile kFiles[] = {
    {"ButtonClick.wav", hf::sounds::ButtonClick}, {"Success.wav", hf::sounds::Success},
    {"Failure.wav", hf::sounds::Failure},         {"BackgroundLoop.wav", hf::sounds::BackgroundLoop},
    {"ShotMarker.wav", hf::sounds::ShotMarker},   {"ShotGun1.wav", hf::sounds::ShotGun1},
    {"ShotGun2.wav", hf::sounds::ShotGun2},       {"ShotGun3.wav", hf::sounds::ShotGun3},
    {"ShotGun4.wav", hf::sounds::ShotGun4},       {"EnemyShot.wav", hf::sounds::EnemyShot},
    {"SurfaceHit.wav", hf::sounds::SurfaceHit},   {"EnemyHit.wav", hf::sounds::EnemyHit},
    {"PlayerHit.wav", hf::sounds::PlayerHit},     {"Reload.wav", hf::sounds::Reload},
    {"EmptyClick.wav", hf::sounds::EmptyClick},   {"Footstep.wav", hf::sounds::Footstep},
    {"KillConfirm.wav", hf::sounds::KillConfirm}, {"LowHealth.wav", hf::sounds::LowHealth},
};

int WriteAll(const fs::path& folder) {
  std::error_code ec;
  // Passing ec keeps a failure from throwing; a folder that could not be made shows up as a failed
  // write below.
  fs::create_directories(folder, ec);
  for (const SoundFile& file : kFiles) {
    const fs::path path = folder / file.name;
    // Stops at the first failure; files written before it stay in the folder.
    if (!hf::sounds::WriteMonoWav(path, hf::sounds::ToPcm16(file.make()), kSampleRate)) {
      std::cerr << "make_sounds: cannot write " << path.string() << "\n";
      return 1;
    }
    std::cout << "wrote " << path.string() << "\n";
  }
  return 0;
}

int CheckAll(const fs::path& folder) {
  int stale = 0;
  for (const SoundFile& file : kFiles) {
    const fs::path path = folder / file.name;
    std::string problem;
    // Carries on after a mismatch, so one run names every stale file along with its problem.
    if (!hf::sounds::MatchesFile(path, hf::sounds::ToPcm16(file.make()), kSampleRate, problem)) {
      std::cerr << "make_sounds: " << path.string() << " is out of date (" << problem << ")\n";
      ++stale;
    }
  }
  // Folds the count into 0 or 1, because a POSIX exit status keeps just the low eight bits: 256
  // would read as success.
  return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    return WriteAll(argv[1]);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--check") {
    return CheckAll(argv[2]);
  }
  std::cerr << "usage: make_sounds [--check] <folder>\n";
  // 2 tells misuse apart from the 1 of a failed write or stale file.
  return 2;
}
