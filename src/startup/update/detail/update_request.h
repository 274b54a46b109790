#pragma once

#include <memory>
#include <string>

#include "engine/io/http_request.h"

namespace vorda::detail {

/// A request for one of the update's files. Unless the settings let the update travel over plain HTTP, its redirects
/// may lead only to HTTPS: the files carry code, and no server may hand them over to a connection that nothing
/// verifies.
std::shared_ptr<engine::HttpRequest> UpdateRequest(const std::string& url);

}  // namespace vorda::detail
