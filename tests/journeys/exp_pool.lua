-- The experience pool, from the hub through the dojo's window: nothing to train without a card, a card picked in the
-- chooser that shows only once it is confirmed, the card and her sparring partner on the stage, the preview of one
-- training, the training that raises her to the level previewed, a book poured into the pool, and the partner taken
-- off again.
local game = require("journey")
game.log_in("veteran")
game.go_home()

--- From the hub by its map to the shrine, through the dojo's door there, by a tap on it, and on to the pool.
local function open_pool()
  game.open_zone("btnHonjin3", vorda.HonJinTopology.threegods)
  game.tap_in_home("Map/Ground/dojoenter")
  game.wait_panel("Dojo1Panel")
  game.arrive("the dojo")
  game.tap("Dojo1Panel/btnExp")
  game.wait_panel("ExppoolPanel")
  game.advance(0.5)
end

local function fill(path)
  return game.find("ExppoolPanel/" .. path):GetComponent("Image"):FillAmount()
end

local function near(a, b)
  return math.abs(a - b) < 0.001
end

--- The place of the stage that is in use.
local function place_of(place)
  for _, stage in ipairs({"wood", "arrow"}) do
    local at = game.find("ExppoolPanel/stage/" .. stage .. "/" .. place)
    if at then return at end
  end
end

--- What stands at a place of the stage that is in use.
local function on_stage(place)
  local at = place_of(place)
  return at and at:GetTransform():ChildCount() or 0
end

--- The figures draw between the stage's backdrop and the marks over it: the screen's canvases are re-based onto the
--- one that holds it, the trainee draws at 11, her partner at 10.
local function expect_stage_orders(place, order)
  local figure = place_of(place):GetTransform():Child(0):GetGameObject()
  assert(game.renderer_order(figure) == order, place .. " draws at " .. game.renderer_order(figure))
  assert(game.drawing_order("ExppoolPanel/stage/bg") < 10 and game.drawing_order("ExppoolPanel/talk") > 11,
    "the figures are not between the backdrop and the marks")
end

local function tip(text)
  game.wait_panel("PopTipsPanel")
  assert(game.text("PopTipsPanel/txtContent") == text, game.text("PopTipsPanel/txtContent"))
end

open_pool()
local screen = vorda.CBGameUIManager.Instance():GetPanel("ExppoolPanel")
local player = vorda.PlayerResources.Instance()

--- Opens a frame of the screen by its button, and checks that the back key closes it and leaves the screen open.
local function back_closes(button, frame)
  game.tap("ExppoolPanel/" .. button)
  game.wait_for("ExppoolPanel/" .. frame)
  game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("PopTipsPanel") end, "the tip to go")
  game.key("Escape")
  game.wait_gone("ExppoolPanel/" .. frame)
  assert(vorda.CBGameUIManager.Instance():GetPanel("ExppoolPanel") == screen, "the screen stays")
end

-- Without a card: the coins and no cost, no gains, empty bars, and neither a partner nor a training to be had.
assert(game.text("ExppoolPanel/coin/txtCoinCount") == player.Coin .. "/0")
for row = 1, 4 do assert(game.text("ExppoolPanel/shuxingbg/" .. row .. "/add") == "+0") end
-- Each attribute is named as everywhere else in the game, whole, above its value and its gain.
for row, attribute in ipairs({"hp_max", "atk", "res_physic", "res_magic"}) do
  local cell = game.find("ExppoolPanel/shuxingbg/" .. row):GetTransform()
  local name = cell:Child(0):GetGameObject()
  local expected = vorda.I18n.Instance():__("PropName-" .. attribute)
  assert(game.text(name) == expected, "row " .. row .. " reads " .. game.text(name) .. ", not " .. expected)
  local room = name:GetComponent("RectTransform"):Size().x
  assert(name:GetComponent("Text"):PreferredWidth() <= room, expected .. " is cut")
  for _, part in ipairs({"value", "add"}) do
    local shown = game.bounds(cell:Find(part):GetGameObject())
    assert(not game.overlap(game.bounds(name), shown), expected .. " runs into its " .. part)
  end
end
-- The coins against the training's cost are named as such on their own row, apart from the experience above them.
local pill = game.bounds(game.find("ExppoolPanel/coin"))
local row = game.find("ExppoolPanel/coin"):GetTransform():Parent()
local named
for index = 0, row:ChildCount() - 1 do
  local part = row:Child(index):GetGameObject()
  local at = game.bounds(part)
  if part:GetComponent("Text") and at[3] <= pill[1] + 1 and at[2] < pill[4] and at[4] > pill[2] then named = game.text(part) end
end
assert(named == vorda.I18n.Instance():__("_txt_exppool_cost"), "the coins are named " .. tostring(named))
assert(fill("levelbg/processcur") == 0 and fill("levelbg/processend") == 0)
assert(not game.find("ExppoolPanel/levelup"), "no level to rise")
assert(game.text("ExppoolPanel/left/trainpoints") == player:GetItemCount(14) .. "/" .. player._LimitData.MaxExpPool)
assert(game.text("ExppoolPanel/Gotrain/Text") == "Train", "the train button is named before any training")
game.shots("exp_pool")
game.tap("ExppoolPanel/trainitem/templatesel")
tip("Choose a card to train first.")
assert(not game.find("ExppoolPanel/goodsframe"), "the partner's frame stays closed")
game.tap("ExppoolPanel/Gotrain")
tip("Choose a card to train first.")

-- A card picked in the chooser and left by its blank area is not shown, and nothing can be trained with it.
game.tap("ExppoolPanel/charator/templatesel")
game.wait_for("ExppoolPanel/SelectPanel")
game.advance(0.5)
local pick, index = nil, 0
repeat
  pick = screen.gridCard:GetItem(index)
  index = index + 1
until not pick or pick:Data().card.Level < pick:Data().card:LevelMax()
assert(pick, "a card below her level cap")
local trainee = pick:Data().card
game.tap(pick.imgBg:GetGameObject())
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("PopTipsPanel") end, "the tip to go")
game.shots("exp_pool_chooser")
game.tap({30, 30}) -- the blank beside the chooser
game.wait_gone("ExppoolPanel/SelectPanel")
assert(game.text("ExppoolPanel/levelcur") == "", "a card only picked is not shown")
assert(game.text("ExppoolPanel/coin/txtCoinCount") == player.Coin .. "/0")
game.tap("ExppoolPanel/trainitem/templatesel")
tip("Choose a card to train first.")

-- Opened again, the chooser puts the picked card first; confirmed, she stands on the stage.
back_closes("charator/templatesel", "SelectPanel")
game.tap("ExppoolPanel/charator/templatesel")
game.wait_for("ExppoolPanel/SelectPanel")
game.advance(0.2)
assert(screen.gridCard:GetItem(0):Data().card.instanceID == trainee.instanceID, "the picked card first")
game.tap("ExppoolPanel/selectdone")
game.wait_gone("ExppoolPanel/SelectPanel")
assert(game.text("ExppoolPanel/levelcur") == trainee.Level .. "/" .. trainee:LevelMax())
game.wait(function() return on_stage("attachcard") == 1 end, "her chibi on the stage")
expect_stage_orders("attachcard", 11)
if on_stage("attachmood") == 1 then
  local tanuki = place_of("attachmood"):GetTransform():Child(0):GetGameObject():GetComponent("SDAgent")
  assert(tanuki:GetSortingOrder() == 5, "a chibi shown in a screen draws at 5, the tanuki at " .. tanuki:GetSortingOrder())
  -- Her head effect is as large beside her as beside a chibi of the home base, not the screen's hundredfold.
  local motion = tanuki:GetGameObject():GetComponent("MotionAgent")
  game.wait(function() return motion:Shown() end, "the tanuki's head effect")
  local drawn = motion:Shown():GetTransform():Child(0):WorldScale().x
  local size = tanuki:GetTransform():WorldScale().x
  assert(math.abs(drawn - size) < 0.01, "the head effect drawn at " .. drawn .. " beside a tanuki of " .. size)
end

-- A sparring partner: her portrait and experience in the frame; confirmed, she pays first and faces the trainee.
back_closes("trainitem/templatesel", "goodsframe")
game.tap("ExppoolPanel/trainitem/templatesel")
game.wait_for("ExppoolPanel/goodsframe")
game.tap(screen.gridgcard:GetItem(0).btnView:Source())
game.wait_for("ExppoolPanel/goodsframe/dialog/allInfo/condimentInfo")
assert(game.text("ExppoolPanel/goodsframe/dialog/allInfo/condimentInfo/Image/exp") == "300")
local gives = game.text("ExppoolPanel/goodsframe/dialog/allInfo/condimentInfo/_txt_exppool_partner_exp")
assert(gives == "Experience she gives", "the partner, a heroine in her portrait, is spoken of as one: " .. gives)
game.advance(0.5)
game.shots("exp_pool_partner")
local partners = player:GetItemCount(screen.gridgcard:GetItem(0):Data().item.ItemID)
game.tap("ExppoolPanel/goodsframe/dialog/allInfo/condimentInfo/btnOk")
game.wait_gone("ExppoolPanel/goodsframe")
assert(game.text("ExppoolPanel/trainitem/trainpoints") == "+300")
game.wait(function() return on_stage("attachequip") == 1 end, "the partner on the stage")
expect_stage_orders("attachequip", 10)
-- He stands at a hundred times the scale of his place, which the mirrored stage turns to face her.
local place = place_of("attachequip"):GetTransform()
local scale = place:Child(0):LocalScale()
assert(math.abs(scale.x - 100 * place:LocalScale().x) < 1e-3 and math.abs(scale.y - 100 * place:LocalScale().y) < 1e-3,
  "the partner's scale " .. scale.x .. ", " .. scale.y)
assert(place:Child(0):WorldScale().x * place_of("attachcard"):GetTransform():Child(0):WorldScale().x < 0, "he faces her")

-- The preview: the pool left, the level reached, the gains and the bar after.
game.advance(0.6)
local previewed = game.text("ExppoolPanel/levelend")
assert(previewed == (trainee.Level + 1) .. "/" .. trainee:LevelMax(), previewed)
assert(game.find("ExppoolPanel/levelup"), "the level-up mark")
assert(game.text("ExppoolPanel/shuxingbg/2/add"):match("^%+%d"), "a gain of attack")
-- Her attack counts her enhanced weapon's, and still reads as a short exact number, as every value does.
for row = 1, 4 do
  local value = game.text("ExppoolPanel/shuxingbg/" .. row .. "/value")
  assert(value:match("^%d+$") or value:match("^%d+%.%d%d?%d?$"), "row " .. row .. " reads " .. value)
end
game.shots("exp_pool_preview")

-- A training that the server refuses shows its reason and plays nothing; the preview stays.
game.server.refuse(vorda.ServerCSCmdsCodes.TRAIN_CARD, vorda.ErrCode.ERR_CARDEXP_NOT_ENOUGH)
game.allow_error("ERR_CARDEXP_NOT_ENOUGH")
game.tap("ExppoolPanel/Gotrain")
game.close_toast("Not enough experience in the pool.")
assert(not game.find("ExppoolPanel/Block"), "no training to watch")
assert(game.text("ExppoolPanel/levelend") == previewed)
game.server.refuse(vorda.ServerCSCmdsCodes.TRAIN_CARD, nil)

-- The training: she attacks twice, the mark and her line, then the screen reads the pool again; her level is the
-- previewed one.
local level = trainee.Level
local pool = game.text("ExppoolPanel/left/trainpoints")
game.tap("ExppoolPanel/Gotrain")
game.wait_for("ExppoolPanel/Block")
assert(game.text("ExppoolPanel/Gotrain/Text") == "Training...")
game.advance(0.3)
game.shots("exp_pool_training")
game.wait(function() return game.find("ExppoolPanel/stage/success") or game.find("ExppoolPanel/stage/bigSuccess") end,
  "the result's mark")
-- The pool is read again only as the display ends: until then it shows what it held, and the counters' check waits.
assert(game.text("ExppoolPanel/left/trainpoints") == pool, "the pool as it was, until the display ends")
game.expect_counters_to_match_store()
game.advance(0.3)
-- Her bubble, over her head by the row's offset, plays at its own size beside her: a unit of the world that it is made
-- in to 100 of the interface's, as a screen of 1334x750 shows the interface. A screen of another shape scales the
-- interface, her with it, and the bubble alike.
local card_place = place_of("attachcard"):GetTransform()
assert(card_place:ChildCount() == 2, "her bubble beside her: " .. card_place:ChildCount())
local interface = game.find("ExppoolPanel"):GetTransform():WorldScale().x * 100
local bubble_scale = card_place:Child(1):WorldScale()
assert(math.abs(bubble_scale.x / interface - 1) < 1e-3 and math.abs(bubble_scale.y / interface - 1) < 1e-3,
  "the bubble's scale " .. bubble_scale.x .. ", " .. bubble_scale.y .. " in an interface at " .. interface)
game.shots("exp_pool_result")
game.wait_gone("ExppoolPanel/Block")
assert(game.text("ExppoolPanel/left/trainpoints") ==
  player:GetItemCount(14) .. "/" .. player._LimitData.MaxExpPool, "the pool read again")
game.expect_counters_to_match_store()
local now = player:GetCard(trainee.instanceID)
assert(now.Level == level + 1)
assert(now.Level .. "/" .. now:LevelMax() == previewed, "the level that the preview showed: " .. previewed)
game.advance(0.6)
assert(near(fill("levelbg/processcur"), now.Exp / now:ExpMax()), "the bar ends at her experience")
assert(game.text("ExppoolPanel/Gotrain/Text") == "Train")
assert(player:GetItemCount(screen.LastItemid) == partners - 1, "one partner is used")
assert(game.text("ExppoolPanel/trainitem/trainpoints") == "+300", "another partner is left for the next training")
game.shots("exp_pool_trained")

-- A book poured into the pool: the pool's text changes once the server has used it.
local before = player:GetItemCount(14)
back_closes("left/add", "equipframe")
game.tap("ExppoolPanel/left/add")
game.wait_for("ExppoolPanel/equipframe")
-- Its button uses the chosen book; with none chosen, a tap on it closes the frame and uses nothing.
local book = screen.gridequip:GetItem(0):Data().item
local books = player:GetItemCount(book.ItemID)
game.advance(0.3)
game.shot("exp_pool_no_book")
game.tap("ExppoolPanel/equipframe/dialog/allInfo/condimentInfo/btnOk")
game.wait_gone("ExppoolPanel/equipframe")
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(vorda.ServerCSCmdsCodes.USE_ITEM), "a book was used unchosen")
game.advance(0.5)
assert(player:GetItemCount(book.ItemID) == books and player:GetItemCount(14) == before, "a book was used unchosen")
game.tap("ExppoolPanel/left/add")
game.wait_for("ExppoolPanel/equipframe")
game.tap(screen.gridequip:GetItem(0).btnView:Source())
game.wait_for("ExppoolPanel/equipframe/dialog/allInfo/selected")
assert(game.text("ExppoolPanel/equipframe/dialog/allInfo/selected/value") == "+" .. book.Config.Params[1])
game.shots("exp_pool_fill")
game.tap("ExppoolPanel/equipframe/dialog/allInfo/condimentInfo/btnOk")
game.wait_gone("ExppoolPanel/equipframe")
game.wait(function() return player:GetItemCount(14) ~= before end, "the pool to fill")
local filled = math.min(player._LimitData.MaxExpPool, before + book.Config.Params[1])
assert(player:GetItemCount(14) == filled)
assert(game.text("ExppoolPanel/left/trainpoints") == filled .. "/" .. player._LimitData.MaxExpPool)

-- Confirming the partner in use takes her off: the slot empties and she leaves the stage.
game.tap("ExppoolPanel/trainitem/templatesel")
game.wait_for("ExppoolPanel/goodsframe")
local inUse = screen.gridgcard:GetItem(0)
assert(inUse:Data().selected, "the partner in use is marked first")
game.tap(inUse.btnView:Source())
assert(inUse.cancel:GetGameObject():IsActiveSelf(), "her cell says that she comes off")
game.tap("ExppoolPanel/goodsframe/dialog/allInfo/condimentInfo/btnOk")
game.wait_gone("ExppoolPanel/goodsframe")
assert(game.text("ExppoolPanel/trainitem/trainpoints") == "")
assert(screen.LastItemid == -1)
game.advance(0.2)
assert(on_stage("attachequip") == 0, "she has left the stage")

game.tap("ExppoolPanel/quitButton")
game.wait_gone("ExppoolPanel")
game.wait_panel("Dojo1Panel")
