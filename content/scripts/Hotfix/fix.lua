-- Runs at every start-up, before "main".

-- Kept in a global, because the patches to undo at the next start-up are these, whatever an update has brought by then.
installedPatches = require("Hotfix/patches")
for _, patch in ipairs(installedPatches) do hotfix(patch.class, patch.method, patch.replacement) end
