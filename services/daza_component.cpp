/*
 * Passes the player's profile, level reports and purchase reports to the offers service and
 * carries its load results back to the scripts' table. Waking fetches the service, so it comes
 * before all calls that use _sdk. Initialize then stores the table and starts the service, and
 * SetOfferEvents has to run before any load result is heard. Loaded collections are cached by
 * placement, and impressions and purchases reported by ids are looked up there.
 */
#include "services/daza_component.h"

#include "runtime/host/thread_loom.h"

namespace Game {

void DAZAComponent::OnWake() {
  Instance = this;
  _sdk = vendor::EngagementOffers::Current();
}

// SetOfferEvents may have run several times, so the ids are held in lists and each added handler
// is removed.
void DAZAComponent::OnDestroy() {
  for (const int id : _loadedHandlers) _sdk->OnOffersLoaded().Remove(id);
  for (const int id : _failedHandlers) _sdk->OnOffersLoadFailed().Remove(id);
  _luaService.Release();
  // Cleared only while it still points here, so a newer component that took Instance over in its
  // own OnWake keeps it.
  if (Instance.Get() == this) Instance = nullptr;
}

void DAZAComponent::Initialize(base::Table luaService) {
  // Stored before the service starts, so that a result following the start finds its receiver.
  _luaService = Framework::ServiceTable(std::move(luaService));
  _sdk->Start(false);
}

void DAZAComponent::SetMaxLevel(int level) { _sdk->SetMaxLevel(level); }
void DAZAComponent::SetTotalScore(int score) { _sdk->SetTotalScore(score); }
void DAZAComponent::SetTotalExperience(int experience) { _sdk->SetTotalExperience(experience); }
void DAZAComponent::SetString(const std::string& key, const std::string& value) {
  _sdk->SetCustom(key, value);
}
void DAZAComponent::SetBoolean(const std::string& key, bool value) { _sdk->SetCustom(key, value); }
void DAZAComponent::SetInteger(const std::string& key, int value) {
  // The braces forbid narrowing: on a platform whose int is wider than 32 bits this line would not
  // compile, instead of cutting the value.
  _sdk->SetCustom(key, int32_t{value});
}
void DAZAComponent::SetDouble(const std::string& key, double value) { _sdk->SetCustom(key, value); }
void DAZAComponent::Remove(const std::string& key) { _sdk->RemoveCustom(key); }

// Builds the level in one place for reports and loads alike: grade 12 gives the identifier
// "UserGrade_12" and the number 12.
vendor::OfferLevel DAZAComponent::Level(int grade) {
  return {LevelIdentifierPrefix + std::to_string(grade), grade};
}

// Being static, it has no _sdk to use and asks for the current service itself.
void DAZAComponent::TrackLevelComplete(int grade) {
  vendor::EngagementOffers::Current()->TrackLevelComplete(Level(grade));
}

void DAZAComponent::SetOfferEvents() {
  // On the service's thread only the log line is written; the collections are copied and the
  // component and Lua are reached on the main thread.
  _loadedHandlers.push_back(_sdk->OnOffersLoaded().Add(
      [self = base::Ref(this), tag = Tag()](const std::vector<vendor::OfferCollection>& loaded) {
        const base::Value count[] = {static_cast<int>(loaded.size())};
        // The tag was taken when the handler was added, so logging here does not touch the
        // component from the service's thread.
        Debug::LogFormat(tag + "Load offers succeed, loaded count: {0}", count);
        Framework::ThreadLoom::QueueOnMainThread([self, loaded] {
          if (self) self->OnOffersLoaded(loaded);
        });
      }));
  _failedHandlers.push_back(_sdk->OnOffersLoadFailed().Add(
      [self = base::Ref(this), tag = Tag()](const vendor::OffersError& error) {
        const base::Value values[] = {error.code, error.message};
        Debug::LogErrorFormat(tag + "Failed to load offers with error code '{0}' and message '{1}'",
                              values);
        Framework::ThreadLoom::QueueOnMainThread([self, error] {
          if (self) self->OnOffersFailed(error);
        });
      }));
}

// Calls Lua once per collection, with the placement and one text per offer: index 0, identifier
// "a" and product "b" become "0,a,b". A collection without offers still makes its call, with an
// empty list.
void DAZAComponent::OnOffersLoaded(const std::vector<vendor::OfferCollection>& collections) {
  for (const vendor::OfferCollection& collection : collections) {
    // Replaces an earlier collection of the same placement, and does so before Lua is called, so a
    // script can report an impression from inside its callback.
    _loadedOfferCollections[collection.placement] = collection;
    base::List texts;
    for (const vendor::Offer& offer : collection.offers) {
      texts.push_back(std::to_string(offer.index) + "," + offer.identifier + "," +
                      offer.productIdentifier);
    }
    _luaService.Call("onOffersLoaded", {collection.placement, base::Value(texts)});
  }
}

// An error naming two placements makes two calls with the same code; the message goes only to the
// log.
void DAZAComponent::OnOffersFailed(const vendor::OffersError& error) {
  for (const std::string& placement : error.placements) {
    _luaService.Call("onOffersLoadFailed", {placement, error.code});
  }
}

void DAZAComponent::LoadOffers(const std::vector<std::string>& placementAry) {
  _sdk->LoadOffers(placementAry, std::nullopt);
}

void DAZAComponent::LoadOffersForLevel(const std::vector<std::string>& placementAry, int grade) {
  _sdk->LoadOffers(placementAry, Level(grade));
}

// A placement that has not loaded is passed over without a report or a log line.
void DAZAComponent::TrackImpression(const std::string& placementID) {
  if (const auto found = _loadedOfferCollections.find(placementID);
      found != _loadedOfferCollections.end()) {
    _sdk->TrackImpression(found->second);
  }
}

void DAZAComponent::TrackPurchase(const std::string& placementID, const std::string& identifier,
                                  const std::string& productID,
                                  const base::Value& purchaseEventArgs) {
  const auto found = _loadedOfferCollections.find(placementID);
  if (found == _loadedOfferCollections.end()) return;
  for (const vendor::Offer& offer : found->second.offers) {
    // Both ids have to match exactly. The first match is reported and ends the search, so
    // duplicates in a collection give one report, and an unknown pair gives none.
    if (offer.identifier == identifier && offer.productIdentifier == productID) {
      _sdk->TrackPurchase(offer, purchaseEventArgs);
      return;
    }
  }
}

void DAZAComponent::TrackPurchase(const vendor::Offer& offer,
                                  const base::Value& purchaseEventArgs) {
  _sdk->TrackPurchase(offer, purchaseEventArgs);
}

}  // namespace Game
