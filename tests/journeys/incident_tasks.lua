-- The task panel from a heroine in the courtyard: Mio's task half done, what it gives, why it cannot be handed in yet,
-- an overshot count that can be handed in though its tab marks it under way, and the task given up.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui, incidents = vorda.CBGameUIManager.Instance(), vorda.IncidentMgr.Instance()
local MIO_AT, HER_TASK = 303, 301
local function task() return vorda.RedAlert._().dicTaskData[HER_TASK].data end
local DETAIL = "SeeSbPanel/dialog/leftInfo/detail/"

local function shots(name)
  game.advance(0.5)
  game.shots(name)
end

--- The sprite that the first tab's mark shows.
local function mark()
  return game.find("SeeSbPanel/dialog/_ToggleGroup/0/Sta"):GetComponent("Image"):GetSprite():Name()
end

-- A tap on Mio, whose task is under way, opens the panel on it.
game.wait(function() return incidents.dicSDAgent[MIO_AT] end, "Mio in the courtyard")
game.advance(1)
local mio = incidents.dicSDAgent[MIO_AT]
local camera = vorda.HonJinManager._:ControllerCamera()
local feet = camera:WorldToScreenPoint(mio:GetTransform():Position())
-- She stands at the edge, under the hub's buttons: the courtyard is dragged until her head is in the open.
game.drag({667, 300}, {900 - feet.x, 0}, 20)
game.advance(1.5)
feet = camera:WorldToScreenPoint(mio:GetTransform():Position())
game.tap({feet.x, feet.y + 120})
local panel = game.wait_panel("SeeSbPanel")
shots("task_panel")
assert(game.text(DETAIL .. "progress/txtProgress") == "1 / 2")
assert(game.text("SeeSbPanel/dialog/bgGoldCoin/txtGoldCoin") == "10/10")
assert(game.text(DETAIL .. "progress/gain/activityadd") == "+3")
-- Her goal, then what she says of it.
assert(panel.leftInfo.tasktarget:GetText() == "I am out of honey for the cough syrup.")
assert(panel.leftInfo.txtContent:GetText() == "A guest at the inn has caught a chill, and the jar in my kitchen is empty.")
assert(not game.find(DETAIL .. "buttons/btnGo"), "her task has no stage to play")
assert(not panel.leftInfo.btnSubmitNormal:GetButton():Interactable(), "too early to hand in")
assert(mark():find("zhuxian"), "under way: " .. mark())
-- Her favor comes first among the rewards, then the items.
assert(panel.leftInfo.saward1:ChildCount() == 1 and panel.leftInfo.saward4:ChildCount() == 0)

-- The help tells what the tasks are.
game.tap("SeeSbPanel/dialog/btnHelp")
game.wait_panel("HelpInfoPanel")
assert(game.text("HelpInfoPanel/txtContent"):find("^The tasks that the heroines"), game.text("HelpInfoPanel/txtContent"))
game.tap("HelpInfoPanel/Button")
game.wait(function() return not ui:GetPanel("HelpInfoPanel") end, "the help to close")

-- The tab marks a task done at exactly its goal; a count past the goal keeps the mark of a task under way, and can
-- be handed in all the same.
local made = task().TaskProcessData.Param
task().TaskProcessData.Param = task().TaskFinishData.Param
panel:ShowItemData()
assert(mark():find("wanchegn"), "done: " .. mark())
task().TaskProcessData.Param = task().TaskFinishData.Param + 1
panel:ShowItemData()
assert(mark():find("zhuxian"), "under way: " .. mark())
assert(panel.leftInfo.btnSubmitNormal:GetButton():Interactable(), "it can be handed in")
task().TaskProcessData.Param = made
panel:ShowItemData()

-- Giving up asks first; cancelled, nothing happens.
game.tap("SeeSbPanel/dialog/leftInfo/detail/buttons/btnGiveUp")
game.wait_panel("DialogPanel")
game.advance(0.3)
game.shot("task_give_up")
game.tap("DialogPanel/btnCancel")
game.advance(0.5)
assert(vorda.RedAlert._().dicTaskData[HER_TASK], "still hers")

-- Confirmed, the task goes and the panel is empty.
game.tap("SeeSbPanel/dialog/leftInfo/detail/buttons/btnGiveUp")
game.wait_panel("DialogPanel")
game.advance(0.3)
game.tap("DialogPanel/btnOk")
game.wait(function() return not vorda.RedAlert._().dicTaskData[HER_TASK] end, "the task given up")
game.wait(function() return game.find("SeeSbPanel/dialog/Empty") end, "the empty panel")
shots("task_panel_empty")
game.tap("SeeSbPanel/dialog/btnClose")
game.wait(function() return not ui:GetPanel("SeeSbPanel") end, "the panel to close")
game.wait_panel("HonJinPanel")
game.expect_store_to_match_account()
