// Must not build: the drawing layer does not know the plot state above it.
#include "model/plot_state.h"
