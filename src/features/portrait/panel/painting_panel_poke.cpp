// The poke widget: chances, flowers, the point bar and the recovery countdown, and the reward of a full poke.
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "net/requests/hero_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

}  // namespace

void PaintingPanel::SetPokeVisable(bool bVisable) {
  if (bVisable && Store()->pokeCount >= 0) {
    FreshPoke();
  } else {
    ResetPoke();
  }
}

bool PaintingPanel::InvokePoke() {
  if (Store()->pokeCount < 1) return false;
  if (!pokeInfo->GetGameObject()->IsActiveSelf()) FreshPoke();
  FreshPokeSlider();
  imgMask->GetGameObject()->SetActive(true);
  return true;
}

void PaintingPanel::HidePoke() { ResetPoke(); }

void PaintingPanel::ResetPoke() {
  pokePoint = 0;
  pokeInfo->GetGameObject()->SetActive(false);
}

void PaintingPanel::FreshPoke() {
  if (Store()->pokeCount < 0) {
    pokeInfo->GetGameObject()->SetActive(false);
    return;
  }
  pokeInfo->GetGameObject()->SetActive(true);
  pokeCount = Store()->pokeCount;
  txtPokeCount->SetText(std::to_string(pokeCount));
  RefreshPokeFlowers(false);
  OnPokeUpdate();
  FreshPokeSlider();
}

void PaintingPanel::FreshPokeSlider() {
  imgPoke->SetFillAmount(static_cast<float>(pokePoint) / static_cast<float>(GlobalDesignConfig::PokeLimitPoint));
}

void PaintingPanel::RefreshPokeFlowers(bool) {
  if (!m_flowers[0]) m_flowers = {hua1, hua2, hua3, hua4, hua5};
  const int count = Store()->pokeCount;
  txtPokeCount->GetGameObject()->SetActive(count != 0);
  const int missing = GlobalDesignConfig::PokeRewardTimesMax - count;
  for (int i = 0; i < static_cast<int>(m_flowers.size()); ++i) {
    if (m_flowers[i]) m_flowers[i]->GetGameObject()->SetActive(i < missing);
  }
}

void PaintingPanel::OnPokeUpdate() {
  // The count comes first, so that the chance recovered last shows even at the cap.
  if (Store()->pokeCount != pokeCount) {
    pokeCount = Store()->pokeCount;
    txtPokeCount->SetText(std::to_string(pokeCount));
    RefreshPokeFlowers(false);
  }
  if (Store()->IsMax()) {
    txtPokeCD->SetText("Max");
    return;
  }
  const float cd = Store()->pokeCDTime();
  cdTime = cd;
  if (cd == oldCDTime) return;
  oldCDTime = cd;
  const int hours = static_cast<int>(cd / 3600);
  const int minutes = static_cast<int>((cd - hours * 3600) / 60);
  const int seconds = static_cast<int>(cd) % 60;
  txtPokeCD->SetText(Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds));
}

void PaintingPanel::ReceivePrize(int prizeHeroID, bool showEffect) {
  imgMask->GetGameObject()->SetActive(false);
  pokePoint = 0;
  FreshPoke();
  SetHeroID(prizeHeroID < 1 ? heroID : prizeHeroID);
  // Every end of a claim, also one that celebrates nothing, takes the portrait back to poke mode: in the full poke,
  // back and taps do nothing, and nothing else would ever leave it.
  if (!hero) {
    OnPokeRewardFinished();
    return;
  }
  if (hero->FavorLevel >= hero->FavorLevelMax) {
    PopTipsPanel::Show(ExtentionNorra::ToI18n("127"), {});
    // Nothing more comes of this poke, so the portrait goes back to poke mode rather than stay full.
    OnPokeRewardFinished();
    return;
  }
  // A refused claim has shown its error; the portrait must not stay full, where back and taps do nothing.
  PokeProtocol::SendRPC(
      heroID, Bind(this, [this, showEffect](const Game::PokeResultData& data) { OnPokeReward(data, showEffect); }),
      Bind(this, &PaintingPanel::OnPokeRewardFinished));
}

void PaintingPanel::OnPokeReward(const Game::PokeResultData& data, bool showEffect) {
  pokePoint = 0;
  FreshPoke();
  if (data.AddFavor >= 1) {
    std::vector<std::string> tips;
    for (const Game::ItemData& item : data.Items.ItemDatas) {
      if (const ItemConfig* row = ItemConfig::_()->GetData(item.ItemID))
        tips.push_back(Format("{0} +{1}", row->Name(), item.Count));
    }
    CoroutineMgr::Instance()->MyStartCoroutine(GetFavorCoroutine(this, data.AddFavor, std::move(tips), showEffect));
    if (hero) hero->AddFavorNum = 0;
  } else if (showEffect) {
    _isFeedFavorShow = true;
    PlayFavorUpEffect(std::nullopt, Bind(this, &PaintingPanel::OnPokeRewardFinished), false);
  } else {
    OnPokeRewardFinished();
  }
}

Routine PaintingPanel::GetFavorCoroutine(Handle<PaintingPanel> self, int addFavor, std::vector<std::string> tipsList,
                                         bool showEffect) {
  AddFavorPopPanel::Show(addFavor, self->heroID, {}, false, 0);
  co_await engine::Seconds(1);
  if (!self) co_return;
  const Action<> celebrate = Bind(self.Get(), [self = self.Get(), showEffect] {
    if (!showEffect) {
      self->OnPokeRewardFinished();
      return;
    }
    self->_isFeedFavorShow = true;
    self->PlayFavorUpEffect(std::nullopt, Bind(self, &PaintingPanel::OnPokeRewardFinished), false);
  });
  if (tipsList.empty()) {
    celebrate();
  } else {
    PopTipsPanel::ShowList(std::move(tipsList), celebrate);
  }
}

void PaintingPanel::OnPokeRewardFinished() {
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->ChangeStateToPreTouch();
}

}  // namespace vorda
