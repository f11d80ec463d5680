// Must not build: what every window shares sits below the help window.
#include "help_window/help_action.h"
