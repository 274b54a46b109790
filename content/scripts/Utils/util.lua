-- Helpers that screens and compiled code share, as the global `util`.

local util = {}

--- The back key.
function util.back()
  -- TODO(CBGameUIManager): go back from the top panel.
end

return util
