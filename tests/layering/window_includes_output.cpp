// Must build: the window writes its files with the shared output library.
#include "output/png_file.h"
#include "window/save_copy_actions.h"
