#include "battle/tutorial/tutorial_events.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/global.h"

namespace vorda {
namespace {

struct Registered {
  int token = 0;
  std::shared_ptr<TutorialEvents::Listener> listener;
};

struct Channel {
  std::vector<Registered> listeners;
  int lastToken = 0;
};

Channel& TheChannel() { return engine::Global<Channel>(); }

}  // namespace

int TutorialEvents::Listen(Listener listener) {
  Channel& channel = TheChannel();
  const int token = ++channel.lastToken;
  channel.listeners.push_back({token, std::make_shared<Listener>(std::move(listener))});
  return token;
}

void TutorialEvents::Forget(int token) {
  std::erase_if(TheChannel().listeners, [token](const Registered& entry) { return entry.token == token; });
}

void TutorialEvents::Raise(std::string_view name) {
  // A listener may come or go while the event is heard: the event goes to those registered when it was raised, as long
  // as they still are.
  const std::vector<Registered> heard = TheChannel().listeners;
  for (const Registered& entry : heard) {
    const auto& now = TheChannel().listeners;
    if (std::ranges::none_of(now, [&](const Registered& live) { return live.token == entry.token; })) continue;
    (*entry.listener)(name);
  }
}

}  // namespace vorda
