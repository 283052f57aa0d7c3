// The engagement-offers service: a player profile, level reports, and offers loaded per
// placement, whose results arrive on a thread of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/vendor/event_list.h"
#include "platform/vendor/outside_service.h"

namespace vendor {

struct OfferLevel {
  std::string identifier;
  int number = 0;
};

// Plain data; the scripts see it as a small class.
struct Offer {
  int index = 0;
  std::string identifier, productIdentifier;
};

struct OfferCollection {
  std::string placement;
  std::vector<Offer> offers;
};

struct OffersError {
  int code = 0;
  std::string message;
  std::vector<std::string> placements;
};

class EngagementOffers : public OutsideService {
 public:
  using CustomValue = std::variant<std::string, bool, int32_t, double>;
  // By placement, in the order the service gives them.
  using Loaded = EventList<std::vector<OfferCollection>>;
  using Failed = EventList<OffersError>;

  static std::shared_ptr<EngagementOffers> Current();
  static void Install(std::shared_ptr<EngagementOffers> service);

  virtual void Start(bool verboseLogging) = 0;
  virtual void SetMaxLevel(int level) = 0;
  virtual void SetTotalScore(int score) = 0;
  virtual void SetTotalExperience(int experience) = 0;
  virtual void SetCustom(const std::string& key, const CustomValue& value) = 0;
  virtual void RemoveCustom(const std::string& key) = 0;
  virtual void TrackLevelComplete(const OfferLevel& level) = 0;
  virtual void TrackImpression(const OfferCollection& collection) = 0;
  // The store's purchase record goes on as the scripts gave it.
  virtual void TrackPurchase(const Offer& offer, const base::Value& purchaseRecord) = 0;
  virtual void LoadOffers(const std::vector<std::string>& placements,
                          const std::optional<OfferLevel>& level) = 0;

  Loaded& OnOffersLoaded() { return _loaded; }
  Failed& OnOffersLoadFailed() { return _failed; }

 protected:
  Loaded _loaded;
  Failed _failed;
};

}  // namespace vendor
