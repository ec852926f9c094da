/*
 * Forks and executes the built program with its output going to two files in a work folder, then
 * turns its end into a status and two strings. The two halves share just the pid and that folder,
 * so programs running at the same time need different folders, and the files are read only after
 * waitpid has seen the end.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace wl::test {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TStartedProgram StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& work,
                             const std::filesystem::path& cwd, const std::function<void()>& inChild) {
  const std::filesystem::path out = work / "stdout.txt", err = work / "stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    // Comes after both opens, so a relative work folder is still resolved against the caller's
    // folder.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    if (inChild) inChild();
    // A pending alarm survives execv, so it still counts down in the new program.
    alarm(60);
    std::vector<char*> argv{const_cast<char*>(WORDLOOM_PROGRAM)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(WORDLOOM_PROGRAM, argv.data());
    _exit(127);
  }
  return {child, work};
}

TRun FinishProgram(const TStartedProgram& program) {
  int status = 0;
  waitpid(program.Pid, &status, 0);
  TRun run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadAll(program.Work / "stdout.txt");
  run.Err = ReadAll(program.Work / "stderr.txt");
  return run;
}

TRun RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& work,
                const std::filesystem::path& cwd, const std::function<void()>& inChild) {
  return FinishProgram(StartProgram(arguments, work, cwd, inChild));
}

}  // namespace wl::test
