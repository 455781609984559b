// The system's GL/glu.h, with Veloran's calls renamed to reach the layer.
#include_next <GL/glu.h>
#include "../../GluNames.h"
