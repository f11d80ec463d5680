// Must not build: the diagram's window sits below Form1's and learns of it only by callbacks.
#include "window/Unit1.h"
