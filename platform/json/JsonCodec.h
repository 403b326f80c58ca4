#pragma once

// The codecs of the JSON binding. Include this from .cpp files that read or write JSON; model
// headers need only JsonField.h. The parser itself stays behind JsonNode.h.

#include "platform/json/JsonContainerCodecs.h"
#include "platform/json/JsonModelCodec.h"
#include "platform/json/JsonReadContext.h"
#include "platform/json/JsonScalarCodecs.h"
