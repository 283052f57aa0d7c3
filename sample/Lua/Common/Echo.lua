-- Says hello to the game server over the long connection and waits for the answer. The
-- development server's game server sends every frame back as it came, so the answer is the
-- greeting itself. Without a game server the step is skipped.
local Server = require("Common.Server")

local Echo = {}

function Echo.Run(done)
  if not Server.gameServer then
    done("skipped", "no game server is set")
    return
  end
  local client = Framework.NetStreamClient.Instance
  local greeting = "hello over TCP"
  local finished = false
  local function Finish(outcome, detail)
    if finished then return end
    finished = true
    client:Disconnect()
    done(outcome, detail)
  end
  client.onConnectStatusChangeDelegate = function(id, status)
    if status == Framework.NetStreamStatus.Connected then
      client:Send(greeting)
    elseif status == Framework.NetStreamStatus.ConnectError then
      Finish("failed", "connection " .. id .. " failed")
    end
  end
  client.onReceivePacketBytesDelegate = function(_, bytes)
    Finish(bytes == greeting and "echoed" or "garbled", bytes)
  end
  client:Connect(Framework.ClientType.TCP, Server.gameServer)
end

return Echo
