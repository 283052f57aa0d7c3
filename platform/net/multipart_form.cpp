#include "platform/net/multipart_form.h"

#include "platform/base/data/random.h"
#include "platform/base/text/encodings.h"

namespace net {
namespace {

// Quotes in a name would end the quoted text early, and line breaks would start a header.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    if (c == '\r' || c == '\n') c = ' ';
    quoted.push_back(c);
  }
  return quoted + "\"";
}

}  // namespace

MultipartForm::MultipartForm()
    : _boundary("CorVaneFormBoundary" + base::EncodeHex(base::SecureRandomBytes(16))) {}

void MultipartForm::AddText(std::string_view name, std::string_view text) {
  AddPart(Quoted(name), "text/plain; charset=utf-8", text);
}

void MultipartForm::AddFile(std::string_view name, std::string_view fileName,
                            std::string_view bytes) {
  AddPart(Quoted(name) + "; filename=" + Quoted(fileName), {}, bytes);
}

void MultipartForm::AddPart(std::string_view name, std::string_view type, std::string_view bytes) {
  _parts += "--" + _boundary + "\r\n";
  _parts += "Content-Disposition: form-data; name=";
  _parts += name;
  _parts += "\r\n";
  if (!type.empty()) {
    _parts += "Content-Type: ";
    _parts += type;
    _parts += "\r\n";
  }
  _parts += "Content-Length: " + std::to_string(bytes.size()) + "\r\n\r\n";
  _parts += bytes;
  _parts += "\r\n";
}

std::string MultipartForm::ContentType() const {
  return "multipart/form-data; boundary=" + _boundary;
}

base::Bytes MultipartForm::Body() const { return _parts + "--" + _boundary + "--\r\n"; }

}  // namespace net
