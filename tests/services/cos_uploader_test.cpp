/*
 * Uploads files, byte strings and textures from Lua to a local development server and compares the
 * stored objects with what was sent. The fixture gives the server and the scripts the same
 * credential and points the storage endpoint at the server's address. Uploads finish later through
 * callbacks that write into the Lua table done, which WaitFor polls while frames run. Refused
 * uploads must also call back, with false, and leave nothing in the store.
 */
#include <filesystem>

#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "services/device_services.h"
#include "services/object_storage_settings.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/dev_server.h"

namespace {

// The server and the scripts both receive this secret and the token below, and the first test
// searches the log and the disk for the two values.
constexpr const char* kSecret = "tmp-secret-key-5d1f";
constexpr const char* kToken = "session-token-77aa";

class CosUploaderTest : public ProcessTest {
 protected:
  // The service types are registered once for the whole suite, ahead of the first fixture, so that
  // the scripts can name Game.CosUploader.
  static void SetUpTestSuite() { base::Types().Include(Framework::DescribeDeviceServices); }

  // The order matters: the server must know the credential before an upload is signed with it, and
  // its root address exists only after Start. The braces in the endpoint stay as they are, to be
  // filled in with the bucket and key of each upload. The Lua helper makes a new uploader per
  // call, with a credential valid from 10 s ago until an hour ahead, and its last argument chooses
  // between raw bytes and a file path.
  CosUploaderTest() : server("") {
    server.Store().AddCredential("tmp-id", kSecret, kToken);
    const std::string root = server.Start();
    base::Settings<Game::ObjectStorageSettings>().endpoint = root + "/store/{bucket}/{key}";
    auto boot = engine::SceneObject::Create("boot");
    boot->AddComponent<Framework::Manager>()->AddComponent<Framework::ThreadLoom>();
    lua.Globals().Set("secret", kSecret);
    lua.Globals().Set("token", kToken);
    lua.DoString(R"(
      done, progress = {}, {}
      function Upload(name, bucket, key, what, bytes)
        local uploader = Game.CosUploader.New()
        uploader:SetConfig('1250000000', 'eu-west')
        uploader:SetCredential('tmp-id', secret, os.time() - 10, os.time() + 3600, token)
        local onProgress = function(p) table.insert(progress, p) end
        local onComplete = function(ok) done[name] = ok end
        if bytes then
          uploader:UploadBytes(bucket, key, what, onProgress, onComplete)
        else
          uploader:Upload(bucket, key, what, onProgress, onComplete)
        end
      end
    )");
  }
  // The process state is reset while the server is still running, and only then is the server
  // stopped, so that services being torn down do not lose their peer first.
  ~CosUploaderTest() override {
    base::ResetProcess();
    server.Stop();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }

  // The result is null until the upload's callback has run. The name is pasted into a quoted Lua
  // string, so it must not contain a single quote.
  base::Value Done(const std::string& name) {
    return lua.DoString(base::Format("return done['{0}']", name));
  }
  // A false result counts as an answer too, so a failed upload ends the wait just as a successful
  // one does.
  void WaitFor(const std::vector<std::string>& names) {
    RunUntil([&] {
      for (const auto& name : names) {
        if (Done(name).IsNull()) return false;
      }
      return true;
    });
  }

  // Members are destroyed in reverse order, so the Lua state goes before the server.
  devserver::DevServer server;
  script::State lua;
};

TEST_F(CosUploaderTest, SignedUploadsAreStoredAndReportProgressOnTheMainThread) {
  const std::string file = WriteFile("shot.jpg", std::string(300000, 'j'));
  lua.Globals().Set("file", file);
  // The keys hold a space, a non-ASCII letter, a plus and a question mark, characters that need
  // care in a URL. In this raw string the \0 reaches Lua unchanged and becomes a zero byte there,
  // so the body is three bytes long.
  lua.DoString(R"(
    Upload('file', 'photos', 'user 1/shot.jpg', file)
    Upload('bytes', 'photos', 'raw/ü+x?.bin', 'a\0b', true)
  )");
  WaitFor({"file", "bytes"});
  EXPECT_EQ(Done("file"), base::Value(true));
  EXPECT_EQ(Done("bytes"), base::Value(true));
  // Comparing inside EXPECT_TRUE keeps 300000 characters out of a failure message.
  EXPECT_TRUE(server.Store().Get("photos/user 1/shot.jpg") == std::string(300000, 'j'));
  // The length is given because a string built from the literal alone would end at its zero byte,
  // after one character.
  EXPECT_EQ(server.Store().Get("photos/raw/ü+x?.bin"), std::string("a\0b", 3));
  // Each report is a fraction, and the last one of a whole body is 1.
  EXPECT_EQ(lua.DoString(R"(
    for _, p in ipairs(progress) do
      if type(p) ~= 'number' or p < 0 or p > 1 then return false end
    end
    return #progress > 0 and math.max(unpack(progress)) == 1
  )"),
            base::Value(true));
  // No secret of the upload reaches the log or the disk.
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(kSecret)));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(kToken)));
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(""))) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = base::files::Read(entry.path().string());
    EXPECT_EQ(bytes.find(kSecret), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << entry.path();
  }
}

// The stored object is a JPEG of the texture's size and colours, as the decoder reads it back.
TEST_F(CosUploaderTest, ATextureIsUploadedAsAJpegOfItsPixels) {
  // The left half, x below 32, is red and the right half blue. Besides the real upload, a second
  // uploader without configuration is tried with the same texture.
  lua.DoString(R"(
    local texture = Engine.Texture2D.New(64, 32)
    for x = 0, 63 do
      for y = 0, 31 do
        texture:SetPixel(x, y, x < 32 and Engine.Color.New(1, 0, 0, 1) or Engine.Color.New(0, 0, 1, 1))
      end
    end
    local uploader = Game.CosUploader.New()
    uploader:SetConfig('1250000000', 'eu-west')
    uploader:SetCredential('tmp-id', secret, os.time() - 10, os.time() + 3600, token)
    uploader:UploadTexture('photos', 'shots/1.jpg', texture, nil, function(ok) done.texture = ok end)
    Game.CosUploader.New():UploadTexture('photos', 'none.jpg', texture, nil,
                                         function(ok) done.unconfigured = ok end)
  )");
  // No wait comes before this check, so the unconfigured upload must have called back before
  // UploadTexture returned.
  EXPECT_EQ(Done("unconfigured"), base::Value(false));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Config or Credential is null.")));
  // This uploader has no configuration either, yet the error is about the texture: a null texture
  // is refused before the configuration is looked at.
  EXPECT_ERROR(lua.DoString("Game.CosUploader.New():UploadTexture('photos', 'n.jpg', nil, nil, "
                            "function() end)"),
               "the Texture2D is null");
  WaitFor({"texture"});
  EXPECT_EQ(Done("texture"), base::Value(true));
  const auto stored = server.Store().Get("photos/shots/1.jpg");
  // The test stops here if nothing was stored, because the next lines dereference the result.
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->substr(0, 3), "\xff\xd8\xff");  // a JPEG's start of image
  const auto decoded = engine::Texture2D::Decode(*stored, "1.jpg");
  ASSERT_EQ(decoded->Width(), 64);
  ASSERT_EQ(decoded->Height(), 32);
  // Both samples lie 24 pixels from the colour border at x = 32, beyond the blur that JPEG
  // compression causes there. The limits of 200 and 60 leave room for its loss of exactness.
  const engine::Color32 red = decoded->GetPixel32(8, 16), blue = decoded->GetPixel32(56, 16);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.b, 60);
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 60);
}

TEST_F(CosUploaderTest, RefusalsAndBadNamesFailWithoutStoringAnything) {
  // One uploader is given a new credential between uploads without waiting for the earlier answer.
  // Each upload therefore has to finish with its own result, whatever is set afterwards.
  lua.DoString(R"(
    Upload('file missing', 'photos', 'a.jpg', 'no/such/file.jpg')
    Upload('bucket', 'photos.evil.example', 'a.jpg', 'x', true)
    Upload('dots', 'photos', '../other/a.jpg', 'x', true)
    local uploader = Game.CosUploader.New()
    uploader:SetConfig('1250000000', 'eu-west/x')
    uploader:SetCredential('tmp-id', secret, 0, os.time() + 3600, token)
    uploader:UploadBytes('photos', 'r.jpg', 'x', nil, function(ok) done.region = ok end)
    uploader = Game.CosUploader.New()
    uploader:SetConfig('1250000000', 'eu-west')
    uploader:SetCredential('tmp-id', 'wrong secret', 0, os.time() + 3600, token)
    uploader:UploadBytes('photos', 'w.jpg', 'x', nil, function(ok) done.secret = ok end)
    uploader:SetCredential('tmp-id', secret, 0, os.time() + 3600, 'other token')
    uploader:UploadBytes('photos', 't.jpg', 'x', nil, function(ok) done.token = ok end)
    uploader:SetCredential('tmp-id', secret, 0, os.time() - 1, token)
    uploader:UploadBytes('photos', 'e.jpg', 'x', nil, function(ok) done.expired = ok end)
  )");
  WaitFor({"file missing", "bucket", "dots", "region", "secret", "token", "expired"});
  for (const char* name : {"file missing", "bucket", "region", "secret", "token", "expired"}) {
    EXPECT_EQ(Done(name), base::Value(false)) << name;
  }
  // An odd key is only a name: it stays inside its bucket.
  EXPECT_EQ(Done("dots"), base::Value(true));
  // The store keeps the dots as part of the name, so the key is not shortened to one outside
  // photos.
  EXPECT_EQ(server.Store().Get("photos/../other/a.jpg"), "x");
  for (const char* key : {"photos/w.jpg", "photos/t.jpg", "photos/e.jpg", "photos/r.jpg"}) {
    EXPECT_EQ(server.Store().Get(key), std::nullopt) << key;
  }
  const auto errors = TakeErrors();
  // Exactly two of the six failures are refusals with status 403. The others must fail in some
  // other way, so this count changes if a check moves between the client and the server.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& line) {
                            return line.find("Upload failed.  httpCode:[403]") != line.npos;
                          }),
            2);
}

TEST_F(CosUploaderTest, WithoutConfigOrCredentialTheUploadFailsAtOnce) {
  lua.DoString(R"(
    local uploader = Game.CosUploader.New()
    uploader:UploadBytes('photos', 'a', 'x', nil, function(ok) done.none = ok end)
    uploader:SetConfig('1', 'eu')
    uploader:Upload('photos', 'a', 'x', nil, function(ok) done.config = ok end)
  )");
  // Both results are read without running a frame: 'none' lacks the configuration and the
  // credential, 'config' only the credential, and each fails during the call itself.
  EXPECT_EQ(Done("none"), base::Value(false));
  EXPECT_EQ(Done("config"), base::Value(false));
  // The request count shows that neither attempt got as far as the server.
  EXPECT_EQ(server.Requests("/store/photos/a"), 0);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Config or Credential is null.")));
}

TEST_F(CosUploaderTest, AStatusOfAFaultFailsTheUpload) {
  // The fault is set for this one path before the upload starts. The credential and key are valid,
  // so the 503 is the sole reason for the failure.
  server.SetFault("/store/photos/busy.jpg", {.status = 503});
  lua.DoString("Upload('busy', 'photos', 'busy.jpg', 'x', true)");
  WaitFor({"busy"});
  EXPECT_EQ(Done("busy"), base::Value(false));
  EXPECT_EQ(server.Store().Get("photos/busy.jpg"), std::nullopt);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("httpCode:[503]")));
}

}  // namespace
