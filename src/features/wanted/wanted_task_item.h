// One card of the wanted tasks: the boss, its rarity, what it costs and gives, and its timer if it has one.
#pragma once

#include <memory>

#include "design/items/item.h"
#include "net/records/wanted_records.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class RewardTaskDetailConfig;
class WantedPanel;

/// An item that a task shows, without a count.
class AwardItem : public GridItem<std::shared_ptr<Item>> {
 public:
  BIND Handle<RectTransform> image;

 protected:
  void OnData() override;
};

/// A card turns over, like a playing card, to show another task or a refreshed one; its go button starts the task
/// through the screen.
class WantedTaskItem : public GridItem<Game::MufuData, WantedPanel> {
 public:
  using onClick = Action<Handle<WantedTaskItem>>;

  using GridItem::SetData;
  /// Fills the face with the task, at once.
  void SetData(const Game::MufuData& mufuData);
  void UpdateTime();
  void AddClickEvent(onClick call);

  BIND Handle<RectTransform> bg;
  BIND_INACTIVE Handle<GameObject> back;
  BIND Handle<engine::Image> bgImg;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgRarity;
  BIND Handle<engine::Image> rank_color;
  BIND_INACTIVE Handle<engine::Image> rank_color1;
  BIND_INACTIVE Handle<engine::Image> rank_color2;
  BIND_INACTIVE Handle<GameObject> bg_ssr;
  BIND_INACTIVE Handle<GameObject> bg_ur;
  BIND Handle<engine::Text> addExp;
  BIND Handle<engine::Text> costEnergy;
  BIND Handle<engine::Text> stageLev;
  // The labels, which take the colours of the task's kind.
  BIND_NAMED("_txt_wanted_exp") Handle<engine::Text> txt2;
  BIND_NAMED("_txt_wanted_cost") Handle<engine::Text> txt3;
  BIND_NAMED("_txt_wanted_rewards") Handle<engine::Text> txt4;
  BIND_NAMED("_txt_wanted_boss_level") Handle<engine::Text> txt5;
  BIND_INACTIVE Handle<GameObject> leftTime;
  BIND Handle<engine::Text> time;
  BIND_INACTIVE Handle<engine::Image> imgBuff;
  BIND Handle<GridListPanel<AwardItem>> itemList;
  BIND_INACTIVE Handle<GameObject> finish;
  BIND_INACTIVE Handle<GameObject> iFinish;
  BIND Handle<CBBridgeButton> btnGo;
  BIND_NAMED("_txt_wanted_go") Handle<engine::Text> goText;

  const RewardTaskDetailConfig* config = nullptr;

 protected:
  void OnReady() override;
  void OnData() override;

 private:
  void TurnOver();
  /// A quarter turn of the card to `rotation`, then `then`.
  void Turn(Vector3 rotation, Action<> then);
  void OnGo();

  Signal<Handle<WantedTaskItem>> _onClick;
};

}  // namespace vorda
