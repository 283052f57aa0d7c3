// One reminder that the scripts registered: what it shows, when it fires, and the data it carries
// back to the application, given as a JSON object.
#pragma once

#include <optional>
#include <string>

#include "platform/base/data/date_time.h"
#include "platform/base/data/ordered_map.h"
#include "platform/base/data/vectors.h"
#include "platform/base/types/object.h"

namespace Framework {

class LocalNotification : public base::Object {
 public:
  std::optional<std::string> name;  // none for one the application was opened from
  std::string title, message;
  base::DateTime date;
  base::Color titleColor;
  // Each key of the object and the text form of its value, in the object's order.
  base::OrderedMap<std::string, std::string> data;

  const std::string& GetStringData() const { return _stringData; }
  // A different text fills `data` anew. Bad JSON is logged, and leaves the entries read before
  // the fault.
  void SetStringData(const std::string& stringData);

 private:
  std::string _stringData;
};

}  // namespace Framework
