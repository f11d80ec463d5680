// Must not build: the orbit diagram knows nothing of the cascade's marks over it.
#include "diagram_marks/cascade_marks.h"
