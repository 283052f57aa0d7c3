#include "kq/crypto/hash_util.h"
#include "kq/kq_library.h"
#include "kq/storage/mstorage.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using base::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;
namespace files = base::files;

namespace {

class StorageTest : public KqTest {
 protected:
  StorageTest() {
    clock->SetUtc(base::DateTime::FromUnixMilliseconds(1'700'000'000'000));
    EXPECT_TRUE(Util::InitStorage(Path("root")));
  }

  std::string Folder() { return Path("root/mb382905_storage"); }
  std::string Index() { return Folder() + "/mb382905_storage_config"; }
  std::string BlobFile(const std::string& name) { return Folder() + "/" + Util::MD532(name); }
  std::optional<std::string> Read(const std::string& name) {
    auto bytes = Util::ReadStorage(name);
    return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
  }

  std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
};

TEST_F(StorageTest, IndexKeepsFirstWriteOrderAndLatestSizes) {
  EXPECT_TRUE(Util::WriteStorage("A", Bytes("aaaa")));
  clock->Advance(1);
  EXPECT_TRUE(Util::WriteStorage("B", Bytes("bb")));
  clock->Advance(1);
  EXPECT_TRUE(Util::WriteStorage("A", Bytes("a")));
  EXPECT_EQ(files::Read(Index()), "A|1|1700000002000\nB|2|1700000001000\n");
  EXPECT_EQ(files::Read(BlobFile("A")), "a");

  Util::Notify("nb_status");
  EXPECT_THAT(LastLine(LoggerLevel::INFO, "storage : "), HasSubstr("size : 3\ncount : 2"));
  EXPECT_EQ(Read("never"), std::nullopt);
  EXPECT_TRUE(Errors().empty());

  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(Read("A"), "a");
  EXPECT_EQ(Read("B"), "bb");
}

TEST_F(StorageTest, OpeningDropsLostBlobsAndDeletesStrayFiles) {
  Util::WriteStorage("A", Bytes("a"));
  Util::WriteStorage("B", Bytes("b"));
  files::Remove(BlobFile("A"));
  WriteFile("root/mb382905_storage/stray", "x");
  WriteFile("root/mb382905_storage/.1-1.partial", "left by a crash");

  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(files::Read(Index()), "B|1|1700000000000\n");
  EXPECT_EQ(files::List(Folder()), (std::vector{BlobFile("B"), Index()}));
  EXPECT_EQ(Logged(LoggerLevel::WARN).size(), 2u);
  EXPECT_THAT(Logged(LoggerLevel::WARN)[0], HasSubstr("storage deleted caused unlinked : "));
}

TEST_F(StorageTest, ADamagedIndexLineLosesOnlyItsOwnBlob) {
  for (const char* name : {"A", "B", "C", "D"}) Util::WriteStorage(name, Bytes(name));
  files::Write(Index(),
               "A|1|1700000000000\nB|1|17000000\x01\xff\nC|1|1700000000000\nD|1\n\nE|1|1|extra\n");
  files::Write(BlobFile("E"), "E");

  EXPECT_FALSE(Util::InitStorage(Path("root")));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("init storage error : the index line \"B|1|17000000"));
  EXPECT_EQ(Read("A"), "A");
  EXPECT_EQ(Read("C"), "C");
  EXPECT_EQ(Read("E"), "E");
  EXPECT_EQ(Read("B"), std::nullopt);
  EXPECT_TRUE(files::IsFile(BlobFile("B")));

  EXPECT_TRUE(Util::WriteStorage("F", Bytes("F")));
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  for (const char* name : {"A", "C", "E", "F"}) EXPECT_EQ(Read(name), name);
  EXPECT_FALSE(files::IsFile(BlobFile("B")));
  TakeErrors();
}

// A write that truncated the old file first would have lost it.
TEST_F(StorageTest, AWriteThatFailsKeepsTheOldBlob) {
  Util::WriteStorage("A", Bytes("old"));
  Util::WriteStorage("B", Bytes("other"));

  EXPECT_FALSE(WithFileSizeLimit(1000, [] { return Util::WriteStorage("A", Bytes(5000, 'n')); }));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("write storage A error : "));
  EXPECT_EQ(Read("A"), "old");
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(Read("A"), "old");
  EXPECT_EQ(Read("B"), "other");
  EXPECT_EQ(files::Read(Index()), "A|3|1700000000000\nB|5|1700000000000\n");
}

TEST_F(StorageTest, AnIndexThatCannotBeWrittenFailsTheWrite) {
  Util::WriteStorage("A", Bytes("old"));
  files::Remove(Index());
  files::CreateFolders(Index());

  EXPECT_FALSE(Util::WriteStorage("A", Bytes("new")));
  EXPECT_FALSE(Util::WriteStorage("B", Bytes("b")));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("save storage config error : "),
                                    HasSubstr("save storage config error : ")));
  EXPECT_EQ(Read("A"), "old");
  EXPECT_EQ(Read("B"), std::nullopt);
  // Read as no index, the folder would have orphaned every blob.
  EXPECT_FALSE(Util::InitStorage(Path("root")));
  EXPECT_TRUE(files::IsFile(BlobFile("A")));

  files::Remove(Index());
  EXPECT_TRUE(Util::WriteStorage("A", Bytes("old")));
  EXPECT_TRUE(Util::WriteStorage("C", Bytes("c")));
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(Read("A"), "old");
  EXPECT_EQ(Read("C"), "c");
  EXPECT_EQ(files::List(Folder()).size(), 3u);
  TakeErrors();
}

TEST_F(StorageTest, DataThatCannotBePutInPlaceLeavesTheIndexAsItWas) {
  Util::WriteStorage("B", Bytes("b"));
  const std::string before = files::Read(Index());
  files::CreateFolders(BlobFile("A"));

  EXPECT_FALSE(Util::WriteStorage("A", Bytes("a")));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("write storage A error : ")));
  EXPECT_EQ(files::Read(Index()), before);
  EXPECT_EQ(Read("A"), std::nullopt);
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(Read("B"), "b");
  TakeErrors();
}

TEST_F(StorageTest, NamesThatTheIndexCannotHoldAreRefused) {
  EXPECT_TRUE(Util::WriteStorage("caf\xC3\xA9", Bytes("first")));
  // "café" and "cafü" are both "caf?" to the digest, so they would share one file.
  for (std::string name : {"a|b", "a\nb", "a\rb", "caf\xC3\xBC"}) {
    EXPECT_FALSE(Util::WriteStorage(name, Bytes("x"))) << name;
  }
  EXPECT_EQ(Errors().size(), 4u);
  EXPECT_THAT(Errors()[0], HasSubstr("write storage a|b error : "));
  EXPECT_THAT(Errors()[3], HasSubstr("its file belongs to"));
  EXPECT_EQ(Read("caf\xC3\xA9"), "first");
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_EQ(Read("caf\xC3\xA9"), "first");
  TakeErrors();
}

TEST_F(StorageTest, ClearingRemovesBlobsAndRewritesTheIndexOnce) {
  for (const char* name : {"A", "B", "C"}) Util::WriteStorage(name, Bytes(name));
  Util::ClearStorage("B");
  Util::ClearStorage("never");
  EXPECT_EQ(files::Read(Index()), "A|1|1700000000000\nC|1|1700000000000\n");
  EXPECT_FALSE(files::IsFile(BlobFile("B")));
  Util::ClearStorage();
  EXPECT_EQ(files::Read(Index()), "");
  EXPECT_EQ(files::List(Folder()), std::vector{Index()});

  // Nothing to clear: the index is not written.
  files::Remove(Index());
  Util::ClearStorage();
  EXPECT_FALSE(files::IsFile(Index()));
}

TEST_F(StorageTest, NothingWorksBeforeOpeningOrWithoutAFolder) {
  WriteFile("file/mb382905_storage", "a file where the folder should be");
  EXPECT_FALSE(Util::InitStorage(Path("file")));
  EXPECT_THAT(Errors().back(), HasSubstr("init storage error : "));
  EXPECT_FALSE(Util::WriteStorage("A", Bytes("a")));
  EXPECT_EQ(Read("A"), std::nullopt);
  EXPECT_TRUE(Util::InitStorage(Path("root")));
  EXPECT_FALSE(Util::WriteStorage("A", std::nullopt));
  EXPECT_THAT(Errors().back(), HasSubstr("write storage A error : no data"));
  TakeErrors();
}

TEST_F(StorageTest, ScriptsUseTheStorage) {
  base::Types().Include(DescribeKq);
  script::State lua;
  EXPECT_EQ(lua.DoString(R"(
    assert(kq.Util.InitStorage(')" +
                         Path("lua") + R"('))
    assert(kq.Util.WriteStorage('save', 'bytes\0here'))
    local read = kq.Util.ReadStorage('save')
    kq.Util.ClearStorage()
    return read .. tostring(kq.Util.ReadStorage('save')))"),
            base::Value(Bytes("bytes\0herenil", 13)));
}

}  // namespace
