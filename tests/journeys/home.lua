-- The home base: the way in after login, the hub over the courtyard, dragging the view along it, and the same courtyard
-- by night.
local game = require("journey")
game.log_in("veteran")

local home = vorda.HonJinGod.Instance()

local function lookingAt() return vorda.HonJinManager._._LookAt:Position().x end

-- The road home from the main city loads the courtyard and opens the hub over it.
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.arrive("the end of the entry")
assert(home:CurHonJinScene() == vorda.HonJinTopology.honjin)
assert(game.text("HonJinPanel/txtZone") == "Great Hall")
assert(game.find("HonJinPanel/btnHero"), "the heroine is in this build")
assert(game.find("HonJinPanel/btnBattle"), "the chapter map is in this build too")
game.shot("hub_day")

-- The heroines stand where the server has placed them, one chibi each, named after her location and marked with what
-- she has to say: Akari a request, Yuna and Shion a task, Mio a task under way. Rin strolls about; Kaede, away on a
-- side story, does not.
local incidents = vorda.IncidentMgr.Instance()
local function chibiAt(location) return incidents.dicSDAgent[location] end
game.wait(function() return chibiAt(701) end, "the incidents of the courtyard")
for _, location in ipairs({104, 203, 303, 603, 701}) do
  assert(chibiAt(location), "a chibi for location " .. location)
  assert(chibiAt(location):GetGameObject():Name() == tostring(location))
end
assert(not chibiAt(501), "Kaede strolls while she is away")
local function mark(location)
  local shown = chibiAt(location)._TaskAgent:Marker()
  return shown and shown:Name() or ""
end
assert(mark(104):find("01_dele$"), "Akari has a request: " .. mark(104))
assert(mark(203):find("01_once$") and mark(603):find("01_once$"), "Yuna and Shion offer tasks")
assert(mark(303):find("02_once$"), "Mio's task is under way: " .. mark(303))
assert(mark(701) == "", "the stroller has nothing to say")
assert(incidents:Newbie() and incidents:Newbie():GetGameObject():Name() == "limao", "the tanuki keeps the starter tasks")
game.advance(1)
game.shot("incidents")

-- The stroller walks from cell to cell over the ground, rests, and walks on, sorted by the row she stands in.
local walkers = {}
for _, location in ipairs({701}) do
  walkers[#walkers + 1] = {chibi = chibiAt(location), from = chibiAt(location):GetTransform():Position()}
end
game.advance(6)
game.shot("chibis_walking")
for _, walker in ipairs(walkers) do
  local now = walker.chibi:GetTransform():Position()
  assert(math.abs(now.x - walker.from.x) + math.abs(now.y - walker.from.y) > 0.3, "she has walked off")
  assert(walker.chibi:GetSortingOrder() > 10000, "sorted by the ground band")
end

-- A screen over the base freezes them all; closing it lets them walk on.
local manager = vorda.HonJinManager._
manager:Stop(nil, false, {})
local frozen = walkers[1].chibi:GetTransform():Position()
game.advance(1)
assert(walkers[1].chibi:GetTransform():Position().x == frozen.x, "frozen while covered")
manager:Run(nil)
game.advance(2)

-- Every chibi carries a billboard with her speech bubble, and a tap on her goes through it.
local shion = chibiAt(603)
local board = "GameUIRoot/BillBoard/" .. shion:ToString()
assert(game.find(board), "Shion's billboard")
home:RefreshSDBubble(shion, "Lovely day for a walk!")
game.advance(1)
game.shot("chibi_bubbles")

-- Shion offers her task in her story; taken, it is done at once, for she only wanted it told, and she tells how it
-- ended. She is handed it on the task panel, her reward follows, and she goes for a stroll: a running man walks her
-- there.
local ui = vorda.CBGameUIManager.Instance()
local logged = #vorda.RedAlert._().listhonjinfinish
local function feet_of(chibi)
  local feet = manager:ControllerCamera():WorldToScreenPoint(chibi:GetTransform():Position())
  return {feet.x, feet.y + 40}
end
-- Yuna, tapped too before Shion's story has begun, lets the player be: her story would run into Shion's.
game.tap(feet_of(shion))
game.tap(feet_of(chibiAt(203)))
local storyPanel = game.wait_panel("StoryPanel")
game.advance(2)
assert(storyPanel:CurrentActiveProcess() == storyPanel:CurrentMainProcess(), "a second heroine's story runs in hers")
game.shot("task_story")
-- Her story stops on her question, typed out over it; either answer lets it go on.
game.wait(function()
  if ui:GetPanel("SeeSbAcceptPanel") then return true end
  if game.find("StoryPanel/anyClickTalk") and not ui:GetPanel("PlayerNetWorkBusying") then
    game.tap("StoryPanel/anyClickTalk")
  end
  game.advance(0.3)
end, "her question")
game.advance(2)
game.shot("task_question")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("task_question_wide")
game.resize(1334, 750)
assert(game.text("SeeSbAcceptPanel/box/characterName") == "Shion")
assert(game.text("SeeSbAcceptPanel/box/talkingText") == "Will you help Shion?")
game.tap("SeeSbAcceptPanel/box/answers/btnAccept")
game.wait(function() return not ui:GetPanel("SeeSbAcceptPanel") end, "the question to close")
game.read_story()
game.wait_panel("HonjinTaskPanel")
game.advance(0.5)
game.shot("task_offer")
game.tap("HonjinTaskPanel/Aplly")
game.wait_panel("StoryPanel")
game.read_story()
-- Her story told, the task panel shows it done, and the player hands it in there.
game.wait_panel("SeeSbPanel")
game.advance(0.5)
game.shot("task_hand_in")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("task_hand_in_wide")
game.resize(1334, 750)
assert(game.text("SeeSbPanel/dialog/leftInfo/detail/progress/txtProgress") == "1 / 1")
-- Its tab is chosen among the tasks under way; another tab shows another task, and back.
game.tap("SeeSbPanel/dialog/_ToggleGroup/0")
game.advance(0.3)
assert(game.text("SeeSbPanel/dialog/leftInfo/detail/progress/txtProgress") == "1 / 2", "Mio's task")
game.tap("SeeSbPanel/dialog/_ToggleGroup/1")
game.advance(0.3)
assert(game.text("SeeSbPanel/dialog/leftInfo/detail/progress/txtProgress") == "1 / 1")
game.tap("SeeSbPanel/dialog/leftInfo/detail/buttons/btnSubmitNormal")
game.wait_panel("RewardPanel")
game.shot("task_reward")
local tasks = vorda.RedAlert._().dicTaskData
assert(tasks[601].data.TaskState == vorda.HonjinTaskState.HonjinTaskState_Finish, "the task is done")
assert(incidents:AddFavor() > 0, "her favor rose")
game.tap("RewardPanel/btnOk")
game.wait_panel("PaintingPanel")
game.advance(4)
game.shot("task_favor")
-- Her portrait announces the favor with her card filled in, and nothing of feeding beside it.
local blank = game.blank_labels("PaintingPanel")
assert(#blank == 0, "the favor's announcement leaves blank " .. table.concat(blank, ", "))
for _, part in ipairs({"btnFoodBox", "btnFeedHelp", "btnLikeHelp", "fullness"}) do
  assert(not game.find("PaintingPanel/" .. part), part .. " beside the favor's announcement")
end
-- Her card covers the hub's banner of events, which comes back with the hub.
local banner = game.bounds(game.find("BannerPanel/banner"))
assert(game.inside(banner, game.bounds(game.find("PaintingPanel/topLeftInfo"))), "the hub's banner beside her card")
game.tap({667, 300})
game.wait(function() return not ui:GetPanel("PaintingPanel") end, "the portrait to close")
game.wait_for("BannerPanel/banner")
game.wait(function() return not isAlive(shion) end, "Shion to set out")
game.wait(function() return chibiAt(609) or chibiAt(601) end, "Shion on her way")
game.shot("running_man")
game.wait(function() return chibiAt(601) end, "Shion at her stroll", 60)
assert(not chibiAt(609), "the running man is gone")
assert(vorda.RedAlert._()._listLocks == 603, "her location was held for the player while she told her story")

-- The inn's journal has a line for it.
assert(#vorda.RedAlert._().listhonjinfinish == logged + 1, "the task went into the log")
game.tap("HonJinPanel/btnJournal")
game.wait_panel("HonJinJournalPanel")
game.advance(0.5)
game.shot("journal_after_task")
-- The back key closes the journal as its back button does; on the hub it leaves the player where she is.
game.key("Escape")
game.wait_gone("HonJinJournalPanel")
game.key("Escape")
game.advance(0.5)
assert(ui:TopPanel():PanelName() == "HonJinPanel", "the hub is the bottom of the way back")
assert(home:CurHonJinScene() == vorda.HonJinTopology.honjin)
-- So do the screens whose way out has a name of its own.
for _, screen in ipairs({{"btnCard", "HeroListPanel"}, {"btnTryst", "ShakeStrangerPanel"}}) do
  game.tap("HonJinPanel/" .. screen[1])
  game.wait_panel(screen[2])
  game.advance(0.5)
  game.key("Escape")
  game.wait_gone(screen[2])
end

-- Akari's request holds her location for the player too.
local akari = chibiAt(104)
local at = manager:ControllerCamera():WorldToScreenPoint(akari:GetTransform():Position())
game.tap({at.x, at.y + 40})
game.wait(function() return vorda.RedAlert._()._listLocks == 104 end, "Akari's location to be held")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the server to hold it")
-- She asks for her note to be taken to Mio; taken, the request shrinks away towards her.
game.wait_panel("HonjinDelePanel")
game.advance(0.5)
game.shot("delegation_request")
game.tap("HonjinDelePanel/btnok")
game.wait_gone("HonjinDelePanel")

-- The hub's map shows every part of the inn; tapping the part she is in only closes it again.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
assert(game.text("HonjinMapPanel/map/btnHonjin1/rtfmNormal/_txt_inn_map_honjin") == "Great Hall")
assert(game.find("HonjinMapPanel/map/btnDojo/rtfmNormal") and not game.find("HonjinMapPanel/map/btnDojo/rtfmLock"),
  "all of the inn is open to the innkeeper")
game.shot("inn_map")
game.tap("HonjinMapPanel/top/btnHelp")
game.wait_panel("HelpInfoPanel")
game.shot("inn_map_help")
game.tap("HelpInfoPanel/Button")
game.wait(function() return not ui:GetPanel("HelpInfoPanel") end, "the help to close")
game.tap("HonjinMapPanel/map/btnHonjin1")
game.wait(function() return not ui:GetPanel("HonjinMapPanel") end, "the map to close")
assert(home:CurHonJinScene() == vorda.HonJinTopology.honjin, "still in the great hall")

-- A drag to the left shows what lies to the right, up to the end of the panorama.
local before = lookingAt()
game.drag({900, 300}, {-400, 0}, 10)
assert(lookingAt() > before, "the view follows the finger")
game.drag({900, 300}, {-4000, 0}, 20)
local limit = vorda.HonJinManager._.v2Horizon.y
assert(math.abs(lookingAt() - limit) < 1e-3, "held at the end of the panorama")
game.advance(1)
game.shot("courtyard_end")

-- The tanuki who keeps the starter tasks trades tanuki points for coins when tapped.
local tanuki = incidents:Newbie()
local paws = manager:ControllerCamera():WorldToScreenPoint(tanuki:GetTransform():Position())
game.tap({paws.x, paws.y + 30})
game.wait_panel("NewbiePanel")
game.shot("tanuki")
game.tap("NewbiePanel/btnClose")
game.wait(function() return not ui:GetPanel("NewbiePanel") end, "the tanuki's exchange to close")

-- The view is kept on the way out and back.
vorda.UtilScene.LoadScene("MainCity")
assert(home:CurHonJinScene() == vorda.HonJinTopology.away)
assert(home:BackHonjin())
game.arrive("the way back")
assert(math.abs(lookingAt() - limit) < 1e-3, "back where the player left")

-- After dark the courtyard has its night scene.
-- The day's first hour is a constant that only the design sets: a hot-fix moves it.
game.script('hotfix(vorda.GlobalDesignConfig, "DayBegin", function() return 23 end)')
assert(vorda.PlayerResources.Instance():isNight())
assert(home:SwitchScene(vorda.HonJinTopology.honjin))
game.arrive("the night entry")
assert(vorda.Scenes.Active():Name() == "HonJin_DZG_Night")
game.wait_panel("HonJinPanel")
game.advance(1)
game.shot("hub_night")

-- The heroine's way in opens her portrait over the courtyard.
game.tap("HonJinPanel/btnHero")
game.advance(1)
game.shot("heroine")
