-- A purchase for diamonds: the second confirmation, the request, and what the stand-in changes; then one not afforded.
local game = require("journey")
game.log_in("veteran")

local MANUAL_ENTRY = 1008
local store = vorda.PlayerResources.Instance()
local entry = vorda.StoreConfig._():GetData(MANUAL_ENTRY)
local manuals = store:GetItemCount(entry.itemId)
local diamonds = store:GetItemCount(1)
local answered

vorda.UtilGame.StoreConfirm(entry, 2, function(_, result) answered = result end, false)
local dialog = game.wait_panel("ReconfirmPanel")
assert(dialog.txtTips:IsActiveSelf(), "a diamond purchase shows the note")
-- The currency is named in the sentence as everywhere else.
local price = "Spend " .. 2 * entry:currencyCount() .. " diamonds?"
assert(game.text("ReconfirmPanel/txtContent") == price, game.text("ReconfirmPanel/txtContent"))
assert(game.text("ReconfirmPanel/txtBeforeBuy"):find(tostring(diamonds), 1, true), "the balance before")
game.advance(1)
game.shot("reconfirm")
game.tap("ReconfirmPanel/btnOk")
game.wait(function() return answered end, "the purchase's answer")
assert(answered == vorda.ErrCode.SUCCESS)
assert(store:GetItemCount(entry.itemId) == manuals + 2 * entry.itemCount, "the manuals bought")
assert(store:GetItemCount(1) == diamonds - 2 * entry:currencyCount(), "the diamonds paid")
game.wait_gone("ReconfirmPanel")

-- With too few diamonds, nothing is asked and nothing is sent.
store.Diamond = 0
store.Penglaishi = 0
vorda.UtilGame.StoreConfirm(entry, 1, function() error("nothing may be sent") end, false)
game.wait_panel("TipsToolPanel")
game.shot("not_enough")
