// Engagement offers for the scripts: the player's profile, level reports, offers loaded per
// placement and reports of their impressions and purchases. Levels are the player's grade.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/vendor/engagement_offers.h"
#include "runtime/host/framework_component.h"
#include "services/service_table.h"

namespace Game {

class DAZAComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<DAZAComponent> Instance;
  static constexpr const char* LevelIdentifierPrefix = "UserGrade_";

  void Initialize(base::Table luaService);
  void SetMaxLevel(int level);
  void SetTotalScore(int score);
  void SetTotalExperience(int experience);
  void SetString(const std::string& key, const std::string& value);
  void SetBoolean(const std::string& key, bool value);
  void SetInteger(const std::string& key, int value);
  void SetDouble(const std::string& key, double value);
  void Remove(const std::string& key);
  static void TrackLevelComplete(int grade);
  // Each call adds one more pair of handlers, so each result arrives once more.
  void SetOfferEvents();
  void LoadOffers(const std::vector<std::string>& placementAry);
  void LoadOffersForLevel(const std::vector<std::string>& placementAry, int grade);
  void TrackImpression(const std::string& placementID);
  void TrackPurchase(const std::string& placementID, const std::string& identifier,
                     const std::string& productID, const base::Value& purchaseEventArgs);
  void TrackPurchase(const vendor::Offer& offer, const base::Value& purchaseEventArgs);

  static vendor::OfferLevel Level(int grade);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  // Main thread, in the order the service delivered them.
  void OnOffersLoaded(const std::vector<vendor::OfferCollection>& collections);
  void OnOffersFailed(const vendor::OffersError& error);

  std::shared_ptr<vendor::EngagementOffers> _sdk;
  Framework::ServiceTable _luaService;
  std::map<std::string, vendor::OfferCollection> _loadedOfferCollections;
  std::vector<int> _loadedHandlers, _failedHandlers;
};

}  // namespace Game
