/*
 * Creates the receiver's object unless Instance is already set, and hands the Apple sign-in result
 * on unchanged to SignInAppleHelper.
 */
#include "game/native_receiver.h"

#include "game/sign_in_apple_helper.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

void NativeReceiver::Initialize() {
  if (Instance) return;
  const auto object = engine::SceneObject::Create("NativeReceiver");
  object->KeepAcrossScenes();
  Instance = object->AddComponent<NativeReceiver>();
}

void NativeReceiver::OnSignInAppleResult(const std::string& result) {
  SignInAppleHelper::SignInCallback(result);
}

}  // namespace Game
