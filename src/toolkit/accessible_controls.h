#pragma once
// What a screen reader is told of the controls that Qt describes too little:
// a picture is a graphic with its name and description, and a tab row's tabs
// say which of them is in front.

// Called once, before any window is made.
void InstallAccessibleControls();
