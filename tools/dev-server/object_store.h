// The development server's object store: it takes S3-style PUTs signed with signature version 4
// and temporary credentials, checks each signature by computing it again from the request and the
// secret it was given, and keeps the objects in memory. What it refuses, it does not keep.
//
//   PUT /store/<bucket>/<key>    stored when the signature, its date and the session token hold
//   GET /store/<bucket>/<key>    the stored bytes
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace devserver {

// The answer to a PUT: a status and its text.
struct StoreAnswer {
  int status = 200;
  std::string message;
};

class ObjectStore {
 public:
  // Any thread. A key id may sign only with its secret and, when it has one, its session token.
  void AddCredential(const std::string& keyId, const std::string& secret,
                     const std::string& sessionToken);

  StoreAnswer Put(const httplib::Request& request);
  // By the path below "/store/", as decoded.
  std::optional<std::string> Get(const std::string& path) const;
  // The size of each stored object, by its path below "/store/".
  std::map<std::string, size_t> Sizes() const;

 private:
  struct Credential {
    std::string secret, sessionToken;
  };
  // Why the request's signature does not hold; nothing when it does.
  std::optional<std::string> Refusal(const httplib::Request& request) const;

  mutable std::mutex _lock;
  std::map<std::string, Credential> _credentials;
  std::map<std::string, std::string> _objects;
};

}  // namespace devserver
