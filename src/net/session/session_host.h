#pragma once

#include <memory>
#include <string>

#include "engine/object/action.h"

namespace Game {
struct PlayerWrap;
}

namespace vorda {

class IScriptProtocols;

/// Everything that the session asks of the rest of the game. It is gathered here so that the session can be run
/// without screens or a player store, by installing a host that overrides what it wants to see. This one has no
/// screens and shows nothing; `app/` installs the game's, which shows them.
class SessionHost {
 public:
  virtual ~SessionHost();

  static SessionHost& Current();
  static void Install(std::shared_ptr<SessionHost> host);

  virtual std::string Localize(const std::string& key);
  virtual void ShowToast(const std::string& text);
  virtual void ShowFloatingTip(const std::string& text);
  /// Whichever button closes the dialog runs `onClose`.
  virtual void ShowNetworkDialog(const std::string& text, Action<> onClose);
  /// Returns the blocker, which others may close as well.
  virtual Handle<engine::Object> OpenBusyView();
  /// Opens the blocker in the form that catches touches from the start.
  virtual void BlockAtOnce();
  virtual void CloseBusyView();

  virtual bool IsGuideShowing();
  virtual bool IsInBattle();
  /// Null when no script claims any message.
  virtual std::unique_ptr<IScriptProtocols> CreateScriptProtocols();

  virtual void LoadPlayer(const Game::PlayerWrap& player);
  virtual void SetHasLogin(bool hasLogin);
  virtual void ReturnToLogin();
};

}  // namespace vorda
