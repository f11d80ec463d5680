// Must not build: the time series' window sits below Form1's and learns of it only by calls.
#include "window/Unit1.h"
