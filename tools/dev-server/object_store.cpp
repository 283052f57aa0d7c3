/*
 * Computes the signature of each PUT again and keeps the body in memory only when the two agree.
 * Put checks the path, asks Refusal for a reason to say no, and then stores the body; Get and
 * Sizes hand out copies. Refusal settles the scope, key id, date, session token and body hash
 * before it derives the key and compares signatures. One mutex guards both maps and is not
 * recursive, so Put must call Refusal without holding it.
 */
#include "tools/dev-server/object_store.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/base/data/digest.h"
#include "platform/base/text/strings.h"

namespace devserver {
namespace {

constexpr const char* kPrefix = "/store/";

std::string Hmac(const std::string& key, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size);
  // These are 32 raw bytes, not text, because each step of the key derivation uses the bytes of
  // the one before as its key. The size is passed along, as a zero byte may occur among them.
  return std::string(reinterpret_cast<char*>(out), size);
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Unsigned, so that the byte 0xAB gives the indexes 10 and 11, "ab"; a signed one could give a
  // negative index.
  for (const unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// "k1=v1, k2=v2" after the algorithm name.
std::map<std::string, std::string> AuthorizationParts(const std::string& header) {
  std::map<std::string, std::string> parts;
  const size_t space = header.find(' ');
  // With an empty map the caller reads each part as an empty string and refuses the request at its
  // scope.
  if (space == std::string::npos) return parts;
  for (const std::string& item : base::Split(header.substr(space + 1), ',')) {
    const std::string part = base::Trim(item);
    const size_t equals = part.find('=');
    if (equals != std::string::npos) parts[part.substr(0, equals)] = part.substr(equals + 1);
  }
  return parts;
}

// The query's pairs sorted by name, as the signer puts them.
std::string CanonicalQuery(const std::string& query) {
  if (query.empty()) return "";
  std::vector<std::string> pairs = base::Split(query, '&');
  for (std::string& pair : pairs) {
    // The signer writes a name without a value with an equals sign, so "b=2&a" becomes "a=&b=2".
    // Escapes stay as they were sent.
    if (pair.find('=') == std::string::npos) pair += "=";
  }
  std::sort(pairs.begin(), pairs.end());
  return base::Join(pairs, "&");
}

// Unix seconds of "YYYYMMDDTHHMMSSZ"; nothing when it is not one.
std::optional<int64_t> ParseAmzDate(const std::string& text) {
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y%m%dT%H%M%SZ");
  // The length check refuses text after the Z, which get_time leaves unread: the pattern takes 8 +
  // 1 + 6 + 1 = 16 characters.
  if (in.fail() || text.size() != 16) return std::nullopt;
  return static_cast<int64_t>(timegm(&parts));
}

}  // namespace

void ObjectStore::AddCredential(const std::string& keyId, const std::string& secret,
                                const std::string& sessionToken) {
  std::lock_guard lock(_lock);
  _credentials[keyId] = {secret, sessionToken};
}

std::optional<std::string> ObjectStore::Refusal(const httplib::Request& request) const {
  const std::string authorization = request.get_header_value("Authorization");
  if (!authorization.starts_with("AWS4-HMAC-SHA256 ")) return "not signed";
  auto parts = AuthorizationParts(authorization);
  const std::vector<std::string> scope = base::Split(parts["Credential"], '/');
  if (scope.size() != 5 || scope[4] != "aws4_request") return "a malformed credential scope";
  Credential credential;
  {
    std::lock_guard lock(_lock);
    const auto found = _credentials.find(scope[0]);
    if (found == _credentials.end()) return "an unknown key id";
    // Copied, so that the hashing below runs without the lock and an AddCredential meanwhile
    // cannot change the secret midway.
    credential = found->second;
  }
  const std::vector<std::string> signedHeaders = base::Split(parts["SignedHeaders"], ';');
  const auto isSigned = [&](const std::string& name) {
    return std::find(signedHeaders.begin(), signedHeaders.end(), name) != signedHeaders.end();
  };
  if (!isSigned("host") || !isSigned("x-amz-date")) return "host or date unsigned";

  const std::string date = request.get_header_value("x-amz-date");
  const auto when = ParseAmzDate(date);
  const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // A difference of 900 seconds either way still passes, 901 does not. The scope must name the
  // same day as the date, since the key is derived from the scope's day.
  if (!when || std::abs(*when - now) > int64_t{15} * 60 || date.substr(0, 8) != scope[1]) {
    return "a date out of range";
  }
  if (!credential.sessionToken.empty() &&
      (!isSigned("x-amz-security-token") ||
       request.get_header_value("x-amz-security-token") != credential.sessionToken)) {
    return "a wrong or unsigned session token";
  }
  const std::string bodyHash = base::Sha256Hex(request.body);
  if (request.has_header("x-amz-content-sha256") &&
      request.get_header_value("x-amz-content-sha256") != bodyHash) {
    return "a body that its hash does not describe";
  }

  // The client signs the target as it sends it, escapes included; the decoded request.path would
  // give another hash wherever there are escapes. Without a question mark, substr(0, npos) is the
  // whole target.
  const size_t question = request.target.find('?');
  std::string canonical =
      request.method + "\n" + request.target.substr(0, question) + "\n" +
      CanonicalQuery(question == std::string::npos ? "" : request.target.substr(question + 1)) +
      "\n";
  // The order is that of the client's own list, which is itself part of the signed text.
  for (const std::string& name : signedHeaders) {
    if (!request.has_header(name)) return "a signed header that is missing";
    canonical += name + ":" + base::Trim(request.get_header_value(name)) + "\n";
  }
  // The hash is the computed one, so the signature covers the body even when no hash header was
  // sent.
  canonical += "\n" + parts["SignedHeaders"] + "\n" + bodyHash;

  const std::string scopeText = scope[1] + "/" + scope[2] + "/" + scope[3] + "/aws4_request";
  const std::string toSign =
      "AWS4-HMAC-SHA256\n" + date + "\n" + scopeText + "\n" + base::Sha256Hex(canonical);
  std::string key = Hmac("AWS4" + credential.secret, scope[1]);
  key = Hmac(key, scope[2]);
  key = Hmac(key, scope[3]);
  key = Hmac(key, "aws4_request");
  const std::string expected = Hex(Hmac(key, toSign));
  const std::string& given = parts["Signature"];
  // The lengths come first because CRYPTO_memcmp reads expected.size() bytes, 64 here, from both
  // sides. A missing signature is an empty string and fails at this point.
  if (given.size() != expected.size() ||
      CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
    return "a signature that does not match";
  }
  return std::nullopt;
}

StoreAnswer ObjectStore::Put(const httplib::Request& request) {
  if (!request.path.starts_with(kPrefix) || request.path.size() <= std::string(kPrefix).size()) {
    return {404, "no such bucket\n"};
  }
  if (const auto refusal = Refusal(request)) return {403, "refused: " + *refusal + "\n"};
  std::lock_guard lock(_lock);
  // "/store/b/k" is kept as "b/k", the form that Get expects; a second PUT to the same path
  // replaces the bytes.
  _objects[request.path.substr(std::string(kPrefix).size())] = request.body;
  return {200, ""};
}

std::optional<std::string> ObjectStore::Get(const std::string& path) const {
  std::lock_guard lock(_lock);
  const auto found = _objects.find(path);
  // Nothing means that no such object is stored; an object with an empty body comes back as an
  // empty string.
  if (found == _objects.end()) return std::nullopt;
  return found->second;
}

std::map<std::string, size_t> ObjectStore::Sizes() const {
  std::lock_guard lock(_lock);
  std::map<std::string, size_t> sizes;
  for (const auto& [path, bytes] : _objects) sizes[path] = bytes.size();
  return sizes;
}

}  // namespace devserver
