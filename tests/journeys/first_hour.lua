-- A new player's first hour, by taps alone: the opening story on a new device, the sign-in, the second part and her
-- name, the whole tutorial wherever its guide points, and the first three stages of the first chapter won, the screen
-- resized on the way. Then the road on: the garden and its heroine, the journal, a fourth stage with its story, and the
-- chapter's first chest, while the hub that she leaves and comes back to hears nothing once it has gone. Where the
-- guide is silent, she taps what is on screen and nothing else.
local game = require("journey")
game.restart_as_new_device()

local function ui() return vorda.CBGameUIManager.Instance() end
local guide = vorda.GuideManager
local store = function() return vorda.PlayerResources.Instance() end

local bounds, inside = game.bounds, game.inside

--- The buttons of the screens below the guide that her character stands over, by name. Those as large as half the
--- screen, which take any tap, do not count.
local function covered_by_the_guide()
  local guide = game.find("GuidePanel/npcImage")
  if not guide then return {} end
  local her = bounds(guide)
  local screen = bounds(ui():Root())
  local covered = {}
  local function walk(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    if object:GetComponent("Button") then
      local box = bounds(object)
      local small = box[3] - box[1] < (screen[3] - screen[1]) / 2 and box[4] - box[2] < (screen[4] - screen[2]) / 2
      if small and box[1] < her[3] and her[1] < box[3] and box[2] < her[4] and her[2] < box[4] then
        covered[#covered + 1] = object:Name()
      end
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  for _, panel in ipairs(ui():GetActivePanels()) do
    if panel:PanelName() ~= "GuidePanel" then walk(panel:Source():GetTransform()) end
  end
  return covered
end

--- The label of the button that the guide's ring stands around, when the ring cuts into its text: the text's box,
--- as wide as the words, must lie within the ellipse that the ring draws, clear of its stroke.
local function label_cut_by_the_ring(step)
  local ring = game.find("GuidePanel/lightCircleTrans")
  local target = step.ClickObjPath ~= "" and game.find(step.ClickObjPath)
  if not ring or not target then return nil end
  local label
  for index = 0, target:GetTransform():ChildCount() - 1 do
    local child = target:GetTransform():Child(index):GetGameObject()
    if child:IsActiveInHierarchy() and child:GetComponent("Text") then label = label or child end
  end
  if not label then return nil end
  local r, l = bounds(ring), bounds(label)
  local text = label:GetComponent("Text")
  local scale = (l[3] - l[1]) / label:GetComponent("RectTransform"):Size().x
  local half = math.min(text:PreferredWidth() * scale, l[3] - l[1]) / 2
  local cx, cy = (r[1] + r[3]) / 2, (r[2] + r[4]) / 2
  local rx, ry = (r[3] - r[1]) / 2, (r[4] - r[2]) / 2
  local mid = (l[1] + l[3]) / 2
  for _, corner in ipairs({{mid - half, l[2]}, {mid + half, l[2]}, {mid - half, l[4]}, {mid + half, l[4]}}) do
    local dx, dy = (corner[1] - cx) / rx, (corner[2] - cy) / ry
    if dx * dx + dy * dy > 0.8 then return game.text(label) end  -- inside the ring's stroke
  end
  return nil
end

--- The names on the story's name plate, as they are read.
local speakers = {}
local function note_speaker()
  if game.find("StoryPanel/characterName") then speakers[game.text("StoryPanel/characterName")] = true end
end
local function story_tap() return game.story_tap(note_speaker) end

--- Where the guide asks her to touch the heroine's portrait, a chibi of the hub walks behind the portrait, under the
--- ring: the portrait stands in front of the chibis, and the tap on her is hers.
local TOUCH_THE_HEROINE = 103
local function touch_her_with_a_chibi_behind()
  local corners = game.find("GuidePanel/lightCircleTrans"):GetComponent("RectTransform"):WorldCorners()
  local low, high = ui():UICamera():WorldToScreenPoint(corners[1]), ui():UICamera():WorldToScreenPoint(corners[3])
  local ring = {(low.x + high.x) / 2, (low.y + high.y) / 2}
  local chibi = game.find("BillBoard"):GetTransform():Child(0):GetGameObject():GetComponent("HonjinBillBoard"):Agent()
  local camera = vorda.HonJinManager._:ControllerCamera()
  local feet = camera:WorldToScreenPoint(chibi:GetTransform():Position())
  feet.x, feet.y = ring[1], ring[2] - 40
  chibi:GetTransform():SetPosition(camera:ScreenToWorldPoint(feet))
  game.advance(0.1)
  game.expect_first_tap(ring, "the heroine's portrait with a chibi behind her")
end

--- Where the guide points from the first result back to the map, the cards go on counting up their experience under
--- it, through each level's full bar, to what the store holds of them.
local BACK_TO_THE_MAP = 401
local function cards_count_up_under_the_guide()
  local cards = ui():GetPanel("FinishPanel").characterExp
  game.wait(function()
    game.advance(0.1)
    return cards:IsCardExpDone()
  end, "the result's cards to count up under the guide", 10)
  assert(vorda.GuideManager.IsShowing(), "the guide still stands over the result")
  game.shot("first_hour_first_result_counted")
  game.expect_counters_to_match_store()
end

--- Follows the guide until `done` holds, with a picture of each spot it points at, named after `name` and the
--- sub-step, at the screen size of the moment; the guide must leave what it points at readable.
local function follow_guide(done, what, name)
  game.follow_guide(done, what, name and function(step)
    game.shot(name .. "_" .. step.ID)
    local covered = covered_by_the_guide()
    assert(#covered == 0, "the guide stands over " .. table.concat(covered, ", ") .. " at step " .. step.ID)
    local cut = label_cut_by_the_ring(step)
    assert(not cut, "the guide's ring cuts \"" .. tostring(cut) .. "\" at step " .. step.ID)
    if step.ID == TOUCH_THE_HEROINE then touch_her_with_a_chibi_behind() end
    if step.ID == BACK_TO_THE_MAP then cards_count_up_under_the_guide() end
  end, note_speaker)
end

--- Wins the stage; its result screen is pictured as `name`.
local function win(name)
  game.win()
  if name then game.shot(name) end
end

--- The rectangles of the labels shown on a panel that read `text`.
local function labels_reading(panel, text)
  local found = {}
  local function walk(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    local label = object:GetComponent("Text")
    if label and label:GetText() == text then found[#found + 1] = bounds(object) end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(ui():GetPanel(panel):Source():GetTransform())
  return found
end

--- The level-up notice that comes over the stars of a result: its new level stands on a surface of its own, not on the
--- result's level, and its prompt to tap on stands where the result's does, so that the two never read side by side.
local function check_level_up_over_result(name)
  game.wait_panel("PlayerLevelUpPanel", 30)
  game.wait_for("PlayerLevelUpPanel/anyClickClose", 10)
  game.shot(name)
  local card = game.find("PlayerLevelUpPanel/card"):GetTransform()
  local level = bounds(game.find("PlayerLevelUpPanel/card/level"))
  local surface = false
  for index = 0, card:ChildCount() - 1 do
    local child = card:Child(index):GetGameObject()
    local image = child:GetComponent("Image")
    if image ~= nil and image:GetColor().a == 1 and inside(level, bounds(child)) then surface = surface or child end
  end
  assert(surface, "the new level stands on the notice's own surface")
  -- Once it has opened, what the level opens stands on that surface too.
  game.advance(1)
  game.shot(name .. "_opened")
  local function within(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    if object:GetComponent("Text") and game.text(object) ~= "" or object:GetComponent("Image") then
      assert(inside(bounds(object), bounds(surface)), object:Name() .. " sticks out of the level-up notice")
    end
    for index = 0, transform:ChildCount() - 1 do within(transform:Child(index)) end
  end
  -- A sprite that keeps its aspect is drawn narrower than its box.
  assert(not surface:GetComponent("Image").preserveAspect, "the notice's surface fills its card")
  within(game.find("PlayerLevelUpPanel/card/unlock02"):GetTransform())
  local prompts = labels_reading("PlayerLevelUpPanel", "Tap to continue")
  for _, prompt in ipairs(labels_reading("FinishPanel", "Tap to continue")) do prompts[#prompts + 1] = prompt end
  assert(#prompts == 2, "a prompt on the notice and one on the result")
  for side = 1, 4 do
    assert(math.abs(prompts[1][side] - prompts[2][side]) < 1e-3, "the notice's prompt covers the result's")
  end
end

local in_battle = game.in_battle

local function on_map()
  return ui():GetPanel("BattleMapPanel") and not ui():GetPanel("StageLoadingPanel") and not ui():GetPanel("BattlePanel")
end

-- The opening story, then the login screen with the notice of the day, the terms and the server; the second part,
-- where she is named, and then the hub, where the guide begins.
game.sign_up("Hana", function() game.shot("first_hour_login") end)
game.shot("first_hour_hub")

-- The hub's steps on the large screen: pictures, her button, the heroine herself and a short story. The guide then
-- points from the hub to the battle, the first chapter, its story and the lineup.
game.resize(2160, 1080)
speakers = {}
follow_guide(function() return guide.IsBigStepOver(1) end, "the hub's steps", "first_hour_large")
assert(speakers["Akari"], "the heroine greets the new innkeeper in her own name")
game.resize(1334, 750)
follow_guide(in_battle, "the first battle", "first_hour")
assert(vorda.StageLoading.Instance().StageConfig.id == 101)

-- The first battle, won; the guide points at the way back to the map, and from it into the second stage.
win("first_hour_first_result")
-- Beside her line, her voice's credit says what it is.
assert(game.text("FinishPanel/Dlg/cv") == "CV" and game.text("FinishPanel/Dlg/cv/txtCvName") ~= "", "the voice's credit")
-- Her first levels come over the stars of the result, in a notice that reads by itself.
check_level_up_over_result("first_hour_level_up")
follow_guide(in_battle, "the second battle", "first_hour")
assert(store():IsStagePassed(101), "the first stage")
assert(vorda.StageLoading.Instance().StageConfig.id == 102)
game.resize(2160, 1080)
win()
game.wait(function() return guide.IsGuideOver() end, "the end of the tutorial", 30)
assert(store():IsStagePassed(102), "the second stage")

-- The tutorial is over. She leaves the result for the map, which has unfolded the third stage by itself, and plays it.
game.leave_results(nil, "backHome")
game.wait(on_map, "the way back to the map", 30)
game.advance(1)
game.resize(1334, 750)
local map = ui():GetPanel("BattleMapPanel")
assert(map.gridStage.selectedData.id == 103, "the next stage is chosen")
-- Where the first chapter's land gives way to the second's, mist lies over the line, so no seam shows.
local land = "BattleMapPanel/gridMap/Viewport/rectMap/"
local seam = bounds(game.find(land .. "sceneryLanternRoad"))[3]
assert(math.abs(seam - bounds(game.find(land .. "scenerySleepingPass"))[1]) < 1, "the two chapters' pictures meet")
local mist = bounds(game.find(land .. "mist"))
assert(mist[1] < seam and seam < mist[3], "mist over the line where the two pictures meet")
game.shot("first_hour_third_stage_chosen")
game.tap("BattleMapPanel/btnLineup")
game.wait_panel("LineupPanel")
game.advance(0.5)
game.ready_for_battle()
game.wait(in_battle, "the third battle", 30)
win("first_hour_third_result")
assert(store():IsStagePassed(103), "the third stage")
assert(not guide.IsShowing())

-- She goes home, where the places that her new levels have opened are open on the map of the inn.
game.leave_results(nil, "backHome")
game.wait_gone("FinishPanel", 30)
game.wait_panel("BattleMapPanel", 30)
-- Back from the stages to the chapters, and from them to the hub.
game.wait(function()
  if ui():GetPanel("HonJinPanel") then return true end
  if game.find("BattleMapPanel/btnBack") then game.tap("BattleMapPanel/btnBack") end
  game.advance(1)
end, "the hub", 30)
-- Her heroines live in the inn, and each strolls about the great hall, as the veteran's do.
local incidents = vorda.IncidentMgr.Instance()
for _, stroll in ipairs({101, 201, 301}) do
  game.wait(function() return incidents.dicSDAgent[stroll] end, "the heroine of " .. stroll .. " strolling about")
end
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.shot("first_hour_inn_map")
-- The hot spring's sign is a spring's, not a sound's.
local spring = game.find("HonjinMapPanel/btnSpa/rtfmNormal/_icon"):GetComponent("Image"):GetSprite():Name()
assert(spring == "icon_spring", spring)
assert(game.find("HonjinMapPanel/btnHonjin2/rtfmNormal") and not game.find("HonjinMapPanel/btnHonjin2/rtfmLock"),
  "the garden is open at level " .. store():PlayerLevel())

-- On into the garden and to the heroine there, whose portrait comes over the hub and goes again.
local home = vorda.HonJinGod.Instance()
game.tap("HonjinMapPanel/btnHonjin2")
game.wait(function()
  return home:CurHonJinScene() == vorda.HonJinTopology.honjin2 and not home:IsLoadingHonjin()
    and vorda.SwitchSceneHelper.IsDisposed()
end, "the garden")
game.wait_panel("HonJinPanel")
-- Back in the home base with the tutorial behind her, she is greeted with the day's check-in.
game.wait_panel("DailyCheckinPanel")
game.close_greetings()
-- A wider screen sees less of the garden's ends, and holds the view off them; back on her own screen, the view that
-- nothing turned is where it was.
local view = vorda.HonJinManager._:ControllerCamera():GetTransform()
local before = view:Position().x
game.resize(2160, 1080)
game.advance(0.5)
game.resize(1334, 750)
game.advance(0.5)
assert(math.abs(view:Position().x - before) < 1e-3, "the garden's view moved from " .. before .. " to " .. view:Position().x)
game.tap("HonJinPanel/btnHero")
local painting = vorda.PaintingMgr.Instance()
game.wait(function() return painting:SpineAnimation() end, "her portrait")
game.advance(2)
game.shot("first_hour_garden_heroine")
-- A tap on her, above the hub's row of ways, puts the hub away for her poke mode, whose way back brings the hub back
-- with her standing over it.
local body = painting.body
local her = ui():UICamera():WorldToScreenPoint(body:GetTransform():TransformPoint(body.center))
game.tap({her.x, her.y + 150 * math.min(vorda.Screen.Width() / 1334, vorda.Screen.Height() / 750)})
game.wait_panel("LihuiPanel")
assert(not game.find("HonJinPanel/btnHero"), "the hub gives way to her poke mode")
game.tap("LihuiPanel/btnBack")
game.wait_gone("LihuiPanel")
game.wait_for("HonJinPanel/btnHero")
assert(painting:SpineAnimation() and painting:GetFSMState() == vorda.PaintingState.MainPanelState, "she stays")
game.expect_home_ways()

-- The journal over the hub, and back.
game.tap("HonJinPanel/btnJournal")
game.wait_panel("HonJinJournalPanel")
game.advance(1)
-- An empty log shows its blank lines alone.
assert(not game.find("HonJinJournalPanel/noLog"), "a note over the empty log")
game.shot("first_hour_journal")
game.key("Escape")
game.wait_gone("HonJinJournalPanel")

-- Another battle from the hub, whose start, end and level-up the hub hears no more once it has gone: the stone gate,
-- which begins with its story, and the first chest of the chapter, which her stars open.
map = game.open_chapter(0)
local gate = map.gridStage.selectedData
assert(gate.id == 104 and not gate:IsOpen(), "the stone gate is next, and begins with its story")
game.tap("BattleMapPanel/btnLineup")
-- Its story's battle opens the lineup.
game.wait(function()
  if ui():GetPanel("LineupPanel") then return true end
  story_tap()
  game.advance(0.3)
end, "the story, and then the lineup")
game.advance(0.5)
-- The gate, which asks for a team of level 4, falls to hers on its own once her first battles have raised it past
-- that: the boss of the first chapter is a fair fight at the level it names.
for _, card in ipairs(vorda.TeamPrefs.Instance():curTeam().heroList) do
  assert(card.Level >= gate.bossLevel, "her team is below the level that the gate asks for")
end
game.ready_for_battle()
game.wait(in_battle, "the stone gate's battle", 30)
-- Lost the first time, on time: the way back leaves the story, and its map, before the story has ended.
local stage = vorda.StageManager.Instance()
stage.limitTimes = 0.5
game.wait(function() return stage:Finished() end, "the stone gate's clock to run out", 20)
game.wait_for("FinishPanel/anyClick", 30)
game.leave_results(nil, "backHome")
map = game.back_on_map()
game.advance(1.5)
assert(not store():IsStagePassed(104) and gate:CanDoning(), "the gate waits with its story")
-- The main story's stages call the gate locked until its story is played through, and say which story.
game.tap("BattleMapPanel/btnStories")
local stories = game.wait_panel("PlayStoryPanel")
game.advance(0.5)
game.tap(stories.gridChapter:GetItem(0).btn:Source())
game.advance(1)
local gateCard
for _, card in ipairs(stories.gridStage:GetItemList()) do
  if card:HasData() and card:Data().id == 104 then gateCard = card end
end
assert(gateCard.btnLock:Source():IsActiveSelf(), "the gate's card is locked")
game.tap(gateCard.btnLock:Source())
game.close_toast("The Stone Gate opens once Wisps on the Bridge is cleared and Something at the Gate is played through.", "first_hour_gate_locked")
game.tap("PlayStoryPanel/btnBack")
map = game.wait_panel("BattleMapPanel")
game.advance(1.5)
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.advance(1)
assert(map.gridStage.selectedData.id == 104, "the gate is still the map's next")
game.tap("BattleMapPanel/btnLineup")
game.wait(function()
  if ui():GetPanel("LineupPanel") then return true end
  story_tap()
  game.advance(0.3)
end, "the story again, and then the lineup")
game.advance(0.5)
game.ready_for_battle()
game.wait(in_battle, "the stone gate's battle again", 30)
assert(vorda.StageLoading.Instance().StageConfig.id == 104, "the story fights the stone gate")
game.tap("BattlePanel/autopilot")
-- The autopilot's glow, a view's effect, leaves its template under the effect pool's normal root.
game.advance(0.1)
local function holds(root, name)
  for _, child in ipairs(root:Children()) do
    if child:GetGameObject():Name() == name then return true end
  end
  return false
end
local effects = vorda.CBEffectPool.Instance()
assert(holds(effects._root, "Effect/Prefabe/Effect_btn") and not holds(effects._rootLow, "Effect/Prefabe/Effect_btn"),
       "the autopilot's effect is kept under the normal root")
stage = vorda.StageManager.Instance()
game.wait(function() return stage:Finished() end, "the stone gate's battle to end", 240)
assert(stage:GetStageStatus().success, "the stone gate beat a team above the level that it asks for")
game.wait_for("FinishPanel/anyClick", 30)
game.shot("first_hour_stone_gate")
game.leave_results(nil, "backHome")
map = game.back_on_map()
-- The stage's story goes on after the battle.
game.wait(function()
  if not game.find("StoryPanel") then return true end
  story_tap()
  game.advance(0.3)
end, "the rest of the story")
-- The map is back on its chapters. The gate is down, and the second chapter, where the story goes on, is open.
map = game.wait_panel("BattleMapPanel")
game.advance(1)
assert(store():IsStagePassed(104) and vorda.ChapterConfig._():GetData(10002):IsOpen(), "the second chapter is open")
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.advance(1)
local chest = map.rewardList:Item(0)
assert(chest.reward.state == vorda.RewardState.CanGet, "the first chest can be opened")
game.claim_chest(chest, "first_hour_chest")
