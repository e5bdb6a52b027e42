// host_sdk.h: the host's SDK headers, as the stand-in host is compiled against them.
//
// The stand-in implements the names the object uses with the SDK's own types and record
// layouts; nothing here redeclares one of them.
#pragma once

#include "ext.h"
#include "ext_obex.h"
#include "ext_critical.h"
#include "commonsyms.h"
#include "jpatcher_api.h"
#include "jgraphics.h"
#include "z_dsp.h"
