# The sample as ./run and .ci/tour play it: dev-server on loopback, and the sample packed for it
# with a newer version of its content on the CDN. Source it from the project's root, after
# cmake/build.sh, with `bin` set to the folder of the built programs.

# Temporary credentials for the object store, new each time: sets store_key and store_token.
make_store_credentials() {
  store_key=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  store_token=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
}

# start_dev_server LOG [OPTION...]: starts dev-server in the background with its output in LOG,
# and waits until it has printed every address. Sets dev_server (its process id), dev_address (the
# HTTP root), and game_tcp, game_kcp and game_ws (its game servers).
start_dev_server() {
  local log=$1
  shift
  "$bin/dev-server" "$@" >"$log" 2>&1 &
  dev_server=$!
  # The KCP server's line comes last. A loaded machine may take its time.
  for _ in $(seq 600); do
    grep -q '^game server listening on kcp://' "$log" && break
    kill -0 "$dev_server" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^game server listening on kcp://' "$log"; then
    cat "$log" >&2
    echo "dev-server did not start" >&2
    return 1
  fi
  dev_address=$(sed -n 's/^dev-server listening on //p' "$log")
  game_tcp=$(sed -n 's|^game server listening on tcp://||p' "$log")
  game_kcp=$(sed -n 's|^game server listening on kcp://||p' "$log")
  game_ws=$(sed -n 's|^game server listening on \(ws://.*\)|\1|p' "$log")
}

# pack_sample WORK: copies sample/ to WORK/source, told where dev-server and its game servers
# are, packs it into WORK/package and publishes it in WORK/cdn; a newer version of its content
# goes to the CDN only, which names it as the newest. Writes the client's settings for that
# server to WORK/settings.json.
pack_sample() {
  local work=$1
  mkdir -p "$work/cdn"
  cp -r sample "$work/source"
  {
    printf 'return {\n  address = "%s",\n  gameServer = "%s",\n  kcpServer = "%s",\n' \
      "$dev_address" "$game_tcp" "$game_kcp"
    printf '  webSocketServer = "%s",\n' "$game_ws"
    printf '  storage = { appID = "1250000000", region = "local", bucket = "screenshots",\n'
    printf '    keyId = "sample-key", secret = "%s", token = "%s" },\n}\n' \
      "$store_key" "$store_token"
  } >"$work/source/Lua/Common/Server.lua"
  "$bin/pack" "$work/source" "$work/package" --cdn "$work/cdn" >/dev/null

  cp -r "$work/source" "$work/newer"
  cat >"$work/newer/Lua/Common/Content.lua" <<'LUA'
return {
  version = 2,
  greeting = "Hello from the content that came from the CDN.",
}
LUA
  "$bin/pack" "$work/newer" "$work/newer-package" --cdn "$work/cdn" >"$work/cdn/version.txt"

  # The sample's SDK logs in to the log server with this application's id and secret.
  {
    printf '{ "boot": { "preRequestAddress": "%s/version.txt" },\n' "$dev_address"
    printf '  "corvane": { "logServer": "%s", "appId": "sample", "appSecret": "sample-secret" },\n' \
      "$dev_address"
    printf '  "corvaneLogger": { "scrambleKey": "5a3c9e1f07b2d4a68e0f1c3b5d7a9e2f" },\n'
    printf '  "objectStorage": { "endpoint": "%s/store/{bucket}/{key}" } }\n' "$dev_address"
  } >"$work/settings.json"
}
