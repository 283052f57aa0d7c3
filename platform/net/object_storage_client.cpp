/*
 * Puts one object into a store over HTTP, in three stages. The caller's thread builds the address
 * and checks the credential's expiry, a pool thread gathers the body and fills in the request to
 * sign, and the response's completion chooses the callback. Each stage owns what it uses by copy
 * or move, so the client may be destroyed before the answer comes.
 */
#include "platform/net/object_storage_client.h"

#include <chrono>

#include "platform/base/system/files.h"
#include "platform/base/tasks/threads.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"
#include "platform/net/http_client.h"

namespace net {
namespace {

// Compares ASCII ranges, so the locale has no say and bytes from 0x80 up are encoded: a UTF-8 é
// becomes %C3%A9.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

// The byte must be unsigned, or a high one would index outside the digits. A space, 0x20, gives
// "%20".
std::string Percent(unsigned char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {'%', kDigits[c >> 4], kDigits[c & 15]};
}

// system_clock counts from the Unix epoch, the scale of expiredTime, so the two compare directly.
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ObjectStorageClient::ObjectStorageClient(ObjectStorageConfig config, SessionCredential credential)
    : _config(std::move(config)), _credential(std::move(credential)) {}

bool ObjectStorageClient::IsHostLabel(const std::string& text) {
  // The empty test comes first because front() and back() need a character. 63 is the DNS limit
  // for a label.
  if (text.empty() || text.size() > 63 || text.front() == '-' || text.back() == '-') return false;
  for (const unsigned char c : text) {
    const bool fits =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!fits) return false;
  }
  return true;
}

std::string ObjectStorageClient::EncodeKey(const std::string& key) {
  std::string encoded;
  for (const std::string& segment : Split(key, '/')) {
    if (!encoded.empty() || key.starts_with('/')) encoded += '/';
    // Dots are unreserved, so a segment ".." would otherwise go out as a bare step up the path. It
    // becomes "%2E%2E", while "a..b" keeps its dots.
    const bool dots = !segment.empty() && segment.find_first_not_of('.') == std::string::npos;
    for (const unsigned char c : segment) {
      encoded += IsUnreserved(c) && !dots ? std::string(1, static_cast<char>(c)) : Percent(c);
    }
  }
  return encoded;
}

std::string ObjectStorageClient::Address(const ObjectStorageConfig& config,
                                         const std::string& bucket, const std::string& key) {
  if (!IsHostLabel(bucket)) throw Error("the bucket is no host-name label");
  if (!IsHostLabel(config.region)) throw Error("the region is no host-name label");
  if (config.endpoint.empty()) throw Error("no object-storage address is set");
  if (!Contains(config.endpoint, "{key}")) throw Error("the address pattern has no {key}");
  // Plain HTTP is for the development server on this machine only.
  const bool loopback = config.endpoint.starts_with("http://127.0.0.1:") ||
                        config.endpoint.starts_with("http://localhost:");
  if (config.https && !config.endpoint.starts_with("https://") && !loopback) {
    throw Error("the address pattern is not https");
  }
  std::string address = ReplaceAll(config.endpoint, "{bucket}", bucket);
  address = ReplaceAll(address, "{region}", config.region);
  address = ReplaceAll(address, "{appID}", EncodeKey(config.appId));
  // The key goes in last, so that its text is never read as a placeholder.
  std::string encodedKey = EncodeKey(key);
  if (encodedKey.starts_with('/')) encodedKey.erase(0, 1);
  return ReplaceAll(address, "{key}", encodedKey);
}

void ObjectStorageClient::PutObjectAsync(PutObjectRequest request, OnSuccess onSuccess,
                                         OnFailure onFailure) const {
  std::string address;
  try {
    address = Address(_config, request.bucket, request.key);
    // An expiredTime of 0 or less skips the check; a credential whose last second is now counts as
    // expired.
    if (_credential.expiredTime > 0 && _credential.expiredTime <= NowSeconds()) {
      throw Error("the temporary credentials have expired");
    }
  } catch (const std::exception& error) {
    // Posted, not called, so that the callback never runs inside the caller's own call. The text
    // is copied because the exception ends with this block.
    return base::PostToPool([onFailure = std::move(onFailure), text = std::string(error.what())] {
      onFailure(text, std::nullopt);
    });
  }
  // Reading a file and hashing the body are no work for the caller's thread.
  base::PostToPool([config = _config, credential = _credential, request = std::move(request),
                    address = std::move(address), onSuccess = std::move(onSuccess),
                    onFailure = std::move(onFailure)]() mutable {
    Send(config, credential, std::move(request), std::move(address), std::move(onSuccess),
         std::move(onFailure));
  });
}

void ObjectStorageClient::Send(const ObjectStorageConfig& config,
                               const SessionCredential& credential, PutObjectRequest request,
                               std::string address, OnSuccess onSuccess, OnFailure onFailure) {
  HttpRequest put{.url = std::move(address), .method = "PUT"};
  try {
    // A file path wins over `data` when both are set.
    put.body =
        request.filePath ? base::Bytes(files::Read(*request.filePath)) : std::move(request.data);
  } catch (const std::exception& error) {
    // Called directly, since this already runs on the pool.
    return onFailure(std::string(error.what()), std::nullopt);
  }
  put.headers = {{"Content-Type", "application/octet-stream"}};
  if (!credential.sessionToken.empty()) {
    put.headers.emplace_back("x-amz-security-token", credential.sessionToken);
  }
  put.signing =
      HttpRequest::Signing{config.region, "s3", credential.secretId, credential.secretKey};
  put.connectTimeout = config.connectTimeout;
  put.timeout = config.timeout;
  put.keepBody = true;
  put.followRedirects = false;  // a signed request goes where it was signed for, or nowhere
  if (request.onProgress) {
    put.onSendProgress = [report = std::move(request.onProgress)](uint64_t sent, uint64_t total) {
      report(sent, total);
    };
  }
  const Task<HttpResponse> response = Fetch(std::move(put));
  // The callback holds its own copy of the task, because the local one is gone when the answer
  // comes.
  response.OnDone([response, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    const HttpResponse& answer = response.Result();
    if (answer.outcome != HttpOutcome::Answered) return onFailure(answer.error, std::nullopt);
    // Any status is the store's answer; the caller judges it.
    onSuccess(answer.status);
  });
}

}  // namespace net
