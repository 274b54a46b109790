-- The outing, from the hub: a stage and a heroine chosen, the start, a step through an area and its finds, the leave
-- popup that lets her wait, the screen opened again to continue free of cost, the last steps and the settlement.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local STAMINA = 26
local STAGE = 1

local function panel() return ui:GetPanel("OllaPanel") end

--- The first free heroine of the choice.
local function free_heroine()
  for _, cell in ipairs(panel().gridHero:GetItemList()) do
    if cell:HasData() and not cell:Data().isbusying then return cell end
  end
end

local function first_area()
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then return cell end
  end
end

local function outing() return store.dicOllaData[STAGE] end

--- The first area on offer where someone waits at an event of each of these types.
local function area_with_events(...)
  local wanted = {...}
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then
      local met = {}
      for _, event in ipairs(cell:Data()._oa.OllaEvent) do met[vorda.OllaEventConfig._():GetData(event.EventID).Type] = true end
      local all = true
      for _, type in ipairs(wanted) do all = all and met[type] == true end
      if all then return cell end
    end
  end
end

local function area_with_event(type) return area_with_events(type) end

-- A find of kind 5 is no token: it flies into the bag.
local STORY_EVENT, BAG_FIND_EVENT, MOOD_EVENT = 1, 5, 6

--- The first area on offer where someone waits at a mood event.
local function mood_area() return area_with_event(MOOD_EVENT) end

--- Picks an area, the first on offer unless another is asked for, and waits for its zone to come up behind the choice.
local function pick(area)
  -- The list comes back after a step, and takes no taps while it swaps.
  game.wait_for("OllaPanel/gridxdf")
  game.wait_gone("OllaPanel/gridZone/gridzoneBlock")
  game.tap((area or first_area)().btnIcon:Source())
  game.wait(function() return panel()._isSceneLoaded and panel()._isSceneLoadFinished end, "the area's zone")
end

--- Every area on offer shows in the zone list at once, with nothing to scroll.
local function check_areas_all_shown(size)
  local viewport = game.bounds(game.find("OllaPanel/gridZone/Viewport"))
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then
      assert(game.inside(game.bounds(cell:Source()), viewport), "area " .. cell:Data()._cc.id .. " shows at " .. size)
    end
  end
end

--- Each area on offer picked in turn: its own picture tells it from the others, and the people met there, and the
--- plates over them, stand clear of the zone list.
local function check_people_clear_of_list(size)
  local pictures = {}
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() then
      pick(function() return cell end)
      game.advance(0.5)
      local picture = cell.imgPic:GetGameObject():GetComponent("Image"):GetSprite():Name()
      local id = cell:Data()._cc.id
      assert(cell:Data()._cc.showpic:match("[^/]+$") == picture, "area " .. id .. " shows " .. picture)
      assert(not pictures[picture], "areas " .. tostring(pictures[picture]) .. " and " .. id .. " look alike")
      pictures[picture] = id
      local list = game.bounds(panel().gridxdf)
      -- The name plates, and over them the story marks.
      for _, layer in ipairs({"OllaPanel/beforelayer", "OllaPanel/marks"}) do
        local plates = game.find(layer):GetTransform()
        for i = 0, plates:ChildCount() - 1 do
          local plate = plates:Child(i):GetGameObject()
          local name = plate:Name()
          if plate:IsActiveSelf() and (name:sub(1, 4) == "head" or name:sub(1, 3) == "avg") then
            assert(not game.overlap(game.bounds(plate), list),
                   name .. " in area " .. cell:Data()._cc.id .. " stands under the zone list at " .. size)
          end
        end
      end
    end
  end
end

--- The door closes over the stage choice and opens on the zone choice.
local function through_door(shot)
  if shot then
    game.wait(function() return ui:GetPanel("NewOpenDoorPanel") end, "the door")
    game.advance(0.4)
    game.shot(shot)
  end
  game.wait_for("OllaPanel/xuandifang")
  game.wait(function() return not ui:GetPanel("NewOpenDoorPanel") end, "the door to open")
end

--- What the zone's camera sees along the screen's top and bottom is the zone's scenery, not the bare clear colour.
local function check_zone_fills_view(size)
  local camera = panel()._OllaSceneCamera
  local distance = -camera:GetTransform():Position().z
  local map = game.find("Map"):GetTransform()
  for _, edge in ipairs({0.01, 0.99}) do
    local point = camera:ViewportToWorldPoint({x = 0.5, y = edge, z = distance})
    local covered = false
    for i = 0, map:ChildCount() - 1 do
      local sprite = map:Child(i):GetGameObject():GetComponent("SpriteRenderer")
      covered = covered or (sprite ~= nil and sprite:Bounds():Contains({x = point.x, y = point.y}))
    end
    assert(covered, "the zone's scenery reaches the screen's edge at " .. size)
  end
end

--- The first area on offer where someone waits at a story event.
local function story_area() return area_with_event(STORY_EVENT) end

--- The report of the favor that the step gave: as tall as its rows, with no empty band between them and its button.
local function favor_report_fits()
  game.advance(0.3)
  game.shot("favor_report")
  local report = game.find("OllaPanel/yanchuxianshi")
  for _, part in ipairs({"t1", "add1", "btncontinue"}) do
    assert(report:GetTransform():Find(part), "the favor report holds no " .. part .. " of its own")
  end
  local dialog = game.bounds(report)
  local lowest = math.huge
  for row = 1, 4 do
    local name = game.find("OllaPanel/yanchuxianshi/t" .. row)
    if name then lowest = math.min(lowest, game.bounds(name)[2]) end
  end
  assert(lowest < math.huge, "the report names a heroine")
  local button = game.bounds(game.find("OllaPanel/yanchuxianshi/btncontinue"))
  local band = (lowest - button[4]) / (dialog[3] - dialog[1]) * 600
  assert(band < 40, "an empty band of " .. band .. " units above the report's button")
end

--- A step through an area with a story event: the pair walk in, the story plays over the outing, and the step goes on
--- into the outing when it ends.
local function story_step(shot)
  local area = story_area()
  assert(area, "an area with a story event is on offer")
  game.tap(area.btnIcon:Source())
  game.wait(function() return panel()._isSceneLoaded and panel()._isSceneLoadFinished end, "the area's zone")
  game.tap("OllaPanel/btGooo")
  -- She walks in at the pace of her walk, not spinning her legs through it.
  local timeline, was = panel()._OllaTimeline, nil
  local walker = game.wait(function()
    local copy = timeline._SDOllaAgent
    local x = copy and copy:GetTransform():Position().x
    local moved = was and x and x ~= was and math.abs(x - was) < 0.5  -- a step of her walk, not her placing
    was = x
    return moved and copy
  end, "her walk in")
  local walk = walker:GetGameObject():GetComponent("SkeletonAnimation"):GetState():GetCurrent(0).timeScale
  assert(walk <= 1.5, "her walk plays " .. walk .. " times its pace")
  game.wait(function() return panel()._IsYanchu end, "the step's playback")
  game.advance(1.5)
  game.shot(shot)
  game.wait(function()
    local report = game.find("OllaPanel/yanchuxianshi/btncontinue")
    if report then
      favor_report_fits()
      game.tap(report)
    end
    return ui:GetPanel("StoryPanel")
  end, "the event's story", 30)
  game.advance(1)
  game.shot("outing_story")
  assert(panel(), "the outing stays open under the story")
  assert(not ui:IsBillBoardActive(), "the home base's bubbles stay put away under the story")
  game.read_story()
  game.wait(function() return not panel()._IsYanchu end, "the step's end", 30)
  assert(game.find("OllaPanel/xuandifang"), "back on the zone choice")
  game.advance(1)
  game.shot("outing_after_story")
end

--- With `on_finish`, the last step hands it the finish record, which the settlement takes out of the store.
local function step(shot, area, on_finish)
  pick(area)
  game.tap("OllaPanel/btGooo")
  game.wait(function() return panel()._IsYanchu end, "the step's playback")
  if on_finish then on_finish(assert(store.dicOllaFinishData[STAGE], "the finish record came before the answer")) end
  -- The pair walk into the zone, and the people met take the poses of their events.
  if shot then
    game.advance(1.5)
    game.shot(shot)
  end
  -- A step whose heroines gained favor waits for a tap on the report, and one with a story event plays its story.
  game.wait(function()
    if ui:GetPanel("StoryPanel") then game.read_story() end
    local report = game.find("OllaPanel/yanchuxianshi/btncontinue")
    if report then game.tap(report) end
    return not panel()._IsYanchu or game.find("OllaPanel/jiesuan/btncontinue")
  end, "the step's end", 30)
end

--- The favor plates shown over the people met: "+" and the favor that the heroine at each one's post gained.
local function favor_plates()
  local layer = game.find("OllaPanel/marks"):GetTransform()
  local shown = {}
  for index = 0, layer:ChildCount() - 1 do
    local plate = layer:Child(index):GetGameObject()
    if plate:Name():find("favor", 1, true) == 1 and plate:IsActiveSelf() then
      shown[#shown + 1] = game.text("OllaPanel/marks/" .. plate:Name() .. "/txtbb")
    end
  end
  return shown
end

--- A step pictured as it plays: the favor report, the finds over the people met, and the markers on their way; with
--- `to_bag`, a find that is no token flies into the bag, which bounces as it lands.
local function watched_step(name, area, to_bag)
  pick(area)
  assert(#favor_plates() == 0, "no favor plate shows before the step")
  game.tap("OllaPanel/btGooo")
  game.wait(function() return panel()._IsYanchu end, "the step's playback")
  local reported = false
  game.wait(function()
    local report = game.find("OllaPanel/yanchuxianshi/btncontinue")
    if report and not reported then
      reported = true
      local plates = favor_plates()
      assert(#plates > 0, "the favor plates show over the people met")
      for _, text in ipairs(plates) do assert(text:match("^%+%d+$"), "a favor plate reads " .. text) end
      game.shot(name .. "_favor")
      game.tap(report)
    end
    return game.find("OllaPanel/shijiandonghua")
  end, "the step's finds", 30)
  game.advance(0.6)
  game.shot(name .. "_finds")
  game.advance(0.6)
  game.shot(name .. "_mood")
  if to_bag then
    game.wait(function() return panel().itemsbag:GetComponent("Animator"):IsEnabled() end, "the bag taking a find")
    game.advance(0.2)
    game.shot(name .. "_bag")
  else
    game.advance(0.6)
    game.shot(name .. "_flight")
  end
  game.wait(function()
    if ui:GetPanel("StoryPanel") then game.read_story() end
    return not panel()._IsYanchu or game.find("OllaPanel/jiesuan/btncontinue")
  end, "the step's end", 30)
  assert(panel()._IsYanchu or #favor_plates() == 0, "the favor plates go with the zone choice's return")
  -- The list of finds goes with the banner that holds it, and the next step shows or hides what it lists.
  if to_bag then assert(panel().quyujiangli:IsActiveSelf(), "the step's finds stay listed under the closed banner") end
end

--- The zone choice's two popups: the outing's goals, and what it has found so far.
local function popup_shots(name)
  game.tap("OllaPanel/btntask")
  game.wait_for("OllaPanel/yaoyuemubiao")
  game.advance(0.5)
  game.shot(name .. "_goals")
  for popup, parts in pairs({yaoyuemubiao = {"BtnCloseProb", "Condition1"}, shijianjiangli = {"BtnCloseProb", "root/t1"}}) do
    for _, part in ipairs(parts) do
      assert(panel()[popup]:GetTransform():Find(part), "the popup " .. popup .. " holds no " .. part .. " of its own")
    end
  end
  game.tap("OllaPanel/yaoyuemubiao/BtnCloseProb")
  game.wait_gone("OllaPanel/yaoyuemubiao")
  game.tap("OllaPanel/items")
  game.wait_for("OllaPanel/shijianjiangli")
  game.advance(0.5)
  game.shot(name .. "_bag")
  game.tap("OllaPanel/shijianjiangli/BtnCloseProb")
  game.wait_gone("OllaPanel/shijianjiangli")
end

--- Her portrait stands whole on the screen beside the sheet, and the goals sit under their own heading, below her favor.
local function check_settlement_layout(size)
  local screen = game.bounds(game.find("OllaPanel/jiesuan"))
  local portrait, sheet = game.bounds(panel().RawImage), game.bounds(game.find("OllaPanel/jiesuan/sheet"))
  assert(game.inside(portrait, screen), "her portrait is on the screen at " .. size)
  -- Her figure stands on its feet, which she is drawn up from, within her column, and the column keeps off the edges.
  -- The column's own scale makes her fit: she keeps the scale that the home base's table gives her.
  local margin = 0.02 * (screen[4] - screen[2])
  assert(portrait[2] - screen[2] >= margin and screen[4] - portrait[4] >= margin, "her column keeps off the edges at " .. size)
  local figure = panel().spineAnimation:GetTransform()
  assert(figure:Position().y >= portrait[2] - 1e-3, "her feet stand within her column at " .. size)
  local place = vorda.HonjinAssConfig._():GetData(panel()._selectHero:DefaultCard():PaintingID())
  assert(math.abs(figure:LocalScale().y - place.Common_Scale) < 1e-4, "her figure is scaled past her table's at " .. size)
  -- The goals and the bag beside the zone choice's header stay, under the settlement.
  assert(game.find("OllaPanel/btntask") and game.find("OllaPanel/items"), "the goals and the bag stay at " .. size)
  assert(game.inside(sheet, screen), "the sheet is on the screen at " .. size)
  assert(portrait[3] <= sheet[1], "her portrait stands beside the sheet at " .. size)
  -- Her favor's gain shows in its own popup and its row's value stays blank, so the row names nothing either.
  local favor_row = game.find("OllaPanel/jiesuan/favoradd"):GetTransform()
  for index = 0, favor_row:ChildCount() - 1 do
    local part = favor_row:Child(index):GetGameObject()
    local label = part:IsActiveSelf() and part:GetComponent("Text")
    assert(not label or not label:GetText():match("%S"), "the favor row reads " .. (label and label:GetText() or ""))
  end
  local favor = game.bounds(game.find("OllaPanel/jiesuan/favoradd"))
  local heading = game.bounds(game.find("OllaPanel/jiesuan/_txt_olla_result_goals"))
  local goals = game.bounds(game.find("OllaPanel/jiesuan/mbjl"))
  assert(favor[2] >= heading[4] and heading[2] >= goals[4], "the goals' heading stands between her favor and the goals")
  assert(game.inside(goals, sheet), "the goals are on the sheet at " .. size)
  local close = game.bounds(game.find("OllaPanel/xdfClosed"))
  assert(close[1] >= sheet[3] or close[2] >= sheet[4], "the close button stands clear of the sheet at " .. size)
end

--- The settlement's goals once they are shown, and its end: the box's rewards or the failure's button. With `sizes`,
--- the goals are looked at on each of those screens too.
local function settlement_shots(name, sizes)
  game.wait_for("OllaPanel/jiesuan/mbjl/Condition1")
  -- What she brought home lies in the slots "t1" to "t8" right under its part.
  local first = game.find("OllaPanel/jiesuan"):GetTransform():Find("yyjl/t1")
  assert(first and first:ChildCount() > 0, "her first find lies in the slot yyjl/t1")
  game.advance(2)
  game.shot(name .. "_goals")
  for _, size in ipairs(sizes or {}) do
    game.resize(size[1], size[2])
    game.advance(0.1)
    local named = size[1] .. "x" .. size[2]
    check_settlement_layout(named)
    game.shot(name .. "_goals_" .. named)
  end
  if sizes then game.resize() end
  game.wait(function()
    return game.find("OllaPanel/jiesuan/OverT/btnOver") or ui:GetPanel("RewardPanel") or ui:GetPanel("RewardExtraPanel")
  end, "the box or the end of the outing", 30)
  game.advance(0.5)
  game.shot(name .. "_end")
end

--- Closes the settlement by the box's rewards or the failure's button, and waits for the stage choice.
local function end_settlement()
  game.wait(function()
    if game.find("RewardPanel/btnOk") then game.tap("RewardPanel/btnOk") end
    local over = game.find("OllaPanel/jiesuan/OverT/btnOver")
    if over then game.tap(over) end
    return not game.find("OllaPanel/jiesuan")
  end, "the end of the settlement", 30)
end

-- The way in from the hub: the stages, the first chosen, no heroine at the tea table yet.
game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.advance(1)
game.shot("outing_stages")
assert(panel().targetOPCell._cc.id == STAGE, "the first stage is chosen")
assert(not game.find("HonJinPanel/btnOlla"), "the hub's ways stand over the outing")
-- What a stage's card says keeps off the card's right edge.
local stage_card = panel().gridLayer:GetItem(0):Source():GetTransform()
local card = game.bounds(stage_card:Find("_back"):GetGameObject())
local room = 0.01 * (card[3] - card[1])
for _, part in ipairs({"txtNormal", "txtOption", "tFatigue/FatigueValue"}) do
  local box = game.bounds(stage_card:Find(part):GetGameObject())
  assert(box[3] <= card[3] - room, part .. " runs to the edge of its stage's card")
end

--- The names of the solid pictures drawn after the label, below the root, that cover it; the selection is a frame.
local function covering(label, root)
  local box, passed, found = game.bounds(label), false, {}
  local function walk(transform)
    local shown = transform:GetGameObject()
    if not shown:IsActiveInHierarchy() then return end
    passed = passed or shown == label
    local image = shown:GetComponent("Image")
    local solid = image and image:GetColor().a == 1 and shown:Name() ~= "imgSelect"
    if passed and solid and game.overlap(game.bounds(shown), box) then
      found[#found + 1] = shown:Name()
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(root:GetTransform())
  return found
end

-- Every stage reads its name, a locked one too, greyed over its well with what opens it below its kind.
for _, cell in ipairs(panel().gridLayer:GetItemList()) do
  if cell:HasData() then
    local name = cell:Data()._cc.id .. ""
    assert(#game.blank_labels(cell:Source()) == 0, "stage " .. name .. " has an empty label")
    local covers = covering(cell.txtNormal:GetGameObject(), cell:Source())
    assert(#covers == 0, "stage " .. name .. "'s name lies under " .. table.concat(covers, ", "))
    if cell:Data()._islock then
      assert(not game.overlap(game.bounds(cell.txtLock:GetGameObject()), game.bounds(cell.txtOption:GetGameObject())),
             "stage " .. name .. "'s way to open it runs into its kind")
    end
  end
end

-- Without a heroine, going out asks for one and sends nothing.
game.tap("OllaPanel/btnGo")
game.close_toast("Choose who goes first.")

-- The heroine choice, and a heroine at the table.
game.tap("OllaPanel/btnEmptySelect")
game.wait_for("OllaPanel/xuanwushi")
game.advance(1)
game.shot("outing_heroines")
-- The arrow says that more heroines lie below exactly while the list runs past its view.
local view = game.bounds(game.find("OllaPanel/gridHero/Viewport"))
local rows = game.bounds(game.find("OllaPanel/gridHero/Viewport/Content"))
assert((game.find("OllaPanel/xuanwushi/arrow") ~= nil) == (rows[2] < view[2]), "the heroine choice's arrow")
-- Each heroine on offer shows her head, her favor and her fatigue on her row, and no name.
for _, cell in ipairs(panel().gridHero:GetItemList()) do
  if cell:HasData() then
    assert(cell:Source():GetTransform():Find("txtName") == nil, "a heroine's row carries a name")
    assert(cell.favorLevel:GetText() ~= "", "a heroine's row shows no favor level")
  end
end
game.tap(free_heroine().btn:Source())
game.wait_gone("OllaPanel/xuanwushi")
assert(panel()._selectHero ~= nil, "she is chosen")
-- She sits beside the innkeeper, and soon says something.
game.wait(function() return game.find("OllaPanel/bubble") end, "her first line", 10)
game.shot("outing_heroine_chosen")
-- Her fatigue's drop shows its level's own colour, which reads on her dark plate, where a tint made it ink.
local drop = game.find("OllaPanel/Heroinfo/fatigue/icon"):GetComponent("Image")
local tint = drop:GetColor()
assert(drop:GetSprite():Name() == "neizhi_icon_pilaodu02" and tint.r == 1 and tint.g == 1 and tint.b == 1,
       "her fatigue's drop is tinted " .. tint.r .. "," .. tint.g .. "," .. tint.b)
-- Her lines stay clear of the stages' texts beside her, a locked stage's among them, on every screen.
for _, size in ipairs({{1334, 750}, {1024, 768}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  game.wait(function() return game.find("OllaPanel/bubble/attach") end, "a line of hers", 20)
  game.advance()
  local bubble = game.screen_bounds("OllaPanel/bubble/attach")
  local camera = ui:UICamera()
  for _, cell in ipairs(panel().gridLayer:GetItemList()) do
    for _, label in ipairs({cell.txtLock, cell.txtNormal, cell.txtOption}) do
      local words = label:GetGameObject()
      if words:IsActiveInHierarchy() and game.text(words) ~= "" then
        local box = game.words(words)
        local low, high = camera:WorldToScreenPoint({box[1], box[2], 0}), camera:WorldToScreenPoint({box[3], box[4], 0})
        assert(not game.overlap(bubble, {low.x, low.y, high.x, high.y}),
               "her line covers \"" .. game.text(words) .. "\" at " .. size[1] .. "x" .. size[2])
      end
    end
  end
  game.shot("outing_heroine_chosen_" .. size[1] .. "x" .. size[2])
  game.wait(function() return not game.find("OllaPanel/bubble/attach") end, "her line to end", 20)
end
game.resize()

-- Setting out costs a ticket and opens the zone choice. A way into another part of the home base, still held when the
-- zones load, goes on waiting: the zones are the outing's, loaded beside the home base, and do not end that way in,
-- whose own load would then replace them.
local home = vorda.HonJinGod.Instance()
home:SetIsLoadingHonjin(true)
local tickets = store:GetItemCount(STAMINA)
-- The tickets that she holds are counted under the picture of the cost, so that she sees that she has what it takes.
local function picture(path) return game.find(path):GetComponent("Image"):GetSprite():Name() end
assert(picture("OllaPanel/Stamina/imgStamina") == picture("OllaPanel/Costtttt/imgStaminCost"), "the tickets' counter")
assert(game.text("OllaPanel/txtollaStamina"):find("^" .. tickets .. "/"), game.text("OllaPanel/txtollaStamina"))
game.tap("OllaPanel/btnGo")
through_door("outing_door")
game.wait(function() return first_area() end, "the areas on offer")
game.wait(function()
  for _, name in ipairs(vorda.PlayerResources.GetSceneNames(STAGE)) do
    if not vorda.Scenes.Find(name) then return false end
  end
  return true
end, "the zones")
assert(home:IsLoadingHonjin(), "the way in waits on")
home:SetIsLoadingHonjin(false)
assert(store:GetItemCount(STAMINA) == tickets - 1, "a ticket is spent")
assert(outing().HeroID > 0, "the outing is under way")
game.advance(1)
game.shot("outing_zones")
local shade, head = game.bounds(panel().gridxdfbg), game.bounds(game.find("OllaPanel/gridxdfhead"))
assert(shade[4] <= head[2], "the zone list's shade keeps below the header")

-- Confirming without an area asks for one.
game.tap("OllaPanel/btGooo")
game.close_toast("Choose a place first.")

-- An area picked: its zone comes up behind the choice, with the people met there.
check_areas_all_shown("1334x750")
check_people_clear_of_list("1334x750")
pick()
game.advance(1)
assert(game.find("OllaPanel/beforelayer"):GetTransform():ChildCount() > 2, "the area's people stand at their posts, with their plates")
game.shot("outing_zone_scene")
check_zone_fills_view("1334x750")
-- A taller screen sees more of the zone above and below, as soon as the screen is resized.
game.resize(1024, 768)
game.advance(1)
local picture = store:GetOllaRenderTexture()
assert(picture:Width() == 1024 and picture:Height() == 768, "the zone's picture is as large as the screen")
check_zone_fills_view("1024x768")
game.shot("outing_zone_scene_1024x768")
check_areas_all_shown("1024x768")
check_people_clear_of_list("1024x768")
game.resize()

-- One step, with a story.
story_step("outing_step_walk")
assert(outing().CurActionPonit == 1, "one step is taken")
game.shot("outing_after_step")
popup_shots("outing_popup")

-- The leave popup lets her wait; leaving sends nothing and the hub comes back.
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
game.shot("outing_leave")
for _, way in ipairs({"btnOver", "btnleave", "BtnCloseProb"}) do
  assert(game.find("OllaPanel/likai"):GetTransform():Find(way), "the leave popup holds no " .. way .. " of its own")
end
game.tap("OllaPanel/likai/btnleave")
game.wait_gone("OllaPanel")
game.wait_panel("HonJinPanel")
assert(outing().HeroID > 0, "she is still out")
assert(game.find("HonJinPanel/btnOlla"), "the hub stays hidden once the outing is left")

-- Continue later: the stage is under way, so going on costs nothing.
tickets = store:GetItemCount(STAMINA)
game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.advance(1)
game.shot("outing_continue")
assert(not game.find("HonJinPanel/btnOlla"), "the hub's ways stand over the outing opened again")
game.tap("OllaPanel/btnGo")
through_door()
game.wait(function() return first_area() end, "the areas on offer again")
assert(store:GetItemCount(STAMINA) == tickets, "continuing is free")

local picked = first_area():Data()._cc.id
pick()
local function another_area()
  for _, cell in ipairs(panel().gridZone:GetItemList()) do
    if cell:HasData() and cell:Data()._cc.id ~= picked then return cell end
  end
end

-- Leaving just as a zone starts to come up: the load stops quietly, and the outing opens again on its choice. The
-- leave button is held down before the zone's scene is set and let go in the frame after, between the load's frames.
game.tap(another_area().btnIcon:Source())
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
local leave = vorda.Journey.PointOn(game.find("OllaPanel/likai/btnleave"))
vorda.Journey.Pointer("Down", leave)
game.wait(function() return not panel()._isSceneLoaded end, "the zone's load to begin")
vorda.Journey.Pointer("Up", leave)
game.advance(1)
game.wait_gone("OllaPanel")
game.wait_panel("HonJinPanel")
game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.tap("OllaPanel/btnGo")
through_door()
game.wait(function() return first_area() end, "the areas on offer after leaving a load")

-- The last steps through the areas with a mood event, whose markers fly into the star; the star fills, and the
-- settlement ends with the box.
watched_step("outing_playback", function() return area_with_events(MOOD_EVENT, BAG_FIND_EVENT) end, true)
-- The goals' reward items: the bag should gain what the outing found of them, what its box held, and the rewards of
-- the goals that it reached.
local function goal_reward(condition)
  local row = vorda.OllaConditionConfig._():GetData(condition)
  return row.ItemID[1], row.ItemCnt[1]
end
local expected = {}
for _, goal in ipairs(outing().Cond) do
  local item = goal_reward(goal.ConditionID)
  expected[item] = store:GetItemCount(item)
end
step(nil, mood_area, function(finish)
  local function add(item, count) if expected[item] then expected[item] = expected[item] + count end end
  for _, item in ipairs(finish.TotalItems.ItemDatas) do add(item.ItemID, item.Count) end
  for _, item in ipairs(finish.BoxItems.ItemDatas) do add(item.ItemID, item.Count) end
  local reached = false
  for _, goal in ipairs(finish.Conds) do
    if goal.Cond then add(goal_reward(goal.CondData.ConditionID)) end
    reached = reached or goal.Cond
  end
  assert(reached, "the outing reaches a goal")
end)
game.wait_for("OllaPanel/jiesuan")
game.advance(1)
game.shot("outing_settlement")
-- The screen's close button stays within reach over the settlement, and its popup lets the settlement go on.
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
game.tap("OllaPanel/likai/BtnCloseProb")
game.wait_gone("OllaPanel/likai")
settlement_shots("outing_settlement", {{1334, 750}, {1024, 768}, {2160, 1080}})
assert(ui:GetPanel("RewardPanel") or ui:GetPanel("RewardExtraPanel"), "a full star opens the box")
end_settlement()
game.expect_store_to_match_account()
for item, count in pairs(expected) do
  assert(store:GetItemCount(item) == count, "item " .. item .. ": " .. store:GetItemCount(item) .. ", not " .. count)
end
-- A goal reached reads as full beside its tick.
game.wait_for("OllaPanel/Condition11/done")
assert(game.text("OllaPanel/Condition11/des") == "Happenings met: 2/2", game.text("OllaPanel/Condition11/des"))

-- The same screens on a wide screen: the stages, the heroine at the table, a zone behind the choice, a step, leaving.
game.wait_gone("OllaPanel/jiesuan")
game.resize(2160, 1080)
game.advance(1)
game.shot("outing_stages_wide")
if not panel()._selectHero then
  game.tap("OllaPanel/btnEmptySelect")
  game.wait_for("OllaPanel/xuanwushi")
  game.advance(1)
  game.shot("outing_heroines_wide")
  game.tap(free_heroine().btn:Source())
  game.wait_gone("OllaPanel/xuanwushi")
end
game.tap("OllaPanel/btnGo")
through_door("outing_door_wide")
game.wait(function() return first_area() end, "the areas on offer on a wide screen")
check_areas_all_shown("2160x1080")
check_people_clear_of_list("2160x1080")
pick()
game.advance(1)
game.shot("outing_zone_scene_wide")
watched_step("outing_playback_wide")
popup_shots("outing_popup_wide")
game.tap("OllaPanel/xdfClosed")
game.wait_for("OllaPanel/likai")
game.shot("outing_leave_wide")
game.tap("OllaPanel/likai/btnleave")
game.wait_gone("OllaPanel")
game.expect_store_to_match_account()

-- The rest of that outing on the wide screen, and its settlement.
game.tap("HonJinPanel/btnOlla")
game.wait_panel("OllaPanel")
game.advance(1)
game.tap("OllaPanel/btnGo")
through_door()
game.wait(function() return first_area() end, "the areas on offer again on a wide screen")
step()
step()
game.wait_for("OllaPanel/jiesuan")
game.advance(1)
game.shot("outing_settlement_wide")
settlement_shots("outing_settlement_wide")
end_settlement()
game.expect_store_to_match_account()

-- With no outing under way, her invitations at their cap mark the outing's way on the hub, once the game has learnt of
-- them at a login.
assert(not store:IsOllaDoing(), "the outing has ended")
game.server.set_item_count(STAMINA, vorda.RecoverItemConfig._():GetData(STAMINA).RecoverMax)
game.restart()
game.log_in("veteran")
game.go_home()
game.expect_marks_to_match_store()
assert(game.find("HonJinPanel/btnOlla/redOlla"), "the full invitations mark the outing")
