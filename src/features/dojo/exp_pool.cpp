/*
 * Holds the choices of the experience-pool screen and works out what one training would do before
 * the server is asked. `NewTrain`, `UseCard` and `UseTrainConfig` have to fill the shared fields
 * first, since `PreviewTrain` and `RequestTrain` work from them. The server's result is kept by
 * `TrainData`, and `ResponseTrain` then has the open screen play it.
 */
#include "features/dojo/exp_pool.h"

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/hang_configs.h"
#include "features/dojo/exppool_panel.h"
#include "net/requests/equip_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void ExpPool::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

void TipNoCard() { PopTipsPanel::Show(ToI18n("Exppool_noselectcard"), nullptr); }

}  // namespace

void ExpPool::NewTrain() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  _OnwerExp = player->GetItemCount(kPoolItem);
  _OnwerExpMax = player->_LimitData.MaxExpPool;
}

void ExpPool::UseCard(const ExppoolHeroFan* rve) {
  _C = rve && rve->card ? PlayerResources::Instance()->GetCard(rve->card->instanceID) : nullptr;
}

void ExpPool::UseTrainConfig(int itemid) { _TC = TrainConfig::_()->GetData(itemid); }

bool ExpPool::PreviewTrain(int& onwerexp, int& cardlevel, int& cardmaxlevel, int64_t& realExpMax,
                           int& nextlevelneedexp) {
  onwerexp = cardlevel = cardmaxlevel = nextlevelneedexp = 0;
  realExpMax = 0;
  if (!_C) {
    TipNoCard();
    return false;
  }
  const Card& card = *_C;
  cardlevel = card.Level;
  cardmaxlevel = card.LevelMax();
  // At the cap the call still succeeds, with the pool, the bar and the need all left at 0.
  if (card.LevelMax() == card.Level) return true;
  const int next = GetNextLevel(card);
  const int need = static_cast<int>(GetNextLevelNeedExp(card));
  nextlevelneedexp = need;
  const int item = _TC ? _TC->Exp : 0;
  const int sum = _OnwerExp + item;
  if (sum < need) {
    // The whole pool goes in, and the card stays at its level.
    cardlevel = next - 1;
    realExpMax = card.Exp + sum;
    return true;
  }
  // The item pays first; what it has beyond the need is not carried over.
  if (!_TC) {
    onwerexp = _OnwerExp - need;
  } else {
    // With 500 in the pool, a need of 300 and an item worth 200, the pool pays 100 and keeps 400.
    // An item worth 350 covers the need alone and leaves the pool at 500.
    onwerexp = item >= need ? _OnwerExp : _OnwerExp - (need - item);
  }
  cardlevel = next;
  realExpMax = card.ExpMax();
  return true;
}

int ExpPool::GetNextLevel(const Card& c) const { return c.Level < c.LevelMax() ? c.Level + 1 : c.Level; }

// What is still missing, not the level's full price: a level that needs 1000, with 300 already
// gained, leaves 700.
int64_t ExpPool::GetNextLevelNeedExp(const Card& c) const { return GetLevelNeedExp(c, c.Level) - c.Exp; }

int64_t ExpPool::GetLevelNeedExp(const Card& /*c*/, int level) const {
  const CardUpgradeConfig* row = CardUpgradeConfig::_()->GetData(level);
  return row ? row->NeedExp : 0;
}

std::shared_ptr<Card> ExpPool::GetCard(const Card& c, int level) const {
  auto card = std::make_shared<Card>(c.config->CardId, level, c.StarLevel, 0);
  card->instanceID = -1;
  return card;
}

void ExpPool::RequestTrain() {
  if (!_C) {
    TipNoCard();
    return;
  }
  // Without a training item the request carries item id 0.
  RequestTrain(TrainType::TrainType_Once, _C->instanceID, _TC ? _TC->ItemID : 0);
}

void ExpPool::RequestTrain(TrainType traintype, int carduid, int itemid) {
  const Game::TrainReq request{.TrainType = static_cast<int16_t>(traintype), .CardUID = carduid, .ItemID = itemid};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::TRAIN_CARD, request, true);
}

void ExpPool::TrainData(const Game::TrainCardResult& result) { _TrainCardResult = result; }

void ExpPool::ResponseTrain() { Dis(); }

void ExpPool::Dis() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (const Handle<ExppoolPanel> screen = ui ? ui->GetPanel<ExppoolPanel>() : nullptr) screen->Dis();
}

// An empty view returns without running `done`. Otherwise the pool is read again before `done`, so
// that the caller sees the new amount.
void ExpPool::UserEquipConfig(Handle<equipView> ev, Action<> done) {
  if (!ev || !ev->HasData()) return;
  UseItemProtocol::SendRPC(Bind(this,
                                [this, done] {
                                  NewTrain();
                                  done();
                                }),
                           ev->Data()->item->ItemID, 1);
}

void ExpPool::Dispose() {
  // The object outlives the screen, so a choice or result not cleared here would show up at the
  // next opening.
  UseTrain = 0;
  _TC = nullptr;
  _C = nullptr;
  _OnwerExp = 0;
  _OnwerExpMax = 0;
  _TrainCardResult.reset();
}

}  // namespace vorda
