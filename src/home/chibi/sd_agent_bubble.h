#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

class SDAgent;
class SDBubbleConfig;

/// A chibi's speech bubbles: their lines, their order and the wait before the first. Its tree shows them.
class SDAgentBubble : public Component {
 public:
  const std::string& sSDBubble() const { return _sdBubble; }
  /// Reads the key's lines and starts again at the first.
  void SetsSDBubble(const std::string& key);
  bool IsOpenBubble() const { return isOpenBubble; }
  void SetIsOpenBubble(bool open) { isOpenBubble = open; }
  void OpenBubble(bool isopen) { isOpenBubble = isopen; }
  /// In milliseconds; used once.
  int GetPreDelay() const { return predelay; }
  /// The next line, at random or in table order; null for a key without lines.
  const SDBubbleConfig* GetBubble();
  void ReadBubbleContent();
  /// Shows a line over the chibi; the empty text hides it.
  void SDBubble(const std::string& sdbubblename);

  /// The chibi that it speaks for; set in the template.
  Handle<SDAgent> _sda;
  /// 0: each line at random; otherwise in table order, again and again.
  int SDBubbleType = 0;
  int predelay = 0;

 private:
  std::string _sdBubble;
  bool isOpenBubble = false;
  int _bubbleindex = -1;
  std::vector<SDBubbleConfig*> _listBubble;
  bool nullbubble = true;
};

}  // namespace vorda
