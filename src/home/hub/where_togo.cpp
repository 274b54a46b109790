/*
 * Works out the returning view in layers: a rule first runs the one it wraps, then edits or
 * replaces the context in the shared JumpTogo, so the outermost rule has the last word.
 */
#include "home/hub/where_togo.h"

#include "design/stages/stage_config.h"

namespace vorda {

JumpTogo::JumpTogo(std::shared_ptr<WhereGotoCfg> cfg)
    : _Cfg(std::move(cfg)), _ArchContext(std::make_shared<HonJinGod::ArchContext>(_hjt, 0)) {}

void HowTogo::Modify() {
  if (phone) phone->Modify();
}

void NormalJT::Modify() {
  HowTogo::Modify();
  // The copy comes first, or it would wipe the two values set after it.
  _JT._ArchContext = HonJinGod::ArchContext::CopyFrom(_JT._Cfg->_last);
  _JT._ArchContext->_hjt = HonJinTopology::away;
  _JT._ArchContext->_LookAtPos = 0;
}

void BattleJT::Modify() {
  HowTogo::Modify();
  const WhereGotoCfg& c = *_JT._Cfg;
  if (const StageConfig* stage = StageConfig::_()->GetData(c._StageID); stage && stage->BackHonjin) {
    _JT._ArchContext->_hjt = HonJinTopology::honjin;
  }
  if (c.battleresult == -1 || (c.emergency && c.emergencyclick)) {
    _JT._ArchContext->_hjt = HonJinTopology::away;
    return;
  }
  if (c.feet) _JT._ArchContext->_hjt = HonJinTopology::honjin;
  // This replaces the whole context, including any zone chosen above.
  if (c.storybattle) _JT._ArchContext = HonJinGod::ArchContext::CopyFrom(c._last);
  if (c.maincityui) _JT._ArchContext->_hjt = HonJinTopology::away;
}

}  // namespace vorda
