// One event for the attribution service: its token, the parameters sent back to the game's own
// server and those for partners, each in the order added, and an optional revenue. The scripts
// make and fill them as a small class.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/types/object.h"

namespace vendor {

class AttributionEvent : public base::Object {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  explicit AttributionEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

  void AddCallbackParameter(const std::string& key, const std::string& value) {
    _callbackParameters.emplace_back(key, value);
  }
  void AddPartnerParameter(const std::string& key, const std::string& value) {
    _partnerParameters.emplace_back(key, value);
  }
  void SetRevenue(double amount, const std::string& currency) {
    _revenue = amount;
    _currency = currency;
  }

  const std::string& EventToken() const { return _eventToken; }
  const Parameters& CallbackParameters() const { return _callbackParameters; }
  const Parameters& PartnerParameters() const { return _partnerParameters; }
  const std::optional<double>& Revenue() const { return _revenue; }
  const std::string& Currency() const { return _currency; }

 private:
  std::string _eventToken;
  Parameters _callbackParameters, _partnerParameters;
  std::optional<double> _revenue;
  std::string _currency;
};

}  // namespace vendor
