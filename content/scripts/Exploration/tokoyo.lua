-- What the exploration's screens ask of scripts, as the global `TokoyoLua`.

local tokoyo = {}

--- The resource bar of an exploration screen: the items whose ids the screen lists ("4,20"), each with its count. The
--- name marks it as a resource bar, which is drawn again whenever the holdings change.
function tokoyo.initResList(bar, ids)
  util.initResList(bar, ids)
end

return tokoyo
