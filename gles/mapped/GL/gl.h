// The system's GL/gl.h, with Veloran's calls renamed to reach the layer.
#include_next <GL/gl.h>
#include "../../GlNames.h"
