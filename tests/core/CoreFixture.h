// A fixture with an engine on a controlled clock, a global state object and the packaged files.
#pragma once

#include "core/Global.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

namespace testcore {

using testsupport::sourceDir;

using testsupport::ScratchFolder;

// A process locale that writes 1.234,5, installed for one scope: the formatters must not follow it.
class ScopedForeignLocale {
public:
    ScopedForeignLocale()
        : m_previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal)))
    {
    }
    ~ScopedForeignLocale() { std::locale::global(m_previous); }
    ScopedForeignLocale(const ScopedForeignLocale&) = delete;
    ScopedForeignLocale& operator=(const ScopedForeignLocale&) = delete;

private:
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale m_previous;
};

// English labels as the formatters read them.
inline engine::Json englishWebsiteView2()
{
    return engine::Json::parse(R"({
        "global-common": {"Day": "Day", "Days": "Days", "Hour": "Hour", "Hours": "Hours",
            "Minute": "Minute", "Minutes": "Minutes", "Min": "Min", "Mins": "Mins", "hr": "hr", "hrs": "hrs",
            "confirm-close-application": "Do you want to close %1?"},
        "tournament": {"less-than-a-minute": "Less than a minute"}
    })");
}

inline engine::Json englishGameView()
{
    return engine::Json::parse(R"({"common": {"hour": "hour", "hours": "hours", "min": "min", "sec": "sec"}})");
}

// The global state object is created but its start-up does not run until a frame does; the
// packaged files are those of the repository, and the process locale is a foreign one.
class CoreFixture : public testsupport::ClientFixture {
protected:
    CoreFixture()
    {
        globalNode = root->createChild("Global");
        state = globalNode->addComponent<Global>();
        state->langDesktopWebsiteView2 = englishWebsiteView2();
        state->langGameView = englishGameView();
    }

    ScopedForeignLocale foreignLocale;
    engine::Node* globalNode;
    Global* state;
};

} // namespace testcore
