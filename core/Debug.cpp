// The client's own debug log.
#include "core/Debug.h"

bool Debug::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
