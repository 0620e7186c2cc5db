// Checks on web addresses, made with the same parser that later fetches them.
#pragma once

#include <string>

namespace Nimbrook::Url {

// A well-formed absolute http or https address with a host, in lower case as players take it.
bool isWeb(const std::string& url);
bool isHttps(const std::string& url);
// A web address on this machine, which needs no network.
bool isLoopback(const std::string& url);
// The address as it may be shown in the log: without a user, a password, a query or a fragment,
// any of which may hold a secret. Empty for what is no address.
std::string shown(const std::string& url);

}  // namespace Nimbrook::Url
