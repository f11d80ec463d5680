// Must build: every window stands on the help window to add its F1.
#include "help_window/help_action.h"
