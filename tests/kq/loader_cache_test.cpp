/*
 * Checks the loader's file cache by comparing what the Util calls report with what lies on disk:
 * one data file for each address, and a text index with a line of address, size and time for each.
 * Opening reads the index, evicts old entries and clears away files that it does not list; storing
 * writes the data file and the index. A manual clock supplies the times, so index lines can be
 * compared exactly. Several tests damage the index or block writing and then open the cache again
 * to see what survived.
 */
#include "kq/cache/mloader_cache.h"
#include "kq/crypto/hash_util.h"
#include "kq/kq_library.h"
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

constexpr int64_t kMiB = 1 << 20;
// Milliseconds since 1970. Advancing the clock by 1 adds 1000 to the times in the index.
constexpr int64_t kStart = 1'700'000'000'000;

class LoaderCacheTest : public KqTest {
 protected:
  // The initializer of `clock` has already installed the manual clock when this body runs, and the
  // base class has started kq before that.
  LoaderCacheTest() { clock->SetUtc(base::DateTime::FromUnixMilliseconds(kStart)); }

  // Both limits are in MiB. Eviction starts only when the total is above their sum.
  bool Open(uint32_t capacity = 10, uint32_t overLimit = 5) {
    return Util::OpenLoaderCache(Path("root"), capacity, overLimit);
  }
  std::string Folder() { return Path("root/mb382905_loader_cache"); }
  std::string Index() { return Folder() + "/mb382905_loader_cache_config"; }
  std::string DataFile(const std::string& url) {
    return Folder() + "/" + LoaderCache::FileNameOf(url);
  }
  // Asks for existence first, because LoaderCacheCheck can hand back the address itself, which is
  // no file to read.
  std::optional<std::string> Cached(const std::string& url) {
    if (!Util::IsLoaderCacheExist(url)) return std::nullopt;
    return files::Read(Util::LoaderCacheCheck(url));
  }
  // An index of `count` entries of `size` bytes each, the first the oldest; the files are small.
  void WriteIndex(int count, int64_t size) {
    // The size is only claimed in the index while each file holds one byte, so a case can deal in
    // GiB without writing them. The lines run from old to new, the reverse of how the cache writes
    // them, so age has to come from the time field.
    std::string index;
    for (int i = 0; i < count; ++i) {
      const std::string url = "http://cdn/" + std::to_string(i);
      index += url + "|" + std::to_string(size) + "|" + std::to_string(kStart + i) + "\n";
      WriteFile("root/mb382905_loader_cache/" + LoaderCache::FileNameOf(url), "x");
    }
    WriteFile("root/mb382905_loader_cache/mb382905_loader_cache_config", index);
  }
  std::string Status() {
    Util::Notify("nb_status");
    return LastLine(LoggerLevel::INFO, "loader cache : ");
  }
  // Probes 0 to 19, more than any test here stores, and lists the hits by number and not by age.
  std::vector<std::string> Urls() {
    std::vector<std::string> urls;
    for (int i = 0; i < 20; ++i) {
      if (Util::IsLoaderCacheExist("http://cdn/" + std::to_string(i))) {
        urls.push_back(std::to_string(i));
      }
    }
    return urls;
  }

  std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
};

TEST_F(LoaderCacheTest, FileNamesKeepTheStemAndTheDigest) {
  // The stem ends at the last dot of the last path segment, with the query cut off first. The
  // digest covers the whole address, so icon.png?v=3 and icon.png?v=4 share a stem but not a file.
  // A question mark at the very start is not taken for a query.
  const std::string url = "http://cdn/img/icon.png?v=3";
  EXPECT_EQ(LoaderCache::FileNameOf(url), "icon_" + Util::MD532(url));
  EXPECT_EQ(LoaderCache::FileNameOf("http://cdn/a.b.c"), "a.b_" + Util::MD532("http://cdn/a.b.c"));
  EXPECT_EQ(LoaderCache::FileNameOf("http://cdn/dir/"), "_" + Util::MD532("http://cdn/dir/"));
  EXPECT_EQ(LoaderCache::FileNameOf("?x=1"), "?x=1_" + Util::MD532("?x=1"));

  const std::string longUrl = "http://cdn/" + std::string(300, 'n') + ".png";
  const std::string name = LoaderCache::FileNameOf(longUrl);
  // 222 bytes of stem, the underscore and 32 digits of digest make 255, the longest file name that
  // common file systems take. Shortening the stem and not the digest keeps long addresses apart.
  EXPECT_EQ(name.size(), 255u);
  EXPECT_TRUE(name.ends_with("n_" + Util::MD532(longUrl)));
  // Cut between characters, never inside one.
  const std::string wide = LoaderCache::FileNameOf("http://cdn/" + std::string(150, 'x') +
                                                   std::string(50, '\xC3') + "\xA9");
  EXPECT_LE(wide.size(), 255u);
}

TEST_F(LoaderCacheTest, StoresServesAndSurvivesClosing) {
  EXPECT_FALSE(Util::IsLoaderCachable());
  // A store into a closed cache is ignored, and asking for a file gives the address back
  // unchanged.
  Util::LoaderCacheNew("http://cdn/off", Bytes("ignored"));
  EXPECT_EQ(Util::LoaderCacheCheck("http://cdn/off"), "http://cdn/off");

  ASSERT_TRUE(Open());
  EXPECT_TRUE(Util::IsLoaderCachable());
  Util::LoaderCacheNew("http://cdn/a.png?v=1", Bytes("one"));
  clock->Advance(1);
  Util::LoaderCacheNew("http://cdn/a.png?v=2", Bytes("two"));
  clock->Advance(1);
  // The second store of v=1 replaces size and time in its line but does not move it to the front.
  Util::LoaderCacheNew("http://cdn/a.png?v=1", Bytes("newer"));
  EXPECT_EQ(Util::LoaderCacheCheck("http://cdn/a.png?v=1"), DataFile("http://cdn/a.png?v=1"));
  EXPECT_EQ(Cached("http://cdn/a.png?v=1"), "newer");
  EXPECT_EQ(Cached("http://cdn/a.png?v=2"), "two");
  // Newest first; a stored address keeps its place.
  EXPECT_EQ(files::Read(Index()),
            "http://cdn/a.png?v=2|3|1700000001000\n"
            "http://cdn/a.png?v=1|5|1700000002000\n");
  // Two data files and the index: the replaced bytes leave no extra file behind.
  EXPECT_EQ(files::List(Folder()).size(), 3u);

  Util::CloseLoaderCache();
  EXPECT_EQ(Status(), "loader cache : false");
  EXPECT_EQ(Cached("http://cdn/a.png?v=2"), std::nullopt);
  EXPECT_EQ(Util::LoaderCacheCheck("http://cdn/a.png?v=2"), "http://cdn/a.png?v=2");

  ASSERT_TRUE(Open());
  EXPECT_EQ(Cached("http://cdn/a.png?v=2"), "two");
  // 3 + 5 = 8 bytes, against 10 MiB and 5 MiB written out in bytes.
  EXPECT_THAT(Status(), HasSubstr("size : 8/10485760+5242880\ncount : 2"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LoaderCacheTest, OpeningEvictsTheOldestBeyondTheLimit) {
  // Eviction begins above capacity plus overLimit and goes on until the total is below the
  // capacity alone. Sixteen entries of 1 MiB exceed 10 + 5 and shrink to 9, since 10 would not be
  // below 10; fifteen do not exceed it and all stay. Five of 1024 MiB exceed 4096, and three
  // remain because four would still be above 4095.
  const struct {
    int count;
    int64_t size;
    uint32_t capacity, overLimit;
    std::vector<std::string> kept;
  } cases[] = {
      {16, kMiB, 10, 5, {"7", "8", "9", "10", "11", "12", "13", "14", "15"}},
      {15,
       kMiB,
       10,
       5,
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
      // In 32 bits, 4096 MiB was 0 and emptied the cache.
      {3, 1024 * kMiB, 4096, 0, {"0", "1", "2"}},
      {5, 1024 * kMiB, 4095, 1, {"2", "3", "4"}},
  };
  for (const auto& [count, size, capacity, overLimit, kept] : cases) {
    // Each case starts from an empty folder, or files of the case before would be counted as well.
    files::Remove(Path("root"));
    WriteIndex(count, size);
    ASSERT_TRUE(Open(capacity, overLimit));
    EXPECT_EQ(Urls(), kept) << count;
    // The extra one is the index; files of evicted entries must be gone too.
    EXPECT_EQ(files::List(Folder()).size(), kept.size() + 1);
  }
}

TEST_F(LoaderCacheTest, StoringNeverEvicts) {
  ASSERT_TRUE(Open(1, 0));
  // Twice the capacity, and still kept until the cache is next opened. The clock stands still, so
  // both entries have the same time and the order of storing decides that the big one is older.
  Util::LoaderCacheNew("http://cdn/big", Bytes(2 * kMiB, 'b'));
  Util::LoaderCacheNew("http://cdn/small", Bytes("s"));
  EXPECT_TRUE(Cached("http://cdn/big"));
  ASSERT_TRUE(Open(1, 0));
  EXPECT_FALSE(Cached("http://cdn/big"));
  EXPECT_EQ(Cached("http://cdn/small"), "s");
}

TEST_F(LoaderCacheTest, ADamagedIndexLineLosesOnlyItsOwnEntry) {
  WriteIndex(4, 1);
  // Entry 1 has a size that is no number and entry 2 lacks its time; 0 and 3 can be read.
  files::Write(Index(),
               "http://cdn/0|1|1\nhttp://cdn/1|one|2\nhttp://cdn/2|1\n"
               "http://cdn/3|1|3|later fields are ignored\n");
  WriteFile("root/mb382905_loader_cache/stray", "kept while the index is damaged");

  // False reports the damage, but the cache is open and serves the readable entries. Two bad lines
  // give a single log line.
  EXPECT_FALSE(Open());
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("open loader cache error : the index line")));
  EXPECT_EQ(Urls(), (std::vector<std::string>{"0", "3"}));
  // The index, four data files and the stray: nothing is deleted while the index cannot be fully
  // trusted, since an unlisted file may belong to a damaged line.
  EXPECT_EQ(files::List(Folder()).size(), 6u);

  // Storing writes the whole index anew without the damaged lines. The next opening finds it sound
  // and removes the files of 1 and 2 and the stray, which leaves the index and three data files.
  Util::LoaderCacheNew("http://cdn/4", Bytes("4"));
  EXPECT_TRUE(Open());
  EXPECT_EQ(Urls(), (std::vector<std::string>{"0", "3", "4"}));
  EXPECT_EQ(files::List(Folder()).size(), 4u);
  TakeErrors();
}

TEST_F(LoaderCacheTest, AStoreThatFailsKeepsTheOldBytes) {
  ASSERT_TRUE(Open());
  Util::LoaderCacheNew("http://cdn/a", Bytes("old"));
  Util::LoaderCacheNew("http://cdn/b", Bytes("other"));
  // The 5000 new bytes cannot fit under the limit of 1000, so the write fails partway and the file
  // in use must not have been touched. The action returns a value because the helper keeps its
  // result in a variable.
  WithFileSizeLimit(1000, [] {
    Util::LoaderCacheNew("http://cdn/a", Bytes(5000, 'n'));
    return true;
  });
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("add loader cache http://cdn/a error : ")));
  EXPECT_EQ(Cached("http://cdn/a"), "old");

  // A folder in the index's place: the store answers false and changes nothing.
  files::Remove(Index());
  // A folder of that name makes writing the index fail, whatever the user's permissions. The data
  // file must then stay as it was, or bytes and index would disagree.
  files::CreateFolders(Index());
  EXPECT_FALSE(Util::Notify<bool>("ni_loader_cache_new", "http://cdn/a", Bytes("new")));
  EXPECT_FALSE(Util::Notify<bool>("ni_loader_cache_new", "http://cdn/c", Bytes("c")));
  EXPECT_EQ(Cached("http://cdn/a"), "old");
  EXPECT_FALSE(Cached("http://cdn/c"));
  EXPECT_FALSE(Open());
  // An index that cannot be read says nothing about which files are unused, so the data files
  // stay.
  EXPECT_TRUE(files::IsFile(DataFile("http://cdn/b")));

  files::Remove(Index());
  // The failed opening left no entries, so both are stored again before the cache is reopened.
  Util::Notify<bool>("ni_loader_cache_new", "http://cdn/a", Bytes("old"));
  Util::Notify<bool>("ni_loader_cache_new", "http://cdn/b", Bytes("other"));
  ASSERT_TRUE(Open());
  EXPECT_EQ(Cached("http://cdn/a"), "old");
  EXPECT_EQ(Cached("http://cdn/b"), "other");
  TakeErrors();
}

TEST_F(LoaderCacheTest, AddressesThatTheIndexCannotHoldAreNotCached) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Util::Notify<bool>("ni_loader_cache_new", "http://cdn/a.png?v=\xC3\xA9", Bytes("e")));
  // Both are "?v=?" to the digest and have the same stem, so they would share one file.
  for (const std::string& url :
       {std::string("http://cdn/a|b"), std::string("http://cdn/a\nb"),
        std::string("http://cdn/a\0b", 14), std::string("http://cdn/a.png?v=\xC3\xBC")}) {
    // A bar and a line break separate fields and entries in the index, and a zero byte is refused
    // as well. The third address is given its length of 14, without which the string would end at
    // that byte. The last one differs from the stored address in one character only.
    EXPECT_FALSE(Util::Notify<bool>("ni_loader_cache_new", url, Bytes("x"))) << url;
  }
  EXPECT_FALSE(Util::Notify<bool>("ni_loader_cache_new", "http://cdn/null", base::Value()));
  // Four refused addresses and the null value, one line each and in that order, which the two
  // indexes below rely on.
  EXPECT_EQ(Errors().size(), 5u);
  EXPECT_THAT(Errors()[3], HasSubstr("its file belongs to http://cdn/a.png?v="));
  EXPECT_THAT(Errors()[4], HasSubstr("add loader cache http://cdn/null error : no bytes"));
  EXPECT_EQ(Cached("http://cdn/a.png?v=\xC3\xA9"), "e");
  EXPECT_FALSE(Cached("http://cdn/a.png?v=\xC3\xBC"));
  TakeErrors();
}

TEST_F(LoaderCacheTest, ClearingRemovesEntriesAndTheirFiles) {
  ASSERT_TRUE(Open());
  for (const char* url : {"http://cdn/a", "http://cdn/b", "http://cdn/c"}) {
    Util::LoaderCacheNew(url, Bytes(url));
  }
  Util::LoaderCacheClear("http://cdn/b");
  EXPECT_FALSE(Cached("http://cdn/b"));
  EXPECT_FALSE(files::IsFile(DataFile("http://cdn/b")));
  Util::LoaderCacheClear();
  // Clearing without an address empties the cache but leaves it in place: the folder stays, with
  // an index of no lines.
  EXPECT_EQ(files::List(Folder()), std::vector{Index()});
  EXPECT_EQ(files::Read(Index()), "");
}

TEST_F(LoaderCacheTest, ScriptsUseTheCache) {
  base::Types().Include(DescribeKq);
  script::State lua;
  // The folder's path is spliced in between two raw strings. `cached` is read before clearing and
  // the other two results after closing, when the address comes back as it was given.
  EXPECT_EQ(lua.DoString(R"(
    assert(kq.Util.OpenLoaderCache(')" +
                         Path("lua") + R"(', 10, 5))
    kq.Util.LoaderCacheNew('http://cdn/x', 'bytes')
    local cached = kq.Util.IsLoaderCacheExist('http://cdn/x')
    kq.Util.LoaderCacheClear()
    kq.Util.CloseLoaderCache()
    return tostring(cached) .. tostring(kq.Util.IsLoaderCachable()) ..
        kq.Util.LoaderCacheCheck('http://cdn/x'))"),
            base::Value("truefalsehttp://cdn/x"));
}

}  // namespace
