#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/object.h"

namespace vorda {

struct CBEvent;

/// Which badges of "something here wants attention" show. Each kind has a check on the player's state, the badge places
/// that the check controls, and the panels whose opening runs it. The script "ActivityHelper.parseUIStr" draws them.
class RedPointHelper : public engine::Object {
 public:
  enum class RedPointType { All = 0, Wanted = 1, PVP = 2, Friend = 3, Store = 4, Food = 5 };

  using Check = Action<const std::string&>;

  /// The one instance, made and set up on first use.
  static RedPointHelper& _();
  /// The one instance, once `_` has made it.
  static std::unique_ptr<RedPointHelper> _ins;

  void init();
  /// Registers a further kind; fill the list it returns with the names of the panels that run its check.
  /// Throws `std::invalid_argument` for a kind that is registered.
  std::vector<std::string>& AddNewType(int type, std::string str, Check action);
  /// Runs the check of the kind, or of every kind for 0. Nothing before the login.
  void checkRedPoint(int type);
  /// Runs the checks of the kinds that this panel's opening concerns.
  void checkRedPoint(const std::string& panelName);

  // The checks, each given the badge places of its kind.
  void checkWanted(const std::string& str);
  void checkTokoyoGate(const std::string& str);
  void checkPVP(const std::string& str);
  void checkFood(const std::string& str);
  void checkSPA(const std::string& str);
  void checkSortilege(const std::string& str);
  void checkFriend(const std::string& str);
  void checkStore(const std::string& str);
  void checkFavorCup(const std::string& str);

  /// The name of the badge objects.
  std::string childName = "RedPoint";

 private:
  /// Listens to the player's state, once: going back to the login drops the listeners, and then only the openings of
  /// panels and direct calls check.
  void Subscribe();
  void OnEvent(const CBEvent& e);
  void Show(const std::string& str, bool show) const;

  /// By kind: the badge places and the check. Shared by the class, as the kinds registered are.
  static inline tsl::ordered_map<int, std::pair<std::string, Check>> paras = engine::FirstValue<paras>();
  /// By kind: the panels whose opening runs its check.
  static inline tsl::ordered_map<int, std::vector<std::string>> panelDic = engine::FirstValue<panelDic>();
};

}  // namespace vorda
