// What the development server received, as JSON that a script can check after the client has
// gone: the posts, the requests per path, the log server's verifications, logins, pulls, client
// logs, statistics files and realtime batches with their records, and the stored objects. Bodies
// are given by size; statistics records by type and size.
#pragma once

#include <string>

#include "platform/base/types/value.h"

namespace devserver {

class DevServer;

base::Map Received(DevServer& server);
// Written under a temporary name and renamed, so that a reader never sees half of it.
void WriteReceived(const base::Map& received, const std::string& path);

}  // namespace devserver
