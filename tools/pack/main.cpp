// pack SOURCE PACKAGE [--cdn DIR]: turns a source folder into a package, and publishes that version
// in a CDN folder.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/base/system/files.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/publish.h"

namespace {

// SOURCE_DATE_EPOCH makes the whole package repeatable; otherwise each build is told apart.
std::string BuildTimestamp() {
  if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH"); fixed && *fixed) return fixed;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

// Outside the try, only declaring the options can throw, which would be a fault of this program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App app(
      "Turns a source folder (Lua/, GameAssets/, Config/, Resources/; only Lua/Common/Main.lua is "
      "required) into a package of bundles, and with --cdn also publishes that version in a CDN "
      "folder. Prints the signs that select the version: configSign=... and remoteConfigSign=...",
      "pack");
  std::string source;
  pack::PublishOptions options;
  app.add_option("SOURCE", source, "the source folder")->required();
  app.add_option("PACKAGE", options.package, "the package folder to write")->required();
  app.add_option("--cdn", options.cdn, "a CDN folder to publish this version in");
  app.add_option("--platform", options.platform, "the CDN's platform folder")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    options.timestamp = BuildTimestamp();
    const pack::Published published = pack::Publish(pack::ReadSource(source), options);
    std::cout << "configSign=" << published.configSign << "\n"
              << "remoteConfigSign=" << published.remoteConfigSign << "\n";
    if (!published.configManifest.empty()) {
      std::cout << "configManifest=" << published.configManifest << "\n";
    }
  } catch (const pack::PackError& error) {
    std::cerr << base::paths::Join(source, error.what()) << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
