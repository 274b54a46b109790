-- The far shore's daily exploration, from the chapter map: the layer choice, the exploration screen, steps along the
-- layer with its crossroad, its story, its chest and its battle fought with the layer's HP and left with what HP it kept,
-- the star box, and automatic exploration once a star is met. Then the festival's layers: their shop, a first step, the
-- way home from the fork, the run resumed from the chapter map and a retreat.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()

local function layer() return store.tokoyoDic[1] end

--- Both screen sizes of what is shown now.
local function pictures(name)
  game.advance(0.5)
  game.shots(name)
end

--- The title that the splash shows, by the end of its sprite's name.
local function splash_title()
  local sprite = game.find("PlayTokoyoSplash/banner/imgIcon"):GetComponent("Image"):GetSprite()
  return sprite:Name():match("tokoyo_txt_(.+)$")
end

--- Fails where the items of a result stand off the middle that its OK stands in.
local function expect_items_centred()
  local left, right = math.huge, -math.huge
  for _, cell in ipairs(ui:GetPanel("PlayTokoyoSplash").girdItem:GetItemList()) do
    if cell:HasData() then
      local box = game.bounds(cell:Source())
      left, right = math.min(left, box[1]), math.max(right, box[3])
    end
  end
  local ok = game.bounds(game.find("PlayTokoyoSplash/btnOk"))
  assert(left < right, "the result lists no items")
  assert(math.abs((left + right) / 2 - (ok[1] + ok[3]) / 2) < 2, "the result's items stand off the middle")
end

--- Fails where a layer choice's star boxes run under its way in or into its conditions, on this screen and a squarer one.
local function expect_detail_clear(panel)
  for _, size in ipairs({{}, {1024, 768}}) do
    game.resize(size[1], size[2])
    game.advance(0.2)
    local boxes = game.bounds(game.find(panel .. "/rewardList"))
    assert(not game.overlap(boxes, game.bounds(game.find(panel .. "/btnEnter"))), "the star boxes run under the way in")
    assert(not game.overlap(boxes, game.bounds(game.find(panel .. "/starList"))), "the star boxes run into the stars")
  end
  game.resize()
  game.advance(0.2)
end

-- The chapter map's far shore offers the daily layers.
local map = game.open_chapter(0)
game.tap("BattleMapPanel/btnBack")
game.advance(1)
assert(not map:InStageList(), "back to the chapters")
game.tap("BattleMapPanel/btnTokoyo")
game.wait_panel("TokoyoPlaysPanel")
-- Its two ways are rounds, as every way into a mode is, and not squashed into ovals.
for _, way in ipairs({"btnDaily", "btnEvent"}) do
  local round = game.bounds(game.find("TokoyoPlaysPanel/" .. way))
  assert(math.abs((round[3] - round[1]) - (round[4] - round[2])) < 1e-3, way .. " is squashed out of round")
end
pictures("exploration_ways")
game.tap("TokoyoPlaysPanel/btnDaily")
local select = game.wait_panel("PlayTokoyoSelect")
game.advance(1)
assert(game.text("PlayTokoyoSelect/txtLayerName") == "The Reed Marsh", game.text("PlayTokoyoSelect/txtLayerName"))
assert(layer():isNew(), "a layer not yet set out on is new")
pictures("exploration_select")
expect_detail_clear("PlayTokoyoSelect")
-- The boss's room runs from under the bar to the foot of a squarer screen too, where it stopped short of the foot.
-- The boss stands in it where the portrait table places her on the reference screen, whatever the screen's height.
local function boss_y() return select.maskBoss:GetTransform():Child(0):LocalPosition().y end
local standing = boss_y()
game.resize(1024, 768)
game.advance(0.2)
local room, bar = game.bounds(game.find("PlayTokoyoSelect/maskBoss")), game.bounds(game.find("PlayTokoyoSelect/_bar"))
local whole = game.bounds(game.find("PlayTokoyoSelect"))
assert(math.abs(room[2] - whole[2]) < 1e-2 and math.abs(room[4] - bar[2]) < 1e-2, "the boss stands cut short of the foot")
select:Close()
game.advance()
select = ui:OpenWindow("PlayTokoyoSelect")
game.advance(1)
assert(math.abs(boss_y() - standing) < 1e-2, "the boss moves with the screen's height")
pictures("exploration_select_square")
-- Where she stands over the layer list, its rows still take their taps.
game.tap(select.gridLayer:GetItem(0).btn:Source())
game.resize()
game.advance(0.2)

--- The text of the floating tip that shows now, if any.
--- Fills the lineup's three places, each with the card in the same place of the list that it opens.
local function fill_team(lineup)
  for position = 0, 2 do
    game.tap(lineup.teamPositionList:Item(position).transCard:Source())
    local list = game.wait_panel("HeroListPanel")
    game.advance(0.5)
    game.tap(list.gridCard:GetItem(position).imgRarity:GetGameObject())
    game.wait(function() return not ui:GetPanel("HeroListPanel") end, "the list to close")
    game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the team to be saved")
  end
end

local function floating_tip()
  local tips = game.find("PopTipsPanel")
  if not tips then return nil end
  for index = tips:GetTransform():ChildCount() - 1, 0, -1 do
    local tip = tips:GetTransform():Child(index):GetGameObject()
    if tip:IsActiveSelf() then return tip:GetComponent("PopTipsPanelMono").txtContent:GetText() end
  end
end

-- Entering shows the layer at its landing, with a team of its own that is empty yet: the step only says so.
game.tap("PlayTokoyoSelect/btnEnter")
local screen = game.wait_panel("PlayTokoyoPanel")
game.advance(1)
assert(game.find("PlayTokoyoPanel/btnLineup") and not game.find("PlayTokoyoPanel/btnRetreat"), "at the landing")
pictures("exploration_empty_team")
game.tap("PlayTokoyoPanel/btnExplore")
game.wait(function() return floating_tip() == "A team needs three members to fight." end, "the tip")
assert(not ui:GetPanel("DialogPanel"), "nothing is asked, and nothing sent")

-- An empty slot leads to the lineup, which fills the layer's team and comes back.
game.tap(screen.gridTeam:Item(0).imgRarity:Source())
local lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
fill_team(lineup)
game.shot("exploration_lineup")
game.tap("LineupPanel/btnReady")
game.wait(function() return not ui:GetPanel("LineupPanel") end, "the lineup to close")
game.advance(1)
assert(#vorda.TeamPrefs._():curTeam().heroList == 3, "the layer's team has three members")
pictures("exploration_start")

-- Unfolded, the stars name what earns each, in words that stand out from their card: an unmet one writes them white.
game.tap("PlayTokoyoPanel/btnStar")
game.advance(0.5)
local function luminance(colour) return 0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b end
local card = luminance(screen.starUnfold:GetGameObject():GetComponent("Image"):GetColor())
for i = 0, screen.starList:Count() - 1 do
  local words = screen.starList:Item(i).txtStar
  if words:GetGameObject():IsActiveInHierarchy() then
    assert(words:GetText() ~= "", "star " .. i .. " names nothing")
    assert(math.abs(luminance(words:GetColor()) - card) > 0.4, "star " .. i .. "'s words fade into their card")
  end
end
game.shot("exploration_stars")
game.tap("PlayTokoyoPanel/btnStarBlank")
game.advance(0.5)

--- The way points and their names that show on the map stand clear of the plates and the buttons over it, at each
--- screen size.
local COVERS = {"teamBar", "btnLineup", "btnRetreat", "btnAuto", "btnExplore", "drops", "btnStar", "topRight"}
local overlap = game.overlap
local function way_points_clear(name)
  local width, height = vorda.Screen.Width(), vorda.Screen.Height()
  for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
    game.resize(size[1], size[2])
    game.advance(0.3)
    local view = game.bounds(game.find("PlayTokoyoPanel/gridMap"))
    local map = game.find("PlayTokoyoPanel/gridMap"):GetTransform():Child(0)
    local marks = {}
    for index = 0, map:ChildCount() - 1 do
      local child = map:Child(index)
      if child:GetGameObject():GetComponent("Image") ~= nil and child:ChildCount() == 3 then marks[#marks + 1] = child end
    end
    local nodes = {table.unpack(marks)}
    local names = map:Find("names")
    for index = 0, names:ChildCount() - 1 do
      local label = names:Child(index)
      marks[#marks + 1] = label
      -- Each name stands by its way point, and one that shows shows whole, not cut by the edge of the view.
      local words = game.words(label:GetGameObject())
      local near = math.huge
      for _, node in ipairs(nodes) do
        local box = game.bounds(node:GetGameObject())
        local dx = (words[1] + words[3] - box[1] - box[3]) / 2 / (box[3] - box[1])
        local dy = (words[2] + words[4] - box[2] - box[4]) / 2 / (box[4] - box[2])
        near = math.min(near, math.sqrt(dx * dx + dy * dy))
      end
      assert(near < 1.6, string.format("%s at %dx%d: %s stands %.1f way points from the nearest", name, size[1],
                                       size[2], label:GetGameObject():Name(), near))
      assert(not overlap(words, view) or game.inside(words, view), string.format("%s at %dx%d: %s is cut by the edge",
                                                                                name, size[1], size[2], label:GetGameObject():Name()))
    end
    for _, mark in ipairs(marks) do
      local where = game.bounds(mark:GetGameObject())
      if overlap(where, view) then
        for _, cover in ipairs(COVERS) do
          local object = game.find("PlayTokoyoPanel/" .. cover)
          assert(not object or not overlap(where, game.bounds(object)),
                 string.format("%s at %dx%d: %s lies under %s", name, size[1], size[2], mark:GetGameObject():Name(), cover))
        end
      end
    end
  end
  game.resize(width, height)
  game.advance(0.3)
end

way_points_clear("the landing")

--- Waits until the explore button may be pressed again.
local function ready_to_explore()
  game.wait(function()
    local button = game.find("PlayTokoyoPanel/btnExplore")
    return button and button:GetComponent("Button"):IsInteractable() and not ui:GetPanel("PlayTokoyoSplash")
      and not ui:GetPanel("PlayTokoyoCross") and not ui:GetPanel("RewardPanel")
  end, "the explore button", 30)
end

-- The first step asks before the team sets out, and lands on the fork, whose crossroad plays out.
local stamina = store.Stamina
game.tap("PlayTokoyoPanel/btnExplore")
game.wait_panel("DialogPanel")
game.shot("exploration_set_out")
game.tap("DialogPanel/btnOk")
local crossroad = game.wait_panel("PlayTokoyoCross")
game.advance(1.5)
pictures("exploration_crossroad")
-- A condition's mark, once shown, is drawn whole.
game.wait(function()
  local row = crossroad.gridCon:Item(0)
  for _, mark in ipairs({row.imgMeet, row.imgUnmeet}) do
    if mark:GetGameObject():IsActiveSelf() and mark:FillAmount() == 1 then return true end
  end
end, "the first condition's mark", 10)
game.wait_gone("PlayTokoyoCross", 30)
assert(layer().CurPoint.NodeName == "crossroad", layer().CurPoint.NodeName)
assert(not layer():isNew(), "the layer set out on is new no longer")
assert(store.Stamina == stamina - 5, "a step costs its stamina")

-- At the fork its story plays first, then its event: the marsh's damp takes a tenth of every card's HP.
game.wait_panel("StoryPanel", 20)
game.read_story()
game.wait_panel("PlayTokoyoSplash")
game.advance(0.3)
-- Its band runs from edge to edge of a screen wider than the reference too.
game.resize(2160, 1080)
game.advance()
local band, screen = game.bounds(game.find("PlayTokoyoSplash/banner/imgBg")), game.bounds(game.find("PlayTokoyoSplash"))
assert(band[1] <= screen[1] + 1e-3 and band[3] >= screen[3] - 1e-3, "the splash's band stops short of the edges")
game.resize()
game.advance()
assert(splash_title() == "hp_loss", "the damp's splash says " .. tostring(splash_title()))
pictures("exploration_hp_splash")
ready_to_explore()
local member = vorda.TeamPrefs._():curTeam().heroList[1]
assert(math.abs(layer():GetHPPercent(member.instanceID) - 0.9) < 0.001, "the damp took a tenth")
game.advance(0.6)
assert(game.find("PlayTokoyoPanel/btnRetreat"), "away from the landing the team may retreat")
pictures("exploration_fork")
way_points_clear("the fork")
-- The team's flag stands over the fork, and the fork's sign beside it, the one clear of the other.
local flag, sign = game.find("PlayTokoyoPanel/gridMap/rfmHero/body"), game.find("PlayTokoyoPanel/btnGuideBoard/badge")
assert(not game.overlap(game.bounds(flag), game.bounds(sign)), "the fork's sign lies over the team's flag")

-- The fork's sign on the map shows its roads and what they ask, and sends nothing.
game.tap("PlayTokoyoPanel/btnGuideBoard/badge")
local preview = game.wait_panel("PlayTokoyoCross")
game.wait_for("PlayTokoyoCross/btnIKnow")
assert(not preview.aniEventProb:GetGameObject():IsActiveSelf(), "a preview shows no chance")
local portrait = preview.rimgPainting:MainTexture()
assert(portrait and portrait:Name():find("no_heroine"), "nor a heroine of the crossroad before")
for row = 0, 2 do
  local condition = preview.gridCon:Item(row)
  assert(not condition.imgMeet:GetGameObject():IsActiveSelf() and not condition.imgUnmeet:GetGameObject():IsActiveSelf(),
    "nor whether its conditions are met")
end
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(vorda.ServerCSCmdsCodes.TOKOYO_GO), "nothing is sent")
-- Each road is named by the picture of its group's tag.
for side, tag in pairs({Left = 1, Right = 2}) do
  local name = preview["img" .. side .. "Name"]:GetSprite():Name()
  assert(name == "tokoyo_txt_way_" .. tag, "the " .. side .. " road is named by " .. name)
end
-- The roads' card comes to rest at its place, 60 units below the screen's top.
local card = game.find("PlayTokoyoCross/roads"):GetTransform():WorldCorners()
local screen = game.find("PlayTokoyoCross"):GetTransform():WorldCorners()
local gap = (screen[3].y - card[3].y) / (card[3].y - card[1].y) * 560
assert(math.abs(gap - 60) < 1, "the roads' card rests " .. gap .. " below the top")
pictures("exploration_crossroad_preview")
game.tap("PlayTokoyoCross/btnIKnow")
game.wait_gone("PlayTokoyoCross")
assert(layer().CurPoint.NodeName == "crossroad", "the team stays")

-- The shop button leads to the far shore's goods, and back.
game.tap("PlayTokoyoPanel/btnShop")
local shop = game.wait_panel("StorePanel")
game.advance(0.5)
assert(shop._StoreId == vorda.GlobalDesignConfig.ShopTokoyo and shop._SubStoreId == 801, "the far shore's goods")
game.shot("exploration_shop")
game.tap("StorePanel/btnBack")
game.wait_gone("StorePanel")
game.advance(0.5)
assert(game.find("PlayTokoyoPanel/btnExplore"):GetComponent("Button"):IsInteractable(), "the step is still there")

-- On the road the team finds a chest: it opens, and its items show.
game.tap("PlayTokoyoPanel/btnExplore")
game.wait_panel("PlayTokoyoSplash")
game.wait_gone("PlayTokoyoSplash")
game.advance(1)
pictures("exploration_chest")
game.wait_for("RewardPanel/btnOk", 10)
game.advance(0.5)
game.shot("exploration_chest_reward")
game.tap("RewardPanel/btnOk")
ready_to_explore()
assert(#layer().itemList > 0, "the run gathers the chest's items")

-- At the shrine its guardian waits; the battle starts with the layer's HP.
game.tap("PlayTokoyoPanel/btnExplore")
game.wait_panel("PlayTokoyoSplash")
game.advance(0.3)
pictures("exploration_battle_splash")
game.wait_panel("BattlePanel", 30)
game.advance(1)
local lead = vorda.FestraEngine.heroList[1]
local lead_card = lead.card.instanceID
local hp = lead:unit().hp
local left = hp:CurrentHP() / hp:Max()
assert(left > 0.89 and left < 0.91, "she fights with the HP that she kept: " .. tostring(left))
game.shot("exploration_battle")
game.cast_until_over()
local kept = (hp:CurrentHP() / hp:Max()):ToDouble()
game.leave_results()

-- Won, the shrine's story plays, and the Success splash lists what the run gathered.
game.wait_panel("StoryPanel", 30)
game.read_story()
game.wait_panel("PlayTokoyoSplash", 20)
game.advance(1)
assert(splash_title() == "success", "the end of the run says " .. tostring(splash_title()))
expect_items_centred()
pictures("exploration_success")
-- The team comes back from the battle with the HP that it kept.
assert(math.abs(layer():GetHPPercent(lead_card) - kept) < 0.001,
  "she keeps the HP that she fought with: " .. tostring(layer():GetHPPercent(lead_card)) .. " of " .. kept)
game.tap("PlayTokoyoSplash/btnOk")
game.wait_panel("PlayTokoyoSelect", 20)
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the retreat")
game.advance(1)
assert(layer().meetCount >= 1, "the boss's star is met")

-- The first star box can now be taken: it rocks in its glow, which is made under the box at the box's own scale.
local box = game.find("PlayTokoyoSelect/rewardList/box1/rewardBox"):GetTransform()
local glow = nil
for i = 0, box:ChildCount() - 1 do
  if box:Child(i):GetGameObject():Name():find("uieffect_tokoyoselect", 1, true) then glow = box:Child(i) end
end
assert(glow and glow:GetGameObject():IsActiveSelf(), "the box that can be taken has no glow")
assert(glow:LocalScale().x == 1, "the glow is made at scale " .. glow:LocalScale().x)
game.shot("exploration_star_box_ready")
game.tap("PlayTokoyoSelect/rewardList/box1/btnClick")
game.wait_for("RewardPanel/btnOk", 10)
game.advance(0.5)
game.shot("exploration_star_box")
game.tap("RewardPanel/btnOk")
game.advance(0.5)
pictures("exploration_select_after")

-- With a star met the layer may be explored by itself: a count-down of three seconds, then the step.
game.tap("PlayTokoyoSelect/btnEnter")
screen = game.wait_panel("PlayTokoyoPanel")
game.advance(1)
game.tap("PlayTokoyoPanel/btnAuto")
assert(store.IsTokoyoAuto, "automatic exploration is on")
game.wait_for("PlayTokoyoPanel/rtfmAutoCD")
assert(game.text("PlayTokoyoPanel/rtfmAutoCD/txtAutoCD") == "Setting out in 3...", game.text("PlayTokoyoPanel/rtfmAutoCD/txtAutoCD"))
assert(not game.find("PlayTokoyoPanel/btnExplore"):GetComponent("Button"):IsInteractable(), "the step is left to the count-down")
pictures("exploration_auto_count_down")
game.wait_panel("PlayTokoyoCross", 10)
game.wait_gone("PlayTokoyoCross", 30)
-- The fork's story has been read, so its event follows at once, and the next count-down after it.
game.wait(function() return game.find("PlayTokoyoPanel/rtfmAutoCD") end, "the next count-down", 30)
assert(layer().CurPoint.NodeName == "crossroad", layer().CurPoint.NodeName)

-- The cover cancels it during a count-down, and the buttons work again; no step is sent.
game.tap("PlayTokoyoPanel/btnAutoMask")
assert(not store.IsTokoyoAuto, "automatic exploration is off")
game.wait(function() return floating_tip() == "Automatic exploration stopped." end, "the tip")
game.advance(3.5)
assert(layer().CurPoint.NodeName == "crossroad", "no step was sent")
assert(game.find("PlayTokoyoPanel/btnExplore"):GetComponent("Button"):IsInteractable(), "the step is the player's again")
game.shot("exploration_auto_cancelled")

-- A step that the server refuses ends automatic exploration as the cover does.
local TOKOYO_GO = vorda.ServerCSCmdsCodes.TOKOYO_GO
game.tap("PlayTokoyoPanel/btnAuto")
game.server.refuse(TOKOYO_GO, 116)
game.wait(function() return not store.IsTokoyoAuto end, "the refusal", 10)
game.server.refuse(TOKOYO_GO, nil)
game.advance(1)
assert(game.find("PlayTokoyoPanel/btnExplore"):GetComponent("Button"):IsInteractable(), "the step is the player's again")
assert(game.find("PlayTokoyoPanel/btnAuto"):GetComponent("Button"):IsInteractable(), "and so is the automatic one")
assert(not game.find("PlayTokoyoPanel/btnAutoMask"), "no cover is left")
game.shot("exploration_auto_refused")

-- The festival's layers, while its activity runs: the Normal tab, its layer's screen and its help.
game.close_toast("That cannot be done.")
game.tap("PlayTokoyoPanel/btnBack")
game.wait_panel("BattleMapPanel")
game.advance(1)
game.tap("BattleMapPanel/btnTokoyo")
game.wait_panel("TokoyoPlaysPanel")
game.tap("TokoyoPlaysPanel/btnEvent")
local festival = game.wait_panel("OperationTokoyoSelect")
game.advance(1)
assert(game.text("OperationTokoyoSelect/txtLayerName") == "The Lantern Ferry", game.text("OperationTokoyoSelect/txtLayerName"))
assert(not game.find("OperationTokoyoSelect/btnGroup/tabHard"), "no Hard layer is open yet")
pictures("exploration_festival_select")
expect_detail_clear("OperationTokoyoSelect")

--- Opens the festival's shop from the screen on top, declines to give an age, and closes the shop again.
local function visit_festival_shop(panel)
  game.tap(panel .. "/btnShop")
  local store_panel = game.wait_panel("StorePanel")
  game.advance(0.5)
  assert(store_panel._StoreId == vorda.GlobalDesignConfig.ShopTokoyoOperation, "the festival's shop")
  game.shot("exploration_festival_shop")
  game.wait_panel("RatedPanel")
  game.tap("RatedPanel/btnNo")
  game.wait_gone("RatedPanel")
  if game.find("StorePanel/btnBack") then game.tap("StorePanel/btnBack") end
  game.wait_gone("StorePanel")
  game.advance(0.5)
  game.wait_for(panel .. "/btnShop")
end
visit_festival_shop("OperationTokoyoSelect")
game.tap("OperationTokoyoSelect/btnEnter")
game.wait_panel("OperationTokoyoPanel")
game.advance(1)
pictures("exploration_festival_start")
game.tap("OperationTokoyoPanel/btnUp")
game.wait_panel("HelpInfoPanel")
game.shot("exploration_festival_help")

game.tap("HelpInfoPanel/Button")
game.wait_gone("HelpInfoPanel/Button")

-- Back at the festival layer's landing leads to its layer choice, and in again.
game.tap("OperationTokoyoPanel/btnBack")
game.wait_panel("OperationTokoyoSelect")
game.wait_gone("OperationTokoyoPanel/btnExplore")
game.tap("OperationTokoyoSelect/btnEnter")
local festival_screen = game.wait_panel("OperationTokoyoPanel")
game.advance(1)
visit_festival_shop("OperationTokoyoPanel")


-- The festival layer has a team of its own, which the lineup fills.
game.tap(festival_screen.gridTeam:Item(0).imgRarity:Source())
lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
fill_team(lineup)
game.tap("LineupPanel/btnReady")
game.wait(function() return not ui:GetPanel("LineupPanel") end, "the lineup to close")
game.advance(1)

-- Its first step asks under a key of its own, and its crossroad wears the festival's look.
game.tap("OperationTokoyoPanel/btnExplore")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
local cross = game.wait_panel("PlayTokoyoCross")
assert(cross.imgOperation:IsActiveSelf() and not cross.imgDaily:IsActiveSelf(), "the festival's crossroad")
game.advance(1.5)
pictures("exploration_festival_crossroad")
game.wait_gone("PlayTokoyoCross", 30)
game.wait(function()
  local button = game.find("OperationTokoyoPanel/btnExplore")
  return button and button:GetComponent("Button"):IsInteractable() and not ui:GetPanel("PlayTokoyoSplash")
end, "the fork to be reached", 30)
assert(vorda.PlayerResources.Instance().tokoyoDic[2].CurPoint.NodeName == "crossroad", "at the fork")
pictures("exploration_festival_fork")

-- Back away from the landing leaves for the home base.
game.tap("OperationTokoyoPanel/btnBack")
game.wait_panel("HonJinPanel")
game.wait_gone("OperationTokoyoPanel/btnExplore")

-- The chapter map takes the player back into the run under way, where a retreat ends it as a lost one would.
game.advance(1)
game.open_chapter(0)
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.tap("BattleMapPanel/btnTokoyo")
game.wait_panel("TokoyoPlaysPanel")
game.tap("TokoyoPlaysPanel/btnEvent")
game.wait_panel("OperationTokoyoPanel")
game.advance(1)
assert(game.find("OperationTokoyoPanel/btnRetreat"), "back at the fork")
game.tap("OperationTokoyoPanel/btnRetreat")
game.wait_panel("DialogPanel")
game.shot("exploration_retreat_asked")
game.tap("DialogPanel/btnOk")
game.wait_panel("PlayTokoyoSplash")
game.advance(1)
assert(splash_title() == "failure", "the retreat says " .. tostring(splash_title()))
pictures("exploration_retreat_failure")
game.tap("PlayTokoyoSplash/btnOk")
game.wait_panel("OperationTokoyoSelect", 20)
game.wait(function() return vorda.PlayerResources.Instance().tokoyoDic[2]:CanLineup() end, "the retreat")
assert(vorda.PlayerResources.Instance().operationTokoyoLevel == 0, "no festival run is under way")
