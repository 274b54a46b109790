-- Panels opening over one another, going back, the cache, the doors, and screens of other shapes.
local game = require("journey")
game.start_scripts()

local ui = vorda.CBGameUIManager.Instance()
local registry = ui:_ui()
registry.fullSreenPanel = {"SampleShelfPanel", "SampleLetterPanel"}
registry.needCachePanel = {SampleReplyPanel = vorda.UICacheType.RemoveWhenSceneChange}

local heard = {}
for _, name in ipairs({"ANY_BUTTON_CLICK", "OPEN_PANEL_EVENT", "CLOSE_PANEL_EVENT"}) do
  vorda.WorldEvent.RegisterEvent(name, function(event) table.insert(heard, event.ID .. " " .. event.Body) end)
end

local function is_drawn(panel) return panel:Source():Layer() == vorda.Layers.Index("UI") end

local shelf = ui:OpenWindow("SampleShelfPanel")
assert(shelf:baseCanvasSortingOrder() == 100)
assert(game.text("SampleShelfPanel/_txt_sample_read") == "Read it")
game.shot("shelf")

-- A second full screen covers the first, which is no longer drawn.
heard = {}
game.tap("SampleShelfPanel/btnRead")
local letter = game.wait_panel("SampleLetterPanel")
assert(table.concat(heard, ",") == "ANY_BUTTON_CLICK SampleShelfPanel.card.btnRead,OPEN_PANEL_EVENT SampleLetterPanel")
assert(letter:baseCanvasSortingOrder() == 200 and not is_drawn(shelf))

-- A dialog pops up, and takes no taps until it has settled.
game.tap("SampleLetterPanel/btnReply")
game.advance()
game.shot("popping_up")
game.tap({40, 40})
local reply = game.wait_panel("SampleReplyPanel")
assert(is_drawn(letter))

-- The developer's keys are only letters while the player types.
game.type("SampleReplyPanel/inputReply", "On our way")
game.key("r")
assert(ui:RootCanvas():Space() == vorda.CanvasSpace.World)
game.shot("reply")

-- It is parked when it closes, and comes back with the draft.
game.tap({40, 40})
assert(not ui:GetPanel("SampleReplyPanel"))
game.tap("SampleLetterPanel/btnReply")
assert(game.wait_panel("SampleReplyPanel") == reply)
assert(game.find("SampleReplyPanel/inputReply"):GetComponent("InputField"):GetText() == "On our way")

-- The back key closes the top panel alone, and not while the UI is locked.
ui:LockUI(true)
game.key("Escape")
ui:LockUI(false)
assert(ui:TopPanel() == reply)
game.key("Escape")
assert(ui:TopPanel() == letter)

-- A floating tip and a toast tell and ask nothing: the back key passes them by to the screen beneath, and leaves them.
-- The tip is the top panel while it floats, and the toast never is.
game.tap("SampleLetterPanel/btnReply")
game.wait_panel("SampleReplyPanel")
game.advance(0.5)
vorda.PopTipsPanel.ShowLua("Sent")
vorda.TipsToolPanel.Show("Kept", -1)
game.advance()
assert(ui:TopPanel():PanelName() == "PopTipsPanel")
game.key("Escape")
assert(not ui:GetPanel("SampleReplyPanel"), "the back key closes the dialog under the tips")
assert(game.find("PopTipsPanel") and game.find("TipsToolPanel"), "and leaves the tips")
game.close_toast("Kept")
game.wait_gone("PopTipsPanel")
assert(ui:TopPanel() == letter)

for name, screen in pairs({wide = {2400, 1080, 1575, 750}, tablet = {1024, 768, 1334, 1000.5}}) do
  game.resize(screen[1], screen[2])
  local size = letter:GetRectTransform():Size()
  assert(math.abs(size.x - screen[3]) < 0.01 and math.abs(size.y - screen[4]) < 0.01, name)
  game.shot(name)
end
game.resize(2160, 1080)
game.key("r")
assert(not game.find("CanvasMask"))
game.key("k")
assert(game.find("CanvasMask") and ui:Root():GetTransform():Size().x == 1500)

-- A panel can go back from inside its own click handler.
game.tap("SampleLetterPanel/btnBack")
assert(not isAlive(letter) and is_drawn(shelf) and ui:TopPanel() == shelf)
game.resize(1334, 750)

-- The doors shut, the screen changes behind them, and they open and go.
local doors, start = ui:OpenWindow("NewOpenDoorPanel", false), vorda.Time.Now()
local left = game.find("NewOpenDoorPanel/left"):GetTransform()
doors:PlayDoorAnimation(false, function()
  assert(left:AnchoredPosition().x == 0)
  shelf:GotoPanel("SampleLetterPanel")
  doors:PlayDoorAnimation(true, nil, true)
end, false)
game.advance(0.4)
assert(left:AnchoredPosition().x < -50)
game.shot("doors")
game.wait_gone("NewOpenDoorPanel")
assert(math.abs(vorda.Time.Now() - start - 2.2) < 0.15)

game.tap("SampleLetterPanel/btnBack")
game.wait_panel("SampleShelfPanel")
