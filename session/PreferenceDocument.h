// The player's preference document: the built-in default, the choice between the stored
// document and the default at login, and the completion and migration of older documents.
#pragma once

#include "platform/json/Json.h"

#include <string_view>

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

    // A switch of "general"."game-options" read as a boolean. A key that is missing, or that holds
    // no boolean, reads as the built-in default's value, so every part of the client agrees on
    // what a document without the key means.
    static bool gameOption(const engine::Json& document, std::string_view key);
    // The same in the logged-in player's document (the global state's); without the global state
    // every switch reads as its default.
    static bool gameOption(std::string_view key);

    // The whole sections that completion adds where they are missing.
    static engine::Json defaultSounds();
    static engine::Json defaultHotKeys();
    static engine::Json defaultDisableGames();
    static engine::Json defaultTournamentLobby();
    static engine::Json defaultReplaceTextColor();
    static engine::Json defaultBuyInTopUp();
};
