// An update of 200 bundles of 1 MB each from a CDN on loopback, frames run without sleeping,
// against the plainest way to do the same: libcurl fetching, hashing and saving the files seven at
// a time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "platform/base/data/random.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/hash128.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/manager.h"
#include "runtime/patch/patch_manager.h"
#include "runtime/runtime.h"

namespace {

namespace files = base::files;
namespace paths = base::paths;

constexpr int kBundles = 200;
// Must stay a multiple of 8: Cdn fills a bundle in 8-byte words, and the last copy would otherwise
// run past its end.
constexpr size_t kBundleSize = 1 << 20;

// Sixteen characters of the hash's text, from the ninth on. Bundles and lists carry them in their
// file names, so a name follows its content.
std::string SignOf(std::string_view bytes) {
  return engine::Hash128::Of(bytes).ToString().substr(8, 16);
}

// The package holds older versions of every bundle, the CDN the new ones. Made once.
struct Cdn {
  struct Bundle {
    std::string signedName;
    engine::Hash128 hash;
  };

  Cdn() {
    root = (std::filesystem::temp_directory_path() / "hot_update_bench").string();
    // The folder's name is fixed, so an earlier run's files may still be in it.
    files::Remove(root);
    const std::string cdnFolder = paths::Join(root, "cdn/AssetBundles/Android");
    const std::string packageFolder = paths::Join(root, "package/AssetBundles");
    files::CreateFolders(cdnFolder);
    files::CreateFolders(packageFolder);
    std::string newer, older;
    // A constant seed, so that each run serves the same bytes under the same names.
    base::Random random(7);
    for (int i = 0; i < kBundles; ++i) {
      const std::string name = "ui_bundle" + std::to_string(i);
      std::string bytes(kBundleSize, '\0');
      for (size_t at = 0; at < bytes.size(); at += 8) {
        const uint64_t word = random.NextBits();
        std::memcpy(bytes.data() + at, &word, 8);
      }
      const engine::Hash128 hash = engine::Hash128::Of(bytes);
      bundles.push_back({name + "-" + SignOf(bytes), hash});
      files::Write(paths::Join(cdnFolder, bundles.back().signedName), bytes);
      newer += name + "|" + hash.ToString() + "|" + std::to_string(bytes.size()) + "\n";
      // The hash of the name stands in for an older bundle's, so each entry differs from the newer
      // list's. Only the list goes into the package, no bundles.
      older += name + "|" + engine::Hash128::Of(name).ToString() + "|1\n";
    }
    // Taken once the list is complete, as the file's name must match all of its text.
    configSign = SignOf(newer);
    files::Write(paths::Join(cdnFolder, "AssetBundleFiles-" + configSign + ".txt"), newer);
    const std::string olderSign = SignOf(older), remoteSign = SignOf("");
    files::Write(paths::Join(packageFolder, "AssetBundleFiles-" + olderSign + ".txt"), older);
    files::Write(paths::Join(packageFolder, "AssetBundleRemoteFiles-" + remoteSign + ".txt"), "");
    files::Write(paths::Join(packageFolder, "AssetBundleBuildInfo.txt"),
                 "1|" + olderSign + "|" + remoteSign);

    // httplib ties a worker to a connection while it is kept alive, so there are more workers than
    // the seven transfers PlainCurl runs at once.
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.set_mount_point("/", paths::Join(root, "cdn"));
    // Bound before the thread starts, so the port is known when the address is put together.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
  }

  std::string root, address, configSign;
  std::vector<Bundle> bundles;
  httplib::Server server;
  std::thread thread;
};

Cdn& TheCdn() {
  // Never deleted, as destroying a thread that still runs would end the program through
  // std::terminate.
  static Cdn* cdn = new Cdn();  // serves until the program ends
  return *cdn;
}

// Called with the timing paused. What the last iteration wrote, and whatever else waits to be
// written back, reaches the disk first, so that neither side pays for the other's writes, nor for
// an earlier benchmark's.
std::string FreshDataFolder(const Cdn& cdn) {
  const std::string data = paths::Join(cdn.root, "data");
  files::Remove(data);
  files::CreateFolders(data);
  // syncfs flushes the whole file system behind a descriptor, and the folder's own will do. If it
  // cannot be opened, the run goes on without the flush.
  const int folder = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::syncfs(folder);
    ::close(folder);
  }
  return data;
}

// The flag is set by a callback that runs within these frames; the loop returns only once that has
// happened.
void RunFramesUntil(const bool& done) {
  while (!done) engine::RunFrame(1.0 / 60);
}

void PatchDownloads(benchmark::State& state) {
  Cdn& cdn = TheCdn();
  // Done once in the process, since the library may call this function several times to settle the
  // iteration count.
  static const bool described = [] {
    base::Types().Include(Framework::DescribeRuntime);
    return true;
  }();
  (void)described;
  for (auto _ : state) {
    state.PauseTiming();
    // The figures are the program's only output; a line per file would drown them.
    base::Log::SetSink([](const base::LogEntry& entry) {
      if (entry.level != base::LogLevel::Info) std::fprintf(stderr, "%s\n", entry.text.c_str());
    });
    auto& device = base::Settings<engine::DeviceSettings>();
    // Emptied for each iteration, so that none starts with bundles an earlier one saved.
    device.persistentDataPath = FreshDataFolder(cdn);
    device.streamingDataPath = paths::Join(cdn.root, "package");
    auto patch = engine::SceneObject::Create("boot")
                     ->AddComponent<Framework::Manager>()
                     ->AddComponent<Framework::PatchManager>();
    // Run to its end while the timing is paused: the figure covers the list and the bundles, not
    // the start-up.
    const engine::Routine initialize = patch->StartRoutine(patch->Initialize());
    while (initialize) engine::RunFrame(1.0 / 60);
    state.ResumeTiming();

    // The callbacks write to these by reference, so both waits must end before they go out of
    // scope.
    bool listed = false, updated = false, succeeded = false;
    patch->InitializeParams(cdn.address, cdn.configSign, "", false, false);
    patch->LoadPatchManifest(base::Function([&](bool, double) { listed = true; }));
    RunFramesUntil(listed);
    // Both flags are set in one callback, so `succeeded` holds the result by the time the wait
    // ends.
    patch->UpdatePatch(base::Function([&](bool ok) { updated = true, succeeded = ok; }), {});
    RunFramesUntil(updated);

    state.PauseTiming();
    base::ResetProcess();
    state.ResumeTiming();
    if (!succeeded) {
      // This only marks the run as failed; leaving the loop is up to the break.
      state.SkipWithError("the update failed");
      break;
    }
  }
}

// One file: written and hashed as it arrives, then renamed into place once its hash is right.
struct Fetch {
  CURL* easy = nullptr;
  FILE* file = nullptr;
  EVP_MD_CTX* digest = nullptr;
  std::string temporary, path;
  engine::Hash128 expected;

  // curl compares the returned number with the bytes it passed and aborts the transfer if they
  // differ, so a short write to disk fails the file. fwrite counts items, hence the product.
  static size_t Take(char* data, size_t size, size_t count, void* self) {
    auto* fetch = static_cast<Fetch*>(self);
    EVP_DigestUpdate(fetch->digest, data, size * count);
    return std::fwrite(data, size, count, fetch->file) * size;
  }
};

void PlainCurl(benchmark::State& state) {
  Cdn& cdn = TheCdn();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = FreshDataFolder(cdn);
    state.ResumeTiming();

    CURLM* multi = curl_multi_init();
    // Sized at once and never grown: curl holds pointers to the elements, which a reallocation
    // would leave dangling.
    std::vector<Fetch> fetches(cdn.bundles.size());
    size_t next = 0, finished = 0, good = 0;
    // Uses up one index of `next`, so callers must see that a bundle is left.
    auto start = [&] {
      Fetch& fetch = fetches[next];
      const Cdn::Bundle& bundle = cdn.bundles[next++];
      fetch.path = paths::Join(folder, bundle.signedName);
      fetch.temporary = fetch.path + ".part";
      fetch.file = std::fopen(fetch.temporary.c_str(), "wb");
      fetch.digest = EVP_MD_CTX_new();
      EVP_DigestInit_ex(fetch.digest, EVP_sha256(), nullptr);
      fetch.expected = bundle.hash;
      fetch.easy = curl_easy_init();
      const std::string url = cdn.address + "/AssetBundles/Android/" + bundle.signedName;
      curl_easy_setopt(fetch.easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(fetch.easy, CURLOPT_WRITEFUNCTION, &Fetch::Take);
      curl_easy_setopt(fetch.easy, CURLOPT_WRITEDATA, &fetch);
      curl_easy_setopt(fetch.easy, CURLOPT_PRIVATE, &fetch);
      curl_multi_add_handle(multi, fetch.easy);
    };
    while (next < 7) start();
    // Each finished file starts another, so seven stay under way until the 200th starts, when 193
    // are done. Failed files count as finished too, or the loop would not end.
    while (finished < fetches.size()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      // Sleeps until a socket has something to do, 100 ms at most, instead of spinning.
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Fetch* fetch = nullptr;
        // The message names only the curl handle; the pointer stored with CURLOPT_PRIVATE leads
        // back to its Fetch.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &fetch);
        unsigned char sha256[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(fetch->digest, sha256, &length);
        EVP_MD_CTX_free(fetch->digest);
        // Closed before the rename, so that buffered bytes are written out before the file gets
        // its final name.
        std::fclose(fetch->file);
        engine::Hash128 hash;
        // SHA-256 gives 32 bytes, of which only the leading ones that fit a Hash128 are compared.
        std::memcpy(hash.bytes.data(), sha256, hash.bytes.size());
        // Without CURLOPT_FAILONERROR curl reports a 404 as CURLE_OK too; the hash is what refuses
        // such a body.
        if (message->data.result == CURLE_OK && hash == fetch->expected) {
          std::rename(fetch->temporary.c_str(), fetch->path.c_str());
          ++good;
        }
        // Out of the multi handle before its cleanup, as libcurl requires. The message is not
        // valid after this, so its result is read above.
        curl_multi_remove_handle(multi, fetch->easy);
        curl_easy_cleanup(fetch->easy);
        ++finished;
        if (next < fetches.size()) start();
      }
    }
    curl_multi_cleanup(multi);
    // One bad file spoils the figure, which would otherwise stand for less work than the update
    // does.
    if (good != fetches.size()) state.SkipWithError("a file did not arrive whole");
  }
}

}  // namespace

BENCHMARK(PatchDownloads)->Name("hot_update");
BENCHMARK(PlainCurl)->Name("hot_update/reference");
