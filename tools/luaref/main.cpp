// luaref --lua DIR --settings FILE [--check] [--unnamed]: writes the scripts' reference of every
// class that the client describes, and the settings file's reference; or checks that they are
// current and that the descriptions name nearly all of the parameters.
#include <CLI/CLI.hpp>

#include <iomanip>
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
  bool listUnnamed = false;
  app.add_option("--lua", luaFolder, "the folder of the Lua annotation files")->required();
  app.add_option("--settings", settingsFile, "the Markdown file of the settings")->required();
  app.add_flag("--check", check, "write nothing; fail when a file is not what would be written");
  app.add_flag("--unnamed", listUnnamed, "list the members whose parameters have no names");
  CLI11_PARSE(app, argc, argv);
  // Below this share an editor's completion shows too many `arg1`s to be of use.
  constexpr double kLeastNamedShare = 0.98;

  int code = 0;
  try {
    // The same descriptions as the client's boot, so the reference is what its scripts see.
    base::Types().Include(app::DescribeApp);
    const luaref::Reference reference{luaref::WriteLuaReference(base::Types()),
                                      luaref::WriteSettingsReference(base::Types())};
    const luaref::NameCount names = luaref::CountNames(base::Types());
    std::cout << "luaref: " << names.named << " of " << names.total << " parameters named ("
              << std::fixed << std::setprecision(1) << names.Share() * 100 << "%)\n";
    if (listUnnamed) {
      for (const std::string& member : names.unnamed) std::cout << "  unnamed: " << member << "\n";
    }
    if (check && names.Share() < kLeastNamedShare) {
      std::cerr << "luaref: fewer than " << kLeastNamedShare * 100
                << "% of the parameters are named; name them beside their class\n";
      code = 1;
    }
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
