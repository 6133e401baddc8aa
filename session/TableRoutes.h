// The route rows of table packets, declared beside their handler classes.
#pragma once

#include "platform/json/Json.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string_view>
#include <vector>

// One packet type's way to its handler.
struct TableRoute {
    enum class Stage { OnArrival, InTurn };

    std::string_view type;
    Stage stage = Stage::InTurn;
    // The payload members the handler cannot do without; a packet that lacks one is logged and
    // passes its turn on without reaching the handler.
    std::vector<std::string_view> needs;
    // Calls the handler; false when the scene has no receiver for it. Only the stage's own one
    // is set.
    std::function<bool(int32_t slot, const engine::Json& payload)> arrive;
    std::function<bool(TableTurn& turn, const engine::Json& payload)> take;
};

// The routes of one handler class, a row each:
//
//     return TableRoutes::of(gamesApiCo, {
//         {"Seat", &GamesApiCo::receiveMessage_Seat, {"seat"}},
//         {"TableRecovering", &GamesApiCo::receiveMessage_TableRecovering},
//     });
//
// The handler's parameters say the stage: one that takes the turn context runs in the packet's
// turn (it owns the turn), one that takes the slot (or only the payload) runs as the packet
// arrives, with the snapshot flag false where it has one. The receiver is the component in the
// class's static field at the time of the packet.
class TableRoutes {
public:
    template <class Receiver>
    struct Row {
        using InTurn = void (Receiver::*)(TableTurn, const engine::Json&);
        using WithPayload = void (Receiver::*)(int32_t, const engine::Json&);
        using WithFlag = void (Receiver::*)(int32_t, const engine::Json&, bool);
        using SlotOnly = void (Receiver::*)(int32_t);
        using PayloadOnly = void (Receiver::*)(const engine::Json&);

        Row(std::string_view type, InTurn handler, std::initializer_list<std::string_view> needs = {})
            : type(type)
            , needs(needs)
            , inTurn(handler)
        {
        }
        Row(std::string_view type, WithPayload handler)
            : type(type)
            , withPayload(handler)
        {
        }
        Row(std::string_view type, WithFlag handler)
            : type(type)
            , withFlag(handler)
        {
        }
        Row(std::string_view type, SlotOnly handler)
            : type(type)
            , slotOnly(handler)
        {
        }
        Row(std::string_view type, PayloadOnly handler)
            : type(type)
            , payloadOnly(handler)
        {
        }

        std::string_view type;
        std::vector<std::string_view> needs;
        InTurn inTurn = nullptr;
        WithPayload withPayload = nullptr;
        WithFlag withFlag = nullptr;
        SlotOnly slotOnly = nullptr;
        PayloadOnly payloadOnly = nullptr;
    };

    template <class Receiver>
    static TableRoutes of(Receiver* const& instance, std::initializer_list<Row<Receiver>> rows)
    {
        TableRoutes routes;
        Receiver* const* field = &instance;
        for (const Row<Receiver>& row : rows) {
            TableRoute route;
            route.type = row.type;
            route.needs = row.needs;
            if (row.inTurn != nullptr) {
                route.stage = TableRoute::Stage::InTurn;
                route.take = [field, handler = row.inTurn](TableTurn& turn, const engine::Json& payload) {
                    Receiver* receiver = *field;
                    if (receiver != nullptr) {
                        (receiver->*handler)(std::move(turn), payload);
                    }
                    return receiver != nullptr;
                };
            } else {
                route.stage = TableRoute::Stage::OnArrival;
                route.arrive = [field, with = row.withPayload, flagged = row.withFlag, bare = row.slotOnly,
                                   only = row.payloadOnly](int32_t slot, const engine::Json& payload) {
                    Receiver* receiver = *field;
                    if (receiver == nullptr) {
                        return false;
                    }
                    if (with != nullptr) {
                        (receiver->*with)(slot, payload);
                    } else if (flagged != nullptr) {
                        (receiver->*flagged)(slot, payload, false);
                    } else if (bare != nullptr) {
                        (receiver->*bare)(slot);
                    } else {
                        (receiver->*only)(payload);
                    }
                    return true;
                };
            }
            routes.m_rows.push_back(std::move(route));
        }
        return routes;
    }

    const std::vector<TableRoute>& rows() const { return m_rows; }

private:
    std::vector<TableRoute> m_rows;
};
