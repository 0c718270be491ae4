// The agreements the unit tables must keep whatever the rules do to them: unit slots and the
// unit count, the carrier and passenger links of every chain, crew links, leader records,
// formation heads and the map records of units. The rule-test fixture checks them after every
// test; a test that builds a damaged table on purpose says so (RulesTest::SkipTableCheck).
#pragma once
#include <string>
#include <vector>

namespace rules_test {

// One line per fault found, empty when the tables agree.
std::vector<std::string> FindTableFaults();

} // namespace rules_test
