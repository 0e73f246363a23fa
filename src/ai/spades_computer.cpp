/*
 * Passes each decision of the table on to the routine that makes it; only card play branches,
 * depending on whether the game is played with partners.
 */
#include "ai/spades_computer.h"

#include "ai/computer_bid.h"
#include "ai/computer_pass.h"
#include "ai/play_with_partners.h"
#include "ai/play_without_partners.h"
#include "engine/table.h"

namespace trumbello {

std::string SpadesComputer::Bid(Table& table) {
    return ComputerBid(table.State);
}

void SpadesComputer::PlayCard(Table& table) {
    if (table.State.Partners()) {
        ComputerPlayWithPartners(table);
    } else {
        ComputerPlayWithoutPartners(table);
    }
}

void SpadesComputer::Pass(Table& table) {
    ComputerPass(table);
}

}  // namespace trumbello
