-- The handbook from the hub: its directory, the heroines on their fan, a heroine's card book, her bonds and her
-- heart, the weapons, and the follow slots.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.advance(1)

local HERO_RELATION_REWARD = 11133

--- A page that the panel cache keeps is parked rather than closed.
local function back_to(name)
  game.wait(function()
    local top = vorda.CBGameUIManager.Instance():TopPanel()
    return top and top:PanelName() == name
  end, name .. " on top")
end
local AKARI, YUNA = 1, 2

game.tap("HonJinPanel/btnBook")
game.wait_panel("IllustratedHandbookPanel")
game.advance(0.5)
game.shot("handbook")
assert(game.text("IllustratedHandbookPanel/shegnzi/nums3"):match("^%d+/%d+$"), "the weapons found")

-- The heroines' fan: every series, and a tab of one rarity.
game.tap("IllustratedHandbookPanel/entries/btnHeroes")
local heroines = game.wait_panel("IllustratedHeroListPanel")
game.advance(1)
game.shot("handbook_heroines")
assert(game.text("IllustratedHeroListPanel/pageBox/cardPage"):match("^%d+/6$"), game.text("IllustratedHeroListPanel/pageBox/cardPage"))
-- Under the tabs, the heroines of each race: Akari, Yuna and Kaede are human, Mio a ghost, Shion a demon and Rin a
-- yokai, and the veteran has them all.
for tab, count in ipairs({"Human 3/3", "Ghost 1/1", "Demon 1/1", "Yokai 1/1"}) do
  local path = "IllustratedHeroListPanel/tabs/btnType" .. tab
  local shown = game.text(path .. "/_txt_race_" .. tab) .. " " .. game.text(path .. "/text")
  assert(shown == count, "tab " .. tab .. " counts " .. shown .. " where the handbook holds " .. count)
end
game.tap("IllustratedHeroListPanel/tabs/btnType3")
game.wait(function() return not heroines.isAction end, "the fan to fold and open again")
assert(heroines.rarity == 4, "the SSR tab")
game.advance(0.5)
game.shot("handbook_ssr")
game.tap("IllustratedHeroListPanel/tabs/btnType1")
game.wait(function() return not heroines.isAction end, "every series again")
-- A tab tapped while the fan still opens on the tab before does nothing, and is no control that answers only a second
-- tap.
game.tap("IllustratedHeroListPanel/tabs/btnType2")
game.wait(function() return heroines.fanList.open end, "the fan to open on the SR tab")
assert(heroines.isAction)
assert(not game.expect_first_tap("IllustratedHeroListPanel/tabs/btnType3"), "the SSR tab answered while the fan opened")
assert(heroines.rarity == 3, "the SR tab stays")
game.tap("IllustratedHeroListPanel/tabs/btnType1")
game.wait(function() return not heroines.isAction end, "every series again")
game.tap("IllustratedHeroListPanel/btnNext")
game.advance(1)

-- A tap on Akari's card opens her card book.
local akari
for index = 0, 8 do
  local card = game.find("IllustratedHeroListPanel/sections/" .. index)
  local slot = card and heroines.fanList.transVarsList[index + 1]
  if slot and slot:GetActionVars(0).skinID == 101 then akari = card end
end
assert(akari, "Akari's card on the fan")
game.tap(akari)
local book = game.wait_panel("HeroCardBookPanel")
game.advance(0.5)
assert(book.m_heroID == AKARI, "her card book")
game.shot("card_book")

-- Her bonds: the claim of the next level with Yuna, then one that Mio's favor does not yet allow.
game.tap("HeroCardBookPanel/pages/btnRelations")
local bonds = game.wait_panel("HeroRelationPanel")
game.advance(0.5)
game.shot("relations")
local growth = vorda.GrowRoadMgr.Instance()
assert(growth:GetHeroRelationMaxLevel(AKARI, 12) == 0, "nothing claimed yet")
-- Her three bonds take the first, third and fourth places; the second stays an empty place, with no card.
assert(game.find("HeroRelationPanel/board/Follow2") and game.find("HeroRelationPanel/board/line2"), "the empty place")
assert(not game.find("HeroRelationPanel/board/charas/chara2"), "no card for the empty place")
assert(bonds:MaxStarCard().config.HeroId == AKARI, "her card of the most stars")
game.tap("HeroRelationPanel/board/Follow1")
game.wait(function() return growth:GetHeroRelationMaxLevel(AKARI, 12) == 1 end, "the first level with Yuna")
game.wait_panel("RewardPanel")
game.advance(0.5)
game.shot("relation_reward")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.wait(function() return not bonds.isPlaying end, "the claim to end")
-- Her next level raises her favor cap by 5, and no reward row has that number: her card names no item, and the
-- item just claimed does not stay there as her next one.
assert(game.text("HeroRelationPanel/board/charas/chara1/Image/txtAwardTitle") == "Next:",
  game.text("HeroRelationPanel/board/charas/chara1/Image/txtAwardTitle"))
assert(not game.find("HeroRelationPanel/board/charas/chara1/Image/nextAwardImg"), "no item icon for the cap")
assert(not game.find("HeroRelationPanel/board/charas/chara1/Image/nextAwardTxtCount"), "no item count for the cap")

-- The second level raises her favor cap, which the panel shows; the reward row of that number has no items to pop up.
local cap = growth:GetHeroData(AKARI).FavorLevelMax
game.tap("HeroRelationPanel/board/Follow1")
game.wait(function() return not bonds.isPlaying and growth:GetHeroRelationMaxLevel(AKARI, 12) == 2 end, "the cap's level")
assert(growth:GetHeroData(AKARI).FavorLevelMax == cap + 5, "her cap rose by five")
assert(game.text("HeroRelationPanel/board/favor/txtUp") == "+5", game.text("HeroRelationPanel/board/favor/txtUp"))
assert(game.text("HeroRelationPanel/board/favor/txtFavorMax") == tostring(cap + 5), "the new cap shown")
assert(not game.find("RewardPanel"), "no reward pop-up for a favor cap")

game.server.refuse(HERO_RELATION_REWARD, vorda.ErrCode.ERR_FAVOR_NOT_ENOUGH)
game.tap("HeroRelationPanel/board/Follow3")
game.close_toast("Her favor is not high enough.")
assert(not bonds.isPlaying, "a refused claim leaves the panel idle")
game.server.refuse(HERO_RELATION_REWARD, nil)

game.tap("HeroRelationPanel/board/charas/chara1/btnFanDetail")
game.advance(0.5)
game.shot("relation_ladder")
-- The rung of her favor cap names its reward by her head, under the word of the next reward.
local cap_rung = "HeroRelationPanel/fansTips/awardTemp(Clone)/reward2/awardItemTemp(Clone)/imgAwardTips"
assert(game.text(cap_rung .. "/txtAwardTips") == "Next:", game.text(cap_rung .. "/txtAwardTips"))
game.tap("HeroRelationPanel/fansTips/awardTemp(Clone)/btnBack")
game.advance(0.3)
game.resize(2160, 1080)
game.advance(0.5)
game.shot("relations_wide")
game.resize(1334, 750)
-- A claim goes on to its reward when the panel closes while the claim plays: Mio's first level, an item.
game.tap("HeroRelationPanel/board/Follow3")
game.wait(function()
  return growth:GetHeroRelationMaxLevel(AKARI, 13) == 1 and not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(HERO_RELATION_REWARD)
end, "the first level with Mio")
assert(bonds.isPlaying, "the claim plays")
vorda.CBGameUIManager.Instance():CloseWindow("HeroRelationPanel", true)
game.wait_gone("HeroRelationPanel")
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")

-- Her heart: what each favor level tells.
game.tap("HeroCardBookPanel/pages/btnFavorPage")
game.wait_panel("IllustratedFavorPanel")
game.advance(0.5)
game.shot("favor_page")
assert(game.text("IllustratedFavorPanel/_txt_handbook_favor_title") == "Akari's Heart", "her name in the title")
game.tap("IllustratedFavorPanel/closeFavorPanel")
game.wait_gone("IllustratedFavorPanel")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("card_book_wide")
game.resize(1334, 750)
game.tap("HeroCardBookPanel/m_backBtn")
game.wait_gone("HeroCardBookPanel")
game.tap("IllustratedHeroListPanel/btnCloseHeroList")
back_to("IllustratedHandbookPanel")

-- The weapons.
game.tap("IllustratedHandbookPanel/entries/btnWeapon")
local weapons = game.wait_panel("IllustratedWeaponPanel")
game.advance(0.5)
game.shot("handbook_weapons")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("handbook_weapons_wide")
game.resize(1334, 750)
game.tap("IllustratedWeaponPanel/btnCloseWeaponList")
back_to("IllustratedHandbookPanel")

-- The follow slots: the chooser opens without a target, so OK without a tap sends nothing; a tap and OK put her in.
game.tap("IllustratedHandbookPanel/entries/btnFollow")
local follow = game.wait_panel("FollowPanel")
game.advance(0.5)
game.shot("follow_slots")
local fans = vorda.FansMgr._()
game.tap("FollowPanel/SlotPanel/t1/select")
game.advance(0.5)
game.shot("follow_chooser")
game.tap("FollowPanel/SelectPanel/chooser/selectdone")
game.advance(0.5)
assert(fans:GetHero(0).HeroID == 0 and follow.SelectPanel:IsActiveSelf(), "nothing was sent, and the chooser stays")
local first = follow.gridCard:GetItem(0)
local chosen = first:Data().config.HeroId
game.tap(first.btnIcon:Source())
game.tap("FollowPanel/SelectPanel/chooser/selectdone")
game.wait(function() return fans:GetHero(0).HeroID == chosen end, "her in the first slot")
game.advance(0.5)
game.shot("follow_filled")
-- Changing the slot lists her first, marked, and a second tap on her takes her out.
game.tap("FollowPanel/SlotPanel/t1/change")
game.advance(0.3)
assert(follow.gridCard:GetItem(0):Data().selected, "the heroine of the slot first")
-- The heroine tapped before is no target of this new choice: OK alone sends nothing.
game.tap("FollowPanel/SelectPanel/chooser/selectdone")
game.advance(0.5)
assert(fans:GetHero(0).HeroID == chosen and follow.SelectPanel:IsActiveSelf(), "the slot keeps her")
game.tap(follow.gridCard:GetItem(0).btnIcon:Source())
game.tap("FollowPanel/SelectPanel/chooser/selectdone")
game.wait(function() return fans:GetHero(0).HeroID == 0 end, "the slot emptied")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("follow_wide")
game.resize(1334, 750)
game.tap("FollowPanel/btnClose")
game.wait_gone("FollowPanel")
game.tap("IllustratedHandbookPanel/btnClose")
game.wait_panel("HonJinPanel")
