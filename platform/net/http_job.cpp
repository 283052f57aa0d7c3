/*
 * Turns one HttpRequest into a configured libcurl handle and gathers the answer into one
 * HttpResponse. Prepare sets the options and registers callbacks that carry this object's address,
 * so the job must not move or die while the transfer runs. The callbacks feed TakeHeader, TakeData
 * and the progress counters. Exceptions must not cross libcurl's C code, so Guarded keeps their
 * text in _callbackError and returns a value that stops the transfer. Finish or Fail then moves
 * the response into the transfer's result.
 */
#include "platform/net/http_job.h"

#include <algorithm>
#include <cmath>

#include "platform/base/system/clock.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"
#include "platform/net/curl_library.h"

namespace net {
namespace {

// The length 3 is explicit because the NUL would otherwise end the literal. A CR or LF inside a
// header would start a new header line.
bool HasControl(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// A positive time never becomes 0, which stands for no limit given: 0.0004 s is 0.4 ms and is
// raised to 1. The ceiling of 2e9 fits a 32-bit long.
long Milliseconds(double seconds) {
  return seconds > 0 ? static_cast<long>(std::clamp(seconds * 1000, 1.0, 2e9)) : 0;
}

int TraceText(CURL*, curl_infotype type, char* data, size_t size, void*) {
  if (type != CURLINFO_TEXT) return 0;
  std::string_view text(data, size);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (!text.empty()) Log::Info("[http] " + std::string(text));
  return 0;
}

}  // namespace

// Only what the library made is freed, so it is there.
void HttpJob::FreeHeaders(curl_slist* headers) { Curl().slistFreeAll(headers); }
void HttpJob::FreeHandle(CURL* handle) { Curl().easyCleanup(handle); }

HttpJob::HttpJob(HttpRequest request, HttpTransfer transfer)
    : _request(std::move(request)), _transfer(std::move(transfer)) {}

// easySetopt is variadic and converts nothing, so numbers must arrive as long or curl_off_t, hence
// 1L and 20L. libcurl copies most string options, which is why temporaries may be passed.
template <class T>
void HttpJob::Set(CURLoption option, T value) {
  const CURLcode code = Curl().easySetopt(_handle.get(), option, value);
  if (code != CURLE_OK) throw Error(Curl().easyStrerror(code));
}

template <class Action>
size_t HttpJob::Guarded(size_t onFailure, Action action) {
  try {
    // Each guarded callback counts as activity for HasStalled.
    _lastProgress = Clock::UptimeSeconds();
    return action();
  } catch (const std::exception& error) {
    _callbackError = error.what();
    return onFailure;
  }
}

CURL* HttpJob::Prepare() {
  const std::string scheme = ToLower(_request.url.substr(0, _request.url.find("://")));
  if ((scheme != "http" && scheme != "https") || HasControl(_request.url)) {
    throw Error("not an http or https address");
  }
  _handle.reset(Curl().easyInit());
  _lastProgress = Clock::UptimeSeconds();
  Set(CURLOPT_URL, ReplaceAll(_request.url, " ", "%20").c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, long{_request.followRedirects});
  Set(CURLOPT_MAXREDIRS, 20L);
  // Set even when empty: libcurl then uses no proxy at all, not even one named in the environment.
  Set(CURLOPT_PROXY, _request.proxy.c_str());
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name lookup that is no longer wanted
  Set(CURLOPT_BUFFERSIZE, 256L * 1024);
  Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(_request.connectTimeout));
  Set(CURLOPT_TIMEOUT_MS, Milliseconds(_request.timeout));
  if (_request.trace) {
    Set(CURLOPT_DEBUGFUNCTION, &TraceText);
    Set(CURLOPT_VERBOSE, 1L);
  }
  if (_request.idleReuseSeconds > 0) {
    // The option takes whole seconds, so 0.3 would round to 0; it becomes 1 instead.
    Set(CURLOPT_MAXAGE_CONN, std::max(1L, std::lround(_request.idleReuseSeconds)));
  }
  if (const std::string& file = Settings<NetSettings>().caFile; !file.empty()) {
    Set(CURLOPT_CAINFO, file.c_str());
  }
  if (const auto& signing = _request.signing) {
    Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signing->region + ":" + signing->service).c_str());
    Set(CURLOPT_USERNAME, signing->keyId.c_str());
    Set(CURLOPT_PASSWORD, signing->secret.c_str());
  }
  SetHeaders();
  SetBody();

  // The + before each lambda makes it a plain function pointer, as a variadic call needs. libcurl
  // passes an item size of 1, so the ignored parameter loses nothing. Returning a count other than
  // the one received fails the transfer, hence 0 on failure.
  Set(CURLOPT_HEADERDATA, this);
  Set(
      CURLOPT_HEADERFUNCTION, +[](char* line, size_t, size_t size, void* self) {
        auto& job = *static_cast<HttpJob*>(self);
        return job.Guarded(0, [&] { return job.TakeHeader({line, size}), size; });
      });
  Set(CURLOPT_WRITEDATA, this);
  Set(
      CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        auto& job = *static_cast<HttpJob*>(self);
        return job.Guarded(0, [&] { return job.TakeData({data, size}), size; });
      });
  // libcurl calls the progress function only when this is switched off.
  Set(CURLOPT_NOPROGRESS, 0L);
  Set(CURLOPT_XFERINFODATA, this);
  Set(
      CURLOPT_XFERINFOFUNCTION,
      +[](void* self, curl_off_t toReceive, curl_off_t, curl_off_t toSend, curl_off_t sent) {
        auto& job = *static_cast<HttpJob*>(self);
        HttpProgress& progress = *job._transfer._progress;
        progress.receiveTotal = toReceive;
        progress.sendTotal = toSend;
        // libcurl also calls this while nothing moves. Only a changed count renews the stall
        // clock, or a dead connection would never look stalled.
        if (progress.sent.exchange(sent) != static_cast<uint64_t>(sent)) {
          job._lastProgress = Clock::UptimeSeconds();
          if (const auto& report = job._request.onSendProgress) {
            const size_t failed = job.Guarded(1, [&] { return report(sent, toSend), size_t{0}; });
            if (failed) return 1;  // aborts the transfer with the callback's error
          }
        }
        return 0;
      });
  // The job still owns the handle, so the caller must take it out of the multi handle before
  // destroying the job.
  return _handle.get();
}

void HttpJob::SetHeaders() {
  auto add = [this](const std::string& line) {
    _headers.reset(Curl().slistAppend(_headers.release(), line.c_str()));
  };
  bool hasContentType = false;
  for (const auto& [name, value] : _request.headers) {
    if (name.empty() || Contains(name, ":") || HasControl(name) || HasControl(value)) {
      throw Error("a header holds a forbidden character");
    }
    hasContentType |= EqualsIgnoringCase(name, "Content-Type");
    // In libcurl's list "X-Name;" sends a header without a value, while "X-Name:" would remove it.
    add(value.empty() ? name + ";" : std::string(name).append(": ").append(value));
  }
  // A bare name removes a header that libcurl would add by itself. Not from a signed request:
  // the signature would cover the removed header as an empty one, which is never sent.
  if (!_request.signing) {
    if (!hasContentType) add("Content-Type:");
    add("Expect:");
  }
  // libcurl keeps the pointer and does not copy the list, so _headers has to last as long as the
  // transfer.
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void HttpJob::SetBody() {
  const std::string& method = _request.method;
  if (method == "GET") return;
  if (method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
  if (method != "POST" && method != "PUT") throw Error("unsupported HTTP method");

  Set(CURLOPT_POST, 1L);
  // Replaces only the method's name; the body is still sent the way a POST sends it.
  if (method == "PUT") Set(CURLOPT_CUSTOMREQUEST, "PUT");
  if (!_request.readBody) {
    // The explicit size lets the body hold NUL bytes. POSTFIELDS is not copied, so _request.body
    // must stay unchanged until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    return Set(CURLOPT_POSTFIELDS, _request.body.c_str());
  }
  // An absent size becomes the largest uint64_t and is cast back to -1, libcurl's mark for an
  // unknown length.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.bodySize.value_or(-1)));
  Set(CURLOPT_READDATA, this);
  Set(
      CURLOPT_READFUNCTION, +[](char* buffer, size_t, size_t room, void* self) {
        auto& job = *static_cast<HttpJob*>(self);
        // Returning 0 would mean the end of the body, and a cut-off upload would pass as complete.
        return job.Guarded(CURL_READFUNC_ABORT,
                           [&] { return job._request.readBody(buffer, room); });
      });
}

void HttpJob::TakeHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {  // each answer of a redirect chain starts afresh
    long status = 0;
    Curl().easyGetinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _response.statusLine = Trim(line);
    _response.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    _response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

void HttpJob::TakeData(std::string_view data) {
  _transfer._progress->received += data.size();
  // The body of a 404, say, reaches neither onData nor the file; it stays in memory if keepBody is
  // set.
  const bool wanted = _response.status / 100 == 2;
  if (wanted && _request.onData) _request.onData(data);
  if (wanted && !_request.saveTo.empty()) {
    File().Write(data);
  } else if (_request.keepBody) {
    _response.body += data;
  }
}

// Opened on first use, so an answer outside 2xx creates no writer.
files::AtomicWriter& HttpJob::File() { return _file ? *_file : _file.emplace(_request.saveTo); }

bool HttpJob::HasStalled() const {
  return _request.stallTimeout > 0 &&
         Clock::UptimeSeconds() - _lastProgress > _request.stallTimeout;
}

void HttpJob::ReadFacts() {
  // Prepare may have thrown before it made a handle, and Fail still comes through here.
  if (!_handle) return;
  const char* address = nullptr;
  Curl().easyGetinfo(_handle.get(), CURLINFO_PRIMARY_IP, &address);
  _response.serverAddress = address ? address : "";
  Curl().easyGetinfo(_handle.get(), CURLINFO_NAMELOOKUP_TIME, &_response.lookupSeconds);
  Curl().easyGetinfo(_handle.get(), CURLINFO_CONNECT_TIME, &_response.connectSeconds);
  Curl().easyGetinfo(_handle.get(), CURLINFO_TOTAL_TIME, &_response.totalSeconds);
}

void HttpJob::Finish(CURLcode code) {
  // An empty 2xx body never reached TakeData, so File opens the writer here and the empty file is
  // still committed.
  if (code == CURLE_OK && _response.status / 100 == 2 && !_request.saveTo.empty()) {
    Guarded(0, [this] { return File().Commit(false), 0; });
  }
  // Tested before the code, since libcurl would report only that a callback stopped it. This also
  // catches a failed Commit.
  if (!_callbackError.empty()) return Fail(HttpOutcome::Failed, _callbackError);
  if (code != CURLE_OK) {
    return Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed,
                Curl().easyStrerror(code));
  }
  ReadFacts();
  _response.outcome = HttpOutcome::Answered;
  _transfer._result.Succeed(std::move(_response));
}

void HttpJob::Fail(HttpOutcome outcome, const std::string& error) {
  // Drops the writer without a Commit, so a partial body does not become the requested file.
  _file.reset();
  ReadFacts();
  _response.outcome = outcome;
  _response.error = error;
  // Failures also go through Succeed: the task yields a response whose outcome tells them apart.
  _transfer._result.Succeed(std::move(_response));
}

}  // namespace net
