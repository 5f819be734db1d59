#include "widgets/climbing.h"

#  include <../app/calyra.h>
