// The desktop stand-in of the engagement-offers service. A load answers a moment later on the
// stand-in's thread with two offers per placement ("<placement>-small" and "<placement>-large"),
// unless a test made the next load fail. Reports are only recorded.
#pragma once

#include <mutex>

#include "platform/vendor/call_record.h"
#include "platform/vendor/engagement_offers.h"
#include "platform/vendor/event_thread.h"

namespace vendor {

class DesktopEngagementOffers : public EngagementOffers {
 public:
  void Start(bool verboseLogging) override;
  void SetMaxLevel(int level) override;
  void SetTotalScore(int score) override;
  void SetTotalExperience(int experience) override;
  void SetCustom(const std::string& key, const CustomValue& value) override;
  void RemoveCustom(const std::string& key) override;
  void TrackLevelComplete(const OfferLevel& level) override;
  void TrackImpression(const OfferCollection& collection) override;
  void TrackPurchase(const Offer& offer, const base::Value& purchaseRecord) override;
  void LoadOffers(const std::vector<std::string>& placements,
                  const std::optional<OfferLevel>& level) override;
  void StopThreads() override { _thread.Stop(); }

  // For tests and flows tried by hand.
  void FailNextLoad(int code);
  void RaiseLoadedLater(std::vector<OfferCollection> collections);
  void RaiseFailedLater(OffersError error);
  void Drain() { _thread.Drain(); }
  std::vector<std::string> Calls() const { return _calls.Calls(); }
  // The purchase records reported, as they came.
  std::vector<base::Value> PurchaseRecords() const;

 private:
  mutable std::mutex _mutex;
  std::optional<int> _failNextLoad;
  std::vector<base::Value> _purchaseRecords;
  CallRecord _calls;
  EventThread _thread;
};

}  // namespace vendor
