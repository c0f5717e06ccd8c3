#pragma once
// The fonts the window descriptions name, drawn by what the system has.

class QString;

// Before Qt starts: on systems where Qt finds fonts through fontconfig, its
// configuration is loaded as fontconfig's own start-up would, but without
// parsing every snippet in the folder of available snippets, enabled or not,
// only so that listing tools can describe them; that pass costs as much again
// as the configuration itself, on the way to the first text the window draws.
// When the files cannot be read, nothing is changed and fontconfig's own
// start-up, with its fallback, runs later as usual.
void LoadFontConfiguration();

// Once the application object exists: where the system lacks the families
// the descriptions ask for (the pages' family and "MS Sans Serif"), they are
// drawn by installed faces that carry every character the interface shows.
void SubstituteFonts(const QString& formTextFamily);
