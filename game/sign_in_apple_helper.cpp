/*
 * Logs the answer of a sign-in and does nothing else with it.
 */
#include "game/sign_in_apple_helper.h"

#include "runtime/host/debug.h"

namespace Game {

void SignInAppleHelper::SignInCallback(const std::string& result) {
  Debug::Log("[SignInAppleHelper] SignInCallback:" + result);
}

}  // namespace Game
