/*
 * Loads libcurl at run time and hands out its functions as a table of typed pointers. Curl runs
 * Open on its first call and keeps either the table or the failure's text, so the outcome is
 * settled once for the process. Open looks up each function through Resolve and starts the library
 * before the table is returned.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <string>
#include <variant>

#include "platform/base/types/errors.h"

namespace net {
namespace {

// The interface that the headers describe; its number has stayed the same since 2006.
constexpr const char* kLibraryFile = "libcurl.so.4";

// The pointer type comes from the field passed in, and the compiler cannot check it against the
// name, so the two must be kept matching by hand.
template <class Function>
void Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw base::Error(std::string(kLibraryFile) + " has no " + name);
}

CurlLibrary Open() {
  // Never closed: libcurl and its TLS library keep state for the rest of the process.
  void* library = dlopen(kLibraryFile, RTLD_LAZY | RTLD_LOCAL);
  if (!library) throw base::Error(std::string("the HTTP library did not load: ") + dlerror());
  CurlLibrary curl{};
  Resolve(library, "curl_easy_init", curl.easyInit);
  Resolve(library, "curl_easy_setopt", curl.easySetopt);
  Resolve(library, "curl_easy_getinfo", curl.easyGetinfo);
  Resolve(library, "curl_easy_strerror", curl.easyStrerror);
  Resolve(library, "curl_easy_cleanup", curl.easyCleanup);
  Resolve(library, "curl_slist_append", curl.slistAppend);
  Resolve(library, "curl_slist_free_all", curl.slistFreeAll);
  Resolve(library, "curl_multi_init", curl.multiInit);
  Resolve(library, "curl_multi_setopt", curl.multiSetopt);
  Resolve(library, "curl_multi_add_handle", curl.multiAddHandle);
  Resolve(library, "curl_multi_remove_handle", curl.multiRemoveHandle);
  Resolve(library, "curl_multi_perform", curl.multiPerform);
  Resolve(library, "curl_multi_poll", curl.multiPoll);
  Resolve(library, "curl_multi_wakeup", curl.multiWakeup);
  Resolve(library, "curl_multi_info_read", curl.multiInfoRead);
  Resolve(library, "curl_multi_cleanup", curl.multiCleanup);
  // decltype takes only the type from the header and leaves no link-time reference to libcurl.
  decltype(&curl_global_init) globalInit = nullptr;
  Resolve(library, "curl_global_init", globalInit);
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw base::Error("the HTTP library did not start");
  }
  return curl;
}

}  // namespace

const CurlLibrary& Curl() {
  // The language runs this initialiser once, with other threads waiting for it. The error is
  // caught and stored because an initialiser that throws would run again on the next call.
  static const std::variant<CurlLibrary, std::string> opened =
      []() -> std::variant<CurlLibrary, std::string> {
    try {
      return Open();
    } catch (const std::exception& error) {
      return error.what();
    }
  }();
  if (const auto* failure = std::get_if<std::string>(&opened)) throw base::Error(*failure);
  return std::get<CurlLibrary>(opened);
}

}  // namespace net
