-- Where the game asks for its newest content. A real game learns this from its server; the
-- sample is told by ./run, which writes this file's copy with the development server's address.
-- Without an address the sample skips the update.
return {
  address = nil,  -- "http://127.0.0.1:PORT"
}
