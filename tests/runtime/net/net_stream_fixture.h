// A client in a scene with a script that records what it hears, for the long connection's tests.
#pragma once

#include <mutex>

#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/host/manager.h"
#include "runtime/net/net_stream_client.h"
#include "runtime/runtime.h"
#include "tests/support/process_test.h"

// Builds a booted scene holding the client and a Lua state whose callbacks append to the globals
// `received` and `statuses`. Packets and status changes reach those tables while frames run, so a
// test steps before it reads them. The callbacks look the tables up at each call, so a test may
// assign `received = {}` to start afresh.
class NetStreamFixture : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(Framework::DescribeRuntime); }

  NetStreamFixture() {
    auto boot = engine::SceneObject::Create("boot");
    boot->AddComponent<Framework::Manager>()->AddComponent<Framework::NetStreamClient>();
    lua.DoString(R"(
      client = Framework.NetStreamClient.Instance
      received, statuses = {}, {}
      client.onReceivePacketBytesDelegate = function(id, bytes)
        received[#received + 1] = {id = id, bytes = bytes}
      end
      client.onConnectStatusChangeDelegate = function(id, status)
        statuses[#statuses + 1] = id .. ':' .. status
      end
      function StatusesText() return table.concat(statuses, ' ') end
    )");
  }
  // Runs before `lua` is destroyed, since members go after the destructor's body.
  ~NetStreamFixture() override { base::ResetProcess(); }
  void Step() override { engine::RunFrame(1.0 / 60); }

  Framework::NetStreamClient& Client() { return *Framework::NetStreamClient::Instance; }
  std::string Statuses() { return lua.DoString("return StatusesText()").AsString(); }
  int ReceivedCount() { return static_cast<int>(lua.DoString("return #received").As<int>()); }
  // The index is Lua's, from 1; one past the end raises an error.
  std::string ReceivedBytes(int index) {
    return lua.DoString("return received[" + std::to_string(index) + "].bytes").AsString();
  }
  // If the status already holds, only the last step is sure to run.
  void RunUntilStatus(Framework::NetStreamStatus status) {
    RunUntil([&] { return Client().status() == status; });
    Step();  // the scripts hear of it in the next frame
  }

  script::State lua;
};
