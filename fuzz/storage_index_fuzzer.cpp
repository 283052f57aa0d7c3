// Any bytes as the blob storage's index: opening never fails worse than answering false, a write
// after it succeeds, and the next opening still finds every blob that the first one found.
#include "fuzz/index_fuzzing.h"
#include "kq/crypto/hash_util.h"
#include "kq/storage/mstorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace index_fuzzing;
  const std::string& root = Root();
  LayOut(root + "/mb382905_storage", "mb382905_storage_config",
         std::string_view(reinterpret_cast<const char*>(data), size),
         [](const std::string& name) { return kq::Util::MD532(name); });

  kq::Util::InitStorage(root);
  const auto storage = kq::Util::Instance<kq::MStorage>();
  const std::vector<std::string> found = storage->names;
  Require(kq::Util::WriteStorage("fuzz", base::Bytes("written")));
  Require(kq::Util::InitStorage(root));
  Require(kq::Util::ReadStorage("fuzz") == base::Bytes("written"));
  for (const std::string& name : found) Require(storage->nameMap.contains(name));
  return 0;
}
