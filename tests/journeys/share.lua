-- The share panel over the screens that share a picture: each screen's own buttons are off in the picture and back
-- once the share panel closes, and every button that a share type leaves out stands where its list looks for it.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.advance(1)

local ui = vorda.CBGameUIManager.Instance()
local root = ui:Root()

-- The objects that each share type switches off, below the screen that shares.
local LEFT_OUT = {
  IllustratedHeroListPanel = {"btnCloseHeroList", "btnShare"},
  RecordPanel = {"top/btnBack", "player/btnChangeSign", "player/btnChangeName", "btnShare"},
  FavorUpPanel = {"btnShare"},
  CardStarUpDisplay = {"btnShare", "starUp/bg_continue"},
  IllustratedWeaponPanel = {"btnShareWeapon", "btnCloseWeaponList", "btnFilter"},
}

--- Shares the screen's picture by its own button, and checks what the picture leaves out and what comes back.
local function share(panel, button)
  local paths = LEFT_OUT[panel]
  local screen = root:FindChild(panel)
  local wasOn = {}
  for _, path in ipairs(paths) do
    local object = screen:FindChild(path)
    assert(object, panel .. " has no " .. path .. " for its share to leave out")
    wasOn[path] = object:IsActiveSelf()
  end
  game.shot(panel)
  game.tap(panel .. "/" .. button)
  game.wait_panel("SharePanel")
  game.advance(0.5)
  game.shot("share_" .. panel)
  for _, path in ipairs(paths) do
    assert(not screen:FindChild(path):IsActiveSelf(), panel .. "/" .. path .. " shows in the shared picture")
  end
  game.tap("SharePanel/btnclose")
  game.wait_gone("SharePanel")
  for _, path in ipairs(paths) do
    assert(screen:FindChild(path):IsActiveSelf() == wasOn[path], panel .. "/" .. path .. " is not as it was")
  end
end

game.tap("HonJinPanel/btnBook")
game.wait_panel("IllustratedHandbookPanel")
game.tap("IllustratedHandbookPanel/entries/btnHeroes")
game.wait_panel("IllustratedHeroListPanel")
game.advance(1)
share("IllustratedHeroListPanel", "btnShare")
game.tap("IllustratedHeroListPanel/btnCloseHeroList")
game.wait_panel("IllustratedHandbookPanel")

game.tap("IllustratedHandbookPanel/entries/btnWeapon")
game.wait_panel("IllustratedWeaponPanel")
game.advance(1)
share("IllustratedWeaponPanel", "btnShareWeapon")
game.tap("IllustratedWeaponPanel/btnCloseWeaponList")
game.wait_panel("IllustratedHandbookPanel")

ui:OpenWindow("RecordPanel")
game.wait_panel("RecordPanel")
game.advance(1)
share("RecordPanel", "btnShare")

-- The screens that a step of growth raises hold the buttons that their lists name.
for _, panel in ipairs({"FavorUpPanel", "CardStarUpDisplay"}) do
  ui:OpenWindow(panel)
  local screen = root:FindChild(panel)
  for _, path in ipairs(LEFT_OUT[panel]) do
    assert(screen:FindChild(path), panel .. " has no " .. path .. " for its share to leave out")
  end
end
