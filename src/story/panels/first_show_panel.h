// The card that introduces a heroine the first time a story shows her.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// Lives on the story panel's child "firstShow". It fades in her painting, name art, voice actor and description,
/// then after a few seconds closes by itself in auto play, or on the next tap otherwise.
class FirstShowPanel : public Component {
 public:
  /// Without a row for the series the card stays hidden and `closeDelegate` runs at once, so the story goes on.
  void Show(int cardSID, Action<> closeDelegate, bool isAuto);
  void FillHeroDesc(Handle<Transform> infoTrans, const std::string& heroDesc);
  void OnFirstShowClick();

 private:
  void OnFadedIn(bool isAuto);
  void WaitForTap();

  Action<> _firstShowClose;
};

}  // namespace vorda
