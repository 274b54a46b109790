-- The story review, opened from the hub: the chapter ring, a chapter's memories with a reward to claim on replay, a
-- heroine's page whose new story is read for the first time, and the pictures; its way back leads to the hub again.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local ui = vorda.CBGameUIManager.Instance()

-- How often the hub redraws for one change of the coins: only the hub asks for the inn's red point.
local function redraws_on_a_coin_change()
  game.script([[redraws = 0
local shows = vorda.PlayerResources.Instance():isOllaRed()
hotfix(vorda.PlayerResources, "isOllaRed", function() redraws = redraws + 1; return shows end)]])
  vorda.WorldEvent.Dispatcher("UPDATE_COIN")
  game.script('hotfix(vorda.PlayerResources, "isOllaRed", nil)')
  return game.script("return redraws")
end
local function banners()
  local count = 0
  for _, panel in ipairs(ui:GetActivePanels()) do
    if panel:Name() == "TaskNotifyPanel" then count = count + 1 end
  end
  return count
end
game.tap("HonJinPanel/btnStory")
local hub = game.wait_panel("StoryReviewPanel")
game.advance(0.5)

-- The ring starts on the first chapter, with the last one before it.
local function centre() return hub._mainStoryPanel:CurrentChapter().ID end
local function card(name) return game.text(game.find("StoryReviewPanel/back"):GetTransform():Find(name):GetGameObject()) end
assert(card("card1 4") == "Prologue", card("card1 4"))
assert(card("card0 0") == "The Keeper's Book", card("card0 0"))
game.shot("review_ring")

-- The prologue read again plays over a picture of its own, as it was first read before the hub came, not over the
-- hub's scene and the chibis walking about in it. Its way back leaves it.
game.tap("StoryReviewPanel/btnMid")
game.wait_panel("MemoriesPanel")
game.advance(0.5)
game.tap("MemoriesPanel/mainMemoryList/item (0)")
game.wait_panel("StoryPanel")
game.wait(function() return not vorda.CProcess.IsPlayLoadingEffect end, "the end of the prologue's title")
game.advance(1)
game.shot("review_prologue")
assert(redraws_on_a_coin_change() == 0, "the hub, hidden by the story, redraws for a change")
local backdrop = game.find("StoryPanel/CGImage_far")
assert(backdrop and game.inside({0, 0, vorda.Screen.Width(), vorda.Screen.Height()}, game.screen_bounds(backdrop)),
       "the prologue's picture covers the hub")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.tap("DialogPanelStory/btnBack")
game.wait(function() return not ui:GetPanel("StoryPanel") end, "the prologue to close")
game.tap("MemoriesPanel/btnBack")
game.wait(function() return not ui:GetPanel("MemoriesPanel") end, "the prologue's memories to close")
game.tap("StoryReviewPanel/btnNext")
game.advance(1)
assert(centre() == 2, centre())
game.tap("StoryReviewPanel/btnNext")
game.advance(1)
assert(centre() == 3, centre())
game.shot("review_ring_turned")
-- A drag too short to turn the ring lets it spring back, and a tap on the centre card while it does is let go, which
-- the check of first taps takes for no lost tap.
game.drag("StoryReviewPanel/btnMid", {200, 0}, 4)
assert(game.find("StoryReviewPanel/mainStoryPanel"):GetComponent("DragMoveTool").isAutoMoving, "the ring springs back")
assert(not game.expect_first_tap("StoryReviewPanel/btnMid"), "the tap is let go")
assert(not ui:GetPanel("MemoriesPanel") and centre() == 3, "the ring is as it was")

-- The centre card opens its chapter. The first story's reward waits; the others have none left.
game.tap("StoryReviewPanel/btnMid")
local memories = game.wait_panel("MemoriesPanel")
game.advance(0.5)
game.shot("memories_chapter")
local first = game.find("MemoriesPanel/mainMemoryList/item (0)")
assert(game.find("MemoriesPanel/mainMemoryList/huikan"), "the first story's reward mark")
-- It shows the reward's own item and count: its row gives ten diamonds.
local reward_icon = game.find("MemoriesPanel/mainMemoryList/huikan/icon"):GetComponent("Image"):GetSprite():Name()
assert(reward_icon == "diamond", "the reward shows " .. reward_icon)
assert(game.text("MemoriesPanel/mainMemoryList/huikan/num") == "10", game.text("MemoriesPanel/mainMemoryList/huikan/num"))

-- Leaving a replay by the skip question's way back closes the story and claims nothing.
game.tap(first)
game.wait_panel("StoryPanel")
game.wait(function() return not vorda.CProcess.IsPlayLoadingEffect end, "the end of the title")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.advance(0.3)
game.shot("memories_leave_question")
assert(not game.find("DialogPanelStory/btnOk"), "a replay is asked with its own buttons")
assert(game.find("DialogPanelStory/tips"), "the reward waits for the end")
game.tap("DialogPanelStory/btnBack")
game.wait(function() return not ui:GetPanel("StoryPanel") end, "the replay to close")
game.advance(1)
assert(not ui:GetPanel("RewardPanel"), "nothing claimed")
assert(game.find("MemoriesPanel/mainMemoryList/huikan"), "the reward is still to claim")

-- Reading it again claims the reward once, when the replay ends, and the end names the story and its kind.
local before_claim = game.logged_count()
game.tap(first)
game.wait_panel("StoryPanel")
game.read_story()
game.wait_panel("RewardPanel")
assert(game.logged_since(before_claim, "onFinish 20001 StoryClass_Main"), "the replay's end names its story and kind")
game.advance(0.5)
game.shot("memories_reward")
game.advance(0.5)
game.tap("RewardPanel/btnOk")
game.wait(function() return not ui:GetPanel("RewardPanel") end, "the reward to close")
assert(not game.find("MemoriesPanel/mainMemoryList/huikan"), "no reward left to claim")
game.tap("MemoriesPanel/btnBack")
game.wait(function() return not ui:GetPanel("MemoriesPanel") end, "the memories to close")

-- A list made on its tab's first tap draws over the gallery by so much.
local function draws_above_gallery(list, above)
  local order = game.drawing_order("StoryReviewPanel/" .. list)
  local base = game.drawing_order("StoryReviewPanel/btnMainStory")
  assert(order == base + above, list .. " draws at " .. order .. " over the gallery's " .. base)
end

-- A heroine's page lists her new story; reading it tells the server, and its reward follows.
game.tap("StoryReviewPanel/btnHero")
game.wait_for("StoryReviewPanel/HeroStoryPanel")
draws_above_gallery("HeroStoryPanel", 1)
game.advance(0.5)
game.shot("review_heroines")
game.tap("StoryReviewPanel/gridHero/item (0)")
game.wait_for("StoryReviewPanel/HeroStoryInfoPanel")
game.advance(0.6)
game.shot("review_heroine_page")
game.tap("StoryReviewPanel/story1")
game.wait_panel("MemoriesPanel")
game.advance(0.5)
game.shot("memories_heroine")
assert(game.find("MemoriesPanel/heroMemoryChatperList/imgNew"), "her story is new")
-- Its mark stands whole within the list, not cut off by the list's top edge.
local function top(path) return game.find(path):GetTransform():WorldCorners()[2].y end
assert(top("MemoriesPanel/heroMemoryChatperList/imgNew") <= top("MemoriesPanel/heroMemoryChatperList/Viewport"),
  "the new mark is cut off")
-- The server refuses the reward the first time: its reason shows, and the reward is still there to claim.
local REWARD = vorda.ServerCSCmdsCodes.PLAYERSTORY_REWARD
game.server.refuse(REWARD, vorda.ErrCode.ERR_STORYID_INVALID)
game.tap("MemoriesPanel/heroMemoryChatperList/item (0)")
game.wait_panel("StoryPanel")
game.read_story()
game.wait_panel("TipsToolPanel")
game.tap({60, 60})
game.wait(function() return not ui:GetPanel("TipsToolPanel") end, "the toast to go")
assert(not ui:GetPanel("RewardPanel"))
assert(game.find("MemoriesPanel/heroMemoryChatperList/huikan"), "the reward is still to claim")
assert(not game.find("MemoriesPanel/heroMemoryChatperList/imgNew"), "no longer new")
game.server.refuse(REWARD, nil)
game.tap("MemoriesPanel/heroMemoryChatperList/item (0)")
game.wait_panel("StoryPanel")
game.read_story()
game.wait_panel("RewardPanel")
game.advance(0.5)
game.tap("RewardPanel/btnOk")
game.wait(function() return not ui:GetPanel("RewardPanel") end, "the reward to close")
assert(not game.find("MemoriesPanel/heroMemoryChatperList/imgNew"), "no longer new")
assert(vorda.PlayerResources.Instance():GetStoryState(vorda.StoryClass.StoryClass_Hero, 101) ==
       vorda.HeroInfoState.HeroInfoState_Read)
game.tap("MemoriesPanel/btnBack")
game.wait(function() return not ui:GetPanel("MemoriesPanel") end, "the memories to close")

-- Back on the page returns to the list of heroines; the pictures show the one that is unlocked.
hub:onBack()
game.advance(0.3)
assert(not game.find("StoryReviewPanel/HeroStoryInfoPanel"))
game.tap("StoryReviewPanel/btnCG")
game.wait_for("StoryReviewPanel/CGStoryPanel")
draws_above_gallery("CGStoryPanel", 18)
game.advance(0.5)
game.shot("review_pictures")
game.tap("StoryReviewPanel/gridCG/item (0)")
game.wait_for("StoryReviewPanel/fullscreenCG")
game.shot("review_picture")
game.tap("StoryReviewPanel/fullscreenCG")
game.wait_gone("StoryReviewPanel/fullscreenCG")

-- The side stories' list draws at the gallery's own order.
game.tap("StoryReviewPanel/btnGaiden")
game.wait_for("StoryReviewPanel/GaidenStoryPanel")
draws_above_gallery("GaidenStoryPanel", 0)
game.advance(0.5)
game.shot("review_side_stories")
-- Each group's cell carries its title picture, the only place where the group is named.
local groups = game.find("StoryReviewPanel/GaidenStoryPanel/gridStory/Viewport/Content"):GetTransform()
local titled = 0
for index = 0, groups:ChildCount() - 1 do
  local cell = groups:Child(index)
  if cell:GetGameObject():IsActiveSelf() and cell:Find("imgTitle") then
    local sprite = cell:Find("imgTitle"):GetGameObject():GetComponent("Image"):GetSprite()
    assert(sprite and sprite:Name():match("^gaiden_title_"), "a side-story group without its title picture")
    titled = titled + 1
  end
end
assert(titled == 2, titled .. " side-story groups")

-- The home-base tab, which the scripts give it, lists the inn's own stories with their heroines' heads.
game.tap("StoryReviewPanel/btnHonjin")
game.wait_panel("MemoriesPanel")
game.wait_for("MemoriesPanel/ollaMemoryList/item (0)")
game.advance(0.5)
game.shot("memories_home")
assert(game.find("MemoriesPanel/ollaMemoryList/item (0)/headimg"):GetComponent("Image"):GetSprite():Name() ==
       "akari_head")
local number = game.find("MemoriesPanel/ollaMemoryList/item (0)/txtIndex")
assert(vorda.CanvasGroup.EffectOn(number).alpha == 0, "the head stands in the number's place")
game.tap("MemoriesPanel/btnBack")
game.wait(function() return not ui:GetPanel("MemoriesPanel") end, "the memories to close")

-- The way back, which the scripts give it, closes the gallery, and the hub that it was opened over is there again.
game.tap("StoryReviewPanel/btnBack")
game.wait(function() return not ui:GetPanel("StoryReviewPanel") end, "the gallery to close")
assert(game.expect_home_ways() == "HonJinPanel", "the hub's ways answer again")
-- So does the back key.
game.tap("HonJinPanel/btnStory")
game.wait_panel("StoryReviewPanel")
game.key("Escape")
game.wait(function() return not ui:GetPanel("StoryReviewPanel") end, "the back key to close the gallery")
assert(game.expect_home_ways() == "HonJinPanel", "the hub's ways answer after the back key")

-- The replays hid the whole interface while they played and showed it again after: the hub, shown again that way,
-- still follows the purse.
local store = vorda.PlayerResources.Instance()
local gold = store.Coin
for _, held in ipairs({gold + 3000, gold}) do
  store.Coin = held
  vorda.WorldEvent.Dispatcher("UPDATE_COIN")
  assert(game.text("HonJinPanel/txtGold/_label") == tostring(held),
    "the hub shows " .. game.text("HonJinPanel/txtGold/_label") .. " coins, the store holds " .. held)
end

-- However often the replays hid the hub and showed it again, it redraws once for each change, and its banner of the
-- tasks stands once over it.
assert(redraws_on_a_coin_change() == 1, "the hub redraws " .. redraws_on_a_coin_change() .. " times for a change")
assert(banners() == 1, banners() .. " banners of the tasks over the hub")
