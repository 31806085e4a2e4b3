#pragma once
// Starts tests/support/local_http_server.py on a free loopback port for one test suite.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hf::test {

// Runs a program without a shell, output discarded; returns its exit status or -1.
int RunProgram(const std::vector<std::string>& argv);

class LocalHttpServer {
 public:
  // extraArgs go to the script, e.g. {"--cert", file, "--key", file} for HTTPS.
  explicit LocalHttpServer(const std::vector<std::string>& extraArgs = {});
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool Running() const { return port_ > 0; }
  int Port() const { return port_; }
  std::string Url(const std::string& path, const std::string& scheme = "http",
                  const std::string& host = "127.0.0.1") const;

 private:
  void ReadPort(int fd);

  pid_t pid_ = -1;
  int stdinFd_ = -1;  // closing it tells the script to stop
  int port_ = 0;
};

// A folder of its own under HF_TEST_TMP (or the system temp folder), removed by its owner.
std::filesystem::path MakeScratchDir(const std::string& name);

}  // namespace hf::test
