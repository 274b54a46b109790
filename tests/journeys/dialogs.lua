-- A gift that lets the player choose: the choice, the wait for the server, the rewards, and what can go wrong.
local game = require("journey")

local USE_CHOICE_GITF = 11118
local CHOICE_GIFT, PARCEL, EMBER, GOLD = 11901, 11401, 10008, 2

game.log_in("veteran")
local ui, store, session = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance(), vorda.PlayerNetWork.Instance()
local gifts, embers, gold = store:GetItemCount(CHOICE_GIFT), store:GetItemCount(EMBER), store:GetItemCount(GOLD)

local function open_choices()
  vorda.SelectRewardItemPanel.OpenSelectRewardItemPanel(CHOICE_GIFT)
  local panel = game.wait_panel("SelectRewardItemPanel")
  game.advance(0.5)
  return panel
end

--- Taps the choice of that place in the list.
local function choose(panel, index)
  game.tap(panel.gridSelectItem:GetItem(index).btn:Source())
  assert(game.find("SelectRewardItemPanel/selectItem"), "the choice is marked")
end

-- The gift offers four rewards, in the order of their choices.
local panel = open_choices()
assert(game.text(panel.gridSelectItem:GetItem(0).txtItemName:GetGameObject()) == "Ember Spirit")
assert(panel.gridSelectItem:GetItem(3))
game.shot("choices")

-- A kind of red point that a script adds shows on the button that it names, and goes again.
game.script([[
  local badge = "GameUIRoot/SelectRewardItemPanel/dialog/BtnClose;UIMain/Common/Common_redpoint;(-6, -6, 0.0);(0.6, 0.6, 0.6);Image"
  shown = true
  vorda.RedPointHelper._():AddNewType(9, badge, function(str) ActivityHelper.parseUIStr(str, shown, "RedPoint") end)
  vorda.RedPointHelper._():checkRedPoint(9)
]])
assert(game.find("SelectRewardItemPanel/BtnClose/RedPoint"), "the red point")
game.shot("red_point")
game.script("shown = false; vorda.RedPointHelper._():checkRedPoint(9)")
assert(not game.find("SelectRewardItemPanel/BtnClose/RedPoint"))

-- Without a choice nothing is sent.
game.tap("SelectRewardItemPanel/BtnConfim")
assert(not session:IsOpCodeUnAcked(USE_CHOICE_GITF))
game.close_toast("Pick one of the rewards first.", "toast")

-- A refusal keeps the choice open, and says why.
game.server.refuse(USE_CHOICE_GITF, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
choose(panel, 0)
game.tap("SelectRewardItemPanel/BtnConfim")
game.close_toast("You do not have enough items.", "toast")
assert(ui:GetPanel("SelectRewardItemPanel"))
game.server.refuse(USE_CHOICE_GITF, nil)

-- The stand-in takes 0.6 s to answer. A choice blocks the screen at once, spinner and all.
game.tap("SelectRewardItemPanel/BtnConfim")
game.advance(0.3)
assert(game.find("PlayerNetWorkBusying/btnBlank"), "the spinner")
assert(not ui:GetPanel("RewardPanel"))
game.shot("waiting")

-- The embers come in a reward popup whose background ignores a hurried tap.
local reward = game.wait_panel("RewardPanel")
assert(not ui:GetPanel("SelectRewardItemPanel"))
assert(store:GetItemCount(CHOICE_GIFT) == gifts - 1 and store:GetItemCount(EMBER) == embers + 3)
game.tap({60, 60})
assert(ui:GetPanel("RewardPanel") == reward)
game.advance(0.6)
game.shot("reward")
game.tap({60, 60})
game.wait(function() return not ui:GetPanel("RewardPanel") end, "the reward to close")

-- A parcel chosen from the gift is opened at once: the gold comes in a popup of its own.
open_choices()
choose(ui:GetPanel("SelectRewardItemPanel"), 3)
game.tap("SelectRewardItemPanel/BtnConfim")
game.wait_panel("RewardPanel")
game.advance(0.6)
game.tap("RewardPanel/btnOk")
game.wait(function() return store:GetItemCount(GOLD) > gold end, "the parcel's gold")
game.wait_panel("RewardPanel")
game.shot("parcel")
game.advance(0.6)
game.key("Escape")  -- the back key puts a reward away as a tap on its dim does
game.wait_gone("RewardPanel")
assert(store:GetItemCount(CHOICE_GIFT) == gifts - 2 and store:GetItemCount(PARCEL) >= 0)

-- A purchase is confirmed with what the player holds before and after it.
local bought = false
vorda.ReconfirmPanel.Show("Buy two lantern oils for 100?", "160", "60", function() bought = true end, nil, true)
game.wait_panel("ReconfirmPanel")
game.advance(0.5)
game.shot("reconfirm")
game.tap("ReconfirmPanel/btnOk")
assert(bought and not ui:GetPanel("ReconfirmPanel"))

-- Floating tips rise one after another, and the panel goes with the last.
vorda.PopTipsPanel.ShowLua("The lantern is lit.")
game.advance(0.4)
vorda.PopTipsPanel.ShowLua("Akari is waiting at the gate.")
game.advance(0.3)
game.shot("floating_tips")
game.wait(function() return not ui:GetPanel("PopTipsPanel") end, "the tips to go")

-- Two levels gained at once are celebrated together, with what they open.
local before = store:PlayerLevel()
store:SetPlayerLevel(before + 2)
assert(vorda.PlayerLevelUpPanel.TryShowLimited())
assert(vorda.PlayerLevelUpPanel.PreLevel == before + 2)
game.wait_panel("PlayerLevelUpPanel")
game.advance(1)
assert(game.text("PlayerLevelUpPanel/level") == tostring(before + 2))
-- They open nothing, and the card holds the new level alone.
assert(not game.find("PlayerLevelUpPanel/card/unlock01") and not game.find("PlayerLevelUpPanel/card/unlock02"))
local card, shown = game.bounds(game.find("PlayerLevelUpPanel/card")), game.bounds(game.find("PlayerLevelUpPanel/level"))
local under = (shown[2] - card[2]) / (card[3] - card[1]) * 640  -- in the card's own units, 640 across
assert(under < 40, "the card runs on " .. under .. " units under the level")
game.shot("level_up")
game.tap("PlayerLevelUpPanel/anyClickClose")
game.wait(function() return not ui:GetPanel("PlayerLevelUpPanel") end, "the level-up to close")
assert(not vorda.PlayerLevelUpPanel.TryShowLimited())

-- A dialog ticked for today is not asked again, even after a restart.
local asked = 0
local function ask()
  vorda.DialogPanel.Show("Leave the inn for the night?", "", "", function() asked = asked + 1 end, nil, "leave_inn")
end
ask()
game.wait_panel("DialogPanel")
game.advance(0.5)
game.tap("DialogPanel/Tips")
game.shot("dialog")
game.tap("DialogPanel/btnOk")
assert(asked == 1)
game.restart()
game.log_in("veteran")
ui = vorda.CBGameUIManager.Instance()
ask()
assert(asked == 2 and not ui:GetPanel("DialogPanel"))
