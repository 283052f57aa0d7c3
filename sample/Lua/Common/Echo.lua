-- Says hello to the game server over the long connection, once over each transport (TCP, KCP and
-- WebSocket), and waits for each answer. The development server's game servers send every frame back as it came,
-- so each answer is the greeting itself. A transport without a server is skipped.
local Server = require("Common.Server")

local Echo = {}

local transports = {
  {name = "TCP", type = Framework.ClientType.TCP, server = "gameServer"},
  {name = "KCP", type = Framework.ClientType.KCP, server = "kcpServer"},
  {name = "WebSocket", type = Framework.ClientType.WS, server = "webSocketServer"},
}

-- One greeting over one transport; `done(outcome, detail)` once it is answered or has failed.
local function Greet(transport, done)
  local client = Framework.NetStreamClient.Instance
  local greeting = "hello over " .. transport.name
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
  client:Connect(transport.type, Server[transport.server])
end

-- `each(outcome, detail)` for every transport in turn, then `done()`.
function Echo.Run(each, done)
  local function From(index)
    local transport = transports[index]
    if not transport then
      done()
    elseif not Server[transport.server] then
      each("skipped", "no " .. transport.name .. " game server is set")
      From(index + 1)
    else
      Greet(transport, function(outcome, detail)
        each(outcome, detail)
        From(index + 1)
      end)
    end
  end
  From(1)
end

return Echo
