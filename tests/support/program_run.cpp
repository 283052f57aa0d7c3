/*
 * Builds one shell line from the environment and the command, runs it to its end and returns the
 * exit code with both outputs.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"

using namespace base;

namespace {

// A single-quoted word cannot hold a quote, so each one closes the word, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) { return "'" + ReplaceAll(word, "'", "'\\''") + "'"; }

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& command, const std::string& scratch,
                      const std::vector<std::string>& environment) {
  // The names are fixed, so two runs must not share a scratch folder at the same time.
  const std::string out = paths::Join(scratch, "run.out"), err = paths::Join(scratch, "run.err");
  std::string line = "env";
  for (const std::string& setting : environment) line += " " + Quoted(setting);
  for (const std::string& word : command) line += " " + Quoted(word);
  line += " >" + Quoted(out) + " 2>" + Quoted(err) + " </dev/null";
  const int status = std::system(line.c_str());
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = files::Read(out);
  run.err = files::Read(err);
  files::Remove(out);
  files::Remove(err);
  return run;
}
