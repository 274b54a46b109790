#include "devserver/handler.h"

#include <chrono>

#include "engine/object/time.h"

namespace vorda::devserver {
namespace {

/// Filled before main and constant afterwards, which is why it is not an engine::Global.
std::vector<Feature>& Features() {
  static std::vector<Feature> features;
  return features;
}

}  // namespace

void Require(bool condition, ErrCode otherwise) {
  if (!condition) throw Refusal{otherwise};
}

int64_t Now() { return std::chrono::floor<std::chrono::seconds>(Time::WallClock().time_since_epoch()).count(); }

Registration::Registration(Feature feature) { Features().push_back(std::move(feature)); }

const std::vector<Feature>& Registration::All() { return Features(); }

void ServeRoute(const Route& route, Context& context, Packet& body) {
  route.handle(context, body);
  for (const Feature& feature : Registration::All()) {
    if (feature.afterRequest) feature.afterRequest(context);
  }
}

}  // namespace vorda::devserver
