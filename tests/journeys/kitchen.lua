-- The kitchen from the hub's map: a trial whose materials find a new recipe lights Try and cooks, with the pot's
-- answers to taps and the result; the records of trials; a recipe learnt from its item, after a refusal; a recipe
-- cooked three at once; and the dishes in the bag.
local game = require("journey")

local USE_ITEM = 11015
local RICE, FISH, FLOUR, MEAT = 52001, 52002, 52003, 52004
local NOODLES_RECIPE, DANGO_RECIPE, NOODLES, FINE_ROLL = 51003, 51004, 50021, 50002
local COOK_TASK = 2

game.log_in("veteran")
game.go_home()
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()

--- The journey's own screen, the wide one and the narrow one.
local function shots(name)
  game.advance(0.5)
  game.shots(name, "wide", "narrow")
end

local function recipe(id) return vorda.PlayerResources.Instance().recipeDic[id] end

-- The kitchen is a zone of the inn's map; its window leads to the trial and to the recipe book.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/btnKitchen")
game.wait_panel("KitchenPanel", 30)
game.arrive("the kitchen")
shots("kitchen")
-- The kitchen opens on its stove, whole on every screen, however it was resized.
for _, size in ipairs({{1024, 768}, {2160, 1080}, {1334, 750}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local stove = game.sprite_on_screen("Map/props/stove")
  assert(stove and game.inside(stove, {0, 0, size[1], size[2]}), "the stove is cut at " .. size[1] .. "x" .. size[2])
end
game.resize()

game.tap("KitchenPanel/btnFoodTry")
local trial = game.wait_panel("FoodTryPanel")
game.advance(0.5)
assert(not trial:HasMatch() and game.find("FoodTryPanel/rtfmState/_txt_FoodTryStateEmpty"), "nothing in the pot: Try is dark")
-- The hint that tells what the list of materials holds stands above it, clear of its cells.
local hint = game.find("FoodTryPanel/groupMaterial/_txt_food_try_materials_hint")
assert(hint and not game.overlap(game.bounds(hint), game.bounds(trial.gridMaterial:GetItem(0).btnPlus:GetGameObject())),
       "the hint of the materials lies over their cells")
shots("trial_empty")
-- Each material takes a finger's tap to take one back, as the pot's own steppers do.
for index = 0, 20 do
  local cell = trial.gridMaterial:GetItem(index)
  if cell and cell:HasData() then
    local minus = cell.btnMinus:GetGameObject():GetComponent("RectTransform"):Size()
    assert(minus.y >= 44 and minus.x >= 44, "a material's minus is " .. minus.x .. "x" .. minus.y)
  end
end

--- Taps the plus of a material's cell.
local function add(itemID, times)
  for _ = 1, times do
    for index = 0, 20 do
      local cell = trial.gridMaterial:GetItem(index)
      if cell and cell:HasData() and cell:Data().config.id == itemID then
        game.tap(cell.btnPlus:GetGameObject())
        break
      end
    end
  end
end

-- Rice and meat go together in no recipe; flour and meat make noodles.
add(RICE, 1)
add(MEAT, 1)
assert(game.find("FoodTryPanel/rtfmState/_txt_FoodTryStateFailure"), "two that make nothing")
game.tap("FoodTryPanel/btnClear")
add(FLOUR, 2)
add(MEAT, 1)
assert(game.find("FoodTryPanel/rtfmState/_txt_FoodTryStateAdd"), "a combination that some recipe takes")
assert(trial:HasMatch(), "Try lights")
shots("trial_match")

-- Try: the server finds the noodles, new to her; the pot cooks, and answers the lid and the fire.
local flour = store:GetItemCount(FLOUR)
assert(store.dailyTaskDic[COOK_TASK].process == 0, "the day's cooking is to do")
game.tap("FoodTryPanel/btnTry")
game.wait(function() return game.find("FoodTryPanel/btnLid") end, "the lid to take taps")
game.tap("FoodTryPanel/btnLid")
game.tap("FoodTryPanel/btnFire")
game.advance(1)
shots("trial_cooking")
game.advance(2.2)
game.shot("trial_steam")
local result = game.wait_panel("FoodTryDisplay", 30)
assert(store:GetItemCount(FLOUR) == flour - 2, "the materials are used")
assert(store.dailyTaskDic[COOK_TASK].status == vorda.DailyTaskState.DailyTaskState_CanFinish, "the dish counts for the day")
assert(recipe(NOODLES_RECIPE).level == 1, "the noodles are learnt")
game.advance(1.5)
assert(game.find("FoodTryDisplay/imgUnlock"), "a new recipe")
shots("trial_result")
game.tap("FoodTryDisplay/btnOk")
game.wait_gone("FoodTryDisplay")
assert(trial:HasMatch(), "the same trial can be made again")

--- How many of the dish she holds.
local function dishes(foodID)
  local count = 0
  for _, food in pairs(store:GetAllFoods()) do
    if food.ItemID == foodID then count = count + food.Count end
  end
  return count
end

-- Every slot to the brim is a great success, which cooks the one dish of her recipe's level that it shows.
game.tap("FoodTryPanel/btnClear")
add(RICE, 3)
add(FISH, 3)
local rolls = dishes(FINE_ROLL)
game.tap("FoodTryPanel/btnTry")
game.wait_panel("FoodTryDisplay", 30)
game.advance(1.5)
assert(game.find("FoodTryDisplay/animatorEvent/stateInfo/_txt_food_try_great_success"), "a great success")
assert(dishes(FINE_ROLL) == rolls + 1, ("%d fine rolls cooked, where the result shows one"):format(dishes(FINE_ROLL) - rolls))
game.tap("FoodTryDisplay/btnOk")
game.wait_gone("FoodTryDisplay")

-- The records: her own trials, newest first, and one copied back into the pot.
game.tap("FoodTryPanel/btnUnfold")
game.advance(1)
assert(trial.gridRecord:GetItemList()[1], "her trial is recorded")
shots("trial_records")
game.tap(trial.gridRecord:GetItemList()[1].btnAdd:Source())
assert(game.floating_tip() == "Added to your favourites.")
local most = vorda.GlobalDesignConfig.FoodTryFavorMax
assert(game.text("FoodTryPanel/txtOwnFavor") == "1/" .. most, game.text("FoodTryPanel/txtOwnFavor"))
game.tap("FoodTryPanel/recordShared")
game.advance(0.5)
assert(game.text(trial.gridRecord:GetItemList()[1].txtPlayerName:GetGameObject()) ~= "", "who shared it")
-- The favourite is on its tab, where it can be taken off again: the last one gone, the tab says that it has none.
game.tap("FoodTryPanel/recordFavourites")
game.advance(0.5)
local favourite = trial.gridRecord:GetItemList()[1]
assert(favourite and favourite.btnDelete:Source():IsActiveSelf() and not favourite.btnAdd:Source():IsActiveSelf(), "a favourite")
shots("trial_favourites")
game.tap(favourite.btnDelete:Source())
game.wait(function() return game.text("FoodTryPanel/txtOwnFavor") == "0/" .. most end, "the favourite to go")
assert(game.find("FoodTryPanel/_txt_food_try_empty_favourites") and not game.find("FoodTryPanel/gridRecord"),
       "no favourites left")
game.tap("FoodTryPanel/btnFold")
game.advance(0.5)
game.tap("FoodTryPanel/btnBack")
game.wait_panel("KitchenPanel")

-- The recipe book: the held recipe comes first, and learning it is refused once, which changes nothing.
game.tap("KitchenPanel/btnRecipe")
local book = game.wait_panel("RecipeListPanel")
game.advance(0.5)
local first = book.gridRecipe:GetItemList()[1]
assert(first:Data():ID() == DANGO_RECIPE and first:Data().level == 0, "the recipe waiting to be learnt")
shots("recipe_book")
game.server.refuse(USE_ITEM, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
game.tap(first.btnGet:Source())
game.advance(1)
assert(not vorda.CBGameUIManager.Instance():GetPanel("TipsToolPanel"), "a refused learning shows no toast")
game.server.refuse(USE_ITEM, nil)
assert(recipe(DANGO_RECIPE).level == 0, "not learnt after a refusal")
game.tap(first.btnGet:Source())
game.wait(function() return recipe(DANGO_RECIPE).level == 1 end, "the recipe to be learnt")
game.advance(0.5)

-- The noodles, cooked three at once.
local noodles
for index = 0, 3 do
  book.gridRecipe:Select(index)
  game.advance(0.3)
  local cell = book.gridRecipe:GetItem(index)
  if cell and cell:Data():ID() == NOODLES_RECIPE then noodles = cell end
end
assert(noodles, "the noodles in the book")
game.tap(noodles.btnMake:Source())
local cooking = game.wait_panel("RecipeMakePanel")
game.tap("RecipeMakePanel/btnPlus")
game.tap("RecipeMakePanel/btnPlus")
assert(game.text("RecipeMakePanel/txtMakeCount") == "3")
shots("recipe_cook")
-- The gains of the levels, each level headed by its label on its lock or its check.
game.tap("RecipeMakePanel/btnUpgrade")
game.wait_for("RecipeMakePanel/upgradeInfo/gridUpgrade")
game.shot("recipe_levels")
game.tap("RecipeMakePanel/btnBase")
game.wait_gone("RecipeMakePanel/upgradeInfo")
game.tap("RecipeMakePanel/btnAddCondiment")
game.wait_panel("RecipeAddCondiment")
game.advance(0.5)
shots("recipe_condiment")
game.tap("RecipeAddCondiment/btnCancel")
game.wait_gone("RecipeAddCondiment")
-- The back key leaves the condiments as their cancel does, and the cooking stays under them.
game.tap("RecipeMakePanel/btnAddCondiment")
game.wait_panel("RecipeAddCondiment")
game.key("Escape")
game.wait_gone("RecipeAddCondiment")
assert(ui:GetPanel("RecipeMakePanel"), "the cooking stays")
game.tap("RecipeMakePanel/btnMake")
game.wait_panel("RecipeMakeDisplay")
game.advance(0.8)
game.shot("recipe_cooking")
-- The pot is a figure of the scene drawn a hundred UI units to its unit, as wide as the display's room for it; the steam
-- stands at the UI's own scale.
local room = game.find("RecipeMakeDisplay/rootEffect"):GetTransform()
local pot = game.figure_on_screen(room:Child(0))
local potWidth = pot and (pot[3] - pot[1]) / vorda.CBGameUIManager.Instance():RootCanvas():ScaleFactor()
assert(potWidth and potWidth > 200 and potWidth < 400, "the pot is not drawn at its size")
assert(room:Child(0):LocalScale().x == 100 and room:Child(1):LocalScale().x == 1, "the pot's and the steam's scales")
game.advance(2.4)
game.shot("recipe_cooked")
game.advance(1.3)
assert(game.text("RecipeMakeDisplay/txtAddExp") == "+30", game.text("RecipeMakeDisplay/txtAddExp"))
assert(game.text("RecipeMakeDisplay/animatorEvent/_txt_tap_continue") == "Tap to continue", "how to go on")
shots("recipe_made")
game.tap("RecipeMakeDisplay/btnBlank")
game.wait_gone("RecipeMakeDisplay")
assert(game.text("RecipeMakePanel/txtMakeCount") == "1", "the count is back to one")
game.tap("RecipeMakePanel/btnClose")
game.wait_gone("RecipeMakePanel")

-- The dishes are in the bag.
local count = 0
for _, food in pairs(store:GetAllFoods()) do
  if food.ItemID == NOODLES then count = count + food.Count end
end
assert(count >= 3, "three noodles and the trial's: " .. count)
game.tap("RecipeListPanel/btnBack")
game.wait_panel("KitchenPanel")
game.expect_store_to_match_account()

-- The day's task list shows the cooking done.
game.tap("KitchenPanel/btnBack")
game.wait_panel("HonJinPanel")
game.arrive("the hub again")
game.tap("HonJinPanel/btnTask")
local tasks = game.wait_panel("DailyTaskPanel")
game.advance(0.5)
local cooked
for _, cell in ipairs(tasks.gridDaily:GetItemList()) do
  if cell:Data().config.id == COOK_TASK then cooked = cell end
end
assert(cooked and game.text(cooked.txtProcess:GetGameObject()) == "1/1", "the cooking task counts the dish")
shots("daily_cooking_done")
