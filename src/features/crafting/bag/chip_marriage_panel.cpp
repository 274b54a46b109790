/*
 * Plays the gain of a card's chips as a fixed chain: the text shakes, the bar fills, the final
 * count appears, and only then is the closing tap enabled. The public ShowFragment works out the
 * counts before and after the gain and hands them to its overload, which runs the animation.
 * OnBlank is the one way out for both the tap and rejected arguments, so the caller's callback
 * runs in either case.
 */
#include "features/crafting/bag/chip_marriage_panel.h"

#include "core/text/format.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/items/item_config.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 2000;
constexpr float kShakeSeconds = 0.5f;
constexpr float kFillSeconds = 1;
constexpr engine::ShakeSettings kShake{.strength = Vector3(0.5f), .vibrato = 10, .randomness = 90, .fadeOut = true};

/// The card whose chips the item is, if it is a chip item at all.
const CardConfig* CardOfChip(int fragmentID) {
  const ItemConfig* chip = ItemConfig::_()->GetData(fragmentID);
  if (!chip || chip->Params.empty()) return nullptr;
  // The first parameter of a chip item is the id of its card.
  return CardConfig::_()->GetData(chip->Params.front());
}

// Both counts are cast first, since whole-number division would give 0 for any count below the
// need: 15 of 50 must be 0.3.
float Fraction(int count, int need) { return static_cast<float>(count) / static_cast<float>(need); }

}  // namespace

int ChipMarriagePanel::GetLayout() const { return kLayout; }

void ChipMarriagePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  blank->AddClickEvent(Bind(this, &ChipMarriagePanel::OnBlank));
}

void ChipMarriagePanel::OnBlank() {
  // The member is emptied before the call, so a callback that sets a new onOk does not have it
  // wiped afterwards, and a second tap cannot run the old one again.
  const Action<> callback = std::exchange(onOk, nullptr);
  callback();
  CBGameUIManager::Instance()->CloseWindow<ChipMarriagePanel>();
}

void ChipMarriagePanel::ShowFragment(int fragmentID, int fragmentCount, Action<> onOk) {
  // Stored before the arguments are checked, because the early exit through OnBlank runs it.
  this->onOk = std::move(onOk);
  const CardConfig* card = fragmentID >= 1 && fragmentCount >= 1 ? CardOfChip(fragmentID) : nullptr;
  // Nothing to show: the panel must not stay up without a way out.
  if (!card) return OnBlank();
  tranFragment->SetActive(true);
  const int have = PlayerResources::Instance()->GetItemCount(fragmentID);
  // The gain is already in the held count, so it is taken off to get the starting point: 25 held
  // after a gain of 10, with 50 needed, starts at "15/50" and fills from 0.3 to 0.5.
  const int before = have - fragmentCount;
  const int need = card->chipNeed;
  fragmentValue->SetText(Format("{0}/{1}", before, need));
  fragmentSlider->SetValue(Fraction(before, need));
  UtilGame::CreateItem(fragmentPos, fragmentID, 1);
  txtAdd->SetText("");
  txtName->SetText(card->HeroName());
  ShowFragment(txtAdd, fragmentSlider, fragmentValue, have, need, fragmentCount);
}

void ChipMarriagePanel::ShowFragment(Handle<engine::Text> txtAdd, Handle<engine::Slider> fragmentSlider,
                                     Handle<engine::Text> fragmentValue, int curCount, int maxCount,
                                     int fragmentCount) {
  txtAdd->SetText(Format("+{0}", fragmentCount));
  // The parameters hide the members of the same names, so the callbacks hold copies of those
  // handles; this one lets the last step check that the panel still exists.
  const Handle<ChipMarriagePanel> panel = this;
  Tweens::ShakeScale(txtAdd->GetTransform(), kShakeSeconds, kShake)->OnComplete([=] {
    Tweens::Value(fragmentSlider, Fraction(curCount, maxCount), kFillSeconds)->OnComplete([=] {
      fragmentValue->SetText(
          Format("<color=#{0}>{1}</color>/{2}", ExtentionNorra::ToHex(txtAdd->GetColor()), curCount, maxCount));
      if (panel) panel->blank->Source()->SetActive(true);
    });
  });
}

}  // namespace vorda
