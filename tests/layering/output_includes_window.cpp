// Must not build: the files both sides write do not know the window.
#include "window/save_copy_actions.h"
