// A test fixture for the client's own code: an engine on a controlled clock whose core hooks are
// filled as the client fills them at start-up, reading the repository's packaged files.
#pragma once

#include "app/ClientHooks.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

// The repository root, where the packaged local_www tree lives.
inline std::filesystem::path sourceDir()
{
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

class ClientFixture : public EngineFixture {
protected:
    ClientFixture()
    {
        installClientHooks(engine);
        engine.services().packagedFiles().setRoot(sourceDir());
    }
};

} // namespace testsupport
