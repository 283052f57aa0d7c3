/*
 * Starts asynchronous uploads to the object store and reports back to Lua. SetConfig and
 * SetCredential must both have been called first; the three upload methods then build a request
 * and meet in Start, which creates a client and wires up the callbacks. Results arrive away from
 * the main thread and are queued onto it before a script function runs.
 */
#include "services/cos_uploader.h"

#include "platform/base/system/settings.h"
#include "platform/engine/render/render_texture.h"
#include "runtime/host/debug.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"
#include "services/main_thread_callback.h"
#include "services/object_storage_settings.h"

namespace Game {
namespace {

using Framework::LuaFunctionHelper, Framework::ThreadLoom;

// The script's functions travel with the upload's threads, but are only called and released on
// the main thread.
struct Callbacks {
  // Copied into each handler of an upload, so the functions stay available until the last handler
  // is done with them.
  Framework::MainThreadCallback onProgress, onComplete;
};

void Complete(const Callbacks& callbacks, bool succeeded) {
  ThreadLoom::QueueOnMainThread([callbacks, succeeded] { callbacks.onComplete.Call(succeeded); });
}

}  // namespace

void CosUploader::SetConfig(const std::string& appID, const std::string& region) {
  // Replaces the whole configuration. Start reads it anew for each upload, so a change affects the
  // uploads started afterwards.
  _config = net::ObjectStorageConfig{.connectTimeout = 60,
                                     .timeout = 50,
                                     .https = true,
                                     .appId = appID,
                                     .region = region,
                                     .endpoint = base::Settings<ObjectStorageSettings>().endpoint};
}

void CosUploader::SetCredential(const std::string& tmpSecretID, const std::string& tmpSecretKey,
                                int64_t keyStartTimeSecond, int64_t tmpExpiredTime,
                                const std::string& sessionToken) {
  // Filled by position, with the session token ahead of the two times although it is the last
  // parameter. Three of the values are strings, so a swap among them would still compile.
  _credentialProvider = net::SessionCredential{tmpSecretID, tmpSecretKey, sessionToken,
                                               keyStartTimeSecond, tmpExpiredTime};
}

void CosUploader::Upload(const std::string& bucket, const std::string& key,
                         const std::string& srcPath, const base::Function& onProgress,
                         const base::Function& onComplete) {
  Start({.bucket = bucket, .key = key, .filePath = srcPath}, onProgress, onComplete);
}

void CosUploader::UploadBytes(const std::string& bucket, const std::string& key,
                              const base::Bytes& data, const base::Function& onProgress,
                              const base::Function& onComplete) {
  Start({.bucket = bucket, .key = key, .data = data}, onProgress, onComplete);
}

void CosUploader::UploadTexture(const std::string& bucket, const std::string& key,
                                const std::shared_ptr<engine::Texture2D>& texture,
                                const base::Function& onProgress,
                                const base::Function& onComplete) {
  // Checked first, because the code below dereferences the texture.
  base::Require(texture);
  std::shared_ptr<engine::Texture2D> pixels = texture;
  // A render texture's pixels are on the graphics card until they are read back.
  if (const auto drawn = std::dynamic_pointer_cast<engine::RenderTexture>(texture)) {
    pixels = drawn->ReadPixels();
  }
  // Encoding happens here, before Start looks at the configuration, so a texture that can't be
  // encoded throws without onComplete being called.
  UploadBytes(bucket, key, pixels->EncodeToJPG(), onProgress, onComplete);
}

void CosUploader::Start(net::PutObjectRequest request, const base::Function& onProgress,
                        const base::Function& onComplete) {
  // This failure is reported directly, so onComplete runs before Start returns, unlike the queued
  // results below.
  if (!_config || !_credentialProvider) {
    Debug::LogError("Config or Credential is null.");
    LuaFunctionHelper::Call(onComplete, false);
    return;
  }
  const net::ObjectStorageClient client(*_config, *_credentialProvider);
  const Callbacks callbacks{Framework::MainThreadCallback(onProgress),
                            Framework::MainThreadCallback(onComplete)};
  // Without a progress function no handler is set, which spares the queue a pointless action for
  // each step.
  if (onProgress) {
    request.onProgress = [callbacks](uint64_t completed, uint64_t total) {
      // A fraction from 0 to 1: 512 of 2048 bytes give 0.25. An empty upload has a total of 0 and
      // counts as finished, which avoids dividing by zero.
      const double progress =
          total == 0 ? 1.0 : static_cast<double>(completed) / static_cast<double>(total);
      ThreadLoom::QueueOnMainThread([callbacks, progress] { callbacks.onProgress.Call(progress); });
    };
  }
  client.PutObjectAsync(
      std::move(request),
      [callbacks](int status) {
        // The store's answer is an HTTP status: 200 reports true, 403 logs the code and reports
        // false.
        if (status < 300) {
          Debug::Log("Upload success.");
          return Complete(callbacks, true);
        }
        const base::Value code[] = {status};
        Debug::LogErrorFormat("Upload failed.  httpCode:[{0}]", code);
        Complete(callbacks, false);
      },
      [callbacks](const std::optional<std::string>& clientError,
                  const std::optional<std::string>& serverError) {
        // Either error may be absent, so each one present is logged by itself. Completion is
        // reported once, after the loop, however many there were.
        for (const auto& error : {clientError, serverError}) {
          const base::Value text[] = {error.value_or("")};
          if (error) Debug::LogFormat("Upload failed. Exception:[{0}]", text);
        }
        Complete(callbacks, false);
      });
}

}  // namespace Game
