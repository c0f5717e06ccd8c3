#pragma once
// Fontconfig's configuration, loaded before Qt first asks for it.

// Reads the same configuration files as fontconfig's own start-up and makes
// the result current. Its own start-up then also parses every snippet in the
// folder of available snippets, enabled or not, only so that listing tools
// can describe them; that pass costs as much again as the configuration
// itself, on the way to the first text the window draws. When the files
// cannot be read, nothing is changed and fontconfig's own start-up, with its
// fallback, runs later as usual.
void LoadFontConfiguration();
