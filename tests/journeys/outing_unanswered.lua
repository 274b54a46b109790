-- An outing's start that the stand-in keeps and whose answer never reaches the game, which is then killed: signed in
-- again, she has paid one invitation, the outing stands under way, and going on with it costs nothing more.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local STAMINA = 26
local function panel() return ui:GetPanel("OllaPanel") end

local function sign_in_again()
  game.restart()
  game.log_in("veteran")
  store = vorda.PlayerResources.Instance()
  ui = vorda.CBGameUIManager.Instance()
  game.go_home()
  game.close_greetings()
end

local function open_outing()
  game.tap("HonJinPanel/btnOlla")
  game.wait_panel("OllaPanel")
  game.advance(1)
end

open_outing()
game.tap("OllaPanel/btnEmptySelect")
game.wait_for("OllaPanel/xuanwushi")
game.advance(1)
local free
for _, cell in ipairs(panel().gridHero:GetItemList()) do
  if cell:HasData() and not cell:Data().isbusying then free = free or cell end
end
game.tap(free.btn:Source())
game.wait_gone("OllaPanel/xuanwushi")
local before = game.holdings()

-- The stand-in takes the start and keeps it, but sends nothing back; the game is killed while it waits.
game.server.silent(true)
game.tap("OllaPanel/btnGo")
game.advance(1)
assert(store:GetItemCount(STAMINA) == before.store[STAMINA], "nothing is paid in the store before the answer")
game.watch_gains(false)
sign_in_again()
game.server.silent(false)
game.watch_gains(true)
game.expect_changed(before, {[STAMINA] = -1})
assert(store:IsOllaDoing(), "the kept start stands under way")

-- Going on with it opens the areas and costs nothing, now or at a further sign-in.
local after = game.holdings()
open_outing()
game.shot("outing_kept_start")
game.tap("OllaPanel/btnGo")
game.wait_for("OllaPanel/xuandifang")
game.wait(function() return not ui:GetPanel("NewOpenDoorPanel") end, "the door to open")
game.shot("outing_kept_start_areas")
game.expect_changed(after, {})
sign_in_again()
game.expect_changed(after, {})
