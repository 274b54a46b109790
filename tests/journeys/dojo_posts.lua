-- Each of her heroines at each post of the dojo stands whole on the screen through her swings, on a narrow screen and
-- a wide one, and on a narrow one that a wide window was made into: the posts are laid out for the widest of them, as
-- a player who trains any heroine anywhere may meet her. Each stands at her post alone, put there by a push of the
-- slot, and the dojo's figures are made again for her.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local T = vorda.HonJinTopology
local home = vorda.HonJinGod.Instance()
local dojo = vorda.DojoMgr.Instance()
if home:CurHonJinScene() ~= T.threegods then game.open_zone("btnHonjin3", T.threegods) end
game.tap_in_home("Map/Ground/dojoenter")
game.wait_panel("Dojo1Panel")
game.arrive("the dojo")

local POSTS = {1401, 1402, 1403, 1404}
local SIZES = {{1024, 768}, {2160, 1080}, {1024, 768}}

--- One card of each heroine that she holds.
local function heroines()
  local seen, cards = {}, {}
  for _, card in ipairs(vorda.PlayerResources.Instance():GetAllCard()) do
    if not seen[card.config.HeroId] then
      seen[card.config.HeroId] = true
      cards[#cards + 1] = card
    end
  end
  return cards
end

local function put(card, post)
  dojo:CacheHangData(vorda.DojoData({CardUID = card, Pos = post, DojoID = 1,
                                     DojoStartTime = card == 0 and 0 or vorda.UtilTime.GetCurServerTime()}))
  dojo:Unload()
  game.advance(0.3)
end

local cards = heroines()
assert(#cards >= 4, "heroines to stand at the posts")
for _, card in ipairs(cards) do
  for _, post in ipairs(POSTS) do
    put(card.instanceID, post)
    local who = card.config:HeroName() .. " at " .. post
    for _, size in ipairs(SIZES) do
      game.resize(size[1], size[2])
      game.advance(0.5)
      local screen = {0, 0, size[1], size[2]}
      for _ = 1, 8 do
        local chibi = dojo.dicSlotSDAgent[post]
        assert(chibi, who .. ": her chibi")
        assert(game.inside(game.figure_on_screen(chibi), screen),
               ("%s is cut by the edge of a %dx%d screen"):format(who, size[1], size[2]))
        game.advance(0.25)
      end
    end
    put(0, post)
  end
end
game.resize()
