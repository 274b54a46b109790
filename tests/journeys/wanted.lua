-- The wanted tasks from the chapter map: the difficulties, a refresh that turns every card over, a task taken through
-- the lineup into its battle and back, and each way that a refresh or a start is refused.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local GOLD = 2
local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()

--- Both screen sizes of what is shown now.
local function pictures(name)
  game.advance(0.5)
  game.shots(name)
end

--- Fails where a card's rewards run under its Go button, on this screen and on the two others.
local function expect_rewards_clear_of_go(panel)
  for _, size in ipairs({{}, {2160, 1080}, {1024, 768}}) do
    game.resize(size[1], size[2])
    game.advance(0.3)
    for _, card in ipairs(panel.taskList:GetItemList()) do
      if card:HasData() and card:Source():IsActiveInHierarchy() then
        local go = game.bounds(card.btnGo:Source())
        for _, reward in ipairs(card.itemList:GetItemList()) do
          if reward:HasData() then
            local icon = reward.image:Child(0):GetGameObject()
            assert(not game.overlap(game.bounds(icon), go), "a card's reward runs under its Go button")
          end
        end
      end
    end
  end
  game.resize()
  game.advance(0.2)
end

--- The ids of the tasks that the cards show, in order.
local function shown_tasks(panel)
  local ids = {}
  for _, card in ipairs(panel.taskList:GetItemList()) do
    if card:HasData() then ids[#ids + 1] = card:Data().MufuID .. "@" .. card:Data().MufuPos end
  end
  return table.concat(ids, " ")
end

-- The chapter map's Wanted opens the board on the player's wanted level.
local map = game.open_chapter(0)
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.tap("BattleMapPanel/btnWeapon")
local board = game.wait_panel("WantedPanel")
game.advance(1)
assert(board.difficulty == store.mufuStateData.MufuLevel, "the board opens on the wanted level")
-- Its per-frame step is a member of its own, which a script may run or replace.
board:Update()
assert(game.text("WantedPanel/level/levelNow") == tostring(store.mufuStateData.MufuLevel))
-- The veteran stands at the highest level, whose bar fills the row that repeats with the experience gathered there.
local top = vorda.RewardTaskConfig._().maxLevel
local loop = vorda.RewardTaskConfig.BarRow(top)
assert(store.mufuStateData.MufuLevel == top, "the veteran's wanted level is the highest")
local function wanted_figure(separator)
  return store.mufuStateData.MufuExtraExp .. separator .. loop.Exp
end
assert(game.text("WantedPanel/level/exp") == wanted_figure("/"), game.text("WantedPanel/level/exp"))

--- Fails unless the bubble tells the whole hours left until the board's notices are renewed, as the store holds them:
--- until the game day turns, at the time that the server names for it.
local function expect_bubble_hours()
  local hours = store.mufuStateData.MufuRemainNum
  local left = math.floor((store.SakuraTicketTotalTime - store:CurServerTime()) / 3600)
  assert(hours == left, "the store holds " .. hours .. " h until the notices are renewed, with " .. left .. " h left")
  local shown = board.txtNextUpdate:GetText()
  assert(shown == (hours > 0 and "New notices in " .. hours .. " h" or "New notices soon"), "the bubble reads " .. shown)
end
expect_bubble_hours()
pictures("wanted_board")
-- With renewals left at a level that may renew, the refresh carries its red point, on the button.
assert(store.mufuStateData.MufuRefreshNum >= 1 and store.mufuStateData.MufuLevel >= vorda.GlobalDesignConfig.WantedUpateLev)
local renewal = game.find("WantedPanel/update/btnUpdate/RedPoint")
assert(renewal and renewal:IsActiveInHierarchy(), "the refresh's red point")
assert(game.inside(game.screen_bounds(renewal), game.screen_bounds("WantedPanel/update/btnUpdate")),
       "the refresh's red point stands outside it")
expect_rewards_clear_of_go(board)

--- The gap, in units of the reference screen, between two rectangles that do not overlap; 0 where they meet.
local function gap(a, b)
  local screen = game.bounds(game.find("WantedPanel"))
  local across = math.max(a[1] - b[3], b[1] - a[3], 0)
  local up = math.max(a[2] - b[4], b[2] - a[4], 0)
  return math.max(across, up) / (screen[3] - screen[1]) * 1334
end
-- The way to the forge, its name and its red point keep the room between cards from every card and the difficulties.
for _, size in ipairs({{}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local forge = game.bounds(game.find("WantedPanel/btnGoWeapon"))
  for _, part in ipairs({"_txt_wanted_forge", "imgForginRed"}) do
    local shown = game.find("WantedPanel/btnGoWeapon/" .. part)
    local box = shown and game.bounds(shown) or forge
    forge = {math.min(forge[1], box[1]), math.min(forge[2], box[2]),
             math.max(forge[3], box[3]), math.max(forge[4], box[4])}
  end
  local others = {game.bounds(game.find("WantedPanel/levList"))}
  for _, card in ipairs(board.taskList:GetItemList()) do
    if card:HasData() and card:Source():IsActiveInHierarchy() then others[#others + 1] = game.bounds(card:Source()) end
  end
  for _, other in ipairs(others) do
    assert(not game.overlap(forge, other) and gap(forge, other) >= 16, "the forge's way stands against a card")
  end
end
game.resize()
game.advance(0.2)

-- An hour later the server has told the game so, and another difficulty, which shows its own set, tells the hour gone.
local hours = store.mufuStateData.MufuRemainNum
game.server.advance_clock(60 * 60)
game.wait(function() return store.mufuStateData.MufuRemainNum == hours - 1 end, "the server to tell the hour gone")
game.tap("WantedPanel/btnLeft")
game.wait(function() return board.canTouch end, "the cards to turn")
game.advance(1.2)
assert(board.difficulty == store.mufuStateData.MufuLevel - 1)
expect_bubble_hours()
pictures("wanted_lower")

-- A refresh, once confirmed, brings a new set, and every card turns over to show it.
local before = shown_tasks(board)
local free = board.updateNum
game.tap("WantedPanel/update/btnUpdate")
game.wait_panel("DecomposeDialog2")
game.shot("wanted_refresh_asked")
game.tap("DecomposeDialog2/btnOk")
game.wait(function() return not board.canTouch end, "the cards to start turning")
local during = board.difficulty
game.tap("WantedPanel/btnLeft")
assert(board.difficulty == during, "the difficulty stays while the cards turn")
game.advance(0.2)
game.shot("wanted_turning")
game.wait(function() return board.canTouch end, "the cards to turn")
assert(board.updateNum == free - 1, "a free refresh is spent")
game.advance(0.5)
pictures("wanted_refreshed")

local network = vorda.PlayerNetWork.Instance()
local MUFU_REFRESH = vorda.ServerCSCmdsCodes.MUFU_REFRESH
local MUFU_STAGE_START = vorda.ServerCSCmdsCodes.MUFU_STAGE_START

--- Confirms the refresh of the shown set.
local function refresh()
  game.tap("WantedPanel/update/btnUpdate")
  game.wait_panel("DecomposeDialog2")
  game.tap("DecomposeDialog2/btnOk")
  game.wait_gone("DecomposeDialog2")
end

-- A refresh that the server refuses says why, and spends nothing.
local shown = shown_tasks(board)
local left = board.updateNum
game.server.refuse(MUFU_REFRESH, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
refresh()
game.close_toast("You do not have enough items.", "wanted_refresh_refused")
game.server.refuse(MUFU_REFRESH, nil)
assert(board.updateNum == left, "no free refresh is spent")
assert(shown_tasks(board) == shown, "the set stays")

-- With the free refreshes spent and no ticket, the refresh only says where tickets come from.
while board.updateNum > 0 do
  refresh()
  game.wait(function() return board.canTouch and not network:IsOpCodeUnAcked(MUFU_REFRESH) end, "the refresh")
end
game.advance(1.2)
assert(store:GetItemCount(board.UpdateCostItemID) == 0, "no ticket either")
assert(game.find("WantedPanel/update/updateCostItem"), "the ticket's count shows in place of the free refreshes")
pictures("wanted_no_refresh_left")
shown = shown_tasks(board)
game.tap("WantedPanel/update/btnUpdate")
game.close_toast("Not enough: Wanted Notice.", "wanted_ticket_short")
assert(not ui:GetPanel("DecomposeDialog2"), "nothing is asked")
assert(not network:IsOpCodeUnAcked(MUFU_REFRESH), "and nothing sent")
assert(shown_tasks(board) == shown, "the set stays")

-- A difficulty above the wanted level shows its set with its lock, and tells what opens it.
local level = store.mufuStateData.MufuLevel
store.mufuStateData.MufuLevel = board.difficulty - 1
board:updateTaskLev(-1, true)
game.advance(1.2)
assert(game.find("WantedPanel/tips"), "the locked difficulty tells what opens it")
assert(board.lastClickItem.imgLock:IsActiveSelf(), "its row shows the lock")
pictures("wanted_locked_difficulty")
store.mufuStateData.MufuLevel = level
board:updateTaskLev(-1, true)
game.advance(1.2)

-- Short of stamina, a task's go only offers where stamina comes from, and the lineup stays shut.
--- Whether the card shows an item besides the gold that every wave drops.
local function shows_more_than_gold(card)
  for _, item in ipairs(card.config.items) do
    if item.ItemID ~= GOLD then return true end
  end
  return false
end
local card
for _, each in ipairs(board.taskList:GetItemList()) do
  if not card and each:HasData() and not each:Data().MufuStatus and shows_more_than_gold(each) then card = each end
end
assert(card, "no task on the board shows more than gold")
local stage = card.config.Stage
local cost = stage.costEnergy
stage.costEnergy = store.Stamina + 1
game.tap(card.btnGo:Source())
game.wait_panel("DialogPanel")
game.shot("wanted_stamina_short")
game.tap("DialogPanel/btnCancel")
game.wait_gone("DialogPanel")
assert(not ui:GetPanel("LineupPanel"), "no lineup")
stage.costEnergy = cost

-- A start that the server refuses says why, and no battle begins.
local task = card:Data()
game.tap(card.btnGo:Source())
game.wait_panel("LineupPanel")
game.advance(0.5)
game.server.refuse(MUFU_STAGE_START, vorda.ErrCode.ERR_STAMINA_NOT_ENOUGH)
game.tap("LineupPanel/btnReady")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.close_toast("Not enough stamina.", "wanted_start_refused")
game.server.refuse(MUFU_STAGE_START, nil)
game.advance(1)
assert(not ui:GetPanel("StageLoadingPanel") and not ui:GetPanel("BattlePanel"), "no battle")

-- Its go leads through the lineup into its battle, and back to the board, and what its card shows reaches the bag.
local gathered = store.mufuStateData.MufuExtraExp
local shown = {}
for _, item in ipairs(card.config.items) do
  if item.ItemID ~= GOLD then shown[item.ItemID] = store:GetItemCount(item.ItemID) end
end
game.wait(function() return not network:IsOpCodeUnAcked(MUFU_STAGE_START) end, "the refusal to settle")
game.shot("wanted_lineup")
game.ready_for_battle()
game.cast_until_over()

-- Its result shows the wanted level under the player's on the first page, with no challenges, since the stage has
-- none, and takes both rows away with the first page, on every screen.
game.wait_panel("FinishPanel", 30)
game.wait_for("FinishPanel/anyClick", 20)
game.advance(2)
local wanted = game.find("FinishPanel/characterExp/wantedExp"):GetComponent("CanvasGroup")
assert(wanted.alpha == 1, "the wanted level shows with the player's")
-- The board counts what the task earned at the highest level; the result's bar is that level's own first row, filled
-- with the level's own experience, which stands as it was.
local earned = vorda.RewardTaskDetailConfig._():GetData(task.MufuID).RewardExp
assert(store.mufuStateData.MufuExtraExp == (gathered + earned) % loop.Exp, "the task's experience is gathered")
local own
for _, row in ipairs(vorda.RewardTaskConfig._():GetDataList()) do
  if row.Level == top and row.ID == 1 then own = row end
end
local own_figure = store.mufuStateData.MufuExp .. " / " .. own.Exp
game.wait(function() return game.text("FinishPanel/characterExp/wantedExp/txtWantedExp") == own_figure end,
  "the wanted bar to show the level's own experience")
assert(game.find("FinishPanel/starGroup"):GetComponent("CanvasGroup").alpha == 0, "no challenges")
pictures("wanted_result")
game.leave_results(nil, nil, function()
  assert(wanted.alpha == 0, "the wanted level goes with the first page")
  pictures("wanted_result_exits")
  while game.close_result_notice() do game.advance(0.5) end
end)
board = game.wait_panel("WantedPanel", 30)
game.advance(1.5)
local done = false
for _, held in ipairs(store.wantedTaskList) do
  if held.MufuDiffLevel == task.MufuDiffLevel and held.MufuPos == task.MufuPos then done = held.MufuStatus end
end
assert(done, "the won task is done")
for id, before in pairs(shown) do
  assert(store:GetItemCount(id) == before + 1, ("item %d that the card shows: %d gained"):format(id, store:GetItemCount(id) - before))
end
assert(game.text("WantedPanel/level/exp") == wanted_figure("/"), "the board shows the experience gathered")
pictures("wanted_after_battle")

-- A day and more later the board has been renewed as the game day turned: a timed task that ran out has given way to
-- another at its place, so that no card stands at a time run out, the task that was done with the rest, and the bubble
-- tells the hours until the next turn.
local timed = false
for _, held in ipairs(store.wantedTaskList) do timed = timed or (held.MufuFinishTime > 0 and not held.MufuStatus) end
assert(timed, "no timed task to run out")
game.server.advance_clock(25 * 60 * 60)
game.restart()
game.log_in("veteran")
game.go_home()
store = vorda.PlayerResources.Instance()
game.open_chapter(0)
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.tap("BattleMapPanel/btnWeapon")
board = game.wait_panel("WantedPanel")
game.advance(1)
for _, card in ipairs(board.taskList:GetItemList()) do
  if card:HasData() and card.leftTime:IsActiveInHierarchy() then
    assert(game.text(card.time:GetGameObject()) ~= "00:00:00", "a timed task that ran out is still offered")
  end
end
for _, held in ipairs(store.wantedTaskList) do assert(not held.MufuStatus, "a done task outlived the board's renewal") end
expect_bubble_hours()
pictures("wanted_next_day")
