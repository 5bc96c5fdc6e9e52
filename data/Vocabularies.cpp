// The vocabularies are defined in their headers. Compiling them here makes the library export them.

#include "data/JsonProjectConstants.h"
#include "data/QdxProjectConstants.h"
#include "data/QdxProjectElements.h"
