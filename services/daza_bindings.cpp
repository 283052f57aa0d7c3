#include "platform/base/types/registry.h"
#include "services/daza_component.h"

namespace Game {

void DescribeOffers(base::Registry& types) {
  using O = vendor::Offer;
  types.Record<O>("Game.DAZAOffer")
      .Constructor<int, std::string, std::string>()
      .Field("index", &O::index)
      .Field("identifier", &O::identifier)
      .Field("productIdentifier", &O::productIdentifier);
  using D = DAZAComponent;
  using ByIds =
      void (D::*)(const std::string&, const std::string&, const std::string&, const base::Value&);
  using ByOffer = void (D::*)(const vendor::Offer&, const base::Value&);
  types.Class<D, Framework::FrameworkComponent>("Game.DAZAComponent")
      .Instance()
      .Constant("LevelIdentifierPrefix", std::string(D::LevelIdentifierPrefix))
      .Method("Initialize", &D::Initialize)
      .Method("SetMaxLevel", &D::SetMaxLevel)
      .Method("SetTotalScore", &D::SetTotalScore)
      .Method("SetTotalExperience", &D::SetTotalExperience)
      .Method("SetString", &D::SetString)
      .Method("SetBoolean", &D::SetBoolean)
      .Method("SetInteger", &D::SetInteger)
      .Method("SetDouble", &D::SetDouble)
      .Method("Remove", &D::Remove)
      .Static("TrackLevelComplete", &D::TrackLevelComplete)
      .Method("SetOfferEvents", &D::SetOfferEvents)
      .Method("LoadOffers", &D::LoadOffers)
      .Method("LoadOffersForLevel", &D::LoadOffersForLevel)
      .Method("TrackImpression", &D::TrackImpression)
      .Method("TrackPurchase", static_cast<ByIds>(&D::TrackPurchase))
      .Method("TrackPurchase", static_cast<ByOffer>(&D::TrackPurchase));
}

}  // namespace Game
