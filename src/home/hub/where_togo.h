// The rules that decide where the home base's view goes when the player comes back from a battle.
#pragma once

#include <memory>

#include "home/hub/hon_jin_god.h"

namespace vorda {

class WhereTogo {
 public:
  virtual ~WhereTogo() = default;
  virtual void Modify() = 0;
};

/// The trip's record and the context being worked out, which starts as (`away`, 0, now).
class JumpTogo : public WhereTogo {
 public:
  explicit JumpTogo(std::shared_ptr<WhereGotoCfg> cfg);
  void Modify() override {}

  std::shared_ptr<WhereGotoCfg> _Cfg;
  HonJinTopology _hjt = HonJinTopology::away;
  HonJinGod::Context _ArchContext;
};

/// A rule laid over another.
class HowTogo : public WhereTogo {
 public:
  explicit HowTogo(WhereTogo& wrapped) : phone(&wrapped) {}
  void Modify() override;

 private:
  WhereTogo* phone;
};

/// Starts from where the player was, as seen from the main city.
class NormalJT : public HowTogo {
 public:
  explicit NormalJT(JumpTogo& jt) : HowTogo(jt), _JT(jt) {}
  void Modify() override;

 private:
  JumpTogo& _JT;
};

/// Applies what happened in the battle.
class BattleJT : public HowTogo {
 public:
  explicit BattleJT(JumpTogo& jt) : HowTogo(jt), _JT(jt) {}
  void Modify() override;

 private:
  JumpTogo& _JT;
};

}  // namespace vorda
