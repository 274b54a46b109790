/*
 * Formats an answer and parses it back into a target; since GetIPv6 names ipv4, GetIPType keeps
 * the host.
 */
#include "net/transport/ipv6_support_midleware.h"

namespace vorda::IPv6SupportMidleware {

std::string GetIPv6(const std::string& host, const std::string& port) { return host + "&&ipv4"; }

Target ReadAnswer(const std::string& host, const std::string& answer) {
  const size_t separator = answer.find("&&");
  if (separator == std::string::npos) return {host};
  const std::string rest = answer.substr(separator + 2);
  // Whatever follows a second separator is ignored: "a&&ipv6&&x" still gives address "a" over
  // IPv6.
  if (rest.substr(0, rest.find("&&")) != "ipv6") return {host};
  return {answer.substr(0, separator), engine::AddressFamily::IPv6};
}

Target GetIPType(const std::string& host, const std::string& port) { return ReadAnswer(host, GetIPv6(host, port)); }

}  // namespace vorda::IPv6SupportMidleware
