-- The store follows the stand-in's account through a login, pushes, and a connection lost in the middle of a request.
local game = require("journey")

local CARD_EQUIP_OP = 11003

local store, session

local function wait_for_answer()
  game.wait(function() return not session:IsOpCodeUnAcked(CARD_EQUIP_OP) end, "the answer to the equip")
  game.advance(0.2)
end

--- A weapon that nobody wears, for the card of that id.
local function spare_weapon_for(card)
  for _, weapon in ipairs(store:WeaponList()) do
    if weapon.CardUID == 0 and weapon.config.Class == card.config.Class then return weapon end
  end
  error("no spare weapon fits card " .. card.instanceID)
end

game.log_in("veteran")
store, session = vorda.PlayerResources.Instance(), vorda.PlayerNetWork.Instance()
assert(store._hasLogin)
game.expect_store_to_match_account()

-- The stand-in pushes the weapon and both cards that it concerns.
local first = store:GetCardByCardID(20012)
local worn = first.Weapon
first:Equip(spare_weapon_for(first))
wait_for_answer()
assert(worn.CardUID == 0 and first.Weapon.CardUID == first.instanceID)
game.expect_store_to_match_account()

-- The server goes silent with the request unread, and the connection drops.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
local second = store:GetCardByCardID(20022)
local spare = spare_weapon_for(second).InstanceID
game.server.stall(true)
second:Equip(store:GetWeapon(spare))
game.advance(0.5)
assert(session:IsOpCodeUnAcked(CARD_EQUIP_OP))
game.server.cut()
game.server.stall(false)
wait_for_answer()
assert(store._hasLogin)

-- The reconnection brought a new snapshot, and the request went out again after it.
store = vorda.PlayerResources.Instance()
game.expect_store_to_match_account()
assert(store:GetCardByCardID(20022).Weapon.InstanceID == spare)

-- The connection lost in a place of the inn, and the hall come back before the login on the new one is done. The
-- checks that draw the hall's badges wait for the login, and nothing runs them again after it: the shop's badge comes
-- back only as the hall opens anew, and until then the check of marks gives it no verdict.
game.go_home()
game.close_greetings()
local badge = "HonJinPanel/btnStore/RedPoint"
assert(game.find(badge), "the shop has a tab to point out")
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/btnKitchen")
game.wait_panel("KitchenPanel", 30)
game.server.stall(true)
game.server.cut()
game.wait(function() return vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying") end, "the loss")
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel", 30)
assert(not store._hasLogin and not game.find(badge), "a badge drawn before the login")
game.tap({60, 60})
game.server.stall(false)
game.wait(function() return store._hasLogin end, "the login on the new connection")
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying") end, "the blocker")
assert(not game.find(badge), "a check ran again after the login")
game.tap({60, 60})
game.go_home()
assert(game.find(badge), "the hall opened anew draws the shop's badge")
game.tap({60, 60})
