// Sign-in with the other platform's account service. Android has none, so a sign-in never starts
// and no callback is ever waiting; an answer that arrives anyway is only logged.
#pragma once

#include <string>

#include "platform/base/types/value.h"

namespace Game {

class SignInAppleHelper {
 public:
  static void SignIn(const base::Value&) {}
  static void SignInCallback(const std::string& result);
};

}  // namespace Game
