-- The hub over the home base: the player's name and level, her stamina, coins and diamonds, the name of the zone, the
-- ways into the features, and the banner that tells how far her tasks have come. A way in shows only for a feature that
-- this build has, and only once it is unlocked.
-- The back key leaves it where it is: the hub is the bottom of every road back.

-- The holdings, each the label of a currency pill.
local holdings = {
  {pill = "txtStamina", read = function(player) return tostring(player.Stamina) end},
  {pill = "txtGold", read = function(player) return tostring(player.Coin) end},
  {pill = "txtDiamond", read = function(player) return tostring(player.Diamond) end},
}

-- The ways in: the button, the panel that it opens (or the jump that takes the player there, or the shop's page) and
-- the function that must be open. A panel that only closes when left opens over the hub, which is there again then.
local ways = {
  {button = "btnJournal", panel = "HonJinJournalPanel", jump = 19},
  {button = "btnBattle", panel = "BattleMapPanel"},
  {button = "btnZones", panel = "HonjinMapPanel"},
  {button = "btnZoneList", panel = "HonJinZonePanel"},
  {button = "btnCard", panel = "HeroListPanel", funcId = vorda.FunctionID.FunctionID_Hero},
  {button = "btnGrowRoad", panel = "GrowRoadPanel", funcId = vorda.FunctionID.FetterHeroHuima},
  {button = "btnBook", panel = "IllustratedHandbookPanel", funcId = vorda.FunctionID.FunctionID_Handbook},
  {button = "btnStory", panel = "StoryReviewPanel", over = true},
  {button = "btnBag", panel = "BackPackPanel"},
  {button = "btnStore", panel = "StorePanel", shop = 1, funcId = vorda.FunctionID.FunctionID_Shop},
  {button = "btnLottery", panel = "LotteryPanel", funcId = vorda.FunctionID.FunctionID_Gacha},
  {button = "btnMail", panel = "MailPanel"},
  {button = "btnFriend", panel = "FriendPanel"},
  {button = "btnPlayer", panel = "RecordPanel"},
  {button = "btnTask", panel = "DailyTaskPanel", funcId = vorda.FunctionID.FunctionID_DailyTask},
  {button = "btnAchievement", panel = "AchievementPanel", funcId = vorda.FunctionID.FunctionID_Achievement},
  {button = "btnNewbieTask", panel = "NewbieTaskPanel", funcId = vorda.FunctionID.FunctionID_NewbieTask},
  {button = "btnTryst", panel = "ShakeStrangerPanel", funcId = vorda.FunctionID.FunctionID_Tryst},
  {button = "btnActivity", panel = "ActivityPanel"},
  {button = "btnOlla", panel = "OllaPanel"},
}

-- The red points on the ways in: the mark, and what of the player's state it stands for. The friends' and the shop's
-- are the red-point helper's.
local marks = {
  {mark = "redMail", shows = function(player) return player:isMailRed() end},
  {mark = "redTask", shows = function(player) return player:isTaskRed() end},
  {mark = "redAchievement", shows = function(player) return player:isAchievementRed() end},
  {mark = "redNewbieTask", shows = function(player) return player:IsNewbieRed() end},
  {mark = "redOlla", shows = function(player) return player:isOllaRed() end},
}

-- Each way in is a bound button of the same name.
for _, way in ipairs(ways) do self[way.button] = vorda.CBBridgeButton() end
btnHero = vorda.CBBridgeButton()

local EVENTS = {"UPDATE_COIN", "STAMINA", "update_levelup_finish", "update_backpack", "update_email", "update_redpoint"}

-- Screens that the interface orders just above the hub, beneath its bars: the bars would stand over such a screen and
-- take its taps, so the hub gives way while one is open.
local BENEATH_BARS = {OllaPanel = true}
local gaveWay = false

--- A panel is in this build when it is a compiled class or has a script.
local function exists(panel)
  return vorda[panel] ~= nil or vorda.VordaLua.ReadFile("UIMain/" .. panel) ~= nil
end

local function giveWay(event)
  if not BENEATH_BARS[event.Body] or not Source:IsActiveSelf() then return end
  Source:SetActive(false)
  gaveWay = true
end

local function comeBack(event)
  if not BENEATH_BARS[event.Body] or not gaveWay then return end
  gaveWay = false
  Source:SetActive(true)
end

local function find(name)
  return Source:FindInTree(name)
end

local function setText(transform, text)
  transform:GetComponent("Text"):SetText(text)
end

local function refreshHoldings()
  local player = vorda.PlayerResources.Instance()
  -- A name still to be chosen carries a leading mark, which is no part of it.
  setText(find("txtName"), (player:PlayerName():gsub("^#", "")))
  setText(find("txtLevel"), (vorda.I18n.Instance():__("_txt_home_level"):gsub("{0}", player:PlayerLevel())))
  for _, holding in ipairs(holdings) do
    setText(find(holding.pill):FindInTree("_label"), holding.read(player))
  end
end

local function refreshZone()
  local home = vorda.HonJinGod.Instance()
  local zone = vorda.HonJinZoneConfig._():GetData(home:CurHonJinScene())
  find("zone"):SetActive(zone ~= nil)
  if zone then setText(find("txtZone"), vorda.I18n.Instance():__(zone.Title)) end
end

function OnReady()
  vorda.WorldEvent.RegisterEvent("OPEN_PANEL_EVENT", giveWay)
  vorda.WorldEvent.RegisterEvent("CLOSE_PANEL_EVENT", comeBack)
  for _, way in ipairs(ways) do
    self[way.button]:AddClickEvent(function()
      if way.funcId and vorda.PlayerResources.Instance():IsFunctionLocked(way.funcId, true) then return end
      if way.jump then
        vorda.UtilGame.GoToPanel(way.jump)
      elseif way.shop then
        vorda.UtilGame.GoToShop(way.shop, -1, "HonJinPanel", 0)
      else
        vorda.CBGameUIManager.Instance():OpenWindow(way.panel, "HonJinPanel", not way.over, true)
      end
    end)
  end
  btnHero:AddClickEvent(function()
    local painting = vorda.PaintingMgr.Instance()
    painting:FirstShowHeroPainting(false)
    -- The tutorial may want the player to touch her.
    local guide = vorda.GuideManager
    guide.RaiseTrigger(vorda.GuideEnums.TriggerType.InitOver, "HeroPainting", painting.body:GetGameObject())
  end)
end

local function forget()
  for _, name in ipairs(EVENTS) do vorda.WorldEvent.UnRegisterEvent(name, OnRefresh) end
end

-- The banner of the tasks' progress shows with the hub; what moved while the player was away is announced then.
-- The hub is shown again without a hide in between when the heroine's portrait closes over it, so it listens once
-- however often it is shown.
function OnShow()
  forget()
  for _, name in ipairs(EVENTS) do vorda.WorldEvent.RegisterEvent(name, OnRefresh) end
  vorda.HonJinGod.Instance():LoadHonjinTaskNotify()
  OnRefresh()
end

function OnHide()
  forget()
  vorda.HonJinGod.Instance():UnloadHonjinTaskNotify()
end

-- A story hides the whole interface while it plays and shows it again after; a panel shown again that way is unlocked,
-- not shown, so without this the hub would stay deaf to its events after a story and show coins that the store no
-- longer holds.
function OnUnlock()
  OnShow()
end

-- A hub that goes without being hidden, as when the interface is cleared, stops listening and takes its banner away
-- all the same.
function OnDispose()
  forget()
  vorda.WorldEvent.UnRegisterEvent("OPEN_PANEL_EVENT", giveWay)
  vorda.WorldEvent.UnRegisterEvent("CLOSE_PANEL_EVENT", comeBack)
  local god = vorda.HonJinGod.Instance()
  if god then god:UnloadHonjinTaskNotify() end
end

--- Everything that the hub shows, anew.
function OnRefresh()
  refreshHoldings()
  refreshZone()
  updateTopRightBtn()
  RefreshJournal()
  RefreshActivity()
end

--- The ways in, each shown only for a feature that exists; a locked one shows its lock when tapped.
function updateTopRightBtn()
  local player = vorda.PlayerResources.Instance()
  for _, way in ipairs(ways) do
    local button = self[way.button]
    button:Source():SetActive(exists(way.panel))
    if way.funcId and button:Source():IsActiveSelf() then player:CheckOpenFunction(button, way.funcId) end
  end
end

--- The journal of the home base's tasks, and the red points that follow it.
function RefreshJournal()
  vorda.RedPointHelper._():checkRedPoint("HonJinPanel")
  local player = vorda.PlayerResources.Instance()
  for _, each in ipairs(marks) do find(each.mark):SetActive(each.shows(player)) end
end

--- The way into the activities shows while any runs, with a red point while one has something for the player.
function RefreshActivity()
  local running = vorda.OperationShowConfig.ShowActivity()
  btnActivity:Source():SetActive(running and exists("ActivityPanel"))
  find("redActivity"):SetActive(running and vorda.OperationShowConfig.ShowRedPoint())
end

--- Back on the hub from a feature over it.
function onHonJin()
  OnRefresh()
end
