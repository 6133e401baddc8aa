// The lobby screens' copies of the play restrictions and how an update goes into them.
#pragma once

#include "platform/json/Json.h"

class RestrictionCopy {
public:
    // {"games": {"temporary": {}, "permanent": {}}}: a copy that excludes nothing.
    static engine::Json empty();
    // Makes the copy {"games":{"temporary":{},"permanent":{}}} when it is empty; then, when the
    // update's "restrictions" has "games", each of its "temporary" and "permanent" that is present
    // and not null replaces the same entry of the copy. False when the update had no "games".
    static bool merge(engine::Json& copy, const engine::Json& update);
};
