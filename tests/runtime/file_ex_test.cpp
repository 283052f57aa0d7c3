#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "runtime/runtime.h"
#include "runtime/util/directory_ex.h"
#include "runtime/util/file_ex.h"
#include "tests/support/process_test.h"

using namespace Framework;
using namespace base;

namespace {

class FileExTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }

  std::string Read(std::string_view name) { return files::Read(Path(name)); }
  // Every file below the folder, relative to it, with its content.
  std::vector<std::string> Tree(std::string_view name) {
    std::vector<std::string> found;
    const std::string root = Path(name) + "/";
    for (const std::string& file : files::ListRecursively(Path(name))) {
      found.push_back(file.substr(root.size()) + "=" + files::Read(file));
    }
    return found;
  }
};

TEST_F(FileExTest, WritesMakeTheirFoldersAndEncodeTheText) {
  FileEx::WriteAllBytes(Path("a/b/c.bin"), Bytes("\0\1", 2), false);
  EXPECT_EQ(Read("a/b/c.bin"), std::string("\0\1", 2));
  struct Case {
    TextEncoding encoding;
    std::string bytes;
  };
  const Case cases[] = {
      {TextEncoding::UTF8, "\xC3\xA9\xF0\x9F\x98\x80"},
      {TextEncoding::ASCII, "??"},
      {TextEncoding::Unicode, std::string("\xE9\0\x3D\xD8\x00\xDE", 6)},
      {TextEncoding::BigEndianUnicode, std::string("\0\xE9\xD8\x3D\xDE\x00", 6)},
      {TextEncoding::UTF32, std::string("\xE9\0\0\0\x00\xF6\x01\0", 8)},
  };
  for (const Case& c : cases) {
    FileEx::WriteAllText(Path("text/t.txt"), "\xC3\xA9\xF0\x9F\x98\x80", c.encoding, true);
    EXPECT_EQ(Read("text/t.txt"), c.bytes) << static_cast<int>(c.encoding);
  }
}

TEST_F(FileExTest, AFailedWriteIsLoggedAndLeavesTheEarlierFileWhole) {
  WriteFile("keep.txt", "earlier");
  // A size limit fails the write part of the way through, root or not.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  FileEx::WriteAllText(Path("keep.txt"), std::string(10000, 'x'), false);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(Read("keep.txt"), "earlier");
  EXPECT_THAT(files::List(Path("")), testing::ElementsAre(Path("keep.txt")));  // no piece left
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("keep.txt")));

  WriteFile("plain", "a file, not a folder");
  FileEx::WriteAllBytes(Path("plain/inner.bin"), Bytes("x"), false);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));  // the folder, then the file
}

// A file's time is told in the offset of the day it was written: in Berlin a July file reads in
// summer time, a January one in winter time, whatever the date today.
TEST_F(FileExTest, AWriteTimeIsToldInTheOffsetOfItsOwnDay) {
  const char* old = std::getenv("TZ");
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // POSIX rules need no zone database
  ::tzset();
  struct Case {
    int month, offsetMinutes, hour;
  };
  for (const Case& c : {Case{7, 120, 14}, Case{1, 60, 13}}) {
    const std::string path = WriteFile("dated.txt", "x");
    const int64_t seconds =
        DateTime::FromFields({2027, c.month, 15, 12, 0}).UnixMilliseconds() / 1000;
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const DateTime written = FileEx::GetLastWriteTime(path);
    EXPECT_EQ(written.ZoneOffsetMinutes(), c.offsetMinutes) << c.month;
    EXPECT_EQ(written.GetFields().hour, c.hour) << c.month;
  }
  saved ? ::setenv("TZ", saved->c_str(), 1) : ::unsetenv("TZ");
  ::tzset();
}

TEST_F(FileExTest, MissingFilesReadAsEmptyAndCopiesReplaceButNeverDestroyTheSource) {
  const std::string missing = Path("missing.txt");
  EXPECT_FALSE(FileEx::Exists(missing));
  EXPECT_EQ(FileEx::ReadAllText(missing), "");
  EXPECT_EQ(FileEx::ReadAllBytes(missing), std::nullopt);
  EXPECT_EQ(FileEx::GetFileSize(missing), 0);
  EXPECT_LE(std::abs(FileEx::GetLastWriteTime(missing).SecondsSince(Clock::LocalNow())), 5);
  FileEx::Delete(missing);

  struct Case {
    const char* name;
    void (*operation)(const std::string&, const std::string&);
    const char* target;
    const char* source;  // what is left at the source
    const char* result;  // and at the target
  };
  const Case cases[] = {
      {"copy over a file", &FileEx::Copy, "t.txt", "source", "source"},
      {"move over a file", &FileEx::Move, "t.txt", nullptr, "source"},
      {"copy onto itself", &FileEx::Copy, "s.txt", "source", "source"},
      {"move onto itself", &FileEx::Move, "sub/../s.txt", "source", "source"},
  };
  for (const Case& c : cases) {
    files::Remove(Path(""));
    WriteFile("s.txt", "source");
    WriteFile("t.txt", "target");
    WriteFile("sub/x", "");
    c.operation(Path("s.txt"), Path(c.target));
    EXPECT_EQ(FileEx::ReadAllBytes(Path("s.txt")),
              c.source ? std::optional<Bytes>(c.source) : std::nullopt)
        << c.name;
    EXPECT_EQ(FileEx::ReadAllText(Path(c.target)), c.result) << c.name;
  }
  FileEx::Copy(missing, Path("t.txt"));
  FileEx::Move(missing, Path("t.txt"));
  EXPECT_EQ(Read("t.txt"), "target");
}

TEST_F(FileExTest, FolderCopiesAndMovesReplaceTheTargetButRefuseToNestFirst) {
  const auto setUp = [this] {
    files::Remove(Path(""));
    WriteFile("src/a.txt", "a");
    WriteFile("src/deep/b.txt", "b");
    WriteFile("dst/old.txt", "old");
  };
  using Strings = std::vector<std::string>;
  const Strings source = {"a.txt=a", "deep/b.txt=b"};

  setUp();
  DirectoryEx::Copy(Path("src"), Path("dst"), true);
  EXPECT_EQ(Tree("dst"), source);
  EXPECT_EQ(Tree("src"), source);
  setUp();
  DirectoryEx::Copy(Path("src"), Path("dst"), false);
  EXPECT_EQ(Tree("dst"), Strings{"a.txt=a"});
  setUp();
  DirectoryEx::Move(Path("src"), Path("new/parent/dst"));
  EXPECT_EQ(Tree("new/parent/dst"), source);
  EXPECT_FALSE(DirectoryEx::Exists(Path("src")));

  struct Nested {
    const char* source;
    const char* target;
  };
  for (const Nested& c : {Nested{"src", "src/deep"}, Nested{"src/deep", "src"},
                          Nested{"src", "src/new"}, Nested{"src/deep", "src/"}}) {
    setUp();
    EXPECT_ERROR(DirectoryEx::Copy(Path(c.source), Path(c.target), true), "inside");
    EXPECT_ERROR(DirectoryEx::Move(Path(c.source), Path(c.target)), "inside");
    EXPECT_EQ(Tree("src"), source) << c.source << " -> " << c.target;
  }
  for (const char* same : {"src", "src/", "dst/../src", "./src"}) {
    setUp();
    DirectoryEx::Copy(Path("src"), Path(same), true);
    DirectoryEx::Move(Path("src"), Path(same));
    EXPECT_EQ(Tree("src"), source) << same;
  }
  DirectoryEx::Copy(Path("none"), Path("dst"), true);
  DirectoryEx::Move(Path("none"), Path("dst"));
  EXPECT_EQ(Tree("dst"), Strings{"old.txt=old"});
}

TEST_F(FileExTest, FoldersClearListAndFailLoudly) {
  WriteFile("f/one.txt", "");
  WriteFile("f/two.log", "");
  WriteFile("f/sub/three.txt", "");
  files::CreateFolders(Path("f/empty"));
  EXPECT_THAT(DirectoryEx::GetFiles(Path("f"), "*.txt"), testing::ElementsAre(Path("f/one.txt")));
  EXPECT_THAT(DirectoryEx::GetFiles(Path("f")), testing::SizeIs(2));
  EXPECT_THAT(DirectoryEx::GetDirectories(Path("f"), "?ub"), testing::ElementsAre(Path("f/sub")));
  EXPECT_ERROR(DirectoryEx::GetFiles(Path("none")), "none");

  DirectoryEx::Clear(Path("none"));
  DirectoryEx::Clear(Path("f"));
  EXPECT_TRUE(DirectoryEx::Exists(Path("f")));
  EXPECT_THAT(files::ListRecursively(Path("f")), testing::IsEmpty());
  EXPECT_THAT(files::ListFolders(Path("f")), testing::IsEmpty());
  WriteFile("g/x", "");
  DirectoryEx::CreateNewDirectory(Path("g"));
  EXPECT_THAT(files::List(Path("g")), testing::IsEmpty());
  DirectoryEx::Delete(Path("g"));
  EXPECT_FALSE(DirectoryEx::Exists(Path("g")));

  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  for (const Case& c :
       {Case{"a.txt", "*.txt", true}, Case{"a.txt", "*", true}, Case{"a.txt.bak", "*.txt", false},
        Case{"ab", "a?", true}, Case{"a", "a?", false}, Case{"abcabd", "*ab?", true},
        Case{"A.TXT", "*.txt", false}, Case{"", "*", true}}) {
    EXPECT_EQ(DirectoryEx::Matches(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST_F(FileExTest, ScriptsReachBothHelpers) {
  script::State lua;
  lua.Globals().Set("root", Path(""));
  lua.DoString(R"(
    local FileEx, DirectoryEx = Framework.FileEx, Framework.DirectoryEx
    FileEx.WriteAllText(root .. "/lua/a.txt", "hi")
    FileEx.WriteAllText(root .. "/lua/b.txt", "hi", Framework.TextEncoding.Unicode, false)
    FileEx.WriteAllBytes(root .. "/lua/c.bin", "\0\1")
    assert(FileEx.ReadAllText(root .. "/lua/a.txt") == "hi")
    assert(FileEx.ReadAllBytes(root .. "/lua/b.txt") == "h\0i\0")
    assert(FileEx.ReadAllBytes(root .. "/lua/none") == nil)
    assert(FileEx.GetFileSize(root .. "/lua/c.bin") == 2)
    assert(#DirectoryEx.GetFiles(root .. "/lua", "*.txt") == 2)
    assert(FileEx.GetLastWriteTime(root .. "/lua/a.txt").unixMilliseconds > 0)
    DirectoryEx.Copy(root .. "/lua", root .. "/copy", true)
    assert(DirectoryEx.Exists(root .. "/copy"))
    assert(not pcall(DirectoryEx.Copy, root .. "/lua", root .. "/lua/in", true)))");
}

}  // namespace
