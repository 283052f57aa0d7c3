#include "platform/vendor/desktop_engagement_offers.h"

namespace vendor {

void DesktopEngagementOffers::Start(bool verboseLogging) {
  _calls.Add(verboseLogging ? "Start verbose" : "Start");
}

void DesktopEngagementOffers::SetMaxLevel(int level) {
  _calls.Add("SetMaxLevel " + std::to_string(level));
}

void DesktopEngagementOffers::SetTotalScore(int score) {
  _calls.Add("SetTotalScore " + std::to_string(score));
}

void DesktopEngagementOffers::SetTotalExperience(int experience) {
  _calls.Add("SetTotalExperience " + std::to_string(experience));
}

void DesktopEngagementOffers::SetCustom(const std::string& key, const CustomValue& value) {
  static const char* const kTypes[] = {"text", "bool", "int", "double"};
  const std::string text = std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else {
          return std::to_string(v);
        }
      },
      value);
  _calls.Add("SetCustom " + key + " " + kTypes[value.index()] + ":" + text);
}

void DesktopEngagementOffers::RemoveCustom(const std::string& key) {
  _calls.Add("RemoveCustom " + key);
}

void DesktopEngagementOffers::TrackLevelComplete(const OfferLevel& level) {
  _calls.Add("TrackLevelComplete " + level.identifier + " " + std::to_string(level.number));
}

void DesktopEngagementOffers::TrackImpression(const OfferCollection& collection) {
  _calls.Add("TrackImpression " + collection.placement);
}

void DesktopEngagementOffers::TrackPurchase(const Offer& offer, const base::Value& purchaseRecord) {
  _calls.Add("TrackPurchase " + offer.identifier + " " + offer.productIdentifier);
  std::lock_guard lock(_mutex);
  _purchaseRecords.push_back(purchaseRecord);
}

std::vector<base::Value> DesktopEngagementOffers::PurchaseRecords() const {
  std::lock_guard lock(_mutex);
  return _purchaseRecords;
}

void DesktopEngagementOffers::LoadOffers(const std::vector<std::string>& placements,
                                         const std::optional<OfferLevel>& level) {
  std::string line = "LoadOffers";
  for (const std::string& placement : placements) line += " " + placement;
  if (level) line += " for " + level->identifier;
  _calls.Add(line);
  std::optional<int> failure;
  {
    std::lock_guard lock(_mutex);
    failure = std::exchange(_failNextLoad, std::nullopt);
  }
  if (failure) {
    RaiseFailedLater({.code = *failure, .message = "No offers", .placements = placements});
    return;
  }
  std::vector<OfferCollection> collections;
  collections.reserve(placements.size());
  for (const std::string& placement : placements) {
    collections.push_back({placement,
                           {{0, placement + "-small", "com.example.coins.small"},
                            {1, placement + "-large", "com.example.coins.large"}}});
  }
  RaiseLoadedLater(std::move(collections));
}

void DesktopEngagementOffers::FailNextLoad(int code) {
  std::lock_guard lock(_mutex);
  _failNextLoad = code;
}

void DesktopEngagementOffers::RaiseLoadedLater(std::vector<OfferCollection> collections) {
  _thread.Post([this, collections = std::move(collections)] { _loaded.Raise(collections); });
}

void DesktopEngagementOffers::RaiseFailedLater(OffersError error) {
  _thread.Post([this, error = std::move(error)] { _failed.Raise(error); });
}

}  // namespace vendor
