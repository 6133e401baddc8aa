// A test fixture for the client's own code: an engine on a controlled clock whose core hooks are
// filled as the client fills them at start-up.
#pragma once

#include "app/ClientHooks.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

class ClientFixture : public EngineFixture {
protected:
    ClientFixture() { installClientHooks(engine); }
};

} // namespace testsupport
