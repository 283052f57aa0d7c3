// What a member step is given: for each property path, the value to reach (or to add), or the
// points of a curve whose last point is the value to reach.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kq {

using TweenProperties = std::map<std::string, double>;
using TweenBezierProperties = std::map<std::string, std::vector<double>>;
using TweenMixProperties = std::map<std::string, std::variant<double, std::vector<double>>>;

}  // namespace kq
