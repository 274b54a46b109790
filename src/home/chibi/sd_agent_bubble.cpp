/*
 * Loads the lines of a bubble key, hands them out one at a time, and sends a text to the hub, or
 * to the home ports when no chibi is set. A key must be read before `GetBubble` has anything to
 * give.
 */
#include "home/chibi/sd_agent_bubble.h"

#include "design/home/sd_configs.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "home/hub/hon_jin_god.h"
#include "home/ports.h"

namespace vorda {

void SDAgentBubble::SetsSDBubble(const std::string& key) {
  _sdBubble = key;
  ReadBubbleContent();
}

void SDAgentBubble::ReadBubbleContent() {
  nullbubble = true;
  _listBubble = SDBubbleConfig::LoadSDBubble(_sdBubble);
  if (_listBubble.empty()) return;
  _bubbleindex = 0;
  nullbubble = false;
}

const SDBubbleConfig* SDAgentBubble::GetBubble() {
  predelay = 0;
  if (_listBubble.empty()) return nullptr;
  const int count = static_cast<int>(_listBubble.size());
  // In table order three lines give 0, 1, 2 and then 3 % 3 = 0 again.
  const int i = SDBubbleType == 0 ? engine::Random::Range(0, count) : _bubbleindex % count;
  _bubbleindex = i + 1;
  return _listBubble[i];
}

void SDAgentBubble::SDBubble(const std::string& sdbubblename) {
  if (_sda) {
    HonJinGod::Instance()->RefreshSDBubble(_sda, sdbubblename);
    return;
  }
  engine::Global<HomePorts>().showOutingBubble(GetGameObject()->Name(), sdbubblename);
}

}  // namespace vorda
