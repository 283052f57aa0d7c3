// One request that scripts and routines send and then watch frame by frame: an HTTP exchange over
// the HTTP client, or the reading of a local file given as a "file://" address or a bare path.
//
//   auto request = WebRequest::Get(url);
//   co_await request->Send();
//   if (request->IsNetworkError() || request->IsHttpError()) Log::Warning(request->Error());
//
// A request is done no earlier than the frame after the one in which it was sent, however fast
// the answer was, so that a script always sees it running once. Make one with make_shared (or
// the static makers): a running request keeps itself alive. Main thread only.
#pragma once

#include <optional>

#include "platform/base/tasks/task.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/routine.h"
#include "platform/net/http_client.h"

namespace engine {

class WebRequest : public Object, public Awaitable {
 public:
  WebRequest() = default;
  explicit WebRequest(std::string url, std::string method = "GET");

  static std::shared_ptr<WebRequest> Get(const std::string& url);
  static std::shared_ptr<WebRequest> Head(const std::string& url);
  static std::shared_ptr<WebRequest> Post(const std::string& url, const Bytes& body);
  static std::shared_ptr<WebRequest> Put(const std::string& url, const Bytes& body);
  // A GET of a PNG or JPEG picture, decoded into Texture() once it has come.
  // A body that is no such picture fails the request with the decoder's text (and neither flag).
  static std::shared_ptr<WebRequest> GetTexture(const std::string& url);

  // What may be changed until the request is sent.
  std::string url;
  std::string method = "GET";  // GET, HEAD, POST or PUT; a file is only read by GET or HEAD
  Bytes body;                  // sent raw, with no Content-Type unless a header gives one
  int timeout = 0;             // whole seconds for the whole exchange; 0 waits as long as it takes
  bool followRedirects = true;

  // Replaces an earlier value of the same name. CR, LF or NUL fails the request.
  void SetRequestHeader(const std::string& name, const std::string& value);

  // Starts it; a request is sent once. The task ends when IsDone() turns true and never fails:
  // every end is told by the flags below.
  Task<> Send();
  Task<> Completion() const override;
  // Ends a running request as a network error with the text "aborted". Before Send, the request
  // will end that way as soon as it is sent.
  void Abort();

  bool IsSent() const { return _sent; }
  bool IsDone() const { return _done; }
  // No answer came: the host could not be reached, the time ran out, the file could not be read,
  // or the request was aborted.
  bool IsNetworkError() const { return _networkError; }
  // The network error of a request whose `timeout` ran out.
  bool IsTimedOut() const { return _timedOut; }
  // An answer came with a status of 400 or more.
  bool IsHttpError() const { return _status >= 400; }
  // Empty when neither flag is set, except for a request that could not be made at all (an
  // unknown scheme, a body for a file) or a picture that could not be decoded, which has a text
  // and neither flag.
  const std::string& Error() const { return _error; }
  int ResponseCode() const { return _status; }  // 200 for a file that was read
  std::optional<std::string> GetResponseHeader(const std::string& name) const;
  const net::HttpHeaders& ResponseHeaders() const { return _responseHeaders; }

  // The body of the answer, whatever its status, once done.
  const Bytes& Data() const { return _data; }
  // The picture of a texture request that succeeded; null otherwise.
  const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
  // From 0 to 1. While the size of the answer is unknown it stays 0 until the end.
  float DownloadProgress() const;
  float UploadProgress() const;
  uint64_t DownloadedBytes() const;

  std::string ToString() const override { return method + " " + url; }

  static void Describe(Registry& types);

 private:
  struct Outcome;
  static Task<> Run(std::shared_ptr<WebRequest> self);
  Task<Outcome> Exchange();
  Task<Outcome> ReadFile(std::string path);
  void Finish(Outcome outcome);

  net::HttpHeaders _requestHeaders;
  bool _sent = false, _done = false, _abortRequested = false, _decodesTexture = false;
  std::optional<net::HttpTransfer> _transfer;
  std::optional<Task<>> _completion;

  bool _networkError = false, _timedOut = false;
  int _status = 0;
  std::string _error;
  net::HttpHeaders _responseHeaders;
  Bytes _data;
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine
