-- The whole game from the hub, by taps alone: a new player's first hour in short, the tutorial and the first three
-- stages, and then every mode that the hub leads to, each opened and left again for the hub, on the next of three
-- screen sizes in turn from the journey's own. Her levels by then have opened them all. The screens of the shop, the
-- gacha, the activities, the card window, the growth road, the smithy, the kitchen and the bag are pictured at each of
-- the three sizes, and the others at the size of their turn: run with `JOURNEY_SCREEN` at each size, it pictures them
-- all at all three.
local game = require("journey")

local function ui() return vorda.CBGameUIManager.Instance() end

local SIZES = {{1334, 750}, {2160, 1080}, {1024, 768}}
-- The turns begin on the journey's own screen, so that its runs on the three sizes (`JOURNEY_SCREEN`) between them
-- show every mode on every size.
local turn = 0
for index, size in ipairs(SIZES) do
  if size[1] == vorda.Screen.Width() and size[2] == vorda.Screen.Height() then turn = index - 1 end
end

--- The next screen size of the three, in turn.
local function next_size()
  turn = turn % #SIZES + 1
  game.resize(SIZES[turn][1], SIZES[turn][2])
  game.advance(0.3)
end

--- A picture of what is shown now, named after the screen's size as well.
local function look(name)
  game.advance(0.5)
  game.shot("every_mode_" .. name .. "_" .. vorda.Screen.Width() .. "x" .. vorda.Screen.Height())
end

--- Pictures of what is shown now at each of the three sizes, and back to the size of the moment.
local function look_around(name)
  local width, height = vorda.Screen.Width(), vorda.Screen.Height()
  for _, size in ipairs(SIZES) do
    game.resize(size[1], size[2])
    look(name)
  end
  game.resize(width, height)
  game.advance(0.3)
end

--- Taps the ways out in turn, and waits until the panels that they belong to have gone and the hub is back.
local function back_to_hub(...)
  local left = {}
  for _, way in ipairs({...}) do
    left[#left + 1] = way:match("^[^/]+")
    game.tap(game.wait_for(way))
    game.advance(0.5)
  end
  game.wait(function()
    for _, panel in ipairs(left) do
      if ui():GetPanel(panel) then return false end
    end
    local hub = ui():GetPanel("HonJinPanel")
    return hub and hub:HasShow() and vorda.SwitchSceneHelper.IsDisposed()
  end, "the way back to the hub")
  -- The day's check-in, and what the hub shows after it, may greet her on her way back.
  game.close_greetings()
end

--- The hub's map of the inn, and a tap on one of its places; waits until the place's scene is up.
local function enter_zone(button, panel)
  game.tap("HonJinPanel/btnZones")
  game.wait_panel("HonjinMapPanel")
  game.tap("HonjinMapPanel/" .. button)
  local shown = game.wait_panel(panel, 30)
  game.arrive("the way into " .. button)
  return shown
end

--- Back from a place of the inn to its great hall, by the map.
local function leave_zone(back)
  game.tap(back)
  game.wait_panel("HonJinPanel", 30)
  game.arrive("the way out")
  game.close_greetings()
  if vorda.HonJinGod.Instance():CurHonJinScene() ~= vorda.HonJinTopology.honjin then
    enter_zone("btnHonjin1", "HonJinPanel")
  end
  back_to_hub()
end

--- Turns the wheel over the list that holds the object, as a player scrolls it, until the object lies within the
--- list's view.
local function scroll_to(object)
  local view = object:GetTransform()
  while view:Name() ~= "Viewport" do view = view:Parent() end
  game.wait(function()
    local shown, within = game.bounds(object), game.bounds(view:GetGameObject())
    if game.inside(shown, within) then return true end
    game.scroll(view:GetGameObject(), shown[2] < within[2] and -1 or 1)
    game.advance(0.2)
  end, "the list to show " .. object:Name(), 5)
end

--- Taps each cell that `button` gives a part of, pictured as `name` and its place in the list.
local function tap_each(cells, button, name, after)
  for index, cell in ipairs(cells) do
    if cell:HasData() and cell:Source():IsActiveInHierarchy() then
      scroll_to(button(cell))
      game.tap(button(cell))
      game.advance(0.5)
      look_around(name .. "_" .. index)
      if after then after(cell) end
    end
  end
end

local modes = {}

function modes.shop()
  game.tap("HonJinPanel/btnStore")
  local shop = game.wait_panel("StorePanel")
  look_around("shop")
  for index = 0, 4 do
    if game.find("StorePanel/tab" .. index) then
      game.tap("StorePanel/tab" .. index)
      look_around("shop_tab" .. index)
    end
  end
  tap_each(shop.gridPage:GetItemList(), function(page) return page.btn:Source() end, "shop_page", function()
    -- A page of goods limited by age asks for her birth month first, which she does not give yet.
    if game.find("RatedPanel/btnNo") then game.tap("RatedPanel/btnNo") end
    game.wait_gone("RatedPanel")
  end)
  back_to_hub("StorePanel/btnBack")
end

function modes.gacha()
  game.tap("HonJinPanel/btnLottery")
  game.wait_panel("LotteryPanel")
  look_around("gacha")
  for index = 1, 3 do
    game.tap("LotteryPanel/pages/page" .. index)
    look_around("gacha_page" .. index)
  end
  game.tap("LotteryPanel/banner/btnInfo")
  game.wait_panel("LotteryInfoPanel")
  look_around("gacha_info")
  game.tap("LotteryInfoPanel/btnBack")
  game.wait_gone("LotteryInfoPanel")
  -- A pool's short history of draws shows whole, with no arrow that says more lie below.
  game.tap("LotteryPanel/pages/page1")
  game.advance(0.5)
  game.tap("LotteryPanel/banner/btnInfo")
  game.wait_panel("LotteryInfoPanel")
  game.advance(1)
  game.tap("LotteryInfoPanel/btnType2")
  game.advance(0.5)
  assert(not game.find("LotteryInfoPanel/bottomInfo"), "the history's arrow points below a list that all shows")
  game.tap("LotteryInfoPanel/btnBack")
  game.wait_gone("LotteryInfoPanel")
  back_to_hub("LotteryPanel/btnBack")
end

--- Closes the rewards that a page hands her as it opens, such as a sign-in's, once they have come.
local function take_rewards()
  game.advance(1.5)
  while ui():GetPanel("RewardPanel") do
    game.tap(game.wait_for("RewardPanel/btnOk"))
    game.advance(0.5)
  end
end

function modes.activities()
  game.tap("HonJinPanel/btnActivity")
  local activities = game.wait_panel("ActivityPanel")
  take_rewards()
  -- She has won no battle at the festival yet, so none of its tasks has anything done.
  for _, task in ipairs(vorda.PlayerResources.Instance():GetActivityTask(1)) do
    assert(task.data.Process == 0, "the festival's task " .. task.config.id .. " counts " .. task.data.Process .. " wins")
  end
  look_around("activities")
  tap_each(activities.gridActivity:GetItemList(), function(entry) return entry.btn:Source() end, "activity", take_rewards)
  back_to_hub("ActivityPanel/btnClose")
end

--- Whether a label shown at or below the object reads something.
local function reads_something(target)
  local function walk(transform)
    local shown = transform:GetGameObject()
    if not shown:IsActiveInHierarchy() then return false end
    local label = shown:GetComponent("Text")
    if label and label:GetText() ~= "" then return true end
    for index = 0, transform:ChildCount() - 1 do
      if walk(transform:Child(index)) then return true end
    end
    return false
  end
  return walk(target:GetTransform())
end

local CARD_TABS = {"CardProperty", "CardSkill", "CardStarUp", "CardWeapon", "HeroAttributesDisplayPanel"}

function modes.cards()
  game.tap("HonJinPanel/btnCard")
  local list = game.wait_panel("HeroListPanel")
  look_around("card_list")
  game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
  game.wait_panel("GrowRoadDetailPanel")
  look_around("card_window")
  -- The captions of her growth ratings read whole at one size of type.
  local rating_size
  for _, caption in ipairs({"_txt_prop_atk", "_txt_prop_hp", "_txt_prop_phy_def", "_txt_prop_mag_def"}) do
    local label = game.find("CardProperty/ratings/" .. caption):GetComponent("Text")
    rating_size = rating_size or label:FontSize()
    assert(label:FontSize() == rating_size and label:PreferredWidth() <= label:GetRectTransform():GetRect().width,
           label:GetText() .. " is shrunk or set apart from the other ratings")
  end
  for index, view in ipairs(CARD_TABS) do
    game.tap("GrowRoadDetailPanel/tab" .. (index - 1))
    local tab = game.wait_panel(view)
    look_around("card_" .. view)
    if view == "CardProperty" then
      -- Her chibi stands within the card's sides, the tip of her sword too.
      local chibi, card = game.figure_on_screen(tab.rectSD), game.screen_bounds("GrowRoadDetailPanel/propertyBg")
      assert(chibi and chibi[1] >= card[1] and chibi[3] <= card[3], "her chibi reaches past the card's side")
    elseif view == "CardSkill" then
      -- Her passive and soul skills are locked yet, and each says in its pill the stars that unlock it, clear of its tags.
      local locked = 0
      for _, entry in ipairs(tab.srvSkill:GetItemList()) do
        if entry:HasData() and entry.imgSkillLock:IsActiveInHierarchy() then
          locked = locked + 1
          local tip = entry.txtUnlockTips:GetGameObject()
          assert(game.text(tip):find("^Unlocks at star %d$"), game.text(tip))
          assert(game.inside(game.bounds(tip), game.bounds(entry.imgTxtBg)), "the unlock tip stands in its pill")
          assert(not game.overlap(game.bounds(tip), game.bounds(entry.srvTag:Source())), "the unlock tip lies under the tags")
        end
      end
      assert(locked == 2, "her locked skills: " .. locked)
    elseif view == "CardWeapon" then
      -- She holds no weapon, and a new player has none of her class to give her: the list stands empty under its
      -- hint, which tells what it would hold.
      local first = tab.gridWeapon:GetItem(0)
      assert(not (first and first:HasData()), "the list of her class's weapons lists something")
      assert(not game.find("CardWeapon/list/card/emptyList"), "the list has a note of its own for an empty list")
      local hint = game.text("CardWeapon/list/card/_txt_weapon_of_class_hint")
      assert(hint == "Yours stand here. Tap one for her to take up.", "the list's hint reads " .. hint)
      assert(not game.find("CardWeapon/gridWeapon/_scrollBar"), "the empty list shows a scroll bar")
      -- With no weapon in her hands there is nothing to enhance, merge, set with gems or pass on.
      for _, way in ipairs({"btnEnhance", "btnSoul", "btnInlay", "btnInherit"}) do
        assert(not game.find("CardWeapon/" .. way), way .. " shows while she holds no weapon")
      end
    elseif view == "CardStarUp" then
      -- What she holds of each material stands on its tile, inside the window.
      local cost = game.find("CardStarUp/detail/itemList/cost1")
      assert(cost and game.inside(game.bounds(game.find("CardStarUp/detail/itemList/cost1/itemCount")), game.bounds(cost)),
             "the count of her first material hangs off its tile")
      -- What else each big star brings is written at its own size of type, not shrunk to fit its cell.
      for _, step in ipairs(tab.srvSkill:GetItemList()) do
        local tip = step:HasData() and step.favorMaxTipTxt
        if tip and tip:GetGameObject():IsActiveInHierarchy() and tip:GetText() ~= "" then
          assert(tip:CharacterRect(0).height >= tip:LineHeight() - 1e-3, tip:GetText() .. " is shrunk to fit its cell")
        end
      end
      -- The skill that her next star teaches is named as the skills tab names it.
      assert(game.text("CardStarUp/txtNextSkillType") == "Soul skill", game.text("CardStarUp/txtNextSkillType"))
    end
  end
  -- Her bonds from her card book: each card of the board tells something, but that of a heroine not yet met, which
  -- shows none of her details.
  game.tap("GrowRoadDetailPanel/btnCardBook")
  game.wait_panel("HeroCardBookPanel")
  game.tap("HeroCardBookPanel/pages/btnRelations")
  game.wait_panel("HeroRelationPanel")
  look_around("card_bonds")
  local cards = game.find("HeroRelationPanel/board/charas"):GetTransform()
  for index = 0, cards:ChildCount() - 1 do
    local card = cards:Child(index):GetGameObject()
    if card:IsActiveInHierarchy() then
      local met = card:GetTransform():Find("txtFavorLevel"):GetGameObject():IsActiveSelf()
      assert(reads_something(card) == met, card:Name() .. " of her bonds reads as if she were " .. (met and "not " or "") .. "met")
    end
  end
  game.tap("HeroRelationPanel/btnBack")
  game.wait_gone("HeroRelationPanel")
  game.tap("HeroCardBookPanel/m_backBtn")
  game.wait_gone("HeroCardBookPanel")
  back_to_hub("GrowRoadDetailPanel/btnBack", "HeroListPanel/btnCancle")
end

function modes.growth_road()
  game.tap("HonJinPanel/btnGrowRoad")
  local road = game.wait_panel("GrowRoadPanel")
  look_around("growth_road")
  game.tap(road.gridHero:GetItemList()[1].btn:Source())
  game.wait_panel("GrowRoadTree")
  look_around("growth_road_tree")
  game.tap("GrowRoadTree/btnBack")
  game.wait_gone("GrowRoadTree")
  back_to_hub("GrowRoadPanel/btnBack")
end

function modes.smithy()
  enter_zone("btnBlacksmith", "BSPanel")
  look_around("smithy")
  game.tap("BSPanel/btnWeapons")
  game.wait_panel("WeaponPanel")
  look_around("smithy_weapons")
  -- Her rack is empty yet, and offers nothing to do with a weapon.
  assert(game.find("WeaponPanel/noweapon"), "a new player's rack is empty")
  for _, way in ipairs({"btnEnhance", "btnSoul", "btnInlay", "btninherit"}) do
    assert(not game.find("WeaponPanel/" .. way), way .. " shows with no weapon chosen")
  end
  game.tap("WeaponPanel/btnBack")
  game.wait_panel("BSPanel")
  game.tap("BSPanel/btnForging")
  game.wait_panel("WeaponForgingPanel")
  look_around("smithy_forge")
  game.tap("WeaponForgingPanel/BtnClose")
  game.wait_panel("BSPanel")
  leave_zone("BSPanel/btnBack")
end

function modes.kitchen()
  enter_zone("btnKitchen", "KitchenPanel")
  look_around("kitchen")
  game.tap("KitchenPanel/btnFoodTry")
  local trial = game.wait_panel("FoodTryPanel")
  look_around("kitchen_trial")
  -- She holds no material yet: the list stands empty under its hint, which tells what it would hold.
  local first = trial.gridMaterial:GetItem(0)
  assert(not (first and first:HasData()), "a new player's materials list something")
  assert(not game.find("FoodTryPanel/groupMaterial/emptyMaterial"), "the list has a note of its own for an empty list")
  local hint = game.text("FoodTryPanel/groupMaterial/_txt_food_try_materials_hint")
  assert(hint == "Your materials of this kind stand here.", "the list's hint reads " .. hint)
  game.tap("FoodTryPanel/btnBack")
  game.wait_panel("KitchenPanel")
  game.tap("KitchenPanel/btnRecipe")
  game.wait_panel("RecipeListPanel")
  look_around("kitchen_recipes")
  game.tap("RecipeListPanel/btnBack")
  game.wait_panel("KitchenPanel")
  leave_zone("KitchenPanel/btnBack")
end

function modes.bag()
  game.tap("HonJinPanel/btnBag")
  game.wait_panel("BackPackPanel")
  look_around("bag")
  -- Her gifts are none yet, and the bag says so where their details would be.
  assert(not game.find("BackPackPanel/right/bbbb"), "no details of a gift")
  assert(game.text("BackPackPanel/right/emptyPocket/_txt_bag_empty") == "Nothing here yet", "the empty tab says so")
  for index = 1, 6 do
    if game.find("BackPackPanel/Toggle" .. index) then
      game.tap("BackPackPanel/Toggle" .. index)
      look_around("bag_tab" .. index)
    end
  end
  back_to_hub("BackPackPanel/btnBack")
end

--- In by the door on the ground of the inn, which is tapped where it stands on the screen.
local function through_the_door(door, panel)
  game.tap_in_home(door)
  game.wait_panel(panel, 30)
  game.arrive("the way through " .. door)
end

function modes.spa()
  enter_zone("btnSpa", "SpaPanel")
  look("spa")
  -- None of her heroines has a bathrobe yet, so none may bathe: the choice lists ten covered places, and a tap on one
  -- proposes nobody.
  game.tap("SpaPanel/entries/btnChoose")
  local choice = game.wait_panel("SpaChoosePanel")
  look("spa_choice")
  assert(#vorda.SpaMgr.Instance():GetSpaCardList() == 10, "the choice lists ten places")
  local shown = 0
  for _, cell in ipairs(choice.gridHero:GetItemList()) do
    if cell:HasData() then
      assert(cell.MaskImage:IsActiveInHierarchy() and cell:Data()._Heroid == -1, "a place of the empty choice uncovered")
      shown = shown + 1
    end
  end
  assert(shown > 0, "the empty choice shows no places")
  local first = choice.gridHero:GetItemList()[1]
  local place = game.screen_bounds(first:Source())
  game.tap({(place[1] + place[3]) / 2, (place[2] + place[4]) / 2})
  game.advance(0.5)
  for _, post in ipairs({1201, 1202, 1203, 1204}) do
    assert(not vorda.SpaMgr.Instance():SlotAt(post), "a covered place proposed a heroine for bath " .. post)
  end
  assert(not game.find("SpaChoosePanel/FullText"), "a covered place gave a hint")
  game.tap("SpaChoosePanel/btnClose")
  game.wait_panel("SpaPanel")
  game.advance(1)
  leave_zone("SpaPanel/btnBack")
end

function modes.dojo()
  game.open_zone("btnHonjin3", vorda.HonJinTopology.threegods)
  through_the_door("Map/Ground/dojoenter", "Dojo1Panel")
  look("dojo")
  game.tap("Dojo1Panel/btnExp")
  local pool = game.wait_panel("ExppoolPanel")
  look("exp_pool")
  -- She has neither books nor sparring partners yet: each frame's list stands empty beside its hint, which tells what
  -- the list would hold.
  local function empty_frame(frame, grid, hint)
    assert(not grid:GetItem(0), frame .. " lists something")
    assert(not game.find("ExppoolPanel/" .. frame .. "/dialog/noItems"), frame .. " has a note of its own for an empty list")
    assert(game.text("ExppoolPanel/" .. frame .. "/dialog/allInfo/unselected/" .. hint):find("bag's", 1, true),
      frame .. "'s hint reads " .. game.text("ExppoolPanel/" .. frame .. "/dialog/allInfo/unselected/" .. hint))
  end
  game.tap("ExppoolPanel/left/add")
  game.wait_for("ExppoolPanel/equipframe")
  empty_frame("equipframe", pool.gridequip, "_txt_exppool_fill_hint")
  look("exp_pool_no_books")
  game.key("Escape")
  game.wait_gone("ExppoolPanel/equipframe")
  game.tap("ExppoolPanel/charator/templatesel")
  game.wait_for("ExppoolPanel/SelectPanel")
  game.advance(0.5)
  game.tap(pool.gridCard:GetItem(0).imgBg:GetGameObject())
  game.tap("ExppoolPanel/selectdone")
  game.wait_gone("ExppoolPanel/SelectPanel")
  game.tap("ExppoolPanel/trainitem/templatesel")
  game.wait_for("ExppoolPanel/goodsframe")
  empty_frame("goodsframe", pool.gridgcard, "_txt_exppool_partner_hint")
  look("exp_pool_no_partners")
  game.key("Escape")
  game.wait_gone("ExppoolPanel/goodsframe")
  game.tap("ExppoolPanel/quitButton")
  game.wait_panel("Dojo1Panel")
  leave_zone("Dojo1Panel/closeButton")
end

function modes.outing()
  game.tap("HonJinPanel/btnOlla")
  game.wait_panel("OllaPanel", 30)
  look("outing")
  -- Her few heroines all show in the choice, and no arrow says that more lie below.
  game.tap("OllaPanel/btnEmptySelect")
  game.wait_for("OllaPanel/xuanwushi")
  game.advance(1)
  assert(not game.find("OllaPanel/xuanwushi/arrow"), "the heroine choice's arrow points below a list that all shows")
  game.tap("OllaPanel/xwsClost")
  game.wait_gone("OllaPanel/xuanwushi")
  back_to_hub("OllaPanel/btnBack")
end

--- The chapter map, turned back to its chapters, where the ways to the other modes of battle are.
local function open_battles()
  game.tap("HonJinPanel/btnBattle")
  game.wait_panel("BattleMapPanel")
  game.advance(1.5)
end

function modes.exploration_and_wanted()
  open_battles()
  game.tap("BattleMapPanel/btnTokoyo")
  game.wait_panel("TokoyoPlaysPanel")
  look("exploration")
  game.tap("TokoyoPlaysPanel/btnClose")
  game.wait_panel("BattleMapPanel")
  game.tap("BattleMapPanel/btnWeapon")
  game.wait_panel("WantedPanel")
  look("wanted")
  back_to_hub("WantedPanel/btnBack", "BattleMapPanel/btnBack")
end

function modes.dispatch_and_trysts()
  game.tap("HonJinPanel/btnZones")
  game.wait_panel("HonjinMapPanel")
  game.tap("HonjinMapPanel/NeizhiButton")
  game.wait_panel("PrincessDailyPanel")
  look("dispatch")
  back_to_hub("PrincessDailyPanel/btnBack")
  game.tap("HonJinPanel/btnTryst")
  local trysts = game.wait_panel("ShakeStrangerPanel")
  look("trysts")
  -- Her heroines have no fatigue to spend yet, and a tap on one says that she has too little and where she gets it.
  game.tap(trysts.gridHero:GetItemList()[1].button:Source())
  game.close_toast("She has less fatigue than a tryst takes. Side stories and outings give her more.",
                   "every_mode_tryst_tired")
  back_to_hub("ShakeStrangerPanel/BtnClose")
end

function modes.friends_mail_profile()
  game.tap("HonJinPanel/btnFriend")
  game.wait_panel("FriendPanel")
  look("friends")
  back_to_hub("FriendPanel/btnBack")
  game.tap("HonJinPanel/btnMail")
  game.wait_panel("MailPanel")
  look("mail")
  back_to_hub("MailPanel/btnBack")
  game.tap("HonJinPanel/animatorEvent/TL/player/btnPlayer")
  game.wait_panel("RecordPanel")
  look("profile")
  back_to_hub("RecordPanel/btnBack")
end

function modes.tasks_and_arena()
  game.tap("HonJinPanel/btnTask")
  game.wait_panel("DailyTaskPanel")
  look("tasks")
  back_to_hub("DailyTaskPanel/btnBack")
  open_battles()
  game.tap("BattleMapPanel/btnPVP")
  game.wait_panel("PVPPanel")
  look("arena")
  back_to_hub("PVPPanel/btnBack", "BattleMapPanel/btnBack")
end

function modes.stories_and_zones()
  game.tap("HonJinPanel/btnStory")
  game.wait_panel("StoryReviewPanel")
  look("stories")
  back_to_hub("StoryReviewPanel/btnBack")
  game.tap("HonJinPanel/btnZoneList")
  game.wait_panel("HonJinZonePanel")
  look("zone_list")
  back_to_hub("HonJinZonePanel/btnClose")
end

local ORDER = {"shop", "gacha", "activities", "cards", "growth_road", "smithy", "kitchen", "bag", "spa", "dojo", "outing",
  "exploration_and_wanted", "dispatch_and_trysts", "friends_mail_profile", "tasks_and_arena", "stories_and_zones"}

-- The first hour in short: the sign-up, the tutorial wherever its guide points, and the third stage after it.
game.restart_as_new_device()
game.sign_up("Hana")
game.follow_guide(game.in_battle, "the first battle")
game.win()
game.follow_guide(game.in_battle, "the second battle")
game.win()
game.wait(function() return vorda.GuideManager.IsGuideOver() end, "the end of the tutorial", 30)
game.leave_results(nil, "backHome")
game.back_on_map()
game.open_lineup()
game.ready_for_battle()
game.wait(game.in_battle, "the third battle", 30)
game.win()
game.leave_results(nil, "backHome")
game.back_on_map()
back_to_hub("BattleMapPanel/btnBack", "BattleMapPanel/btnBack")

-- Every mode in turn, each on the next screen size.
for _, name in ipairs(ORDER) do
  next_size()
  modes[name]()
end
game.resize(1334, 750)
game.expect_store_to_match_account()
