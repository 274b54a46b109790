-- The outing's areas offered afresh while a picked area's zone still fades in: the new areas are offered, no zone is
-- shown until one of them is picked, and one picked then comes up.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local function panel() return ui:GetPanel("OllaPanel") end

local function areas()
  local found = {}
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then found[#found + 1] = cell end
  end
  return found
end

local function loaded()
  return panel()._isSceneLoaded and panel()._isSceneLoadFinished
end

game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.tap("OllaPanel/btnEmptySelect")
game.wait_for("OllaPanel/xuanwushi")
for _, cell in ipairs(panel().gridHero:GetItemList()) do
  if cell:HasData() and not cell:Data().isbusying then
    game.tap(cell.btn:Source())
    break
  end
end
game.wait_gone("OllaPanel/xuanwushi")
game.tap("OllaPanel/btnGo")
game.wait_for("OllaPanel/xuandifang")
game.wait(function() return not ui:GetPanel("NewOpenDoorPanel") and #areas() > 1 end, "the areas on offer")
game.wait_gone("OllaPanel/gridZone/gridzoneBlock")

game.tap(areas()[1].btnIcon:Source())
game.wait(loaded, "the first area's zone")
game.tap(areas()[2].btnIcon:Source())
game.tap("OllaPanel/xuandifang/content/gridxdf/refresh/btnfresh")
game.wait(function() return panel()._isSceneLoadFinished end, "the switch to stop")
game.advance(1)
game.wait_gone("OllaPanel/gridZone/gridzoneBlock")
assert(#areas() > 0, "the new areas are offered")

game.tap(areas()[1].btnIcon:Source())
game.wait(loaded, "a new area's zone")
