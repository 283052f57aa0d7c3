/*
 * Keeps the script table and ad unit id it is given, and releases the table on destruction.
 */
#include "services/ad_mob_component.h"

namespace Game {

void AdMobComponent::Initialize(base::Table luaService, std::string adUnitId) {
  _luaService = Framework::ServiceTable(std::move(luaService));
  _adUnitId = std::move(adUnitId);
}

void AdMobComponent::OnDestroy() {
  _luaService.Release();
  if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace Game
