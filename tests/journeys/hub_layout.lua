-- The hub and the screens next to it keep their layout on a phone's screen and on a wide one: the top bars stay over the
-- heroine's portrait, every zone of the zone list carries its name and the current one its ring, and the chapter map's
-- pictures fill its view from the first frame of its opening zoom.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.advance(1)

local ui = vorda.CBGameUIManager.Instance()

-- The friends' mark, for the gifts that wait for her, stands at its way's corner as the mail's does, not inside the
-- chat bubble of the way's picture.
do
  local function corner_offset(way, badge)
    local button = game.screen_bounds("HonJinPanel/animatorEvent/TR/" .. way)
    local mark = game.screen_bounds("HonJinPanel/animatorEvent/TR/" .. way .. "/" .. badge)
    return {mark[3] - button[3], mark[4] - button[4], mark[3] - mark[1]}
  end
  local friends, mail = corner_offset("btnFriend", "RedPoint"), corner_offset("btnMail", "redMail")
  for index, what in ipairs({"right", "top", "size"}) do
    assert(math.abs(friends[index] - mail[index]) < 1, ("the friends' mark's %s: %.1f, the mail's %.1f"):format(what,
      friends[index], mail[index]))
  end
end

--- The world rectangle of an object: left, bottom, right, top.
local function bounds(object)
  local corners = object:GetTransform():WorldCorners()
  return {corners[1].x, corners[1].y, corners[3].x, corners[3].y}
end

local function inside(inner, outer)
  local slack = 1e-3
  return inner[1] >= outer[1] - slack and inner[2] >= outer[2] - slack and inner[3] <= outer[3] + slack
    and inner[4] <= outer[4] + slack
end

--- Whether the map's scenery pictures together cover its view: each covers the whole height, and side by side they span it.
local function map_covers_view(where)
  local view = bounds(game.find("BattleMapPanel/gridMap/Viewport"))
  local map = game.find("BattleMapPanel/rectMap"):GetTransform()
  local left, right = math.huge, -math.huge
  for index = 0, map:ChildCount() - 1 do
    local child = map:Child(index):GetGameObject()
    if child:Name():find("^scenery") then
      local picture = bounds(child)
      assert(picture[2] <= view[2] + 1e-3 and picture[4] >= view[4] - 1e-3,
        string.format("%s: a picture leaves a band above or below the map: %.3f..%.3f in %.3f..%.3f, at %.3f", where,
          picture[2], picture[4], view[2], view[4], map:LocalScale().x))
      left, right = math.min(left, picture[1]), math.max(right, picture[3])
    end
  end
  assert(left < right, where .. ": the map's pictures")
  assert(left <= view[1] + 1e-3 and right >= view[3] - 1e-3, where .. ": the pictures leave a band at a side")
end

local overlap = game.overlap

--- Whatever stage is chosen, the chapter's stage markers in view stay clear of the star chests, the story guide and the
--- info button, its own and the next one's of the stage list too, and a story's name in the list keeps clear of its
--- difficulty tag.
local function chapter_keeps_clear(map, where)
  local view = bounds(game.find("BattleMapPanel/gridMap/Viewport"))
  local boxes = {chests = bounds(game.find("BattleMapPanel/chests")),
    ["story guide"] = bounds(game.find("BattleMapPanel/btnStoryGuide")),
    ["info button"] = bounds(game.find("BattleMapPanel/btnInfo"))}
  local list = bounds(game.find("BattleMapPanel/stageArea"))
  local markers = game.find("BattleMapPanel/markers/10001-Normal"):GetTransform()
  local marked = {}
  for index = 0, markers:ChildCount() - 1 do marked[markers:Child(index):GetGameObject():Name()] = true end
  for _, cell in ipairs(map.gridStage:GetItemList()) do
    for _, name in ipairs({cell.txtStoryNameFolder, cell.txtStoryNameUnfolder}) do
      for _, tag in ipairs({cell.imgNormal, cell.imgHard}) do
        assert(not overlap(bounds(name:GetGameObject()), bounds(tag)), where .. ": a story's name runs into its tag")
      end
    end
  end
  local cells = map.gridStage:GetItemList()
  for order, cell in ipairs(cells) do
    local stage = cell:Data().id
    if marked[tostring(stage)] then
      game.tap(cell.btnFolder:Source())
      game.advance(1.2)
      for _, shown in ipairs({cell, cells[order + 1]}) do
        local marker = markers:Find(tostring(shown:Data().id))
        assert(not marker or not overlap(bounds(marker:GetGameObject()), list),
          string.format("%s, stage %d chosen: the stage list covers the marker of stage %d", where, stage, shown:Data().id))
      end
      for index = 0, markers:ChildCount() - 1 do
        local marker = bounds(markers:Child(index):GetGameObject())
        if overlap(marker, view) then
          for what, box in pairs(boxes) do
            assert(not overlap(marker, box), string.format("%s, stage %d chosen: the %s cover the marker of stage %s",
              where, stage, what, markers:Child(index):GetGameObject():Name()))
          end
        end
      end
    end
  end
end

--- The chibis in the courtyard stand with their feet above the ways out along the bottom.
local BOTTOM = {"btnHero", "btnCard", "btnGrowRoad", "btnBook", "btnStory", "btnBag", "btnStore", "btnLottery", "btnZones",
  "btnOlla", "btnBattle"}
local function feet_clear_of_the_bottom(size)
  local camera, uiCamera = vorda.HonJinManager._:ControllerCamera(), ui:UICamera()
  for _, name in ipairs(BOTTOM) do
    local button = bounds(game.find("HonJinPanel/" .. name))
    local low, high = uiCamera:WorldToScreenPoint({button[1], button[2], 0}), uiCamera:WorldToScreenPoint({button[3], button[4], 0})
    for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
      local feet = camera:WorldToScreenPoint(chibi:GetTransform():Position())
      assert(feet.x < low.x or feet.x > high.x or feet.y > high.y, string.format("%s: %s stands at %.0f, %.0f, on %s",
        size, chibi:GetGameObject():Name(), feet.x, feet.y, name))
    end
  end
end
--- The words of a round way's name, which its label is named after.
local function name_of_way(way)
  local round = game.find(way):GetTransform()
  for index = 0, round:ChildCount() - 1 do
    local child = round:Child(index):GetGameObject()
    if child:Name():find("^_txt_") then return game.words(child) end
  end
  error(way .. " has no name")
end
--- The ways along the bottom stand in one line, left to right, each round and the words of its name clear of the next.
local function bottom_ways_apart(size)
  for index = 2, #BOTTOM do
    local before, way = "HonJinPanel/" .. BOTTOM[index - 1], "HonJinPanel/" .. BOTTOM[index]
    local round, next_round = bounds(game.find(before)), bounds(game.find(way))
    local name, next_name = name_of_way(before), name_of_way(way)
    assert(round[3] < next_round[1] and name[3] < next_name[1], size .. ": " .. BOTTOM[index] .. " runs into "
      .. BOTTOM[index - 1])
  end
end
for _, screen in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(screen[1], screen[2])
  game.advance(0.5)
  feet_clear_of_the_bottom(screen[1] .. "x" .. screen[2])
  bottom_ways_apart(screen[1] .. "x" .. screen[2])
end

-- A round way in opens at a tap on its name too, where the name hangs below the round.
for _, screen in ipairs({{1334, 750}, {1024, 768}}) do
  game.resize(screen[1], screen[2])
  game.advance(0.5)
  for _, way in ipairs({{"btnTask", "DailyTaskPanel", "_txt_home_tasks"}, {"btnMail", "MailPanel", "_txt_home_mail"}}) do
    local round = bounds(game.find("HonJinPanel/" .. way[1]))
    local name = bounds(game.find("HonJinPanel/" .. way[1] .. "/" .. way[3]))
    assert(name[2] < round[2], way[1] .. ": its name hangs below the round")
    local point = ui:UICamera():WorldToScreenPoint({(name[1] + name[3]) / 2, (name[2] + round[2]) / 2, 0})
    game.tap({point.x, point.y})
    game.wait_panel(way[2])
    game.key("Escape")
    game.wait_panel("HonJinPanel")
  end
end

-- Each end of a running man's way through the courtyard is ground where she may stand: the posts of the heroines of the
-- courtyard who run, and the ways to the other places; a running man whose way ends elsewhere does not set out.
local ground = vorda.WoW.Current()
local courtyard = {}
for _, point in ipairs(vorda.SDWayPointConfig.GetWaypoints(vorda.HonJinTopology.honjin)) do courtyard[point.id] = true end
local ends = {}
for _, row in ipairs(vorda.HonJinConfig._():GetDataList()) do
  if row.HonjinArea == 1 and row.RunMapHonjinID > 0 then ends[row.HonjinPost] = true end
end
for _, link in ipairs(vorda.HonJinTransferConfig._():GetDataList()) do
  if courtyard[link.src] then ends[link.src] = true end
  if courtyard[link.dest] then ends[link.dest] = true end
end
for point in pairs(ends) do
  local cell = vorda.TiledExtension.WorldToCell(ground:GetWayPointPos(point), ground:Placement())
  assert(ground:IsCanBirth(cell), "the running men's way point " .. point .. " stands on ground where they may stand")
end

-- The heroines of the courtyard stroll and stand where the hub's first view shows each bubble whole, on a phone's screen
-- and on a wide one: none runs off an edge or stands behind a way in, its name or the banner of events. One on her way
-- past the view's edge, as a running man is, carries her bubble across it.
--- The hub's ways in, the names under them and its banners, each by its name and its world rectangle.
local function ways_of_the_hub()
  local screen = bounds(ui:Root())
  local ways = {}
  local function walk(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveInHierarchy() then return end
    if object:GetComponent("Button") then
      local box = bounds(object)
      if box[3] - box[1] < (screen[3] - screen[1]) / 2 then ways[#ways + 1] = {object:Name(), box} end
    elseif object:Name():find("^_txt_") then
      ways[#ways + 1] = {object:Name(), game.words(object)}
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(ui:GetPanel("HonJinPanel"):Source():GetTransform())
  return screen, ways
end
local home = vorda.HonJinGod.Instance()
--- A heroine set on each cell of the courtyard's ground where heroines stroll and stand, saying the longest of their
--- lines: her bubble lies wholly on the screen or wholly off it, and clear of the hub's ways in. Gives how many cells
--- showed it on the screen.
local function bubbles_whole_and_clear(size)
  local screen, ways = ways_of_the_hub()
  local longest = ""
  for _, heroine in ipairs({"akari", "yuna", "mio", "kaede", "shion", "rin"}) do
    for line = 1, 2 do
      local text = vorda.I18n.Instance():__(heroine .. "_bubble_" .. line)
      if #text > #longest then longest = text end
    end
  end
  local chibi = vorda.HonJinManager.LiveChibis()[1]
  local placement, transform = ground:Placement(), chibi:GetTransform()
  local bubble = "GameUIRoot/BillBoard/" .. chibi:ToString()
  local billboard = game.find(bubble):GetComponent("HonjinBillBoard")
  local seen = 0
  for y = 0, placement._celly - 1 do
    for x = 0, placement._cellx - 1 do
      if ground:IsCanBirth({x = x, y = y}) then
        local at = vorda.TiledExtension.CellToWorld({x = x, y = y}, placement)
        transform:SetPosition({at.x, at.y, transform:Position().z})
        home:RefreshSDBubble(chibi, longest)
        game.advance()
        billboard:UpdateMatrix()
        local box = bounds(game.find(bubble .. "/Bubble/bubble/attach"))
        if overlap(box, screen) then
          seen = seen + 1
          local who = string.format("%s: her bubble, standing at %.2f, %.2f,", size, at.x, at.y)
          assert(inside(box, screen), who .. " runs off the screen")
          for _, way in ipairs(ways) do assert(not overlap(box, way[2]), who .. " stands behind " .. way[1]) end
        end
      end
    end
  end
  home:RefreshSDBubble(chibi, "")
  return seen
end
for _, screen in ipairs({{2160, 1080}, {1024, 768}, {1334, 750}}) do
  game.resize(screen[1], screen[2])
  game.advance(0.5)
  assert(bubbles_whole_and_clear(screen[1] .. "x" .. screen[2]) > 0, "the ground lies in the first view")
end
-- A guide's step that turns the view leaves it there for the rest of the visit, so the bubbles stay whole and clear
-- in its view too.
local manager = vorda.HonJinManager._
for _, step in ipairs(vorda.GuideConfig._():GetDataList()) do
  if step.CameraLookAt then
    for _, screen in ipairs({{2160, 1080}, {1024, 768}, {1334, 750}}) do
      game.resize(screen[1], screen[2])
      manager:LookAt(step.CameraLookAt.x, 0)
      game.advance(0.5)
      local where = string.format("%dx%d, in the view of the guide's step %d", screen[1], screen[2], step.ID)
      assert(bubbles_whole_and_clear(where) > 0, where .. ": the ground lies in the view")
    end
  end
end
manager:LookAt(0, 0)
game.resize()
game.advance(0.5)

-- Every chibi's bubble stands where her billboard puts it, at the top of her head, however the lines and the screens
-- change: nothing moves it aside, even over the hub's card, its ways in or another's words.
local LINES = {}
for _, heroine in ipairs({"akari", "yuna", "mio", "kaede", "shion", "rin"}) do
  for line = 1, 2 do LINES[#LINES + 1] = vorda.I18n.Instance():__(heroine .. "_bubble_" .. line) end
end
--- Where the top of her head stands on the screen, as the game's camera shows it, in the interface's world.
local function head_top(chibi)
  local bone = chibi._SkeletonAnimation:GetSkeleton():FindBone("headtop")
  local transform = chibi:GetTransform()
  local head = transform:TransformPoint({bone.worldX, bone.worldY, transform:Position().z})
  local screen = vorda.CameraController2D.Instance():GameCamera():WorldToScreenPoint(head)
  return ui:UICamera():ScreenToWorldPoint({screen.x, screen.y, 0})
end
local rest
for _, screen in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(screen[1], screen[2])
  game.advance(0.5)
  local size = screen[1] .. "x" .. screen[2]
  local chibis = vorda.HonJinManager.LiveChibis()
  for round = 1, 6 do
    for index, chibi in ipairs(chibis) do
      home:RefreshSDBubble(chibi, LINES[(index + round) % #LINES + 1])
      local at, head = game.find("GameUIRoot/BillBoard/" .. chibi:ToString() .. "/Bubble"):GetTransform():Position(),
        head_top(chibi)
      assert(math.abs(at.x - head.x) < 1e-3 and math.abs(at.y - head.y) < 1e-3,
        string.format("%s: the bubble of %s stands at %.3f, %.3f, the top of her head at %.3f, %.3f", size,
          chibi:GetGameObject():Name(), at.x, at.y, head.x, head.y))
    end
    game.advance(0.4)
    local shown = 0
    for _, chibi in ipairs(chibis) do
      local billboard = "GameUIRoot/BillBoard/" .. chibi:ToString()
      local body = game.find(billboard .. "/Bubble/bubble")
      if body then
        local at = body:GetTransform():LocalPosition()
        rest = rest or at
        assert(at.x == rest.x and at.y == rest.y,
          string.format("%s: the bubble of %s moved to %.1f, %.1f from its place over her head", size,
            chibi:GetGameObject():Name(), at.x, at.y))
        shown = shown + 1
      end
    end
    assert(shown >= 2, size .. ": two bubbles or more")
  end
  game.shot("bubbles_" .. size)
  for _, chibi in ipairs(chibis) do home:RefreshSDBubble(chibi, "") end
end

for _, screen in ipairs({{1334, 750}, {2160, 1080}}) do
  game.resize(screen[1], screen[2])
  game.advance(0.5)
  local size = screen[1] .. "x" .. screen[2]

  -- Her portrait stands over the hub, and under its bars of holdings and ways out.
  game.tap("HonJinPanel/btnHero")
  game.advance(1)
  local painting = vorda.PaintingMgr.Instance()
  assert(painting:SpineAnimation(), "her portrait")
  for _, bar in ipairs({"HonJinPanel/txtGold", "HonJinPanel/txtStamina", "HonJinPanel/txtDiamond", "HonJinPanel/btnBag",
      "HonJinPanel/btnStore", "HonJinPanel/btnLottery", "HonJinPanel/btnBattle"}) do
    assert(game.drawing_order(bar) > painting:SortingOrder(), bar .. " is drawn under her portrait")
  end
  -- Each holding reads whole: no bar of holdings runs into the next one or into the first way out beside them.
  local row = {"HonJinPanel/player", "HonJinPanel/txtStamina", "HonJinPanel/txtGold", "HonJinPanel/txtDiamond",
    "HonJinPanel/btnJournal"}
  for index = 2, #row do
    local left, right = bounds(game.find(row[index - 1])), bounds(game.find(row[index]))
    local icon = game.find(row[index] .. "/_icon")
    if icon then right[1] = math.min(right[1], bounds(icon)[1]) end
    assert(left[3] <= right[1], size .. ": " .. row[index] .. " runs into " .. row[index - 1])
  end
  -- The holdings stand together, each as far from the one before, whatever room the screen leaves beside them.
  local stamina, gold, diamond = bounds(game.find(row[2])), bounds(game.find(row[3])), bounds(game.find(row[4]))
  assert(math.abs((diamond[1] - gold[3]) - (gold[1] - stamina[3])) < 1e-3, size .. ": the diamonds stand apart")
  -- The zone's banner stands under the player's name, off her face in the middle.
  local plate, banner = bounds(game.find("HonJinPanel/player")), bounds(game.find("HonJinPanel/zone"))
  assert(math.abs(banner[1] - plate[1]) < 1e-3 and banner[4] <= plate[2], size .. ": the zone's banner")
  game.shot("hub_portrait_" .. size)
  -- The bars take taps as before.
  game.tap("HonJinPanel/btnJournal")
  game.wait_panel("HonJinJournalPanel")
  game.wait(function() return pcall(game.tap, "HonJinJournalPanel/btnBack") end, "the way back from the journal")
  game.wait_panel("HonJinPanel")
  painting:Close()
  game.advance(0.5)

  -- The chapter map: its opening zoom, its chapters and a chapter's stages all lie on its pictures.
  game.tap("HonJinPanel/btnBattle")
  local map = game.wait(function() return ui:GetPanel("BattleMapPanel") end, "the chapter map")
  game.advance()
  map_covers_view(size .. ", opening")
  game.wait_panel("BattleMapPanel")
  game.advance(1.5)
  map_covers_view(size .. ", chapters")
  game.shot("chapters_" .. size)
  -- The ways' red points, which the red points' check places from each way's pivot, stand on their ways.
  local marked = 0
  for _, way in ipairs({"btnWeapon", "btnFood", "btnPVP"}) do
    local path = "BattleMapPanel/BL/gridPlay/" .. way
    if game.find(path .. "/RedPoint") then
      marked = marked + 1
      assert(game.inside(game.screen_bounds(path .. "/RedPoint"), game.screen_bounds(path)),
             size .. ": the red point of " .. way .. " stands outside it")
    end
  end
  assert(marked > 0, "a way of the map with its red point")
  game.tap(map.gridChapter:GetItem(0).btn:Source())
  game.advance(1)
  map_covers_view(size .. ", stages")
  chapter_keeps_clear(map, size)
  -- A screen made taller while the stages are open keeps the info button off them.
  game.resize(1400, 1080)
  game.advance(1)
  chapter_keeps_clear(map, size .. " made 1400x1080")
  game.shot("stages_1400x1080_from_" .. size)
  -- Back on the chapters, the map keeps its zoom, and its pictures reach far enough above and below to fill the taller
  -- view, from the first frame of the zoom out on.
  game.tap("BattleMapPanel/btnBack")
  game.advance()
  map_covers_view(size .. " made 1400x1080, leaving the stages")
  game.advance(1)
  map_covers_view(size .. " made 1400x1080, chapters")
  local zoom = game.find("BattleMapPanel/rectMap"):GetTransform():LocalScale().x
  assert(math.abs(zoom - 0.65) < 1e-3, size .. " made 1400x1080: the chapters' zoom is " .. zoom)
  game.shot("chapters_1400x1080_from_" .. size)
  game.tap(map.gridChapter:GetItem(0).btn:Source())
  game.advance(1)
  game.resize(screen[1], screen[2])
  game.advance(1)

  -- The zones of the home base, each by its icon, its sign inside its place in the list; the one that the player
  -- stands in, under the map, is ringed.
  ui:OpenWindow("HonJinZonePanel")
  local zones = game.wait_panel("HonJinZonePanel")
  game.advance(0.5)
  assert(zones.gridZone.selectedData and zones.gridZone.selectedData.id == vorda.HonJinTopology.honjin, "the great hall")
  assert(zones.gridZone:GetItem(0).imgSelect:IsActiveInHierarchy(), "its ring")
  local list = bounds(game.find("HonJinZonePanel/gridZone/Viewport"))
  local names = {}
  for index = 0, 6 do
    local cell = zones.gridZone:GetItem(index)
    assert(cell and cell:HasData(), "seven zones")
    local name = cell:Data().name
    names[#names + 1] = name
    assert(cell.imgIcon:GetSprite():Name() == cell:Data().icon:match("[^/]+$"), "the icon of " .. name)
    assert(inside(bounds(cell.btn:Source()), list), "the sign of " .. name .. " leaves the list")
    assert(inside(bounds(cell.imgIcon:GetGameObject()), bounds(cell.btn:Source())), "the icon of " .. name)
  end
  assert(table.concat(names, ",") == "honjin,honjin2,threegods,blacksmith,spa,kitchen,dojo", table.concat(names, ","))
  assert(game.find("HonJinZonePanel/gridZone/item (0)/btn") and not game.find("HonJinZonePanel/gridZone/item (0)/txtName"),
    "a zone shows its sign alone")
  game.shot("zones_" .. size)
  game.tap("HonJinZonePanel/btnClose")
  game.wait(function() return not ui:GetPanel("HonJinZonePanel") end, "the zones to close")

  game.tap("BattleMapPanel/btnBack")
  game.advance(1)
  game.tap("BattleMapPanel/btnBack")
  game.wait_panel("HonJinPanel")
  game.advance(0.5)
end
game.resize(1334, 750)

-- A tap's feedback plays from the effect pool where its camera shows the finger ten units ahead, drawn by that camera
-- over the screens: over the hub's mail button and over the mail that the tap opens.
local TAP_EFFECT = "Effect/Prefabe/uieffect_dianji"
--- The tap's feedback that is playing.
local function playing_feedback()
  local pool = vorda.CBEffectPool.Instance():GetTransform():Find("EffectPool")
  for index = 0, pool:ChildCount() - 1 do
    local effect = pool:Child(index):GetGameObject()
    if effect:Name() == TAP_EFFECT and effect:IsActiveInHierarchy() then return effect end
  end
end
local function feedback_under_the_finger(effect, finger, what)
  local at = vorda.CBEffectPool.Instance():EffectCamera():WorldToScreenPoint(effect:GetTransform():Position())
  assert(math.abs(at.x - finger.x) < 1 and math.abs(at.y - finger.y) < 1 and math.abs(at.z - 10) < 1e-3,
    string.format("%s: the feedback plays at %.0f, %.0f, %.2f ahead, the finger lifted at %.0f, %.0f", what, at.x,
      at.y, at.z, finger.x, finger.y))
end
game.wait(function() return not playing_feedback() end, "the last tap's feedback to end")
local button = game.find("HonJinPanel/btnMail")
local finger = vorda.Journey.PointOn(button)
game.tap(button)
local mail = game.wait_panel("MailPanel")
local effect = playing_feedback()
assert(effect, "the mail button's feedback")
feedback_under_the_finger(effect, finger, "the hub")
game.shot("feedback_over_the_mail")
game.advance(1.5)
assert(not playing_feedback(), "the feedback has ended")
local entry = mail.gridMail:GetItem(1).btn:Source()
finger = vorda.Journey.PointOn(entry)
game.tap(entry)
effect = playing_feedback()
assert(effect, "the mail's feedback")
feedback_under_the_finger(effect, finger, "the mail")
game.shot("feedback_in_the_mail")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the mail to be read")
game.tap("MailPanel/btnBack")
game.wait_panel("HonJinPanel")
