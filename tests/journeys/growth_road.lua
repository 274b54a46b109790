-- The growth road from the hub: the heroines' list and its red dots, Akari's tree from her cell, a node studied and
-- its gains floating up, a level chain studied level by level from its one cell, a story node whose gains wait for the
-- story, a picture node, a node whose conditions are unmet and one whose costs are short, the overview, the
-- innkeeper's own tree, the heroines' talents, and after a restart the nodes that were seen.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local road = vorda.GrowRoadMgr.Instance()
local AKARI, YUNA = 1, 2
local STORY, CG, VOICE, TALENT = 4, 3, 6, 5

--- Shows each picture at the other screen sizes too.
local function shots(name)
  game.advance(0.5)
  game.shots(name, "wide", "narrow")
end

--- The texts of the floating tips that show, until none is left.
local function floating_tips(count)
  local seen = {}
  game.wait(function()
    for _, text in ipairs(game.floating_tips()) do seen[text] = true end
    local found = 0
    for _ in pairs(seen) do found = found + 1 end
    return found >= count
  end, count .. " floating tips")
  return seen
end

local function studied(heroId, grid)
  return road:IsStudyed(heroId, grid)
end

local function list_cell(heroId)
  for _, cell in ipairs(ui:GetPanel("GrowRoadPanel").gridHero:GetItemList()) do
    if cell:HasData() and cell:Data()._HC.HeroID == heroId then return cell end
  end
  error("no cell of heroine " .. heroId)
end

local function shown(path)
  local found = game.find(path)
  return found ~= nil and found:IsActiveInHierarchy()
end

-- The hub leads to the road's list, where Akari has nodes to study.
game.tap("HonJinPanel/btnGrowRoad")
game.wait_panel("GrowRoadPanel")
assert(list_cell(AKARI).imgRed:GetGameObject():IsActiveSelf(), "Akari has new nodes")
assert(road:HeroGrowroadRed(YUNA), "so has Yuna")
-- Each heroine's picture fills her cell's frame, with no strips of the backdrop beside it, and her favor level is hers.
for _, cell in ipairs(ui:GetPanel("GrowRoadPanel").gridHero:GetItemList()) do
  if cell:HasData() then
    local heroine = vorda.PlayerResources.Instance():GetHero(cell:Data()._HC.HeroID)
    assert(game.text(cell.favorLevel:GetGameObject()) == tostring(heroine.FavorLevel),
      cell:Data()._HC.HeroID .. "'s favor reads " .. game.text(cell.favorLevel:GetGameObject()))
    local picture = cell.imgHero
    local frame, shown = picture:GetRectTransform():GetRect(), picture:ShownArea()
    assert(shown.width >= frame.width - 1e-3 and shown.height >= frame.height - 1e-3,
      cell:Data()._HC.HeroID .. "'s picture leaves strips in her frame")
  end
end
shots("growth_road_list")

-- Her cell leads through the scripts to her tree, with her first node in the tips.
game.tap(list_cell(AKARI).btn:Source())
local tree = game.wait_panel("GrowRoadTree")
game.wait_for("GrowTreeTipsPanel/btnStudy")
assert(tree:SelectedNode().gridID == 1, "the first node is selected")
assert(game.text("GrowTreeTipsPanel/huang") == "20/2", game.text("GrowTreeTipsPanel/huang"))
shots("growth_tree")
-- A line joins each node of the board to the node that leads to it.
local joined = {}
for index = 0, tree.root:ChildCount() - 1 do
  local line = tree.root:Child(index):GetGameObject()
  if line:IsActiveInHierarchy() then joined[line:Name():match("%->(%d+)$")] = true end
end
local board = game.find("GrowRoadTree/Content"):GetTransform()
for index = 0, board:ChildCount() - 1 do
  local node = board:Child(index):GetGameObject():Name()
  local row = node:match("^%d+$") and vorda.WarriorRoadConfig._():GetItemByGridid(tonumber(node), AKARI)
  if row and row.parentID ~= 0 then assert(joined[node], "no line leads to node " .. node) end
end
-- Her name reads in its own row, clear of her portrait, at every size.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  assert(not game.overlap(game.bounds(game.find("GrowTreeTipsPanel/_card/txtHeroName")),
    game.bounds(game.find("GrowTreeTipsPanel/_card/ArtistContent"))), "her name over her portrait")
end
game.resize(1334, 750)

-- What her first node tells that it gives is what the overview's next level adds.
assert(game.text("GrowTreeTipsPanel/Text"):find("Health +2%", 1, true), game.text("GrowTreeTipsPanel/Text"))
game.tap("GrowRoadTree/btnOverView")
game.wait_for("GrowRoadTree/Detail")
assert(game.text("GrowRoadTree/txtHPNext") == "+ 2.00%", game.text("GrowRoadTree/txtHPNext"))
assert(game.text("GrowRoadTree/txtAtkNext") == "+ 0.00%", game.text("GrowRoadTree/txtAtkNext"))
game.tap("GrowRoadTree/Detail")
game.wait_gone("GrowRoadTree/Detail")

-- Studying it turns its cell white, moves the selection on to the chain, and floats what she gained.
game.tap("GrowTreeTipsPanel/btnStudy")
game.wait(function() return studied(AKARI, 1) end, "the first node studied")
local gains = floating_tips(1)
assert(gains["Health +2%"], "her gains float up, as the node told")
assert(tree:SelectedNode().gridID == 101, "the chain is next")
shots("growth_tree_studied")

-- The chain's one cell stands for its next level after each study.
for level = 1, 3 do
  game.tap("GrowRoadTree/Content/101")
  game.advance(0.2)
  assert(tree:Tips():Road().gridID == 100 + level, "the chain's cell offers level " .. level)
  if level == 3 then shots("growth_tree_four_costs") end
  game.tap("GrowTreeTipsPanel/btnStudy")
  game.wait(function() return studied(AKARI, 100 + level) end, "level " .. level)
  game.advance(0.3)
  assert(game.text("GrowRoadTree/Content/101/imgLv/txtLv") == level .. "/3", game.text("GrowRoadTree/Content/101/imgLv/txtLv"))
end
assert(not game.find("GrowRoadTree/Content/101/SelImage/show"), "a finished chain glows no more")

-- A studied node tells only what it gave; the tips, once closed, come back with the next node touched.
game.tap("GrowRoadTree/Content/1")
game.advance(0.2)
assert(not shown("GrowTreeTipsPanel/btnStudy") and not shown("GrowTreeTipsPanel/xiaohao"), "nothing more to study")
shots("growth_tree_studied_node")
game.tap("GrowTreeTipsPanel/btnBlank")
game.wait_gone("GrowTreeTipsPanel/btnBlank")
game.tap("GrowRoadTree/Content/" .. STORY)
game.wait_for("GrowTreeTipsPanel/btnStudy")

-- A story node plays its story, and her gains float up only when it is over.
game.tap("GrowRoadTree/Content/" .. STORY)
game.tap("GrowTreeTipsPanel/btnStudy")
game.wait_panel("StoryPanel")
assert(not shown("PopTipsPanel"), "the gains wait for the story")
game.read_story()
floating_tips(1)
-- The tips that the story closed come back with her portrait.
game.advance(0.5)
assert(game.find("GrowTreeTipsPanel/ArtistContent"):GetTransform():ChildCount() > 0, "the tips lost her portrait to the story")

-- A picture node opens its picture.
game.tap("GrowRoadTree/Content/2")
game.tap("GrowTreeTipsPanel/btnStudy")
game.wait(function() return studied(AKARI, 2) end, "her companion node")
game.tap("GrowRoadTree/Content/" .. CG)
game.tap("GrowTreeTipsPanel/btnStudy")
game.wait_panel("CgPanel")
game.tap("CgPanel/imgCg")
game.wait_gone("CgPanel/imgCg")

-- Her talent asks for a meal more than she has shared: its conditions show, and no study button.
game.tap("GrowRoadTree/Content/" .. TALENT)
game.advance(0.2)
assert(not shown("GrowTreeTipsPanel/btnStudy"), "no study while a condition is unmet")
-- Each condition reads in the tips' own colour, met or not.
local conditions = game.text("GrowTreeTipsPanel/locked1")
assert(conditions:find("Share a meal with her %(2/3%)") and not conditions:find("<color"), conditions)
shots("growth_tree_conditions")

-- A node whose costs are short still offers its study, in red, and the server refuses it.
game.tap("GrowRoadTree/Content/" .. VOICE)
game.advance(0.2)
assert(game.text("GrowTreeTipsPanel/zhiling") == "3/5")
local red = game.find("GrowTreeTipsPanel/zhiling"):GetComponent("Text"):GetColor()
assert(red.r == 1 and red.g == 0, "the short cost is red")
shots("growth_tree_short")
game.tap("GrowTreeTipsPanel/btnStudy")
game.close_toast("You do not have enough items.")
assert(not studied(AKARI, VOICE), "nothing was studied")

-- The overview shows her progress and her bonuses.
game.tap("GrowRoadTree/btnOverView")
game.wait_for("GrowRoadTree/Detail")
assert(game.text("GrowRoadTree/progressTxt") == "7/11", game.text("GrowRoadTree/progressTxt"))
assert(game.text("GrowRoadTree/txtHPAdd") == "+ 2.00%", game.text("GrowRoadTree/txtHPAdd"))
assert(game.text("GrowRoadTree/txtAtkAdd") == "+ 6.00%", game.text("GrowRoadTree/txtAtkAdd"))
-- The attributes that her growth leaves as they are read no bonus, now and at the next level.
for _, name in ipairs({"txtPhyDefAdd", "txtPhyDefNext", "txtMagDefAdd", "txtMagDefNext"}) do
  assert(game.text("GrowRoadTree/" .. name) == "+ 0.00%", name .. " reads " .. game.text("GrowRoadTree/" .. name))
end
shots("growth_tree_overview")
game.tap("GrowRoadTree/Detail")
game.wait_gone("GrowRoadTree/Detail")

-- With her tips put away the board keeps to its side, leaving the tips' room, on a narrow screen too. A node tapped
-- brings the tips back beside it.
game.resize(1024, 768)
game.advance(0.3)
local besideTips = game.screen_bounds("GrowRoadTree/ScrollView")
game.tap("GrowTreeTipsPanel/btnBlank")
game.wait_gone("GrowTreeTipsPanel/btnBlank")
game.advance(0.3)
local board = game.screen_bounds("GrowRoadTree/ScrollView")
assert(math.abs(board[3] - besideTips[3]) < 0.5, "the board took the tips' room")
game.shot("growth_tree_without_tips_narrow")
game.tap("GrowRoadTree/Content/1")
game.wait_for("GrowTreeTipsPanel/btnBlank")
game.advance(0.3)
assert(not game.overlap(game.screen_bounds("GrowRoadTree/ScrollView"), game.screen_bounds("GrowTreeTipsPanel/btnBlank")),
       "the board runs under the tips")
game.resize()
game.advance(0.3)

-- Back on the list, the innkeeper's own tree.
game.tap("GrowRoadTree/btnBack")
game.wait_gone("GrowRoadTree")
game.wait_for("GrowRoadPanel/btnPlayerRoad")
game.tap("GrowRoadPanel/btnPlayerRoad")
local own = game.wait_panel("GrowRoadPlayerTree")
game.wait_for("GrowPlayerTreeTipsPanel/btnStudy")
assert(own:SelectedNode().gridID == 1, "the innkeeper's first node is selected")
assert(game.text("GrowPlayerTreeTipsPanel/Text") == "One more heroine may follow you.")
shots("player_tree")
local followers = vorda.PlayerResources.Instance()._LimitData.MaxHonjinFollow
game.tap("GrowPlayerTreeTipsPanel/btnStudy")
game.wait(function() return studied(vorda.GrowRoadMgr.Player, 1) end, "the innkeeper's first node")
game.advance(0.5)
-- What its tips said is had: one more heroine may follow her.
assert(vorda.PlayerResources.Instance()._LimitData.MaxHonjinFollow == followers + 1, "no more followers")
assert(own:SelectedNode().gridID == 2, "the selection moves on")
assert(game.text("GrowRoadPlayerTree/txtGetCount") == "1")
shots("player_tree_studied")
game.tap("GrowRoadPlayerTree/btnBack")
game.wait_gone("GrowRoadPlayerTree")

-- The heroines' talents, by kind: Yuna has a single one, which shows alone.
game.tap("GrowRoadPanel/btnLifeSkills")
local talents = game.wait_panel("LifeSkillPanel")
game.advance(0.3)
local blocks = talents.Content:ChildCount()
assert(talents:CurrentConfig().HeroID == AKARI, "the first heroine is selected")
assert(game.text("LifeSkillPanel/txtLifeSkillName2") ~= "", "Akari has two talents")
shots("life_skills")
-- The blocks stand one below the other from the top of their list, each heading over its own heroines.
local content, list_top = talents.Content:GetTransform(), nil
local last_bottom
for index = 0, content:ChildCount() - 1 do
  local block = content:Child(index)
  if block:GetGameObject():IsActiveSelf() then
    local heading, grid = game.bounds(block:Find("txtSkillType"):GetGameObject()), game.bounds(block:Find("grid"):GetGameObject())
    list_top = list_top or game.bounds(content:GetGameObject())[4]
    assert(heading[2] >= grid[4] - 1, "block " .. index .. ": its heading over its heroines")
    assert(heading[4] <= list_top + 1, "block " .. index .. " above its list")
    if last_bottom then assert(heading[4] <= last_bottom + 1, "block " .. index .. " over the one before it") end
    assert(last_bottom == nil or last_bottom - heading[4] < 40, "block " .. index .. " apart from the one before it")
    last_bottom = grid[2]
  end
end
assert(last_bottom, "the talents' blocks")
game.tap(talents:ItemOf(vorda.HeroConfig._():GetData(YUNA)))
game.advance(0.3)
assert(game.text("LifeSkillPanel/txtLifeSkillName1") == "Steady Hammer")
assert(game.text("LifeSkillPanel/txtLifeSkillName2") == "", "no talent of Akari's is left beside hers")
game.tap("LifeSkillPanel/btnGotoTree")
local yuna = game.wait_panel("GrowRoadTree")
game.advance(0.3)
assert(yuna:Heroid() == YUNA and yuna:SelectedNode().heroId == YUNA, "her own tree, on her own first node")

-- Back from her tree, the talents are listed once, as before.
game.tap("GrowRoadTree/btnBack")
game.wait_gone("GrowRoadTree")
game.advance(0.3)
assert(talents.Content:ChildCount() == blocks, "the talents' blocks: " .. talents.Content:ChildCount())
game.expect_store_to_match_account()

-- What was seen stays seen: after a restart Yuna's first node can still be studied but has no dot, while the
-- innkeeper's second node, which became studiable after his tree was read, still has one.
game.restart()
game.log_in("veteran")
game.go_home()
road = vorda.GrowRoadMgr.Instance()
ui = vorda.CBGameUIManager.Instance()
game.tap("HonJinPanel/btnGrowRoad")
game.wait_panel("GrowRoadPanel")
assert(road:IsCanLock(vorda.WarriorRoadConfig._():GetItemByGridid(1, YUNA)), "Yuna's first node is studiable")
assert(not road:HeroGrowroadRed(YUNA), "and was seen")
assert(game.find("GrowRoadPanel/imgPlayerRed"), "the innkeeper's new node has not been seen")
assert(studied(AKARI, 103), "her studies were kept")
shots("growth_road_list_again")
