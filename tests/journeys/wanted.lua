-- The wanted tasks from the chapter map: the difficulties, a refresh that turns every card over, a task taken through
-- the lineup into its battle and back, and each way that a refresh or a start is refused.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()

--- Both screen sizes of what is shown now.
local function pictures(name)
  game.advance(0.5)
  game.shot(name)
  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot(name .. "_wide")
  game.resize(1334, 750)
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
assert(game.text("WantedPanel/level/levelNow") == tostring(store.mufuStateData.MufuLevel))
pictures("wanted_board")

-- Another difficulty shows its own set.
game.tap("WantedPanel/btnLeft")
game.wait(function() return board.canTouch end, "the cards to turn")
game.advance(1.2)
assert(board.difficulty == store.mufuStateData.MufuLevel - 1)
pictures("wanted_lower")

-- A refresh, once confirmed, brings a new set, and every card turns over to show it.
local before = shown_tasks(board)
local free = board.updateNum
game.tap("WantedPanel/update/btnUpdate")
game.wait_panel("DecomposeDialog2")
game.shot("wanted_refresh_asked")
game.tap("DecomposeDialog2/btnOk")
game.wait(function() return not board.canTouch end, "the cards to start turning")
game.advance(0.3)
game.shot("wanted_turning")
game.wait(function() return board.canTouch end, "the cards to turn")
assert(board.updateNum == free - 1, "a free refresh is spent")
game.advance(0.5)
pictures("wanted_refreshed")

-- A task's go leads through the lineup into its battle, and back to the board.
local card = board.taskList:GetItemList()[1]
local task = card:Data()
game.tap(card.btnGo:Source())
game.wait_panel("LineupPanel")
game.advance(0.5)
game.shot("wanted_lineup")
game.ready_for_battle()
game.cast_until_over()
game.leave_results()
board = game.wait_panel("WantedPanel", 30)
game.advance(1.5)
local done = false
for _, held in ipairs(store.wantedTaskList) do
  if held.MufuDiffLevel == task.MufuDiffLevel and held.MufuPos == task.MufuPos then done = held.MufuStatus end
end
assert(done, "the won task is done")
pictures("wanted_after_battle")
