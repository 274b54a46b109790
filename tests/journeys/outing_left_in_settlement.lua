-- Three outings on one screen. In the first one's settlement the leave popup still offers to give the outing up,
-- which the server, having ended it, refuses. The second is left from its settlement by the close button while her
-- favor popup is up, and by "later" in the leave popup, the third by the back key while that popup is up: what the box
-- held shows, as it does when the box opens.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local function panel() return ui:GetPanel("OllaPanel") end
local function box() return ui:GetPanel("RewardPanel") end

--- An area where someone waits at a mood event, which fills the star that makes the outing a success; else the first.
local function an_area()
  local first
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then
      first = first or cell
      for _, event in ipairs(cell:Data()._oa.OllaEvent) do
        if vorda.OllaEventConfig._():GetData(event.EventID).Type == 6 then return cell end
      end
    end
  end
  return first
end

--- From the stage choice: a free heroine if none is chosen, the start, and steps until the settlement's favor popup.
local function out_to_the_settlement()
  if not panel()._selectHero then
    game.tap("OllaPanel/btnEmptySelect")
    game.wait_for("OllaPanel/xuanwushi")
    for _, cell in ipairs(panel().gridHero:GetItemList()) do
      if cell:HasData() and not cell:Data().isbusying then
        game.tap(cell.btn:Source())
        break
      end
    end
    game.wait_gone("OllaPanel/xuanwushi")
  end
  game.tap("OllaPanel/btnGo")
  game.wait_for("OllaPanel/xuandifang")
  game.wait(function() return not ui:GetPanel("NewOpenDoorPanel") end, "the door to open")
  local last
  repeat
    game.wait_for("OllaPanel/gridxdf")
    game.wait_gone("OllaPanel/gridZone/gridzoneBlock")
    game.tap(an_area().btnIcon:Source())
    game.wait(function() return panel()._isSceneLoaded and panel()._isSceneLoadFinished end, "the area's zone")
    game.tap("OllaPanel/btGooo")
    game.wait(function() return panel()._IsYanchu end, "the step's playback")
    -- The finish record of the last step comes before its answer.
    last = vorda.PlayerResources.Instance().dicOllaFinishData[1] ~= nil
    game.wait(function()
      if ui:GetPanel("StoryPanel") then game.read_story() end
      local report = game.find("OllaPanel/yanchuxianshi/btncontinue")
      if report then game.tap(report) end
      if last then return game.find("OllaPanel/jiesuan") end
      return not panel()._IsYanchu
    end, "the step's end", 30)
  until last
end

game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.advance(1)
out_to_the_settlement()
-- A tap on continue closes her favor popup at once, in the frame of the tap.
game.wait(function() return ui:GetPanel("AddFavorPopPanel") end, "her favor popup")
game.wait_for("OllaPanel/jiesuan/btncontinue")
game.tap("OllaPanel/jiesuan/btncontinue")
assert(not ui:GetPanel("AddFavorPopPanel"), "a tap on continue closes her favor popup with it")
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
game.tap("OllaPanel/likai/btnOver")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.close_toast("That cannot be done.", "outing_given_up_when_over")
assert(game.find("OllaPanel/likai"), "a refused give-up leaves the leave popup as it was")
game.tap("OllaPanel/likai/BtnCloseProb")
game.wait_gone("OllaPanel/likai")
game.wait(function() return box() or game.find("OllaPanel/jiesuan/OverT/btnOver") end, "the first outing's end", 30)
game.advance(1)
game.tap(box() and "RewardPanel/btnOk" or "OllaPanel/jiesuan/OverT/btnOver")
game.wait_gone("OllaPanel/jiesuan")
game.advance(1)

out_to_the_settlement()
game.wait(function() return ui:GetPanel("AddFavorPopPanel") end, "her favor popup")
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
game.shot("outing_leave_over_the_favor")
game.tap("OllaPanel/likai/btnleave")
game.wait(function() return box() end, "the second outing's box")
game.wait_panel("HonJinPanel")
game.wait(function() return not ui:GetPanel("AddFavorPopPanel") end, "her favor popup to end by itself")
game.advance(1)
game.shot("outing_box_after_leaving")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
game.expect_store_to_match_account()

-- The favor popup takes no taps and floats over the settlement: the back key passes it by to the screen's own way out.
game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.advance(1)
out_to_the_settlement()
game.wait(function() return ui:GetPanel("AddFavorPopPanel") end, "her favor popup")
game.key("Escape")
assert(not panel(), "the back key leaves the outing while her favor popup is up")
game.wait(function() return box() end, "the third outing's box")
game.wait_panel("HonJinPanel")
game.wait(function() return not ui:GetPanel("AddFavorPopPanel") end, "her favor popup to end by itself")
game.advance(1)
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
game.expect_store_to_match_account()
