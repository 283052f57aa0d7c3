/*
 * Carries out one request, by HTTP or from a local file, and records how it ended. Send checks the
 * settings and starts Run, which picks Exchange or ReadFile by the scheme, decodes a picture if
 * one was asked for, and passes an Outcome to Finish. Until then the getters show an unfinished
 * request, and the progress methods look at the running transfer. Failures after Send travel as
 * text and flags in the Outcome, not as exceptions.
 */
#include "platform/engine/web/web_request.h"

#include <algorithm>

#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
const char* const kMethods[] = {"GET", "HEAD", "POST", "PUT"};

enum class Source { Http, File, Unknown };

Source SourceOf(std::string_view url) {
  const size_t separator = url.find("://");
  if (separator == url.npos) return Source::File;  // a bare path
  // Schemes match in any case, so "HTTP" counts as "http"; "ftp" ends up as Unknown.
  const std::string scheme = ToLower(url.substr(0, separator));
  if (scheme == "http" || scheme == "https") return Source::Http;
  return scheme == "file" ? Source::File : Source::Unknown;
}

// "file:///a/b%20c" and "file://localhost/a/b%20c" are "/a/b c"; a bare path stays as it is.
std::string LocalPath(std::string_view url) {
  if (!ToLower(url.substr(0, kFileScheme.size())).starts_with(kFileScheme)) {
    return std::string(url);
  }
  std::string_view rest = url.substr(kFileScheme.size());
  // Tests ten characters but removes nine, so that the slash stays and "localhost/a" becomes "/a".
  if (ToLower(rest.substr(0, 10)) == "localhost/") rest.remove_prefix(9);
  return DecodePercent(rest);
}

float Fraction(uint64_t done, uint64_t total) {
  // A total of 0 means the size is not known. The cap covers a count above the total: 120 of 100
  // gives 1.
  return total == 0 ? 0.0f : std::min(1.0f, static_cast<float>(done) / static_cast<float>(total));
}

}  // namespace

struct WebRequest::Outcome {
  bool networkError = false, timedOut = false;
  int status = 0;
  std::string error;
  net::HttpHeaders headers;
  Bytes data;
};

WebRequest::WebRequest(std::string url, std::string method)
    : url(std::move(url)), method(std::move(method)) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  return std::make_shared<WebRequest>(url);
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) {
  return std::make_shared<WebRequest>(url, "HEAD");
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const Bytes& body) {
  auto request = std::make_shared<WebRequest>(url, "POST");
  request->body = body;
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, const Bytes& body) {
  // Post fills in the body; only the method differs.
  auto request = Post(url, body);
  request->method = "PUT";
  return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(const std::string& url) {
  auto request = Get(url);
  request->_decodesTexture = true;
  return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (_sent) throw ArgumentError("the request has been sent");
  // Names are compared without case, so setting "accept" replaces an earlier "Accept".
  std::erase_if(_requestHeaders,
                [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
  _requestHeaders.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
  for (const auto& [key, value] : _responseHeaders) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

Task<> WebRequest::Send() {
  // The checks run before _sent is set, so a request refused for its method or time-out can be
  // corrected and sent.
  if (_sent) throw ArgumentError("a request is sent only once");
  if (std::ranges::find(kMethods, method) == std::end(kMethods)) {
    throw ArgumentError("unsupported method '" + method + "'");
  }
  if (timeout < 0) throw ArgumentError("a time-out cannot be negative");
  _sent = true;
  // Run holds a shared pointer to the request, which keeps it alive until the task ends. The task
  // is stored so that Completion can return it again.
  return *(_completion = Run(Shared(this)));
}

Task<> WebRequest::Completion() const {
  if (!_completion) throw ArgumentError("the request has not been sent");
  return *_completion;
}

void WebRequest::Abort() {
  // The flag covers the times when there is no transfer to stop: before Send, and while a file is
  // read.
  _abortRequested = true;
  if (_transfer) _transfer->Abort();
}

Task<> WebRequest::Run(std::shared_ptr<WebRequest> self) {
  const int sentIn = Time::FrameNumber();
  Outcome outcome;
  switch (SourceOf(self->url)) {
    case Source::Http:
      outcome = co_await self->Exchange();
      break;
    case Source::File:
      outcome = co_await self->ReadFile(LocalPath(self->url));
      break;
    case Source::Unknown:
      outcome.error = "unsupported protocol";
      break;
  }
  // An answer of 400 or more already has an error text, so its body is not decoded.
  if (self->_decodesTexture && outcome.error.empty()) {
    // The address's file name, without a query and without its extension.
    std::string_view file = self->url;
    // npos is the largest value, so the smaller result is the first mark found, or the whole text
    // if there is none: "a/cat.png?v=2" becomes "a/cat.png" and the name "cat".
    file = file.substr(0, std::min(file.find('?'), file.find('#')));
    const std::string name = paths::Stem(file);
    // On this thread, like every other picture: the decoder keeps its error text in storage of
    // the calling thread that a pool thread would never give back.
    try {
      self->_texture = Texture2D::Decode(outcome.data, name);
    } catch (const std::exception& error) {
      outcome.error = error.what();
    }
  }
  // An unknown scheme gets here without having waited for anything; a slow answer needs no extra
  // frame.
  if (Time::FrameNumber() == sentIn) co_await NextFrame();
  self->Finish(std::move(outcome));
}

Task<WebRequest::Outcome> WebRequest::Exchange() {
  _transfer = net::HttpTransfer::Start({
      .url = url,
      .method = method,
      .headers = _requestHeaders,
      .body = body,
      .timeout = static_cast<double>(timeout),
      .followRedirects = followRedirects,
  });
  // Catches an Abort that came before the transfer existed.
  if (_abortRequested) _transfer->Abort();
  const net::HttpResponse response = co_await _transfer->Response();
  Outcome outcome{.headers = response.headers, .data = response.body};
  if (response.outcome != net::HttpOutcome::Answered) {
    outcome.networkError = true;
    outcome.timedOut = response.outcome == net::HttpOutcome::TimedOut;
    outcome.error = response.error;
  } else {
    outcome.status = response.status;
    // Still an answer, so status, headers and body are kept and networkError stays false. Without
    // a status line the text is, for example, "HTTP 404".
    if (response.status >= 400) {
      outcome.error = response.statusLine.empty() ? "HTTP " + std::to_string(response.status)
                                                  : response.statusLine;
    }
  }
  co_return outcome;
}

Task<WebRequest::Outcome> WebRequest::ReadFile(std::string path) {
  Outcome outcome;
  if (method != "GET" && method != "HEAD") {
    outcome.error = "a file can only be read, not sent a " + method;
    co_return outcome;
  }
  const bool wanted = method == "GET";
  try {
    // The pool gets copies of the path and the flag and does not touch the request. HEAD checks
    // that the file exists but reads nothing.
    outcome.data = co_await RunOnPool([path, wanted] {
      if (!files::IsFile(path)) throw FileError(path + ": no such file");
      return wanted ? files::Read(path) : Bytes();
    });
    outcome.status = 200;
  } catch (const base::Error& error) {
    outcome.networkError = true;
    outcome.error = error.what();
  }
  // A read cannot be stopped halfway, so its result is thrown away here; status and data return to
  // 0 and empty.
  if (_abortRequested) outcome = {.networkError = true, .error = "aborted"};
  co_return outcome;
}

// Moves the outcome into the fields that the getters read. _done is set last, when all of them are
// filled.
void WebRequest::Finish(Outcome outcome) {
  _networkError = outcome.networkError;
  _timedOut = outcome.timedOut;
  _status = outcome.status;
  _error = std::move(outcome.error);
  _responseHeaders = std::move(outcome.headers);
  _data = std::move(outcome.data);
  _transfer.reset();
  _done = true;
}

float WebRequest::DownloadProgress() const {
  // A finished request reports 1 even if it failed.
  if (_done) return 1;
  if (!_transfer) return 0;
  const auto& progress = _transfer->Progress();
  return Fraction(progress.received, progress.receiveTotal);
}

float WebRequest::UploadProgress() const {
  if (_done) return 1;
  if (!_transfer) return 0;
  const auto& progress = _transfer->Progress();
  return Fraction(progress.sent, progress.sendTotal);
}

uint64_t WebRequest::DownloadedBytes() const {
  // The transfer is gone by now, so the count comes from the body that was kept.
  if (_done) return _data.size();
  return _transfer ? _transfer->Progress().received.load() : 0;
}

}  // namespace engine
