// One audio clip: its resource path, its name and its length.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
    // For example "Audio/Default/Check".
    std::string resourcePath;
    // The last part of the path ("Check"): sound tables key clips by it.
    std::string name;
    double length = 0;
};

} // namespace engine
