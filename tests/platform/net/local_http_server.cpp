/*
 * Runs the Python test server as a child process and talks to it through two pipes. The
 * constructor spawns the script and reads the port it prints; the destructor closes the script's
 * standard input and waits for it to exit. RunProgram shares the spawn and wait helpers for
 * one-off commands.
 */
#include "platform/net/local_http_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace hf::test {

namespace {

// Found relative to this source file, so the source tree must be present when the tests run.
std::filesystem::path ServerScript() {
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "support" / "local_http_server.py";
}

// The pointers borrow from argv, which must outlive them. The closing null marks the end of the
// list for the spawn call.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions) {
  pid_t pid = -1;
  std::vector<char*> pointers = ArgvPointers(argv);
  if (posix_spawnp(&pid, pointers[0], actions, nullptr, pointers.data(), environ) != 0) return -1;
  return pid;
}

// A child ended by a signal has no exit status and gives -1.
int WaitExit(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  return pid < 0 ? -1 : WaitExit(pid);
}

LocalHttpServer::LocalHttpServer(const std::vector<std::string>& extraArgs) {
  int input[2], output[2];
  // Close-on-exec keeps other children from inheriting the write end, which would hold the
  // script's input open after the destructor closes it. The dup2 copies on 0 and 1 do not carry
  // the flag.
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  std::vector<std::string> argv = {"python3", ServerScript().string()};
  argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  pid_ = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // With this copy left open, ReadPort would never see end of file if the script died early.
  close(output[1]);
  stdinFd_ = input[1];
  if (pid_ > 0) ReadPort(output[0]);
  close(output[0]);
}

void LocalHttpServer::ReadPort(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  // "8123" gives 8123; no output gives 0, which Running reports as false.
  port_ = std::atoi(line.c_str());
}

LocalHttpServer::~LocalHttpServer() {
  // Close before waiting, or both sides would wait for each other.
  if (stdinFd_ >= 0) close(stdinFd_);
  if (pid_ > 0) WaitExit(pid_);
}

std::string LocalHttpServer::Url(const std::string& path, const std::string& scheme, const std::string& host) const {
  return scheme + "://" + host + ":" + std::to_string(port_) + path;
}

std::filesystem::path MakeScratchDir(const std::string& name) {
  const char* root = std::getenv("HF_TEST_TMP");
  std::filesystem::path base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
  // The process id keeps test programs running side by side out of each other's folders.
  std::filesystem::path dir = base / (name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace hf::test
