/*
 * Describes the offer record and the offers component to the script registry. Scripts reach the
 * component through its shared instance, receive offers by placement, and can report a purchase
 * either by ids or with an offer record.
 */
#include "platform/base/types/registry.h"
#include "services/daza_component.h"

namespace Game {

void DescribeOffers(base::Registry& types) {
  using O = vendor::Offer;
  // A script can build an offer from its three parts and hand it to the TrackPurchase that takes
  // an offer, which needs no loaded collection.
  types.Record<O>("Game.DAZAOffer")
      .Constructor<int, std::string, std::string>()
      .Names("index, identifier, productIdentifier")
      .Field("index", &O::index)
      .Field("identifier", &O::identifier)
      .Field("productIdentifier", &O::productIdentifier);
  using D = DAZAComponent;
  using ByIds =
      void (D::*)(const std::string&, const std::string&, const std::string&, const base::Value&);
  using ByOffer = void (D::*)(const vendor::Offer&, const base::Value&);
  // TrackPurchase has two overloads, so the casts to ByIds and ByOffer choose the member; the bare
  // name would be ambiguous and would not compile. Both share one script name and differ in
  // argument count, four against two. TrackLevelComplete is a static member, hence Static.
  types.Class<D, Framework::FrameworkComponent>("Game.DAZAComponent")
      .Instance()
      .Constant("LevelIdentifierPrefix", std::string(D::LevelIdentifierPrefix))
      .Method("Initialize", &D::Initialize)
      .Names("luaService")
      .Method("SetMaxLevel", &D::SetMaxLevel)
      .Names("level")
      .Method("SetTotalScore", &D::SetTotalScore)
      .Names("score")
      .Method("SetTotalExperience", &D::SetTotalExperience)
      .Names("experience")
      .Method("SetString", &D::SetString)
      .Names("key, value")
      .Method("SetBoolean", &D::SetBoolean)
      .Names("key, value")
      .Method("SetInteger", &D::SetInteger)
      .Names("key, value")
      .Method("SetDouble", &D::SetDouble)
      .Names("key, value")
      .Method("Remove", &D::Remove)
      .Names("key")
      .Static("TrackLevelComplete", &D::TrackLevelComplete)
      .Names("grade")
      .Method("SetOfferEvents", &D::SetOfferEvents)
      .Method("LoadOffers", &D::LoadOffers)
      .Names("placementAry")
      .Method("LoadOffersForLevel", &D::LoadOffersForLevel)
      .Names("placementAry, grade")
      .Method("TrackImpression", &D::TrackImpression)
      .Names("placementID")
      .Method("TrackPurchase", static_cast<ByIds>(&D::TrackPurchase))
      .Names("placementID, identifier, productID, purchaseEventArgs")
      .Method("TrackPurchase", static_cast<ByOffer>(&D::TrackPurchase))
      .Names("offer, purchaseEventArgs");
}

}  // namespace Game
