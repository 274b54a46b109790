-- Every zone of the home base, by day and by night: its own scene under the hub's camera, and a heroine who walks its
-- ground. Then the doors: the dojo's door in the shrine leads into the dojo, the way back out returns to the shrine and
-- restores the view, and a player below the dojo's level is only told when it opens.
local game = require("journey")
game.log_in("veteran")

local home = vorda.HonJinGod.Instance()
local T = vorda.HonJinTopology

local function go(topology, what)
  assert(home:SwitchScene(topology), what)
  game.arrive(what)
  assert(home:CurHonJinScene() == topology, what)
end

-- Each zone's own heroine, who strolls there. The courtyard's incidents bring out every heroine of the courtyard
-- themselves, so there the walk follows Rin, whom they set strolling, and brings out nobody.
local zones = {
  {"honjin", "HonJin_DZG", 701, "placed"},
  {"honjin2", "HonJin_EHS", 111},
  {"threegods", "HonJin_SSK", 211},
  {"blacksmith", "HonJin_blacksmith", 311},
  {"spa", "HonJin_Spa", 511},
  {"kitchen", "HonJin_kitchen", 611},
  {"dojo", "HonJin_Dojo", 711},
}

--- The heroine a chibi stands for: an incident's chibi is named by its incident, a chibi brought out by hand by its
--- zone and figure.
local function heroine_of(chibi)
  local name = chibi:GetGameObject():Name()
  local incident = tonumber(name) and vorda.HonJinConfig._():GetData(tonumber(name))
  return incident and incident.SDID or tonumber(name:match("_(%d+)$"))
end

--- The incident's chibi: the one that the zone's incidents place, or a new one, which the caller takes away again.
local function bring_out(topology, incident, placed)
  if placed then
    local theirs
    game.wait(function()
      for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
        if chibi:GetGameObject():Name() == tostring(incident) then theirs = chibi end
      end
      return theirs
    end, "the chibi of the incident " .. incident)
    return theirs, false
  end
  local chibi, errcode = home:LoadShinjuku(incident, topology, "")
  assert(chibi, errcode)
  chibi:Birth()
  return chibi, true
end

--- No heroine stands in the zone twice.
local function expect_each_heroine_once(name)
  local seen = {}
  for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
    local heroine = heroine_of(chibi)
    if heroine then
      assert(not seen[heroine], name .. ": heroine " .. heroine .. " stands there twice")
      seen[heroine] = true
    end
  end
end

--- Brings out the zone's heroine and sees her walk on its ground, never through a blocked cell.
local function walk(topology, incident, placed, name)
  local map = vorda.WoW.Current()
  assert(map, "the walk map of " .. name)
  local chibi, made = bring_out(topology, incident, placed)
  local from = chibi:GetTransform():Position()
  local moved = false
  -- She may idle a while before she sets off.
  for step = 1, 40 do
    game.advance(0.5)
    local now = chibi:GetTransform():Position()
    local cell = vorda.TiledExtension.WorldToCell(now, map:Placement())
    assert(map:Grid():At(cell.x, cell.y).walkable, name .. ": she stands on ground")
    if math.abs(now.x - from.x) + math.abs(now.y - from.y) > 0.3 then moved = true end
    if moved and step >= 16 then break end
  end
  assert(moved, name .. ": she walks")
  return chibi, made
end

for _, night in ipairs({false, true}) do
  game.script(string.format('hotfix(vorda.GlobalDesignConfig, "DayBegin", function() return %d end)', night and 23 or 6))
  assert(vorda.PlayerResources.Instance():isNight() == night)
  local when = night and "night" or "day"
  for _, zone in ipairs(zones) do
    local zoneName, scene, incident, placed = zone[1], zone[2], zone[3], zone[4]
    local topology = T[zoneName]
    local name = scene .. "_" .. (night and "Night" or "Day")
    go(topology, name)
    assert(vorda.Scenes.Active():Name() == name)
    local chibi, made = walk(topology, incident, placed, name)
    expect_each_heroine_once(name)
    -- The view goes to her, as far as the zone's panorama lets it.
    vorda.HonJinManager._:LookAt(chibi:GetTransform():Position().x, 0)
    game.advance(1)
    game.shot(zoneName .. "_" .. when)
    -- Over the courtyard the hub's name plate and amounts keep a light rim, which sets them off against the night sky.
    if zoneName == "honjin" then
      for _, part in ipairs({"player", "txtStamina", "txtGold", "txtDiamond"}) do
        assert(game.find("HonJinPanel/" .. part .. "/_rim"), name .. ": the rim of " .. part)
      end
    end
    if made then vorda.UtilNorra.Destroy(chibi:GetGameObject()) end
  end
end

-- The dojo's door stands in the shrine, not in the courtyard. Tapped, it fades to the dojo under its window; the
-- window's way out returns to the shrine, where the view still looks at the door.
game.script('hotfix(vorda.GlobalDesignConfig, "DayBegin", function() return 6 end)')
go(T.honjin, "the courtyard again")
assert(not game.find("Map/Ground/dojoenter"), "a door to the dojo in the courtyard")
game.open_zone("btnHonjin3", T.threegods)
local manager = vorda.HonJinManager._
local door = game.find("Map/Ground/dojoenter")
manager:LookAt(door:GetTransform():Position().x, 0)
game.advance(1)
local atDoor = manager._LookAt:Position().x
game.shot("shrine_doors")
local spot = manager:ControllerCamera():WorldToScreenPoint(door:GetTransform():Position())
game.tap({spot.x, spot.y})
game.wait_panel("DojoPanel")
game.arrive("the dojo")
assert(home:CurHonJinScene() == T.dojo)
assert(game.text("DojoPanel/txtZone") == "Dojo")
game.shot("dojo_window")
game.tap("Dojo1Panel/closeButton")
game.wait_panel("HonJinPanel")
game.arrive("the way out of the dojo")
assert(home:CurHonJinScene() == T.threegods, "the way out of the dojo leads into the shrine")
assert(math.abs(vorda.HonJinManager._._LookAt:Position().x - atDoor) < 1e-3, "back where the player left")

-- The zone's banner on the hub lists the zones, the one she stands in ringed; the back key puts the list away, and a
-- zone picked there is where she goes: into the garden under the hub, into the spa under its own window.
local ui = vorda.CBGameUIManager.Instance()
local function open_zone_list()
  game.tap("HonJinPanel/btnZoneList")
  return game.wait_panel("HonJinZonePanel")
end
--- Picks the zone in the list, and waits until she is there.
local function pick_zone(list, topology, window)
  local cell
  for _, each in ipairs(list.gridZone:GetItemList()) do
    if each:HasData() and each:Data().id == topology then cell = each end
  end
  assert(cell, "the list offers zone " .. topology)
  game.tap(cell.btn:Source())
  game.wait(function() return home:CurHonJinScene() == topology end, "the way into zone " .. topology)
  game.wait_panel(window)
  game.arrive("the way into zone " .. topology)
  assert(not ui:GetPanel("HonJinZonePanel"), "the list closes as she goes")
end
local list = open_zone_list()
game.advance(0.5)
assert(list.gridZone.selectedData and list.gridZone.selectedData.id == T.threegods, "the shrine is ringed")
game.shot("zone_list")
game.key("Escape")
game.wait(function() return not ui:GetPanel("HonJinZonePanel") end, "the back key to put the list away")
assert(ui:GetPanel("HonJinPanel") and home:CurHonJinScene() == T.threegods, "the hub stays, in the shrine")
pick_zone(open_zone_list(), T.honjin2, "HonJinPanel")
assert(vorda.Scenes.Active():Name() == "HonJin_EHS_Day")
assert(game.text("HonJinPanel/txtZone") == vorda.I18n.Instance():__(vorda.HonJinZoneConfig._():GetData(T.honjin2).Title))
list = open_zone_list()
game.advance(0.5)
assert(list.gridZone.selectedData.id == T.honjin2, "the garden is ringed")
pick_zone(list, T.spa, "SpaPanel")
game.shot("zone_list_spa")
game.tap("SpaPanel/btnBack")
game.wait_panel("HonJinPanel")
game.arrive("the way out of the spa")
assert(home:CurHonJinScene() == T.honjin2, "the spa's way out leads back into the garden")

-- A player below the dojo's level is told so at its door, and stays in the shrine. The shrine opens with the dojo, so
-- the newcomer is let into it by hand.
game.restart()
game.log_in("newcomer")
vorda.GuideManager.Over()
home = vorda.HonJinGod.Instance()
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.arrive("the newcomer's courtyard")
-- Her name is still to be chosen: the plate shows it without its mark.
local plate = game.text("HonJinPanel/txtName")
assert(vorda.PlayerResources.Instance():NeedName() and plate:match("^Traveller%d+$"), plate)
vorda.PlayerResources.Instance().openFuncDic[vorda.FunctionID.FunctionID_Honjin3].status = vorda.FunctionStatus.Open
go(T.threegods, "the newcomer's shrine")
game.tap_in_home("Map/Ground/dojoenter")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "Opens at level 4.")
game.shot("dojo_locked")
game.advance(1)
assert(not home:IsLoadingHonjin(), "nothing is loading")
assert(home:CurHonJinScene() == T.threegods and vorda.Scenes.Active():Name() == "HonJin_SSK_Day")

-- Her list of zones offers only those open to her: the courtyard, the shrine that she was let into and the kitchen.
game.tap({60, 60})
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("TipsToolPanel") end, "the tip to go")
local offered = {}
for _, cell in ipairs(open_zone_list().gridZone:GetItemList()) do
  if cell:HasData() then offered[#offered + 1] = cell:Data().name end
end
assert(table.concat(offered, ",") == "honjin,threegods,kitchen", table.concat(offered, ","))
game.key("Escape")
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("HonJinZonePanel") end, "the list to go")
