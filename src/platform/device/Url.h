// Checks on web addresses, made with the same parser that later fetches them.
#pragma once

#include <string>

namespace Nimbrook::Url {

// A well-formed absolute http or https address with a host, in lower case as players take it.
bool isWeb(const std::string& url);
bool isHttps(const std::string& url);
// A web address on this machine, which needs no network.
bool isLoopback(const std::string& url);

}  // namespace Nimbrook::Url
