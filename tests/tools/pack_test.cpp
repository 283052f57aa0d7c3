/*
 * Runs the pack program on copies of a fixture game and examines the package folder, the CDN
 * folder and the error output it leaves. Each test copies the fixture into its own folder, may
 * spoil the copy, and packs it through one helper that fixes the build time. Tree reads a result
 * back as a map for comparison, and Sign picks the content signatures out of the program's output,
 * which lead to the names of the file lists. The last tests cover sources that must be refused and
 * the command's help.
 */
#include <regex>

#include "platform/base/data/digest.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace base;

namespace {

class PackTest : public ProcessTest {
 protected:
  // A copy of the fixture that a test may spoil.
  std::string CopyOfFixture(const std::string& name) {
    // The part cut from each path keeps its leading slash, so the name "a" gives "a/Lua/Boot.lua".
    const std::string root = std::string(FIXTURES) + "/game";
    for (const std::string& file : files::ListRecursively(root)) {
      WriteFile(name + file.substr(root.size()), files::Read(file));
    }
    return Path(name);
  }

  ProgramRun Pack(const std::string& source, const std::string& package,
                  const std::vector<std::string>& more = {}) {
    std::vector<std::string> command = {PACK_PROGRAM, source, package};
    command.insert(command.end(), more.begin(), more.end());
    // The fixed time keeps the clock out of the output; it returns as the leading 7 in
    // AssetBundleBuildInfo.txt.
    return RunProgram(command, Path(""), {"SOURCE_DATE_EPOCH=7"});
  }

  // Relative path -> bytes.
  static std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> tree;
    for (const std::string& file : files::ListRecursively(root)) {
      // The extra one drops the slash, so keys are relative. The map sorts them, so the order in
      // which files are listed does not affect a comparison.
      tree[file.substr(root.size() + 1)] = files::Read(file);
    }
    return tree;
  }

  static std::string Sign(const ProgramRun& run, const std::string& key) {
    std::smatch found;
    // A missing signature is reported but does not stop the test: the group is then unmatched and
    // the result is an empty string.
    EXPECT_TRUE(std::regex_search(run.out, found, std::regex(key + "=([0-9a-f]{16})\n")));
    return found[1];
  }
};

TEST_F(PackTest, TheSameSourceGivesTheSameBytes) {
  const std::string first = CopyOfFixture("a"), second = CopyOfFixture("b");
  files::Remove(paths::Join(second, "Lua/Boot.lua"));
  WriteFile("b/Lua/Boot.lua", files::Read(paths::Join(first, "Lua/Boot.lua")));  // a newer file
  const ProgramRun run = Pack(first, Path("out1"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Pack(second, Path("out2")).status, 0);
  EXPECT_EQ(Tree(Path("out1")), Tree(Path("out2")));

  const std::string config = Sign(run, "configSign"), remote = Sign(run, "remoteConfigSign");
  const auto tree = Tree(Path("out1/AssetBundles"));
  EXPECT_EQ(tree.at("AssetBundleBuildInfo.txt"), "7|" + config + "|" + remote);
  // Each line names a bundle that lies beside it, signed with digits 8 to 23 of its hash, which is
  // the first half of the file's SHA-256.
  const std::string lines = tree.at("AssetBundleFiles-" + config + ".txt");
  // The groups are the bundle name, an optional variant with its dot, 32 hash digits and the size
  // in bytes.
  const std::regex kLine("([a-z0-9_]+)(\\.[a-z]+)?\\|([0-9a-f]{32})\\|([0-9]+)");
  int count = 0;
  for (const std::string& line : Split(Trim(lines), '\n')) {
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(line, parts, kLine)) << line;
    // The signature goes between name and variant: a line for "variants_ui.french" leads to a file
    // "variants_ui-", 16 digits, then ".french".
    const std::string hash = parts[3], file = std::string(parts[1]) + "-" + hash.substr(8, 16) +
                                              std::string(parts[2]);
    ASSERT_TRUE(tree.contains(file)) << file;
    EXPECT_EQ(Sha256Hex(tree.at(file)).substr(0, 32), hash);
    EXPECT_EQ(std::to_string(tree.at(file).size()), std::string(parts[4]));
    ++count;
  }
  // This is the number of bundles the fixture yields, so adding one to the fixture changes it.
  EXPECT_EQ(count, 11);
  EXPECT_THAT(lines, testing::HasSubstr("lua_baselib|"));
  EXPECT_THAT(lines, testing::HasSubstr("variants_ui.french|"));
  EXPECT_THAT(lines, testing::HasSubstr("assetbundles|"));
  // Remote bundles are kept out of this list and have one of their own, named by the other
  // signature.
  EXPECT_THAT(lines, testing::Not(testing::HasSubstr("remote_")));
  EXPECT_THAT(tree.at("AssetBundleRemoteFiles-" + remote + ".txt"),
              testing::HasSubstr("remote_badge|"));
}

TEST_F(PackTest, TheCdnKeepsEveryVersionAndTheRemoteBundles) {
  const std::string source = CopyOfFixture("src");
  ASSERT_EQ(Pack(source, Path("out"), {"--cdn", Path("cdn")}).status, 0);
  // One changed script gives its bundle a new hash and therefore a new name. The CDN folder then
  // holds the old and the new bundle with a file list for each pack, while the package holds only
  // the new bundle.
  WriteFile("src/Lua/Common/Util.lua", "return {}\n");
  const ProgramRun second = Pack(source, Path("out"), {"--cdn", Path("cdn")});
  ASSERT_EQ(second.status, 0) << second.err;

  auto names = [](const std::string& folder, const std::string& prefix) {
    int count = 0;
    for (const std::string& file : files::List(folder)) {
      // The comparison adds 1 for a file whose name has the prefix and 0 otherwise.
      count += paths::FileName(file).starts_with(prefix);
    }
    return count;
  };
  const std::string cdn = Path("cdn/AssetBundles/Android"), package = Path("out/AssetBundles");
  EXPECT_EQ(names(cdn, "lua_common-"), 2);
  EXPECT_EQ(names(cdn, "AssetBundleFiles-"), 2);
  EXPECT_EQ(names(cdn, "AssetBundleBuildInfo"), 0);
  EXPECT_EQ(names(package, "lua_common-"), 1);
  EXPECT_TRUE(
      files::IsFile(paths::Join(cdn, "AssetBundleFiles-" + Sign(second, "configSign") + ".txt")));
  // Only the remote sets that ship with the game are in the package.
  EXPECT_EQ(names(cdn, "remote_badge-"), 1);
  EXPECT_EQ(names(package, "remote_badge-"), 0);
  EXPECT_EQ(names(package, "remote_common_all-"), 1);
  EXPECT_TRUE(files::IsFile(Path("out/Resources/UI/Banner.template")));
  EXPECT_THAT(files::Read(Path("out/Config/ConfigManifest.txt")),
              testing::HasSubstr("\"Items.bytes\": \"Items-"));
}

// LuaJIT's 64-bit integer and imaginary literals, one assignment a line, enough of them for the
// compiler to collect garbage while it reads.
std::string SixtyFourBitLiterals(int lines) {
  std::string code = "local t = {}\n";
  for (int i = 1; i <= lines; ++i) {
    code += "t[" + std::to_string(i) + "] = 0xffffffffffffffffULL + -9223372036854775807LL + " +
            std::to_string(i) + "LL + 2i\n";
  }
  return code;
}

TEST_F(PackTest, ScriptsOfSixtyFourBitLiteralsPack) {
  const std::string source = CopyOfFixture("src");
  WriteFile("src/Lua/Common/Wide.lua", SixtyFourBitLiterals(600));
  const ProgramRun run = Pack(source, Path("out"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(Tree(Path("out/AssetBundles")),
              testing::Contains(testing::Key(testing::StartsWith("lua_common-"))));
}

TEST_F(PackTest, AFaultFailsWithOneLineNamingTheFileAndLine) {
  struct Case {
    std::string file, bytes, said;
  };
  const Case cases[] = {
      {"Lua/Common/Bad.lua", "local a = 1\nx = = 2\n", "Lua/Common/Bad.lua:2: unexpected symbol"},
      {"Lua/Common/Wide.lua", SixtyFourBitLiterals(600) + "x = 0xffULLL\n",
       "Lua/Common/Wide.lua:602: malformed number near '0xffULLL'"},
      {"GameAssets/UI/Lobby/Gate.template",
       "{\n  \"components\": [\n    { \"type\": \"X\", \"file\": { \"asset\": \"UI/No.png\" } }\n"
       "  ]\n}\n",
       "GameAssets/UI/Lobby/Gate.template:3: there is no asset \"UI/No.png\""},
      {"GameAssets/UI/Lobby/Hall.scene", "{\n  \"a\": 1,,\n}", "GameAssets/UI/Lobby/Hall.scene:2:"},
      {"GameAssets/UI/My-Stuff/a.png", "x", "GameAssets/UI/My-Stuff/a.png:1: the bundle name"},
      {"GameAssets/UI/Lobby/door.TEMPLATE", "{}", "already holds \"Door.template\""},
      {"GameAssets/Loose.png", "x", "GameAssets/Loose.png:1: an asset lies in a folder"},
      {"GameAssets/Variants/UI/Title.txt", "x", "Variants/UI/Title.txt:1: the variant path"},
      {"GameAssets/Variants/UI/French/Extra.txt", "x", "hold different files"},
      {"Lua/Common/Main.lua", "", "Lua/Common/Main.lua:1: missing"},
  };
  for (const Case& fault : cases) {
    const std::string source = CopyOfFixture("bad");
    // Empty bytes mean that the file is taken away instead of written, as for Main.lua.
    if (fault.bytes.empty()) {
      files::Remove(paths::Join(source, fault.file));
    } else {
      WriteFile("bad/" + fault.file, fault.bytes);
    }
    const ProgramRun run = Pack(source, Path("out"));
    EXPECT_NE(run.status, 0) << fault.file;
    EXPECT_THAT(run.err, testing::HasSubstr(fault.said));
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
    // All cases share this output folder, so a pack that wrote anything would make the later cases
    // fail here too.
    EXPECT_FALSE(files::IsFolder(Path("out"))) << "a failed pack wrote " << fault.file;
    // Copying the fixture again only overwrites its own files, so a bad file added by this case
    // would otherwise stay for the next.
    files::Remove(source);
  }
}

TEST_F(PackTest, HelpDescribesTheCommand) {
  const ProgramRun run = RunProgram({PACK_PROGRAM, "--help"}, Path(""));
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, testing::HasSubstr("SOURCE PACKAGE"));
  // A source folder that does not exist must fail as well.
  EXPECT_NE(RunProgram({PACK_PROGRAM, Path("nothing"), Path("out")}, Path("")).status, 0);
}

}  // namespace
