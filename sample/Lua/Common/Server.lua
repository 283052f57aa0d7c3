-- Where the game asks for its newest content. A real game learns this from its server; the
-- sample is told by ./run, which writes this file's copy with the development server's address.
-- Without an address the sample skips the update, without a game server the greeting, and
-- without storage its services screen shares no screenshot. A real game gets temporary storage
-- credentials from its server when it needs them; ./run makes new ones for each of its runs.
return {
  address = nil,  -- "http://127.0.0.1:PORT"
  gameServer = nil,  -- "127.0.0.1:PORT", the echoing game server's over TCP
  kcpServer = nil,  -- "127.0.0.1:PORT", the same over KCP
  webSocketServer = nil,  -- "ws://127.0.0.1:PORT", the same over WebSocket
  -- { appID =, region =, bucket =, keyId =, secret =, token = }, for the object store
  storage = nil,
}
