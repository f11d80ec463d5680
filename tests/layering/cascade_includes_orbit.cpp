// Must not build: the cascade and the orbit diagram stand side by side on the model.
#include "orbit/orbit.h"
