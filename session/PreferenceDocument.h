// The player's preference document: the built-in default, the choice between the stored
// document and the default at login, and the completion and migration of older documents.
#pragma once

#include "platform/json/Json.h"

// Pure document logic; the document itself lives as `preference` of the global state and is
// saved whole through the configuration client.
class PreferenceDocument {
public:
    PreferenceDocument() = delete;

    // A fresh copy of the built-in default document.
    static engine::Json defaultDocument();

    // The stored document of a front-end login answer when "preference" holds an object with a
    // "general" section; otherwise a fresh default document.
    static engine::Json choose(const engine::Json& loginAnswer);

    // Completes missing entries and migrates old values in place, in the fixed order of the
    // rules. Completing a completed document changes nothing.
    static void complete(engine::Json& document);

    // The whole sections that completion adds where they are missing.
    static engine::Json defaultSounds();
    static engine::Json defaultHotKeys();
    static engine::Json defaultDisableGames();
    static engine::Json defaultTournamentLobby();
    static engine::Json defaultReplaceTextColor();
    static engine::Json defaultBuyInTopUp();
};
