// The jackpot multiplier colours of the shared constants.
#include "core/inc_mode.h"

const std::map<int32_t, std::string> inc_mode::JACKPOT_COLOR = {
    { 2, "#0063dc" },
    { 3, "#005e5e" },
    { 4, "#a7008f" },
    { 5, "#aa4c00" },
    { 10, "#514303" },
    { 25, "#6c06aa" },
    { 50, "#48084b" },
    { 100, "#8d0303" },
    { 12000, "#2a300b" },
    { 0, "#6c06aa" },
    { 6, "#a7008f" },
    { 8, "#0063dc" },
    { 9, "#cfab00" },
    { 2500, "#48084b" },
    { 20, "#778d00" },
    { 200, "#aa4c00" },
};
