-- The arena from the chapter map: three opponents fetched, the chosen one's team, a fight won that the result screen
-- shows lifting the score into the next rank, that rank's reward claimed, the rankings, a fight lost, and the fights
-- refused for a short team and for want of tickets.
local game = require("journey")

local PVP_START, GET_PVP_TARGET = 11040, 11038
local TICKET = 7

game.log_in("veteran")
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()
local net = vorda.PlayerNetWork.Instance()
local function T(key) return vorda.I18n.Instance():__(key) end

--- The text of the newest floating tip; each is a copy of the panel's hidden template.
local function floating_tip(expected)
  local shown = game.wait(function()
    local tips = ui:GetPanel("PopTipsPanel")
    local root = tips and tips:Source():GetTransform()
    local newest = root and root:ChildCount() > 1 and root:Child(root:ChildCount() - 1):Find("pill/txtContent")
    return newest and game.text(newest:GetGameObject())
  end, "a floating tip")
  assert(shown == expected, shown)
end

local function opponents_shown(arena)
  game.wait(function() return arena.EnemyPart:GetGameObject():IsActiveSelf() end, "the opponents")
  game.wait(function() return not net:IsOpCodeUnAcked(GET_PVP_TARGET) end, "the offer's answer")
  game.advance(0.5)
end

local function open_arena()
  game.tap("BattleMapPanel/btnPVP")
  local arena = game.wait_panel("PVPPanel")
  opponents_shown(arena)
  return arena
end

--- Fights the selected opponent, with `during` run as the battle begins, and goes through the result screens back to
--- the arena; gives the arena screen, the result screen's score change, the name that it showed and its notice.
local function fight(arena, name, during)
  local before = store:GetItemCount(TICKET)
  game.tap("PVPPanel/btnReady")
  game.wait_panel("BattlePanel", 30)
  -- Nothing else takes the loading screen away, so its routine closes it once the battle begins.
  game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("StageLoadingPanel") end,
    "the loading screen to leave the battle")
  assert(store:GetItemCount(TICKET) == before - 1, "a ticket is spent")
  assert(game.text("BattlePanel/levelInfo") == "", "an arena fight has no stage to name it")
  if during then during() end
  game.cast_until_over()
  game.wait_panel("PVPFinishPanel", 30)
  game.wait_for("PVPFinishPanel/anyClick", 20)
  game.advance(1)
  if name then game.shot(name) end
  -- The board comes to rest at its place, 40 units below the middle of the screen.
  local board = game.find("PVPFinishPanel/board"):GetTransform():WorldCorners()
  local screen = game.find("PVPFinishPanel"):GetTransform():WorldCorners()
  local below = ((screen[1].y + screen[3].y) - (board[1].y + board[3].y)) / 2 / (board[3].y - board[1].y) * 420
  assert(math.abs(below - 40) < 1, "the board rests " .. below .. " below the middle")
  local change, shown = game.text("PVPFinishPanel/gradeLevelUpAdd"), game.text("PVPFinishPanel/name")
  -- The winner's name shrinks within its box, which stays clear of the series' marks beside it however long it is.
  assert(not game.overlap(game.bounds(game.find("PVPFinishPanel/name")), game.bounds(game.find("PVPFinishPanel/results"))),
    "the winner's name runs under the series' marks")
  local head = game.find("PVPFinishPanel/imgIcon"):GetComponent("Image"):GetSprite()
  head = head and head:Name()
  local notice = game.text("PVPFinishPanel/seasonUpdated")
  -- The new result's mark stands in the first slot that the marks before the fight left empty, unless a new season
  -- has begun since.
  if not store.seasonUpdate then
    local placed = 0
    for _, mark in ipairs(vorda.StageLoading.Instance().prePvPWins) do
      if mark ~= 0 then placed = placed + 1 end
    end
    local slot = game.wait_panel("PVPFinishPanel").results:Item(placed):Source():GetTransform()
    local newMark = slot:Child(slot:ChildCount() - 1):Find("mark")
    assert(newMark and newMark:GetGameObject():IsActiveInHierarchy(), "the new result's mark is shown")
  end
  game.tap("PVPFinishPanel/anyClick")
  -- The arena's form of the result screen shows the team and what was gained, with the way back at once.
  game.wait_panel("FinishPanel", 30)
  game.wait_for("FinishPanel/accounts/ButtonGroup/backHome", 20)
  game.advance(0.5)
  while game.close_result_notice() do game.advance(0.5) end
  game.tap("FinishPanel/accounts/ButtonGroup/backHome")
  arena = game.wait_panel("PVPPanel", 30)
  -- The arena is back a moment before the way back ends, and the shop opened from it then stays open at that end.
  game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the opponents")
  assert(not vorda.SwitchSceneHelper.IsDisposed(), "the way back has ended as the arena comes back")
  game.tap("PVPPanel/btnShop")
  game.wait_panel("StorePanel")
  game.wait(vorda.SwitchSceneHelper.IsDisposed, "the way back's end")
  assert(vorda.MainCity.willOpenWindowName == "", "the way back opens the arena that the win left for it, once")
  game.advance(0.5)
  game.wait_panel("StorePanel", 1)
  game.tap("StorePanel/btnBack")
  game.wait_gone("StorePanel")
  opponents_shown(arena)
  return arena, change, shown, notice, head
end

-- The map's arena opens the arena screen, which asks for the opponents and shows three.
game.go_home()
game.tap("HonJinPanel/btnBattle")
game.wait_panel("BattleMapPanel")
game.advance(1.5)
local arena = open_arena()
assert(#vorda.PVPModel.Targets() == 3, "three opponents")
for i = 0, 2 do
  assert(arena.targets:Item(i):Source():IsActiveSelf(), "opponent " .. i .. " is shown")
end
assert(game.text("PVPPanel/totalScore") == "985")
assert(game.text("PVPPanel/leftTimeDay") == "5", "a Wednesday leaves five days of the arena's week")
game.shot("arena")
-- The headings of her side end within their sections, on the narrow screen as on this one.
for _, size in ipairs({{1334, 750}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  for _, heading in ipairs({"_txt_pvp_recent", "_txt_pvp_season_rewards"}) do
    local label = game.find("PVPPanel/selfInfo/" .. heading)
    local words, section = game.bounds(label), game.bounds(label:GetTransform():Parent():GetGameObject())
    assert(words[3] <= section[3], heading .. " runs past its section at " .. size[1] .. "x" .. size[2])
  end
  -- Their team stands in the middle of the well below its caption, however tall the screen makes the well.
  local well = game.bounds(game.find("PVPPanel/EnemyPart/_enemyTeam"))
  local caption = game.bounds(game.find("PVPPanel/EnemyPart/_txt_pvp_their_team"))
  local team = game.bounds(arena.teamPositionList:Item(0):Source())
  assert(math.abs((caption[2] - team[4]) - (team[2] - well[2])) < 0.05 * (well[4] - well[2]),
         "their team stands off the middle of its well at " .. size[1] .. "x" .. size[2])
end
game.resize()

-- A tap on an opponent's weapon shows it only to be looked at, under its details' title, with nothing to take up.
local weapon = arena.teamPositionList:Item(0).transCard:GetTransform():Child(0):Find("normal/tansWeapon")
game.tap(weapon:Child(0):GetGameObject())
game.wait_panel("CardWeaponChange")
assert(game.text("CardWeaponChange/dialog/_txt_weapon_details") == T("_txt_weapon_details"), "the title of a weapon to look at")
assert(not game.find("CardWeaponChange/dialog/btnOk"), "nothing to take up")
game.shot("arena_opponent_weapon")
game.tap({60, 60})
-- The background puts the popup away; the next weapon to look at activates it again.
game.wait(function()
  local popup = vorda.CBGameUIManager.Instance():GetPanel("CardWeaponChange")
  return popup and not popup:IsActive()
end, "the weapon to be put away")
-- The back key closes it too; the dialog has no close mark of its own.
game.tap(weapon:Child(0):GetGameObject())
game.wait_panel("CardWeaponChange")
assert(not game.find("CardWeaponChange/dialog/btnClose"), "a close mark on the weapon's dialog")
game.key("Escape")
game.wait(function()
  local popup = vorda.CBGameUIManager.Instance():GetPanel("CardWeaponChange")
  return popup and not popup:IsActive()
end, "the weapon to be put away by the back key")

--- A tap on the rank emblem tells what her rank gives each season and what the next rank's reward holds; a tap
--- anywhere closes the tip again.
local function reward_tip(name)
  game.tap("PVPPanel/selfInfo/_rankTip")
  game.advance(0.5)
  local tips = arena.rewardTips
  assert(tips:Source():IsActiveSelf(), "the reward tip")
  assert(tips.seasonRewards:Item(0):Source():IsActiveSelf(), "the rank's season reward")
  assert(tips.nextRewards:Item(0):Source():IsActiveSelf(), "the next rank's reward")
  game.shot(name)
  -- A script may listen beside the tip's own closing.
  local heard = false
  tips.OnRewardTipsClosed:Add(function() heard = true end)
  game.tap("PVPPanel/rewardTips/btnBg")
  game.advance(0.5)
  assert(not tips:Source():IsActiveSelf(), "the tip closes")
  assert(heard, "the tap is heard by each listener")
end
reward_tip("arena_reward_tip")
-- The back key closes the tip as a tap beside it does, and leaves the arena.
game.tap("PVPPanel/selfInfo/_rankTip")
game.advance(0.5)
assert(arena.rewardTips:Source():IsActiveSelf(), "the reward tip")
game.key("Escape")
game.advance(0.5)
assert(not arena.rewardTips:Source():IsActiveSelf(), "the back key closes the tip")
assert(ui:GetPanel("PVPPanel"), "the arena stays")

--- The name on the card of the first slot of the chosen opponent's team.
local function first_rival_card()
  local slot = arena.teamPositionList:Item(0).transCard:GetTransform()
  local name = slot:ChildCount() > 0 and slot:Child(slot:ChildCount() - 1):Find("normal/nameBg/name")
  return name and game.text(name:GetGameObject())
end

-- New opponents wait for their time; once it has come, the next offer replaces all three, and the first is chosen
-- with her team, although she was chosen already.
game.tap("PVPPanel/EnemyPart/btnRefresh")
floating_tip(T("_txt_time_not_to"))
local offered, shownTeam = vorda.PVPModel.GetPVPTargetIDs(0), first_rival_card()
game.advance(601)
game.wait(function() return game.text("PVPPanel/EnemyPart/txtRefreshTime") == T("_txt_can_refresh") end, "refresh")
game.tap("PVPPanel/EnemyPart/btnRefresh")
game.wait(function() return vorda.PVPModel.GetPVPTargetIDs(0) ~= offered end, "the new offer")
game.advance(0.5)
local fresh = vorda.PVPModel.GetPVPTargetIDs(0)
assert(fresh:PlayerId() ~= offered:PlayerId(), "other opponents")
assert(arena.targets:Item(0).data == fresh and arena.targets:Item(0).select:GetGameObject():IsActiveSelf())
assert(first_rival_card() and first_rival_card() ~= shownTeam, "the new first opponent's team")
game.shot("arena_refreshed")

-- The second opponent's team replaces the first's, her captain among them.
local second = vorda.PVPModel.GetPVPTargetIDs(1)
game.tap(arena.targets:Item(1).btn:Source())
game.advance(0.5)
assert(arena.targets:Item(1).select:GetGameObject():IsActiveSelf())
assert(not arena.targets:Item(0).select:GetGameObject():IsActiveSelf())
assert(second:TeamCard(0) and arena.teamPositionList:Item(0).transCard:GetTransform():ChildCount() > 0)
game.shot("arena_second")

-- The first rank's reward is claimed: the box shows what the next rank holds, and claims nothing.
assert(game.text("PVPPanel/rewardBoxTitle") == T("PVPRewardRankTitle2"))
game.tap("PVPPanel/btnRewards")
game.wait_panel("RewardDialogPanel")
game.advance(0.5)
game.shot("arena_next_reward")
game.tap("RewardDialogPanel/btnOk")
game.wait(function() return not ui:GetPanel("RewardDialogPanel") end, "the reward dialog to close")

-- A fight that the server refuses says why, spends no ticket and loads no battle.
local tickets = store:GetItemCount(TICKET)
game.server.refuse(PVP_START, vorda.ErrCode.ERR_PLAYER_NOT_EXIST)
game.tap("PVPPanel/btnReady")
game.close_toast(T("ERR_PLAYER_NOT_EXIST"))
game.server.refuse(PVP_START, nil)
game.advance(3.5)
assert(not ui:GetPanel("StageLoadingPanel") and ui:GetPanel("PVPPanel"), "no battle loads")
assert(store:GetItemCount(TICKET) == tickets, "no ticket is spent")

-- A won fight lifts her from 985 into the second rank, and marks the fourth result; the result screen moves the bar
-- past the first rank's end into the second's.
local change, shown
local own
arena, change, shown, _, own = fight(arena, "arena_result_rank_up")
assert(change == "+30", change)
assert(own, "her own picture on the result")
assert(shown == store:PlayerName(), "the winner is hers")
assert(store.Score == 1015, "the score after the win: " .. store.Score)
assert(store.PvPWins[4] == 1, "the new mark")
assert(game.text("PVPPanel/gradeLevelUpText") == "15/200")
game.shot("arena_after_win")

-- The second rank's reward can be claimed now; claiming it shows what it gave, and the box moves on to the third.
assert(game.text("PVPPanel/rewardBoxTitle") == T("PVPRewardRankTitle2"))
game.tap("PVPPanel/btnRewards")
game.wait_panel("RewardPanel")
game.shot("arena_reward_claimed")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.wait(function() return store.PvPRankReward == 2 end, "the claim")
assert(game.text("PVPPanel/rewardBoxTitle") == T("PVPRewardRankTitle3"))

-- The rankings list the best players with their teams, and her own place among them; the second tab lists what each
-- rank gives at the season's end.
game.tap("PVPPanel/btnRank")
local rankings = game.wait_panel("PVPRankPanel")
game.advance(1)
local place = tonumber(game.text("PVPRankPanel/selfrank"))
assert(place and place >= 1, game.text("PVPRankPanel/selfrank"))
assert(store.pvpRank == place, "the place that she was told: " .. store.pvpRank)
local mine = rankings.gridRankItems:GetItemList()[place]
assert(game.text(mine.txtname:GetGameObject()) == store:PlayerName())
assert(game.text(mine.rank:GetGameObject()) == string.format("%02d", place))
-- Levels read as numbers after the word for a level.
local level = tostring(store:PlayerLevel())
assert(game.text(mine.txtLevel:GetGameObject()) == level, game.text(mine.txtLevel:GetGameObject()))
assert(game.text("PVPRankPanel/selfLevel") == level, game.text("PVPRankPanel/selfLevel"))
game.shot("arena_rankings")
game.tap("PVPRankPanel/btn_group/tabSeason")
game.advance(0.5)
assert(rankings.gridGradeItems:Source():IsActiveSelf() and not rankings.gridRankItems:Source():IsActiveSelf())
game.shot("arena_season_rewards")
game.tap("PVPRankPanel/btnBack")
game.wait(function() return not ui:GetPanel("PVPRankPanel") end, "the rankings to close")
assert(ui:GetPanel("PVPPanel"), "the arena stays beneath")

-- With a member taken out of the arena team, the empty slot leads to the lineup and the fight only says so.
game.tap("PVPPanel/changeTeamBtn")
local lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
-- The arena's team has no assists: its row stands 220 to the left of its place beside them, in the middle of the screen.
local place = lineup.team:AnchoredPosition()
assert(place.x == -220 and place.y == 0, "the arena's row stands at " .. place.x .. ", " .. place.y)
local row, screen = game.bounds(game.find("LineupPanel/team")), game.bounds(ui:Root())
assert(math.abs((row[1] + row[3]) / 2 - (screen[1] + screen[3]) / 2) < 0.05, "the arena's team stands off the middle")
game.shot("arena_lineup")
game.tap(lineup.teamPositionList:Item(0).transCard:Source())
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
game.wait(function() return #vorda.TeamPrefs._():curTeam().heroList == 2 end, "a member to leave")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the save")
game.tap("LineupPanel/Btn_Back")
arena = game.wait_panel("PVPPanel")
opponents_shown(arena)
assert(arena.selfTeam:Item(2).transCard:GetTransform():ChildCount() == 0, "the third slot is empty")
game.shot("arena_two_members")
game.tap("PVPPanel/btnReady")
floating_tip(T("Lineup_not_enough_cant_fight"))
assert(not net:IsOpCodeUnAcked(PVP_START) and not ui:GetPanel("StageLoadingPanel"), "no fight was asked for")

-- The empty slot's tap opens the lineup, where a third member joins again.
game.tap(arena.selfTeam:Item(2).btn:Source())
lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
game.tap(lineup.teamPositionList:Item(2).transCard:Source())
list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(2).imgRarity:GetGameObject())
game.wait(function() return #vorda.TeamPrefs._():curTeam().heroList == 3 end, "a third member")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the save")
game.tap("LineupPanel/Btn_Back")
arena = game.wait_panel("PVPPanel")
opponents_shown(arena)

-- A fight lost to the strong third opponent takes ten from the score, shown behind the plus sign as every change is,
-- with the winner's name beside the player's own picture; that fifth result ends the series, which starts again
-- unfought. Three more fights spend the tickets.
local strong = vorda.PVPModel.GetPVPTargetIDs(2)
game.tap(arena.targets:Item(2).btn:Source())
game.advance(0.5)
local head
arena, change, shown, _, head = fight(arena, "arena_result_lost")
assert(change == "+-10", change)
assert(shown == strong.PlayerName, shown)
assert(head == own, "the picture after a loss is " .. tostring(head) .. ", where hers is " .. tostring(own))
assert(store.Score == 1005, "the score after the loss: " .. store.Score)
for i = 1, 5 do assert(store.PvPWins[i] == 0, "the series starts again") end
game.shot("arena_new_series")
for _ = 1, 2 do arena = fight(arena) end
-- A new season that begins during the last fight starts the series afresh: the result screen says so, and shows the
-- marks and score as they stand, with no score moving.
game.resize(2160, 1080)
local function new_season()
  game.server.advance_clock(5 * 24 * 3600)
  game.wait(function() return store.seasonUpdate end, "the new season")
end
local notice
arena, change, shown, notice = fight(arena, "arena_result_wide", new_season)
assert(change == "" and notice == T("seasonUpdated"), "the new season's notice")
assert(store.PvPWins[1] ~= 0 and store.PvPWins[2] == 0, "the series starts afresh with this fight's mark")
-- Five days on, every ticket spent has come back; spent again, the next comes back half an hour after the first.
assert(store:GetItemCount(TICKET) == 5, "the tickets have come back")
for _ = 1, 5 do arena = fight(arena) end
assert(store:GetItemCount(TICKET) == 0)
assert(store.PvPTicketNextTime > 0 and store.PvPTicketTotalTime == store.PvPTicketNextTime + 4 * 30 * 60,
  "the stand-in tells when they come back")

-- Without a ticket the fight says so, and asks for nothing.
game.tap("PVPPanel/btnReady")
assert(not net:IsOpCodeUnAcked(PVP_START), "no fight was asked for")
game.close_toast("Not enough: Arena Ticket.", "arena_no_ticket")
assert(not ui:GetPanel("StageLoadingPanel"))
game.expect_store_to_match_account()

game.advance(1)
game.shot("arena_wide")
reward_tip("arena_reward_tip_wide")
game.tap("PVPPanel/btnRank")
game.wait_panel("PVPRankPanel")
game.advance(1)
game.shot("arena_rankings_wide")
game.tap("PVPRankPanel/btnBack")
game.wait(function() return not ui:GetPanel("PVPRankPanel") end, "the rankings to close")
-- The arena's shop opens over it, and its way back is to the arena, which a fight left with nothing beneath it.
game.tap("PVPPanel/btnShop")
game.wait_panel("StorePanel")
game.tap("StorePanel/btnBack")
game.wait(function() return not ui:GetPanel("StorePanel") end, "the shop to close")
game.wait_panel("PVPPanel")
game.tap("PVPPanel/btnBack")
game.wait(function() return not ui:GetPanel("PVPPanel") end, "the arena to close")
-- The arena that a fight returned to leads back to the chapter map, which is not under it.
game.wait_panel("BattleMapPanel")

-- Her profile shows the place that the rankings give her, and the best that she has had.
game.go_home()
game.tap("HonJinPanel/animatorEvent/TL/player/btnPlayer")
game.wait_panel("RecordPanel")
game.advance(0.5)
local function ranked(number) return (T("rank_tips"):gsub("{0}", number)) end
assert(store.pvpRank >= 1 and store.Statistics.HighestTop >= 1 and store.Statistics.HighestTop <= store.pvpRank)
assert(game.text("RecordPanel/txtCurRank") == ranked(store.pvpRank), game.text("RecordPanel/txtCurRank"))
assert(game.text("RecordPanel/txtBestRank") == ranked(store.Statistics.HighestTop), game.text("RecordPanel/txtBestRank"))
game.shot("arena_profile")
