/*
 * Turns the JSON text a reminder carries into the ordered key and text entries of `data`.
 * SetStringData hands the text to a streaming parser, which calls EntryReader for each token in
 * turn, and the reader writes straight into `data` rather than building a document first. A depth
 * counter tells entries of the outer object from what lies inside them, which is gathered in one
 * buffer until its closing bracket.
 */
#include "services/local_notification.h"

#include <nlohmann/json.hpp>

#include "runtime/host/debug.h"

namespace Framework {
namespace {

// Keeps each entry of the outer object as it completes, so that a fault further on leaves those
// already read.
class EntryReader : public nlohmann::json::json_sax_t {
 public:
  explicit EntryReader(base::OrderedMap<std::string, std::string>& data) : _data(data) {}

  bool null() override { return Scalar("null"); }
  bool boolean(bool value) override { return Scalar(value ? "True" : "False"); }
  bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
  bool number_float(number_float_t value, const string_t& text) override {
    (void)value;
    // The number's own spelling in the source is kept, so 1.50 stays "1.50" instead of being
    // printed anew from the double.
    return Scalar(text);
  }
  bool string(string_t& value) override { return Scalar(value); }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open('{'); }
  bool end_object() override { return Close('}'); }
  bool start_array(std::size_t) override { return Open('['); }
  bool end_array() override { return Close(']'); }
  bool key(string_t& key) override {
    if (_depth == 1) {
      _key = key;
    } else {
      Separate();
      _nested += nlohmann::json(key).dump() + ":";
      _afterKey = true;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    _error = error.what();
    return false;
  }

  const std::string& Error() const { return _error; }

 private:
  bool Scalar(const std::string& text) {
    if (_depth == 1) {
      _data[_key] = text;
    } else if (_depth > 1) {
      Separate();
      _nested += text;
    }
    return true;
  }
  // Inner objects and arrays are kept as their JSON text.
  bool Open(char bracket) {
    if (_depth >= 1) {
      // Depth 1 means the bracket starts the value of an outer key, where no comma can be due.
      if (_depth > 1) Separate();
      _nested += bracket;
      _afterKey = true;
    }
    ++_depth;
    return true;
  }
  bool Close(char bracket) {
    --_depth;
    if (_depth >= 1) {
      _nested += bracket;
      _afterKey = false;
      // The exchange also empties the buffer for the next nested value.
      if (_depth == 1) _data[_key] = std::exchange(_nested, "");
    }
    return true;
  }
  void Separate() {
    // For {"a":[1,2]} the 1 follows '[' and gets no comma, the 2 does, and "a" ends as "[1,2]".
    if (!_afterKey && !_nested.empty() && _nested.back() != '[' && _nested.back() != '{') {
      _nested += ",";
    }
    _afterKey = false;
  }

  base::OrderedMap<std::string, std::string>& _data;
  std::string _key, _nested, _error;
  int _depth = 0;
  bool _afterKey = false;
};

}  // namespace

void LocalNotification::SetStringData(const std::string& stringData) {
  if (stringData == _stringData) return;
  _stringData = stringData;
  // Cleared before the empty check, so an empty text leaves no old entries behind.
  data = {};
  if (stringData.empty()) return;
  EntryReader reader(data);
  nlohmann::json::sax_parse(stringData, &reader);
  if (!reader.Error().empty()) Debug::LogException(base::Error(reader.Error()));
}

}  // namespace Framework
