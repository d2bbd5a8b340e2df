/*
 * Picks an index at random, weighted by the tickets that each entry holds.
 */
#include "ai/decisions/lottery.h"

#include <algorithm>

#include "platform/base/containers.h"
#include "platform/base/random.h"

namespace Kolvane {

int DrawTicket(const std::vector<int>& tickets) {
  int total = 0;
  for (int held : tickets) total += std::max(held, 0);
  int drawn = Random::Range(0, total);
  for (int owner = 0; owner < Count(tickets); ++owner) {
    // With {2, 0, 3}, a draw of 3 becomes 1, 1, then -2: owner 2 wins.
    drawn -= std::max(tickets[owner], 0);
    if (drawn < 0) return owner;
  }
  return -1;
}

}  // namespace Kolvane
