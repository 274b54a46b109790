-- The window over the kitchen: the ways to the cooking trial, where recipes are found by trying materials in the pot,
-- and to the recipe book, where the recipes found are learnt and cooked.
require("Utils/zoneWindow").install(self)

local ways = {
  {button = "btnFoodTry", panel = "FoodTryPanel"},
  {button = "btnRecipe", panel = "RecipeListPanel"},
}
for _, way in ipairs(ways) do self[way.button] = vorda.CBBridgeButton() end

local openZone = OnReady
function OnReady()
  openZone()
  for _, way in ipairs(ways) do
    self[way.button]:AddClickEvent(function()
      vorda.CBGameUIManager.Instance():OpenWindow(way.panel, "KitchenPanel")
    end)
  end
end
