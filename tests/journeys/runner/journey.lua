-- What a journey plays the game with. docs/testing.md describes each call.

local Runner = vorda.Journey

local DEFAULT_PATIENCE = 20

local game = {server = {}}

-- The journey's own screen. JOURNEY_SCREEN=2160x1080 plays any journey on a screen of that size, to look at its
-- pictures there.
local screen = {1334, 750}
if os.getenv("JOURNEY_SCREEN") then
  local width, height = os.getenv("JOURNEY_SCREEN"):match("^(%d+)x(%d+)$")
  assert(width, "JOURNEY_SCREEN is WIDTHxHEIGHT, not " .. os.getenv("JOURNEY_SCREEN"))
  screen = {tonumber(width), tonumber(height)}
  vorda.Screen.Resize(screen[1], screen[2])
end

local lastStep = "none"

--- Defines `game[name]` so that a failure can say what the journey was doing.
local function step(name, action)
  game[name] = function(...)
    local subject = ...
    lastStep = type(subject) == "string" and name .. " " .. subject or name
    return action(...)
  end
end

function game.whereabouts()
  local manager, names = vorda.CBGameUIManager.Instance(), {}
  for index, panel in ipairs(manager and manager:GetActivePanels() or {}) do names[index] = panel:Name() end
  return "Last step: " .. lastStep .. "\nOpen panels: " .. table.concat(names, ", ")
end

--- The checks that run wherever a journey goes, filled in below: before each touch and after each login, and after
--- each advance of time.
local checks = {before_action = function() end, after_advance = function() end}

-- Time

function game.advance(seconds)
  Runner.Advance(seconds or 0)
  checks.after_advance()
end

function game.wait(condition, what, patience)
  local deadline = vorda.Time.RealNow() + (patience or DEFAULT_PATIENCE)
  local value = condition()
  while not value do
    if vorda.Time.RealNow() > deadline then error("Timed out waiting for " .. (what or "a condition"), 2) end
    game.advance()
    value = condition()
  end
  return value
end

-- Looking

game.find = Runner.Find

--- The world rectangle of an object: left, bottom, right, top.
function game.bounds(object)
  local corners = object:GetTransform():WorldCorners()
  return {corners[1].x, corners[1].y, corners[3].x, corners[3].y}
end

--- Whether one rectangle lies within another, give or take a rounding.
function game.inside(inner, outer)
  local slack = 1e-3
  return inner[1] >= outer[1] - slack and inner[2] >= outer[2] - slack and inner[3] <= outer[3] + slack
    and inner[4] <= outer[4] + slack
end

--- Whether two rectangles share more than an edge.
function game.overlap(a, b)
  local slack = 1e-3
  return a[1] < b[3] - slack and b[1] < a[3] - slack and a[2] < b[4] - slack and b[2] < a[4] - slack
end

local function object(target)
  return type(target) == "string" and (game.find(target) or error("There is no active " .. target, 3)) or target
end

--- The rectangle of the screen, left, bottom, right, top, that the camera shows a world rectangle at.
local function on_screen(camera, left, bottom, right, top)
  local low = camera:WorldToScreenPoint({left, bottom, 0})
  local high = camera:WorldToScreenPoint({right, top, 0})
  return {low.x, low.y, high.x, high.y}
end

--- The rectangle of the screen that an object of the interface covers: left, bottom, right, top.
function game.screen_bounds(target)
  return on_screen(vorda.CBGameUIManager.Instance():UICamera(), table.unpack(game.bounds(object(target))))
end

step("wait_for", function(path, patience)
  return game.wait(function() return game.find(path) end, path, patience)
end)

step("wait_gone", function(path, patience)
  game.wait(function() return not game.find(path) end, path .. " to go", patience)
end)

--- Waits until the panel is shown and has stopped popping up, and gives it.
step("wait_panel", function(name, patience)
  return game.wait(function()
    local manager = vorda.CBGameUIManager.Instance()
    local panel = manager and manager:GetPanel(name)
    return panel and panel:HasShow() and panel:Scale().x == 1 and panel
  end, name, patience)
end)

step("text", function(target) return Runner.TextOf(object(target)) end)

--- The sorting order that an object of the UI draws at: that of the nearest canvas at or above it.
function game.drawing_order(target)
  local transform = object(target):GetTransform()
  while transform do
    local canvas = transform:GetGameObject():GetComponent("Canvas")
    if canvas then return canvas:SortingOrder() end
    transform = transform:Parent()
  end
  error("There is no canvas above " .. object(target):Name(), 2)
end

--- The switched-on cameras that draw the object onto the screen: it is active with its drawable switched on, and its
--- layer is among those that they draw.
function game.drawn_by(target)
  local drawable = object(target):GetComponent("Drawable")
  local cameras = {}
  if not drawable or not drawable:IsActiveAndEnabled() then return cameras end
  for _, camera in ipairs(vorda.Camera.All()) do
    if not camera.targetTexture and camera.cullingMask:Has(drawable:GetGameObject():Layer()) then
      cameras[#cameras + 1] = camera
    end
  end
  return cameras
end

--- The rectangle of the screen, left, bottom, right, top, that the first skeleton at or below the object covers, as its
--- pose is drawn by the camera that draws it; nil where none is drawn.
function game.figure_on_screen(target)
  local function skeleton(transform)
    local found = transform:GetGameObject():GetComponent("SkeletonRenderer")
    for index = 0, transform:ChildCount() - 1 do found = found or skeleton(transform:Child(index)) end
    return found
  end
  local figure = skeleton(object(target):GetTransform())
  local camera = figure and game.drawn_by(figure:GetGameObject())[1]
  if not camera then return nil end
  local drawn = figure:WorldBounds()
  return on_screen(camera, drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height)
end

--- The rectangle of the screen, left, bottom, right, top, that the object's sprite covers, as the camera that draws it
--- sees it; nil where none draws it.
function game.sprite_on_screen(target)
  local sprite = object(target):GetComponent("SpriteRenderer")
  local camera = sprite and game.drawn_by(sprite:GetGameObject())[1]
  if not camera then return nil end
  local drawn = sprite:Bounds()
  return on_screen(camera, drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height)
end

--- The world rectangle of the words of a centred label, as wide and as high as they are set, within its own.
function game.words(target)
  local label = object(target)
  local box, text = game.bounds(label), label:GetComponent("Text")
  local size = label:GetComponent("RectTransform"):Size()
  local half_width = math.min(text:PreferredWidth() * (box[3] - box[1]) / size.x, box[3] - box[1]) / 2
  local half_height = math.min(text:PreferredHeight() * (box[4] - box[2]) / size.y, box[4] - box[2]) / 2
  local x, y = (box[1] + box[3]) / 2, (box[2] + box[4]) / 2
  return {x - half_width, y - half_height, x + half_width, y + half_height}
end

--- The names of the labels that show at or below the object and read nothing.
function game.blank_labels(target)
  local found = {}
  local function walk(transform)
    local shown = transform:GetGameObject()
    if not shown:IsActiveInHierarchy() then return end
    local label = shown:GetComponent("Text")
    if label and label:GetText() == "" then found[#found + 1] = shown:Name() end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(object(target):GetTransform())
  return found
end

--- The highest sorting order of the renderers in its tree, such as an effect's; -math.huge without one.
function game.renderer_order(target)
  local function highest(transform)
    local renderer = transform:GetGameObject():GetComponent("Renderer")
    local order = renderer and renderer.sortingOrder or -math.huge
    for index = 0, transform:ChildCount() - 1 do order = math.max(order, highest(transform:Child(index))) end
    return order
  end
  return highest(object(target):GetTransform())
end

--- The switched-on controls that a tap on their centre would reach.
game.controls = Runner.Controls
--- Where any of the texts, or a session key of the game connection, stands in the clear in the log or the profile.
game.logged_count = Runner.LoggedCount
game.logged_since = Runner.LoggedSince
game.secrets_in_the_clear = Runner.SecretsInTheClear

step("shot", Runner.Shot)

-- Touching

local function point(target)
  return type(target) == "table" and {x = target.x or target[1], y = target.y or target[2]} or Runner.PointOn(object(target))
end

local function pointer(kind, position)
  if kind == "Down" then checks.before_action() end
  Runner.Pointer(kind, position)
  game.advance()
end

step("tap", function(target)
  local position = point(target)
  pointer("Down", position)
  pointer("Up", position)
end)

step("hold", function(target, seconds)
  local position = point(target)
  pointer("Down", position)
  game.advance(seconds)
  pointer("Up", position)
end)

step("drag", function(target, by, frames)
  local from, offset = point(target), point(by)
  local function after(fraction) return {from.x + offset.x * fraction, from.y + offset.y * fraction} end
  frames = frames or 10
  pointer("Down", from)
  for frame = 1, frames do pointer("Move", after(frame / frames)) end
  pointer("Up", after(1))
end)

step("scroll", function(target, notches)
  pointer("Move", point(target))
  Runner.Wheel({0, notches})
  game.advance()
end)

step("key", function(name)
  checks.before_action()
  for _, down in ipairs({true, false}) do
    Runner.Key(#name == 1 and name:byte() or name, down)
    game.advance()
  end
end)

step("type", function(target, text)
  game.tap(target)
  Runner.Type(text)
  game.advance()
end)

--- Waits for the toast, checks that it says `expected`, pictures it as `name` when one is given, and taps it away.
step("close_toast", function(expected, name)
  game.wait_panel("TipsToolPanel")
  assert(game.text("TipsToolPanel/message") == expected, game.text("TipsToolPanel/message"))
  if name then game.shot(name) end
  game.tap({60, 60})
  game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("TipsToolPanel") end, "the toast to go")
end)

--- The texts of the floating tips on the screen, the newest last.
function game.floating_tips()
  local tips, shown = game.find("PopTipsPanel"), {}
  if not tips then return shown end
  for index = 0, tips:GetTransform():ChildCount() - 1 do
    local tip = tips:GetTransform():Child(index):GetGameObject()
    if tip:IsActiveSelf() then shown[#shown + 1] = tip:GetComponent("PopTipsPanelMono").txtContent:GetText() end
  end
  return shown
end

--- Waits for a floating tip and gives the text of the newest.
function game.floating_tip()
  return game.wait(function()
    local tips = game.floating_tips()
    return tips[#tips]
  end, "a floating tip")
end

--- Opens the hub as the sign-in does, and waits until the scene has switched.
step("go_home", function()
  vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
  game.wait_panel("HonJinPanel")
  game.wait(function() return vorda.SwitchSceneHelper.IsDisposed() end, "the way home")
end)

--- Waits until the home base has loaded the part of it that is entered, and the switch of scenes around it has ended.
step("arrive", function(what)
  game.wait(function()
    return not vorda.HonJinGod.Instance():IsLoadingHonjin() and vorda.SwitchSceneHelper.IsDisposed()
  end, what)
end)

--- From the hub through its map into a zone of the inn, by the zone's button on the map ("btnHonjin3" for the shrine),
--- and waits until it has arrived there.
step("open_zone", function(button, topology)
  game.tap("HonJinPanel/btnZones")
  game.wait_panel("HonjinMapPanel")
  game.tap("HonjinMapPanel/" .. button)
  game.wait(function() return vorda.HonJinGod.Instance():CurHonJinScene() == topology end, "the way into " .. button)
  game.arrive("the way into " .. button)
end)

--- Turns the home base's view to an object of its scene, such as a door, and taps it where it stands on the screen.
step("tap_in_home", function(path)
  local manager = vorda.HonJinManager._
  local object = game.find(path)
  manager:LookAt(object:GetTransform():Position().x, 0)
  game.advance(1)
  local spot = manager:ControllerCamera():WorldToScreenPoint(object:GetTransform():Position())
  game.tap({spot.x, spot.y})
end)

--- From the hub's battle button to the chapter map, turned to the chapter at `index` (0 for the first); gives the map.
step("open_chapter", function(index)
  game.tap("HonJinPanel/btnBattle")
  local map = game.wait_panel("BattleMapPanel")
  game.advance(1.5)
  game.tap(map.gridChapter:GetItem(index).btn:Source())
  game.advance(1)
  return map
end)

--- From the chapter map's selected stage to its lineup; gives the lineup.
step("open_lineup", function()
  game.tap("BattleMapPanel/btnLineup")
  local lineup = game.wait_panel("LineupPanel")
  game.advance(0.5)
  return lineup
end)

--- Waits until the battle and its loading have gone and the chapter map that it was started from is back; gives the
--- map.
step("back_on_map", function()
  local ui = vorda.CBGameUIManager.Instance()
  game.wait(function()
    return ui:GetPanel("BattleMapPanel") and not ui:GetPanel("StageLoadingPanel") and not ui:GetPanel("BattlePanel")
  end, "the way back to the map", 30)
  game.advance(1)
  return ui:GetPanel("BattleMapPanel")
end)

--- Opens a star chest of the chapter map and closes its reward, picturing the reward as `name` when one is given.
step("claim_chest", function(chest, name)
  game.tap(chest.btnClick:Source())
  game.wait_panel("RewardPanel")
  game.wait(function() return chest.reward.state == vorda.RewardState.Got end, "the chest to be opened")
  game.advance(1)
  if name then game.shot(name) end
  game.tap("RewardPanel/btnOk")
  game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("RewardPanel") end, "the reward to close")
end)

--- From the lineup's ready button into the battle, answering the question about empty assist slots when it comes.
--- Gives the battle panel.
step("ready_for_battle", function()
  local ui = vorda.CBGameUIManager.Instance()
  game.tap("LineupPanel/btnReady")
  game.wait(function() return ui:GetPanel("DialogPanel") or ui:GetPanel("StageLoadingPanel") end, "the start")
  if ui:GetPanel("DialogPanel") then
    game.wait_panel("DialogPanel")
    game.tap("DialogPanel/btnOk")
  end
  return game.wait_panel("BattlePanel", 30)
end)

--- Taps the first block on the battle's bar that can be cast; false when there is none.
step("tap_a_block", function()
  for _, cell in ipairs(vorda.FestraEngine.minecraft:ActionList()) do
    if cell:Valid() then
      game.tap(cell.targetUI:Source())
      return true
    end
  end
  return false
end)

--- Casts a block every 0.3 s until the stage is over, and gives the stage.
step("cast_until_over", function(patience)
  local stage = vorda.StageManager.Instance()
  game.wait(function()
    game.tap_a_block()
    game.advance(0.3)
    return stage:Finished()
  end, "the stage to end", patience or 180)
  return stage
end)

--- Closes what the result screen opens over itself: the player's level-up and the favor notice. Returns the name of
--- the one closed, if any.
step("close_result_notice", function()
  local ui = vorda.CBGameUIManager.Instance()
  if ui:GetPanel("PlayerLevelUpPanel") and game.find("PlayerLevelUpPanel/anyClickClose") then
    game.tap("PlayerLevelUpPanel/anyClickClose")
    return "PlayerLevelUpPanel"
  end
  if ui:GetPanel("HeroFavorLvUpNotificationPanel") and game.find("HeroFavorLvUpNotificationPanel/btnBlank") then
    game.tap("HeroFavorLvUpNotificationPanel/btnBlank")
    return "HeroFavorLvUpNotificationPanel"
  end
end)

--- Takes what greets the player in the hub, as she would: the day's check-in with its rewards, and the sign-ins and the
--- newly opened functions that the home base shows after it, until the hub is quiet.
step("close_greetings", function()
  local ui = vorda.CBGameUIManager.Instance()
  local quiet = 0
  game.wait(function()
    game.advance(0.5)
    if ui:GetPanel("PlayerNetWorkBusying") then
      quiet = 0
    elseif game.find("RewardPanel/btnOk") then
      game.advance(1)
      game.tap("RewardPanel/btnOk")
      quiet = 0
    elseif game.find("DailyCheckinPanel/btnOK") then
      game.tap("DailyCheckinPanel/btnOK")
      quiet = 0
    elseif game.find("ActivityPanel/btnClose") then
      game.tap("ActivityPanel/btnClose")
      quiet = 0
    elseif game.find("UnlockPanel/btnBlank") then
      game.advance(1)
      -- Anywhere around the card.
      game.tap({60, 60})
      quiet = 0
    else
      quiet = quiet + 1
    end
    return quiet > 4
  end, "the greetings to be over", 120)
end)

--- Fails where the result's heroine, as her pose is drawn, reaches over any of the boxes that `others()` names, or
--- over the top of the screen, which cuts off the top of her head.
local function portrait_clear(others)
  local column = game.find("FinishPanel/portrait/character")
  if not column then return end
  local top = game.bounds(game.find("FinishPanel/portrait"))[4]
  local transform = column:GetTransform()
  for index = 0, transform:ChildCount() - 1 do
    local art = transform:Child(index):GetGameObject():GetComponent("SkeletonGraphic")
    local drawn = art and art:WorldBounds()
    local at = drawn and {drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height}
    assert(not at or at[4] <= top, "the top of the heroine's head is cut off by " .. (at and at[4] - top or 0))
    for name, box in pairs(at and others() or {}) do
      assert(not game.overlap(at, box), "the heroine's portrait lies over " .. name)
    end
  end
end

--- The team's cards on the screen, by name.
local function result_cards()
  local cards = {}
  for card = 0, 5 do
    local shown = game.find("FinishPanel/characterExp/cards/card" .. card)
    if shown then cards["card" .. card] = game.bounds(shown) end
  end
  return cards
end

--- The words of the prompt to tap on, as wide as they are written.
local function result_prompt()
  local label = game.find("FinishPanel/anyClick/_txt_tap_continue")
  if not label then return {} end
  return {["the prompt to tap on"] = game.words(label)}
end

--- Through a battle's result screen: taps past the title and the stars until the exits show, then takes one of them.
--- Pictures of the title and of the exits are named after `name` when one is given; `at_exits` runs before the tap.
--- Fails where the result's heroine stands off her column's middle, or, as her pose is drawn, reaches over the words of
--- the prompt to tap on, or over a card of the team.
step("leave_results", function(name, exit, at_exits)
  local finish = game.wait_panel("FinishPanel", 30)
  game.wait_for("FinishPanel/anyClick", 20)
  if name then game.shot(name .. "_title") end
  game.wait(function()
    if not game.close_result_notice() and game.find("FinishPanel/anyClick") then
      portrait_clear(result_prompt)
      game.tap("FinishPanel/anyClick")
    end
    game.advance(0.2)
    return game.find("FinishPanel/accounts/ButtonGroup/backHome")
  end, "the exits", 30)
  game.advance(0.5)
  while game.close_result_notice() do game.advance(0.5) end
  if name then game.shot(name .. "_exits") end
  local art = finish.characterSpnie
  assert(not art or art:LocalPosition().x == 0, "the result's heroine stands off her column's middle")
  portrait_clear(result_cards)
  if at_exits then at_exits() end
  game.tap("FinishPanel/accounts/ButtonGroup/" .. (exit or "backHome"))
  return finish
end)

-- The game as a whole

game.expect_error = Runner.ExpectError
game.allow_error = Runner.AllowError

step("restart", Runner.Restart)
step("restart_as_new_device", Runner.RestartAsNewDevice)

step("resize", function(width, height)
  vorda.Screen.Resize(width or screen[1], height or screen[2])
  game.advance()
end)

--- The other screens that pictures are taken on, by the ending of their names.
local OTHER_SCREENS = {wide = {2160, 1080}, narrow = {1024, 768}}

--- Pictures what is shown now, then again on each other screen named ("wide" when none is), and gives the journey back
--- its own screen.
step("shots", function(name, ...)
  game.shot(name)
  for _, other in ipairs(select("#", ...) > 0 and {...} or {"wide"}) do
    game.resize(table.unpack(OTHER_SCREENS[other]))
    game.advance(0.5)
    game.shot(name .. "_" .. other)
  end
  game.resize()
  game.advance(0.3)
end)

--- Evaluates Lua among the game's own scripts, whose state is not the journey's.
function game.script(source) return table.unpack(vorda.VordaLua.DoString(source)) end

--- Waits until the start-up scene has brought up the bundles and the scripts and loaded the home scene, and puts the
--- opening movie and the login screen away, for a journey that signs in by name or needs no sign-in. `login.lua` plays the login screens.
step("start_scripts", function()
  game.wait(function() return vorda.UtilNorra.IsSceneName("MainCity") end, "the start-up")
  local ui = vorda.CBGameUIManager.Instance()
  local movie = ui:GetPanel("OPVideoPanel")
  if movie then movie:OnBtnSkipClick() end
  ui:CloseWindow("LoginPanel")
end)

--- Signs in to one of the stand-in's sample accounts by name. The login screen, put away before its loading has ended,
--- would have loaded the home base: that is done here in its place.
step("log_in", function(account)
  game.start_scripts()
  local session, isIn = vorda.PlayerNetWork.Instance(), false
  local user = session:UserData()
  user.username = account
  user.AccessToken = Runner.IssueToken(account)
  Runner.ChooseStandIn()
  session:LoginByUserData(false, function() isIn = true end, nil, nil)
  game.wait(function() return isIn end, "the login")
  vorda.HonJinGod.Instance():LoadInstance()
  checks.before_action()
  game.advance(0.2)
end)

--- Taps through the story on the story panel until it is over, choosing the first answer of each choice, naming the
--- player `name` if she is asked, tapping highlighted spots, and closing cards and night talks.
step("read_story", function(name)
  local ui = vorda.CBGameUIManager.Instance()
  game.wait(function()
    if not ui:GetPanel("StoryPanel") and not ui:GetPanel("StoryLoadingPanel") then return true end
    local naming = ui:GetPanel("NamePanel")
    if ui:GetPanel("PlayerNetWorkBusying") then
      -- The answer comes first.
    elseif naming then
      game.advance(0.5)
      game.type("NamePanel/inputName", name or "Hana")
      game.tap("NamePanel/btnOK")
      game.wait(function() return not ui:GetPanel("NamePanel") end, "the name to be taken")
    elseif game.find("StoryPanel/branchStory/branch/Viewport/Content") then
      game.tap(game.find("StoryPanel/Content"):GetTransform():Child(0):GetGameObject())
    elseif ui:GetPanel("NightTalkPanel") then
      game.tap({60, 60})
    elseif game.find("StoryPanel/clickImage") then
      game.tap("StoryPanel/clickImage")
    elseif game.find("StoryPanel/firstShow") then
      game.tap({60, 60})
    elseif game.find("StoryPanel/anyClickTalk") then
      game.tap("StoryPanel/anyClickTalk")
    end
    game.advance(0.3)
  end, "the end of the story", 120)
end)

-- The first hour

--- The next tap of a story, if one is up: a night talk, the first answer of a choice, a highlighted spot or the next
--- line. False when no story waits for a tap. `on_line`, when given, is handed the story panel before each line.
step("story_tap", function(on_line)
  local ui = vorda.CBGameUIManager.Instance()
  if not ui then return false end
  if on_line and ui:GetPanel("StoryPanel") then on_line(ui:GetPanel("StoryPanel")) end
  if ui:GetPanel("NightTalkPanel") then
    game.tap({60, 60})
  elseif game.find("StoryPanel/branchStory/branch/Viewport/Content") then
    game.tap(game.find("StoryPanel/Content"):GetTransform():Child(0):GetGameObject())
  elseif game.find("StoryPanel/clickImage") then
    game.tap("StoryPanel/clickImage")
  elseif game.find("StoryPanel/anyClickTalk") then
    game.tap("StoryPanel/anyClickTalk")
  else
    return false
  end
  return true
end)

--- Where the guide's ring stands on the screen: the middle of what it points at, in the world or on a screen.
local function ring()
  local ui = vorda.CBGameUIManager.Instance()
  local corners = game.find("GuidePanel/lightCircleTrans"):GetComponent("RectTransform"):WorldCorners()
  local low = ui:UICamera():WorldToScreenPoint(corners[1])
  local high = ui:UICamera():WorldToScreenPoint(corners[3])
  return {(low.x + high.x) / 2, (low.y + high.y) / 2}
end

--- One tap of a player who follows the guide: on the ring, on its pictures, through a story or a result, or on the
--- answer to a question. False when there is nothing of the kind on screen.
local function guided_tap(on_line)
  if vorda.CBGameUIManager.Instance():GetPanel("StoryPanel") then return game.story_tap(on_line) end
  if game.close_result_notice() then return true end
  if game.find("GuidePanel/btnCloseGuideImage") then
    game.tap("GuidePanel/btnCloseGuideImage")
  elseif game.find("GuidePanel/lightCircleTrans") then
    game.advance(0.5) -- the ring settles on what it points at, or goes while a notice comes over the screen
    if game.find("GuidePanel/lightCircleTrans") then game.tap(ring()) end
  elseif game.find("DialogPanel/btnOk") then
    game.tap("DialogPanel/btnOk")
  elseif game.find("FinishPanel/anyClick") then
    game.tap("FinishPanel/anyClick")
  else
    return false
  end
  return true
end

--- Follows the guide until `done` holds. `at_step`, when given, is called once for each sub-step whose ring is up,
--- with the step's row; `on_line` is handed the story panel before each line of a story.
step("follow_guide", function(done, what, at_step, on_line, patience)
  local guide, seen = vorda.GuideManager, {}
  game.wait(function()
    if done() then return true end
    local row = guide.IsShowing() and guide.CurrentGuideConf()
    if at_step and row and not seen[row.ID] and game.find("GuidePanel/lightCircleTrans") then
      game.advance(0.5)
      -- A notice may have come over the screen in the meantime, which puts the guide away until it is closed.
      if guide.IsShowing() and game.find("GuidePanel/lightCircleTrans") then
        seen[row.ID] = true
        at_step(row)
      end
    end
    guided_tap(on_line)
    game.advance(0.3)
  end, what, patience or 180)
end)

--- Whether a battle is on screen and loaded.
function game.in_battle()
  local engine = vorda.FestraEngine.gameEngineBehaviour
  return vorda.CBGameUIManager.Instance():GetPanel("BattlePanel") and engine and engine:gameLoaded()
end

--- Taps the blocks in turn until the stage ends, checks that it was won, and waits for its result screen; gives the
--- stage.
local turn = 0
step("win", function()
  local stage = vorda.StageManager.Instance()
  game.wait(function()
    local cells = {}
    for _, cell in ipairs(vorda.FestraEngine.minecraft:ActionList()) do
      if cell:Valid() then cells[#cells + 1] = cell end
    end
    if #cells > 0 then
      turn = turn + 1
      pcall(game.tap, cells[turn % #cells + 1].targetUI:Source())
    end
    game.advance(0.3)
    return stage:Finished()
  end, "the stage to end", 240)
  assert(stage:GetStageStatus().success, "won")
  game.wait_for("FinishPanel/anyClick", 30)
  return stage
end)

--- A new device's first start, by taps: through the opening story to the login screen, past the notice and the terms
--- with a new account, the server, and the second part of the story, where she is named `name`, until the hub and its
--- guide are up. `at_login`, when given, is called on the login screen before the notice is closed.
step("sign_up", function(name, at_login)
  local ui = function() return vorda.CBGameUIManager.Instance() end
  game.wait(function()
    if ui() and ui():GetPanel("LoginPanel") and game.find("NoticePanel/btnClose") then return true end
    if game.find("OPVideoPanel/btnSkip") then game.tap("OPVideoPanel/btnSkip") end
    game.story_tap()
    game.advance(0.3)
  end, "the login screen", 120)
  if at_login then at_login() end
  game.tap("NoticePanel/btnClose")
  game.tap(game.wait_for("LoginPanel/btnJPAccept"))
  game.wait_gone("LoginPanel/rtfmJPLicense")
  game.tap("LoginPanel/BtnJapanTouchStartGame")
  game.wait_panel("ServerPanel")
  game.tap("ServerPanel/btnStartGame")
  game.wait_panel("StoryPanel", 30)
  game.read_story(name)
  game.wait_panel("HonJinPanel", 30)
  game.wait_panel("GuidePanel", 30)
end)

-- Taps that are lost

--- What a tap can change on the screen: the open panels, the objects shown in them, their words and pictures and the
--- toggles that are on, each by the names of its parent and itself, in no order, since a list may put its cells in
--- another order under it without showing otherwise.
local function screen_state()
  local parts = {}
  local function walk(transform, parent)
    local object = transform:GetGameObject()
    if not object:IsActiveSelf() then return end
    -- The outing's heroine says her lines at the table by the clock, and a tap on the stage that is chosen already
    -- leaves them be.
    if parent == "Heroinfo" and object:Name() == "bubble" then return end
    -- A resting chibi shows her idle motion, a heart or a note over her head, every few seconds by her tree's clock.
    if object:Name():find("Effect/Motion/", 1, true) == 1 then return end
    -- A group faded out shows nothing of what it holds.
    local group = object:GetComponent("CanvasGroup")
    if group and group.alpha < 0.01 then return end
    local name = parent .. "/" .. object:Name()
    parts[#parts + 1] = name
    local label = object:GetComponent("Text")
    if label then
      -- A line that is being written reads in full from its first letter, and shows only what has been written.
      local written = math.min(label:MaxVisibleCharacters(), label:CharacterCount())
      local unwritten = written < label:CharacterCount() and (" up to letter " .. written) or ""
      parts[#parts + 1] = name .. " reads " .. label:GetText() .. unwritten
    end
    local image = object:GetComponent("Image")
    local sprite = image and image:GetSprite()
    if sprite then parts[#parts + 1] = name .. " shows " .. sprite:Name() end
    local toggle = object:GetComponent("Toggle")
    if toggle then parts[#parts + 1] = name .. (toggle:IsOn() and " is on" or " is off") end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index), object:Name()) end
  end
  for _, panel in ipairs(vorda.CBGameUIManager.Instance():GetActivePanels()) do
    -- The hub's banner turns its pages by the clock.
    if panel:Name() == "BannerPanel" then
      parts[#parts + 1] = "/BannerPanel"
    else
      walk(panel:Source():GetTransform(), "")
    end
  end
  table.sort(parts)
  return table.concat(parts, "\n")
end

--- The first dozen lines of what the later screen state shows and the earlier did not, and of what it no longer shows.
local function state_change(before, after)
  local left, changes = {}, {}
  for line in before:gmatch("[^\n]+") do left[line] = (left[line] or 0) + 1 end
  for line in after:gmatch("[^\n]+") do
    if (left[line] or 0) > 0 then left[line] = left[line] - 1 else changes[#changes + 1] = "  shown: " .. line end
  end
  for line, count in pairs(left) do
    if count > 0 then changes[#changes + 1] = "  gone: " .. line end
  end
  table.sort(changes)
  return table.concat(changes, "\n", 1, math.min(#changes, 12))
end

--- Lets what a tap began come to rest: the screen's animations, a switch of scenes, and the answer to a request.
local function settle_after_tap()
  game.advance(0.8)
  game.wait(function()
    local god = vorda.HonJinGod.Instance()
    return vorda.SwitchSceneHelper.IsDisposed() and not (god and god:IsLoadingHonjin())
      and not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying")
  end, "the screen to settle after a tap")
end

--- The screens that let a tap on their controls go for a while, as they are made to, while they change or after a
--- press, or whose tap does then what they do not show, each with what tells that it does so now, by its panel's name.
local CHANGING = {
  -- The heroines' tabs wait until the fan has folded and opened again on the tab before.
  IllustratedHeroListPanel = function(panel) return panel.isAction end,
  -- The invitation of a tryst is disarmed for a moment after each press.
  ShakeStrangerPanel = function(panel) return not panel.isCanClick end,
  -- The wanted board's rows let a tap go while its cards turn.
  WantedPanel = function(panel) return not panel.canTouch end,
  -- The main story's ring of chapters lets a press go while it turns, or springs back from a drag too short.
  StoryReviewPanel = function(panel)
    local ring = panel._mainStoryPanel and panel._mainStoryPanel:GetGameObject():GetComponent("DragMoveTool")
    return ring ~= nil and ring.isAutoMoving
  end,
  -- With her story's words hidden, a tap still pages on through a line of several pages, where nothing shows it.
  StoryPanel = function(panel) return panel.btnCancelHideUI:GetGameObject():IsActiveSelf() end,
  -- Once the stage is over, the battle's screen lets a tap go until its result comes up by itself.
  BattlePanel = function() return vorda.StageManager.HasInstance() and vorda.StageManager.Instance():Finished() end,
  -- A small step's animation on the star-up tab ends by drawing the tab anew, which closes what a tap opened meanwhile.
  CardStarUp = function(panel) return panel.behaviour:HasRunningRoutine() end,
  -- An enhancement that raised the weapon's level shows its level-up display a moment after its answer, over one that
  -- a tap closed meanwhile.
  EquipEnhancePanel = function(panel) return panel:IsLevelUpComing() end,
  -- The chapter map's story line lets a turn go while its carousel moves, as it springs back once filled; and while the
  -- map goes back from the stages to the chapters, its way back goes back to them again, which shows nothing new.
  BattleMapPanel = function(panel)
    local carousel = panel:Source():GetComponent("DragMoveTool")
    return panel.isTweening or (carousel ~= nil and carousel.isAutoMoving)
  end,
}

--- Whether an open screen is changing, and lets a tap on its controls go.
local function changing_screen()
  for _, panel in ipairs(vorda.CBGameUIManager.Instance():GetActivePanels()) do
    local changing = CHANGING[panel:Name()]
    if changing and changing(panel) then return true end
  end
  return false
end

--- Taps the target and lets the screen come to rest. Where that changed nothing on it, and nothing changes on it while
--- it is left for 3 s more, as a floating tip fades or a line that she speaks ends, taps the same point again, and
--- fails where the second tap changes what the first did not: a control that answers only a second tap. A first tap on
--- a screen that was changing and let it go, by the table `CHANGING`, proves nothing; nor does one let go on something
--- else than it pressed, or one during whose press the screen changed, or a second that touches something else than the
--- first, as where a list still springing back or coasting after a drag has brought a row under the point, or taken one
--- away. Gives whether the first tap changed the screen. `what` names the target in the failure, where it is a point.
--- The balances that come back with time, stamina, the arena's tickets and the like: each comes back by a push of its
--- own, which redraws the screens that list items, as the bag does. The store keeps the chances to poke her (item 9)
--- apart, where the count of items does not read them.
local COME_BACK = {4, 5, 7, 19}
local function balances_that_come_back()
  local store, counts = vorda.PlayerResources.Instance(), {}
  for _, id in ipairs(COME_BACK) do counts[#counts + 1] = store:GetItemCount(id) end
  counts[#counts + 1] = store.pokeCount
  return table.concat(counts, " ")
end

--- The words that tell the time by the heartbeat's clock, which steps on by itself with each heartbeat: the friends'
--- times offline and the time a mail has left. A tap that draws them again after a heartbeat may show them a step on,
--- which is none of its doing.
local TOLD_BY_HEARTBEAT = {"/txtOnline reads ", "detailInfo/txtRemainTime reads "}
local function without_heartbeat_words(state)
  local lines = {}
  for line in state:gmatch("[^\n]+") do
    local told = false
    for _, words in ipairs(TOLD_BY_HEARTBEAT) do told = told or line:find(words, 1, true) ~= nil end
    if not told then lines[#lines + 1] = line end
  end
  return table.concat(lines, "\n")
end

function game.expect_first_tap(target, what)
  local at = point(target)
  local before = screen_state()
  local touched, changing = Runner.TouchedAt(at), changing_screen()
  local heartbeat = vorda.PlayerResources.Instance():UpdateServerTime()
  lastStep = "tap"
  pointer("Down", at)
  -- A list still coasting under the finger may carry the button away before it is let go, which is no tap of it.
  local carried = Runner.TouchedAt(at) ~= touched
  -- What the screen shows while the finger is down: changed by the press, or by what an earlier touch began, as a
  -- list that folds away, the tap may undo that change and leave the screen as it was before, having done something.
  local pressed = screen_state()
  pointer("Up", at)
  settle_after_tap()
  if screen_state() ~= before then return true end
  if changing or carried or pressed ~= before then return false end
  -- The hub's banner lets a tap go while it turns to its next page, as its carousel is made to.
  local name = type(target) == "string" and target or what or ""
  if name:find("BannerPanel/", 1, true) then return false end
  -- A story on auto play goes on by itself under whatever is over it, as the backlog is.
  if vorda.CBGameUIManager.Instance():GetPanel("StoryPanel") and vorda.CStoryModel.Instance().IsAuto then return false end
  for _ = 1, 6 do
    game.advance(0.5)
    if screen_state() ~= before then return false end
  end
  if Runner.TouchedAt(at) ~= touched then return false end
  local balances = balances_that_come_back()
  game.tap(at)
  settle_after_tap()
  local after = screen_state()
  if vorda.PlayerResources.Instance():UpdateServerTime() ~= heartbeat then
    before, after = without_heartbeat_words(before), without_heartbeat_words(after)
  end
  -- A balance that came back meanwhile redrew what it redraws, which cannot be told from what the tap did.
  if after ~= before and balances_that_come_back() == balances then
    if name == "" then name = ("the point %.0f, %.0f"):format(at.x, at.y) end
    error("A tap on " .. name .. " changed nothing, and a second tap there did:\n" .. state_change(before, after) ..
          "\n" .. game.whereabouts(), 2)
  end
  return false
end

-- Roads that end

--- What the player sees, as far as telling one screen from another goes: the open panels and the controls.
local function look()
  local parts = {}
  for _, panel in ipairs(vorda.CBGameUIManager.Instance():GetActivePanels()) do parts[#parts + 1] = panel:Name() end
  parts[#parts + 1] = "|"
  for _, control in ipairs(game.controls()) do parts[#parts + 1] = control.object:Path() end
  return table.concat(parts, ";")
end

--- Runs frames until the condition gives a value, and gives it; false once `patience` seconds have passed without.
local function within(patience, condition)
  local deadline = vorda.Time.RealNow() + patience
  local value = condition()
  while not value and vorda.Time.RealNow() <= deadline do
    game.advance()
    value = condition()
  end
  return value or false
end

--- Whether anything on the screen answers a tap: a control, or the tutorial's ring, which may point into the scene.
local function answers_a_tap()
  return #game.controls() > 0 or game.find("GuidePanel/lightCircleTrans") ~= nil
end

--- Fails on a stuck screen: one on which no control answers a tap and the back key does nothing. A screen on its way,
--- behind a fade or a load, has `patience` seconds to bring a control, and the key as long to change what is shown.
function game.expect_not_stuck(patience)
  patience = patience or DEFAULT_PATIENCE
  if within(patience, answers_a_tap) then return end
  local before = look()
  game.key("Escape")
  local moved = within(patience, function() return answers_a_tap() or look() ~= before end)
  if not moved then error("A stuck screen: no control answers a tap, and the back key does nothing\n" .. look(), 2) end
end

--- The panels that stand beside the home base's window rather than over it: its banner, the note of its tasks, the
--- floating tips and the tutorial's guide.
local BESIDE_THE_WINDOW = {BannerPanel = true, TaskNotifyPanel = true, PopTipsPanel = true, GuidePanel = true}

--- The name of the window of the part of the home base that is shown, where nothing but what stands beside it is open
--- over it and no switch of scenes is under way; nil elsewhere.
local function bare_home_window()
  local god, ui = vorda.HonJinGod.Instance(), vorda.CBGameUIManager.Instance()
  if not (ui and vorda.HonJinManager._ and god and not god:IsLoadingHonjin() and vorda.SwitchSceneHelper.IsDisposed()) then
    return nil
  end
  local window = god:GetCurrentHonjinWindowName()
  if not window then return nil end
  for _, panel in ipairs(ui:GetActivePanels()) do
    if panel:Name() ~= window and not BESIDE_THE_WINDOW[panel:Name()] then return nil end
  end
  return window
end

--- Why the window's ways do not answer taps: it is not open, or a way that it shows is out of a finger's reach. Nil when
--- they answer. While the tutorial's guide is up it holds the taps, and only the window needs to be open.
local function unanswering_ways(window)
  local panel = vorda.CBGameUIManager.Instance():GetPanel(window)
  if not (panel and panel:IsActive()) then return "the window " .. window .. " is not open" end
  if vorda.CBGameUIManager.Instance():GetPanel("GuidePanel") then return nil end
  local reached = {}
  for _, control in ipairs(game.controls()) do reached[control.object:Path()] = true end
  local ways, missing = 0, {}
  local function walk(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    local button = object:GetComponent("Button")
    if button and button:IsInteractable() then
      ways = ways + 1
      if not reached[object:Path()] then missing[#missing + 1] = object:Name() end
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(panel:Source():GetTransform())
  if ways == 0 then return "the window " .. window .. " shows no way" end
  if #missing > 0 then return "no tap reaches " .. table.concat(missing, ", ") .. " of " .. window end
  return nil
end

--- Where the home base is back with nothing over its window, fails unless the window is open and every way that it
--- shows answers a tap, once the screens on their way have had `patience` seconds to settle. Gives the window's name
--- where the home base was back, and false elsewhere.
function game.expect_home_ways(patience)
  local window = bare_home_window()
  if not window then return false end
  local why
  local settled = within(patience or 3, function()
    window = bare_home_window()
    why = window and unanswering_ways(window)
    return not why
  end)
  if not settled then error("Back on the home base, " .. why .. "\n" .. game.whereabouts(), 2) end
  return window or false
end

-- The store and the stand-in

local function count(list)
  local n = 0
  for _ in pairs(list) do n = n + 1 end
  return n
end

--- Not a balance, which the store keeps as a number, nor a look, which it unlocks.
local function is_stack(itemID)
  return itemID > 99 and vorda.ItemConfig._():GetData(itemID).ItemType ~= vorda.ItemType.GOODS_TYPE_PAINTING
end

--- Fails on the first thing that the store holds otherwise than the stand-in keeps it.
step("expect_store_to_match_account", function()
  local store, account = vorda.PlayerResources.Instance(), Runner.StoredAccount()
  assert(store:PlayerLevel() == account.Level and store:PlayerName() == account.UserName, "the profile")
  for _, hero in ipairs(account.Heros.HeroDatas) do
    local held = store:GetHero(hero.HeroID)
    assert(held and held.FavorLevel == hero.FavorLevel, "heroine " .. hero.HeroID)
    assert(held:UnlockSpa() == hero.UnlockBathrobe, "the spa of heroine " .. hero.HeroID)
  end
  local icons, kept = {}, {}
  for i = 1, #store.UnlockIcon do icons[store.UnlockIcon[i]] = true end
  for _, icon in ipairs(account.UnlockIcon) do kept[icon] = true end
  for icon in pairs(kept) do assert(icons[icon], "head icon " .. icon) end
  assert(count(icons) == count(kept), "the number of head icons")
  for _, item in ipairs(account.Items) do
    local skin = item.Count > 0 and not is_stack(item.ItemID) and vorda.SkinConfig._():GetData(item.ItemID)
    local heroine = skin and store:GetHero(skin.HeroID)
    if heroine then assert(heroine:HasSkin(skin.ID), "outfit " .. skin.ID) end
  end
  assert(count(store:CardList()) == count(account.Cards), "the number of cards")
  for _, card in ipairs(account.Cards) do
    local held = store:GetCard(card.CardUID)
    assert(held and held.Level == card.CardLevel and held.StarLevel == card.CardStar, "card " .. card.CardUID)
    local worn = card.CardEquip[1] or 0
    assert((held.Weapon and held.Weapon.InstanceID or 0) == worn, "the weapon of card " .. card.CardUID)
  end
  assert(count(store:WeaponList()) == count(account.Equips), "the number of weapons")
  for _, weapon in ipairs(account.Equips) do
    local held = store:GetWeapon(weapon.EquipUID)
    assert(held and held.CardUID == weapon.CardUID, "the wearer of weapon " .. weapon.EquipUID)
  end
  for _, item in ipairs(account.Items) do
    if is_stack(item.ItemID) then assert(store:GetItemCount(item.ItemID) == item.Count, "item " .. item.ItemID) end
  end
  for _, stage in ipairs(account.Stages) do
    assert(store:IsStagePassed(stage.StageID), "stage " .. stage.StageID)
  end
end)

-- What a screen shows as gained, against what the account gained

--- A card counts one for each the player owns of it; anything else counts as the store and the stand-in count it.
local function is_card(itemID)
  local row = vorda.ItemConfig._():GetData(itemID)
  return row and row.ItemType == vorda.ItemType.GOODS_TYPE_CARD
end

--- What the stand-in keeps of each item for the player who is logged in.
local function account_holdings(account)
  local held = {}
  local function add(id, n) held[id] = (held[id] or 0) + n end
  for _, item in ipairs(account.Items) do add(item.ItemID, item.Count) end
  for _, card in ipairs(account.Cards) do add(card.CardID, 1) end
  for _, weapon in ipairs(account.Equips) do add(weapon.EquipID, 1) end
  for _, gem in ipairs(account.Gems) do add(gem.GemID, gem.Count) end
  return held
end

--- What the store holds of each of the items.
local function store_holdings(ids)
  local store, held = vorda.PlayerResources.Instance(), {}
  local cards = {}
  for _, card in pairs(store:CardList()) do cards[card.config.CardId] = (cards[card.config.CardId] or 0) + 1 end
  for id in pairs(ids) do held[id] = is_card(id) and (cards[id] or 0) or store:GetItemCount(id) end
  for id, n in pairs(cards) do held[id] = n end
  return held
end

--- The balances that the heartbeat brings back one at a time, up to the player's most, each with the store's time of
--- the next to come, the limit that is the most, and the stand-in's wait between two: the stamina and the arena's
--- tickets.
local RETURNS = {
  [4] = {next = "StaminaTicketNextTime", most = "MaxStamina", wait = 5 * 60},
  [7] = {next = "PvPTicketNextTime", most = "MaxPvP", wait = 30 * 60},
}

--- When the next of each balance of `RETURNS` comes back, as the store was told: 0 while none is owed.
local function returns_due(store)
  local due = {}
  for id, returns in pairs(RETURNS) do due[id] = store[returns.next] end
  return due
end

--- Taps a draw's reveal on through each card it presents, to the grid of all it drew, and lets that settle.
function game.reveal_to_the_end()
  while game.find("LotteryGetPanel/chouka/btnNext") do
    game.tap("LotteryGetPanel/chouka/btnNext")
    game.advance(0.6)
  end
  game.wait_for("LotteryGetPanel/finish/btnOK")
  game.advance(0.5)
end

--- From an open card window, goes through the breakthrough tab's question to the skill upgrade; gives the card's
--- instance id, its block skill and that skill's level before the advance.
function game.open_skill_upgrade(window)
  local store = vorda.PlayerResources.Instance()
  local card = window:card().instanceID
  local square = store:GetCard(card).config.squareskillid
  local level = store:GetCard(card):GetSkillLevel(square)
  game.tap("GrowRoadDetailPanel/tab1")
  game.wait_panel("CardBreakOut")
  game.advance(0.5)
  game.tap("CardBreakOut/btnConfirm")
  game.wait_panel("CardSkillUpgrade")
  game.advance(0.5)
  return card, square, level
end

--- Opens the gacha from the home base on the moon pool's page, and gives the gacha's panel.
function game.open_moon_pool()
  game.tap("HonJinPanel/btnLottery")
  local panel = game.wait_panel("LotteryPanel")
  game.advance(1)
  game.tap("LotteryPanel/pages/page2")
  game.advance(0.5)
  return panel
end

--- Taps a draw's reveal through to its grid and closes it; gives what the draw changed of the holdings: `spent`
--- (`{[item] = count}`) taken away and one of each card drawn added.
function game.finish_draw(reveal, spent)
  game.reveal_to_the_end()
  local gained = {}
  for id, count in pairs(spent) do gained[id] = -count end
  for _, entry in ipairs(reveal._itemList.LotteryDatas) do gained[entry.ItemID] = (gained[entry.ItemID] or 0) + 1 end
  game.tap("LotteryGetPanel/finish/btnOK")
  game.wait_gone("LotteryGetPanel/finish/btnOK")
  return gained
end

--- What the player holds of each item, as the stand-in keeps it and as the store does: `{account = {[item] = count},
--- store = {...}}`, with what shop offers she has bought and when each balance that comes back is due. Nil while she
--- is not logged in.
function game.holdings()
  local store = vorda.PlayerResources.Instance()
  if not store or not store._hasLogin then return nil end
  local found, account = pcall(Runner.StoredAccount)
  if not found then return nil end
  local held, bought = account_holdings(account), {}
  for _, purchase in ipairs(account.Shops) do bought[purchase.ShopID] = purchase.BuyCount end
  return {account = held, store = store_holdings(held), bought = bought, due = returns_due(store)}
end

--- Fails unless what the stand-in keeps of each item, and what the store holds, changed from the holdings `before` by
--- `change` (`{[item] = count}`), and nothing else changed.
function game.expect_changed(before, change)
  local now = game.holdings()
  for _, side in ipairs({"account", "store"}) do
    local ids = {}
    for id in pairs(before[side]) do ids[id] = true end
    for id in pairs(now[side]) do ids[id] = true end
    for id in pairs(ids) do
      local changed = (now[side][id] or 0) - (before[side][id] or 0)
      assert(changed == (change[id] or 0),
             "the " .. side .. "'s " .. id .. " changed by " .. changed .. " where " .. (change[id] or 0) .. " was due")
    end
  end
end

--- The items that the widgets at or below the object show, added up by item, as `{[item] = count}`: an item's widget
--- is named after its item, and shows its count when that is above one.
local function shown_items(root, shown)
  local function walk(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    local itemID = object:GetComponent("CGoodBase") and tonumber(object:Name():match("%-Item%-(%d+)$"))
    if itemID then
      local number = game.find(object:Path() .. "/numbg/txtNum")
      local count = number and tonumber(number:GetComponent("Text"):GetText()) or 1
      shown[itemID] = (shown[itemID] or 0) + count
      return
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(root:GetTransform())
  return shown
end

--- The item whose small icon a picture shows.
local function item_of_icon(image)
  local sprite = image:GetSprite()
  if not sprite then return nil end
  for _, row in ipairs(vorda.ItemConfig._():GetDataList()) do
    if row:SmallIcon():match("[^/]+$") == sprite:Name() then return row.ItemID end
  end
end

--- The rewards of the star conditions met for the first time, which the result screen showed under them: each by its
--- item's small icon and its count.
local function star_gifts(finish, shown)
  for _, challenge in ipairs(finish.chanllegeList or {}) do
    for slot = 1, 3 do
      local place = challenge:GetTransform():Find("itemList/transGift" .. slot)
      for index = 0, (place and place:ChildCount() or 0) - 1 do
        local gift = place:Child(index)
        local itemID = item_of_icon(gift:GetGameObject():GetComponent("Image"))
        local count = gift:Find("txtGiftCount")
        assert(itemID, "the result screen shows a star's reward whose icon is no item's")
        shown[itemID] = (shown[itemID] or 0) + tonumber(count:GetGameObject():GetComponent("Text"):GetText())
      end
    end
  end
  return shown
end

--- The cards that the gacha's last screen lines up, each as the card of its cell.
local function drawn_cards(reveal, shown)
  for _, cell in ipairs(reveal.cardViewList:GetItemList()) do
    if cell:HasData() and cell:Source():IsActiveInHierarchy() then
      shown[cell:Data().ItemID] = (shown[cell:Data().ItemID] or 0) + 1
    end
  end
  return shown
end

--- The reward screens that show what the player has just gained, each with the items that it shows, as
--- `{[name] = {[item] = count}}`: the reward popup; the result screen once its exits are up, its drops, its
--- first-clear rewards and the rewards of its new stars; and the gacha's line of the cards drawn.
local function reward_screens()
  local ui, screens = vorda.CBGameUIManager.Instance(), {}
  if not ui then return screens end
  local popup = ui:GetPanel("RewardPanel")
  if popup and popup:HasShow() then screens.RewardPanel = shown_items(game.find("RewardPanel/girdItem"), {}) end
  local finish = ui:GetPanel("FinishPanel")
  if finish and game.find("FinishPanel/accounts/ButtonGroup/backHome") then
    screens.FinishPanel = star_gifts(finish, shown_items(game.find("FinishPanel/accounts"), {}))
  end
  local reveal = ui:GetPanel("LotteryGetPanel")
  if reveal and game.find("LotteryGetPanel/finish/btnOK") then screens.LotteryGetPanel = drawn_cards(reveal, {}) end
  return screens
end

--- Whether an item's gain must be shown where a reward screen is up: a stack, a card, a weapon, diamonds or gold; not
--- a balance that comes and goes by itself, as stamina and experience do, nor a look.
local DIAMONDS, GOLD = 1, 2
local function must_show(itemID) return itemID == DIAMONDS or itemID == GOLD or is_stack(itemID) end

local function change(before, after, id) return (after[id] or 0) - (before[id] or 0) end

--- What the shop's purchases made from the holdings `before` to those `now` cost, by item, as the stand-in prices
--- each in turn: a pack bought with the very item that it gives gains less than it brings.
local function paid(before, now)
  local spent = {}
  for id, count in pairs(now.bought) do
    local offer = vorda.StoreConfig._():GetData(id)
    for nth = (before.bought[id] or 0) + 1, offer and count or 0 do
      local step = offer.PriceChange and vorda.PriceChangeConfig._():GetPrice(id, nth)
      local currency = step and step.NeedItemID or offer._currencyId
      spent[currency] = (spent[currency] or 0) + (step and step.NeedCount or offer._currencyCount)
    end
  end
  return spent
end

--- How many of a balance of `RETURNS` the heartbeat may have brought back to a side since the holdings `before`: one
--- when the next was due and one more for each wait since, but never more than the side then held short of the most,
--- with what was paid of it since: the heartbeat brings nothing back beyond the most, however long the mark is old.
local function came_back(before, side, id, spent)
  local due, returns = before.due[id], RETURNS[id]
  local now = vorda.PlayerResources.Instance():UpdateServerTime()
  if not returns or not due or due == 0 or now < due then return 0 end
  local short = Runner.StoredAccount().Limits[returns.most] - (before[side][id] or 0) + (spent[id] or 0)
  return math.max(0, math.min(1 + (now - due) // returns.wait, short))
end

--- What each side spent between the marks from `older` up to the newest (`marks` newest first), beyond the shop's
--- purchases: each fall of a count from one mark to the next that the purchases between do not explain, as a study
--- paid with the very item that a reward paid just before gives.
local function spent_between(marks, older)
  local spent = {account = {}, store = {}}
  for k = older, 2, -1 do
    local bought = paid(marks[k], marks[k - 1])
    for _, side in ipairs({"account", "store"}) do
      for id, n in pairs(marks[k][side]) do
        local fell = n - (marks[k - 1][side][id] or 0) - (bought[id] or 0)
        if fell > 0 then spent[side][id] = (spent[side][id] or 0) + fell end
      end
    end
  end
  return spent
end

--- Where the items shown disagree with what the account gained from the holdings `before` to those `now`: a line that
--- says how, or nil where they agree. `whole` asks too that every gain that must show is shown. A balance that came
--- back by itself meanwhile has gained what the screen shows and what came back. `between` (by side) is what was
--- spent between later marks, which a gain since `before` has paid for.
local function gains_disagree(shown, where, before, now, whole, between)
  local spent = paid(before, now)
  for id, n in pairs(shown) do
    for _, side in ipairs({"account", "store"}) do
      local gained = change(before[side], now[side], id) + (spent[id] or 0) + (between and between[side][id] or 0)
      if gained < n or gained > n + came_back(before, side, id, spent) then
        return ("%s shows %d of item %d, where the %s gained %d"):format(where, n, id,
          side == "store" and "store" or "stand-in's account", gained)
      end
    end
  end
  for id in pairs(now.account) do
    local gained = change(before.account, now.account, id)
    if whole and not shown[id] and gained > 0 and must_show(id) then
      return ("the account gained %d of item %d, which %s does not show"):format(gained, id, where)
    end
  end
end

--- What a gift holds, where the game opens it as soon as it is given: a gift that the player chose from a choice gift.
local function opened_at_once(itemID)
  local item = vorda.ItemConfig._():GetData(itemID)
  if not item or item.ItemType ~= vorda.ItemType.GOODS_TYPE_GIFT then return nil end
  for _, choice in ipairs(vorda.ChoiceAwardConfig._():GetDataList()) do
    if choice.Itemid == itemID then return vorda.RewardConfig._():GetData(item.Params[1]) end
  end
end

--- How many of `n` such gifts shown a side has opened since `before`: those that it did not keep, as far as what they
--- held has come in their place, so that a gift shown and neither kept nor opened still counts as never gained.
local function opened_since(reward, n, id, before, now)
  local opened = math.min(n, n - change(before, now, id))
  for _, each in ipairs(reward.itemList) do
    opened = math.min(opened, change(before, now, each.ItemID) // each.Count)
  end
  return math.max(opened, 0)
end

--- The holdings `now` as they were before each side opened the gifts shown that the game opens at once: the opened
--- gifts back, and what they held taken off again, so that what they held counts as gained when a reward screen of
--- its own shows it.
local function unopened(shown, before, now)
  local adjusted = {bought = now.bought, due = now.due}
  for _, side in ipairs({"account", "store"}) do
    local held = {}
    for id, n in pairs(now[side]) do held[id] = n end
    for id, n in pairs(shown) do
      local reward = opened_at_once(id)
      local opened = reward and opened_since(reward, n, id, before[side], now[side]) or 0
      if opened > 0 then
        held[id] = (held[id] or 0) + opened
        for _, each in ipairs(reward.itemList) do
          held[each.ItemID] = (held[each.ItemID] or 0) - each.Count * opened
        end
      end
    end
    adjusted[side] = held
  end
  return adjusted
end

--- The holdings `now` with the gains since `before` that no screen showed taken back: a mark against which a later
--- screen may show them, as a bond's reward pops up a while after it was paid, when the pop-up of another claim paid
--- before it may have come up between.
local function unshown_gains_kept(shown, before, now)
  local kept = {bought = now.bought, due = now.due}
  for _, side in ipairs({"account", "store"}) do
    local held = {}
    for id, n in pairs(now[side]) do
      held[id] = not shown[id] and change(before[side], now[side], id) > 0 and (before[side][id] or 0) or n
    end
    kept[side] = held
  end
  return kept
end

--- Fails where the reward screens up now show other items, or other amounts, than the account gained since `before`
--- (from `holdings()`), as the store holds it and as the stand-in keeps it, or where an item that must show was gained
--- and is not shown; unless they show what it gained since one of the `earlier` holdings, for a gain that shows a
--- while after it was made, when other screens may have shown the rest, or what it gained since one of them and was
--- spent again between later ones. A gift that the game opens at once is shown
--- but not kept, and what it held is shown and kept after it. Gives the holdings now, short of what such gifts held,
--- the mark for the next check, and beside it the mark that leaves the gains that no screen showed to a later one.
function game.expect_shown_gains(before, ...)
  local screens, now = reward_screens(), game.holdings()
  if not before or not now or next(screens) == nil then return now end
  local shown, names = {}, {}
  for name, items in pairs(screens) do
    names[#names + 1] = name
    for id, n in pairs(items) do shown[id] = (shown[id] or 0) + n end
  end
  now = unopened(shown, before, now)
  local listed = {}
  for id, n in pairs(shown) do listed[#listed + 1] = n .. " of item " .. id end
  table.sort(listed)
  local where = ("%s (%s)"):format(table.concat(names, " and "), table.concat(listed, ", "))
  local disagreement, agreed = gains_disagree(shown, where, before, now, true), before
  local marks = {before, ...}
  for _, counting_spends in ipairs({false, true}) do
    for k = 2, #marks do
      if not disagreement then break end
      local between = counting_spends and spent_between(marks, k) or nil
      if not gains_disagree(shown, where, marks[k], now, false, between) then disagreement, agreed = nil, marks[k] end
    end
  end
  if disagreement then error(disagreement, 2) end
  return now, unshown_gains_kept(shown, agreed, now)
end

--- The gains are checked wherever a journey goes: the holdings are noted before each touch while no request is
--- waiting for its answer and no reward screen is up, and each reward screen is checked once as it comes up, against
--- the holdings at any of the touches since the last check, of the last so many that held something else.
local MARKS_KEPT = 30
local gains = {watching = true, marks = {}, checked = {}}

--- Switches the check of reward screens off, for a journey that shows rewards of its own making, or on again.
function game.watch_gains(on)
  gains.watching, gains.marks, gains.checked = on, {}, {}
end

local requestCodes = nil

--- Whether the game waits for no answer, so that the store has what the stand-in keeps.
local function settled()
  local net = vorda.PlayerNetWork.Instance()
  if not net then return false end
  requestCodes = requestCodes or Runner.RequestCodes()
  for _, code in ipairs(requestCodes) do
    if net:IsOpCodeUnAcked(code) then return false end
  end
  return true
end

local function reward_screen_up()
  local ui = vorda.CBGameUIManager.Instance()
  return ui and (ui:GetPanel("RewardPanel") or ui:GetPanel("FinishPanel") or ui:GetPanel("LotteryGetPanel"))
end

local function same_counts(a, b)
  for id, n in pairs(a) do
    if b[id] ~= n then return false end
  end
  for id in pairs(b) do
    if a[id] == nil then return false end
  end
  return true
end

--- Notes the holdings, the newest first, as a mark that the next reward screen is checked against. A mark that holds
--- what the one before it does is not kept again, so that a gain shown only after a long story is still in reach.
local function note_holdings()
  if not gains.watching or reward_screen_up() or not settled() then return end
  local held, newest = game.holdings(), gains.marks[1]
  if not held or (newest and same_counts(held.account, newest.account) and same_counts(held.store, newest.store)) then
    return
  end
  table.insert(gains.marks, 1, held)
  gains.marks[MARKS_KEPT + 1] = nil
end

--- Checks each reward screen that has come up, or changed, with what it shows.
local function check_reward_screens()
  if not gains.watching then return end
  local fresh, seen, ui = false, {}, vorda.CBGameUIManager.Instance()
  for name, items in pairs(reward_screens()) do
    local parts = {}
    for id, n in pairs(items) do parts[#parts + 1] = id .. "x" .. n end
    table.sort(parts)
    seen[name] = table.concat(parts, " ")
    fresh = fresh or gains.checked[name] ~= seen[name]
  end
  -- A screen that shows its gains again, as the gacha's line does after a card is looked at, is not checked again
  -- until its panel has closed.
  for name, shown in pairs(gains.checked) do
    if not seen[name] and ui and ui:GetPanel(name) then seen[name] = shown end
  end
  gains.checked = seen
  if fresh and #gains.marks > 0 then gains.marks = {game.expect_shown_gains(table.unpack(gains.marks))} end
end

--- The screens under a reward popup refresh their counters once it closes.
local function counters_settled()
  local ui = vorda.CBGameUIManager.Instance()
  return ui and not ui:GetPanel("RewardPanel") and settled()
end

checks.before_action = function()
  note_holdings()
  if counters_settled() then
    game.expect_counters_to_match_store()
    game.expect_marks_to_match_store()
  end
end
checks.after_advance = check_reward_screens

-- What a counter shows, against what the store holds of what it counts

--- Each counter that a screen shows, as `{what, shown, held}` where `shown` is its text and `held` the text that the
--- store's state gives it, by the panel that shows it. A counter is left out while it counts up or is not drawn.
local COUNTERS = {}

--- Whether the result's cards have counted up their experience, which may run on beside the exits; the arena's do
--- not count.
local function result_counted(levelUp)
  local engine = vorda.FestraEngine.gameEngineBehaviour
  return levelUp:IsCardExpDone() or (engine and engine.isArena)
end

--- The cards of the team on the result screen, once its exits are up and its cards have counted up: each one's level
--- and experience against the store's card of that heroine in the team.
function COUNTERS.FinishPanel(finish)
  local shown, levelUp = {}, finish.characterExp
  if not levelUp or not game.find("FinishPanel/accounts/ButtonGroup/backHome") or not result_counted(levelUp) then
    return shown
  end
  local team = vorda.TeamPrefs._():curTeam()
  local store = vorda.PlayerResources.Instance()
  for _, info in ipairs(levelUp:Cards()) do
    for _, member in ipairs(team and team.heroList or {}) do
      local card = member.instanceID > 0 and store:GetCard(member.instanceID)
      if card and card.config.HeroId == info.HeroID then
        local what = "the result's card " .. card.config.CardId
        shown[#shown + 1] = {what .. "'s level", info.levelNow:GetText(), tostring(card.Level)}
        local row = vorda.CardUpgradeConfig._():GetData(card.Level)
        if row and info.txtExp:GetGameObject():IsActiveInHierarchy() then
          shown[#shown + 1] = {what .. "'s experience", info.txtExp:GetText(), card.Exp .. "/" .. row.NeedExp}
        end
      end
    end
  end
  return shown
end

local function store() return vorda.PlayerResources.Instance() end

local function stages_cleared()
  local cleared = 0
  for _, stage in ipairs(vorda.StageConfig._():GetDataList()) do
    if store():IsStagePassed(stage.id) then cleared = cleared + 1 end
  end
  return cleared
end

--- What each kind of achievement counts in the store, by its name.
local ACHIEVEMENT_COUNTS = {
  achievement_stages = stages_cleared,
  achievement_cards = function() return count(store():CardList()) end,
  achievement_level = function() return store():PlayerLevel() end,
}

--- The most skill advances that the heroine's cards of the task's series can have had: each raised the card's block
--- skill a level, which the dojo's training raises too.
local function skill_advances_at_most(task)
  local advances = 0
  for _, card in pairs(store():CardList()) do
    local series = task.cardSeries
    if card.config.HeroId == task.heroID and (not series or card.config.SeriesID == series.sid) then
      advances = advances + card:GetSkillLevel(card.config.squareskillid) - 1
    end
  end
  return advances
end

--- What each kind of newbie task whose progress the store's state shows counts, by the finish type of its row.
local NEWBIE_COUNTS = {
  [1] = function(task) return store():IsStagePassed(task.param[1] or -1) and 1 or 0 end,
  [4] = function() return store():PlayerLevel() end,
  [5] = function() return count(store():CardList()) end,
}

--- A task's counter, as its cell shows it while under way, and whether it may be claimed, each against what `counted`
--- gives; nothing for a task whose count the store does not show.
local function task_counters(what, label, goal, counted, claimable)
  if not counted then return {} end
  local counters = {{what .. " may be claimed", tostring(claimable), tostring(counted >= goal)}}
  if label:GetGameObject():IsActiveInHierarchy() then
    counters[2] = {what .. "'s progress", label:GetText(), math.min(counted, goal) .. "/" .. goal}
  end
  return counters
end

--- Adds the counters that `counters_of(cell)` gives for each cell of a grid that shows a task.
local function cells_counters(grid, counters_of)
  local shown = {}
  for _, cell in ipairs(grid and grid:GetItemList() or {}) do
    if cell:HasData() and cell:Source():IsActiveInHierarchy() then
      for _, counter in ipairs(counters_of(cell, cell:Data())) do shown[#shown + 1] = counter end
    end
  end
  return shown
end

--- The achievements of the member chosen, by what their kinds count.
function COUNTERS.AchievementPanel(panel)
  return cells_counters(panel.gridAchievement, function(cell, feat)
    local counted = ACHIEVEMENT_COUNTS[feat.config.name]
    if feat:status() == vorda.AchievementState.AchievementState_Finish then return {} end
    return task_counters("achievement " .. feat.config.id, cell.txtProcess, feat.config:Goal(), counted and counted(),
      feat:status() == vorda.AchievementState.AchievementState_CanFinish)
  end)
end

--- The heroines' tasks of skill advances, which count no more than her cards' skills have risen.
function COUNTERS.DailyTaskPanel(panel)
  if not game.find("DailyTaskPanel/gridHero") then return {} end
  return cells_counters(panel.gridHero, function(cell, task)
    if not task.config.isValid or task.status == vorda.HeroTaskState.HeroTaskState_Finish or
        not task.config:isSkill() then
      return {}
    end
    local goal, most = task.config:Goal(), skill_advances_at_most(task.config)
    local counted = math.min(task.process, most)
    return task_counters("heroine task " .. task.config.id, cell.txtProcess, goal, counted,
      task.status == vorda.HeroTaskState.HeroTaskState_CanFinish)
  end)
end

--- The newbie tasks done against all of them, and the chosen class's tasks that the store's state measures.
function COUNTERS.NewbieTaskPanel(panel)
  local done = 0
  for _, task in pairs(store().newbieTaskDic) do
    if task.status == vorda.NewbieTaskState.NewbieTaskState_Finish then done = done + 1 end
  end
  local shown = {{"the tasks done", panel.txtFinished:GetText(),
    done .. "/" .. #vorda.NewbieTaskConfig._():GetDataList()}}
  for _, counter in ipairs(cells_counters(panel.gridTask, function(cell, task)
    local state = vorda.NewbieTaskState
    local counted = NEWBIE_COUNTS[task.config.type]
    if not counted or (task.status ~= state.NewbieTaskState_Accepted and task.status ~= state.NewbieTaskState_CanFinish) then
      return {}
    end
    return task_counters("newbie task " .. task.config.id, cell.txtProgress1, task.config:Goal(),
      counted(task.config), task.status == state.NewbieTaskState_CanFinish)
  end)) do
    shown[#shown + 1] = counter
  end
  -- Each chest stands where the bar's fill reaches when its count of tasks is done.
  local track = game.screen_bounds(game.find("NewbieTaskPanel/milestones/track"))
  local total = #vorda.NewbieTaskConfig._():GetDataList()
  for k = 0, panel.awardList:Count() - 1 do
    local chest = panel.awardList:Item(k)
    if chest.awardInfo and chest:Source():IsActiveInHierarchy() then
      local box = game.screen_bounds(chest:Source())
      shown[#shown + 1] = {"chest " .. k .. "'s place on the bar",
        ("%.2f"):format(((box[1] + box[3]) / 2 - track[1]) / (track[3] - track[1])),
        ("%.2f"):format(chest.awardInfo.count / total)}
    end
  end
  return shown
end

--- The level and experience of the card that the card window shows, against the store's card.
function COUNTERS.CardProperty(panel)
  local shown = panel:ShownCard()
  local card = shown and store():GetCard(shown.instanceID)
  if not card then return {} end
  local row = vorda.CardUpgradeConfig._():GetData(card.Level)
  local what = "card " .. card.config.CardId
  return {{what .. "'s level", panel.txtLevelCur:GetText(), tostring(card.Level)},
    {what .. "'s experience", panel.txtExp:GetText(), card.Exp .. "/" .. (row and row.NeedExp or card.Level)}}
end

--- The favor level of each heroine on the growth road's list.
function COUNTERS.GrowRoadPanel(panel)
  local shown = {}
  for _, cell in ipairs(panel.gridHero:GetItemList()) do
    local hero = cell:HasData() and cell:Data()._HC and store():GetHero(cell:Data()._HC.HeroID)
    if hero and cell.favorLevel:GetGameObject():IsActiveInHierarchy() and cell.favorLevel:GetText() ~= "" then
      shown[#shown + 1] = {"heroine " .. hero.HeroID .. "'s favor level", cell.favorLevel:GetText(),
        tostring(hero.FavorLevel)}
    end
  end
  return shown
end

--- The hub's stamina, gold and diamonds, while it is on top: a journey may set the store's under another screen.
function COUNTERS.HonJinPanel(panel)
  local player, shown = store(), {}
  local top = vorda.CBGameUIManager.Instance():TopPanel()
  if not top or top:PanelName() ~= panel:PanelName() then return shown end
  for pill, held in pairs({txtStamina = player.Stamina, txtGold = player.Coin, txtDiamond = player.Diamond}) do
    local label = game.find("HonJinPanel/" .. pill .. "/_label")
    if label then shown[#shown + 1] = {"the " .. pill, game.text(label), tostring(held)} end
  end
  return shown
end

--- The chapter map's star chests, for the chapter and mode shown: the stars earned of all, and a view for each chest
--- with the stars it needs, and none beyond them.
function COUNTERS.BattleMapPanel(map)
  local shown = {}
  if not map.chapter or not map.rewardList:Source():IsActiveInHierarchy() then return shown end
  local key = map.chapter.config.id + (map.isHard and vorda.ChapterConfig.kHardOffset or 0)
  local chests = store().chapterStarDict[key]
  if not chests then return shown end
  shown[#shown + 1] = {"the chapter's stars", map.txtProgress:GetText(), chests.ownStar .. "/" .. chests.totalStar}
  for i = 0, map.rewardList:Count() - 1 do
    local view, chest = map.rewardList:Item(i), chests.starChestList[i + 1]
    local drawn = view:Source():IsActiveInHierarchy()
    shown[#shown + 1] = {"chest " .. i .. " shown", tostring(drawn), tostring(chest ~= nil)}
    if drawn and chest then
      shown[#shown + 1] = {"chest " .. i .. "'s stars", view.txtStarCount:GetText(), tostring(chest.StarCount)}
    end
  end
  return shown
end

--- The experience pool's store of experience against its cap. While a training plays, over its blocker, the screen
--- still shows the pool as it was: it reads the pool again when the training's display ends.
function COUNTERS.ExppoolPanel(panel)
  local label = game.find("ExppoolPanel/left/trainpoints")
  if not label or panel.Block:Source():IsActiveSelf() then return {} end
  return {{"the pool", game.text(label),
    store():GetItemCount(vorda.ExpPool.kPoolItem) .. "/" .. store()._LimitData.MaxExpPool}}
end

--- The weapons found, each weapon that she holds among them, against the weapons of the table.
local function weapons_found(label)
  local found, total = 0, #vorda.WeaponConfig._():GetDataList()
  for _ in pairs(store().unlockWeaponList) do found = found + 1 end
  local shown = {{"the weapons found", game.text(label), math.min(found, total) .. "/" .. total}}
  for _, weapon in ipairs(store():WeaponList()) do
    local id = weapon.config and weapon.config.WeaponPrototypeId
    if id then shown[#shown + 1] = {"weapon " .. id .. " found", tostring(store():isWeaponUnlock(id)), "true"} end
  end
  return shown
end

function COUNTERS.IllustratedHandbookPanel()
  local label = game.find("IllustratedHandbookPanel/shegnzi/nums3")
  return label and weapons_found(label) or {}
end

function COUNTERS.IllustratedWeaponPanel(panel) return weapons_found(panel.txtWeaponProgress:GetGameObject()) end

--- The spa's baths in use, its stays and proposed stays, against the baths that the player's limit opens.
function COUNTERS.SpaChoosePanel(panel)
  local used = 0
  for _ in pairs(vorda.SpaMgr.Instance().dicPosHand) do used = used + 1 end
  local held = used .. " / " .. store()._LimitData.MaxHang
  return {{"the baths in use", panel.numtip:GetText(), held}, {"the bathers", game.text(panel.person:Source()), held}}
end

--- A job's proficiency, the position of its highest tier opened by the finishes that the store counts, and its bar,
--- the finishes since that tier over those between the tier before the first locked one and it; full once no tier is
--- left to open by finishes.
local function proficiency(job)
  local history = vorda.GaidenCenter.Instance():IsDoing(job)
  local finishes = history and history.FinishNum or 0
  local level, threshold, gap, before = 1, 0, 0, 0
  for i, tier in ipairs(vorda.GaidenCenter.GetGaidenConfigCellArray(job)) do
    if tier.UnlockType == 0 or tier.UnlockType == 1 then
      if finishes >= tier.UnlockParam then
        level, threshold = i, tier.UnlockParam
      elseif gap == 0 then
        gap = tier.UnlockParam - before
      end
    end
    before = tier.UnlockParam
  end
  return tostring(level), ("%.2f"):format(gap == 0 and 1 or (finishes - threshold) / gap)
end

--- Each job of the dispatch's job chooser: its proficiency and the bar toward the next.
function COUNTERS.PrincessDailyPanel(panel)
  local shown = {}
  if not game.find("PrincessDailyPanel/xuanneizhi") then return shown end
  for index = 0, 49 do
    local cell = panel.xuanneizhi:GetItem(index)
    local label = cell and cell:HasData() and cell.imgNormal:IsActiveInHierarchy() and cell.imgNormal:FindInTree("txtAddProficiency")
    if label then
      local job = cell:Data()._GaidenID
      local level, fill = proficiency(job)
      local bar = cell.imgNormal:FindInTree("processimg"):GetComponent("Image")
      shown[#shown + 1] = {"job " .. job .. "'s proficiency", game.text(label), level}
      shown[#shown + 1] = {"job " .. job .. "'s bar", ("%.2f"):format(bar:FillAmount()), fill}
    end
  end
  return shown
end

--- The item that the dojo's journal counts.
local JOURNAL_POINTS = 15

--- The dojo's journal, the points that the player holds of it out of the hundred that it takes.
function COUNTERS.Dojo1Panel(panel)
  return {{"the journal", panel.txtJournal:GetText(), store():GetItemCount(JOURNAL_POINTS) .. "/100"}}
end

--- The series that the handbook lists for a rarity (-1 for all), as a set, and how many of them the store's heroines
--- have unlocked.
local function handbook_series(rarity)
  local listed, count, unlocked = {}, 0, 0
  for _, card in ipairs(vorda.CardConfig._():GetDataList()) do
    local hero = vorda.HeroConfig._():GetData(card.HeroId)
    local row = vorda.CardSeriesDesign._():GetData(card.SeriesID, vorda.SkinType.Normal)
    if hero and hero.IsOpen and card.Type == vorda.CardType.NOrdinary and card.HeroId > 0 and not listed[card.SeriesID]
        and (rarity == -1 or (row and row.maxrarity == rarity)) then
      listed[card.SeriesID] = true
      count = count + 1
      local owned = store():GetHero(card.HeroId)
      if owned and owned:HasUnlockSeries(card.SeriesID) then unlocked = unlocked + 1 end
    end
  end
  return listed, unlocked .. "/" .. count
end

--- The open heroines of a race in the handbook, each by her first ordinary card, and how many of them the store holds.
local function handbook_race(race)
  local seen, total, owned = {}, 0, 0
  for _, card in ipairs(vorda.CardConfig._():GetDataList()) do
    if card.Type == vorda.CardType.NOrdinary and not seen[card.HeroId] then
      seen[card.HeroId] = true
      local hero = card.HeroId > 0 and vorda.HeroConfig._():GetData(card.HeroId)
      if hero and hero.IsOpen and hero.Race == race then
        total = total + 1
        if store():GetHero(card.HeroId) then owned = owned + 1 end
      end
    end
  end
  return owned .. "/" .. total
end

--- Each tab's count against the heroines of its race, the tabs taking the races in order; the fan's page against the
--- series of its rarity, and each card of the fan coloured exactly when its series is unlocked; the series that each
--- heroine wears is unlocked.
function COUNTERS.IllustratedHeroListPanel(panel)
  if panel.isAction then return {} end
  local shown = {}
  for tab = 1, 4 do
    local label = game.find("IllustratedHeroListPanel/btnType" .. tab .. "/text")
    if label then shown[#shown + 1] = {"tab " .. tab .. "'s count", game.text(label), handbook_race(tab - 1)} end
  end
  local listed, held = handbook_series(panel.rarity)
  shown[#shown + 1] = {"the fan's page", panel.cardPage:GetText(), held}
  local fan = panel.fanList
  for _, slot in ipairs(fan.transVarsList) do
    local card = slot:GetActionVars(0)
    if card.skinID ~= 0 and card.imageCG:GetGameObject():IsActiveSelf() then
      local row = vorda.CardSeriesDesign._():GetData(card.skinID, vorda.SkinType.Normal)
      local owned = row and store():GetHero(row.HeroId)
      shown[#shown + 1] = {"series " .. card.skinID .. " in colour", tostring(card.imageCG:GetMaterial() == fan.mat2),
        tostring(owned ~= nil and owned:HasUnlockSeries(card.skinID))}
    end
  end
  for _, hero in ipairs(store():GetAllHero()) do
    local worn = hero.CurrentSeriesConf
    if worn and listed[worn.sid] then
      shown[#shown + 1] = {"heroine " .. hero.HeroID .. "'s series " .. worn.sid .. " unlocked",
        tostring(hero:HasUnlockSeries(worn.sid)), "true"}
    end
  end
  return shown
end

--- Fails on the first counter on the screens open now that shows otherwise than the store holds what it counts.
function game.expect_counters_to_match_store()
  local ui = vorda.CBGameUIManager.Instance()
  if not ui then return end
  for name, counters in pairs(COUNTERS) do
    local panel = ui:GetPanel(name)
    if panel and panel:HasShow() and panel:Source():IsActiveInHierarchy() then
      for _, counter in ipairs(counters(panel)) do
        local what, shown, held = table.unpack(counter)
        if shown ~= held then error(("%s shows %s: %s, where the store holds %s"):format(name, what, shown, held), 2) end
      end
    end
  end
end

-- What a red point shows, against what the store holds that it stands for

--- Each red point that a screen has, as `{what, shown, held [, by]}` where `shown` tells whether the mark is drawn and
--- `held` whether the store, or what `by` names, holds what it stands for, by the panel that shows it.
local MARKS = {}

local function drawn(path) return game.find(path) ~= nil end

local function any(list, holds)
  for _, entry in ipairs(list) do
    if holds(entry) then return true end
  end
  return false
end

--- Whether the stand-in keeps, for the player who is logged in, what each of the hub's ways marks, by the rules of the
--- marks applied to its records, and so apart from the store's checks from which the hub draws them. Only whether a
--- function is open, which the tutorial may hold back, comes from the store. The outing's invitations are full at the
--- cap that the stand-in tells at each login, the refill table's, and at none without a row there.
local function kept_for_the_hub_ways()
  local account, beside, player = Runner.StoredAccount(), Runner.StoredBesideAccount(), store()
  local function status_is(wanted) return function(entry) return entry.Status == wanted end end
  local daily, hero = vorda.DailyTaskState.DailyTaskState_CanFinish, vorda.HeroTaskState.HeroTaskState_CanFinish
  local function claimable_daily(task)
    local row = vorda.DailyTaskConfig._():GetData(task.TaskID)
    if task.Status ~= daily or not row then return false end
    return row.OperationID == 0 or #player:GetActivityByType(11) > 0 and player:GetActivity(row.OperationID) ~= nil
  end
  local function claimable_hero(task)
    local row = vorda.HeroTaskConfig._():GetData(task.TaskID)
    return task.Status == hero and row ~= nil and row.isValid
  end
  local function claimable_rung(rung)
    if account.NewbieAwards.FinishCnt < rung.count then return false end
    return not any(account.NewbieAwards.AwardIDs, function(id) return id == rung.id end)
  end
  local newbie = vorda.NewbieTaskState
  local invitations = vorda.GOODS_ID.GOODS_ID_INVITEDAIBI
  local refill = vorda.RecoverItemConfig._():GetData(invitations)
  return {
    btnMail = any(beside.mails, function(mail) return not mail.ReadFlag end),
    btnTask = any(account.DailyTasks, claimable_daily) or
      player:IsFunctionOpen(vorda.FunctionID.FunctionID_HeroTask) and any(beside.heroTasks, claimable_hero),
    btnAchievement = player:IsFunctionOpen(vorda.FunctionID.FunctionID_Achievement) and
      any(account.Achievements, status_is(vorda.AchievementState.AchievementState_CanFinish)),
    btnNewbieTask = any(vorda.NewbieTaskAwardConfig._():GetDataList(), claimable_rung) or
      any(account.NewbieTasks, status_is(newbie.NewbieTaskState_CanAccept)) or
      any(account.NewbieTasks, status_is(newbie.NewbieTaskState_CanFinish)),
    btnOlla = (account_holdings(account)[invitations] or 0) >= (refill and refill.RecoverMax or 0) or
      any(account.OllaDatas, function(outing) return outing.HeroID > 0 end),
    btnFriend = beside.applicationsWaiting > 0 or
      beside.friendGiftsReceivedToday < vorda.GlobalDesignConfig.FriendGiftReceiveLimit and
      any(beside.friends, function(friend) return friend.GiftReceive end),
  }
end

--- The shop's tabs that deserve a red point, as a set of their ids: a page's first tab that the player has never
--- opened, a tab with an offer that is news to her (a gift pack that has run out since she last looked, a sale day of a
--- week that she has not seen, a one-off offer that she has not seen), and a tab that asks to be marked while one of
--- its one-off offers is unlocked and left to buy. Her purchases, gift packs, level, stages and best ranks are the
--- stand-in's; what she has seen of a tab is what the game keeps on the device, which no server keeps; the server's
--- time, week and running activities are as the game last heard them, and the day of the week as it counts it.
local function kept_for_the_shop()
  local account, player = Runner.StoredAccount(), store()
  local refresh, unlock = vorda.TimeRefresh, vorda.StoreConfig.UnlockTypeEnum
  local now, week, today = player:UpdateServerTime(), player.serverWeek, player:DayOfWeek()
  local bought = {}
  for _, purchase in ipairs(account.Shops) do bought[purchase.ShopID] = purchase.BuyCount end
  local function passed(stage)
    return stage == 0 or any(account.Stages, function(record) return record.StageID == stage end)
  end
  local function running(activity) return activity == 0 or player:GetActivity(activity) ~= nil end
  local locks = {
    [unlock.ShopIDUnlockType_None] = function() return false end,
    [unlock.ShopIDUnlockType_Stage] = function(stage) return not passed(stage) end,
    [unlock.ShopIDUnlockType_Mufu] = function(level) return account.MufuStateData.MufuLevel < level end,
    [unlock.ShopIDUnlockType_PVP] = function(rank) return account.Statistics.HighestRank < rank end,
    [unlock.ShopIDUnlockType_Level] = function(level) return account.Level < level end,
  }
  local function locked(offer)
    local lock = locks[offer.UnlockType]
    if not lock then
      error(("the shop's marks know no lock of kind %d, that of offer %d"):format(offer.UnlockType, offer.id))
    end
    return lock(offer.UnlockParam)
  end
  local function one_off(offer) return offer.timeRefresh == refresh.TimeRefresh_None and offer.buyCount ~= 0 end
  local function listed(offer)
    if #offer.WeekDayLimit > 0 and not any(offer.WeekDayLimit, function(day) return day == today end) then
      return false
    end
    if one_off(offer) and (bought[offer.id] or 0) == offer.buyCount and not offer.ShowSellout then return false end
    return running(offer.Operation)
  end
  local function offers(page, tab)
    local found = {}
    for _, offer in ipairs(vorda.StoreConfig._():GetDataList()) do
      if offer.shopType == page and offer.subType == tab and listed(offer) then found[#found + 1] = offer end
    end
    return found
  end
  local function page_of(tab)
    local found = 0
    for _, page in ipairs(vorda.StoreTypeConfig._():GetDataList()) do
      if any(page.subType, function(listed_tab) return listed_tab == tab end) then found = page.shopType end
    end
    return found
  end
  local function open(tab)
    local row = vorda.StoreSubTypeConfig._():GetData(tab)
    if not row then return false end
    if row.StoryID ~= 0 then error(("the shop's marks know no story that opens tab %d"):format(tab)) end
    if account.Level < row.Level or not passed(row.StageID) or not running(row.OperationID) then return false end
    return page_of(tab) ~= 0 and #offers(page_of(tab), tab) > 0
  end
  local function expired_since_seen(offer, seen)
    local pack = vorda.GiftPackConfig._():GetData(offer.itemId)
    if not pack then return false end
    local seen_expiry = seen and tonumber(seen)
    return any(account.ShopGifts, function(gift)
      return gift.ItemID == pack.giftId and gift.ExpireTimestamp <= now and
        (not seen_expiry or seen_expiry < gift.ExpireTimestamp)
    end)
  end
  local function news(offer, seen, seen_day)
    if offer.timeRefresh == refresh.TimeRefresh_Gift then return expired_since_seen(offer, seen) end
    if offer.timeRefresh == refresh.TimeRefresh_SpecialWeekDay then
      local sale_day = offer.WeekDayLimit[1] == 0 and 7 or offer.WeekDayLimit[1]
      return not seen_day or seen_day // 10 < week or seen_day % 10 < sale_day
    end
    return one_off(offer) and not seen
  end
  local marked = {}
  for _, page in ipairs(vorda.StoreTypeConfig._():GetDataList()) do
    if page.ShowType == vorda.StoreTypeConfig.StoreShowType.InStore then
      for position, tab in ipairs(page.subType) do
        local seen = Runner.PlayerPreferenceText(("SawStoreSub_%d"):format(tab))
        local seen_day = Runner.PlayerPreferenceNumber(("SawStoreSubLimitDay_%d"):format(tab))
        local asks = (vorda.StoreSubTypeConfig._():GetData(tab) or {}).RedNotice
        if open(tab) and position == 1 and not seen and not seen_day then
          marked[tab] = true
        elseif open(tab) then
          for _, offer in ipairs(offers(page.shopType, tab)) do
            local left = one_off(offer) and (bought[offer.id] or 0) < offer.buyCount and not locked(offer)
            if news(offer, seen, seen_day) or asks and left then marked[tab] = true end
          end
        end
      end
    end
  end
  return marked
end

--- The screens whose badges the game's checks draw as they open, by name. The checks draw nothing while she is not
--- logged in, which she is not from a lost connection until the login on the new one is done, and nothing once she
--- is again until the screen opens anew: a screen open across a loss, or opened before the login was done, keeps the
--- badges of an earlier opening, or none. There is no verdict on them until it opens again, logged in throughout.
local badges = {undrawn = {HonJinPanel = false, BattleMapPanel = false, WantedPanel = false}, open = {}, logged = 0}

local function note_badge_openings()
  local ui, player = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()
  if not (ui and player) then return end
  local lost = game.logged_since(badges.logged, "PlayerNetWork.onDisconnect")
  local out = lost or badges.out and not player._hasLogin
  badges.logged = game.logged_count()
  for name in pairs(badges.undrawn) do
    local panel = ui:GetPanel(name)
    local source = panel and panel:HasShow() and panel:Source() or nil
    if out or badges.out then
      badges.undrawn[name] = true
    elseif source and source ~= badges.open[name] then
      badges.undrawn[name] = false
    end
    badges.open[name] = source
  end
  badges.out = out
end

--- Whether the screen's badges stand for what its checks would draw now.
local function badges_drawn(name) return not badges.undrawn[name] end

--- The ways of the hub, each with its mark while the way shows; the hub draws them anew as it comes back on top. Each
--- is held to what the stand-in keeps rather than to the store's check that draws it.
function MARKS.HonJinPanel()
  local kept, stand_in = kept_for_the_hub_ways(), "the stand-in"
  local ways = {
    {"btnMail", "redMail", kept.btnMail, stand_in},
    {"btnTask", "redTask", kept.btnTask, stand_in},
    {"btnAchievement", "redAchievement", kept.btnAchievement, stand_in},
    {"btnNewbieTask", "redNewbieTask", kept.btnNewbieTask, stand_in},
    {"btnOlla", "redOlla", kept.btnOlla, stand_in},
  }
  if badges_drawn("HonJinPanel") then
    ways[#ways + 1] = {"btnFriend", "RedPoint", kept.btnFriend, stand_in}
    ways[#ways + 1] = {"btnStore", "RedPoint", next(kept_for_the_shop()) ~= nil, stand_in}
  end
  local shown = {}
  for _, way in ipairs(ways) do
    local button, mark, held, by = table.unpack(way)
    if drawn("HonJinPanel/" .. button) then
      shown[#shown + 1] = {"the mark on " .. button, drawn("HonJinPanel/" .. button .. "/" .. mark), held, by}
    end
  end
  return shown
end

--- Each letter's read mark and its icon, which tells whether it is read and whether it holds items.
function MARKS.MailPanel(panel)
  local shown = {}
  for _, cell in ipairs(panel.gridMail:GetItemList()) do
    local mail = cell:HasData() and cell:Source():IsActiveInHierarchy() and store().mailDic[cell:Data().data.MailID]
    if mail then
      local what = "letter " .. mail.data.MailID
      shown[#shown + 1] = {what .. "'s read mark", cell.imgRead:GetGameObject():IsActiveSelf(), mail.data.ReadFlag}
      shown[#shown + 1] = {what .. "'s icon", cell.imgIcon:GetSprite(), panel.sprIcons:Item(mail:IconIndex())}
    end
  end
  return shown
end

--- The tabs of the tasks, each marked while one of its tasks may be claimed. The screen draws them again once the
--- question of a claimed skin is answered.
function MARKS.DailyTaskPanel(panel)
  if game.find("DailyTaskPanel/rtfmDialog") then return {} end
  local player = store()
  return {
    {"the daily tab's mark", panel.imgDailyRed:GetGameObject():IsActiveSelf(), player:isDailyRed()},
    {"the activity tab's mark", panel.imgOperationRed:GetGameObject():IsActiveSelf(), player:isDailyOperationRed()},
    {"the heroines' tab's mark", panel.imgHeroRed:GetGameObject():IsActiveSelf(), player:isHeroTaskRed()},
  }
end

--- The card list's marks: a card to star up, and chips enough to make a card.
function MARKS.HeroListPanel(panel)
  local player = store()
  return {
    {"the star-up mark", panel.imgHeroRed:IsActiveSelf(), player:isHeroRed() and not vorda.HeroListPanel.isLineup},
    {"the compose mark", panel.imgComposeRed:IsActiveSelf(), player:isComposeRed()},
  }
end

--- Whether the stand-in keeps a renewal of the wanted board that the player may take.
local function kept_for_the_renewal()
  local wanted = Runner.StoredAccount().MufuStateData
  return wanted.MufuRefreshNum >= 1 and wanted.MufuLevel >= vorda.GlobalDesignConfig.WantedUpateLev
end

--- Whether the stand-in keeps a daily exploration layer with a star box that its stars have earned and that the
--- player has not opened.
local function kept_for_the_exploration()
  local layers, daily = vorda.TokoyoLayerConfig._(), vorda.TokoyoLayerType.Daily
  return any(Runner.StoredAccount().TokoyoDatas, function(record)
    local row = layers:GetData(record.Level)
    if not row or row.type ~= daily then return false end
    local met = 0
    for position = 1, #(row.StarConditions or {}) do
      if record.Stars[position] and record.Stars[position].State then met = met + 1 end
    end
    for stars = 1, math.min(met, #(row.rewardList or {})) do
      if not any(record.Box, function(box) return box == stars end) then return true end
    end
    return false
  end)
end

--- Whether the stand-in keeps, for the map of the inn's places: the cost of a forging that the player holds, of a kind
--- that is not locked by its activity or her wanted level; a bath done, a heroine's hair to wash, or a bath free with a
--- heroine free to take it; and an errand slot free or an errand done. Whether a function opens, an activity runs and a
--- heroine is free for a bath (her fatigue, her state, her favor) come from the store.
local function kept_for_the_inn_map()
  local account, player = Runner.StoredAccount(), store()
  local held = account_holdings(account)
  local forgings = vorda.WeaponForgingConfig._():GetDataList()
  local function affordable(row) return row.CostItem ~= nil and (held[row.CostItem.ItemID] or 0) >= row.CostItem.Count end
  local function siblings(a, b)
    return a.Class ~= 0 and b.Class ~= 0 and a.Star == b.Star and a.OperationID == b.OperationID
  end
  local function locked(row)
    if row.OperationID ~= 0 and player:GetActivity(row.OperationID) == nil then return true end
    return account.MufuStateData.MufuLevel < row.BakufuUnlockLevel
  end
  local function marked(row)
    if row.Class == 0 then return affordable(row) end
    return any(forgings, function(other) return siblings(row, other) and affordable(other) end)
  end
  local forge = player.operationList ~= nil and any(forgings, function(row)
    return row.BaseForging == 0 and not locked(row) and marked(row)
  end)

  local heroes = {}
  for _, hero in pairs(player:GetAllHero()) do heroes[#heroes + 1] = hero end
  local function free_for_a_bath(hero)
    return hero:UnlockSpa() and hero.Fatigue < hero.FatigueMax and hero.HeroState == vorda.HeroState.HeroState_None
  end
  local baths, most, now = account.Hangs.HangDatas, account.Limits.MaxHang, player:CurServerTime()
  local spa = false
  if player:IsFunctionOpen(29) then
    local anyone_free = any(heroes, free_for_a_bath)
    if most >= #baths then
      spa = any(baths, function(bath)
        if bath.HeroID < 1 then return anyone_free end
        return now - bath.HangStartTime >= bath.MaxHangTime or
          bath.EventState == vorda.HeroEventType.HeroEventType_CleanHair
      end)
    end
    spa = spa or most > #baths and anyone_free
  end

  local first_companion, finished = vorda.GaidenAwaidPos.GaidenAwaidPos_Begin, vorda.GaidenCenter.GaidenCellT.Finished
  local errands = player:IsFunctionOpen(vorda.FunctionID.FunctionID_Gaiden) and any(account.HonjinGaiden,
    function(slot) return slot.HonjinID == 0 and slot.Pos < first_companion or slot.State == finished end)
  return {forge = forge, spa = spa, errands = errands}
end

--- Whether the stand-in keeps the arena's tickets full, or a rank reward that the player's score has reached and she
--- has not taken.
local function kept_for_the_arena()
  local account, ranks = Runner.StoredAccount(), vorda.PVPRankConfig._()
  local held = account_holdings(account)
  if (held[vorda.GOODS_ID.GOODS_ID_PVPTICKET] or 0) >= account.Limits.MaxPvP then return true end
  local reached = ranks:GetConfigByScore(held[vorda.GOODS_ID.GOODS_ID_SCORE] or 0)
  return account.PvPRankReward < vorda.PVPRankConfig.MaxRank and reached ~= nil and account.PvPRankReward < reached.id
end

--- The chapter map's ways: the wanted board with a renewal to take, the kitchen with a dish to cook, the arena with its
--- tickets full or a rank reward to take, the pantry with free runs, and exploration with stars to take. The map marks
--- the arena and the pantry as it opens: one that opens while the map is up shows as new, and unmarked until the map
--- opens again.
function MARKS.BattleMapPanel(panel)
  local stand_in = "the stand-in"
  local shown = {{"the exploration's mark", panel.imgTokoyoRed:IsActiveSelf(), kept_for_the_exploration(), stand_in}}
  local ways = {
    {"btnWeapon", kept_for_the_renewal(), stand_in},
  }
  if not badges_drawn("BattleMapPanel") then return shown end
  if not panel.imgNewFood:IsActiveSelf() then
    ways[#ways + 1] = {"btnFood", Runner.StoredAccount().FoodChapterTimes > 0, stand_in}
  end
  if not panel.imgNewPVP:IsActiveSelf() then ways[#ways + 1] = {"btnPVP", kept_for_the_arena(), stand_in} end
  for _, way in ipairs(ways) do
    local path = "BattleMapPanel/BL/gridPlay/" .. way[1]
    if drawn(path) then shown[#shown + 1] = {"the mark on " .. way[1], drawn(path .. "/RedPoint"), way[2], way[3]} end
  end
  return shown
end

--- The wanted board's renewal, marked while one may be taken.
function MARKS.WantedPanel()
  local path = "WantedPanel/Exp/update/btnUpdate"
  if not drawn(path) or not badges_drawn("WantedPanel") then return {} end
  return {{"the renewal's mark", drawn(path .. "/RedPoint"), kept_for_the_renewal(), "the stand-in"}}
end

--- The map of the inn's places: the forge with a recipe to afford, the spa with a bath that a heroine of hers could
--- take, and the errands with a slot free or an errand done. The map draws them as it opens.
function MARKS.HonjinMapPanel(panel)
  local kept, stand_in = kept_for_the_inn_map(), "the stand-in"
  return {
    {"the forge's mark", panel.imgBSRed:GetGameObject():IsActiveSelf(), kept.forge, stand_in},
    {"the spa's mark", panel.imgSpaRed:GetGameObject():IsActiveSelf(), kept.spa, stand_in},
    {"the errands' mark", panel.imgSeesbRed:GetGameObject():IsActiveSelf(), kept.errands, stand_in},
  }
end

--- Whether she refused applications when the friends' screen last drew its tab of requests, and how many it listed:
--- it draws the tab's mark as it opens and as she answers an application, and leaves it when she switches the refusal.
--- Forgotten once the screen has closed.
local requests_drawn = {}

--- Notes the refusal as the screen draws the tab anew: as it opens, seen after the step that opened it, before any
--- other touch could switch the refusal, and as the list of requests changes.
local function note_requests_drawn()
  local store = vorda.PlayerResources.Instance()
  if requests_drawn.listed ~= #store._AppliedFriendList then
    requests_drawn = {listed = #store._AppliedFriendList, refused = store._FriendRejectApplied}
  end
end

local function follow_friends()
  local ui = vorda.CBGameUIManager.Instance()
  if not (ui and ui:GetPanel("FriendPanel")) then
    requests_drawn = {}
  else
    note_requests_drawn()
  end
end
local check_reward_screens_after_advance = checks.after_advance
checks.after_advance = function()
  check_reward_screens_after_advance()
  follow_friends()
  note_badge_openings()
end

--- The friends' tab of requests, marked while a request waits for her answer and she did not refuse them all as the
--- screen drew the mark.
function MARKS.FriendPanel()
  local path = "FriendPanel/buttons/btnApplied"
  if not drawn(path) then return {} end
  note_requests_drawn()
  local waiting = not requests_drawn.refused and Runner.StoredBesideAccount().applications > 0
  return {{"the requests' mark", drawn(path .. "/imgAppliedRed"), waiting, "the stand-in"}}
end

--- Fails on the first red point of the screen on top that is drawn without what it stands for in the store, or that
--- the store holds something for where it is not drawn. A screen draws its marks anew as it comes back on top.
function game.expect_marks_to_match_store()
  local ui = vorda.CBGameUIManager.Instance()
  local panel = ui and ui:TopPanel()
  local name = panel and panel:PanelName()
  if not MARKS[name] or not panel:HasShow() or not panel:Source():IsActiveInHierarchy() then return end
  for _, mark in ipairs(MARKS[name](panel)) do
    local what, shown, held = table.unpack(mark)
    if shown ~= held and type(shown) == "boolean" then
      error(("%s %s %s, where %s holds %s"):format(name, shown and "draws" or "does not draw", what, mark[4] or "the store",
        held and "what it stands for" or "nothing for it"), 2)
    elseif shown ~= held then
      error(("%s shows %s as %s, where the store gives %s"):format(name, what, shown, held), 2)
    end
  end
end

--- The most processor time that one of the game's frames has taken since the last call, in milliseconds; and the
--- process's resident memory, in megabytes.
game.worst_frame = Runner.WorstFrameMilliseconds
game.resident_megabytes = Runner.ResidentMegabytes
game.peak_resident_megabytes = Runner.PeakResidentMegabytes
game.draw_frames = Runner.DrawFrames
--- A web view, from now until the next start, whose pages post so many messages the moment they are loaded, all alike
--- or each another; and how many calls its functions have had.
game.flood_page = Runner.FloodPage
game.flooded_page_calls = Runner.FloodedPageCalls

-- The stand-in's fault switches

game.server.gateway_down = Runner.SetGatewayDown
game.server.listen = Runner.SetListening
game.server.stall = Runner.SetStalled
game.server.split_frames = Runner.SplitFrames
game.profile = {
  keep = Runner.KeepProfile,
  entries = Runner.KeptProfileEntries,
  restart_with_damage = Runner.RestartWithDamage,
  outside_marker = Runner.OutsideMarker,
  file = Runner.ProfileFile,
  damaged_account_file = Runner.DamagedAccountFile,
  damage_left_account_file = Runner.DamageLeftAccountFile,
  stand_in_records = Runner.StandInRecords,
}
game.server.slow = Runner.SendSlowly
game.server.silent = Runner.SetSilent
game.server.flood = Runner.Flood
game.server.crowd_friends = Runner.CrowdFriends
game.server.inflate = Runner.InflateNextFrame
game.server.unknown_push = Runner.PushUnknown
game.server.absurd_push = Runner.PushAbsurd
game.server.close_mid_frame = Runner.CloseMidFrame
game.server.crowd_arena_offer = Runner.CrowdArenaOffer
game.server.answer_twice = Runner.AnswerTwice
game.server.answer_twice_pending = Runner.AnswerTwicePending
game.server.refuse_login = function(code, times) Runner.RefuseLogin(code, times) end
game.server.refuse = Runner.RefuseRequest
game.server.requests = Runner.RequestCodes
game.server.cut = Runner.CutConnection
game.server.crash_after_keeping = function(on, after_crash) Runner.CrashAfterKeeping(on, after_crash) end
game.server.crashes = Runner.Crashes
game.server.kick = Runner.Kick
game.server.serve_update = Runner.ServeUpdate
game.server.fail_content = Runner.FailContent
game.server.cut_content = Runner.CutContent
game.server.corrupt_content = Runner.CorruptContent
game.server.grow_content = Runner.GrowContent
game.server.hostile_names = Runner.OfferHostileNames
game.server.prefer_packs = Runner.PreferPacks
game.server.ranged_requests = Runner.RangedRequests
game.server.notice_down = Runner.SetNoticeDown
game.server.server_list_garbled = Runner.SetServerListGarbled
game.server.grow_answers = Runner.GrowAnswers
game.server.notice_version = Runner.SetNoticeVersion
game.server.advance_clock = Runner.AdvanceClock
game.server.set_item_count = Runner.SetStoredItemCount

-- Any journey can be played with the stand-in dying after each request that it keeps, and with "refused_login" or
-- "another_device" meeting the game each time it comes back.
local crashes = os.getenv("JOURNEY_CRASHES")
if crashes then
  game.server.crash_after_keeping(true, crashes ~= "1" and crashes or nil)
  if crashes == "refused_login" then game.allow_error("ClientCmds.LoginFailed, errorCode=7") end
  game.allow_error("PlayerNetWork.onDisconnect")
  game.allow_error("Sock.Receive ==== 0")
  game.allow_error("engine::SocketError")
end

return game
