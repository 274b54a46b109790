-- The hub of the home base, where the loading after the login leads. It shows nothing of the base yet.
function OnReady() end
