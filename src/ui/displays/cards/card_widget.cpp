/*
 * Fills the small pooled widget of an owned card and writes the short text of its two skill
 * levels. CreateCard takes the widget, then sets its pictures and labels by path; GetSkillDes is
 * shared with the large cards, so a change to its format shows on them too.
 */
#include "ui/displays/cards/card_widget.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "ui/displays/card_images.h"
#include "ui/displays/cards/pooled_widget.h"
#include "ui/displays/stars_level.h"

namespace vorda::UtilGame {
namespace {

std::string ShownSkillLevel(const Card& card, int skillId) {
  const int level = card.GetSkillLevelShow(skillId);
  return level == 0 ? "-" : std::to_string(level);
}

}  // namespace

Handle<GameObject> CreateCard(Handle<RectTransform> root, const Card* card, Action<> click) {
  // Leaves before AcquireWidget, so without a card whatever is under `root` stays.
  if (!card || !root) return nullptr;
  const Handle<GameObject> widget =
      AcquireWidget("items/ItemHero", root, click, {.errorText = "CreateCard failed go is null"});
  if (!widget) return nullptr;

  // The design is read without a test, so the card must have its config.
  const CardConfig* design = card->config;
  LoadCardImage(WidgetPart<engine::Image>(widget, "imgIcon"), design, card, true);
  ShowImage(WidgetPart<engine::Image>(widget, "imgNameBg"), design->NameBg());
  ShowImage(WidgetPart<engine::Image>(widget, "imgRarity"), design->FrameMiddleBg());
  // Blanks the label, so neither the template's text nor an earlier one shows.
  WidgetPart<engine::Text>(widget, "txtDebugCardId")->SetText("");
  const Handle<engine::Text> skill = WidgetPart<engine::Text>(widget, "txtSkill");
  skill->SetText(GetSkillDes(*card));
  skill->GetGameObject()->SetActive(true);
  WidgetPart<engine::Text>(widget, "txtLevel")->SetText(std::to_string(card->Level));
  WidgetPart<StarsLevel>(widget, "stars")->SetCount(card->StarLevel, card->StarMax(), 0, false);
  return widget;
}

std::string GetSkillDes(const Card& card) {
  return Format("{0}/{1}", ShownSkillLevel(card, card.config->squareskillid),
                ShownSkillLevel(card, card.config->defaultSpSkillid));
}

}  // namespace vorda::UtilGame
