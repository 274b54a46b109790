-- The card collection from the hub: the card list, a card's window, paging through the list by arrows and swipes,
-- and locking the card.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.advance(1)

local CARD_LOCK_CHANGE, CARD_STAR_UPGRADE, CARD_INHERIT = 11117, 11001, 11107
local store = vorda.PlayerResources.Instance()
local net = vorda.PlayerNetWork.Instance()

local function shown(window) return window:card().instanceID end

--- Her card as the store holds it now: a reconnect's login brings every card anew.
local function card_now(id) return store:GetCard(id) end

--- Whether her star step has taken and its answer come; a reconnect's login can bring the step before the answer.
local function star_step_taken(card, steps)
  return card.StarLevel == steps + 1 and not net:IsOpCodeUnAcked(CARD_STAR_UPGRADE)
end

--- Her name card stands between the paging arrows at the foot of her portrait, clear of her face, on a screen of each
--- shape.
local function name_card_at_her_feet()
  for _, size in ipairs({{1334, 750}, {1024, 768}, {2160, 1080}}) do
    game.resize(size[1], size[2])
    game.advance(0.3)
    local card = game.bounds(game.find("GrowRoadDetailPanel/nameCard"))
    local left, right = game.bounds(game.find("GrowRoadDetailPanel/btnLeft")), game.bounds(game.find("GrowRoadDetailPanel/btnRight"))
    assert(card[1] >= left[3] and card[3] <= right[1], "the name card stands between the arrows")
    assert(card[2] <= left[2] and card[4] >= left[4], "the name card stands level with the arrows")
  end
  game.resize(1334, 750)
  game.advance(0.3)
end

game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.shot("hero_list")
-- Its rows of cards stand in the middle of the room beside the tabs, on a wide screen as on this one, with no wide band
-- at one side.
for _, size in ipairs({{2160, 1080}, {1334, 750}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local tabs, screen = game.bounds(game.find("HeroListPanel/tabHero")), game.bounds(vorda.CBGameUIManager.Instance():Root())
  local first, last = math.huge, -math.huge
  for index = 0, 4 do
    local card = game.bounds(list.gridCard:GetItem(index).imgRarity:GetGameObject())
    first, last = math.min(first, card[1]), math.max(last, card[3])
  end
  local before, after = first - tabs[3], screen[3] - last
  assert(math.abs(before - after) < 0.3, string.format("%dx%d: the cards stand %.2f from the tabs and %.2f from the edge",
                                                       size[1], size[2], before, after))
  if size[1] == 2160 then game.shot("hero_list_wide") end
end
-- The cards' red point stands on their tab, as the chips' does on theirs.
local dot = game.find("HeroListPanel/imgHeroRed")
assert(dot and game.overlap(game.bounds(dot), game.bounds(game.find("HeroListPanel/tabHero"))), "the cards' red point")

-- A tap on the second card opens its window on the list's order.
local second = list.gridCard:GetItem(1):Data()
game.tap(list.gridCard:GetItem(1).imgRarity:GetGameObject())
local window = game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
assert(shown(window) == second.instanceID, "the tapped card")
assert(game.text("GrowRoadDetailPanel/txtHeroName") == second.config:HeroName(), game.text("GrowRoadDetailPanel/txtHeroName"))
assert(window.PropertyPanel:TabIndex() == 0, "the first tab")
game.shot("card_window")
name_card_at_her_feet()

-- The arrows page, wrapping; two taps within half a second page once.
local count = #window:Cards()
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == 0, "back to the first card")
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == 0, "a second tap at once is ignored")
game.advance(0.6)
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == count - 1, "from the first to the last")

-- A swipe to the left over her pages forward, wrapping to the first.
game.drag("GrowRoadDetailPanel/btnBody", {-200, 0})
game.advance(0.5)
assert(window:Index() == 0, "swiped on to the first card: " .. window:Index())

-- The lock goes to the server and comes back on the card.
local card = shown(window)
local locked = card_now(card).IsLock
game.tap("GrowRoadDetailPanel/btnLock")
game.wait(function() return card_now(card).IsLock ~= locked end, "the lock to change")
game.advance(0.5)
game.shot("card_locked")
game.tap("GrowRoadDetailPanel/btnLock")
game.wait(function() return card_now(card).IsLock == locked end, "the lock to change back")

-- Her road and her card book are the scripts' screens; each opens over the window, on her, and closes back to it.
game.advance(0.5)
game.tap("GrowRoadDetailPanel/btnIllustrate")
local road = game.wait_panel("GrowRoadTree")
game.advance(0.5)
assert(road:Heroid() == card_now(card).config.HeroId, "her growth tree")
game.tap("GrowRoadTree/btnBack")
game.wait_gone("GrowRoadTree")
game.tap("GrowRoadDetailPanel/btnCardBook")
local book = game.wait_panel("HeroCardBookPanel")
game.advance(0.5)
assert(book.m_heroID == card_now(card).config.HeroId, "her card book")
-- Each card's portrait fills its frame from side to side, drawn at its own shape, with no empty bands beside it.
for index = 1, 3 do
  local art = game.find("HeroCardBookPanel/card" .. index .. "/art")
  if art then
    local window = art:GetTransform():Parent():GetGameObject()
    local frame, drawn, size = game.bounds(window), game.bounds(art), art:GetComponent("Image"):GetSprite().size
    assert(drawn[1] <= frame[1] + 1e-3 and drawn[3] >= frame[3] - 1e-3, "card " .. index .. ": her portrait leaves bands")
    local shape = (drawn[3] - drawn[1]) / (drawn[4] - drawn[2])
    assert(math.abs(shape - size.x / size.y) < 0.01, "card " .. index .. ": her portrait is drawn narrower than its frame")
  end
end
game.shot("card_book_from_window")
-- What a card unlocks starts at the same height on every card whose notes on its kind say nothing, on a screen of each
-- shape.
for _, size in ipairs({{1024, 768}, {2160, 1080}, {1334, 750}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local first = game.bounds(game.find("HeroCardBookPanel/card1/UnlockRoot/unlock1"))
  for index = 2, 3 do
    local item = game.find("HeroCardBookPanel/card" .. index)
    local tips = item and game.find("HeroCardBookPanel/card" .. index .. "/UnlockRoot/includeTips")
    if tips and game.text(tips) == "" then
      local row = game.bounds(game.find("HeroCardBookPanel/card" .. index .. "/UnlockRoot/unlock1"))
      assert(math.abs(row[2] - first[2]) < 0.05 * (first[4] - first[2]),
             "card " .. index .. ": what it unlocks starts lower than on the first card")
    end
  end
  game.shot("card_book_" .. size[1])
end
game.tap("HeroCardBookPanel/m_backBtn")
game.wait_gone("HeroCardBookPanel")
assert(shown(window) == card, "back on her card")

-- The star-up tab shows the next step's cost; OK takes the step, and the tab shows it.
game.tap("GrowRoadDetailPanel/tab2")
local starUp = game.wait_panel("CardStarUp")
game.advance(0.5)
game.shot("star_up")
local climber
for index = 0, #window:Cards() - 1 do
  if window:Cards()[index + 1]:CanStarUp() then climber = index break end
end
assert(climber, "a card that can take a step")
window:Fresh(window:Cards(), climber, nil)
game.advance(0.5)
local stepped_id = shown(window)
local function stepped() return card_now(stepped_id) end
local steps = stepped().StarLevel

-- What a big star teaches can be looked at: the skill's tips, and its preview movie, offered again once it ends.
local taught = starUp.srvSkill:GetItemList()[1]
assert(taught:Data().config, "the first big star teaches a skill")
game.tap(taught.imgSkillIcon:Source())
game.wait_panel("SkillTipsPanel")
game.advance(0.3)
game.shot("skill_tips_from_star_up")
game.tap({30, 30})
game.wait_gone("SkillTipsPanel")
game.tap(taught.btnPlaySkill:Source())
local preview = game.wait_panel("SkillPreviewPanel")
assert(game.text("SkillPreviewPanel/txtSkillName") == taught:Data().config:Name(), game.text("SkillPreviewPanel/txtSkillName"))
game.advance(1)
assert(not game.find("SkillPreviewPanel/btnReplay"), "no replay while it plays")
game.shot("skill_preview")
game.wait_for("SkillPreviewPanel/btnReplay")
assert(preview.imgTarget:GetColor().a < 1, "the ended movie is dimmed")
game.shot("skill_preview_ended")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("skill_preview_wide")
game.resize(1334, 750)
game.tap("SkillPreviewPanel/btnReplay")
game.advance(0.2)
assert(preview.imgTarget:GetColor().a == 1, "played again in full")
game.tap("SkillPreviewPanel/btnBack")
game.wait_gone("SkillPreviewPanel")

-- The steps toward her next big star, one row each, and what that big star brings.
game.tap("CardStarUp/btnPropDetail")
game.wait_for("CardStarUp/propInfo")
game.advance(0.3)
game.shot("star_up_steps")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("star_up_steps_wide")
game.resize(1334, 750)
game.tap("CardStarUp/propInfo/hideProp")
game.wait_gone("CardStarUp/propInfo")
game.tap("CardStarUp/btnPreview")
game.wait_for("CardStarUp/previewInfo")
game.advance(0.3)
game.shot("star_up_preview")
game.tap("CardStarUp/previewInfo/hidePreview")
game.wait_gone("CardStarUp/previewInfo")
-- The back key closes the preview as its own close does, and leaves the star-up under it.
game.tap("CardStarUp/btnPreview")
game.wait_for("CardStarUp/previewInfo")
game.key("Escape")
game.wait_gone("CardStarUp/previewInfo")
assert(vorda.CBGameUIManager.Instance():GetPanel("CardStarUp"), "the star-up stays")

-- What the step lacks is said, and nothing goes to the server: a level too low, too little gold, a missing material.
do
  local player = vorda.PlayerResources.Instance()
  local function refused(what)
    game.advance(0.2)
    assert(not net:IsOpCodeUnAcked(CARD_STAR_UPGRADE) and stepped().StarLevel == steps, what .. " sent the step")
  end
  game.server.stall(true)

  local level = stepped().Level
  stepped().Level = 0
  game.tap("CardStarUp/btnOk")
  game.close_toast("Her level is too low for the next step.", "star_up_level_short")
  refused("a level too low")
  stepped().Level = level

  local gold = player.Coin
  player.Coin = 0
  game.tap("CardStarUp/btnOk")
  game.wait_panel("DialogPanel")
  assert(game.text("DialogPanel/txtContent"):find("Visit the shop"), game.text("DialogPanel/txtContent"))
  game.shot("star_up_gold_short")
  refused("too little gold")
  game.tap("DialogPanel/btnCancel")
  game.wait_gone("DialogPanel")
  player.Coin = gold

  local material = stepped():GetCardStarUpgrade(steps).itemList[1].ItemID
  local held = player:GetItemCount(material)
  player:RefreshItem(material, 0)
  game.tap("CardStarUp/btnOk")
  game.wait_for("CardStarUp/warming")
  local title = game.text("CardStarUp/warming/txtWarmingTitle")
  assert(title == "Not enough to " .. game.text("CardStarUp/btnOKTxt"), title)
  game.shot("star_up_material_short")
  refused("a missing material")
  game.tap("CardStarUp/warming/btnCancelBuy")
  game.wait_gone("CardStarUp/warming")
  game.tap("CardStarUp/btnOk")
  game.wait_for("CardStarUp/warming")
  game.key("Escape")
  game.wait_gone("CardStarUp/warming")
  assert(vorda.CBGameUIManager.Instance():GetPanel("CardStarUp"), "the back key leaves the star-up under the warning")
  player:RefreshItem(material, held)

  game.server.stall(false)
end

game.tap("CardStarUp/btnOk")
game.wait(function() return star_step_taken(stepped(), steps) end, "the star step")
-- A small step plays in the tab: the petal fills and the gains rise over it, then the tab is drawn anew.
game.wait_for("CardStarUp/starupPropTip")
game.advance(0.4)
assert(game.text("CardStarUp/starupPropTipTxt"):find("Health %+"), game.text("CardStarUp/starupPropTipTxt"))
game.shot("star_up_small_step")
game.wait_gone("CardStarUp/starupPropTip")
game.advance(0.5)
game.shot("star_up_taken")
assert(game.text("CardStarUp/starupNum") ~= "", "the steps toward the next big star")
-- After the step each big star still tells the cap from the step before it to its own, not the cap reached since.
local caps = vorda.CardStarUpgradeConfig._()
for _, cell in ipairs(starUp.srvSkill:GetItemList()) do
  if cell:HasData() then
    local star = cell:Data().star
    local shown = game.text(cell.txtLevelMaxNow:GetGameObject()) .. " > " .. game.text(cell.txtLevelMaxNext:GetGameObject())
    local wanted = caps:GetItem(stepped().config.CardId, star - 1).levelMax .. " > " .. caps:GetItem(stepped().config.CardId, star).levelMax
    assert(shown == wanted, "the big star at step " .. star .. " reads " .. shown .. ", not " .. wanted)
  end
end

-- OK again while a small step plays takes the next step, whose animation plays on after the first one's end has drawn
-- the tab anew; its own end draws the tab again and closes the steps opened meanwhile, as a change of the screen and
-- not a lost tap.
local function card_of(id)
  for index = 0, #window:Cards() - 1 do
    if window:Cards()[index + 1].config.CardId == id then return index end
  end
end
window:Fresh(window:Cards(), card_of(20022), nil)
game.advance(0.5)
stepped_id = shown(window)
steps = stepped().StarLevel
assert(not vorda.UtilGame.IsBigLevel(steps + 1) and not vorda.UtilGame.IsBigLevel(steps + 2), "two small steps ahead")
game.tap("CardStarUp/btnOk")
game.wait(function() return star_step_taken(stepped(), steps) end, "the star step")
game.wait_for("CardStarUp/starupPropTip")
game.advance(0.5)
game.tap("CardStarUp/btnOk")
game.wait(function() return star_step_taken(stepped(), steps + 1) end, "the next star step")
game.wait_gone("CardStarUp/starupPropTip")
assert(starUp.behaviour:HasRunningRoutine(), "the next step still plays")
game.expect_first_tap("CardStarUp/btnPropDetail")
game.wait(function() return not starUp.behaviour:HasRunningRoutine() end, "the next step's animation")
game.expect_first_tap("CardStarUp/btnPropDetail")
game.wait_for("CardStarUp/propInfo")
game.tap("CardStarUp/propInfo/hideProp")
game.wait_gone("CardStarUp/propInfo")

-- A step that completes a big star opens the reveal, which goes on tap by tap and closes on the last.
window:Fresh(window:Cards(), card_of(20051), nil)
game.advance(0.5)
local kaede_id = shown(window)
local function kaede() return card_now(kaede_id) end
local kaedeSteps = kaede().StarLevel
local function kaedeHeroine() return store:GetHero(kaede().config.HeroId) end
local favorCap = kaedeHeroine().FavorLevelMax
assert(vorda.UtilGame.IsBigLevel(kaedeSteps + 1), "her next step completes a big star")
-- The word that it does stands whole, clear of what that big star teaches, on every screen.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.2)
  local taught = game.find("CardStarUp/nextStarInfo/unlockSkill")
  assert(taught, "her next big star teaches a skill")
  local word = game.screen_bounds("CardStarUp/nextStarInfo/mankai")
  assert(not game.overlap(word, game.screen_bounds(taught)), "the big star's word runs under its skill at " .. size[1])
end
game.shot("star_up_completes")
game.resize(1334, 750)
game.tap("CardStarUp/btnOk")
local reveal = game.wait_panel("CardStarUpDisplay")
assert(kaede().StarLevel == kaedeSteps + 1, "the step is taken before the reveal")
game.advance(1)
game.shot("star_up_reveal_silhouette")
game.wait(function() return game.find("CardStarUpDisplay/starUp") end, "the painting")
local line = game.find("CardStarUpDisplay/txtDialog"):GetComponent("Text")
game.wait(function() return line:MaxVisibleCharacters() > 0 and line:MaxVisibleCharacters() < line:CharacterCount() end,
          "her line being written")
-- A tap while she speaks writes the rest of her line at once, and the next ends it.
assert(game.expect_first_tap("CardStarUpDisplay/btnBlank"), "the first tap writes her line out")
assert(reveal:ShowsDialog() and line:MaxVisibleCharacters() >= line:CharacterCount(), "her line waits for a tap")
game.tap("CardStarUpDisplay/btnBlank")
assert(not reveal:ShowsDialog(), "two taps end her line")
game.wait(function() return reveal:WaitsForTap() end, "the favor cap's tip")
game.advance(0.5)
game.shot("star_up_reveal_favor")
-- Her first card at this step raises her favor cap by the step's share, and the tip shows it from before to after.
assert(kaedeHeroine().FavorLevelMax == favorCap + 2, "her favor cap: " .. kaedeHeroine().FavorLevelMax)
assert(game.text("CardStarUpDisplay/unlockTip"):match("^" .. favorCap .. " +" .. favorCap + 2 .. "$"), game.text("CardStarUpDisplay/unlockTip"))
game.tap("CardStarUpDisplay/btnBlank")
game.wait(function() return reveal:Finished() end, "the end of the reveal")
game.shot("star_up_reveal")
game.tap("CardStarUpDisplay/btnBlank")
game.wait_gone("CardStarUpDisplay")
assert(shown(window) == kaede_id and game.text("CardStarUp/starupNum") == "0/2", game.text("CardStarUp/starupNum"))

-- The award that a step names is hers once it is taken: two steps take Rin to the big star that opens the spa to her,
-- which the reveal tells and her record then holds.
window:Fresh(window:Cards(), card_of(20071), nil)
game.advance(0.5)
local rin_id = shown(window)
local function rin() return card_now(rin_id) end
local function rinHeroine() return store:GetHero(rin().config.HeroId) end
local rinSteps = rin().StarLevel
assert(vorda.CardStarUpgradeConfig._():GetItem(rin().config.CardId, rinSteps + 2).AwardType == 2, "her second step opens the spa")
assert(not rinHeroine():UnlockSpa(), "the spa is not yet open to her")
game.tap("CardStarUp/btnOk")
game.wait(function() return star_step_taken(rin(), rinSteps) end, "her first step")
game.wait_gone("CardStarUp/starupPropTip")
game.expect_store_to_match_account()
game.tap("CardStarUp/btnOk")
reveal = game.wait_panel("CardStarUpDisplay")
local told = {}
while not reveal:Finished() do
  game.wait(function() return reveal:Finished() or reveal:WaitsForTap() or reveal:ShowsDialog() end, "a tap to go on")
  if not reveal:Finished() then
    game.advance(0.5)
    local tip = game.find("CardStarUpDisplay/unlockact/tips1")
    if tip then
      told[game.text(tip)] = true
      game.shot("star_up_reveal_unlock")
    end
    game.tap("CardStarUpDisplay/btnBlank")
  end
end
assert(told["The spa opens to her"], "the reveal tells that the spa opens to her")
game.tap("CardStarUpDisplay/btnBlank")
game.wait_gone("CardStarUpDisplay")
game.expect_store_to_match_account()
assert(rinHeroine():UnlockSpa(), "the spa is open to her")
window:Fresh(window:Cards(), card_of(20051), nil)
game.advance(0.5)

-- The property tab, her attributes in full, the skills with the detail of one, and the growth road's bonuses.
game.tap("GrowRoadDetailPanel/tab0")
game.wait_panel("CardProperty")
game.advance(0.5)
assert(game.text("CardProperty/txtLevelCur") == tostring(kaede().Level), game.text("CardProperty/txtLevelCur"))
game.shot("property")
game.tap("CardProperty/btnDetail")
game.wait_for("CardProperty/detailProp")
game.advance(0.5)
game.shot("property_detail")
-- It dims the whole window and stands over her chibi, and the back key closes it before the window.
local dim = game.bounds(game.find("CardProperty/detailProp/btnBlank"))
assert(game.inside(game.bounds(game.find("GrowRoadDetailPanel")), dim), "the window beside the tab is not dimmed")
local chibi = game.renderer_order("CardProperty/rectSD")
assert(chibi > -math.huge and game.drawing_order("CardProperty/detailProp/dialog") > chibi, "her chibi stands over them")
game.key("Escape")
game.wait_gone("CardProperty/detailProp")
assert(game.find("GrowRoadDetailPanel"), "the back key closed the window with the attributes")
game.tap("CardProperty/btnDetail")
game.wait_for("CardProperty/detailProp")
game.tap("CardProperty/hideProp")
game.wait_gone("CardProperty/detailProp")
game.tap("GrowRoadDetailPanel/tab1")
local skills = game.wait_panel("CardSkill")
game.wait_panel("CardBreakOut")
game.advance(0.5)
local entries = skills.srvSkill:GetItemList()
assert(#entries == 4, "block, special, passive and soul skills: " .. #entries)
game.shot("skills")
-- Every tag of her skills reads whole at one size of type, none shrunk to fit its pill.
local tag_size
for _, entry in ipairs(entries) do
  for _, tag in ipairs(entry.srvTag:GetItemList()) do
    if tag:HasData() then
      local label = tag.txtTag
      tag_size = tag_size or label:FontSize()
      assert(label:FontSize() == tag_size, label:GetText() .. " is set at " .. label:FontSize() .. ", another at " .. tag_size)
      assert(label:PreferredWidth() <= label:GetRectTransform():GetRect().width,
             label:GetText() .. " needs " .. label:PreferredWidth() .. " of its " .. label:GetRectTransform():GetRect().width)
    end
  end
end
game.tap(entries[1].btn:Source())
game.wait_for("CardSkill/spSkillList/SquareSkill")
game.tap("CardSkill/spSkillList/SquareSkill/btnSquareSkillUp")
game.wait_for("CardSkill/spSkillList/SquareSkill/txtSquareSkillUpdateDesc")
assert(game.text("CardSkill/spSkillList/SquareSkill/txtSquareSkillUpdateDesc"):find("Lv.2"), "the levels of the skill")
game.advance(0.5)
game.shot("skill_levels")
game.tap("CardSkill/hideSkill")
game.wait_gone("CardSkill/spSkillList")

-- The skill advance is the scripts': it raises her block and special skills, shows them before and after, and the
-- tab lights the first. At their highest level it says so and sends nothing.
local square = kaede().config.squareskillid
local squareLevel = kaede():GetSkillLevel(square)
game.tap("CardBreakOut/btnConfirm")
game.wait_panel("CardSkillUpgrade")
game.advance(0.5)
-- Each cost reads whole, however many of it she holds, and the two stand apart.
for index = 1, 2 do
  local count = game.find("CardSkillUpgrade/cost/cost" .. index .. "/txtCount"):GetComponent("Text")
  assert(count:CharacterRect(0).height >= count:LineHeight() - 1e-3, count:GetText() .. " is shrunk to fit its box")
end
assert(not game.overlap(game.bounds(game.find("CardSkillUpgrade/cost/cost1")), game.bounds(game.find("CardSkillUpgrade/cost/cost2"))),
       "the costs run into each other")
game.shot("skill_advance")
game.tap("CardSkillUpgrade/btnAdvance")
game.wait_panel("CardSkillUp")
assert(vorda.CBGameUIManager.Instance():GetPanel("HonJinPanel"), "the result leaves open the screens below the card window")
assert(kaede():GetSkillLevel(square) == squareLevel + 1, "her block skill rose")
assert(game.find("CardSkillUp/txt_success"), "the advance succeeded")
-- The risen skill's old level is gold on a warm row.
local risen = vorda.CBGameUIManager.Instance():GetPanel("CardSkillUp").srvSkill:GetItemList()[1]
local gold, warm = risen.txtLevelMaxNow:GetColor(), risen.bg1:GetColor()
assert(string.format("%.3f %.3f %.3f", gold.r, gold.g, gold.b) == string.format("%.3f %.3f %.3f", 0xEA / 255, 0xCD / 255, 0x8F / 255),
       "the old level's colour")
assert(string.format("%.3f %.3f %.3f", warm.r, warm.g, warm.b) == string.format("%.3f %.3f %.3f", 1, 0xC4 / 255, 0xA7 / 255),
       "the row's colour")
game.advance(0.3)
game.shot("skill_advance_result")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("skill_advance_result_wide")
game.resize(1334, 750)
game.tap("CardSkillUp/btn_close")
game.wait_gone("CardSkillUp")
local records = kaede().SkillDataList
for _, data in ipairs(records) do data.SkillLevel = vorda.SkillConfig._():GetData(data.SkillID).maxlevel end
kaede().SkillDataList = records
game.tap("CardBreakOut/btnConfirm")
game.wait_panel("CardSkillUpgrade")
game.tap("CardSkillUpgrade/btnAdvance")
game.close_toast("Her skills are already at their highest level.")
game.tap("CardSkillUpgrade/btnClose")
game.wait_gone("CardSkillUpgrade")
game.tap("GrowRoadDetailPanel/tab4")
game.wait_panel("HeroAttributesDisplayPanel")
game.advance(0.5)
assert(game.text("HeroAttributesDisplayPanel/progressTxt"):match("^%d+/%d+$"), "her growth road's progress")
game.shot("attributes")
game.tap("HeroAttributesDisplayPanel/GotoHuimaBtn")
game.wait_panel("GrowRoadTree")
game.advance(0.5)
game.tap("GrowRoadTree/btnBack")
game.wait_gone("GrowRoadTree")
game.tap("GrowRoadDetailPanel/tab2")
game.wait_panel("CardStarUp")

-- Inheritance: the window's card takes the level and stars of the one chosen, and gives it its own; both stay. A card
-- with no other of her series is refused.
window:Fresh(window:Cards(), card_of(20051), nil)
game.advance(0.6)
game.tap("GrowRoadDetailPanel/btnInherit")
game.close_toast("You own no other card of her series.")
window:Fresh(window:Cards(), card_of(20011), nil)
game.advance(0.6)
local fresh_id, trained_id = shown(window), window:Cards()[card_of(20012) + 1].instanceID
local function fresh() return card_now(fresh_id) end
local function trained() return card_now(trained_id) end
local freshLevel, trainedLevel, trainedSteps = fresh().Level, trained().Level, trained().StarLevel
game.tap("GrowRoadDetailPanel/btnInherit")
local inherit = game.wait_panel("CardInherit")
game.advance(0.5)
assert(not inherit.btnInherit:GetButton():IsInteractable(), "nothing is chosen yet")
game.shot("inherit")
game.tap(inherit.gridCard:GetItem(0).imgCard:GetGameObject())
game.advance(0.1)
assert(not inherit.btnInherit:GetButton():IsInteractable(), "the button waits for the effect")
game.advance(0.4)
assert(game.text("CardInherit/hero2/txtLevel/level2") == tostring(trainedLevel), "the level she takes")
game.shot("inherit_chosen")
game.tap("CardInherit/btnInherit")
game.wait_panel("ConfirmAgainPanel")
assert(game.text("ConfirmAgainPanel/txt2"):find("lower rarity"), game.text("ConfirmAgainPanel/txt2"))
game.tap("ConfirmAgainPanel/btnOk")
local inheritReveal = game.wait_panel("CardStarUpDisplay")
game.wait(function() return fresh().Level == trainedLevel and not net:IsOpCodeUnAcked(CARD_INHERIT) end, "the swap")
assert(trained().Level == freshLevel and fresh().StarLevel == trainedSteps, "both cards stay, swapped")
game.advance(3.6)
game.tap("CardStarUpDisplay/btnBlank")
game.tap("CardStarUpDisplay/btnBlank")
while not inheritReveal:Finished() do
  game.advance(0.5)
  if inheritReveal:WaitsForTap() then game.tap("CardStarUpDisplay/btnBlank") end
end
game.shot("inherit_reveal")
game.tap("CardStarUpDisplay/btnBlank")
game.wait_gone("CardStarUpDisplay")
assert(shown(window) == fresh_id and game.text("GrowRoadDetailPanel/txtHeroName") == fresh().config:HeroName(), "back")

-- The comment board: other players' comments as they were written, a like on a top comment, an empty post refused,
-- and posts until the day's allowance is gone.
game.tap("GrowRoadDetailPanel/btnComment")
local board = game.wait_panel("CardCommentPanel")
game.wait_for("CardCommentPanel/commentList")
game.advance(0.5)
game.shot("comments")
local topLikes = game.text("CardCommentPanel/content1/item1/bg/num")
game.tap("CardCommentPanel/content1/item1/btn")
game.wait(function() return game.text("CardCommentPanel/content1/item1/bg/num") ~= topLikes end, "the like")
local liked = tonumber(game.text("CardCommentPanel/content1/item1/bg/num"))
assert(liked == tonumber(topLikes) + 1, "one like more")
-- Taken back, the like leaves the count where it was; given again, one more.
game.tap("CardCommentPanel/content1/item1/btn")
game.wait(function() return tonumber(game.text("CardCommentPanel/content1/item1/bg/num")) ~= liked end, "the unlike")
assert(game.text("CardCommentPanel/content1/item1/bg/num") == topLikes,
       "back to " .. topLikes .. ": " .. game.text("CardCommentPanel/content1/item1/bg/num"))
game.tap("CardCommentPanel/content1/item1/btn")
game.wait(function() return tonumber(game.text("CardCommentPanel/content1/item1/bg/num")) == liked end, "the like again")
-- A recent comment that nobody has liked yet counts the player's like too, and still does once the board is pushed
-- again.
local function recentLikes(comment)
  for _, cell in ipairs(board.latestList:GetItemList()) do
    local root = cell:Source():GetTransform()
    if cell:HasData() and game.text(root:Find("txt"):GetGameObject()) == comment then
      return tonumber(game.text(root:Find("bg/num"):GetGameObject())), root:Find("btn"):GetGameObject()
    end
  end
end
local unliked, heart = recentLikes("first!!")
assert(unliked == 0, "the newest comment of another player has no likes yet")
game.tap(heart)
game.wait(function() return recentLikes("first!!") == 1 end, "the like on a comment that had none")
game.tap("CardCommentPanel/btnComment")
game.wait_panel("PopTipsPanel")
game.type("CardCommentPanel/input", "She lit the whole inn tonight.")
game.tap("CardCommentPanel/btnComment")
game.wait(function() return game.text(board.latestList:GetItemList()[1]:Source():GetTransform():Find("txt"):GetGameObject()) == "She lit the whole inn tonight." end, "the new comment on top of the recent ones")
game.shot("comment_posted")
assert(recentLikes("first!!") == 1, "the like kept in the board that the post pushed")
local function latestCommentLabel()
  return board.latestList:GetItemList()[1]:Source():GetTransform():Find("txt"):GetGameObject():GetComponent("Text")
end
local function latestComment() return latestCommentLabel():GetText() end
local markup = "<color=#FF0000>Best girl</color> <b>forever</b>"
game.type("CardCommentPanel/input", markup)
game.tap("CardCommentPanel/btnComment")
game.wait(function() return latestComment() == markup end, "markup in a comment shown as it was typed")
-- Every character is laid out, tags and all: another player's tag changes nothing on this screen.
assert(latestCommentLabel():CharacterCount() == #markup, "the comment's tags are laid out as text")
game.type("CardCommentPanel/input", "Again!")
game.tap("CardCommentPanel/btnComment")
game.advance(0.5)
local POST_CARD_COMMENT = 11145
game.wait(function() return not board.input:IsInteractable() and not net:IsOpCodeUnAcked(POST_CARD_COMMENT) end,
          "the day's allowance to end")
-- The board that the post pushed closes the field; the post's success then empties it.
assert(game.text("CardCommentPanel/input/_area/_text") == "", "the field is emptied, and closed for today")
game.shot("comments_closed")
-- The top comments and the recent ones scroll as one: dragged up by a top one, the board takes both up together.
local function tops() return game.screen_bounds("CardCommentPanel/content1")[4], game.screen_bounds("CardCommentPanel/latestList")[4] end
local headerTop, recentTop = tops()
game.drag("CardCommentPanel/content1/item1", {0, 120}, 40)
game.advance(1)
game.shot("comments_scrolled")
local headerNow, recentNow = tops()
assert(headerNow - headerTop > 50, "the top comments stayed put")
assert(math.abs((recentNow - recentTop) - (headerNow - headerTop)) < 1, "the recent comments did not go with them")
game.tap("CardCommentPanel/btnBack")
game.wait_gone("CardCommentPanel")

-- A refused lock shows why, and the toggle stays off while the window lives: only an answer turns it on again.
game.server.refuse(CARD_LOCK_CHANGE, vorda.ErrCode.ERR_CARD_INVALID)
game.tap("GrowRoadDetailPanel/btnLock")
game.close_toast("That card cannot be used.")
assert(not window.btnLock:GetButton():IsInteractable(), "the lock button answers again after a refusal")
assert(card_now(card).IsLock == locked, "the lock stays as it was")
game.server.refuse(CARD_LOCK_CHANGE, nil)

-- Closing goes back to the list, on the card that was opened, also once a reconnect's login has brought the cards
-- anew; the back key on any of its tabs closes it too.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
game.server.cut()
game.wait(function() return not store._hasLogin end, "the connection to go")
local ui = vorda.CBGameUIManager.Instance()
game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the reconnect", 30)
game.advance(0.5)
game.key("Escape")
game.wait_gone("GrowRoadDetailPanel")
game.wait_panel("HeroListPanel")
assert(list.gridCard.selectedIndex == 1, "the list keeps the opened card: " .. list.gridCard.selectedIndex)

game.resize(2160, 1080)
game.tap(list.gridCard:GetItem(1).imgRarity:GetGameObject())
game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
game.shot("card_window_wide")
game.tap("GrowRoadDetailPanel/tab2")
game.advance(0.5)
game.shot("star_up_wide")
for tab, view in pairs({tab0 = "CardProperty", tab1 = "CardSkill", tab4 = "HeroAttributesDisplayPanel"}) do
  game.tap("GrowRoadDetailPanel/" .. tab)
  game.wait_panel(view)
  game.advance(0.5)
  game.shot(view .. "_wide")
end
game.tap("GrowRoadDetailPanel/btnComment")
game.wait_for("CardCommentPanel/commentList")
game.advance(0.5)
game.shot("comments_wide")
game.tap("CardCommentPanel/btnBack")
game.wait_gone("CardCommentPanel")
window = game.wait_panel("GrowRoadDetailPanel")
window:Fresh(window:Cards(), card_of(20011), nil)
game.advance(0.6)
game.tap("GrowRoadDetailPanel/btnInherit")
game.wait_panel("CardInherit")
game.advance(0.5)
game.shot("inherit_wide")
game.tap("CardInherit/btnBack")
game.wait_gone("CardInherit")
-- The weapon tab opens its view.
game.tap("GrowRoadDetailPanel/tab3")
game.wait_panel("CardWeapon")
assert(window.PropertyPanel:TabIndex() == 3, "the weapon tab is open")
-- Her chibi stands over the ways to the weapon screens, clear of the window's buttons beside the tab.
local chibi, ways = game.bounds(game.find("CardWeapon/rectSD")), game.bounds(game.find("CardWeapon/btnChangeWeapon"))
assert(chibi[1] >= game.bounds(game.find("GrowRoadDetailPanel/sideButtons"))[3], "her chibi covers the window's buttons")
assert(math.abs((chibi[1] + chibi[3]) / 2 - (ways[1] + ways[3]) / 2) < 1, "her chibi stands over the ways")
-- Her weapons, as they fold or open, tapped again in the frame that they come to rest: the tap turns them back, which
-- leaves the screen as it was, and the check of first taps takes that for no lost tap.
do
  local weapon = vorda.CBGameUIManager.Instance():GetPanel("CardWeapon")
  local folding = weapon.animatorEvent:GetGameObject():GetComponent("Animator")
  local folded = weapon.isFold
  game.tap("CardWeapon/btnFold")
  game.wait(function() return folding:CurrentState().normalizedTime >= 0.9 end, "the weapons nearly turned")
  assert(not game.expect_first_tap("CardWeapon/btnFold"), "the screen is as it was")
  assert(weapon.isFold == folded, "turned back")
end
game.tap("GrowRoadDetailPanel/tab2")
game.wait_panel("CardStarUp")
window:Fresh(window:Cards(), card_of(20061), nil)
game.advance(0.5)
game.tap("CardStarUp/btnOk")
local wideReveal = game.wait_panel("CardStarUpDisplay")
game.advance(3.6)
game.tap("CardStarUpDisplay/btnBlank")
game.tap("CardStarUpDisplay/btnBlank")
while not wideReveal:Finished() do
  game.advance(0.5)
  if wideReveal:WaitsForTap() then game.tap("CardStarUpDisplay/btnBlank") end
end
game.shot("star_up_reveal_wide")
game.tap("CardStarUpDisplay/btnBlank")
game.wait_gone("CardStarUpDisplay")
game.resize(1334, 750)

-- Chips and trading in. A stack that is enough composes its card, which the reveal presents; the duplicate that it
-- makes is then traded in for stones.
do
  local CARDCHIPCOMPOSE = 11036
  local CARD_DECOMPOSE_PREVIEW = 11059
  local player = vorda.PlayerResources.Instance()
  local CHIP, MADE_CARD = 30021, 20021

  game.tap("GrowRoadDetailPanel/btnBack")
  game.wait_gone("GrowRoadDetailPanel")
  game.tap("HeroListPanel/modeTabs/tabChip")
  game.advance(0.5)
  local chips = list:gridChip()
  assert(chips:Source():IsActiveSelf() and not list.gridCard:Source():IsActiveSelf(), "the chip list in place of the cards")
  local hung = chips:GetRectTransform()
  assert(hung:AnchorMin().x == 0 and hung:AnchorMin().y == 0.5 and hung:AnchorMax().x == 0 and hung:AnchorMax().y == 0.5,
    "the chip list hangs from the panel's left middle")
  assert(hung:AnchoredPosition().x == 182 and hung:AnchoredPosition().y == 294, "the chip list at its place")
  game.shot("chip_list")
  local first = chips:GetItem(0)
  assert(first:Data().item.ItemID == CHIP and first:Data():CanCompose(), "the stack that is enough comes first")
  -- Behind the card and at the spot of the click effect the cell draws nothing of its own.
  for _, part in ipairs({first.imgRarity, first.effClick}) do
    assert(part:GetGameObject():GetComponent("Image") == nil, part:GetGameObject():Name() .. " draws over the card")
  end

  -- Refused, the compose says why and can be tried again.
  game.server.refuse(CARDCHIPCOMPOSE, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
  game.tap(first.btnRarity:Source())
  game.close_toast("You do not have enough items.")
  game.server.refuse(CARDCHIPCOMPOSE, nil)

  local cards = #player:CardList()
  game.tap(first.btnRarity:Source())
  game.wait_panel("LotteryGetPanel")
  assert(#player:CardList() == cards + 1, "the new card is the player's")
  assert(player:GetItemCount(CHIP) == 4, "the chips are spent: " .. player:GetItemCount(CHIP))
  -- The stack is drawn anew at once: its progress and its mark; its glow waits with the list for the reveal to close.
  assert(first:Data().item.ItemID == CHIP and first.txtExp:GetText():find("^4/"), "the stack drawn anew")
  assert(not first.imgSelect:IsActiveSelf(), "the stack that is no longer enough loses its mark")
  local glow = first.imgSelect:GetTransform()
  assert(glow:ChildCount() == 1 and glow:Child(0):GetGameObject():IsActiveSelf(), "its glow waits for the list")
  game.advance(2)
  game.shot("compose_reveal")
  while game.find("LotteryGetPanel/chouka/btnNext") do
    game.tap("LotteryGetPanel/chouka/btnNext")
    game.advance(0.6)
  end
  game.wait_for("LotteryGetPanel/finish/btnOK")
  game.tap("LotteryGetPanel/finish/btnOK")
  game.wait_gone("LotteryGetPanel")
  game.advance(0.5)
  assert(chips:GetItem(0):Data().item.ItemID ~= CHIP, "the stack that is no longer enough moves down")
  -- A tap on a stack that is not enough asks for nothing.
  local short
  for index = 0, 20 do
    local cell = chips:GetItem(index)
    if cell and cell:HasData() and not cell:Data():CanCompose() then short = short or cell end
  end
  assert(short, "a stack that is not enough")
  local owned_before = #player:CardList()
  game.tap(short.btnRarity:Source())
  game.advance(1)
  local panels = vorda.CBGameUIManager.Instance()
  assert(not panels:GetPanel("TipsToolPanel") and not panels:GetPanel("LotteryGetPanel"), "the short stack asked for a card")
  assert(#player:CardList() == owned_before, "the short stack made a card")

  -- Every stack as a list, and the card made last presented.
  game.tap("HeroListPanel/gridChip/btnAllChips")
  local compose = game.wait_panel("ComposePanel")
  game.advance(1)
  game.shot("compose_panel")
  -- Its help says what chips are for, and closing it comes back onto the panel.
  game.tap("ComposePanel/btnHelp")
  game.wait_panel("HelpInfoPanel")
  local help = game.text("HelpInfoPanel/txtContent")
  assert(help == "Chips are pieces of a heroine's card. Pick a stack to see how many her card needs; once there are "
    .. "enough, compose her card.", help)
  game.tap("HelpInfoPanel/Button")
  game.wait_gone("HelpInfoPanel/Button")
  assert(compose.chip.item ~= nil, "the first stack chosen")
  game.tap(compose.gridCard:GetItem(1).btnRarity:Source())
  game.advance(0.3)
  assert(not compose.btnCompose:Source():IsActiveSelf(), "a stack that is not enough cannot compose")
  game.tap("ComposePanel/btnLatest")
  game.wait_panel("ComposeDisplay")
  game.advance(1)
  game.tap("ComposeDisplay/btnBlank")
  game.advance(2)
  game.shot("compose_display")
  -- Her chibi stands in the card's corner at a size that shows her, not as a dot.
  do
    local card = game.bounds(game.find("ComposeDisplay/animatorMono"))
    local sdpos = game.find("ComposeDisplay/animatorMono/sdpos"):GetTransform()
    assert(sdpos:ChildCount() == 1, "one chibi")
    local chibi = sdpos:Child(0)
    local bone = chibi:GetGameObject():GetComponent("SkeletonAnimation"):GetSkeleton():FindBone("headtop")
    local head = chibi:TransformPoint({bone.worldX, bone.worldY, 0})
    local tall = (head.y - chibi:Position().y) / ((card[3] - card[1]) / 600)
    assert(tall >= 60 and tall <= 160, "her chibi stands " .. tall .. " units tall")
  end
  -- Her details stand clear of the screen's edge and of her line under them, on a wide screen too.
  local function details_stand_clear(where)
    local card, line = game.bounds(game.find("ComposeDisplay/animatorMono")), game.bounds(game.find("ComposeDisplay/dialogue"))
    local unit = (card[3] - card[1]) / 600
    assert((game.bounds(vorda.CBGameUIManager.Instance():Root())[3] - card[3]) / unit >= 32 - 1e-3, where .. ": her details stand at the screen's edge")
    assert(not game.overlap(card, line), where .. ": her line covers her details")
  end
  details_stand_clear("1334x750")
  game.resize(2160, 1080)
  game.advance(0.5)
  details_stand_clear("2160x1080")
  game.shot("compose_display_wide")
  game.resize(1334, 750)
  game.tap("ComposeDisplay/animatorMono/btnOk")
  game.wait_gone("ComposeDisplay")

  -- Once her card is seen, the heroine who follows nobody yet is offered a follow position: a place that another
  -- holds, or an empty one, which OK sends her to.
  local fans = vorda.FansMgr._()
  local madeHero = vorda.CardConfig._():GetData(MADE_CARD).HeroId
  local choice = game.wait_panel("FansPanel")
  game.advance(0.5)
  game.shot("follow_offer")
  assert(not choice.btnOk:Source():IsActiveSelf(), "nothing chosen yet")
  local place = fans:GetHeros()[1].HeroID
  game.tap("FansPanel/dialog/_ToggleGroup/" .. place .. "/Background")
  game.advance(0.2)
  assert(choice.selHero == place, "the first position chosen: " .. choice.selHero)
  -- Laid out again, as a script may do, the choice switches its positions off and so forgets the one chosen.
  choice:FreshTG()
  assert(choice.selHero == -1 and not choice.btnOk:Source():IsActiveSelf(), "the position stays chosen: " .. choice.selHero)
  game.tap("FansPanel/dialog/_ToggleGroup/" .. place .. "/Background")
  game.advance(0.2)
  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot("follow_offer_wide")
  game.resize(1334, 750)
  game.tap("FansPanel/dialog/btnOk")
  local codes = vorda.ServerCSCmdsCodes
  game.wait(function()
    return fans:GetHero(0).HeroID == madeHero and not net:IsOpCodeUnAcked(codes.HERO_FOLLOW_OP) and
      not net:IsOpCodeUnAcked(codes.HERO_FOLLOW_EXCHANGE)
  end, "her in the first position, and the answer")
  game.wait_gone("FansPanel")
  game.tap("ComposePanel/btnBack")
  game.wait_gone("ComposePanel")

  -- The compose mark follows the chips whenever the list is shown again, as after a reconnect whose login brings
  -- another count of them.
  local need = vorda.CardConfig._():GetData(MADE_CARD).chipNeed
  local function reconnect_holding(count)
    game.server.set_item_count(CHIP, count)
    game.server.cut()
    game.wait(function() return not player._hasLogin end, "the connection to go")
    game.wait(function()
      return player._hasLogin and not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying")
    end, "the reconnect", 30)
    game.advance(0.5)
    return list.imgComposeRed:IsActiveSelf()
  end
  assert(reconnect_holding(need), "the mark of a stack that is enough again")
  assert(not reconnect_holding(need - 1), "no mark once it is short")

  -- Trading in: the last card of a line cannot be picked, and the duplicate can.
  game.tap("HeroListPanel/modeTabs/tabDecompose")
  game.advance(0.5)
  assert(vorda.HeroListPanel.isDecompose, "decompose mode")
  local grid = list:gridCardDecompose()
  local duplicate, lonely
  for index = 0, #player:CardList() - 1 do
    local cell = grid:GetItem(index)
    if cell then
      local card = cell:Data()
      if card.config.CardId == MADE_CARD then duplicate = cell end
      if not lonely and cell.imgIsLock:IsActiveSelf() and not card.IsLock then lonely = cell end
    end
  end
  assert(duplicate and lonely, "the new card and a card that is the last of its line")
  game.tap(lonely.imgRarity:GetGameObject())
  game.close_toast("Keep at least one card of each heroine's line.")

  -- A card that the player has locked is picked, with its mark, and the server will not trade it in.
  local made = duplicate:Data().instanceID
  local function lock(on)
    vorda.CardLockProtocol.SendRPC(nil, {CardUID = made, LockState = on})
    game.wait(function() return card_now(made).IsLock == on and not net:IsOpCodeUnAcked(CARD_LOCK_CHANGE) end, "the lock")
  end
  lock(true)
  -- Also once a reconnect's login has brought the cards anew.
  game.server.cut()
  game.wait(function() return not store._hasLogin end, "the connection to go")
  game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the reconnect", 30)
  game.advance(0.5)
  local function cell_of(uid)
    for index = 0, #player:CardList() - 1 do
      local cell = grid:GetItem(index)
      if cell and cell:Data().instanceID == uid then return cell end
    end
  end
  duplicate = cell_of(made)
  assert(duplicate:Data().IsLock, "her cell holds her locked")
  assert(duplicate.imgIsLock:IsActiveSelf(), "her lock is marked")
  game.tap(duplicate.imgRarity:GetGameObject())
  assert(#vorda.HeroListPanel.selectedCardList == 1, "the locked card is picked")
  game.close_toast("That card cannot be broken down.")
  game.tap(duplicate.imgRarity:GetGameObject())
  game.wait(function() return not net:IsOpCodeUnAcked(CARD_DECOMPOSE_PREVIEW) end, "the preview of no picks")
  assert(#vorda.HeroListPanel.selectedCardList == 0, "and put back")
  lock(false)

  -- A pick made while a preview is unanswered sends none: the readouts keep that preview's answer, the yield of the
  -- first card alone, until a later pick's preview gets through.
  local function spare(cardID)
    for index = 0, #player:CardList() - 1 do
      local cell = grid:GetItem(index)
      if cell and cell:Data().config.CardId == cardID then return cell end
    end
  end
  local yuna, mio = spare(20021), spare(20031)
  game.server.stall(true)
  game.tap(yuna.imgRarity:GetGameObject())
  game.advance(0.1)
  game.tap(mio.imgRarity:GetGameObject())
  game.advance(0.1)
  game.server.stall(false)
  game.wait(function() return game.text("HeroListPanel/decomposeCanvas/base/num1") ~= "0" end, "the first yield")
  game.advance(1)
  assert(game.text("HeroListPanel/decomposeCanvas/base/num1") == "20", "the first card's yield stays")
  assert(#vorda.HeroListPanel.selectedCardList == 2, "both are picked")
  game.tap(yuna.imgRarity:GetGameObject())
  game.wait(function() return not net:IsOpCodeUnAcked(CARD_DECOMPOSE_PREVIEW) end, "the preview of one pick")
  game.tap(mio.imgRarity:GetGameObject())
  game.wait(function() return game.text("HeroListPanel/decomposeCanvas/base/num1") == "0" end, "no picks")

  -- A card whose design asks before it is traded in shows first what the picks yield, then, as she is precious, that
  -- it cannot be undone. Cancelled there, nothing is traded in.
  local ui = vorda.CBGameUIManager.Instance()
  local akari, owned = spare(20012), #player:CardList()
  game.tap(akari.imgRarity:GetGameObject())
  game.wait(function() return game.text("HeroListPanel/decomposeCanvas/base/num1") ~= "0" end, "her yield")
  game.tap("HeroListPanel/decomposeCanvas/btnOK")
  local asked = game.wait_panel("DecomposeDialog")
  game.advance(0.5)
  game.shot("decompose_yield")
  assert(asked.itemList:Item(0):Source():IsActiveSelf(), "the stones that she yields")
  -- The back key cancels the question as its cancel does, and leaves the card list under it.
  game.key("Escape")
  game.wait(function() return not ui:GetPanel("DecomposeDialog") end, "the back key cancels the trade")
  assert(ui:GetPanel("HeroListPanel") and #player:CardList() == owned, "the card list stays, and nothing is traded in")
  game.tap("HeroListPanel/decomposeCanvas/btnOK")
  game.wait_panel("DecomposeDialog")
  -- Cancel stands on the left and the coral button on the right, as in every dialog of the game.
  local function cancel_first(dialog)
    assert(game.bounds(game.find(dialog .. "/btnCancel"))[3] < game.bounds(game.find(dialog .. "/btnOk"))[1],
           dialog .. " puts the cancel on the right")
  end
  cancel_first("DecomposeDialog")
  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot("decompose_yield_wide")
  game.resize(1334, 750)
  game.tap("DecomposeDialog/btnOk")
  game.wait_panel("DecomposeDialog2")
  cancel_first("DecomposeDialog2")
  game.tap("DecomposeDialog2/btnCancel")
  game.wait(function() return not ui:GetPanel("DecomposeDialog2") and not ui:GetPanel("DecomposeDialog") end, "both closed")
  assert(#player:CardList() == owned, "nothing is traded in")
  game.tap(akari.imgRarity:GetGameObject())
  game.wait(function() return game.text("HeroListPanel/decomposeCanvas/base/num1") == "0" end, "no picks again")

  game.tap(duplicate.imgRarity:GetGameObject())
  game.wait(function() return game.text("HeroListPanel/decomposeCanvas/base/num1") ~= "0" end, "the preview")
  assert(game.text("HeroListPanel/decomposeCanvas/num0") == "Cards picked: 1", game.text("HeroListPanel/decomposeCanvas/num0"))
  game.shot("decompose_picked")

  local stones = player:GetItemCount(16)
  game.tap("HeroListPanel/decomposeCanvas/btnOK")
  game.wait_panel("RewardPanel")
  game.advance(1)
  game.shot("decompose_reward")
  assert(#player:CardList() == cards, "the duplicate is gone")
  assert(player:GetItemCount(16) > stones, "the stones are the player's")
  assert(game.text("HeroListPanel/decomposeCanvas/base/num1") == "0", "the readouts are back to nothing")
  game.tap("RewardPanel/btnOk")
  game.wait_gone("RewardPanel/btnOk")

  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot("decompose_wide")
  game.tap("HeroListPanel/modeTabs/tabChip")
  game.advance(0.5)
  game.shot("chip_list_wide")
  game.resize(1334, 750)
  game.tap("HeroListPanel/modeTabs/tabHero")
  game.advance(0.5)
  assert(list.gridCard:Source():IsActiveSelf() and not vorda.HeroListPanel.isDecompose, "back to the cards")
end
