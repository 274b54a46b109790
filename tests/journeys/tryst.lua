-- Trysts, from the hub: the heroines who can be invited and why the others cannot, Yuna's trysts, her invitation, the
-- meeting and her story, the gains and the rewards, and both views rebuilt with what she has left.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local road = vorda.GrowRoadMgr.Instance()
local AKARI, YUNA, KAEDE = 1, 2, 5

--- The heroine cells of the list, by hero id.
local function heroines()
  local shown = {}
  for _, cell in ipairs(ui:GetPanel("ShakeStrangerPanel").gridHero:GetItemList()) do
    if cell:HasData() then shown[cell:Data().cell.HeroID] = cell end
  end
  return shown
end

local function shots(name)
  game.advance(0.5)
  game.shots(name)
end

-- The hub's button opens the list: those who can go first, the others dimmed with their reason.
game.tap("HonJinPanel/btnTryst")
local panel = game.wait_panel("ShakeStrangerPanel")
shots("tryst_list")
local first = panel.gridHero:GetItemList()[1]:Data()
assert(first.isCanYaoYue, "one who can go comes first")
local cells = heroines()
assert(cells[YUNA]:Data().isCanYaoYue, "Yuna has fatigue and trysts to spend")
assert(game.text(cells[YUNA].valueCount:GetGameObject()) == "3/3")
assert(cells[KAEDE].txtNoCount:IsActiveSelf(), "Kaede has had her trysts")
assert(not cells[KAEDE].txtNoJinLi:IsActiveSelf(), "one reason at a time")
assert(cells[AKARI].txtNoJinLi:IsActiveSelf(), "Akari is out of fatigue")
-- A tryst spends fatigue, so her mark says that she has too little of it, not that she has too much.
assert(game.text(cells[AKARI].txtNoJinLi) == "Too little fatigue", game.text(cells[AKARI].txtNoJinLi))

-- The help tells how trysts work.
game.tap("ShakeStrangerPanel/TL/helpinfo")
game.wait_panel("HelpInfoPanel")
assert(game.text("HelpInfoPanel/txtContent"):find("^Invite a heroine on a tryst"), game.text("HelpInfoPanel/txtContent"))
game.tap("HelpInfoPanel/Button")
game.wait(function() return not ui:GetPanel("HelpInfoPanel") end, "the help to close")

-- Neither can go, and a tap says why.
game.tap(cells[KAEDE].button:Source())
game.close_toast("She has no trysts left for now.")
game.tap(cells[AKARI].button:Source())
-- It says that she has too little fatigue, and where she gets more.
game.close_toast("She has less fatigue than a tryst takes. Side stories and outings give her more.", "tryst_too_tired")
assert(not panel.yaoyuewushi:IsActiveSelf(), "the list stays")
assert(not panel.dropImage:IsActiveSelf(), "six heroines fit without scrolling")

-- The shop's shortcut shows the clover on sale, and the shop's back returns to the list.
game.tap("ShakeStrangerPanel/BL/btnCloverPlus")
local shop = game.wait_panel("StorePanel")
game.advance(0.5)
local clover = {}
for _, cell in ipairs(shop.srvItems:GetItemList()) do
  if cell:HasData() then clover[#clover + 1] = cell:Data().itemId end
end
assert(#clover == 2 and clover[1] == 27 and clover[2] == 27, "the clover on sale")
shots("tryst_clover_shop")
game.tap("StorePanel/btnBack")
game.wait_gone("StorePanel")
assert(game.wait_panel("ShakeStrangerPanel") == panel and panel.yaoyue:IsActiveSelf(), "back on the list")

-- Yuna's trysts: the first open, the second locked until her favor grows.
game.tap(cells[YUNA].button:Source())
game.wait(function() return panel.yaoyuewushi:IsActiveSelf() end, "her trysts")
-- She stands below the bar: her portrait's head is placed at the top of her place.
local bar = game.find("ShakeStrangerPanel/_bar"):GetTransform():WorldCorners()
local place = game.find("ShakeStrangerPanel/ArtistContentHero"):GetTransform():WorldCorners()
assert(place[3].y <= bar[1].y + 1e-3, "her portrait reaches into the bar")
shots("tryst_heroine")
assert(game.text("ShakeStrangerPanel/heroName") == "Yuna")
assert(game.text("ShakeStrangerPanel/fatigueRate") == "35/100")
assert(game.text("ShakeStrangerPanel/txtFatigueCost") == "-20")
assert(game.text("ShakeStrangerPanel/heroYaoYueCount") == "3/3")
local trysts = panel.yaoyueGrid:GetItemList()
assert(trysts[1]:Data().state == 0 and trysts[2]:Data().state == -1, "the open one before the locked one")
assert(game.text(trysts[2].txtStroyNameUnLock:GetGameObject()) == "Whittling birds on the porch.")

-- The invitation: the stand-in picks her open tryst and the meeting plays, then her story.
local fatigue = store:GetHero(YUNA).Fatigue
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.wait(function() return panel.zhaoren:IsActiveSelf() end, "the meeting")
game.advance(2.5)
shots("tryst_meeting")
game.wait(function() return panel.ImageLove:GetGameObject():IsActiveSelf() end, "the heart", 20)
game.advance(1.2)
-- The heart draws in the order of the effects laid over everything.
assert(game.renderer_order(panel.ImageLove:GetGameObject()) > vorda.StageCfg.GlobalEffect,
       game.renderer_order(panel.ImageLove:GetGameObject()))
game.shot("tryst_heart")
game.wait_panel("StoryPanel")
game.advance(1)
game.shot("tryst_story")
game.read_story()

-- The gains float up, the reward shows, and both views count what she has left.
game.wait_panel("RewardPanel")
game.advance(0.3)
shots("tryst_reward")
game.tap("RewardPanel/btnOk")
assert(not panel.zhaoren:IsActiveSelf(), "the meeting is over")
assert(store:GetHero(YUNA).Fatigue == fatigue - 20, "she spent her fatigue")
assert(game.text("ShakeStrangerPanel/heroYaoYueCount") == "2/3")
assert(game.text("ShakeStrangerPanel/fatigueRate") == "15/100")
trysts = panel.yaoyueGrid:GetItemList()
assert(trysts[1]:Data().state == 1, "the tryst is done")
game.advance(1)
shots("tryst_after")
game.expect_store_to_match_account()
-- The meeting gives the home base its camera back without reopening the hub over this screen; nothing on the way
-- paused the home base, so behind the screen its chibis still act and its view is not blurred.
for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
  assert(chibi.isOpenBT, "a chibi of the home base stands still after the tryst")
end
assert(not vorda.HonJinManager._._HonJinCamera.blurStarted, "the home base stays blurred after the tryst")

-- Now too tired herself, Yuna goes to the back of the list. Filtered to humans, a cell that showed one heroine's lack
-- of fatigue shows another's lack of trysts alone.
game.tap("ShakeStrangerPanel/BtnBack")
game.wait(function() return panel.yaoyue:IsActiveSelf() end, "the list again")
assert(not heroines()[YUNA]:Data().isCanYaoYue, "Yuna has spent too much to go again")
game.tap("ShakeStrangerPanel/TL/dpdClass")
game.advance(0.3)
game.tap("ShakeStrangerPanel/Dropdown List/Item 1")
game.advance(0.3)
assert(game.text("ShakeStrangerPanel/TL/dpdClass/CaptionText") == "Human")
cells = heroines()
assert(cells[AKARI] and cells[YUNA] and cells[KAEDE] and not cells[3], "the humans only")
assert(cells[KAEDE].txtNoCount:IsActiveSelf() and not cells[KAEDE].txtNoJinLi:IsActiveSelf(), "one reason in a reused cell")
shots("tryst_humans")

-- A tryst whose story cannot be made still ends: the overlay goes and the gains and rewards come.
game.tap("ShakeStrangerPanel/TL/dpdClass")
game.advance(0.3)
game.tap("ShakeStrangerPanel/Dropdown List/Item 0")
game.advance(0.3)
game.tap(heroines()[3].button:Source())
game.wait(function() return panel.yaoyuewushi:IsActiveSelf() end, "Mio's trysts")
game.script('hotfix(vorda.CStoryModel, "CreateLivingStory", function() return nil end)')
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.wait(function() return panel.zhaoren:IsActiveSelf() end, "Mio's meeting")
game.wait_panel("RewardPanel", 30)
game.script('hotfix(vorda.CStoryModel, "CreateLivingStory", nil)')
assert(not panel.zhaoren:IsActiveSelf(), "the overlay is gone")
game.tap("RewardPanel/btnOk")
assert(game.text("ShakeStrangerPanel/heroYaoYueCount") == "2/3")

-- A refused invitation shows the reason and starts nothing; a second press within 1.5 s sends nothing more.
game.advance(2)
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_TRYST, vorda.ErrCode.ERR_HERO_ACTION_INVALID)
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.close_toast("She does not need that right now.")
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_TRYST, nil)
assert(not panel.isCanClick, "still disarmed")
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.advance(0.5)
assert(not panel.zhaoren:IsActiveSelf() and not ui:GetPanel("TipsToolPanel"), "nothing was sent")
-- So a press while it is disarmed changes nothing and the next, once it is armed again, answers: no tap lost.
game.advance(2)
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_TRYST, vorda.ErrCode.ERR_HERO_ACTION_INVALID)
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.close_toast("She does not need that right now.")
assert(not panel.isCanClick and not game.expect_first_tap("ShakeStrangerPanel/ButtonYaoYue"), "disarmed")
game.advance(1.5)
game.tap("ShakeStrangerPanel/ButtonYaoYue")
game.close_toast("She does not need that right now.")
game.server.refuse(vorda.ServerCSCmdsCodes.HONJIN_TRYST, nil)
game.expect_store_to_match_account()

-- From the list, the side stories' board is a tap away.
game.tap("ShakeStrangerPanel/BtnBack")
game.tap("ShakeStrangerPanel/btnGaiden")
game.wait_panel("PrincessDailyPanel")
