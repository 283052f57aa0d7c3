// luaref --lua DIR --settings FILE [--check]: writes the scripts' reference of every class that
// the client describes, and the settings file's reference; or checks that they are current.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/app.h"
#include "platform/base/system/global.h"
#include "tools/luaref/lua_reference.h"
#include "tools/luaref/reference_files.h"
#include "tools/luaref/settings_reference.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App app(
      "Writes the Lua annotation files of every class that scripts see, for the editor's language "
      "server, and the reference of the settings file, from the client's own descriptions",
      "luaref");
  std::string luaFolder;
  std::string settingsFile;
  bool check = false;
  app.add_option("--lua", luaFolder, "the folder of the Lua annotation files")->required();
  app.add_option("--settings", settingsFile, "the Markdown file of the settings")->required();
  app.add_flag("--check", check, "write nothing; fail when a file is not what would be written");
  CLI11_PARSE(app, argc, argv);

  int code = 0;
  try {
    // The same descriptions as the client's boot, so the reference is what its scripts see.
    base::Types().Include(app::DescribeApp);
    const luaref::Reference reference{luaref::WriteLuaReference(base::Types()),
                                      luaref::WriteSettingsReference(base::Types())};
    if (!check) {
      luaref::WriteReference(reference, luaFolder, settingsFile);
    } else if (const auto stale = luaref::StaleFiles(reference, luaFolder, settingsFile);
               !stale.empty()) {
      for (const std::string& path : stale) std::cerr << path << ": not the current reference\n";
      std::cerr << "luaref: rebuild the target lua-reference and commit what it writes\n";
      code = 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "luaref: " << error.what() << "\n";
    code = 1;
  }
  base::ResetProcess();
  return code;
}
