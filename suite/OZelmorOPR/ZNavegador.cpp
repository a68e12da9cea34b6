/*
 * Registers the navigator class with the class registry.
 */
#include "ZNavegador.h"

#include "ClassRegistry.h"

Z_REGISTER_CLASS(TZNavegador);
