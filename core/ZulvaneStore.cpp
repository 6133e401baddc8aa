// Where the auto-registration options of an account are kept.
#include "core/ZulvaneStore.h"

#include "platform/net/UrlCoding.h"

std::string ZulvaneStore::key(std::string_view externalName)
{
    return "autoRegistration_" + engine::url::percentEncode(externalName);
}
