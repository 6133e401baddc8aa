// The state of a runtime permission the user grants or refuses.
#pragma once

namespace engine {

enum class PermissionState { NotDetermined, Granted, Denied, Unavailable };

} // namespace engine
