// Giving a player items, experience and favor, and progress on the conditions of the growth road and on the daily
// tasks, with the pushes that tell the client.
#pragma once

#include <vector>

#include "design/growth/warrior_road_configs.h"
#include "devserver/handler.h"
#include "net/records/enums.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"
#include "net/records/profile_records.h"

namespace vorda {
class OpenFunctionConfig;
class OperationConfig;
}  // namespace vorda

namespace vorda::devserver {

/// What the brief push tells of the player, as it stands now.
Game::PlayerBriefData BriefOf(const Game::PlayerWrap& player);

/// Gives the items, then shows them to the player as gained. `changed` may already hold other new counts.
void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed);
/// Gives the items and tells their new counts only, for a request whose client shows the gain itself.
void GiveQuietly(Context& context, const std::vector<Game::ItemData>& gained);

/// Takes the price in the item and tells the client the new counts, refusing the request when she holds too little.
/// Diamonds are paid from the plain ones first, then from the star diamonds, as the client counts them together.
void Pay(Context& context, int itemID, int64_t price);

/// Gives the card, with her heroine and the heroine's first outfit where she is new to the player, and tells the client
/// each, the outfit after the heroine, who must be known to wear it.
Game::CardData GiveCard(Context& context, int cardID);

/// Tells the client the player's summary: her level, head, the arena's refresh time and rank rewards, and the like.
void PushBrief(Context& context);

/// An item that comes back to the player over time: one each `wait` while she holds fewer than `most`.
struct Regained {
  int itemID;
  int most;
  int64_t wait;
};

/// When the next and the last of the items that she is owed will come back; 0 and 0 while she is owed none.
struct RegainTimes {
  int64_t next = 0;
  int64_t last = 0;
};

/// Gives back those whose time has come and tells the client their count. `dueAt` keeps when the next will come, 0
/// while none is owed.
RegainTimes Regain(Context& context, const Regained& item, int64_t& dueAt);

/// Whether the player's level alone opens the function, at that level.
bool IsOpenedByLevel(const OpenFunctionConfig& function, int level);

/// The caps of a new player. The stamina, the spa's and the dojo's places and the task invites follow her level, and
/// her own growth road adds to them (`FitLimits`).
inline constexpr Game::LimitData kStartingLimits{
    .MaxSakura = 10,
    .MaxPvP = 5,
    .MaxHonjinFollow = 1,
    .MaxAssist = 1,
    .AssistExtraExp = 2000,
    .MaxExpPool = 100'000,
    .MaxTokoyoStamina = 30,
    .MaxHangTime = 8 * 60 * 60,
    .MaxServant = 3,
    .MaxOfflineActivity = 100,
    .MaxTanuki = 100,
    .MaxGaiden = 2,
    .MaxOllaRefreshCnt = 3,
};

/// What the nodes of the innkeeper's own tree that she has studied give of that kind: the sum of their first
/// parameters, each node without one giving 1.
int RoadBonus(const Game::PlayerWrap& player, Game::PlayerRoadAwardType award);

/// Sets the caps: those of the start, those that the player level table gives her level (the stamina, the spa's and the
/// dojo's places and the task invites), and what the nodes of her own growth road add to them.
void FitLimits(Game::PlayerWrap& player);

/// Raises the player through the levels of the player table up to the design's top level, where the experience stops
/// at that level's bar. Tells the new experience, and when the level rose, the new level, its caps and what it opened.
void GivePlayerExp(Context& context, int gain);

/// What a gain of `amount` favor comes to for her: as much more as the innkeeper's growth road makes the bonds of her
/// race grow. What a screen tells of a gain before it is given is this.
int RaisedFavor(const Game::PlayerWrap& player, const Game::HeroData& hero, int amount);

/// Raises her favor by `RaisedFavor` of `amount` through the levels of her curve up to her cap, and tells the client:
/// her record first, then the favor push that the screens announce from. Returns the gain as a battle result tells it.
Game::HeroAddFavor GiveFavor(Context& context, Game::HeroData& hero, int amount);

/// Counts `amount` more of what the growth road's conditions of that kind measure, and tells each new progress.
void AdvanceRoadConditions(Context& context, WarriorRoadConditionConfig::ContitionType type, int amount);

/// Whether the activity runs now, by its own dates.
bool IsRunning(const OperationConfig& activity);

/// What the running activities that raise the daily tasks' rewards add to the task's, for a player who meets their
/// level and stage.
std::vector<Game::ItemData> RaisedRewards(const Game::PlayerWrap& player, int dailyTaskID);

/// What the player does that daily and newbie tasks count.
enum class Deed { StageCleared, DishCooked, ShopPurchase, GuestCalled };

/// The kinds of newbie tasks, by the finish type of their rows: of a deed, or of what the player's state shows.
enum class NewbieKind { ClearStage = 1, CallGuests = 2, CookDishes = 3, ReachLevel = 4, OwnCards = 5 };

/// Counts `amount` more of the deed towards each daily and newbie task under way that asks for it, and tells each new
/// progress; a task whose goal is reached waits to be claimed.
void AdvanceTasks(Context& context, Deed deed, int amount);

}  // namespace vorda::devserver
