-- The version of the battle rules. Every battle record carries it, so that the server checks it by the same rules.
return "1.0"
