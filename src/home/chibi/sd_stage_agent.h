// What a story, a side-story guest and the daily princess tell a chibi through its behaviour tree, and what it tells
// them back.
#pragma once

#include <deque>
#include <string>

#include "design/home/hon_jin_config.h"
#include "engine/object/any.h"
#include "engine/object/signal.h"
#include "engine/scene/game_object.h"
#include "net/records/enums.h"

namespace engine {
class BehaviourTree;
}

namespace vorda {

class SDEventConfig;

enum class SDStageCmd { Null = 0, Move = 1, Action = 2, Flip = 3, LoopAction = 4 };

/// A command variable waiting to be written into the tree.
struct CmdCacheData {
  CmdCacheData(SDStageCmd c, std::string k, engine::Any v) : cmd(c), key(std::move(k)), value(std::move(v)) {}
  explicit CmdCacheData(const std::string& text) : key(text), value(text) {}

  SDStageCmd cmd = SDStageCmd::Null;
  std::string key;
  engine::Any value;
};

/// Moves a story's chibi and plays its animations by setting its tree's variables; the tree reports the end of each
/// command through `Done`.
class SDStageAgent : public Component {
 public:
  static constexpr char DONE[] = "_done";

  using SDStageAgentDone = Action<Handle<SDStageAgent>, SDStageCmd>;

  void Init();
  /// `speed` in world units a second; an empty `movename` is `defaultWalkName`.
  void MoveTo(Vector3 position, float speed, const std::string& movename);
  /// `playCount` as the animation controller counts: 0 once, -1 a loop, n times.
  void Play(const std::string& spinename, int playCount, bool overtoidle);
  void PlayIdle();
  void Push(SDStageCmd cmd, const std::string& key, const engine::Any& value);
  /// The marker (`Null`, "_done", "_done") when nothing waits.
  CmdCacheData Pop();
  void Done(Handle<SDStageAgent> sdsa, SDStageCmd cmd);

  Signal<Handle<SDStageAgent>, SDStageCmd> _SDStageAgentDone;
  SDStageCmd _SDStageCmd = SDStageCmd::Null;
  std::string defaultWalkName;
  /// Commands go straight into the tree; otherwise they wait in the queue.
  bool _load = true;

 private:
  void Write(SDStageCmd cmd, const std::string& key, const engine::Any& value);
  void Terminate();

  Handle<engine::BehaviourTree> _BehaviorTree;
  std::deque<CmdCacheData> cmdq;
};

/// The same commands for a chibi of an outing: the heroine and the innkeeper at the tea table and on their walk, and
/// the people met in an area. Its tree's `SDOllaAction` reports each command done, to its one listener.
class SDOllaAgent : public SDStageAgent {
 public:
  /// Outing content names the command kinds and the queued record as the outing agent's own.
  using SDStageCmd = vorda::SDStageCmd;
  using CmdCacheData = vorda::CmdCacheData;
  using SDOllaAgentDone = Action<Handle<SDOllaAgent>, SDStageCmd>;

  void Done(Handle<SDOllaAgent> sdsa, SDStageCmd cmd);

  SDOllaAgentDone _SDOllaAgentDone;
};

/// Hears a side-story guest or a running heroine arrive.
class SDGaidenAgent : public Component {
 public:
  void SDGaidenAgent_Msg_Start(HonJinConfigType t, int hostid, int finishid, int selectid);
  /// The tree's message on arrival; `hosthonjinid` is its "showhonjinid".
  void SDGaidenAgent_Msg_Done(int hosthonjinid);

  Game::HonjinTaskState _HonjinTaskState = Game::HonjinTaskState::HonjinTaskState_None;
  int _hostid = 0;
  int _finishid = 0;
  int _selectid = 0;
  HonJinConfigType _HonJinConfigType{};
};

/// Hears the daily princess reach her place, once.
class SDPricessAgent : public Component {
 public:
  void PrincessStart() {}
  void PrincessDone(int hosthonjinid);

  bool IsDone = false;
};

/// Holds nothing; the chibis' scripts may make one.
class ModelFactory {};

/// The chibi's event row, for its tree.
class SDAgentDaze : public Component {
 public:
  TRANSIENT const SDEventConfig* _SDEventConfig = nullptr;
};

}  // namespace vorda
