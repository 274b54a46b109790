-- The errand board from the hub: a finished errand collected with its rewards, a heroine sent on a free slot with the
-- start of her errand, the companion place bought and a second heroine sent beside the first slot's, that errand
-- finished at once with hourglasses, the new one finished by the stand-in's clock and collected; and the refusals.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local board = "PrincessDailyPanel"
local function center() return vorda.GaidenCenter.Instance() end
local function slot(pos) return center().dicHonjinGaiden[pos] end
local function held(item) return vorda.PlayerResources.Instance():GetItemCount(item) end

local function wide(name)
  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot(name .. "_wide")
  game.resize()
  game.advance(0.3)
end

--- The shown rows under a list's content, in their order.
local function rows(list)
  local content = game.find(board .. "/" .. list .. "/Viewport/Content"):GetTransform()
  local shown = {}
  for i = 0, content:ChildCount() - 1 do
    local child = content:Child(i):GetGameObject()
    if child:IsActiveSelf() then shown[#shown + 1] = child end
  end
  return shown
end

--- Fails where a card of the list touches the next on its row, on this screen and on the wide one.
local function cards_apart(list, card)
  for _, size in ipairs({{}, {2160, 1080}}) do
    game.resize(size[1], size[2])
    game.advance(0.3)
    local shown = rows(list)
    for i = 2, #shown do
      local left = game.bounds(shown[i - 1]:GetTransform():Find(card):GetGameObject())
      local right = game.bounds(shown[i]:GetTransform():Find(card):GetGameObject())
      if math.abs(left[4] - right[4]) < 1e-3 then assert(left[3] < right[1], list .. "'s cards touch") end
    end
  end
  game.resize()
  game.advance(0.3)
end

--- The part at the path within the row of the slot list that shows the slot's position.
local function in_slot(pos, path)
  local row = rows("neizhi")[pos]
  local part = row and row:GetTransform():Find(path)
  return part and part:GetGameObject()
end

--- Waits until the part of the slot's row shows.
local function wait_in_slot(pos, path)
  game.wait(function()
    local part = in_slot(pos, path)
    return part and part:IsActiveInHierarchy()
  end, path .. " of slot " .. pos)
end

--- The job cell whose title reads so.
local function job(title)
  for _, cell in ipairs(rows("xuanneizhi")) do
    if game.text(cell:GetTransform():Find("imgNormal/txtTitle"):GetGameObject()) == title then return cell end
  end
end

--- Fails where a tier of a listed job shows neither its lock nor its choose button, or where a choose button that
--- stays under a lock shows through the lock's words.
local function tiers_show_lock_or_choose()
  for _, cell in ipairs(rows("xuanneizhi")) do
    local tiers = cell:GetTransform():Find("daily_chose")
    for i = 0, tiers:ChildCount() - 1 do
      local tier = tiers:Child(i):GetGameObject()
      if tier:IsActiveSelf() then
        local named = game.text(cell:GetTransform():Find("imgNormal/txtTitle"):GetGameObject()) .. ", tier " .. (i + 1)
        local locked = tier:GetTransform():Find("clock"):GetGameObject():IsActiveSelf()
        local label = tier:GetTransform():Find("btnSelect/_txt_dispatch_choose"):GetGameObject()
        local choose = label:IsActiveInHierarchy()
        assert(locked or choose, named .. ": neither")
        if locked and choose then
          local under = tier:GetTransform():Find("clock/_under"):GetGameObject()
          assert(game.inside(game.bounds(label), game.bounds(under)), named .. ": its choose button shows through its lock")
        end
      end
    end
  end
end

--- Sends the first heroine of the chooser, for the time option, and plays the start of her errand to its end.
local function send_first(option, picture)
  game.wait_for(board .. "/xuanren")
  if picture then
    -- The help list: every heroine who can do the errand, those not met yet locked.
    game.tap(board .. "/btnxuanrenhelp")
    game.wait_for(board .. "/xuanrenbangzhu")
    game.advance(0.3)
    game.shot(picture .. "_help")
    wide(picture .. "_help")
    game.tap(board .. "/btnxuanrenbangzhuClose")
    game.wait_gone(board .. "/xuanrenbangzhu")
    -- The back key leaves the help list by its close button too, and the chooser under it stays.
    game.tap(board .. "/btnxuanrenhelp")
    game.wait_for(board .. "/xuanrenbangzhu")
    game.key("Escape")
    game.wait_gone(board .. "/xuanrenbangzhu")
    assert(game.find(board .. "/xuanren"), "the chooser stays")
  end
  game.tap(board .. "/timegroup/" .. option)
  local heroine = rows("xuanrengridCard")[1]
  game.tap(heroine:GetTransform():Find("btnIcon"):GetGameObject())
  game.advance(0.3)
  cards_apart("xuanrengridCard", "btnIcon")
  -- The heading stands over what the side story takes from her and what it teaches her alike.
  assert(game.text(board .. "/txtFatigueCostSDTitle") == "On this side story:", game.text(board .. "/txtFatigueCostSDTitle"))
  if picture then
    game.shot(picture)
    wide(picture)
  end
  game.tap(board .. "/bestbuyselectdone")
  game.wait_for(board .. "/starttip")
  game.advance(0.5)
  if picture then game.shot(picture .. "_start") end
  -- Its ribbon and its way to skip stand on its picture, whatever the screen's shape.
  for _, size in ipairs({{2160, 1080}, {1024, 768}, {1334, 750}}) do
    game.resize(size[1], size[2])
    game.advance(0.1)
    local card = game.bounds(game.find(board .. "/starttip/mask"))
    for _, part in ipairs({"endrightnow", "startplay"}) do
      local shown = game.find(board .. "/starttip/" .. part)
      assert(shown or part == "startplay", "the way to skip")
      local box = shown and game.bounds(shown) or card
      local within = box[1] >= card[1] - 1e-3 and box[3] <= card[3] + 0.02 and box[2] >= card[2] and box[4] <= card[4]
      assert(within, part .. " stands off the picture of her leaving at " .. size[1] .. "x" .. size[2])
    end
  end
  game.tap(board .. "/starttip/endrightnow")
  game.wait_gone(board .. "/starttip")
  game.wait_gone(board .. "/xuanren")
end

-- The hub's map of the home base has the way to the board.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/NeizhiButton")
game.wait_panel(board)
game.advance(0.5)
game.shot("dispatch")
wide("dispatch")

-- The finished errand is collected: her finish shows, then what she brought, halved for her tiredness.
local potions = held(52005)
game.tap(in_slot(2, "imgFinish/btnAward"))
game.wait_for(board .. "/finishTip")
game.shot("dispatch_finish")
wide("dispatch_finish")
game.wait_panel("RewardPanel")
game.advance(0.5)
game.shot("dispatch_rewards")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.wait_gone(board .. "/finishTip")
assert(held(52005) == potions + 1, "three potions halved")
assert(slot(2).State == 0 and slot(2).HonjinID == 0, "the slot is free")

-- A heroine goes on an errand from the free slot: the jobs of the inn, the first tier of the herbs, an hour of it.
game.tap(in_slot(2, "imgEmpty/btnAdd"))
game.wait_for(board .. "/xuanneizhi")
game.advance(0.3)
game.shot("dispatch_jobs")
wide("dispatch_jobs")
cards_apart("xuanneizhi", "_back")
assert(center().AddGsr.Pos == 2)
tiers_show_lock_or_choose()
local herbs_tier2 = job("Gather Herbs"):GetTransform():Find("daily_chose/item1/clock/txtDes"):GetGameObject()
assert(game.text(herbs_tier2) == "Level 30", game.text(herbs_tier2))
-- The sweeping's second tier needs three finishes; its lock tells how far she has come.
local sweep = job("Sweep the Steps")
assert(sweep:GetTransform():Find("imgDoing"):GetGameObject():IsActiveSelf(), "Kaede sweeps on the first slot")
game.tap(sweep:GetTransform():Find("daily_chose/item1/clock/btnClock"):GetGameObject())
game.wait_panel("DialogPanel")
game.shot("dispatch_progress")
assert(game.text("DialogPanel/txtContent") == "Sweep the Steps, tier 2. Finishes that open it: 2/3.",
       game.text("DialogPanel/txtContent"))
game.tap("DialogPanel/btnOk")
game.wait_gone("DialogPanel/btnOk")
-- The garden's tab lists its own errands.
game.tap(board .. "/honjingroup/honjin2")
game.wait(function() return job("Pick Blossoms") end, "the garden's errands")
tiers_show_lock_or_choose()
game.shot("dispatch_garden")
game.tap(board .. "/honjingroup/honjin1")
game.wait(function() return job("Gather Herbs") end, "the inn's errands")
--- The name of the picture that an image of the interface shows.
local function picture(transform) return transform:GetGameObject():GetComponent("Image"):GetSprite():Name() end
-- A job's picture is what its first option brings back.
local herbs = job("Gather Herbs"):GetTransform()
assert(picture(herbs:Find("imgNormal/icon")) == picture(herbs:Find("daily_chose/item0/Image")),
       picture(herbs:Find("imgNormal/icon")) .. " over " .. picture(herbs:Find("daily_chose/item0/Image")))
game.tap(job("Gather Herbs"):GetTransform():Find("daily_chose/item0/btnSelect"):GetGameObject())
-- The back key leaves the heroine chooser by its close button, back to the errands.
game.wait_for(board .. "/xuanren")
game.key("Escape")
game.wait_gone(board .. "/xuanren")
assert(job("Gather Herbs"), "the errands stay")
game.tap(job("Gather Herbs"):GetTransform():Find("daily_chose/item0/btnSelect"):GetGameObject())
send_first("chose2", "dispatch_heroines")
local herbs = slot(2)
assert(herbs.State == 1 and herbs.GaidenID == 2 and herbs.AwardID == 5, "an hour of herbs")
local herbalist = vorda.HonJinConfig._():GetData(herbs.HonjinID).HID
assert(vorda.PlayerResources.Instance():GetHero(herbalist).HeroState == vorda.HeroState.HeroState_Gaiden)
game.shot("dispatch_sent")

-- Finishing it at once takes two hourglasses; with only one left after the first slot's it is the gain-way offer
-- instead, later. First the first slot's companion place is bought with the escort pass.
assert(not in_slot(2, "imgCan"):IsActiveSelf(), "the second slot's place waits for the first's")
game.tap(in_slot(1, "imgCan/btn"))
game.wait_for(board .. "/bestbuy")
game.advance(0.3)
game.shot("dispatch_companion_buy")
wide("dispatch_companion_buy")
game.tap(board .. "/bestbuy/Panel/buy")
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait_gone(board .. "/bestbuy")
game.wait(function() return slot(10001) ~= nil end, "the place bought")
assert(held(903) == 0, "the pass is spent")
wait_in_slot(1, "imgCan/empty")

-- The second slot's place is for sale now, but there is no pass left for it: the not-enough panel, and no request.
game.tap(in_slot(2, "imgCan/btn"))
game.wait_for(board .. "/bestbuy")
game.tap(board .. "/bestbuy/Panel/buy")
game.wait_for(board .. "/goumai")
assert(game.text(board .. "/goumai/Panel/value") == "Not enough Escort Passes. You have 0.")
assert(game.text(board .. "/goumai/Panel/_txt_dispatch_companion_place") == "A companion place", "the not-enough panel's title")
game.shot("dispatch_not_enough")
-- The back key leaves the not-enough panel by its close button, and leaves the purchase under it.
game.key("Escape")
game.wait_gone(board .. "/goumai")
assert(game.find(board .. "/bestbuy"), "the purchase stays")
game.tap(board .. "/bestbuy/Panel/buy")
game.wait_for(board .. "/goumai")
-- Its shop button leads to the escort office, where the passes are sold, and back.
game.tap(board .. "/goumai/Panel/buy")
local shop = game.wait_panel("StorePanel")
game.advance(0.5)
assert(shop._StoreId == 5 and shop._SubStoreId == 501, "the escort office")
local passes = false
for _, cell in ipairs(shop.srvItems:GetItemList()) do passes = passes or cell:Data().itemId == 903 end
assert(passes, "the passes are for sale")
game.shot("dispatch_pass_shop")
game.tap("StorePanel/btnBack")
game.wait_gone("StorePanel")
game.wait_panel(board)
assert(not game.find(board .. "/goumai"), "the not-enough panel is gone")
-- The purchase's close button leaves it, as its cancel does.
game.tap(board .. "/bestbuy/Panel/btnClose")
game.wait_gone(board .. "/bestbuy")
assert(slot(10002) == nil)

-- A second heroine goes along on the first slot's sweeping.
game.tap(in_slot(1, "imgCan/btn"))
send_first("chose1")
wait_in_slot(1, "imgCan/doing")
local companion = slot(10001)
assert(companion.State == 1 and companion.GaidenID == 1 and companion.HonjinID > 0, "she goes along")
assert(not in_slot(1, "imgCan/close"):IsActiveSelf(), "she cannot be recalled on the way")
game.shot("dispatch_companion")
wide("dispatch_companion")

-- The first slot's errand is finished at once with an hourglass: the finish, and the activity that Kaede's time
-- option brings in place of items.
local hourglasses = held(28)
game.tap(in_slot(1, "imgNormal/btnNowFinish"))
game.wait_panel("DecomposeDialog2")
game.shot("dispatch_finish_now")
game.tap("DecomposeDialog2/btnOk")
game.wait_for(board .. "/finishTip")
game.wait_for(board .. "/activAdd")
game.shot("dispatch_activity")
-- The activity gained shows under the picture of the activity that the options promise.
local activity = vorda.ItemConfig._():GetData(15).Icon:match("[^/]+$")
local shown = game.find(board .. "/activAdd/imgActivity"):GetComponent("Image"):GetSprite():Name()
assert(shown:find("^" .. activity), shown)
game.wait_gone(board .. "/finishTip")
assert(held(28) == hourglasses - 1, "one hourglass")
assert(slot(1).State == 0 and slot(10001).HonjinID == 0, "both are back, and the place stays bought")

-- The herbs' errand would take two hourglasses, and one is left: the way to more, and nothing sent.
game.tap(in_slot(2, "imgNormal/btnNowFinish"))
game.close_toast("Not enough: Hourglass.")
assert(slot(2).State == 1)

-- A start that the server refuses: its toast, the blocker gone, the chooser closed, and the slot free.
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_GAIDEN_START, vorda.ErrCode.ERR_HERO_ACTION_INVALID)
game.allow_error("ERR_HERO_ACTION_INVALID")
game.tap(in_slot(1, "imgEmpty/btnAdd"))
game.wait_for(board .. "/xuanneizhi")
game.tap(job("Sweep the Steps"):GetTransform():Find("daily_chose/item0/btnSelect"):GetGameObject())
game.wait_for(board .. "/xuanren")
game.tap(rows("xuanrengridCard")[1]:GetTransform():Find("btnIcon"):GetGameObject())
game.tap(board .. "/bestbuyselectdone")
game.close_toast("She does not need that right now.", "dispatch_refused")
assert(not game.find(board .. "/xuanren"), "the chooser closes")
assert(not game.find(board .. "/starttipblock"), "the blocker is gone")
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_GAIDEN_START, nil)
assert(slot(1).State == 0)
game.tap(board .. "/xuanneizhibtnBack")
game.wait_gone(board .. "/xuanneizhi")
assert(center().AddGsr.Pos == -1, "backing out forgets the slot")

-- The hour of herbs passes on the stand-in's clock, which finishes the errand by itself; it is collected.
game.server.advance_clock(3600)
wait_in_slot(2, "imgFinish/btnAward")
game.shot("dispatch_finished_by_clock")
local items = held(52005)
game.tap(in_slot(2, "imgFinish/btnAward"))
game.wait_panel("RewardPanel")
game.advance(0.5)
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.wait_gone(board .. "/finishTip")
assert(held(52005) > items, "the herbs")
assert(slot(2).State == 0)
game.expect_store_to_match_account()
