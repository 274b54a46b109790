-- Runs at every start-up, before "Hotfix/fix".

for _, patch in ipairs(installedPatches or {}) do hotfix(patch.class, patch.method, nil) end
installedPatches = nil
