// The display settings instance.
#include "platform/engine/DisplaySettings.h"

namespace engine {

DisplaySettings& DisplaySettings::current()
{
    static DisplaySettings instance;
    return instance;
}

} // namespace engine
