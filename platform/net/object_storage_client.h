// A client of an S3-style object store: a PUT of one object, signed with signature version 4 and
// temporary credentials (the session token travels in a signed header). The signature carries the
// time of sending, and the store takes it for 15 minutes around its own clock. The store's address
// comes from a pattern with the placeholders {bucket}, {appID}, {region} and {key}, such as
// "https://{bucket}-{appID}.store.example/{key}". Bucket and region must be host-name labels, and
// the key is percent-encoded, so that no value can reach another host or path than the pattern
// gives. Safe on any thread; the callbacks come on the HTTP client's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/data/bytes.h"

namespace net {

struct ObjectStorageConfig {
  double connectTimeout = 60;  // seconds
  double timeout = 50;
  bool https = true;  // refuse a pattern that is not https, but for one to this machine
  std::string appId, region;
  std::string endpoint;  // the address pattern
};

// Secrets, held only here and never logged.
struct SessionCredential {
  std::string secretId, secretKey, sessionToken;
  int64_t keyStartTime = 0, expiredTime = 0;  // Unix seconds
};

struct PutObjectRequest {
  std::string bucket, key;
  base::Bytes data;
  std::optional<std::string> filePath;  // in place of `data`, read on a worker
  std::function<void(uint64_t completed, uint64_t total)> onProgress;
};

class ObjectStorageClient {
 public:
  // The store answered, with any status.
  using OnSuccess = std::function<void(int httpStatus)>;
  // Either text may be absent: a client-side failure (no answer, a bad request) or the store's.
  using OnFailure = std::function<void(std::optional<std::string> clientError,
                                       std::optional<std::string> serverError)>;

  ObjectStorageClient(ObjectStorageConfig config, SessionCredential credential);

  // The put's answer reaches exactly one of the callbacks, never inside this call.
  void PutObjectAsync(PutObjectRequest request, OnSuccess onSuccess, OnFailure onFailure) const;

  // The object's address; throws for a bucket or region that is no host-name label, a pattern
  // without the key, or a plain-HTTP pattern to another machine while `https` is on.
  static std::string Address(const ObjectStorageConfig& config, const std::string& bucket,
                             const std::string& key);
  // Each byte but the unreserved ones and "/" as %XX; a segment of only dots is encoded whole.
  static std::string EncodeKey(const std::string& key);
  static bool IsHostLabel(const std::string& text);

 private:
  static void Send(const ObjectStorageConfig& config, const SessionCredential& credential,
                   PutObjectRequest request, std::string address, OnSuccess onSuccess,
                   OnFailure onFailure);

  ObjectStorageConfig _config;
  SessionCredential _credential;
};

}  // namespace net
