// Must not build: the model does not know the cascade measured on it.
#include "cascade/cascade.h"
