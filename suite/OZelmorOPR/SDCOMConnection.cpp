#include "SDCOMConnection.h"

#include "ClassRegistry.h"

Z_REGISTER_CLASS(SDCOMConnection);
