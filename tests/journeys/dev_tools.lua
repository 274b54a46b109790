-- The developer's tools, which no screen opens: the console over the hub, and the performance overlay, whose buttons
-- open and close the shop and make and destroy a test panel object.
local game = require("journey")
game.log_in("veteran")
game.go_home()

-- As the game starts without the tools' options: the console keeps the log and nothing is drawn.
vorda.DevTools.Start(false, false)
game.advance()
local console = vorda.Scenes.FindObject("DebugConsole"):GetComponent("DebugConsole")
game.script([[print("A line kept unseen")]])
game.advance()
game.shot("dev_switches_off")

vorda.DevTools.Start(true, true)
game.advance()
local overlay = vorda.Debugger._

--- A point of the tools' layout, whose y runs down from the top, as the journey's screen point.
local function at(x, y) return {x, vorda.Screen.Height() - y} end

--- The messages of the console that begin with the text.
local function logged(prefix)
  local found = {}
  for _, entry in ipairs(console:Entries()) do
    if entry.message:sub(1, #prefix) == prefix then found[#found + 1] = entry.message end
  end
  return found
end

-- The back-quote key opens the console, which has heard the log since it came.
game.key("`")
assert(console.show, "the key opens the console")
assert(#logged("A line kept unseen") == 1, "the console kept the log while the switch was off")
game.script([[print("A line for the console")]])
game.advance(1)
assert(#logged("A line for the console") == 1)
game.shot("dev_console")

-- The overlay reads the frame rate twice a second.
game.wait(function() return overlay.FPSAAA ~= "" end, "a frame rate")
assert(overlay.sUserMemory:find("AllMemory:"), overlay.sUserMemory)

-- Its figures stand on its own background, over the hub's header and the shop's, on a wide screen too.
assert(overlay.tex, "the overlay's background")
game.key("`")
game.shot("dev_overlay_hub")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dev_overlay_hub_wide")
game.resize(1334, 750)
game.advance(0.5)

-- A tap on one of its buttons is its own: the "herolist" button opens the heroines, and the hub's banner below it
-- opens nothing.
local ui = vorda.CBGameUIManager.Instance()
local banner = game.find("BannerPanel/banner/_frame/DragViewport")
local point
for _, control in ipairs(game.controls()) do
  if control.object == banner then point = control.point end
end
local x, y = point.x, vorda.Screen.Height() - point.y
assert(x >= 110 and x < 210 and y >= 220 and y < 310, "the banner lies under the herolist button")
game.tap({point.x, point.y})
game.wait_panel("HeroListPanel")
assert(not ui:GetPanel("ActivityPanel") and not ui:GetPanel("GiftpackPanel"), "the banner was not tapped")
ui:CloseWindow("HeroListPanel", true)
game.wait(function() return not ui:GetPanel("HeroListPanel") end, "the heroines closed")

-- Between its buttons the hub is still the player's: the banner's arrow, in the gap between "task" and "TestA", turns
-- the banner. It also turns by itself every four seconds, so the tap comes just after it has.
local arrow = at(335, 246)
assert(not vorda.GuiOverlay.WantsPointer(arrow), "the gap is the game's")
local function lit() return game.find("BannerPanel/Point/dot0/lit") and 0 or 1 end
local before = lit()
game.wait(function() return lit() ~= before end, "the banner to turn by itself")
game.advance(1)
before = lit()
game.tap(arrow)
game.advance(1)
assert(lit() ~= before, "the arrow under the gap turned the banner")

-- Its buttons: the shop opens and closes, and the test object logs its life.
game.tap(at(760, 265))
game.wait_panel("StorePanel")
game.advance(0.5)
game.shot("dev_overlay_store")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dev_overlay_store_wide")
game.resize(1334, 750)
game.advance(0.5)

-- The console's buttons stay on the screen below its list: "Clear" empties it.
game.key("`")
game.tap(at(150, 684))
game.advance()
assert(#logged("A line") == 0, "the console is cleared")
game.key("`")
game.tap(at(660, 265))
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("StorePanel") end, "the shop closed")

-- The test panel lists the goods of its sub shop, the pantry's.
game.tap(at(460, 265))
local test_panel = game.wait_panel("TestA")
game.advance(0.5)
local goods = {}
for _, cell in ipairs(test_panel.srvItems:GetItemList()) do goods[#goods + 1] = cell:Data().id end
assert(#goods == 7 and goods[1] == 1021, "the test goods")
game.shot("dev_test_panel")
game.tap(at(560, 265))
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("TestA") end, "the test panel closed")

local opened, closed = #logged("++++++++++++++TestA open"), #logged("--------------TestA close")
game.tap(at(360, 365))
game.wait(function() return #logged("++++++++++++++TestA open") == opened + 1 end, "the test object made")
assert(overlay:TestObjectCount() == 1)
game.tap(at(460, 365))
game.wait(function() return #logged("--------------TestA close") == closed + 1 end, "the test object destroyed")

game.resize(2160, 1080)
game.key("`")
game.advance(1)
game.shot("dev_console_wide")

-- The "clearCache" button hides the overlay, which cannot bring itself back.
game.key("`")
game.tap(at(560, 165))
assert(not overlay.OnMemoryGUI, "the overlay is hidden")

-- The bundle check shows both pictures and both copies of its template, and calls the script.
game.resize(1334, 750)
vorda.DevTools.OpenScene("DevBundleCheck")
local check = vorda.Scenes.FindObject("TestABManager"):GetComponent("TestABManager")
game.wait(function() return check.done end, "the bundle check")
assert(vorda.Scenes.FindObject("imageAsync"):GetComponent("Image"):GetSprite(), "the picture loaded in the background")
game.advance(0.5)
game.shot("dev_bundle_check")

-- The drawing exercise: a stroke from the first marker, drawn four times; and the camera's two outlines.
vorda.Scenes.Unload(vorda.Scenes.Find("DevBundleCheck"))
vorda.DevTools.OpenScene("DevDrawing")
game.advance()
local drawing = vorda.Scenes.FindObject("Drawing"):GetComponent("Drawing")
local camera = vorda.Scenes.FindObject("DevCamera"):GetComponent("Camera")
local function screen_of(x, y)
  local point = camera:WorldToScreenPoint({x = x, y = y, z = 0})
  return {point.x, point.y}
end
local start = screen_of(3, 0)
game.drag(start, {start[1] + 80, start[2] + 300}, 12)
assert(drawing:Finish(), "a long stroke finishes")
game.shot("dev_drawing")
local view = vorda.Scenes.FindObject("DevCamera"):GetComponent("CameraView")
assert(math.abs(view.upperDistance - 10) < 1e-4 and view.upperwidth > 0)
game.resize(2160, 1080)
game.advance()
game.shot("dev_drawing_wide")

-- The weapon check: the row's chibis hold their cards' default weapons, but for the one that keeps her own and the two
-- children whose material names no card.
vorda.Scenes.Unload(vorda.Scenes.Find("DevDrawing"))
game.resize(1334, 750)
vorda.DevTools.OpenScene("DevWeapons")
game.advance(0.5)
local function weapon_of(name)
  local insight = vorda.Scenes.FindObject(name):GetComponent("Insight")
  return insight and insight.attachment_region
end
assert(weapon_of("akari") == "N_weapon_taidao_default", tostring(weapon_of("akari")))
assert(weapon_of("rin") == nil and weapon_of("stone_oni") == nil and weapon_of("marker") == nil)
game.shot("dev_weapons")

-- The route query: from the smithy's door to the second hall's, through the zones between them.
vorda.Scenes.Unload(vorda.Scenes.Find("DevWeapons"))
vorda.DevTools.OpenScene("DevRoute")
game.advance()
local route = vorda.Scenes.FindObject("LostTempleMono"):GetComponent("LostTempleMono")
game.tap(at(560, 135))
game.advance()
assert(#route.lastPath > 0, "a route from 1101 to 201")
route.lastPath = {}
route.editPassword = "5"
game.tap(at(560, 135))
assert(#route.lastPath == 0, "no way point 5, so nothing is asked")
game.shot("dev_route")

-- The incident check over the hub: the clocks, the rows once the incidents refresh it, and the walk, which pictures
-- every location of the zone beside the data folder and brings back nothing that it hid.
vorda.Scenes.Unload(vorda.Scenes.Find("DevRoute"))
local check_panel = vorda.CBGameUIManager.Instance():OpenWindow("RedPoliceTest")
game.wait_panel("RedPoliceTest")
game.advance()
assert(game.text("RedPoliceTest/servertime"):find("服务器时间"), "the server's clock")
vorda.RedAlert._().cacheHonjinDateList = vorda["Game::HonjinDateList"]({Honjins = {}})
vorda.RedAlert._():HonjinDataReal()
game.advance(0.5)
local selector = check_panel.LocalDropDown
assert(selector:Value() == 0, "the selector starts on its first entry")
game.tap("RedPoliceTest/Local/LocalDropDown")
assert(selector:IsOpen(), "the selector lists its entries")
game.shot("dev_incident_check_selector")
game.tap("Blocker")
assert(not selector:IsOpen() and selector:Value() == 0, "a tap beside the list closes it")

-- The fly effect starts from the screen's lower-left corner and is put away when it lands.
local flying = vorda.HonJinGod.Instance():GetGameObject():FindChild("uieffect_huoyuedu_feixing")
game.tap("RedPoliceTest/_ButtonTest")
assert(flying:IsActiveSelf(), "the effect flies")
game.advance(0.6)
game.shot("dev_incident_check_fly")
game.wait(function() return not flying:IsActiveSelf() end, "the effect's landing", 3)
game.shot("dev_incident_check")

-- A task row names its opening and closing scripts, and nothing between them, since the tasks' table names none.
local stories = 0
for _, cell in ipairs(check_panel.gridCard:GetItemList()) do
  local line = cell.t2:GetText()
  if line:find("3段剧情配置", 1, true) == 1 then
    stories = stories + 1
    assert(line:find(" 2、 3、", 1, true), line)
  end
end
assert(stories > 0, "the task rows")
assert(check_panel:IsFullScreen(), "the check counts as full-screen")
game.tap("RedPoliceTest/LocalRun")
assert(not game.find("RedPoliceTest/content"), "the list hides during the walk")
assert(check_panel:Status() == 0, "the walk leaves the check's status as it was")
local rows = check_panel:WalkRows()
local last_location = "LoadShinjuku " .. rows[#rows].HonjinID
local function walked_to_the_end(logged_before)
  game.wait(function()
    local entries = console:Entries()
    return #entries > logged_before and entries[#entries].message:find(last_location, 1, true)
  end, "the walk at its last location", 10 + 4 * #rows)
end
walked_to_the_end(0)
game.advance(2.5)
assert(not game.find("RedPoliceTest/content") and not game.find("RedPoliceTest/Local"),
       "the list and the walk's controls stay hidden after the walk")
print("incident check: " .. #rows .. " locations pictured")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dev_incident_check_wide")

-- A walk goes on when the panel closes, up to the picture of the zone's last location. The check opens again with its
-- controls, for the second walk.
game.resize(1334, 750)
vorda.CBGameUIManager.Instance():CloseWindow("RedPoliceTest", true)
game.wait_gone("RedPoliceTest")
vorda.CBGameUIManager.Instance():OpenWindow("RedPoliceTest")
game.wait_panel("RedPoliceTest")
local logged = #console:Entries()
game.tap("RedPoliceTest/LocalRun")
vorda.CBGameUIManager.Instance():CloseWindow("RedPoliceTest", true)
game.wait_gone("RedPoliceTest")
walked_to_the_end(logged)
game.advance(2)
