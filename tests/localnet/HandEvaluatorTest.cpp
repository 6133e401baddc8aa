// The hand evaluator against known orderings: every category, kickers, wheels, equal hands and
// Omaha's rule of exactly two hole cards with three board cards.
#include "localnet/dealer/HandEvaluator.h"

#include <gtest/gtest.h>

namespace localnet::dealer {
namespace {

std::vector<Card> cards(std::string_view text)
{
    std::optional<std::vector<Card>> parsed = parseCards(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(std::vector<Card>{});
}

HandValue holdem(std::string_view text)
{
    return bestOfCards(cards(text));
}

TEST(HandEvaluatorTest, CardsReadAndPrintAsTheServerWritesThem)
{
    EXPECT_EQ(cardText(*parseCard("As")), "As");
    EXPECT_EQ(cardText(*parseCard("td")), "Td");
    EXPECT_EQ(parseCard("2c")->rank, 2);
    EXPECT_EQ(parseCard("Kh")->suit, 2);
    for (const char* broken : {"", "A", "1s", "Ax", "Asd", "-"}) {
        EXPECT_FALSE(parseCard(broken).has_value()) << broken;
    }
    EXPECT_FALSE(parseCards("As Kd 7x").has_value());
}

TEST(HandEvaluatorTest, EveryCategoryBeatsTheOneBelowIt)
{
    // From the best hand down; each row beats every row after it.
    struct Row {
        const char* cards;
        HandCategory category;
        const char* name;
    } rows[] = {
        {"As Ks Qs Js Ts 2d 3c", HandCategory::StraightFlush, "RoyalFlush"},
        {"9h 8h 7h 6h 5h Ac Ad", HandCategory::StraightFlush, "StraightFlush"},
        {"5d 4d 3d 2d Ad Kc Kh", HandCategory::StraightFlush, "StraightFlush"},
        {"Qc Qd Qh Qs 2c 3d 4h", HandCategory::FourOfAKind, "FourOfAKind"},
        {"Jc Jd Js 4h 4c 2d 9s", HandCategory::FullHouse, "FullHouse"},
        {"Ac Jc 9c 6c 2c Kd Qh", HandCategory::Flush, "Flush"},
        {"Ts 9d 8c 7h 6s 2c 2d", HandCategory::Straight, "Straight"},
        {"5s 4d 3c 2h As Kc 9d", HandCategory::Straight, "Straight"},
        {"8c 8d 8h Ks 2c 4d 9h", HandCategory::ThreeOfAKind, "ThreeOfAKind"},
        {"Kc Kd 6h 6s Ac 2d 3h", HandCategory::TwoPair, "TwoPair"},
        {"Ac Ad 9h 7s 4c 3d 2h", HandCategory::OnePair, "OnePair"},
        {"Ac Qd 9h 7s 4c 3d 2h", HandCategory::HighCard, "HighCard"},
    };
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const HandValue value = holdem(rows[index].cards);
        EXPECT_EQ(value.category, rows[index].category) << rows[index].cards;
        EXPECT_EQ(value.name(), rows[index].name) << rows[index].cards;
        for (std::size_t lower = index + 1; lower < std::size(rows); ++lower) {
            EXPECT_GT(value.score, holdem(rows[lower].cards).score) << rows[index].cards << " against " << rows[lower].cards;
        }
    }
}

TEST(HandEvaluatorTest, KickersWheelsAndEqualHandsDecideAsTheRulesSay)
{
    struct Case {
        const char* better;
        const char* worse;
    } orderings[] = {
        // The kicker decides between equal pairs, down to the fifth card.
        {"Ac Ad Kh 7s 4c 3d 2h", "As Ah Qh 7d 4s 3c 2d"},
        {"Ac Ad Kh 7s 5c 3d 2h", "As Ah Kd 7d 4s 3c 2d"},
        // The second pair, then the kicker of two pair.
        {"Kc Kd 7h 7s Ac 2d 3h", "Ks Kh 6h 6d Ad 2s 3c"},
        {"Kc Kd 7h 7s Qc 2d 3h", "Ks Kh 7c 7d Jd 2s 3c"},
        // The three of a full house before its pair.
        {"3c 3d 3h 2s 2c 9d Th", "2d 2h 2c As Ac 9s Tc"},
        // A six-high straight beats the wheel, the ace-high straight beats the king-high one.
        {"6s 5d 4c 3h 2s Kc 9d", "5s 4d 3c 2h As Kc 9d"},
        {"As Kd Qc Jh Ts 2c 3d", "Ks Qd Jc Th 9s 2c 3d"},
        {"6d 5d 4d 3d 2d Kc Kh", "5h 4h 3h 2h Ah Kc Kd"},
        // Flushes compare card by card.
        {"Ac Jc 9c 6c 3c Kd Qh", "Ad Jd 9d 6d 2d Kc Qs"},
        // The best five of seven: a sixth and seventh card do not count.
        {"Ac Ad Kh Qs Jc 3d 2h", "As Ah Kd Qd 9s 8c 7d"},
    };
    for (const Case& ordering : orderings) {
        EXPECT_GT(holdem(ordering.better).score, holdem(ordering.worse).score) << ordering.better << " against " << ordering.worse;
    }
    // The wheel's high card is the five.
    EXPECT_EQ(holdem("5s 4d 3c 2h As Kc 9d").ranks[0], 5);

    const char* equal[][2] = {
        // The board plays for both.
        {"Ac Kd Qh Js Tc 2d 3h", "As Kh Qd Jc Td 4c 5s"},
        // Suits never decide.
        {"Ac Ad Kh 7s 4c", "As Ah Kd 7d 4s"},
        // Cards beyond the best five do not split ties.
        {"Kc Kd 7h 7s Ac 2d 3h", "Ks Kh 7c 7d Ad 4s 5c"},
    };
    for (const auto& pair : equal) {
        EXPECT_EQ(holdem(pair[0]).score, holdem(pair[1]).score) << pair[0] << " and " << pair[1];
    }
}

TEST(HandEvaluatorTest, OmahaPlaysExactlyTwoHoleCardsWithThreeFromTheBoard)
{
    struct Case {
        const char* hole;
        const char* board;
        HandCategory category;
    } cases[] = {
        // Four hearts on the board and one in the hand make no flush.
        {"Ah Kc Qd Js", "2h 5h 8h Th 3c", HandCategory::HighCard},
        // Two hearts in the hand with three on the board do.
        {"Ah Kh Qd Js", "2h 5h 8h Tc 3c", HandCategory::Flush},
        // A straight on the board needs two hand cards that fit it.
        {"Ac Ad Kh Ks", "5c 6d 7h 8s 9c", HandCategory::OnePair},
        {"Tc Jd 2h 2s", "5c 6d 7h 8s 9c", HandCategory::Straight},
        // Three of a kind in the hand is only a pair with the board's help.
        {"Qc Qd Qh 2s", "3c 7d 9h Ks 4c", HandCategory::OnePair},
        // The board's trips and one pocket pair make a full house.
        {"9c 9d 2h 3s", "Kc Kd Kh 5s 4c", HandCategory::FullHouse},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(bestOmaha(cards(row.hole), cards(row.board)).category, row.category) << row.hole << " on " << row.board;
    }
    // The same cards read as hold'em use the board's four hearts.
    std::vector<Card> all = cards("Ah Kc 2h 5h 8h Th 3c");
    EXPECT_EQ(bestOfCards(all).category, HandCategory::Flush);
}

} // namespace
} // namespace localnet::dealer
