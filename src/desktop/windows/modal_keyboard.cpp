#include "desktop/modal_keyboard.h"

// Windows itself keeps the keyboard from a window that a modal window blocks.
void KeepKeyboardWithModalWindows() {}
