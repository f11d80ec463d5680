// Must not build: the model does not know the orbit diagram built on it.
#include "orbit/orbit.h"
