// libcurl, opened by the HTTP client's I/O thread when the first transfer needs it rather than
// when the program starts: with the libraries that it needs in turn, it would be a fifth of all
// that the program loads and links before its first frame. Private to the HTTP client.
#pragma once

#include <curl/curl.h>

namespace net {

// The calls that the HTTP client makes, by the names of libcurl's functions without "curl_".
struct CurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_setopt) multiSetopt;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_cleanup) multiCleanup;
};

// Loads and initialises the library on the first call. Throws, on that call and every later
// one, an error saying why when it cannot be had.
const CurlLibrary& Curl();

}  // namespace net
