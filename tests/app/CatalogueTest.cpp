/*
 * Runs one test per record of the built catalogue: opens it by category and key, has a Player play
 * it, then leaves. A failure prints the record as category/key.
 */
#include "tests/support/AppFixture.h"
#include "tests/support/Player.h"

namespace pipkinvale {

void PrintTo(const ButtonRecord& record, std::ostream* out)
{
    *out << record.category.key() << "/" << record.key;
}

namespace {

struct EveryEntry : AppFixture, ::testing::WithParamInterface<ButtonRecord> {};

TEST_P(EveryEntry, OpensByTouchIsFinishedAndLeadsBack)
{
    Player::play(child, app.open(GetParam().category.key(), GetParam().key));
    app.leave();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryEntry, ::testing::ValuesIn(builtCatalogue().records()));

} // namespace
} // namespace pipkinvale
