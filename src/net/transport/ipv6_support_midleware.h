#pragma once

#include <string>

#include "engine/io/tcp_socket.h"

/// Chooses how to reach a server. On some networks an IPv4 host can be reached only through an IPv6 address that the
/// platform makes up for it.
namespace vorda::IPv6SupportMidleware {

struct Target {
  std::string address;
  engine::AddressFamily family = engine::AddressFamily::IPv4;
};

/// The platform's answer: an address, "&&" and the name of its family. This platform always keeps the host and IPv4.
std::string GetIPv6(const std::string& host, const std::string& port);

/// Any answer that does not name "ipv6" leaves the host as it is.
Target ReadAnswer(const std::string& host, const std::string& answer);

Target GetIPType(const std::string& host, const std::string& port);

}  // namespace vorda::IPv6SupportMidleware
