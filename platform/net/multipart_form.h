// A body of the type "multipart/form-data": text fields and files, each part with its own length.
//
//   net::MultipartForm form;
//   form.AddText("UID", "1001");
//   form.AddFile("LogFile", "2024031507_03.q7", bytes);
//   request.headers.emplace_back("Content-Type", form.ContentType());
//   request.body = form.Body();
#pragma once

#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"

namespace net {

class MultipartForm {
 public:
  // A random boundary of the form "CorVaneFormBoundary" and 32 hexadecimal digits.
  MultipartForm();
  explicit MultipartForm(std::string boundary) : _boundary(std::move(boundary)) {}

  // Content-Disposition, "Content-Type: text/plain; charset=utf-8" and Content-Length.
  void AddText(std::string_view name, std::string_view text);
  // Content-Disposition with the file name and Content-Length; no content type.
  void AddFile(std::string_view name, std::string_view fileName, std::string_view bytes);

  const std::string& boundary() const { return _boundary; }
  std::string ContentType() const;  // "multipart/form-data; boundary=…"
  // The parts and the closing delimiter.
  base::Bytes Body() const;

 private:
  // `name` is quoted already, and followed by the file name for a file.
  void AddPart(std::string_view name, std::string_view type, std::string_view bytes);

  std::string _boundary;
  std::string _parts;
};

}  // namespace net
